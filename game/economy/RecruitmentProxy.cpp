// The recruitment proxy.
#include "game/economy/RecruitmentProxy.h"

#include "engine/core/Log.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRRecruitmentConfig.h"
#include "game/economy/MathTool.h"
#include "game/economy/UserProxy.h"

namespace Quindle
{

// Keeps the porters of the player's current stage and tracks the steps bought for each. The
// entries are built from that stage's config rows; GetUpgardeNextInfo works out a porter's next
// step and its price, and UpgardeSuccess works out the same step again, applies it and saves.
// Neither takes any money. The stage is read afresh from the user proxy each time, so after it
// changes the entries match it only once they are rebuilt. The mega overseer count lives in the
// settings and outlasts a rebuild.
RecruitmentProxy::RecruitmentProxy(std::string proxyName) : BaseProxy(std::move(proxyName))
{
    const auto* table = ProxyManager::Table<DRRecruitmentConfig>();
    RecruitmentConfigArray = table ? table->GetAllDataRows() : std::vector<const DRRecruitmentConfig*>{};
    if (auto stored = ReadModel<RecruitmentModel>(ProxyName())) m_model = std::move(*stored);
    if (m_model.AiPorterDataList.empty())
    {
        NewData();
        Save();
    }
    auto& settings = ProxyManager::Settings();
    // The zero check makes this happen once: after it the count is 1, and a higher count stays as
    // it is.
    if (settings.GetBool(Constant::Config::AD_HasPermanentOverseer) && IAPMegaOverseerNum() == 0)
    {
        engine::Log::Info("RecruitmentProxy: a permanent overseer bought before counts as one mega overseer");
        SetIAPMegaOverseerNum(1);
    }
}

int RecruitmentProxy::CurrentStage() const
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}

void RecruitmentProxy::NewData()
{
    // The whole model is replaced, so bought steps and paid prices are lost; nothing is saved
    // here.
    m_model = RecruitmentModel{};
    const auto* table = ProxyManager::Table<DRRecruitmentConfig>();
    RecruitmentConfigArray = table ? table->GetAllDataRows() : std::vector<const DRRecruitmentConfig*>{};
    const int stage = CurrentStage();
    for (const DRRecruitmentConfig* row : RecruitmentConfigArray)
    {
        if (row->CardLevelId() != stage) continue;
        AiPorterData data;
        data.SetPorterId(row->PorterId());
        m_model.AiPorterDataList.push_back(data);
    }
}

void RecruitmentProxy::Save()
{
    SaveLive(ProxyName(), m_model);
}

int RecruitmentProxy::IAPMegaOverseerNum() const
{
    return ProxyManager::Settings().GetInt(Constant::Config::IAP_MegaOverseerNum, 0);
}

void RecruitmentProxy::SetIAPMegaOverseerNum(int value)
{
    ProxyManager::Settings().SetInt(Constant::Config::IAP_MegaOverseerNum, value);
    EventManager::Instance().NotifyEvent(Constant::Event::AiOverseerChange);
}

const DRRecruitmentConfig* RecruitmentProxy::GetDRPorterConfig(int porterId) const
{
    const int stage = CurrentStage();
    for (const DRRecruitmentConfig* row : RecruitmentConfigArray)
        if (row->CardLevelId() == stage && row->PorterId() == porterId) return row;
    // With no match the first row of the table is returned, which may belong to another stage;
    // null means the table is empty.
    return RecruitmentConfigArray.empty() ? nullptr : RecruitmentConfigArray.front();
}

int RecruitmentProxy::GetCurrentLevelPorterNum() const
{
    const int stage = CurrentStage();
    int count = 0;
    for (const DRRecruitmentConfig* row : RecruitmentConfigArray)
        if (row->CardLevelId() == stage) ++count;
    return count;
}

RecruitmentProxy::AiPorterData* RecruitmentProxy::GetAiPorterData(int porterId)
{
    for (AiPorterData& data : m_model.AiPorterDataList)
        if (data.PorterId == porterId) return &data;
    // An unknown id gets the first entry, so a result does not prove that the id exists; null
    // means the list is empty.
    return m_model.AiPorterDataList.empty() ? nullptr : &m_model.AiPorterDataList.front();
}

RecruitmentProxy::AiPorterUpgardeInfo RecruitmentProxy::GetUpgardeNextInfo(int porterId)
{
    AiPorterUpgardeInfo info;
    const AiPorterData* data = GetAiPorterData(porterId);
    const DRRecruitmentConfig* row = GetDRPorterConfig(porterId);
    if (!data) return info;
    std::int64_t price = 0;
    // The steps go in a fixed order, unlock, cart, shoes, and the first one not yet taken is
    // offered.
    if (data->IsLock)
    {
        info._RecruitmentUpgradeType = RecruitmentUpgradeType::Porter;
        price = row ? row->UnlockPrice() : 0;
    }
    else if (data->PushCartLevel == 0)
    {
        info._RecruitmentUpgradeType = RecruitmentUpgradeType::Capacity;
        price = row ? row->PushcartPrice() : 0;
    }
    else if (data->ShoesLevel == 0)
    {
        info._RecruitmentUpgradeType = RecruitmentUpgradeType::Speed;
        price = row ? row->ShoesPrice() : 0;
    }
    else
    {
        info.IsMax = true;
        return info;
    }
    // A price of 300 at stage 2 becomes 200 with the Figure1 table and 150 with Figure2. At stage
    // 4 with Figure1, 1990 gives 1492.5 and, being 1000 or more, goes to the nearest ten, 1490. A
    // price of 0 or less stays as it is.
    info.Price = price > 0 ? MathTool::GetPrice(price, CurrentStage()) : price;
    return info;
}

void RecruitmentProxy::UpgardeSuccess(int porterId)
{
    // Read before the entry changes, because the entry's own state decides which step this is.
    const AiPorterUpgardeInfo next = GetUpgardeNextInfo(porterId);
    AiPorterData* data = GetAiPorterData(porterId);
    if (!data || next.IsMax)
    {
        engine::Log::Info("RecruitmentProxy: porter " + std::to_string(porterId) +
                          " has no step left to buy");
        return;
    }
    switch (next._RecruitmentUpgradeType)
    {
    case RecruitmentUpgradeType::Speed:
        data->ShoesLevel = 1;
        break;
    case RecruitmentUpgradeType::Capacity:
        data->PushCartLevel = 1;
        break;
    case RecruitmentUpgradeType::Porter:
        data->IsLock = false;
        break;
    }
    Save();
}

void RecruitmentProxy::SavePaidPrice(int porterId, int value)
{
    if (AiPorterData* data = GetAiPorterData(porterId)) data->PaidPrice = value;
    Save();
}

void RecruitmentProxy::ClearRecruitmentProxyData()
{
    m_model.AiPorterDataList.clear();
    Save();
    NewData();
}

} // namespace Quindle
