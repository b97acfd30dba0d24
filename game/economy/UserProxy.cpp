// The player's profile proxy.
#include "game/economy/UserProxy.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/UIManager.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIServices.h"
#include "game/core/VersionTool.h"
#include "game/datatables/DRLevel.h"
#include "game/datatables/DRLevelColorConfig.h"
#include "game/datatables/DRSkin.h"
#include "game/datatables/DRSlapDropChance.h"
#include "game/datatables/DRSlapDropOrderConfig.h"
#include "game/datatables/DRTransportation.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/CBeltCManagerProxy.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/economy/EconomyMath.h"
#include "game/economy/NewRecruitmentProxy.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/resources/WorldLevel.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/purchases/IAPManager.h"
#include "game/ui/MessageManager.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

namespace
{

// Loads the player's profile, or starts a new one, and is where the game reads and changes it. The
// constructor fills in lists that a save may lack, and later code relies on that; OnRegister then
// fetches the tables and sets unlock flags from the level. The setters change the model and save,
// and changes of level, diamonds and tickets are also announced as events. AddLevel, AddLevelTime
// and AddLevelIncome change memory only and leave the save to their caller. CheckAndCreateOldSave
// and ProcessOldUserBeforeCombineLv2 bring older profiles up to the current stage numbering and
// payment layout.
template <typename T> std::vector<const T*> AllRows()
{
    const auto* table = ProxyManager::Table<T>();
    return table ? table->GetAllDataRows() : std::vector<const T*>{};
}

// The entry of `stage` (1-based) in a list indexed by stage - 1, grown with zeros.
template <typename T> T& StageEntry(std::optional<std::vector<T>>& list, int stage)
{
    if (!list) list.emplace();
    // Stage 3 on a list of one entry grows it to three and gives index 2. The stage must be 1 or
    // more, which the callers check, and the reference holds only until the list grows again.
    if (static_cast<int>(list->size()) < stage) list->resize(static_cast<std::size_t>(stage), 0);
    return (*list)[static_cast<std::size_t>(stage - 1)];
}

// Reading never grows the list: a missing list, a stage below 1 or one past the end gives 0.
template <typename T> T ReadStageEntry(const std::optional<std::vector<T>>& list, int stage)
{
    if (!list || stage < 1 || stage > static_cast<int>(list->size())) return 0;
    return (*list)[static_cast<std::size_t>(stage - 1)];
}

} // namespace

UserProxy::UserProxy(std::string proxyName) : BaseProxy(std::move(proxyName))
{
    if (auto stored = ReadModel<UserModel>(ProxyName()))
    {
        m_model = std::move(*stored);
    }
    else
    {
        m_model = UserModel{};
        // Stages count from 1, while the model's own default is 0.
        m_model.Level = 1;
        m_model.MaxLevel = 1;
        m_model.UserPlayLevel = 1;
        // CheckAndCreateOldSave reads this later, so that a new profile's payments aren't moved.
        m_isNewUser = true;
    }
    // These repairs run for loaded and new profiles alike; a list that is present but empty stays
    // empty.
    if (!m_model.PossessTransports) m_model.PossessTransports = std::vector<int>{0};
    if (!m_model.PossesSkins) m_model.PossesSkins = std::vector<int>{VipSkinId};
    if (!m_model.FreeTrySkins) m_model.FreeTrySkins.emplace();
    if (!m_model.FreeTryTransports) m_model.FreeTryTransports.emplace();
    // The highest level must never be below the current one, since the migration walks the stages
    // under it.
    if (m_model.MaxLevel < m_model.Level) m_model.MaxLevel = m_model.Level;
    if (!m_model.AllLevelSuccessPaid) m_model.AllLevelSuccessPaid.emplace();
    const auto* levels = ProxyManager::Table<DRLevel>();
    // One entry more than there are levels, because index 0 is unused: 7 rows need 8 entries.
    const std::size_t wanted = static_cast<std::size_t>(levels ? levels->Count() : 0) + 1;
    if (m_model.AllLevelSuccessPaid->size() < wanted) m_model.AllLevelSuccessPaid->resize(wanted, 0);
    // Only a new profile is written here; repairs to a loaded one go out with its next save.
    if (m_isNewUser) Save();
}

