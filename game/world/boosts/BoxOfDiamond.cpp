// The diamond box: hidden until seen, then paid at a touch or through its dialog; the advert boxes come back.
#include "game/world/boosts/BoxOfDiamond.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "framework/setting/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/boosts/forms/UIBoxOfDiamond.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldSeat.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/player/Boss.h"
#include "game/world/player/ReceiveItem.h"

namespace Quindle
{

void BoxOfDiamond::OnSpawn(PrefabPoolManager& ppm)
{
    RewardPropsItem::OnSpawn(ppm);
    m_closed = false;
    m_rewarded = false;
    needAds = false;
    AnalyticsEvents::RecordDiamondAddShow();
    // Only the box that comes back every interval waits to be seen before it shows itself.
    if (PoolPrefabBase::AssetId != GivenAssetId)
    {
        SetShown(false);
        isHadShow = false;
    }
}

void BoxOfDiamond::OnDeSpawn(PrefabPoolManager& ppm)
{
    if (waitTimer) waitTimer->Cancel();
    waitTimer.reset();
    engine::Tweens::Kill(GetTransform());
    RewardPropsItem::OnDeSpawn(ppm);
}

void BoxOfDiamond::SetShown(bool shown)
{
    if (engine::Collider* c = GetComponent<engine::Collider>()) c->SetEnabled(shown);
    if (engine::GameObject* glow = EffectObj.Get()) glow->SetActive(shown);
    if (engine::GameObject* model = Model.Get()) model->SetActive(shown);
}

void BoxOfDiamond::OnUpdate(float delta)
{
    RewardPropsItem::OnUpdate(delta);
    if (isHadShow) return;
    World* gm = world();
    if (!gm || !gm->IsInView(GetTransform())) return;
    isHadShow = true;
    engine::Ref<BoxOfDiamond> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    waitTimer = engine::Engine::Current()->Timers().Register(
        0.3f,
        [self]
        {
            if (BoxOfDiamond* box = self.Get()) box->Appear();
        },
        options);
}

void BoxOfDiamond::Appear()
{
    SetShown(true);
    engine::Transform& t = GetTransform();
    if (engine::Transform* model = item.Get())
    {
        engine::Tweens::Kill(*model);
        model->SetLocalPosition({0, 0.5f, 0});
        model->SetLocalScale({1, 1, 1});
    }
    engine::Tweens::Kill(t);
    t.SetLocalScale({0.4f, 0.4f, 0.4f});
    engine::DOScale(t, 1, 0.4f).SetEase(engine::Ease::OutBack).SetTarget(t);
    StartIdleMotion();
}

void BoxOfDiamond::TriggerEnter(engine::Collider& other)
{
    World* gm = world();
    if (!gm || !gm->boss() || !Boss::Of(other) || IsLeaving() || m_closed) return;
    const engine::Ref<BoxOfDiamond> self(this);
    UIBoxOfDiamondData data = UIBoxOfDiamondData::Create(
        [self](int diamonds)
        {
            if (BoxOfDiamond* box = self.Get()) box->OnRewarded(diamonds);
        },
        [self]
        {
            if (BoxOfDiamond* box = self.Get()) box->OnClosed();
        });
    if (needAds)
    {
        if (World* shown = world()) shown->StopBossMoving();
        UIComponentExtend::OpenIfBuilt(UIFormType::BoxOfDiamondUI, framework::UserData(data));
        return;
    }
    // The box marked taken before its diamonds are credited, so that the credit's write carries the marks: a
    // game killed after it neither loses the diamonds nor finds the box to pay them again.
    framework::SettingManager& settings = ProxyManager::Settings();
    settings.SetBool(Constant::Setting::HasBoxOfDiamondsInNewFloor, false);
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const bool treasure = user && user->Level() == 2 && user->MaxLevel() == 2;
    if (treasure) settings.SetBool(Constant::Setting::IsUsedTreasureBox, true);
    OnRewarded(diamondCount);
    if (user && user->Level() == 1 && settings.GetBool(Constant::Setting::IsFirstGuideTicket, true))
        UIComponentExtend::OpenIfBuilt(UIFormType::VideoTicketDialog);
    if (treasure)
    {
        // The props button points the player at a draw.
        if (PropsPort* props = gm->Props()) props->StartGuide(-1, WorldMainForm::PropsGuideGacha);
        if (WorldMainForm* form = gm->mainform) form->RefreshSlot("Props");
        AnalyticsEvents::RecordEquipGuide(0);
    }
}

void BoxOfDiamond::OnRewarded(int diamond)
{
    if (m_rewarded || m_closed) return;
    m_rewarded = true;
    // Credited and saved before the diamonds fly to the character: a game killed meanwhile keeps them.
    if (diamond > 0) Rewards::Give("reward.box_of_diamond", diamond);
    const engine::Vector3 at = GetTransform().GetPosition();
    for (int i = 0; i < DiamondBurst; ++i)
    {
        const engine::Vector3 p = engine::Random::OnUnitSphere();
        const engine::Vector3 r = engine::Random::OnUnitSphere();
        auto* d = UnitCreator::Instance().CreateUnit<ReceiveItem>(
            PickupAssetId, nullptr, at + engine::Vector3{2 * p.x, 2 * std::fabs(p.y), 2 * p.z},
            {360 * r.x, 360 * r.y, 360 * r.z});
        if (d) d->FlyToPlayer();
    }
    OnClosed();
    AnalyticsEvents::RecordDiamondAddClick();
}

void BoxOfDiamond::OnClosed()
{
    // The dialog reports a claim and then its close; the box goes once.
    if (m_closed) return;
    m_closed = true;
    RewardedPropsManager* props = RewardedPropsManager::Instance();
    if (props) props->isShowingBoxOfDiamond = false;
    DoRecycle();
    if (!needAds || !props) return;
    props->RegistRewardedPropsEvent(
        RewardedPropsEventType::BoxOfDiamondShowInterval, {},
        []
        {
            // The interval outlives the world the box stood in (the offers' manager runs for the whole run):
            // the next box stands in the world that stands when it ends.
            SettlementClerk* clerk = LineKinds::FirstClerk(WorldSeat::Standing());
            engine::Transform* cashier = clerk ? &clerk->GetTransform() : nullptr;
            RewardedPropsManager* p = RewardedPropsManager::Instance();
            if (!cashier || !p) return;
            const bool doubleRevenueShown =
                p->IsRewardedPropsEventActive(RewardedPropsEventType::DoubleRevenuePropShow);
            auto* box = UnitCreator::Instance().CreateUnit<BoxOfDiamond>(
                AssetId, cashier,
                doubleRevenueShown ? engine::Vector3{5.5f, 0, 3.5f} : engine::Vector3{5.5f, 0, 1}, {},
                {1, 1, 1}, true, true);
            if (!box) return;
            box->needAds = true;
            p->isShowingBoxOfDiamond = true;
        });
}

} // namespace Quindle
