// The pickups' flights, step by step at the physics rate, and the amount label.
#include "game/world/player/ReceiveItem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/economy/MathTool.h"
#include "game/world/kernel/World.h"
#include "game/world/player/Boss.h"

namespace Quindle
{

namespace
{
engine::Vector3 RandomSpin(float degrees)
{
    // A random axis scaled to the given degrees. The result is applied once per fixed step, so 8
    // means a turn of that size each step, not each second.
    return engine::Random::OnUnitSphere() * degrees;
}
} // namespace

void ReceiveItem::FlyToPlayer(std::function<void()> onComplete)
{
    OnCollected();
    StartRoutine(Fly(
        [this]
        {
            // Looked up anew at each homing step, so the flight follows a character that walks on.
            // Without a world or a character the target is the origin.
            World* gm = world();
            Boss* boss = gm ? gm->boss() : nullptr;
            return boss ? boss->CollectPointPosition() : engine::Vector3{};
        },
        true, std::move(onComplete)));
}

void ReceiveItem::FlyToPos(engine::Vector3 pos, std::function<void()> onComplete)
{
    OnCollected();
    StartRoutine(Fly([pos] { return pos; }, false, std::move(onComplete)));
}

void ReceiveItem::FlyToPriceFloor(const engine::Transform& destTrans, std::function<void()> onComplete)
{
    // The cast is there only because the reference wrapper holds a non-const transform; the flight
    // just reads its position.
    StartRoutine(FlyToFloor(engine::Ref<engine::Transform>(const_cast<engine::Transform*>(&destTrans)),
                            std::move(onComplete)));
}

// The order matters: the flying flag drops first so that onComplete already sees a landed pickup,
// and the recycling comes last so that onComplete still runs before the pickup goes back to its
// pool.
void ReceiveItem::Finish(bool toPlayer, const std::function<void()>& onComplete)
{
    m_flying = false;
    if (toPlayer)
        if (World* gm = world())
            if (Boss* boss = gm->boss()) boss->CollectMoney();
    if (onComplete) onComplete();
    DoRecycle();
}

// Both phases share one speed v, in units per second, and a is added once per step without dt.
// With v = 8, a step of 0.02 s and a burst of 0.3 s, a is -8 / 15, about -0.53: v reaches zero
// after some 15 steps, then turns negative and drives the homing.
engine::Routine ReceiveItem::Flight(std::function<engine::Vector3()> target, engine::Vector3 d, float v,
                                    float a, engine::Vector3 spin, FlightShape shape, bool toPlayer,
                                    std::function<void()> onComplete)
{
    m_flying = true;
    engine::Transform& t = GetTransform();
    const float dt = engine::Time::FixedDeltaTime();
    // Burst: out and slowing down to a stop.
    while (v >= 0)
    {
        t.SetPosition(t.GetPosition() + d * v * dt);
        v += a;
        t.Rotate(spin);
        co_await engine::WaitForFixedUpdate{};
    }
    // Homing: the speed keeps growing the other way, so the pickup rushes back in, shrinking as it lands.
    for (int guard = 0; guard < 10000; ++guard)
    {
        // The offset points from the target to the pickup. Since v is negative by now, the step
        // along it leads towards the target.
        const engine::Vector3 offset = t.GetPosition() - target();
        const engine::Vector3 step = offset.Normalized() * v * dt;
        // Scale follows the distance left, up to the cap. For the floor flight (1.5 and 0.5) a
        // pickup 0.6 away gets 0.4, and from 0.75 outwards it stays at 0.5.
        const float s = engine::Mathf::Clamp(offset.Magnitude() / shape.shrinkDistance, 0.0f, shape.maxScale);
        t.SetLocalScale({s, s, s});
        // The next step would overshoot, so the pickup is set right on the target. The wait that
        // follows lets it rest there briefly before Finish recycles it.
        if (step.Magnitude() > offset.Magnitude())
        {
            t.SetPosition(target());
            if (shape.landOnFrameEnd)
                co_await engine::WaitForEndOfFrame{};
            else
                co_await engine::WaitForFixedUpdate{};
            break;
        }
        t.SetPosition(t.GetPosition() + step);
        v += a;
        t.Rotate(spin);
        co_await engine::WaitForFixedUpdate{};
    }
    Finish(toPlayer, onComplete);
}

engine::Routine ReceiveItem::Fly(std::function<engine::Vector3()> target, bool toPlayer,
                                 std::function<void()> onComplete)
{
    const float dt = engine::Time::FixedDeltaTime();
    engine::Vector3 d = engine::Random::OnUnitSphere();
    // Folds downward directions up, so that the burst doesn't go into the ground.
    d.y = std::fabs(d.y);
    const float v = engine::Random::Range(8.0f, 10.0f);
    const float burst = engine::Random::Range(0.3f, 0.4f);
    // burst / dt is the number of steps in the burst, so the slowdown fits the speed and the burst
    // lasts 0.3 to 0.4 s whatever v was drawn. With v = 10, burst = 0.4 and dt = 0.02 that is 20
    // steps of -0.5.
    return Flight(std::move(target), d, v, -v / (burst / dt), RandomSpin(8), {1.0f, 1.0f, true}, toPlayer,
                  std::move(onComplete));
}

engine::Routine ReceiveItem::FlyToFloor(engine::Ref<engine::Transform> dest, std::function<void()> onComplete)
{
    engine::Transform& t = GetTransform();
    const float dt = engine::Time::FixedDeltaTime();
    auto target = [dest, &t] { return dest ? dest->GetPosition() : t.GetPosition(); };
    const engine::Vector3 towards = (target() - t.GetPosition()).Normalized();
    const engine::Quaternion turn =
        engine::Quaternion::AngleAxis(engine::Random::Range(-45.0f, 45.0f), engine::Vector3::up());
    // Not normalized: a level direction of length 1 plus 3 upwards gives a length of about 3.16,
    // so the burst starts near 25 units per second and mostly climbs.
    engine::Vector3 d = turn * towards + engine::Vector3::up() * 3;
    d.y = std::fabs(d.y);
    return Flight(target, d, 8, -8 / (0.3f / dt), RandomSpin(4), {1.5f, 0.5f, false}, false,
                  std::move(onComplete));
}

void ReceiveItem::OnDeSpawn(PrefabPoolManager& ppm)
{
    // A pickup sent back in mid-flight never reaches Finish, so its routine is stopped and the
    // flag cleared here; otherwise its next life would begin as flying.
    StopAllRoutines();
    m_flying = false;
    ResourceItem::OnDeSpawn(ppm);
}

void AniCoin::OnInit(PrefabPoolManager& ppm)
{
    TUnit::OnInit(ppm);
    cashText = GetComponentInChildren<engine::TextRenderer2D>(true);
}

void AniCoin::SetCashText(const engine::Decimal& value, bool isGold)
{
    engine::TextRenderer2D* text = cashText.Get();
    if (!text) return;
    // Gold doubles only the number shown, so 50 reads as 100. Zero and negative amounts read "+0",
    // though the colour still follows isGold.
    if (value > engine::Decimal(0))
    {
        std::string label = "+";
        label += MathTool::TranslateDecimalNum(isGold ? value * engine::Decimal(2) : value);
        text->text = label;
    }
    else
        text->text = "+0";
    text->color = isGold ? engine::Color(1, 0.26666668f, 0, 1) : engine::Color::white();
}

} // namespace Quindle