void UserProxy::OnRegister()
{
    levelTable = ProxyManager::Table<DRLevel>();
    levelColorConfigTable = ProxyManager::Table<DRLevelColorConfig>();
    transportationTable = ProxyManager::Table<DRTransportation>();
    // While these arrays are empty, GetCurrentTransport and GetCurrentSkin return null and
    // AddLevel finds no transport to unlock.
    transportationDataArray = AllRows<DRTransportation>();
    skinTable = ProxyManager::Table<DRSkin>();
    skinDataArray = AllRows<DRSkin>();
    SlapDropChanceArray = AllRows<DRSlapDropChance>();
    SlapDropOrderConfigArray = AllRows<DRSlapDropOrderConfig>();
    // The pools and the self-removing effects read the player's world level through the resources, which
    // stand below this proxy; the registered one answers, and with none registered the level reads 0.
    WorldLevel::SetProvider(
        []
        {
            // Looked up on each call instead of captured, so the provider holds no pointer to this
            // proxy.
            const UserProxy* user = ProxyManager::Get<UserProxy>();
            return user ? user->Level() : 0;
        });

    auto& settings = ProxyManager::Settings();
    // These flags are only ever set here, never cleared: level 3 sets the first two and level 4
    // all three, so going back to a lower level keeps them.
    if (m_model.Level > 2)
    {
        settings.SetBool(Constant::Setting::HasUnlockedDoubleRevenue, true);
        settings.SetBool(Constant::Setting::HasUnlockedTransportatioin, true);
    }
    if (m_model.Level > 3) settings.SetBool(Constant::Setting::HasUnlockedSkin, true);
    const std::string& version = ProxyManager::Instance().Context().applicationVersion;
    if (!version.empty()) engine::Preferences::SetString(Constant::Setting::ApplicationVersionKey, version);
}

void UserProxy::Save()
{
    SaveLive(ProxyName(), m_model);
}

// With the skip setting on, a stored level of 6 reads as 5. AddLevel matches transport unlocks
// against this number, not the stored one.
int UserProxy::ActualLevel() const
{
    return ProxyManager::Settings().GetBool(Constant::Setting::HasSkipExpensiveLevel) ? m_model.Level - 1
                                                                                      : m_model.Level;
}

// May move the player down as well as up; the highest level only rises. The model is saved before
// listeners hear of the change.
void UserProxy::SetLevel(int target)
{
    m_model.Level = target;
    if (m_model.MaxLevel < target) m_model.MaxLevel = target;
    Save();
    EventManager::Instance().NotifyEvent(Constant::Event::LevelChange, {EventArg(m_model.Level)});
}

// Unlike SetLevel, this doesn't save, so the caller has to.
void UserProxy::AddLevel(int n)
{
    m_model.Level = EconomyMath::AddClamped(m_model.Level, n);
    if (m_model.MaxLevel < m_model.Level) m_model.MaxLevel = m_model.Level;
    EventManager::Instance().NotifyEvent(Constant::Event::LevelChange, {EventArg(m_model.Level)});
    const int actual = ActualLevel();
    for (const DRTransportation* row : transportationDataArray)
    {
        // Only a row that unlocks at exactly the level reached counts, and one is enough because
        // the flag doesn't say which transport is new.
        if (row->UnlockLevel() == actual)
        {
            ProxyManager::Settings().SetBool(Constant::Setting::HasUnlockNewTransportation, true);
            break;
        }
    }
}

void UserProxy::AddPlayUserLevel(int n)
{
    m_model.UserPlayLevel = EconomyMath::AddClamped(m_model.UserPlayLevel, n);
    Save();
    engine::Log::Info("AddPlayUserLevel--" + std::to_string(m_model.UserPlayLevel));
}

// A negative count takes diamonds, which is how UseDiamond spends. Nothing is recorded for
// analytics here; Rewards does that, so a direct call leaves no record.
void UserProxy::AddDiamond(int n)
{
    m_model.Diamond = EconomyMath::AddClamped(m_model.Diamond, n);
    EventManager::Instance().NotifyEvent(Constant::Event::DiamondChange);
    Save();
}

