// The double-revenue pickup.
#include "game/world/boosts/DoubleRevenue.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "framework/setting/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/boosts/DoubleRevenueSlot.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"

namespace Quindle
{

// Spawning the pickup stores the unlock setting and asks the main form's slot to offer the boost
// there too; the player walking in opens a dialog that carries the reward as a callback. The
// setting is stored as well as the slot shown, because the slot's onOpen reads it when deciding
// whether to bring the widget back.
void DoubleRevenue::OnSpawn(PrefabPoolManager& ppm)
{
    RewardPropsItem::OnSpawn(ppm);
    if (RewardedPropsManager* props = RewardedPropsManager::Instance())
        props->shouldShowDoubleRevenueNextTime = false;
    ProxyManager::Settings().SetBool(Constant::Setting::HasUnlockedDoubleRevenue, true);
    if (World* gm = world())
        if (DoubleRevenueSlot* slot = DoubleRevenueSlot::Of(gm->mainform)) slot->Show();
}

void DoubleRevenue::TriggerEnter(engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag("Player") || IsLeaving()) return;
    if (World* shown = world()) shown->StopBossMoving();
    // The reward is handed to the dialog to run later, so it looks the pickup and the world up
    // again through references; if the pickup is gone, the boost can still start.
    const engine::Ref<DoubleRevenue> self(this);
    std::function<void()> reward = [self, home = worldRef()]
    {
        if (DoubleRevenue* pickup = self.Get()) pickup->DoRecycle();
        if (RewardedPropsManager* props = RewardedPropsManager::Instance())
            props->RegistRewardedPropsEvent(RewardedPropsEventType::DoubleRevenuePropShowInterval);
        if (World* gm = home.Get())
            if (DoubleRevenueSlot* slot = DoubleRevenueSlot::Of(gm->mainform)) slot->StartDoubleRevenue();
    };
    UIComponentExtend::OpenIfBuilt(UIFormType::UIDoubleRevenue, framework::UserData(reward));
}

} // namespace Quindle
