// The production-line manager proxy.
#include "game/economy/CBeltCManagerProxy.h"

#include <algorithm>

#include "game/core/ProxyManager.h"
#include "game/economy/EconomyMath.h"
#include "game/economy/UserProxy.h"

namespace Quindle
{

CBeltCManagerProxy::CBeltCManagerProxy(std::string proxyName) : BaseProxy(std::move(proxyName))
{
    // A stored model whose list is empty is treated like a missing one: the constructor starts
    // from a fresh model and saves it straight away.
    if (auto stored = ReadModel<CBCManagerModel>(ProxyName())) m_model = std::move(*stored);
    if (m_model.CBeltCDataList.empty())
    {
        NewData();
        Save();
    }
}

void CBeltCManagerProxy::Save()
{
    SaveLive(ProxyName(), m_model);
}

bool CBeltCManagerProxy::IsFirstCBCManagerCreat()
{
    return ProxyManager::Settings().GetBool(IsFirstCBCManagerCreatKey, false);
}

void CBeltCManagerProxy::SetIsFirstCBCManagerCreat(bool value)
{
    ProxyManager::Settings().SetBool(IsFirstCBCManagerCreatKey, value);
}

// Only a model without records is replaced, so a call never drops levels that were already bought.
void CBeltCManagerProxy::NewData()
{
    if (m_model.CBeltCDataList.empty()) m_model = CBCManagerModel{};
}

// A miss changes the model, so even a read through GetCurrentUpgradeLevel can add a record. Ids
// are not checked against the level table here. A returned reference ends with the next
// ClearCBeltCManagerProxyData.
CBeltCManagerProxy::CBeltCManagerData& CBeltCManagerProxy::GetCBeltCManagerData(int cBeltBuildingId)
{
    for (CBeltCManagerData& data : m_model.CBeltCDataList)
        if (data.CBeltBuildingId == cBeltBuildingId) return data;
    CBeltCManagerData data;
    data.SetCBeltCManagerId(cBeltBuildingId);
    m_model.CBeltCDataList.push_back(data);
    return m_model.CBeltCDataList.back();
}

int CBeltCManagerProxy::GetCurrentUpgradeLevel(int cBeltBuildingId, CBCUpgradeType type)
{
    const CBeltCManagerData& data = GetCBeltCManagerData(cBeltBuildingId);
    switch (type)
    {
    case CBCUpgradeType::WorkerSpeed:
        return data.WorkerSpeedLevel;
    case CBCUpgradeType::LessSleep:
        return data.LessSleepLevel;
    case CBCUpgradeType::GoodsStorageCapacity:
        return data.GoodsStorageCapacityLevel;
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return 0;
}

void CBeltCManagerProxy::SetDataLevelUp(int cBeltBuildingId, CBCUpgradeType type)
{
    // The link is followed one step and one way. In world level 5 an improvement for 201 raises
    // 201 and 101, while one for 101 raises 101 alone.
    const int partner = TryGetLinkBulidingId(cBeltBuildingId);
    auto raise = [this, type](int line)
    {
        CBeltCManagerData& data = GetCBeltCManagerData(line);
        // Any type other than WorkerSpeed ends up in LessSleepLevel, so storage capacity must not
        // go through this helper.
        int& level = type == CBCUpgradeType::WorkerSpeed ? data.WorkerSpeedLevel : data.LessSleepLevel;
        level = EconomyMath::AddClamped(level, 1);
    };
    switch (type)
    {
    case CBCUpgradeType::GoodsStorageCapacity:
    {
        // Storage capacity stays with the line itself; a partner gets nothing.
        CBeltCManagerData& data = GetCBeltCManagerData(cBeltBuildingId);
        data.GoodsStorageCapacityLevel = EconomyMath::AddClamped(data.GoodsStorageCapacityLevel, 1);
        break;
    }
    case CBCUpgradeType::WorkerSpeed:
    case CBCUpgradeType::LessSleep:
        raise(cBeltBuildingId);
        if (partner != 0) raise(partner);
        break;
    }
    Save();
}

int CBeltCManagerProxy::TryGetLinkBulidingId(int buildingId) const
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const int level = user ? user->Level() : 1;
    for (const LinkRow& link : CBeltBuildingIdLink)
        if (link.worldLevel == level && link.line == buildingId) return link.partner;
    return 0;
}

const std::array<int, 8>* CBeltCManagerProxy::CurrentRow() const
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const int level = user ? user->Level() : 1;
    // Levels count from 1: level 8 reads index 7, while 0 or 9 gives null, which both callers test
    // for.
    if (level < 1 || level > static_cast<int>(CBeltBuildingIdArray.size())) return nullptr;
    return &CBeltBuildingIdArray[static_cast<std::size_t>(level - 1)];
}

bool CBeltCManagerProxy::IsCBeltCanCreat(int buildingId) const
{
    // 0 fills the unused places of a level's row: it names no line.
    if (buildingId == 0) return false;
    const auto* row = CurrentRow();
    if (!row || std::find(row->begin(), row->end(), buildingId) == row->end()) return false;
    return buildingId != FirstWaitCreatBuildingId || IsFirstCBCManagerCreat();
}

int CBeltCManagerProxy::GetCbSceneSequenceId(int cbBulidingId) const
{
    const auto* row = CurrentRow();
    // A row has eight places, so 10 can't be mistaken for a real one.
    if (!row) return 10;
    const auto it = std::find(row->begin(), row->end(), cbBulidingId);
    return it == row->end() ? 10 : static_cast<int>(it - row->begin()) + 1;
}

void CBeltCManagerProxy::ClearCBeltCManagerProxyData()
{
    // The emptied list is saved first, so the old levels don't come back at the next construction.
    m_model.CBeltCDataList.clear();
    Save();
    NewData();
}

float CBeltCManagerProxy::ExtraWorkingTime(float workingDuration, int lessSleepLevel)
{
    // Levels outside the table use its nearest end. A duration of 60 gives 42 extra at level 2,
    // and 90 at level 3 or anything above.
    const int k = std::clamp(lessSleepLevel, 0, static_cast<int>(WorkingIncreaseDurationArry.size()) - 1);
    return workingDuration * WorkingIncreaseDurationArry[static_cast<std::size_t>(k)];
}

} // namespace Quindle
