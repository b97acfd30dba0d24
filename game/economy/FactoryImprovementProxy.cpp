// The factory improvement proxy.
#include "game/economy/FactoryImprovementProxy.h"

#include "engine/core/Log.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRLevel.h"
#include "game/economy/EconomyMath.h"
#include "game/economy/UserProxy.h"

namespace Quindle
{

FactoryImprovementProxy::FactoryImprovementProxy(std::string proxyName) : BaseProxy(std::move(proxyName))
{
    if (auto stored = ReadModel<FactoryImprovementModel>(ProxyName()))
    {
        m_model = std::move(*stored);
        if (m_model.FactoryLevelDataList.size() < 3)
        {
            m_model.FactoryLevelDataList.resize(3);
            Save();
        }
        return;
    }
    const UserProxy* user = ProxyManager::GetUserProxy();
    const auto* levels = user && user->levelTable ? user->levelTable : ProxyManager::Table<DRLevel>();
    m_model.FactoryLevelDataList.resize(static_cast<std::size_t>(levels ? levels->Count() : 0));
    Save();
}

void FactoryImprovementProxy::Save()
{
    SaveLive(ProxyName(), m_model);
}

FactoryImprovementProxy::FactoryLevelData* FactoryImprovementProxy::GetFlowLineLevelData(int stage)
{
    if (stage < levelStartFlowLine) return nullptr;
    const std::size_t index = static_cast<std::size_t>(stage - levelStartFlowLine);
    if (m_model.FactoryLevelDataList.size() <= index) m_model.FactoryLevelDataList.resize(index + 1);
    return &m_model.FactoryLevelDataList[index];
}

void FactoryImprovementProxy::SetDataLevelUp(int stage, FactoryUpgradeType type)
{
    if (FactoryLevelData* data = GetFlowLineLevelData(stage))
    {
        switch (type)
        {
        case FactoryUpgradeType::Speed: data->Speed = EconomyMath::AddClamped(data->Speed, 1); break;
        case FactoryUpgradeType::SaleBonus: data->SaleBonus = EconomyMath::AddClamped(data->SaleBonus, 1); break;
        case FactoryUpgradeType::Capacity: data->Capacity = EconomyMath::AddClamped(data->Capacity, 1); break;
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
