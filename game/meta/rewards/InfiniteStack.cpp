// The infinite stack's pickup: its look, its contact and its pop.
#include "game/meta/rewards/InfiniteStack.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/GuideTargets.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/economy/UserProxy.h"
#include "game/meta/rewards/UIInfiniteStack.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldSeat.h"
#include "game/world/media/WorldLayers.h"
#include "game/world/media/WorldVisuals.h"
#include "game/world/player/Boss.h"
#include "game/world/templates/WorldUnitCatalog.h"

namespace Quindle
{

// Takes the pickup from its prefab to its return to the pool. Contact with the player opens the
// offer form and hands it a callback; payment comes back through RewardStep, which enters the
// mode, starts the pop and announces that the button should hide. m_rewarded marks a pickup taken
// either way, by its offer or by the button, and closes it to further contact until the next
// spawn. Entering the mode is a free function, so the button can share it and a paid offer still
// works once its pickup is gone.
void EnterInfiniteStackMode()
{
    World* gm = WorldSeat::Standing();
    // Without a world or a character nothing is entered, and the count in the report stays as it
    // was.
    if (Boss* boss = gm ? gm->boss() : nullptr)
    {
        boss->EnterInfiniteStackMode();
        ++InfiniteStackModesEntered;
    }
}

void InfiniteStack::AddUnit(std::vector<WorldUnitEntry>& out)
{
    out.push_back(
        {AssetId, "InfiniteStack", 1, false,
         [](engine::GameObject& root)
         {
             root.SetName("InfiniteStack");
             auto& pickup = root.AddComponent<InfiniteStack>();
             WorldTemplates::RingPad(root, 2.0f, "pad_double");
             engine::GameObject& glow = WorldVisuals::Child(root, "StackEffect", {0, 0.05f, 0});
             WorldVisuals::Flat(glow, "Glow", "pickup_glow", {0, 0, 0}, {2.6f, 2.6f}, WorldLayers::Ground, 2);
             pickup.stackEffect = &glow;
             WorldTemplates::PickupModel(root, "infinite_stack", 1.5f, pickup);
             engine::GameObject& burst = WorldVisuals::Child(root, "Confetti", {0, 1.5f, 0});
             WorldVisuals::Billboard(burst, "Burst", "pickup_glow", {0, 0, 0}, {3.4f, 3.4f},
                                     WorldLayers::Label, 2);
             burst.SetActive(false);
             pickup.confetti = &burst;
             WorldVisuals::Box(root, {0, 0.5f, 0}, {1.6f, 1, 1.6f}, true);
         }});
}

// Undoes what Vanish left on a pooled pickup: the model at scale 0, the glow off, the confetti on.
// Both flags are cleared as well, or a reused pickup would ignore the player.
void InfiniteStack::OnSpawn(PrefabPoolManager& ppm)
{
    RewardPropsItem::OnSpawn(ppm);
    m_opened = false;
    m_rewarded = false;
    if (engine::Transform* model = item.Get()) model->SetLocalScale({1, 1, 1});
    if (engine::GameObject* glow = stackEffect.Get()) glow->SetActive(true);
    if (engine::GameObject* burst = confetti.Get()) burst->SetActive(false);
}

// An offer closed without payment leaves m_rewarded false, so walking in again can open it again.
void InfiniteStack::TriggerEnter(engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag("Player") || IsLeaving() || m_rewarded) return;
    if (World* shown = world()) shown->StopBossMoving();
    // The form can outlast the pickup, so the callback holds a reference it can test: a live
    // pickup runs its whole RewardStep, a lost one still gives the player the mode.
    const engine::Ref<InfiniteStack> self(this);
    UIInfiniteStack::Data data;
    data.rewardBlock = [self]
    {
        if (InfiniteStack* pickup = self.Get())
            pickup->RewardStep();
        else
            EnterInfiniteStackMode();
    };
    data.infiniteStack = this;
    data.infiniteStackPosition = GetTransform().GetPosition();
    // Opened() reports true only if the form really opened, not on mere contact.
    if (UIComponentExtend::OpenIfBuilt(UIFormType::InfiniteStackUI, framework::UserData(std::move(data))))
        m_opened = true;
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    if (user && user->Level() == 3) GuideTargets::RemovePoint(Level3GuidePoint);
}

// The flag is set before anything else, so a repeated call neither enters the mode twice nor
// starts a second pop.
void InfiniteStack::RewardStep()
{
    if (m_rewarded) return;
    m_rewarded = true;
    EnterInfiniteStackMode();
    // A pickup that is inactive or already leaving skips the pop; the mode has been entered by
    // then.
    if (GetGameObject().ActiveInHierarchy() && !IsLeaving()) StartRoutine(Vanish());
    EventManager::Instance().NotifyEvent(Constant::Event::ShowInfiniteStackBtn, {EventArg(false)});
}

// Times the pop in steps: 0.2 s of rest, 0.3 s for the model to shrink, 0.3 s for the confetti to
// grow from 0.2 to 1.2, so the pickup is recycled after about 0.8 s.
engine::Routine InfiniteStack::Vanish()
{
    co_await engine::WaitForSeconds(0.2);
    if (engine::Transform* model = item.Get())
    {
        // Ends a tween still running on the model, which could otherwise compete with the shrink.
        engine::Tweens::Kill(*model);
        engine::DOScale(*model, 0, 0.3f).SetTarget(*model);
    }
    if (engine::GameObject* glow = stackEffect.Get()) glow->SetActive(false);
    co_await engine::WaitForSeconds(0.3);
    if (engine::GameObject* burst = confetti.Get())
    {
        burst->SetActive(true);
        engine::Transform& t = burst->GetTransform();
        t.SetLocalScale({0.2f, 0.2f, 1});
        engine::DOScale(t, 1.2f, 0.3f).SetTarget(t);
    }
    co_await engine::WaitForSeconds(0.3);
    DoRecycle();
}

// Neither enters the mode nor notifies the button, since the button's Success has done both parts
// itself.
void InfiniteStack::TakenElsewhere()
{
    m_rewarded = true;
    DoRecycle();
}

} // namespace Quindle
