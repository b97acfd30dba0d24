// The game's page-stack manager: its pages show full-screen views under "ViewCanvas" and dialogs under
// "WithDrawCanvas", two canvases it makes under the form root, above the forms.
#pragma once

#include "game/ui/PageBase.h"

namespace Quindle
{

class PageStack : public Common::UIMangerBase<PageStack>
{
public:
    static constexpr const char* ObjectName = "PageStack";
    static constexpr const char* ViewCanvasName = "ViewCanvas";
    static constexpr const char* DialogCanvasName = "WithDrawCanvas";
    static constexpr int ViewSortingOrder = 800;
    static constexpr int DialogSortingOrder = 900;

    // The manager and its two canvases under the form root (a canvas that scales to the screen).
    static PageStack& Create(engine::GameObject& uiRoot);
};

} // namespace Quindle
