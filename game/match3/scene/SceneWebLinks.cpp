// Where the match-3 scene's pages open.
#include "game/match3/scene/SceneWebLinks.h"

#include "engine/app/Url.h"
#include "game/core/PlatformTool.h"
#include "game/ui/web/PolicyWebView.h"

namespace Pombrel::Core
{

void SceneWebLinks::OpenUrlByWebView(const std::string& url)
{
    if constexpr (Quindle::PlatformTool::IsEditor || Quindle::PlatformTool::IsIPhone)
        engine::Url::Open(url);
    else if (Quindle::PolicyWebView* panel = Quindle::PolicyWebView::Instance())
        panel->OpenURL(url);
}

} // namespace Pombrel::Core
