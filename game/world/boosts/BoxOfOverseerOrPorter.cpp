// The overseer-or-porter reward box.
#include "game/world/boosts/BoxOfOverseerOrPorter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/economy/LevelPassTimerHelper.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/agents/overseer/Overseer.h"
#include "game/world/boosts/Recruitment.h"
#include "game/world/kernel/World.h"

namespace Quindle
{

using RewardType = ProductSystemRewardDialog::RewardType;

// Draws the starting kind at random. The field is static, shared by all these boxes, and OnSpawn
// flips it before showing anything: a drawn Overseer followed by a spawn offers the porter.
void BoxOfOverseerOrPorter::OnInit(PrefabPoolManager& ppm)
{
    RewardPropsItem::OnInit(ppm);
    RewardType = engine::Random::Range(0, 2) == 0 ? RewardType::Overseer : RewardType::AIPorter;
}

void BoxOfOverseerOrPorter::OnSpawn(PrefabPoolManager& ppm)
{
    // This calls TUnit directly, past RewardPropsItem::OnSpawn, because the box makes its own
    // entrance: the idle motion starts only when the drop has ended.
    TUnit::OnSpawn(ppm);
    engine::Tweens::Kill(GetTransform());
    if (engine::Transform* model = item.Get())
    {
        // Tweens left from an earlier use would fight the drop, so they are killed before the
        // model is lifted to 20 above its place.
        engine::Tweens::Kill(*model);
        model->SetLocalPosition({0, 20, 0});
        const engine::Ref<BoxOfOverseerOrPorter> self(this);
        // The box drops from the sky, then turns and bobs where it landed.
        engine::DOLocalMove(*model, {0, 0, 0}, 1)
            .SetEase(engine::Ease::OutSine)
            .SetTarget(*model)
            .OnComplete(
                [self]
                {
                    if (BoxOfOverseerOrPorter* box = self.Get()) box->StartIdleMotion();
                });
    }
    // Must come before the analytics call below, which records the kind this box really offers.
    SetCurrentType();
    World* gm = world();
    recruitment = gm ? gm->Registry().Single<Recruitment>() : nullptr;
    AnalyticsEvents::RecordSuccessTreasureShow(
        LevelPassTimerHelper::GetPlayerLifeTime(), LevelPassTimerHelper::LevelPassTimeRecord(),
        static_cast<int>(RewardType), gm && gm->IsInView(GetTransform()) ? 1 : 0);
}

// Each call switches the offer, so calling it just to refresh the models would break the turns.
// Slot 0 of ShowObjs holds the overseer's model, slot 1 the porter's.
void BoxOfOverseerOrPorter::SetCurrentType()
{
    RewardType = RewardType == RewardType::Overseer ? RewardType::AIPorter : RewardType::Overseer;
    if (engine::GameObject* o = ShowObjs[0].Get()) o->SetActive(RewardType == RewardType::Overseer);
    if (engine::GameObject* p = ShowObjs[1].Get()) p->SetActive(RewardType == RewardType::AIPorter);
}

void BoxOfOverseerOrPorter::TriggerEnter(engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag("Player") || IsLeaving()) return;
    // An overseer with no belt to serve is not worth an advert: the box waits for the player's next visit.
    if (RewardType == RewardType::Overseer && !Overseer::AnyBeltToServe(world())) return;
    if (World* shown = world()) shown->StopBossMoving();
    // The box's stay timer is held while the player decides; both dialog callbacks below let it
    // run again.
    if (Recruitment* r = recruitment.Get()) r->SetRewardPropStayTimerPause(true);
    const engine::Ref<BoxOfOverseerOrPorter> self(this);
    ProductSystemRewardDialog::Data data;
    data.Type = RewardType;
    data.ADAction = [self]
    {
        BoxOfOverseerOrPorter* box = self.Get();
        Recruitment* r = box ? box->recruitment.Get() : nullptr;
        if (!r) return;
        // The reward is created first because it takes the box's position, which has to be read
        // before the box is removed. The true passed next tells the removal that the offer was
        // taken, where closing passes false.
        r->CreatRewardPropOverseerOrAiPorter(box->GetTransform().GetPosition());
        r->RemoveBoxOfOverseerOrPorter(true);
        r->SetRewardPropStayTimerPause(false);
    };
    data.CloseAction = [self]
    {
        BoxOfOverseerOrPorter* box = self.Get();
        Recruitment* r = box ? box->recruitment.Get() : nullptr;
        if (!r) return;
        r->RemoveBoxOfOverseerOrPorter(false);
        r->SetRewardPropStayTimerPause(false);
    };
    UIComponentExtend::OpenIfBuilt(UIFormType::ProductSystemRewardDialog, framework::UserData(data));
}

} // namespace Quindle
