// One floor's row of the factories list.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/TextId.h"

namespace engine
{
class Transform;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace Quindle
{

struct LevelConfig;
class UIMyFactory;
class UpDownLift;

class MyFactoryItem : public engine::Component
{
public:
    // The floor whose row shows the guide hand once (the lift's hint sets it to the next floor).
    static inline int GuideLevel = 0;
    static constexpr TextId NoCashKey{228};
    static constexpr TextId NoVideoKey{271};

    int Level = 1;
    std::shared_ptr<const LevelConfig> levelConfig;
    engine::Ref<UpDownLift> lift;
    engine::Ref<UIMyFactory> owner;
    engine::Ref<engine::Transform> Locked, Unlocked, Bubble, Hand;
    engine::Ref<engine::ui::Button> UnlockButton, CandyUnlockButton, DisabledUnlockButton, GoToButton,
        CollectButton;
    engine::Ref<engine::ui::Text> UnlockButtonText, CandyUnlockLevelText, CashText, IncomeText, FloorName;
    engine::Ref<engine::Transform> AdIcon, TicketIcon;

    void Init(UpDownLift* liftUnit);
    void UnlockLevel();
    void GoToLevel();
    void CollectCoin();
    void GoToThreeMatch();
    // The stage's income per minute (the income record of the stage).
    long long IncomePerMinute() const;

private:
    void Collect();
};

} // namespace Quindle
