// The improvement spot.
#include "game/world/level/FactoryImprovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/resources/EffectBase.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/player/Boss.h"
#include "game/world/player/Joystick.h"

namespace Quindle
{

// Opens a screen when the player's collider enters the spot's trigger and closes it when that
// collider leaves. Visibility is a matter of scale: Hide shrinks `parent` to zero, OnSpawn puts it
// back to full size so that a unit hidden in an earlier use does not return invisible, and
// PlayUnlockEffect tweens the same scale up to 1.
void FactoryImprovement::OnSpawn(PrefabPoolManager& ppm)
{
    Building::OnSpawn(ppm);
    if (engine::Transform* root = parent.Get()) root->SetLocalScale({1, 1, 1});
}

void FactoryImprovement::TriggerEnter(engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag("Player")) return;
    // The character also walks without the player (out of an arrival, on a guide's way) while another screen
    // is up: the spot's screen never opens over it.
    if (UIComponentExtend::IsDialogShown()) return;
    // The callback may outlive this unit, so it holds a Ref and looks up the spot, its world and
    // the walker when it runs. With one of them gone, or no exit point set, nobody is moved. The
    // walker is the vehicle while the character rides one.
    engine::Ref<FactoryImprovement> self(this);
    UIComponentExtend::OpenIfBuilt(ScreenFormId,
                                   framework::UserData(std::function<void()>(
                                       [self]
                                       {
                                           FactoryImprovement* spot = self.Get();
                                           World* gm = spot ? spot->world() : nullptr;
                                           engine::Transform* walker = gm ? gm->GetBossTransform() : nullptr;
                                           if (spot && walker && spot->ExitPoint)
                                               walker->SetPosition(spot->ExitPoint->GetPosition());
                                       })));
    AnalyticsEvents::RecordBossUpShow();
    if (Joystick* joystick = Joystick::Existing()) joystick->StopBossMoving();
}

void FactoryImprovement::TriggerExit(engine::Collider& other)
{
    if (other.GetGameObject().CompareTag("Player")) UIComponentExtend::CloseIfOpen(ScreenFormId);
}

void FactoryImprovement::Hide()
{
    if (engine::Transform* root = parent.Get()) root->SetLocalScale({0, 0, 0});
}

void FactoryImprovement::PlayUnlockEffect()
{
    engine::Transform* root = parent.Get();
    if (!root) return;
    // The tween starts from the present scale, so the growth shows after Hide has set it to zero.
    // OutBack runs a little past 1 before it settles.
    engine::DOScale(*root, 1, 0.5f).SetEase(engine::Ease::OutBack);
    if (EffectBase* fx = UnitCreator::Instance().CreateEffect(UnitCreator::UnlockEffectAssetId, root))
        fx->GetTransform().SetLocalScale({2, 2, 2});
}

void FactoryImprovement::PlayNPCAnimator()
{
    if (engine::Animator* a = animator.Get()) a->Play("Idle_Standby");
}

} // namespace Quindle
