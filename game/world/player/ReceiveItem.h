// Cash and diamond pickups that burst out, tumble and home in on the player's character or on a spot being
// paid; and the floating "+amount" label over cash piles. A pickup credits nothing itself: its caller does,
// at the touch or when the flight ends.
#pragma once

#include <functional>

#include "engine/math/Vector.h"
#include "engine/text/Decimal.h"
#include "engine/time/Routine.h"
#include "game/world/kernel/ResourceItem.h"

namespace engine
{
class TextRenderer2D;
}

namespace Quindle
{

class ReceiveItem : public ResourceItem
{
public:
    // Flies to the character's collect point; on arrival the character hears of the cash, onComplete runs and
    // the pickup goes back to its pool.
    void FlyToPlayer(std::function<void()> onComplete = {});
    // The same towards a fixed point, without the character's notice.
    void FlyToPos(engine::Vector3 pos, std::function<void()> onComplete = {});
    // Flies to a spot being paid (not marked collected).
    void FlyToPriceFloor(const engine::Transform& destTrans, std::function<void()> onComplete = {});
    bool IsFlying() const { return m_flying; }

    void OnDeSpawn(PrefabPoolManager& ppm) override;

private:
    // How a flight ends: the distance below which the pickup shrinks, its largest scale, and whether it lands
    // at the end of the frame (else at the next fixed step).
    struct FlightShape
    {
        float shrinkDistance;
        float maxScale;
        bool landOnFrameEnd;
    };
    engine::Routine Flight(std::function<engine::Vector3()> target, engine::Vector3 d, float v, float a,
                           engine::Vector3 spin, FlightShape shape, bool toPlayer,
                           std::function<void()> onComplete);
    engine::Routine Fly(std::function<engine::Vector3()> target, bool toPlayer,
                        std::function<void()> onComplete);
    engine::Routine FlyToFloor(engine::Ref<engine::Transform> dest, std::function<void()> onComplete);
    void Finish(bool toPlayer, const std::function<void()>& onComplete);
    bool m_flying = false;
};

class Coin : public ReceiveItem
{
};

class Diamond : public ReceiveItem
{
};

// The "+amount" label over cash piles and clerks.
class AniCoin : public TUnit
{
public:
    engine::Ref<engine::TextRenderer2D> cashText;

    void SetCashText(const engine::Decimal& value, bool isGold);
    void OnInit(PrefabPoolManager& ppm) override;
};

} // namespace Quindle
