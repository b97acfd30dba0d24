// Slaps: waking, the hand, the drop decision and the drops.
#include "game/world/lines/SlapHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/core/VibrateManager.h"
#include "game/datatables/DRSlapDropChance.h"
#include "game/datatables/DRSlapDropOrderConfig.h"
#include "game/economy/UserProxy.h"
#include "game/resources/EffectBase.h"
#include "game/services/ABTestManager.h"
#include "game/world/kernel/ResourceItem.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/Worker.h"
#include "game/world/media/SoundManager.h"
#include "game/world/media/WorldSound.h"
#include "game/world/player/Boss.h"
#include "game/world/player/DropItem.h"

namespace Quindle
{

namespace
{
const UserProxy* User()
{
    return ProxyManager::Get<UserProxy>();
}

// Without a running engine the action is dropped and an empty handle comes back, so callers test
// the handle before cancelling. The owner goes into the timer options to tie the timer to that
// object.
engine::TimerHandle After(float seconds, const engine::Object* owner, std::function<void()> action)
{
    engine::Engine* e = engine::Engine::Current();
    if (!e) return {};
    engine::TimerService::Options options;
    options.owner = owner;
    return e->Timers().Register(seconds, std::move(action), options);
}
} // namespace

int SlapHelper::SlapFaceCountNum()
{
    return ProxyManager::Settings().GetInt(SlapFaceCountKey, 0);
}

void SlapHelper::SetSlapFaceCountNum(int value)
{
    ProxyManager::Settings().SetInt(SlapFaceCountKey, value);
}

// Adds up the chances of the non-null rows once. GetCreatChanceData walks the same rows against
// this total, so a table changed after this point would need the sum taken again.
void SlapHelper::Awake()
{
    sumChance = 0;
    if (const UserProxy* user = User())
        for (const DRSlapDropChance* row : user->SlapDropChanceArray)
            if (row) sumChance += row->DropChance();
}

// Cancels a decision that is still waiting, so a helper disabled within DecideSeconds of a slap
// shows no result effect and drops nothing for it.
void SlapHelper::OnDisable()
{
    if (slapWaitTimer) slapWaitTimer->Cancel();
    slapWaitTimer.reset();
}

// Returns true only when the slap landed. The order of the tests matters: HitWorker acts on the
// worker, so it is reached only for one that is present and sleeping.
bool SlapHelper::TrySlapFace(Worker* worker, bool isLeft)
{
    if (!worker || worker->CurWorkerState() != WorkerState::Sleeping || !worker->HitWorker(isLeft))
        return false;
    const engine::Vector3 at = worker->GetTransform().GetPosition();
    if (auto* hand = UnitCreator::Instance().CreateUnit<SlapHand>(
            SlapHand::AssetId, nullptr, at + engine::Vector3{0.58f, 1.08f, -0.892f}, {0, 145, 0}))
        hand->PlaySlapAnima(isLeft);
    // The drop is chosen at the moment of the slap, not when the timer fires. The slap counter has
    // therefore moved on even if the timer is cancelled later.
    const DRSlapDropChance* row = GetCreatData();
    // One decision waits at a time: a second slap inside the 0.3 seconds replaces the result of
    // the first.
    if (slapWaitTimer) slapWaitTimer->Cancel();
    // The timer holds references instead of raw pointers, because the helper or the worker may be
    // gone when it fires. Both are looked up again there.
    engine::Ref<SlapHelper> self(this);
    engine::Ref<Worker> slapped(worker);
    slapWaitTimer = After(DecideSeconds, this,
                          [self, slapped, row]
                          {
                              SlapHelper* helper = self.Get();
                              Worker* w = slapped.Get();
                              if (!helper || !w) return;
                              // The effect follows the drop: DropId 3 shows asset 12013, and a
                              // slap without a drop shows 12007.
                              const int effect =
                                  row ? row->DropId() + DropEffectAssetOffset : NoDropEffectAssetId;
                              if (EffectBase* fx = UnitCreator::Instance().CreateEffect(effect, nullptr))
                                  fx->GetTransform().SetPosition(w->GetTransform().GetPosition() +
                                                                 engine::Vector3{0, 1.61f, 0});
                              helper->TryCreatDropItem(*w, row);
                          });
    GuideProgress::AddSlap();
    if (World* gm = WorldOf(*this))
        if (Boss* boss = gm->boss()) boss->OnCheckWorkerSleepSound();
    return true;
}

// Decides what a slap drops, with null meaning no drop. While the test is closed the slap isn't
// counted, so the fixed order starts from its first entry once the test opens.
const DRSlapDropChance* SlapHelper::GetCreatData()
{
    if (!ABTestManager::IsOpenSlapDropItem()) return nullptr;
    // The count is read before it is raised, so c is the zero-based number of this slap. With five
    // order rows, slaps 0 to 4 follow the order and the sixth slap goes to the chance draw.
    const int c = SlapFaceCountNum();
    SetSlapFaceCountNum(c + 1);
    const UserProxy* user = User();
    if (!user) return nullptr;
    if (static_cast<int>(user->SlapDropOrderConfigArray.size()) > c)
    {
        const DRSlapDropOrderConfig* order = user->SlapDropOrderConfigArray[static_cast<std::size_t>(c)];
        // DropIndex counts from one: 1 picks the first chance row. Zero, a negative number, a
        // number past the table or a null order row means that this slap drops nothing, without
        // falling back to chance.
        const int index = order ? order->DropIndex() : 0;
        if (index <= 0 || index > static_cast<int>(user->SlapDropChanceArray.size())) return nullptr;
        return user->SlapDropChanceArray[static_cast<std::size_t>(index - 1)];
    }
    return GetCreatChanceData();
}

const DRSlapDropChance* SlapHelper::GetCreatChanceData() const
{
    const float r = engine::Random::Range(0.0f, 1.0f);
    if (r > sumChance) return nullptr;
    const float s = engine::Random::Range(0.0f, sumChance);
    float sum = 0;
    if (const UserProxy* user = User())
        for (const DRSlapDropChance* row : user->SlapDropChanceArray)
        {
            if (!row) continue;
            sum += row->DropChance();
            if (s <= sum) return row;
        }
    return nullptr;
}

// A worker who still has drops gets no new ones. The test stands before the loop, so the items of
// one batch don't block each other.
void SlapHelper::TryCreatDropItem(Worker& worker, const DRSlapDropChance* row)
{
    if (!ABTestManager::IsOpenSlapDropItem() || !row || !worker.DropItems().empty()) return;
    for (int i = 0; i < row->Num(); ++i)
        CreatOneDropItem(worker, row->DropId(), row->Value());
    // One sound serves the whole batch, however many items were made, and it is tied to the worker
    // as its owner.
    After(0.8f, &worker, [] { WorldSound::Play(DropSoundId); });
}

// Makes one pickup above the worker at 0.4 of its size, then grows it to full size while it jumps
// to its landing place. Item 3 uses asset 503.
void SlapHelper::CreatOneDropItem(Worker& worker, int itemID, int itemValue)
{
    World* gm = WorldOf(*this);
    auto* drop = UnitCreator::Instance().CreateUnit<DropItem>(
        itemID + DropItemAssetOffset, gm ? gm->buildingRoot.Get() : nullptr,
        worker.GetTransform().GetPosition() + engine::Vector3{0, 1.5f, 0}, {}, {0.4f, 0.4f, 0.4f});
    if (!drop) return;
    drop->InitItem(itemValue);
    // Only a DropGood needs a product to show, so the worker makes one just for that kind.
    if (auto* good = dynamic_cast<DropGood*>(drop))
        if (ResourceItem* goods = worker.CreatFinishedProduct()) good->SetDropGood(*goods);
    worker.AddDropItem(*drop);
    drop->SetWorkerOwner(&worker);
    engine::Transform& t = drop->GetTransform();
    engine::DOScale(t, 1, 1).SetTarget(t);
    // The pickup can be gone before the jump ends, so the callback looks it up again before
    // SuccesShowItem.
    engine::Ref<DropItem> ref(drop);
    engine::DOJump(t, worker.GetDropItemPos(), 1.4f, 2, 1)
        .SetEase(engine::Ease::Linear)
        .SetTarget(t)
        .OnComplete(
            [ref]
            {
                if (DropItem* d = ref.Get()) d->SuccesShowItem();
            });
}

void SlapHand::OnInit(PrefabPoolManager& ppm)
{
    TUnit::OnInit(ppm);
    animator = GetComponentInChildren<engine::Animator>(true);
}

void SlapHand::PlaySlapAnima(bool isLeft)
{
    if (engine::Animator* a = animator.Get()) a->Play(isLeft ? "Slap_L" : "Slap_R");
    SoundManager::Instance().PlaySoundInView(isLeft ? 2003 : 2004, GetTransform(),
                                             []
                                             {
                                                 if (VibrateManager* v = VibrateManager::Instance())
                                                     v->ViberateWeaklyOnce();
                                             });
    // A hand that is played again starts its life afresh. Without the cancel, the earlier timer
    // would recycle it in the middle of the new slap.
    if (m_life) m_life->Cancel();
    engine::Ref<SlapHand> self(this);
    m_life = After(LifeSeconds, this,
                   [self]
                   {
                       if (SlapHand* h = self.Get()) h->DoRecycle();
                   });
}

} // namespace Quindle