bool UserProxy::UseDiamond(int n, StoreSourceType storeSourceType)
{
    // Refused before anything changes, so a false result means the balance is untouched.
    if (m_model.Diamond < n)
    {
        // Short of diamonds: the store opens on its diamond packs.
        if (framework::UIManager* ui = UIServices::UI())
            UIComponentExtend::OpenUIForm(*ui, UIFormType::IAPStoreUI,
                                          framework::UserData(IAPStoreUIData::Create(true, storeSourceType)),
                                          true);
        return false;
    }
    AddDiamond(-n);
    return true;
}

void UserProxy::AddVideoTicket(int n, VideoTicketTransferType type)
{
    m_model.VideoTicket = EconomyMath::AddClamped(m_model.VideoTicket, n);
    EventManager::Instance().NotifyEvent(Constant::Event::VideoTicketChange);
    // A spend arrives as a negative count and is recorded with that sign, so UseTicket needs no
    // record of its own.
    AnalyticsEvents::RecordAdTicketTransfer(type, n);
    Save();
    // The guide to video tickets is due once, the first time the player runs out.
    if (m_model.VideoTicket < 1 && engine::Preferences::GetInt(kHasShowVideoTicketGuideDialog, 0) == 0)
    {
        // Marked before the dialog is asked for, so the guide isn't tried again even if nothing
        // opens.
        engine::Preferences::SetInt(kHasShowVideoTicketGuideDialog, 1);
        UIComponentExtend::OpenIfBuilt(UIFormType::VideoTicketGuideDialog);
    }
}

bool UserProxy::UseTicket(int n, VideoTicketTransferType type)
{
    if (m_model.VideoTicket < n)
    {
        // The message is optional: without the localization or its text the spend is still
        // refused, just silently.
        framework::LocalizationManager* localization = GameEntry::Localization();
        if (localization && localization->HasRawString("302"))
            MessageManager::Instance().Toast(localization->GetString("302"));
        return false;
    }
    AddVideoTicket(-n, type);
    return true;
}

void UserProxy::AddEarnCoin(std::int64_t n)
{
    // The two counts grow together, but setCurrentEarnCoin changes the first alone, so the sum
    // carries on when a stage starts over.
    m_model.CurrentEarnCoin = EconomyMath::AddClamped64(m_model.CurrentEarnCoin, n);
    m_model.SumEarnCoin = EconomyMath::AddClamped64(m_model.SumEarnCoin, n);
    Save();
}

void UserProxy::SetStar(int value)
{
    m_model.Star = value;
    Save();
}
void UserProxy::AddStar(int value)
{
    m_model.Star = EconomyMath::AddClamped(m_model.Star, value);
    Save();
}
void UserProxy::setCurrentStar(int value)
{
    m_model.CurrentStar = value;
    Save();
}
void UserProxy::SetIsExchangeStar(bool value)
{
    m_model.IsExchangeStar = value;
    Save();
}
void UserProxy::setIsShowStarPop(bool value)
{
    m_model.IsShowStarPop = value;
    Save();
}
void UserProxy::setIsShowHomeland(bool value)
{
    m_model.IsShowHomeland = value;
    Save();
}
void UserProxy::setIsShake(bool value)
{
    m_model.IsShake = value;
    Save();
}
void UserProxy::setIsDoubleRevenueDialog(bool value)
{
    m_model.IsDoubleRevenueDialog = value;
    Save();
}
void UserProxy::setIsInfiniteStackDialog(bool value)
{
    m_model.IsInfiniteStackDialog = value;
    Save();
}
void UserProxy::setCurrentEarnCoin(std::int64_t value)
{
    m_model.CurrentEarnCoin = value;
    Save();
}
void UserProxy::setBoxOfCashCount(int value)
{
    m_model.BoxOfCashCount = value;
    Save();
}
void UserProxy::AddBoxOfCashCount(int value)
{
    m_model.BoxOfCashCount = EconomyMath::AddClamped(m_model.BoxOfCashCount, value);
    Save();
}
void UserProxy::setOfflineTime(int value)
{
    m_model.OfflineTime = value;
    Save();
}
void UserProxy::AddOfflineTime(int value)
{
    m_model.OfflineTime = EconomyMath::AddClamped(m_model.OfflineTime, value);
    Save();
}
void UserProxy::SetNewUserGuideStatus(int value)
{
    m_model.newUserGuideStatus = value;
    Save();
}

