// The recruitment proxy: the automatic porters of the current stage, what was bought for each, and the mega
// overseers.
#pragma once

#include <string>
#include <vector>

#include "game/core/BaseProxy.h"

namespace Quindle
{

class DRRecruitmentConfig;

class RecruitmentProxy final : public BaseProxy
{
public:
    static constexpr const char* RegistryName = "RecruitmentProxy";

    // The steps of one porter.
    enum class RecruitmentUpgradeType
    {
        Porter = 1,   // recruit
        Capacity = 2, // push cart
        Speed = 3,    // shoes
    };

    struct AiPorterData
    {
        int PorterId = 0;
        bool IsLock = true;
        int PushCartLevel = 0;
        int ShoesLevel = 0;
        int PaidPrice = 0; // cash paid so far at the porter's platform
        int TempLevel = 0;

        void SetPorterId(int id) { PorterId = id; }

        template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
        {
            visit("PorterId", s.PorterId);
            visit("IsLock", s.IsLock);
            visit("PushCartLevel", s.PushCartLevel);
            visit("ShoesLevel", s.ShoesLevel);
            visit("PaidPrice", s.PaidPrice);
            visit("TempLevel", s.TempLevel);
        }
    };

    // The next step of a porter (not stored).
    struct AiPorterUpgardeInfo
    {
        bool IsMax = false;
        std::int64_t Price = 0;
        RecruitmentUpgradeType _RecruitmentUpgradeType = RecruitmentUpgradeType::Porter;
    };

    // Stored under "RecruitmentProxy".
    struct RecruitmentModel
    {
        std::vector<AiPorterData> AiPorterDataList;

        template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
        {
            visit("AiPorterDataList", s.AiPorterDataList);
        }
    };

    explicit RecruitmentProxy(std::string proxyName = RegistryName);

    void OnRegister() override {}
    void Save() override;

    const RecruitmentModel& recruitmentModel() const { return m_model; }

    // Mega overseers bought in the store (setting "IAP_MegaOverseerNum"); writing announces the change.
    int IAPMegaOverseerNum() const;
    void SetIAPMegaOverseerNum(int value);
    bool IsIAPMegaOverseerNumMax() const { return IAPMegaOverseerNum() > 9; }

    // The current stage's row of that porter; the table's first row when there is none (null when empty).
    const DRRecruitmentConfig* GetDRPorterConfig(int porterId) const;
    int GetCurrentLevelPorterNum() const;
    // The entry of that porter; the first entry when there is none (null when the list is empty).
    AiPorterData* GetAiPorterData(int porterId);
    AiPorterUpgardeInfo GetUpgardeNextInfo(int porterId);
    void UpgardeSuccess(int porterId);
    void SavePaidPrice(int porterId, int value);
    // Empties the list, saves, and builds the current stage's list again.
    void ClearRecruitmentProxyData();

    std::vector<const DRRecruitmentConfig*> RecruitmentConfigArray;
    // The world level whose porters the proxy keeps.
    int CurrentStage() const;

private:
    void NewData();

    RecruitmentModel m_model;
};

} // namespace Quindle
