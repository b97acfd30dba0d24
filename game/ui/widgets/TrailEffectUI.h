// Rewards and costs shown as icons flying across the screen: coins and diamonds bursting out of a reward
// into a counter (or leaving a counter for what is bought), a booster, life, money-box or skin picture flying
// in a star trail to its slot, and the moves trail from the moves counter to a board tile.
//
// A flight only shows what has happened already: it never credits or takes anything. Callers credit and
// save first, then fly, and go on with their own steps in the completion.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/scene2d/Sprite.h"
#include "game/core/MonoSingleton.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
}
} // namespace engine

namespace Quindle
{

// How the icons of a multi-icon flight go.
enum class TrailAnimationType
{
    Consume = 0,    // icons leave a counter to pay
    NotConsume = 1, // icons are gained
    ExtraCoin = 2,  // a small extra reward, counted as its icons arrive
};

// The pictures the per-item flights clone.
enum class TrailPicture
{
    Life,
    Magic,
    RoundBooster,
    HorizalBooster,
    VerticalBooster,
    ColorBomb,
    MoneyBox,
};

// The moves trails waiting for their next flight: a trail is taken for one flight and comes back half a
// second after it ended.
class TrailObjectPool
{
public:
    explicit TrailObjectPool(std::function<engine::GameObject*()> make) : m_make(std::move(make)) {}
    // A waiting trail, or a new one; active on return.
    engine::GameObject* GetObject();
    // Deactivates the trail and keeps it for the next flight (once).
    void ReturnObject(engine::GameObject* obj);
    int WaitingCount() const;
    int MadeCount() const { return m_made; }

private:
    std::function<engine::GameObject*()> m_make;
    std::vector<engine::Ref<engine::GameObject>> m_waiting;
    int m_made = 0;
};

class TrailEffectUI : public MonoSingleton<TrailEffectUI>
{
public:
    using Completion = std::function<void()>;
    using ReachTarget = std::function<void(int index)>;

    // Multi-icon flights: icon counts, spread and drop (in tenths of the screen's height) by kind.
    struct MultiIconKind
    {
        int icons;
        float spread, drop;
        float burstShare; // the share of the time the icons spend bursting out before they fly
    };
    static MultiIconKind KindOf(TrailAnimationType type);
    static constexpr float ConsumeSeconds = 0.7f, GainSeconds = 1.2f, ExtraSeconds = 1.2f;
    // A burst stays this long after its icon arrived; the flight's completion waits for the last one.
    static constexpr float BurstSeconds = 1.0f;
    // A picture flight ends this long after it arrived (its punch and hold).
    static constexpr float PictureEndSeconds = 1.0f;
    // The order a picture flight's target takes while it punches, above the dialog it stands in.
    static constexpr int PunchOrder = 202;
    static constexpr int FlightOrder = 30000;
    // A moves trail goes back to its pool this long after its completion.
    static constexpr float StepTrailReturnSeconds = 0.5f;

    // The templates and pictures, built when the component wakes.
    engine::Ref<engine::GameObject> boomCoin, boomDiamond, boomBooster;
    engine::Ref<engine::GameObject> trailGotCoin, trailGotDiamond, TrailCoinObj;
    engine::Ref<engine::GameObject> trailBooster, StarTrail, StarBurst;
    engine::Ref<engine::ui::Image> LifeImage, MagicImage, RoundBoosterImage, HorizalBoosterImage,
        VerticalBoosterImage, ColorBombImage, MoneyBoxImage;
    // Where the money box flies from.
    engine::Ref<engine::Transform> RewardImagePosition;
    std::unique_ptr<TrailObjectPool> StepTrailPool;

    // `consume`: icons leave `from` to pay (4 icons, 0.7 s), else they are gained (8 icons, 1.2 s). With
    // `sound` each arriving icon plays "ConfirmSelect". `reachTarget`, when given, hears each arrival
    // (0 for the first) so that a counter can count up as the icons land.
    void ShowCoin(engine::Transform* from, engine::Transform* to, bool consume, Completion completionBlock,
                  bool sound, ReachTarget reachTarget = {});
    void ShowDiamond(engine::Transform* from, engine::Transform* to, bool consume, Completion completionBlock,
                     bool sound, ReachTarget reachTarget = {});
    // Three icons and no burst; `consume` is not read.
    void ShowExtraCoinAni(engine::Transform* from, engine::Transform* to, bool consume,
                          Completion completionBlock, bool sound, ReachTarget ReachTargetBlock);
    void ShowExtraDiamondAni(engine::Transform* from, engine::Transform* to, bool consume,
                             Completion completionBlock, bool sound, ReachTarget ReachTargetBlock);

