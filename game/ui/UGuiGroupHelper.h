// The game's UI group helper: a canvas for the group, ordered by the group's depth x 10000.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UIGroupHelperBase.h"

namespace Quindle
{

// Group canvases order 0, 10000, 20000, ...; the forms above them stay apart as long as a group holds fewer
// than 100 forms and a form's nested canvases stay within 100 orders.
class UGuiGroupHelper : public framework::UIGroupHelperBase
{
public:
    static constexpr int DepthFactor = 10000;

    void SetDepth(int depth) override;
    int Depth() const { return m_Depth; }

protected:
    void Awake() override;
    void Start() override;

private:
    void Stretch();

    int m_Depth = 0;
    engine::Ref<engine::ui::Canvas> m_CachedCanvas;
};

} // namespace Quindle
