// The floor's reward box and its spot.
#include "game/world/boosts/BoxOfFloor.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "framework/setting/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/boosts/DoubleRevenueButton.h"
#include "game/world/boosts/DoubleRevenueSlot.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/media/WorldTexts.h"
#include "game/world/player/Boss.h"

namespace Quindle
{

namespace
{
// Without a user proxy the floor counts as 1, so the claim check and the ticket introduction then
// follow the first floor's rules.
int Floor()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}
framework::SettingManager& Settings()
{
    return ProxyManager::Settings();
}
// No user proxy reads as no tickets, which leads both the icons and Complete to the advert.
int Tickets()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->VideoTicket() : 0;
}
// The ticket introduction is due on the first floor until its dialog ran; a game without that dialog has
// nothing to introduce.
bool TicketIntroductionDue()
{
    // The setting defaults to true, so a save that never wrote it still owes the introduction. The
    // IsBuilt check matters because TriggerEnter and TriggerStay refuse to fill while this holds:
    // without the dialog the first floor's box could not be opened.
    return Floor() == 1 && Settings().GetBool(Constant::Setting::IsFirstGuideTicket, true) &&
           UIComponentExtend::IsBuilt(static_cast<int>(UIFormType::VideoTicketDialog));
}
} // namespace

// Floors from the third on share one flag: floors 3 and 7 both give HasBoxOfFloorLevel3, while
// anything below 2 falls to the first floor's flag.
const char* BoxOfFloor::FlagOf(int floor)
{
    if (floor <= 1) return Constant::Setting::HasBoxOfFloorLevel1;
    if (floor == 2) return Constant::Setting::HasBoxOfFloorLevel2;
    return Constant::Setting::HasBoxOfFloorLevel3;
}

bool BoxOfFloor::IsClaimed(int floor)
{
    return Settings().GetBool(FlagOf(floor), false);
}

void BoxOfFloor::OnSpawn(PrefabPoolManager& ppm)
{
    Building::OnSpawn(ppm);
    // Boxes are pooled, so the marks of an earlier use are cleared here; either one left set would
    // make the triggers ignore the player.
    m_opened = false;
    m_adPending = false;
    if (engine::Transform* pointer = GuideSceneTransf.Get()) pointer->GetGameObject().SetActive(false);
    // The delegate is kept in a member because OnDeSpawn must remove the same one. The direct
    // refresh below sets the icons for the tickets already held, as the event only tells of later
    // changes.
    m_ticketChange = EventManager::EventDelegate::Bind<&BoxOfFloor::RefreshIcons>(this);
    EventManager::Instance().AddEventListener(Constant::Event::VideoTicketChange, m_ticketChange);
    RefreshIcons();
    fill.Reset();
    AnalyticsEvents::RecordPlatformBoxShow();
}

void BoxOfFloor::OnDeSpawn(PrefabPoolManager& ppm)
{
    EventManager::Instance().RemoveEventListener(Constant::Event::VideoTicketChange, m_ticketChange);
    fill.Cancel();
    fill.Release();
    // The pointer's bobbing loops without end, so it has to be killed before the box goes back to
    // the pool.
    if (engine::Transform* pointer = GuideSceneTransf.Get()) engine::Tweens::Kill(*pointer);
    Building::OnDeSpawn(ppm);
}

void BoxOfFloor::RefreshIcons(const EventArgList&)
{
    // Exactly one of the two icons is on. The threshold of one ticket is the same as in Complete,
    // so the icon shows what the opening will cost.
    const bool tickets = Tickets() >= 1;
    if (engine::GameObject* ad = m_AdObj.Get()) ad->SetActive(!tickets);
    if (engine::GameObject* ticket = m_TicketObj.Get()) ticket->SetActive(tickets);
}

void BoxOfFloor::OnUpdate(float delta)
{
    Building::OnUpdate(delta);
    fill.Tick(delta);
}

