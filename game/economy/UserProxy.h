// The player's profile proxy: current and highest stage, diamonds, video tickets, looks, flags and per-stage
// statistics.
#pragma once

#include <string>
#include <vector>

#include "framework/datatable/DataTable.h"
#include "game/core/BaseProxy.h"
#include "game/economy/UserModel.h"
#include "game/services/analytics/TransferTypes.h"

namespace Quindle
{

class DRLevel;
class DRLevelColorConfig;
class DRTransportation;
class DRSkin;
class DRSlapDropChance;
class DRSlapDropOrderConfig;

class UserProxy final : public BaseProxy
{
public:
    static constexpr const char* RegistryName = "UserProxy";
    static constexpr int VipSkinId = 11;
    static constexpr int VipTransportationId = 21;
    // Engine preferences of the one-time renumbering of old players' stages.
    static constexpr const char* kHasShowVideoTicketGuideDialog = "kHasShowVideoTicketGuideDialog";
    static constexpr const char* kHasProcessOldUserBeforeCombineLv2 = "kHasProcessOldUserBeforeCombineLv2";
    static constexpr const char* kHasProcessOldUserBeforeCombineV357 = "kHasProcessOldUserBeforeCombineV357";

    explicit UserProxy(std::string proxyName = RegistryName);

    void OnRegister() override;
    void Save() override;

    const UserModel& userModel() const { return m_model; }
    // Other proxies change the stage directly (the building proxy's stage skip and repair).
    UserModel& userModel() { return m_model; }
    // The model was created in this run.
    bool IsNewUser() const { return m_isNewUser; }

    int Level() const { return m_model.Level; }
    int MaxLevel() const { return m_model.MaxLevel; }
    // The stage minus the one skipped expensive stage, when it was skipped.
    int ActualLevel() const;
    int Diamond() const { return m_model.Diamond; }
    int VideoTicket() const { return m_model.VideoTicket; }
    std::int64_t LevelSuccessPaid() const { return m_model.LevelSuccessPaid; }
    const std::vector<std::int64_t>& AllLevelSuccessPaid() const { return *m_model.AllLevelSuccessPaid; }
    int Star() const { return m_model.Star; }
    bool IsExchangeStar() const { return m_model.IsExchangeStar; }
    int CurrentStar() const { return m_model.CurrentStar; }
    bool IsShowStarPop() const { return m_model.IsShowStarPop; }
    bool IsShowHomeland() const { return m_model.IsShowHomeland; }
    bool IsShake() const { return m_model.IsShake; }
    int BoxOfCashCount() const { return m_model.BoxOfCashCount; }
    std::int64_t CurrentEarnCoin() const { return m_model.CurrentEarnCoin; }
    std::int64_t SumEarnCoin() const { return m_model.SumEarnCoin; }
    int OfflineTime() const { return m_model.OfflineTime; }
    bool IsDoubleRevenueDialog() const { return m_model.IsDoubleRevenueDialog; }
    bool IsInfiniteStackDialog() const { return m_model.IsInfiniteStackDialog; }

    // Stage.
    void SetLevel(int target);
    // Does not save: the change goes with the next save of the proxy.
    void AddLevel(int n);
    void AddPlayUserLevel(int n);

    // Currencies. Too few diamonds open the store; too few tickets show the toast.
    void AddDiamond(int n);
    bool UseDiamond(int n, StoreSourceType storeSourceType);
    void AddVideoTicket(int n, VideoTicketTransferType type);
    bool UseTicket(int n, VideoTicketTransferType type);
    void AddEarnCoin(std::int64_t n);
    // Opens the reward form with the VIP skin and transporter.