    // A picture in the star trail; on arrival `endScaleTarget` punches.
    void ShowSingleObj(const engine::GameObject* image, engine::Transform* from, engine::Transform* to,
                       float duration, engine::Transform* endScaleTarget, Completion completionBlock);
    void ShowSingleObj(const engine::GameObject* image, engine::Transform* from, engine::Transform* to,
                       float duration, Completion completionBlock);
    void ShowLife(engine::Transform* from, engine::Transform* to, float duration, Completion completionBlock);
    void ShowMagic(engine::Transform* from, engine::Transform* to, float duration,
                   Completion completionBlock);
    void ShowRoundBombBooster(engine::Transform* from, engine::Transform* to, float duration,
                              Completion completionBlock);
    void ShowHorizalBooster(engine::Transform* from, engine::Transform* to, float duration,
                            Completion completionBlock);
    void ShowVerticalBooster(engine::Transform* from, engine::Transform* to, float duration,
                             Completion completionBlock);
    void ShowColorBombBooster(engine::Transform* from, engine::Transform* to, float duration,
                              Completion completionBlock);
    void ShowMoneyBox(engine::Transform* to, float duration, engine::Transform* endScaleTarget,
                      Completion completionBlock);
    // A booster or skin picture in the booster trail, shrinking to half as it goes; `to` punches.
    void ShowBooster(engine::Transform* from, engine::Transform* to, const engine::GameObject* image,
                     float duration, Completion completionBlock);
    void ShowSkinImage(engine::Transform* from, engine::Transform* to, const engine::GameObject* image,
                       float duration, Completion completionBlock);
    // A bought booster: the picture alone, with a gentle punch of `to`.
    void ShowBooster4PurchaseSucceed(engine::Transform* from, engine::Transform* to,
                                     const engine::GameObject* image, float duration,
                                     Completion completionBlock);
    // The moves trail between two points of the flights' canvas (screen pixels); the completion comes as it
    // reaches `to`.
    void ShowStepTrail(engine::Vector3 from, engine::Vector3 to, float duration, Completion completion);

    // The picture of a per-item flight; the level screens give the boosters' own.
    engine::ui::Image* Picture(TrailPicture which) const;
    using PictureSource = std::function<engine::SpritePtr(TrailPicture)>;
    static void SetPictureSource(PictureSource source);
    // "ConfirmSelect" is the board's sound; start-up hands over the board's sound player.
    static void SetSoundPlayer(std::function<void(const std::string&)> player);

    // The parent of the clones, and where the callers put temporary ends of a flight.
    engine::Transform* Layer() const;
    // Flights still running (a dialog that opens by itself waits for them).
    int Flying() const { return m_flying; }
    // The seed of the icons' scatter (their own stream: a flight never moves the game's randomness).
    void Seed(std::uint32_t seed) { m_random = seed ? seed : 1u; }

protected:
    void Awake() override;

private:
    struct MultiFlight;
    struct PictureFlight;
    void ShowMultiObj(const engine::GameObject* origin, const engine::GameObject* burst,
                      engine::Transform* from, engine::Transform* to, float time, TrailAnimationType type,
                      Completion completion, bool sound, ReachTarget reachTarget);
    void ShowPicture(const engine::GameObject* image, engine::Transform* from, engine::Transform* to,
                     float duration, engine::Transform* endScaleTarget, bool boosterTrail,
                     Completion completion);
    void ShowPicture(TrailPicture which, engine::Transform* from, engine::Transform* to, float duration,
                     engine::Transform* endScaleTarget, Completion completion);
    // Raises the target over its dialog and punches it; the order comes back as it shrinks again.
    void Punch(engine::Transform& target, float scale, engine::Ref<engine::Component> depth);
    void BuildTemplates();
    float Uniform(float lo, float hi);
    void Finished();

    engine::Ref<engine::GameObject> m_canvas;
    engine::Ref<engine::GameObject> m_templates;
    // The extra-diamond flight's icon: a diamond with a child that spins, as the extra coin has.
    engine::Ref<engine::GameObject> m_extraDiamond;
    int m_flying = 0;
    std::uint32_t m_random = 20251231u;
};

} // namespace Quindle
