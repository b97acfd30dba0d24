// Stand-and-wait spots and the coming-soon notice.
#include "game/world/kernel/LoadingTrigger.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldClock.h"

namespace Quindle
{

// Runs two kinds of player-triggered spots. A LoadingTrigger starts a timer when the player
// enters, shows its effect, and calls the virtual TriggerComplete if the player is still there
// when the timer ends; leaving cancels it. ComingSoonCollider instead creates a notice at once,
// limited by a cooldown, and that notice fades in and out and recycles itself through a tween
// sequence.
void LoadingTrigger::OnSpawn(PrefabPoolManager& ppm)
{
    TUnit::OnSpawn(ppm);
    if (engine::Transform* fx = EffectTransfNew.Get()) fx->GetGameObject().SetActive(false);
}

void LoadingTrigger::OnDestroy()
{
    // Drops a wait that is still running, so it does not fire for a destroyed trigger.
    if (loadingTimer) loadingTimer->Cancel();
}

void LoadingTrigger::TriggerEnter(engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag("Player")) return;
    // A second entry without an exit replaces the running wait, so two timers cannot both
    // complete; the second of standing starts over.
    if (loadingTimer) loadingTimer->Cancel();
    // The callback holds this reference instead of a raw pointer, and Get is tested before use
    // because the object may be gone when the timer ends.
    engine::Ref<LoadingTrigger> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    loadingTimer = engine::Engine::Current()->Timers().Register(
        StandSeconds,
        [self]
        {
            if (LoadingTrigger* t = self.Get()) t->TriggerComplete();
        },
        options);
    if (engine::Transform* fx = EffectTransfNew.Get())
    {
        fx->GetGameObject().SetActive(true);
        if (engine::Transform* ring = EffectTransfOri.Get())
        {
            // Stops the ring's shrinking tween before it grows; a quick exit and entry would
            // otherwise leave two tweens pulling at one scale.
            engine::Tweens::Kill(*ring);
            engine::DOScale(*ring, engine::Vector3{0.77f, 2.46f, 0.77f}, 0.15f);
        }
    }
}

void LoadingTrigger::TriggerExit(engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag("Player")) return;
    if (loadingTimer) loadingTimer->Cancel();
    // The handle is emptied after the cancel, so a later entry finds no old timer to cancel.
    loadingTimer.reset();
    if (engine::Transform* fx = EffectTransfNew.Get())
    {
        fx->GetGameObject().SetActive(false);
        if (engine::Transform* ring = EffectTransfOri.Get())
        {
            engine::Tweens::Kill(*ring);
            engine::DOScale(*ring, engine::Vector3{0.77f, 0.96f, 0.77f}, 0.15f);
        }
    }
}

void ComingSoonCollider::OnTriggerEnter(engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag("Player")) return;
    const std::int64_t now = WorldClock::NowMs();
    // The times are in milliseconds. After a notice at 10000, contact at 16000 is still refused
    // and 16001 passes. The start value of INT64_MIN / 2 lets the first contact through, and being
    // only half the minimum it keeps the subtraction from overflowing.
    if (now - startTimeStamp <= CD) return;
    startTimeStamp = now;
    ++m_shown;
    // The notice stands over the lift in the world, where the main form would show it.
    UnitCreator::Instance().CreateUnit(NoticeAssetId, &GetTransform(), {0, 3.2f, 0}, {}, {1, 1, 1}, true);
}

void ComingSoonUI::SetAlpha(float alpha)
{
    // Tint may be null, so a renderer without one is passed over. Only the alpha is written, which
    // keeps each colour.
    for (engine::Renderer2D* r : GetGameObject().GetComponentsInChildren<engine::Renderer2D>())
        if (engine::Color* c = r->Tint()) c->a = alpha;
}

void ComingSoonUI::OnSpawn(PrefabPoolManager& ppm)
{
    TUnit::OnSpawn(ppm);
    // Starts invisible; a notice would otherwise show at full strength until the first step of the
    // fade.
    SetAlpha(0);
    engine::Ref<ComingSoonUI> self(this);
    // Fade in, hold and fade out take 0.3 + 2 + 0.3 = 2.6 seconds, and only then is the notice
    // recycled.
    engine::Sequence seq = engine::Tweens::Sequence();
    seq.Append(engine::Tweens::Float(0, 1, 0.3f,
                                     [self](float a)
                                     {
                                         if (ComingSoonUI* n = self.Get()) n->SetAlpha(a);
                                     }));
    seq.AppendInterval(2);
    seq.Append(engine::Tweens::Float(1, 0, 0.3f,
                                     [self](float a)
                                     {
                                         if (ComingSoonUI* n = self.Get()) n->SetAlpha(a);
                                     }));
    seq.AppendCallback(
        [self]
        {
            if (ComingSoonUI* n = self.Get()) n->DoRecycle();
        });
    seq.SetTarget(GetTransform());
}

} // namespace Quindle
