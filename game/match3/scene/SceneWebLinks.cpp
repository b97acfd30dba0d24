// Where the match-3 scene's pages open.
#include "game/match3/scene/SceneWebLinks.h"

#include "game/ui/web/PolicyWebView.h"

namespace Pombrel::Core
{

void SceneWebLinks::OpenUrlByWebView(const std::string& url)
{
    // The game runs as a built desktop game (not in development tooling, not on iOS, the platforms that
    // hand such pages to the system's browser): the page opens in the policy panel over the scene.
    if (Quindle::PolicyWebView* panel = Quindle::PolicyWebView::Instance()) panel->OpenURL(url);
}

} // namespace Pombrel::Core
