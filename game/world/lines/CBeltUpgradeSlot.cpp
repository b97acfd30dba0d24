// The line upgrade's slot.
#include "game/world/lines/CBeltUpgradeSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/lines/CBeltUpgradeHelper.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/LineKinds.h"

namespace Quindle
{

namespace
{
// The fallback of 1 keeps the button hidden, because it needs a level above 1.
int CurrentLevel()
{
    const UserProxy* u = ProxyManager::Get<UserProxy>();
    return u ? u->Level() : 1;
}

engine::Vector2 Hidden(const MainFormSlot& slot)
{
    return slot.Home() - engine::Vector2{MainFormSlot::SlideOffset, 0};
}

// The button's position is the only record of whether it is shown. Comparing it with the home and
// hidden places keeps a refresh from sliding a button that already stands where it should.
void Fresh(MainFormSlot& slot)
{
    engine::ui::RectTransform& button = slot.Rect();
    World* gm = WorldOf(slot);
    bool anyFloor = false;
    if (gm)
        for (ConveyorBelt* belt : LineKinds::Belts(*gm))
            if (belt->GetLevelUpFloor()) anyFloor = true;
    // The three conditions are independent: the line with a level-up floor need not be the one
    // that can be upgraded. The returned list is tested at once, so a later refill does not
    // matter.
    const bool wanted =
        !CBeltUpgradeHelper::Instance().GetCanUpgradeCBelts(gm).empty() && CurrentLevel() > 1 && anyFloor;
    const engine::Vector2 home = slot.Home(), hidden = Hidden(slot);
    const engine::Vector2 at = button.GetAnchoredPosition();
    // The slide is short: the button is also out of view (inactive) while it is not wanted.
    if (wanted && (at - home).Magnitude() > 0.00001f)
    {
        // The object must be active before the slide starts, or the button would move unseen.
        button.GetGameObject().SetActive(true);
        MainFormHost::Slide(button, hidden, home, 0.3f);
        AnalyticsEvents::RecordProductLineUpgradeHome();
    }
    else if (!wanted && (at - hidden).Magnitude() > 0.00001f)
    {
        // The slide can outlast the button, so the callback holds a weak handle and tests it.
        // Deactivation waits for the end of the slide so that the button is seen leaving.
        const engine::Ref<engine::ui::RectTransform> ref(&button);
        MainFormHost::Slide(button, home, hidden, 0.3f,
                            [ref]
                            {
                                if (ref) ref->GetGameObject().SetActive(false);
                            });
    }
}
} // namespace

MainFormSlotDesc CBeltUpgradeSlot::Desc()
{
    MainFormSlotDesc desc;
    desc.name = SlotName;
    desc.place = MainFormPlace::Right;
    desc.row = 1;
    desc.icon = "arrow_up";
    desc.label = TextId{54027};
    desc.top = engine::Color::FromBytes(140, 236, 110);
    desc.bottom = engine::Color::FromBytes(50, 170, 70);
    // It starts out of view; a refresh slides it in when it is wanted.
    desc.onInit = [](MainFormSlot& slot)
    {
        // Starting exactly at the hidden place makes the first refresh of an unwanted button do
        // nothing.
        slot.Rect().SetAnchoredPosition(Hidden(slot));
        slot.Show(false);
    };
    desc.onRefresh = &Fresh;
    // The world is looked up at the press, not when the slot is described.
    desc.onClick = [](MainFormSlot& slot, int) { OpenUpgrade(WorldOf(slot), false, ButtonGuideType); };
    return desc;
}

bool CBeltUpgradeSlot::InPlace(const MainFormSlot& slot)
{
    // Half a unit of tolerance, far more than in Fresh, so a button at the very end of its slide
    // already counts as in place.
    return (slot.Rect().GetAnchoredPosition() - slot.Home()).Magnitude() < 0.5f;
}

void CBeltUpgradeSlot::OpenUpgrade(World* world, bool isChange, int guideType)
{
    if (!world || world->gameState() != GameState::Playing) return;
    // A reference to the helper's shared list; the return after the dialog opens ends the loop, so
    // nothing walks the list after a refill.
    const std::vector<ConveyorBelt*>& lines = CBeltUpgradeHelper::Instance().GetCanUpgradeCBelts(world);
    AnalyticsEvents::RecordProductLineUpgradeHomeClick(static_cast<int>(lines.size()));
    for (ConveyorBelt* belt : lines)
        if (belt->WorkerCount() >= 1)
        {
            CBeltUpgradeHelper::Instance().OpenUpgradeDialog(
                belt->buildingId,
                isChange ? ProductLineUpgradeFromType::change : ProductLineUpgradeFromType::home,
                static_cast<CBeltUpgradeRedPointGuideType>(guideType));
            return;
        }
}

} // namespace Quindle
