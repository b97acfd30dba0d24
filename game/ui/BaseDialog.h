// Base of the game's popups: the panel scales in on opening and out on closing over a fading dark mask.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "engine/ui/Graphic.h"
#include "game/ui/ScrollAxesState.h"
#include "game/ui/UGuiForm.h"

namespace Quindle
{

// The scroll views of a dialog stay still while it first scales in, and scroll as configured afterwards.
class BaseDialog : public UGuiForm
{
public:
    static constexpr float OpenSeconds = 0.5f;
    static constexpr float CloseSeconds = 0.3f;
    static constexpr float DefaultMaskAlpha = 0.9f;
    static constexpr float MaskedAlpha = 243.0f / 255.0f;

    engine::Ref<engine::ui::Graphic> maskBg; // optional: the dark mask behind the panel
    engine::Ref<engine::Transform> panel;    // optional: the part that scales (else the whole form)

    float MaskAlpha() const { return m_maskAlpha; }
    bool Initialised() const { return m_initialised; }
    // The scroll views still held back from their first opening.
    const std::vector<engine::Ref<engine::ui::ScrollRect>>& ScrollRects() const { return scrollRects; }

    using UGuiForm::Close;
    // Scales the panel out in 0.3 s (back-in curve) and fades the mask, then closes at once.
    void Close() override;

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    // Called when the opening scale ends; gives the scroll views of the first opening their flags back.
    virtual void OnCompleteScale();
    // Waits this many seconds of game time, then runs the action (for derived dialogs to start).
    engine::Routine WaitAndRun(float seconds, std::function<void()> action);

    engine::Transform& ScaleTarget() const;

private:
    void FadeMask(float from, float to, float seconds);

    std::vector<engine::Ref<engine::ui::ScrollRect>> scrollRects;
    float m_maskAlpha = DefaultMaskAlpha;
    bool m_initialised = false;
    std::vector<ScrollAxesState> m_savedAxes;
};

} // namespace Quindle
