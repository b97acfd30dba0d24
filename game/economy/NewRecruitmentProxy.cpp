// The crew upgrade proxy.
#include "game/economy/NewRecruitmentProxy.h"

#include <algorithm>

#include "game/core/ProxyManager.h"
#include "game/economy/EconomyMath.h"
#include "game/economy/UserProxy.h"

namespace Quindle
{

// Holds one level per crew upgrade and turns it into the number the game uses: a crew size, a
// percentage or a capacity. Reads and level-ups go through Member, which maps the upgrade kind to
// its field and creates zeroed data when none is there. SetDataLevelUp does not compare the level
// with GetMaxLevel, so its caller has to do that first.
NewRecruitmentProxy::NewRecruitmentProxy(std::string proxyName) : BaseProxy(std::move(proxyName))
{
    if (auto stored = ReadModel<NewRecruitmentModel>(ProxyName()))
    {
        m_model = std::move(*stored);
    }
    else
    {
        Save();
    }
}

void NewRecruitmentProxy::Save()
{
    SaveLive(ProxyName(), m_model);
}

NewRecruitmentProxy::NewRecruitmentData& NewRecruitmentProxy::GetNewRecruitmentData()
{
    // Even a read of a level creates the data in the live model, so the level getters cannot be
    // const.
    if (!m_model._NewRecruitmentData) m_model._NewRecruitmentData.emplace(NewRecruitmentData{});
    return *m_model._NewRecruitmentData;
}

int* NewRecruitmentProxy::Member(RecruitmentUpgradeType type)
{
    NewRecruitmentData& data = GetNewRecruitmentData();
    switch (type)
    {
    case RecruitmentUpgradeType::AIPorterNum:
        return &data.AIPorterNum;
    case RecruitmentUpgradeType::AIPorterSpeed:
        return &data.AIPorterSpeed;
    case RecruitmentUpgradeType::AIPorterCapacity:
        return &data.AIPorterCapacity;
    case RecruitmentUpgradeType::OverSeerNum:
        return &data.OverSeerNum;
    case RecruitmentUpgradeType::OverSeerSpeed:
        return &data.OverSeerSpeed;
    }
    // A value outside the enum gets null, which the callers read as level 0 or leave alone.
    return nullptr;
}

int NewRecruitmentProxy::GetCurrentUpgradeLevel(RecruitmentUpgradeType type)
{
    const int* member = Member(type);
    return member ? *member : 0;
}

int NewRecruitmentProxy::GetMaxLevel(RecruitmentUpgradeType type) const
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const int stage = user ? user->Level() : 1;
    const int index = std::clamp(stage, 0, static_cast<int>(FlowLineEachLevelArray.size()) - 1);
    // Stage 4 gives a crew of 4, so up to 4 porters and 3 overseers; stage 20 uses index 11 and
    // gives 6.
    const int crew = stage < 0 ? 0 : FlowLineEachLevelArray[static_cast<std::size_t>(index)];
    switch (type)
    {
    case RecruitmentUpgradeType::AIPorterNum:
        return crew;
    case RecruitmentUpgradeType::OverSeerNum:
        return crew - 1;
    default:
        return 3;
    }
}

int NewRecruitmentProxy::GetCurrentLevelEffectValue(RecruitmentUpgradeType type, bool isRewardBoxSource)
{
    // A reward box counts as level 3 whatever was bought: speed 50 percent, capacity 15.
    const int level = isRewardBoxSource ? 3 : GetCurrentUpgradeLevel(type);
    const auto speed = [level]
    {
        return SpeedBonus[static_cast<std::size_t>(
            std::clamp(level, 0, static_cast<int>(SpeedBonus.size()) - 1))];
    };
    switch (type)
    {
    case RecruitmentUpgradeType::AIPorterNum:
    case RecruitmentUpgradeType::OverSeerNum:
        return level;
    case RecruitmentUpgradeType::AIPorterSpeed:
    case RecruitmentUpgradeType::OverSeerSpeed:
        return speed();
    case RecruitmentUpgradeType::AIPorterCapacity:
        return EconomyMath::AddClamped(0, static_cast<std::int64_t>(level) * 5);
    }
    return 0;
}

void NewRecruitmentProxy::SetDataLevelUp(RecruitmentUpgradeType type)
{
    if (int* member = Member(type)) *member = EconomyMath::AddClamped(*member, 1);
    Save();
}

void NewRecruitmentProxy::ClearNewRecruitmentProxyData()
{
    // Absent data reads as level 0 for every kind, since the next access creates it with zeros.
    m_model._NewRecruitmentData.reset();
    Save();
}

} // namespace Quindle
