// A self-contained tip laid over one UI element: at its start it moves its highlight area onto the target and
// opens the screen mask beside it with a hole there (a tap in the hole reaches the element, one elsewhere is
// stopped by the veil), and it closes itself after 5 s or when asked, once it has stood for half a second.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Quindle
{
class MaskView;
}

namespace Pombrel::Game::Common
{

class GuideTip : public engine::Component
{
public:
    static constexpr double AutoCloseSeconds = 5;
    static constexpr double CloseAllowedAfter = 0.5;
    // The finger stands this far below the highlight (canvas units; "bomb_exp" keeps it on the spot, "goal"
    // takes it 1.6 times as far).
    static constexpr float FingerDrop = 100;

    std::function<void()> onOpen;
    std::function<void()> onClose;
    bool isAutoClose = true;
    bool maskCloseSlow = true;
    bool fingerOnHighlightCenter = true;
    // The layout kind: "play" opens the mask in its play form; the others name the hole's margins.
    std::string type;
    engine::Ref<engine::Transform> fingerTrans;
    engine::Ref<engine::ui::RectTransform> highlightArea;
    engine::Ref<engine::Transform> highlightTarget;
    bool closeAllowed = false;
    engine::Ref<Quindle::MaskView> maskView;

    // The extra width and height (screen pixels) that a tip type gives its hole.
    static engine::Vector2 ExtraSize(const std::string& type);
    // A tip of `type` under `parent` over `target`, its highlight area the target's size, and the screen
    // mask among `parent`'s children (made, hidden, when there is none; kept above what `parent` shows).
    static GuideTip& Create(engine::GameObject& parent, engine::ui::RectTransform& target,
                            const std::string& type);

    // What the tip does at its creation, once: it runs when the tip starts, or at once when called (a tip
    // made by code then has its veil in the frame that made it, before a tap of that frame lands).
    void Open();
    // Refused until the tip has stood for half a second; then the mask closes (fading when
    // `maskCloseSlow`), the tip goes and `onClose` runs.
    void CloseGuide();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine AutoClose();
    engine::Routine AllowClose();
    engine::Tween m_fingerTween;
    bool m_opened = false;
    bool m_closed = false;
};

} // namespace Pombrel::Game::Common
