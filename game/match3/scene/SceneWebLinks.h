// The match-3 scene's helper for pages: in the browser where the platform has one the game may use (a
// development run, iOS), otherwise in the policy panel over the scene.
#pragma once

#include <string>

namespace Pombrel::Core
{

class SceneWebLinks
{
public:
    static void OpenUrlByWebView(const std::string& url);
};

} // namespace Pombrel::Core
