// The crew upgrade proxy: number, speed and capacity of the stage's AI porters, number and speed of its
// overseers.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/core/BaseProxy.h"

namespace Quindle
{

// The kinds of the crew upgrade screen (not the steps of one porter, which RecruitmentProxy names).
enum class RecruitmentUpgradeType
{
    AIPorterNum = 0,
    AIPorterSpeed = 1,
    AIPorterCapacity = 2,
    OverSeerNum = 3,
    OverSeerSpeed = 4,
};

class NewRecruitmentProxy final : public BaseProxy
{
public:
    static constexpr const char* RegistryName = "NewRecruitmentProxy";

    struct NewRecruitmentData
    {
        int AIPorterNum = 0;
        int AIPorterSpeed = 0;
        int AIPorterCapacity = 0;
        int OverSeerNum = 0;
        int OverSeerSpeed = 0;

        template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
        {
            visit("AIPorterNum", s.AIPorterNum);
            visit("AIPorterSpeed", s.AIPorterSpeed);
            visit("AIPorterCapacity", s.AIPorterCapacity);
            visit("OverSeerNum", s.OverSeerNum);
            visit("OverSeerSpeed", s.OverSeerSpeed);
        }
    };

    // Stored under "NewRecruitmentProxy"; the data is absent in a new model and after a reset.
    struct NewRecruitmentModel
    {
        std::optional<NewRecruitmentData> _NewRecruitmentData;

        template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
        {
            visit("_NewRecruitmentData", s._NewRecruitmentData);
        }
    };

    // Helper crew sizes by stage (0 to 11).
    static constexpr std::array<int, 12> FlowLineEachLevelArray = {0, 1, 2, 3, 4, 5, 6, 7, 6, 6, 6, 6};
    // Speed bonus in percent by level.
    static constexpr std::array<int, 4> SpeedBonus = {0, 10, 25, 50};

    explicit NewRecruitmentProxy(std::string proxyName = RegistryName);

    void OnRegister() override {}
    void Save() override;

    const NewRecruitmentModel& newRecruitmentModel() const { return m_model; }

    // Created with zeros when missing.
    NewRecruitmentData& GetNewRecruitmentData();
    int GetCurrentUpgradeLevel(RecruitmentUpgradeType type);
    // Crew sizes come from the table by stage; stages beyond it keep its last size.
    int GetMaxLevel(RecruitmentUpgradeType type) const;
    int GetCurrentLevelEffectValue(RecruitmentUpgradeType type, bool isRewardBoxSource);
    void SetDataLevelUp(RecruitmentUpgradeType type);
    void ClearNewRecruitmentProxyData();

private:
    int* Member(RecruitmentUpgradeType type);

    NewRecruitmentModel m_model;
};

} // namespace Quindle
