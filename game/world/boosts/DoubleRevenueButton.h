// The main screen's double-revenue button: it offers the boost (free the first time, then for a video ticket
// or a rewarded advert), shows the start toast, counts the boost's 120 s and the 60 s rest down, and points
// its hand at itself now and then.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/EventArg.h"
#include "game/core/EventManager.h"

namespace Quindle
{

enum class DoubleRevenueButtonState
{
    Start = 0,
    Using = 1,
    End = 2,
    None = 3,
};

class DoubleRevenueButton : public engine::Component
{
public:
    static constexpr const char* AdPlacement = "success_double_revenue_R";
    static constexpr float ToastSeconds = 3;
    static constexpr float GuideSeconds = 120;

    engine::Ref<engine::GameObject> startItem;
    engine::Ref<engine::ui::Text> countText;
    engine::Ref<engine::ui::Graphic> bgImage, coinImage, barImage, tagImg;
    engine::Ref<engine::ui::RectTransform> goldRect;
    engine::Ref<engine::GameObject> goldenFrame, adImg, ticketImg;
    engine::Ref<engine::ui::RectTransform> guideHand;
    engine::Ref<engine::ui::Button> button;
    // The start toast ("x2 income") that pops over the button for three seconds.
    engine::Ref<engine::GameObject> m_DoubleToestAni;
    // The frames of the shine that runs round the offer while it waits.
    std::vector<std::string> aniSprites;
    engine::Ref<engine::ui::Graphic> frameImage;

    // The stored first-use flag: true while the next use is the free one.
    static bool isFirstDoubleRevenue();
    static void SetFirstDoubleRevenue(bool value);
    // Whether sales pay double now.
    static bool InUse();
    // Builds the button's widget under `parent` (a main form's side bar).
    static DoubleRevenueButton& Build(engine::GameObject& parent, engine::Vector2 anchor,
                                      engine::Vector2 position);

    DoubleRevenueButtonState State() const { return doubleRevenueButtonState; }
    const std::string& DoubleFrom() const { return doubleFrom; }
    // Asks for the boost: "icon" from the button, "frame" from a cash desk's floor; `action` runs once it
    // starts.
    void UseDoubleRevenue(const std::string& from, std::function<void()> action);
    void ChangeState(DoubleRevenueButtonState state);
    void OnClick();
    void RefreshAdImg(const EventArgList& args = {});
    void TryShowGuide();
    void SetGuideAnimaActiveFalse();
    bool GuideShowing() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Begin(std::function<void()> action, const char* status);
    void PlayStartToast();
    void StartCounting();
    void SetSprite(engine::ui::Graphic* graphic, const char* sprite) const;
    void WriteTime(float secondsLeft) const;

    DoubleRevenueButtonState doubleRevenueButtonState = DoubleRevenueButtonState::None;
    std::string doubleFrom = "icon";
    engine::TimerHandle showGuideTimer;
    engine::TimerHandle toastTimer;
    EventManager::EventDelegate m_ticketChange;
    bool m_frameAnimating = false;
    float m_frameTime = 0;
    std::size_t m_frame = 0;
    bool m_listening = false;
};

} // namespace Quindle
