// Currency icons that spring out of where a reward was shown and fly into the main screen's counter of their
// kind. A reward is credited (and saved) the moment its flight starts, so nothing is lost when the flight is
// cut short; the counter holds back the amount in the air and counts it up as the icons land.
#pragma once

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Sprite.h"
#include "engine/text/Decimal.h"
#include "game/core/MonoSingleton.h"

namespace engine::ui
{
class Image;
}

namespace Quindle
{

// A pooled flying icon: its image shows the sprite of its kind.
class FlyAnimationPrefab : public engine::Component
{
public:
    enum class FlyType
    {
        Cash = 0,
        Daimond = 1,
        Star = 2,
    };
    engine::SpritePtr Cash, Diamond, Star;
    engine::Ref<engine::ui::Image> Icon;

    // A kind outside the three leaves the sprite as it is.
    void SetType(int type);
};

using FlyType = FlyAnimationPrefab::FlyType;

class CurrencyFlyEffect : public MonoSingleton<CurrencyFlyEffect>
{
public:
    static constexpr int IconsPerCall = 20;
    static constexpr float ScaleSeconds = 0.5f;
    static constexpr float JumpSeconds = 0.5f;
    static constexpr float FlySeconds = 0.6f;
    static constexpr float MaxDelay = 0.2f;

    // Where each kind flies to: the main screen sets its counters' icons while it is open.
    void SetTarget(FlyType type, engine::Transform* target);
    engine::Transform* Target(FlyType type) const;

    // Twenty icons of `type` fly from `creatTransf` to that kind's counter; `finish` runs once, after the
    // twentieth has landed. Without a target or a start the icons cannot fly and `finish` runs at once.
    void CreatFlyAnimation(engine::Transform* creatTransf, FlyType type, std::function<void()> finish);
    // A reward of `amount`: `grant` credits it at once; the counter of the kind shows it land icon by icon.
    // `finish` as above.
    void FlyReward(engine::Transform* from, FlyType type, const engine::Decimal& amount,
                   const std::function<void()>& grant, std::function<void()> finish = {});

    // What the counter of a kind holds back: granted, but its icons are still in the air.
    static engine::Decimal Pending(FlyType type);
    // Called with the kind each time an icon of a reward lands (the counter then counts up).
    static int AddLandingListener(std::function<void(FlyType)> listener);
    static void RemoveLandingListener(int id);

    // Icons in the air, and icons waiting in the pool.
    int Flying() const { return m_flying; }
    int Pooled() const { return static_cast<int>(m_pool.size()); }
    // The seed of the icons' scatter (their own stream: a flight never moves the game's randomness).
    void Seed(std::uint32_t seed) { m_random.seed(seed); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Batch;
    void Launch(engine::Transform* creatTransf, const std::shared_ptr<Batch>& batch);
    void DoAni(FlyAnimationPrefab& icon, engine::Vector3 to, const std::shared_ptr<Batch>& batch);
    FlyAnimationPrefab* Spawn(FlyType type);
    void Despawn(FlyAnimationPrefab& icon);
    float Uniform(float lo, float hi);
    static void NotifyLanded(FlyType type);

    engine::Ref<engine::GameObject> m_canvas;
    engine::Ref<engine::Transform> m_targets[3];
    std::vector<engine::Ref<FlyAnimationPrefab>> m_pool;
    int m_flying = 0;
    std::minstd_rand m_random{20251230u};
};

// Marks a counter's icon as where its kind flies to, while the icon is shown.
class FlyTarget : public engine::Component
{
public:
    FlyType type = FlyType::Cash;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Quindle
