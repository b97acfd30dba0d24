// A floor's go-up lift: a pay-to-unlock spot that stays locked until the floor's required items are
// unlocked, takes the lift price by standing on it, and then carries the character to the next floor (on the
// last floor it shows a coming-soon box instead).
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "game/core/EventArg.h"
#include "game/world/pads/UnlockItemObject.h"

namespace engine
{
class BoxCollider;
class Collider;
class SpriteRenderer;
} // namespace engine

namespace Quindle
{

class LiftBase : public UnlockItemObject, public engine::AnimationEventReceiver
{
public:
    static constexpr int UnlockChimeSoundId = 2010;
    static constexpr float GoSeconds = 0.8f;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> inside;
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Transform> lockIcon;
    // The frame's renderers, whose alpha says waiting (0.5) or paid (1).
    std::vector<engine::Ref<engine::Renderer2D>> liftFrame;
    engine::Ref<engine::Transform> ComingSoonBox;
    engine::Ref<engine::Collider> comingSoonCollider;
    engine::Ref<engine::Collider> liftCollider;
    bool isLocking = false;

    void Init();
    bool CheckLocking();
    void CheckEnough() override;
    void SaveData() override;
    void RefreshUnlockLiftCashCount();
    virtual void InitFloor() {}
    virtual void CheckHasUnlockedLiftInTheLastLevel(bool check);
    virtual void GoToNextFloor();
    virtual void ShowComingSoon();
    void OnFinishGoUp();
    void OnAnimationEvent(const engine::AnimationEvent& e) override;

protected:
    void Start() override;
    void OnDestroy() override;
    CoinTransferType PaidSource() const override { return CoinTransferType::UnLockLift; }
    void SetFrameAlpha(float alpha);
    void CheckSuccess();
    void OnUnlockAnItem(const EventArgList& args);
    void ShowCounter(bool show);

private:
    bool m_listening = false;
    bool m_successDone = false;
};

} // namespace Quindle
