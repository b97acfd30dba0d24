// The gift balloon of a level nearly out of moves: it carries one of the four hand boosters across the level
// screen once a level, swaying as it rises. Tapped, it goes back to its rest off screen and plays a rewarded
// advert; when the advert pays, one of the booster goes into the stock and the level arms it at once.
#pragma once

#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/match3/model/CandyBoosterType.h"

namespace Quindle
{
class TrailEffectUI;
}

namespace Pombrel::Game::Common
{

class GiftArea : public engine::Component
{
public:
    static constexpr const char* AdPlacement = "zest_level_tool_pop_R";
    static constexpr const char* Source = "balloon_ad";
    static constexpr engine::Vector2 BalloonSize{195, 372};
    // The flight's times from its start: the climb to the right, the drift up, the wait and the exit.
    static constexpr float RiseSeconds = 1.5f, DriftSeconds = 8.25f, WaitSeconds = 1.5f, ExitSeconds = 2.0f;
    static constexpr float SwaySeconds = 5.0f;
    // The booster won flies from the box to its button in this long.
    static constexpr float FlightSeconds = 0.8f;
    static constexpr std::array<CandyBoosterType, 4> GiftBoosters = {
        CandyBoosterType::Lollipop, CandyBoosterType::Bomb, CandyBoosterType::Switch,
        CandyBoosterType::ColorBomb};

    // Builds the balloon, its five marker points and its badges on `parent` (the level screen's root).
    static GiftArea& Create(engine::GameObject& parent);

    engine::Ref<engine::ui::RectTransform> boxGift;
    engine::Ref<engine::GameObject> startPos, middleR, middleL, endPos, endPos2;
    engine::Ref<engine::ui::Image> m_adIcon;
    engine::Ref<engine::GameObject> m_freeText;
    // The booster's own picture in the balloon's basket.
    engine::Ref<engine::ui::Image> boosterIcon;
    // One balloon picture per booster, in the order of `GiftBoosters`.
    std::array<const char*, 4> BallonSprites = {"gift_balloon_0", "gift_balloon_1", "gift_balloon_2",
                                                "gift_balloon_3"};
    // The booster's look in the basket, in the same order.
    std::array<const char*, 4> BoosterLooks = {"CandyGame/Fx/RocketNew", "CandyGame/RedWrappedNew",
                                               "CandyGame/Fx/RocketUpNew", "CandyGame/ColorBombNew"};
    // A test run's level keeps its balloon where it is.
    std::function<bool()> testMode;

    // Chooses a booster and starts a flight; `completionHandle` arms the paid booster on the level.
    void PlayAnimation(std::function<void(CandyBoosterType)> completionHandle);
    void StopAnimation();
    void OnBoxGift();

    CandyBoosterType giftBooster = CandyBoosterType::Lollipop;
    // Flying now (for the level's reports and tests).
    bool Flying() const { return m_flying; }

private:
    void DoLanding();
    void Rest(bool local);
    void KillTweens();
    // The booster's own star-trail flight.
    static void FlyBooster(Quindle::TrailEffectUI& trails, CandyBoosterType booster, engine::Transform* from,
                           engine::Transform* to, std::function<void()> done);

    std::function<void(CandyBoosterType)> completionHandle;
    bool m_flying = false;
};

} // namespace Pombrel::Game::Common
