// A floor's row: its state, unlock, travel and collecting from afar.
#include "game/world/lifts/forms/MyFactoryItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/setting/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/datatables/DRLevel.h"
#include "game/datatables/DRLevelIncomeConfig.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/MathTool.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/kernel/PictureStory.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/lifts/UpDownLift.h"
#include "game/world/lifts/forms/UIMyFactory.h"
#include "game/world/media/WorldTexts.h"

namespace Quindle
{

namespace
{
// Fills one row of the floor list from the player's progress and answers the row's buttons. Init
// runs whenever the list opens: it picks the locked or unlocked half and writes the texts, after
// which the handlers work from Level, levelConfig, lift and owner. Unlocking and travelling both
// close the list and send the lift, except that the first unlock of the second floor goes through
// a story and a welcome dialog. Collecting keeps the list open and touches only this row's cash.
constexpr int SecondFloor = 2;

// An unset reference is skipped, so a row built without one of its optional parts, such as an
// icon, can still be filled.
void Show(const engine::Ref<engine::Transform>& t, bool on)
{
    if (engine::Transform* x = t.Get()) x->GetGameObject().SetActive(on);
}
template <typename T> void ShowC(const engine::Ref<T>& c, bool on)
{
    if (T* x = c.Get()) x->GetGameObject().SetActive(on);
}
} // namespace

// The rate is cut to whole units here, and both the row's own text and the list's total use this
// result, so the total matches the sum of the rows. Without a user proxy it is 0.
long long MyFactoryItem::IncomePerMinute() const
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? static_cast<long long>(user->GetLevelIncomeRate(Level)) : 0;
}