// Takes the stage the lift arrives at: a payment for stage 4 goes to entry 3, the same entry that
// SetLiftPaid writes for stage 3.
void UserProxy::SetLevelSuccessPaid(int stage, std::int64_t paid)
{
    // The lift that leads into `stage` is the one that leaves the stage below.
    if (stage >= 1) SetPaidEntry(static_cast<std::size_t>(stage - 1), paid);
}

void UserProxy::SetLiftPaid(int stage, std::int64_t paid)
{
    if (stage >= 1) SetPaidEntry(static_cast<std::size_t>(stage), paid);
}

void UserProxy::SetPaidEntry(std::size_t index, std::int64_t paid)
{
    // Dereferenced without a check because the constructor always creates this list.
    auto& list = *m_model.AllLevelSuccessPaid;
    if (list.size() <= index) list.resize(index + 1, 0);
    list[index] = paid;
    Save();
}

bool UserProxy::Contains(const std::optional<std::vector<int>>& list, int id)
{
    return list && std::find(list->begin(), list->end(), id) != list->end();
}

void UserProxy::AddTo(std::optional<std::vector<int>>& list, int id)
{
    // Keeps each id in a list once, and adding an owned id again costs no save.
    if (Contains(list, id)) return;
    if (!list) list.emplace();
    list->push_back(id);
    Save();
}

void UserProxy::RemoveFrom(std::optional<std::vector<int>>& list, int id)
{
    // Also covers a missing list, so the dereference below always has one to work on.
    if (!Contains(list, id)) return;
    list->erase(std::find(list->begin(), list->end(), id));
    Save();
}

bool UserProxy::HasTransportation(int id) const
{
    return Contains(m_model.PossessTransports, id);
}
void UserProxy::AddTransportation(int id)
{
    AddTo(m_model.PossessTransports, id);
}
void UserProxy::RemoveTransportation(int id)
{
    RemoveFrom(m_model.PossessTransports, id);
}
// Free tries have a list of their own, so an id on trial doesn't count as owned in
// HasTransportation.
bool UserProxy::HasFreeTryTransportation(int id) const
{
    return Contains(m_model.FreeTryTransports, id);
}
void UserProxy::AddFreeTryTransportation(int id)
{
    AddTo(m_model.FreeTryTransports, id);
}
void UserProxy::RemoveFreeTryTransportation(int id)
{
    RemoveFrom(m_model.FreeTryTransports, id);
}
bool UserProxy::HasSkin(int id) const
{
    return Contains(m_model.PossesSkins, id);
}
void UserProxy::AddSkin(int id)
{
    AddTo(m_model.PossesSkins, id);
}
void UserProxy::RemoveSkin(int id)
{
    RemoveFrom(m_model.PossesSkins, id);
}
bool UserProxy::HasFreeTrySkin(int id) const
{
    return Contains(m_model.FreeTrySkins, id);
}
void UserProxy::AddFreeTrySkin(int id)
{
    AddTo(m_model.FreeTrySkins, id);
}
void UserProxy::RemoveFreeTrySkin(int id)
{
    RemoveFrom(m_model.FreeTrySkins, id);
}

void UserProxy::UseTransportation(int id)
{
    m_model.UsingTransport = id;
    Save();
}

// The id is stored without a check against the table or the owned skins; GetCurrentSkin deals with
// an id that has no row.
void UserProxy::UseSkin(int id)
{
    m_model.UsingSkin = id;
    Save();
}