    // Simple setters; each saves.
    void SetStar(int value);
    void AddStar(int value);
    void setCurrentStar(int value);
    void SetIsExchangeStar(bool value);
    void setIsShowStarPop(bool value);
    void setIsShowHomeland(bool value);
    void setIsShake(bool value);
    void setIsDoubleRevenueDialog(bool value);
    void setIsInfiniteStackDialog(bool value);
    void setCurrentEarnCoin(std::int64_t value);
    void setBoxOfCashCount(int value);
    void AddBoxOfCashCount(int value);
    void setOfflineTime(int value);
    void AddOfflineTime(int value);
    void SetNewUserGuideStatus(int value);
    void SaveLevelSuccessPaid() { Save(); }
    void SetLevelSuccessPaid(int stage, std::int64_t paid);
    // The lift that leaves `stage` has `paid` towards its price (its own entry, index = stage); save.
    void SetLiftPaid(int stage, std::int64_t paid);
    // Set once a save keeps each lift's payment at its own stage's entry (every save made from now on).
    static constexpr const char* LiftPaidAtItsStageKey = "LiftPaidAtItsStage";

    // Owned and tried looks; each list changes (and saves) only when the id is absent (add) or present
    // (remove).
    bool HasTransportation(int id) const;
    void AddTransportation(int id);
    void RemoveTransportation(int id);
    bool HasFreeTryTransportation(int id) const;
    void AddFreeTryTransportation(int id);
    void RemoveFreeTryTransportation(int id);
    bool HasSkin(int id) const;
    void AddSkin(int id);
    void RemoveSkin(int id);
    bool HasFreeTrySkin(int id) const;
    void AddFreeTrySkin(int id);
    void RemoveFreeTrySkin(int id);
    bool IsUsingTransportation(int id) const { return m_model.UsingTransport == id; }
    bool IsUsingSkin(int id) const { return m_model.UsingSkin == id; }
    void UseTransportation(int id);
    void UseSkin(int id);
    // The row in use; an id beyond the table falls back to the first row (and the id in use to 0,
    // unsaved). Null when the table is empty.
    const DRSkin* GetCurrentSkin();
    const DRTransportation* GetCurrentTransport();

    // Packed guide progress.
    bool CheckNewUserGuideStatus(int status, int currentDimen, int nextDimen) const;
    bool CheckNewUserGuideStatusAtLeast(int status, int currentDimen, int nextDimen) const;
    void CompleteNewUserGuide(int status, int currentDimen, int nextDimen);

    // Per-stage statistics (stages from 1; lists grow with zeros; a stage beyond a list reads 0).
    void AddLevelTime(int stage, int seconds);
    float GetLevelTime(int stage) const;
    void AddLevelIncome(int stage, std::int64_t coins);
    std::int64_t GetLevelIncome(int stage) const;
    void SaveLevelIncomeRate(int stage, std::int64_t rate);
    std::int64_t GetLevelIncomeRate(int stage) const;

    // Fills the lift payments of finished stages from their layouts.
    void CheckAndCreateOldSave() override;
    // One-time renumbering of the stages of players from before two level merges.
    void ProcessOldUserBeforeCombineLv2();

    // Tables cached at registration.
    const framework::DataTable<DRLevel>* levelTable = nullptr;
    const framework::DataTable<DRLevelColorConfig>* levelColorConfigTable = nullptr;
    const framework::DataTable<DRTransportation>* transportationTable = nullptr;
    std::vector<const DRTransportation*> transportationDataArray;
    const framework::DataTable<DRSkin>* skinTable = nullptr;
    std::vector<const DRSkin*> skinDataArray;
    std::vector<const DRSlapDropChance*> SlapDropChanceArray;
    std::vector<const DRSlapDropOrderConfig*> SlapDropOrderConfigArray;

private:
    // Entry `index` of "AllLevelSuccessPaid" (padded with zeros up to it) holds `paid`; save.
    void SetPaidEntry(std::size_t index, std::int64_t paid);
    static bool Contains(const std::optional<std::vector<int>>& list, int id);
    void AddTo(std::optional<std::vector<int>>& list, int id);
    void RemoveFrom(std::optional<std::vector<int>>& list, int id);
    int GuideValue(int currentDimen, int nextDimen) const;
    void ResetStage();

    UserModel m_model;
    bool m_isNewUser = false;
};

} // namespace Quindle