// Level has to be set before this call, since the table row, the state and all the texts follow
// from it. The method may run again on the same row and rebuilds its state from the proxies each
// time.
void MyFactoryItem::Init(UpDownLift* liftUnit)
{
    lift = liftUnit;
    const auto* levels = ProxyManager::Table<DRLevel>();
    const DRLevel* row = levels ? levels->GetDataRow(Level) : nullptr;
    levelConfig = row ? LevelConfig::Load(row->LevelConfigId()) : nullptr;
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const BuildingProxy* buildings = ProxyManager::Get<BuildingProxy>();
    // Without a user proxy the player counts as standing on floor 1 with nothing above it reached.
    const int maxLevel = user ? user->MaxLevel() : 1;
    const int current = user ? user->Level() : 1;
    if (engine::ui::Text* name = FloorName.Get())
        name->text = WorldTexts::Get(TextId{53011}) + " " + std::to_string(Level);
    // With a highest reached floor of 3, floors 1 to 3 are unlocked, floor 4 may be offered for
    // unlock and floor 5 and up get the disabled button.
    const bool locked = Level > maxLevel;
    Show(Locked, locked);
    Show(Unlocked, !locked);
    // All three unlock buttons start hidden because the locked branch turns on exactly one;
    // otherwise a second Init could leave the button of an earlier state showing beside the new
    // one.
    ShowC(UnlockButton, false);
    ShowC(CandyUnlockButton, false);
    ShowC(DisabledUnlockButton, false);
    Show(Hand, false);
    if (locked)
    {
        // Floors open strictly in order, so only the one directly above the highest reached
        // qualifies. Floor 2 also has to wait for as long as the building proxy reports the lift
        // as locked.
        const bool unlockable =
            Level == maxLevel + 1 && !(Level == 2 && buildings && buildings->CheckLiftLocked());
        if (!unlockable)
            ShowC(DisabledUnlockButton, true);
        else
        {
            const int gate = levelConfig ? levelConfig->ThreeMatchLevel : 0;
            const UpDownLift* up = lift.Get();
            const World* home = up ? up->world() : nullptr;
            const PuzzlePort* puzzle = home ? home->Puzzle() : nullptr;
            // With no puzzle port to ask, the match-3 game counts as offered and the player as
            // being on its level 1, so a gate of 1 or more still holds.
            const bool puzzleOn = !puzzle || puzzle->Offered();
            const int puzzleLevel = puzzle ? puzzle->CurrentLevel() : 1;
            // The comparison includes the gate level itself: with a gate of 20, a player whose
            // current level is 20 still gets the match-3 button, and at 21 the cash button takes
            // over. A gate of 0 means the floor is sold for cash straight away.
            if (puzzleOn && gate > 0 && gate >= puzzleLevel)
            {
                ShowC(CandyUnlockButton, true);
                // The match-3 level that opens the floor, said as what the player must do.
                if (engine::ui::Text* t = CandyUnlockLevelText.Get())
                    t->text = WorldTexts::Format(TextId{53020}, std::to_string(gate));
            }
            else
                ShowC(UnlockButton, true);
            // The static request is cleared once a row has used it, so the hand appears on a
            // single opening. While the floor is not yet unlockable this point is not reached and
            // the request stays for a later opening.
            if (Level == GuideLevel)
            {
                Show(Hand, true);
                if (engine::Transform* hand = Hand.Get())
                    engine::DOLocalRotate(*hand, {0, 0, 10}, 0.2f).SetLoops(-1, engine::LoopType::Yoyo);
                GuideLevel = 0;
            }
        }
    }
    else
    {
        if (engine::ui::Text* t = CashText.Get())
        {
            std::string cash = "$";
            cash += MathTool::TranslateNum(
                static_cast<std::int64_t>(buildings ? buildings->GetTreasuryCash(Level) : 0));
            t->text = cash;
        }
        if (engine::ui::Text* t = IncomeText.Get())
        {
            std::string income = "+";
            income += MathTool::TranslateNum(static_cast<std::int64_t>(IncomePerMinute()));
            income += WorldTexts::Get(TextId{53015});
            t->text = income;
        }
        // The floor the player stands on offers neither travel nor remote collecting; the bubble
        // is shown in their place.
        ShowC(GoToButton, Level != current);
        ShowC(CollectButton, Level != current);
        Show(Bubble, Level == current);
    }
    // The price is written for reached floors too, but there it lies under the hidden Locked part.
    if (engine::ui::Text* t = UnlockButtonText.Get())
    {
        std::string price = "$";
        price += MathTool::TranslateNum(levelConfig ? levelConfig->SuccessItemCount : 0);
        t->text = price;
    }
    // CollectCoin takes a ticket, so the icon follows the ticket count: the ticket from 1 upwards,
    // the advert at 0 or without a user.
    const bool tickets = user && user->VideoTicket() > 0;
    Show(AdIcon, !tickets);
    Show(TicketIcon, tickets);
}

