// The match-3 scene's helper for pages: they open in the policy panel over the scene.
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