const DRSkin* UserProxy::GetCurrentSkin()
{
    if (skinDataArray.empty()) return nullptr;
    // The skin is known by its id, which need not be below the number of rows (the VIP skins are not).
    if (skinTable)
        if (const DRSkin* row = skinTable->GetDataRow(m_model.UsingSkin)) return row;
    // An unknown id is put back to 0 in memory only, and the row returned is the table's first,
    // whatever its id.
    m_model.UsingSkin = 0;
    return skinDataArray.front();
}

const DRTransportation* UserProxy::GetCurrentTransport()
{
    if (transportationDataArray.empty()) return nullptr;
    // Known by its id as skins are: the ids need not run up from 0 without gaps.
    if (transportationTable)
        if (const DRTransportation* row = transportationTable->GetDataRow(m_model.UsingTransport)) return row;
    m_model.UsingTransport = 0;
    return transportationDataArray.front();
}

int UserProxy::GuideValue(int currentDimen, int nextDimen) const
{
    // Cuts out one guide's digits and keeps their scale: with 3450 stored and limits 100 and 1000,
    // 3450 % 1000 = 450, and 450 / 100 * 100 = 400. The status compared must therefore be 400, not
    // 4. Both limits must be above 0.
    return m_model.newUserGuideStatus % nextDimen / currentDimen * currentDimen;
}

bool UserProxy::CheckNewUserGuideStatus(int status, int currentDimen, int nextDimen) const
{
    // Refuses limits that would divide by zero in GuideValue.
    if (currentDimen <= 0 || nextDimen <= 0) return false;
    return GuideValue(currentDimen, nextDimen) == status;
}

bool UserProxy::CheckNewUserGuideStatusAtLeast(int status, int currentDimen, int nextDimen) const
{
    if (currentDimen <= 0 || nextDimen <= 0) return false;
    return GuideValue(currentDimen, nextDimen) >= status;
}

void UserProxy::CompleteNewUserGuide(int status, int currentDimen, int nextDimen)
{
    // Moves on only from the expected step, so completing the same step twice counts once.
    if (CheckNewUserGuideStatus(status, currentDimen, nextDimen))
    {
        // Adds one to this guide's lowest digit: 3450 with a limit of 100 becomes 3550 and the
        // other digits stay. A 9 there would carry into the digit above.
        m_model.newUserGuideStatus = EconomyMath::AddClamped(m_model.newUserGuideStatus, currentDimen);
    }
    Save();
}

void UserProxy::AddLevelTime(int stage, int seconds)
{
    // Stage 0 would index before the start of the list.
    if (stage < 1) return;
    int& entry = StageEntry(m_model.LevelTime, stage);
    entry = EconomyMath::AddClamped(entry, seconds);
}

float UserProxy::GetLevelTime(int stage) const
{
    return static_cast<float>(ReadStageEntry(m_model.LevelTime, stage));
}

void UserProxy::AddLevelIncome(int stage, std::int64_t coins)
{
    if (stage < 1) return;
    std::int64_t& entry = StageEntry(m_model.LevelIncome, stage);
    // Clamped in 64 bits and kept in memory only; the caller saves.
    entry = EconomyMath::AddClamped64(entry, coins);
}

std::int64_t UserProxy::GetLevelIncome(int stage) const
{
    return ReadStageEntry(m_model.LevelIncome, stage);
}

void UserProxy::SaveLevelIncomeRate(int stage, std::int64_t rate)
{
    if (stage < 1) return;
    // Replaces the stored rate without comparing, so a caller that wants the best one kept must
    // compare first.
    StageEntry(m_model.LevelIncomeRate, stage) = rate;
    Save();
}

std::int64_t UserProxy::GetLevelIncomeRate(int stage) const
{
    return ReadStageEntry(m_model.LevelIncomeRate, stage);
}