// Nothing is paid or granted until the spend succeeds; an earlier return has only hidden the guide
// hand. After it come the floor's starting cash and then either the story or the ride.
void MyFactoryItem::UnlockLevel()
{
    Show(Hand, false);
    ItemProxy* items = ProxyManager::Get<ItemProxy>();
    UserProxy* user = ProxyManager::Get<UserProxy>();
    const std::int64_t price = levelConfig ? levelConfig->SuccessItemCount : 0;
    // Checked ahead of the spend so that a player short of cash is told why nothing happens.
    // Holding exactly the price is enough.
    if (!items || !user || items->ItemDecimalCount(ItemProxy::CashId) < engine::Decimal(price))
    {
        WorldTexts::Toast(NoCashKey);
        return;
    }
    // The floor is marked as paid through the callback handed to TrySpend, not by a separate step
    // afterwards. A false result ends the unlock before any starting cash or ride.
    if (!Rewards::TrySpend(Currency::Cash, price, CoinTransferType::FactoryUnlock,
                           [user, price, level = Level] { user->SetLevelSuccessPaid(level, price); }))
        return;
    const auto* incomes = ProxyManager::Table<DRLevelIncomeConfig>();
    // This comes after the payment, so the floor's own starting cash cannot help to buy it. A
    // missing row or an amount of 0 gives nothing.
    if (const DRLevelIncomeConfig* row = incomes ? incomes->GetDataRow(Level) : nullptr;
        row && row->InitialIncome() > 0)
        Rewards::Give(Rewards::CashRow, row->InitialIncome(), CoinTransferType::Undefine);
    framework::SettingManager& settings = ProxyManager::Settings();
    if (Level == SecondFloor && !settings.GetBool(Constant::Config::StoryShow_IsStoryShowLevel2))
    {
        // The way up to the second floor is told once, in pictures; its welcome then sends the lift.
        settings.SetBool(Constant::Config::StoryShow_IsStoryShowLevel2, true);
        // The welcome may run long after this method has returned, so it captures references to
        // the list and the lift instead of the row, and tests the list before closing it.
        const engine::Ref<UIMyFactory> list = owner;
        const engine::Ref<UpDownLift> l = lift;
        const auto welcome = [list, l]
        {
            if (UIMyFactory* f = list.Get()) f->Close();
            UIComponentExtend::OpenIfBuilt(UIFormType::MyFactoryOpenDialog,
                                           framework::UserData(UIMyFactoryData{l}));
        };
        World* home = l.Get() ? l.Get()->world() : nullptr;
        StoryPort* stories = home ? home->Stories() : nullptr;
        // If there is no story port, or it declines to open the story, the welcome runs at once;
        // otherwise the unlock would stop here with no way on. The return below leaves the unlock
        // event and the ride to UIMyFactoryOpen::StartPlay, which keeps the event from being
        // recorded twice.
        if (!stories || !stories->OpenPictureStory(PictureStory::SecondFloor(), welcome)) welcome();
        return;
    }
    AnalyticsEvents::RecordElevatorNewFloorUnlock(Level);
    UIMyFactory* list = owner.Get();
    UpDownLift* l = lift.Get();
    if (list) list->Close();
    if (l) l->GoToLevel(Level);
}

// The event holds the floor being left and the floor chosen, so it is recorded before the lift is
// sent.
void MyFactoryItem::GoToLevel()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    AnalyticsEvents::RecordElevatorFloorButtonClick(user ? user->Level() : 1, Level);
    UIMyFactory* list = owner.Get();
    UpDownLift* l = lift.Get();
    if (list) list->Close();
    if (l) l->GoToLevel(Level);
}

// An empty treasury is turned away before tickets are looked at, so a ticket is never spent on
// nothing.
void MyFactoryItem::CollectCoin()
{
    BuildingProxy* buildings = ProxyManager::Get<BuildingProxy>();
    UserProxy* user = ProxyManager::Get<UserProxy>();
    if (!buildings || !user || buildings->GetTreasuryCash(Level) < 1) return;
    if (user->VideoTicket() <= 0)
    {
        // The rewarded advert is the services' to show; without one the player hears it failed.
        WorldTexts::Toast(NoVideoKey);
        return;
    }
    // One ticket pays for the whole pile whatever its size, and the pile is touched only after the
    // spend has gone through.
    if (Rewards::TrySpend(Currency::VideoTickets, 1, VideoTicketTransferType::FloorAutoCollect)) Collect();
}

void MyFactoryItem::Collect()
{
    BuildingProxy* buildings = ProxyManager::Get<BuildingProxy>();
    ItemProxy* items = ProxyManager::Get<ItemProxy>();
    if (!buildings || !items) return;
    // The amount has to be read before the treasury is cleared, because the reward below is made
    // from it.
    const int cash = buildings->GetTreasuryCash(Level);
    buildings->ClearTreasuryCash(Level);
    if (engine::ui::Text* t = CashText.Get()) t->text = "$0";
    // The emptied pile and the cash reach the disk together.
    if (cash > 0) Rewards::Give(Rewards::CashRow, cash, CoinTransferType::FactoryCollect);
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    AnalyticsEvents::RecordElevatorAutoCollectClick(user ? user->Level() : 1, Level);
}

void MyFactoryItem::GoToThreeMatch()
{
    // The world is asked while the list still stands over it.
    World* gm = WorldOf(*this);
    if (UIMyFactory* list = owner.Get()) list->Close();
    if (gm && gm->mainform) gm->mainform->PressSlot(WorldMainForm::LevelButtonSlot, 4);
}

} // namespace Quindle
