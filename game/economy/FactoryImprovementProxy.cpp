// The factory improvement proxy.
#include "game/economy/FactoryImprovementProxy.h"

#include "engine/core/Log.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRLevel.h"
#include "game/economy/EconomyMath.h"
#include "game/economy/UserProxy.h"

namespace Quindle
{

// Holds the bought improvement levels of each stage in one list, where a stage's entry sits at its
// number minus levelStartFlowLine. The constructor takes the stored list or, with none, builds one
// sized by the level table. Reads go through GetCurrentUpgradeLevel, which limits what is stored
// to 0 through MaxLevel, and the effect values build on it. SetDataLevelUp writes through
// GetFlowLineLevelData, which lengthens the list when needed, and then saves.
FactoryImprovementProxy::FactoryImprovementProxy(std::string proxyName) : BaseProxy(std::move(proxyName))
{
    if (auto stored = ReadModel<FactoryImprovementModel>(ProxyName()))
    {
        m_model = std::move(*stored);
        if (m_model.FactoryLevelDataList.size() < 3)
        {
            // The added entries start with every level at 0; a list of three or more is kept at
            // its stored length.
            m_model.FactoryLevelDataList.resize(3);
            Save();
        }
        return;
    }
    // The user proxy's own table is preferred. With no table at all the list starts empty and
    // grows on the first upgrade of a stage.
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const auto* levels = user && user->levelTable ? user->levelTable : ProxyManager::Table<DRLevel>();
    m_model.FactoryLevelDataList.resize(static_cast<std::size_t>(levels ? levels->Count() : 0));
    Save();
}

void FactoryImprovementProxy::Save()
{
    SaveLive(ProxyName(), m_model);
}

// Stage 5 on a list of three gives index 4, so the list grows to five entries. The pointer leads
// into the vector: a later call that grows the list can invalidate it. Growing does not save by
// itself.
FactoryImprovementProxy::FactoryLevelData* FactoryImprovementProxy::GetFlowLineLevelData(int stage)
{
    if (stage < levelStartFlowLine) return nullptr;
    const std::size_t index = static_cast<std::size_t>(stage - levelStartFlowLine);
    if (m_model.FactoryLevelDataList.size() <= index) m_model.FactoryLevelDataList.resize(index + 1);
    return &m_model.FactoryLevelDataList[index];
}

int FactoryImprovementProxy::GetCurrentUpgradeLevel(int stage, FactoryUpgradeType type) const
{
    const int index = stage - levelStartFlowLine;
    // Reading leaves the list as it is: a stage outside it counts as level 0.
    if (index < 0 || static_cast<std::size_t>(index) >= m_model.FactoryLevelDataList.size()) return 0;
    const FactoryLevelData& data = m_model.FactoryLevelDataList[static_cast<std::size_t>(index)];
    int level = 0;
    switch (type)
    {
    case FactoryUpgradeType::Speed:
        level = data.Speed;
        break;
    case FactoryUpgradeType::SaleBonus:
        level = data.SaleBonus;
        break;
    case FactoryUpgradeType::Capacity:
        level = data.Capacity;
        break;
    }
    // A damaged save cannot buy more than the screen sells.
    return level < 0 ? 0 : level > MaxLevel ? MaxLevel : level;
}

float FactoryImprovementProxy::GetCurrentUpgradeLevelEffectValue(int stage, FactoryUpgradeType type) const
{
    // Two levels of SaleBonus give about 0.2, three of Capacity give 6.
    const float level = static_cast<float>(GetCurrentUpgradeLevel(stage, type));
    switch (type)
    {
    case FactoryUpgradeType::Speed:
        return level * SpeedPerLevel;
    case FactoryUpgradeType::SaleBonus:
        return level * SaleBonusPerLevel;
    case FactoryUpgradeType::Capacity:
        return level * CapacityPerLevel;
    }
    return 0;
}

void FactoryImprovementProxy::SetDataLevelUp(int stage, FactoryUpgradeType type)
{
    // At the maximum nothing is written, not even a save.
    if (IsUpgradeMax(stage, type)) return;
    if (FactoryLevelData* data = GetFlowLineLevelData(stage))
    {
        switch (type)
        {
        case FactoryUpgradeType::Speed:
            data->Speed = EconomyMath::AddClamped(data->Speed, 1);
            break;
        case FactoryUpgradeType::SaleBonus:
            data->SaleBonus = EconomyMath::AddClamped(data->SaleBonus, 1);
            break;
        case FactoryUpgradeType::Capacity:
            data->Capacity = EconomyMath::AddClamped(data->Capacity, 1);
            break;
        }
    }
    Save();
}

void FactoryImprovementProxy::TestDelete_FactoryLevelDataListData()
{
    if (!m_model.FactoryLevelDataList.empty()) m_model.FactoryLevelDataList.pop_back();
    engine::Log::Info("     TestDelete_FactoryLevelDataListData.RecruitmentLevelDataList:" +
                      std::to_string(m_model.FactoryLevelDataList.size()));
    Save();
}

} // namespace Quindle