void UserProxy::CheckAndCreateOldSave()
{
    auto& paid = *m_model.AllLevelSuccessPaid;
    bool changed = false;
    // Saves made before kept a lift's payment one entry low (the lift of stage n at n - 1), where this
    // migration and the lift's guide look for the lift before it. Moved up once, each lift keeps what the
    // player had paid towards it, and the entries below are then filled as for any older save.
    auto& settings = ProxyManager::Settings();
    if (!settings.GetBool(LiftPaidAtItsStageKey, false))
    {
        // A new profile already has the current layout and only gets the mark.
        if (!m_isNewUser && !paid.empty())
        {
            // Entries of 500 and 200 for the lifts of stages 1 and 2 sat at 0 and 1; the zero put
            // in front moves them to 1 and 2.
            paid.insert(paid.begin(), 0);
            changed = true;
        }
        // Set even when nothing moved, because a second shift would give each payment to the wrong
        // lift.
        settings.SetBool(LiftPaidAtItsStageKey, true);
    }
    // Covers only stages already passed: with a highest level of 4, the lifts of 1, 2 and 3.
    for (int s = 1; s < m_model.MaxLevel; ++s)
    {
        // Any amount other than 0 is kept, even one below the full price.
        if (s < static_cast<int>(paid.size()) && paid[static_cast<std::size_t>(s)] != 0) continue;
        const auto layout = ProxyManager::Layouts().ForStage(s);
        if (!layout) continue;
        if (s >= static_cast<int>(paid.size())) paid.resize(static_cast<std::size_t>(s) + 1, 0);
        // A passed lift with nothing recorded counts as paid in full.
        paid[static_cast<std::size_t>(s)] = layout->SuccessItemCount;
        changed = true;
    }
    if (changed) Save();
}

void UserProxy::ResetStage()
{
    // The boss's carried items and the new-user guide flags belong to the world and guide code.
    if (BuildingProxy* building = ProxyManager::Get<BuildingProxy>()) building->Buildings.reset();
}

// Two renumberings, each run once and in this order. A profile from 3.5.0 or earlier takes both:
// level 5 goes to 4 and then back to 5, while level 3 goes to 2 and stays there. One from between
// 3.5.0 and 3.5.7 takes only the second, so its level 5 becomes 6.
void UserProxy::ProcessOldUserBeforeCombineLv2()
{
    const std::string version = VersionTool::ActivateVersion();
    // Renumbering resets the stage and clears its lines: only for a player known to be that old.
    if (!VersionTool::IsKnownFirstVersion(version)) return;
    bool ran = false;
    if (VersionTool::Compare(version, "3.5.0") <= 0 &&
        engine::Preferences::GetInt(kHasProcessOldUserBeforeCombineLv2, 0) == 0)
    {
        engine::Preferences::SetInt(kHasProcessOldUserBeforeCombineLv2, 1);
        ran = true;
        const int level = m_model.Level;
        if (level >= 1 && level <= 3)
        {
            // Levels 1 and 2 keep their number, yet all three have their stage reset; higher
            // levels only move down by one.
            if (level == 3) SetLevel(2);
            ResetStage();
        }
        else
        {
            SetLevel(level - 1);
        }
    }
    if (VersionTool::Compare(version, "3.5.7") <= 0 &&
        engine::Preferences::GetInt(kHasProcessOldUserBeforeCombineV357, 0) == 0)
    {
        engine::Preferences::SetInt(kHasProcessOldUserBeforeCombineV357, 1);
        ran = true;
        // Read again because the step above may have changed it.
        const int level = m_model.Level;
        // Levels above 2 move up by one but never past 7, so 6 becomes 7 and 7 stays.
        const int target = level > 2 ? std::min(level + 1, 7) : level;
        SetLevel(target);
        ResetStage();
        setCurrentEarnCoin(0);
        // This rebuilds the porter list for the current stage, so it must come after SetLevel.
        if (auto* p = ProxyManager::Get<RecruitmentProxy>()) p->ClearRecruitmentProxyData();
        if (auto* p = ProxyManager::Get<NewRecruitmentProxy>()) p->ClearNewRecruitmentProxyData();
        if (auto* p = ProxyManager::Get<CBeltCManagerProxy>()) p->ClearCBeltCManagerProxyData();
        if (auto* p = ProxyManager::Get<CBeltLevelProxy>()) p->ClearCBeltLevelProxyData();
    }
    // The renumbered stage and its marker reach the disk together.
    if (ran) CommitNow();
}

} // namespace Quindle