// The hint runs on the second floor only, and only until removeGuide has stored VideoTickeTips.
void BoxOfFloor::startGuide()
{
    if (Settings().GetBool(Constant::Setting::VideoTickeTips, false) || Floor() != 2) return;
    engine::Transform* pointer = GuideSceneTransf.Get();
    if (!pointer) return;
    pointer->GetGameObject().SetActive(true);
    // An earlier bob is killed and the height set back to 2 first, so a repeated call doesn't
    // stack tweens. The yoyo then moves between heights 2 and 3, half a second each way.
    engine::Tweens::Kill(*pointer);
    pointer->SetLocalPosition({0, 2, 0});
    engine::DOLocalMoveY(*pointer, 3, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(*pointer);
}

void BoxOfFloor::removeGuide()
{
    if (Settings().GetBool(Constant::Setting::VideoTickeTips, false) || Floor() != 2) return;
    // Stored before the pointer is looked up, so the hint counts as seen even on a box that has no
    // pointer.
    Settings().SetBool(Constant::Setting::VideoTickeTips, true);
    if (engine::Transform* pointer = GuideSceneTransf.Get())
    {
        engine::Tweens::Kill(*pointer);
        pointer->GetGameObject().SetActive(false);
    }
}

void BoxOfFloor::BeginFill()
{
    // The callback goes through a reference and checks it again, because the box may be gone by
    // the time the fill ends.
    const engine::Ref<BoxOfFloor> self(this);
    fill.Begin(this,
               [self]
               {
                   if (BoxOfFloor* box = self.Get()) box->Complete();
               });
}

void BoxOfFloor::TriggerEnter(engine::Collider& other)
{
    removeGuide();
    if (!other.GetGameObject().CompareTag("Player") || m_opened || m_adPending) return;
    // While the introduction is due, stepping on opens its dialog in place of the fill, so neither
    // a ticket nor an advert is used on this visit.
    if (TicketIntroductionDue())
    {
        UIComponentExtend::OpenIfBuilt(UIFormType::VideoTicketDialog);
        return;
    }
    BeginFill();
}

void BoxOfFloor::TriggerStay(engine::Collider& other)
{
    // Only the player opens the box; a fill that ended (advert refused) waits for the player to step off.
    if (!other.GetGameObject().CompareTag("Player") || m_opened || m_adPending || fill.loadingTimer) return;
    // Stay never opens the dialog, which would otherwise be asked for again and again under a
    // standing player. Once the introduction is no longer due, the next call starts the fill
    // without the player stepping off first.
    if (TicketIntroductionDue()) return;
    BeginFill();
}

void BoxOfFloor::TriggerExit(engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag("Player")) return;
    fill.Cancel();
    // Releasing the fill lets the next visit start one, since TriggerStay holds back while
    // loadingTimer is set. An opened box skips the reset and keeps its full ring during its exit.
    fill.Release();
    if (!m_opened) fill.Reset();
}

// Runs when the player has stood long enough. With no ticket the reward waits for an advert
// callback; with at least one, a ticket is spent and the box opens from that spend.
void BoxOfFloor::Complete()
{
    fill.Full();
    if (Tickets() < 1)
    {
        CPAdManager* ads = CPAdManager::Instance();
        if (!ads) return;
        // Set before the advert is asked for, so that a callback arriving at once can clear it.
        // Until then both triggers refuse a second fill, and with it a second advert.
        m_adPending = true;
        const engine::Ref<BoxOfFloor> self(this);
        // The box is opened by a watched advert only: a failed or closed one leaves it for another try.
        ads->ShowRewardedAD(
            AdPlacement, {}, {},
            [self](const std::string&)
            {
                if (BoxOfFloor* box = self.Get()) box->m_adPending = false;
            },
            [self](const std::string&, const sdk::ads::Reward&)
            {
                BoxOfFloor* box = self.Get();
                // The test is on m_opened and not on m_adPending, because the callback above may
                // already have cleared the pending mark before the reward arrives.
                if (!box || box->m_opened) return;
                box->m_adPending = false;
                box->Open();
            },
            [self](const std::string&, int)
            {
                // The toast comes before the box is looked up, so the player is told of the
                // failure even when the box has gone.
                WorldTexts::Toast(TextId{271});
                if (BoxOfFloor* box = self.Get()) box->m_adPending = false;
            });
        return;
    }
    UserProxy* user = ProxyManager::Get<UserProxy>();
    // The box's opening is saved with the ticket that opens it.
    if (user)
        Rewards::TrySpend(Currency::VideoTickets, 1, VideoTicketTransferType::GetBoxOfFloor,
                          [this] { Open(); });
}

void BoxOfFloor::Open()
{
    // The advert and the ticket both end here, and this guard grants the reward once.
    if (m_opened) return;
    m_opened = true;
    fill.Full();
    fill.Release();
    AnalyticsEvents::RecordPlatformBoxOpen();
    Use();
    // On the first two floors Use sends BoxFloorChange, and the spot may already have recycled the
    // box in answer. From the third floor on the flag is set only when the introduction ends, so
    // the box is recycled here.
    if (!recyled) DoRecycle();
}

void BoxOfFloor::Use()
{
    const int floor = Floor();
    World* gm = world();
    DoubleRevenueSlot* slot = DoubleRevenueSlot::Of(gm ? gm->mainform : nullptr);
    if (floor <= 2)
    {
        if (slot) slot->Show();
        if (RewardedPropsManager* props = RewardedPropsManager::Instance())
            props->RegistRewardedPropsEvent(RewardedPropsEventType::DoubleRevenuePropShowInterval);
        if (UserProxy* user = ProxyManager::Get<UserProxy>()) user->setIsDoubleRevenueDialog(true);
        if (slot) slot->StartDoubleRevenue();
        DoubleRevenueButton::SetFirstDoubleRevenue(false);
        // The flag must be set before the event goes out: CheckBoxShow reads it and leaves the box
        // alone while the floor is unclaimed.
        Settings().SetBool(FlagOf(floor), true);
        // The spot lets the claimed box go.
        EventManager::Instance().NotifyEvent(Constant::Event::BoxFloorChange);
        return;
    }
    InfiniteStackIntro();
}

void BoxOfFloor::InfiniteStackIntro()
{
    // The routine outlives the box, which goes at once: it runs on the world controller.
    if (World* gm = world()) gm->StartRoutine(InfiniteStackIntroRoutine());
}

// Shows the guide panel for about three seconds, then starts the infinite stack and marks the
// floor claimed. The world and the panel are looked up again after the waits, since either may
// have gone meanwhile.
engine::Routine BoxOfFloor::InfiniteStackIntroRoutine()
{
    World* gm = world();
    WorldMainForm* form = gm ? gm->mainform : nullptr;
    engine::Ref<engine::Transform> panel;
    if (form) panel = form->ShowGuidePanel(WorldMainForm::InfiniteStackGuide);
    if (engine::Transform* p = panel.Get())
    {
        p->SetLocalScale({0, 0, 0});
        engine::DOScale(*p, 1, 0.5f).SetEase(engine::Ease::OutBack).SetTarget(*p);
    }
    // The wait includes the half second of growing, so the panel stands at full size for about two
    // seconds. The later wait of 0.5 matches the shrinking.
    co_await engine::WaitForSeconds(2.5);
    if (engine::Transform* p = panel.Get())
    {
        if (GuidePort* guides = world() ? world()->Guides() : nullptr) guides->HidePanelMask(*p);
        engine::DOScale(*p, 0, 0.5f).SetEase(engine::Ease::InBack).SetTarget(*p);
    }
    co_await engine::WaitForSeconds(0.5);
    if (UserProxy* user = ProxyManager::Get<UserProxy>()) user->setIsInfiniteStackDialog(true);
    if (RewardedPropsManager* props = RewardedPropsManager::Instance())
        props->RegistRewardedPropsEvent(RewardedPropsEventType::InfiniteStackItemShowInterval);
    World* home = world();
    if (home)
        if (Boss* boss = home->boss()) boss->EnterInfiniteStackMode();
    // The panel is destroyed by this routine, after the shrink has had its time.
    if (engine::Transform* p = panel.Get()) engine::Destroy(p->GetGameObject());
    Settings().SetBool(Constant::Setting::HasBoxOfFloorLevel3, true);
    EventManager::Instance().NotifyEvent(Constant::Event::BoxFloorChange);
    if (home) home->SetGameState(GameState::Playing);
}

void InitBoxOfFloor::Init(const BuildingData& data, const BuildingPoolTransform& placement)
{
    Building::Init(data, placement);
    // Guards against a second registration when Init runs again without a despawn between.
    if (!m_listening)
    {
        m_boxFloorChange = EventManager::EventDelegate::Bind<&InitBoxOfFloor::CheckBoxShow>(this);
        EventManager::Instance().AddEventListener(Constant::Event::BoxFloorChange, m_boxFloorChange);
        m_listening = true;
    }
    // No box is made for a claimed floor, nor a second one while the spot still holds the first.
    if (BoxOfFloor::IsClaimed(Floor()) || m_BoxOfFloor) return;
    World* gm = world();
    m_BoxOfFloor = UnitCreator::Instance().CreateUnit<BoxOfFloor>(
        BoxOfFloor::AssetId, gm ? gm->buildingRoot.Get() : nullptr, GetTransform().GetPosition(), {0, 235, 0},
        {1, 1, 1}, false, true);
}

void InitBoxOfFloor::OnDeSpawn(PrefabPoolManager& ppm)
{
    if (m_listening)
        EventManager::Instance().RemoveEventListener(Constant::Event::BoxFloorChange, m_boxFloorChange);
    // Cleared so that the next Init of this pooled spot listens again.
    m_listening = false;
    m_BoxOfFloor = nullptr;
    Building::OnDeSpawn(ppm);
}

void InitBoxOfFloor::CheckBoxShow(const EventArgList&)
{
    if (!BoxOfFloor::IsClaimed(Floor())) return;
    // The box may have recycled itself already: on the third floor Open does so at once, while
    // this event comes only after the introduction. The recyled check prevents a second recycle.
    if (BoxOfFloor* box = m_BoxOfFloor.Get())
        if (!box->recyled) box->DoRecycle();
    m_BoxOfFloor = nullptr;
}

void InitBoxOfFloor::startIE()
{
    StartRoutine(StartRoutineIE());
}

engine::Routine InitBoxOfFloor::StartRoutineIE()
{
    co_await engine::NextFrame{};
    // startGuide decides for itself whether the pointer appears, so on other floors the camera
    // still looks but no hint is shown.
    if (BoxOfFloor* box = m_BoxOfFloor.Get()) box->startGuide();
    World* gm = world();
    if (gm)
    {
        gm->SetGameState(GameState::Guide);
        // The camera aims at the spot itself, where the box was placed, so the look works without
        // a box too.
        gm->SetTarget(&GetTransform(), E_CameLook::CenterSetting);
    }
    co_await engine::WaitForSeconds(2);
    if (World* home = world()) home->SetGameState(GameState::Playing);
}

} // namespace Quindle
