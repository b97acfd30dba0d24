// The daily sign-in's saved state.
#include "game/meta/signin/SignInV2Proxy.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRSignInRewardItem.h"
#include "game/datatables/DRSignInV2Data.h"

namespace Quindle
{

// Keeps the sign-in's progress and joins each saved day to its table rows. The constructor
// restores the stored model or builds a new one from the day table; after that, each setter
// changes one part of the model and saves it whole. Entries hold only a day number and flags, so
// prizes are looked up afresh on every call. The steps of one sign-in are separate setters, put in
// order by SignInV2Manger::SignIn.
const DRSignInV2Data* SignInV2Data::DRSignIn() const
{
    const auto* table = ProxyManager::Table<DRSignInV2Data>();
    return table ? table->GetDataRow(Id) : nullptr;
}

std::vector<const DRSignInRewardItem*> SignInV2Data::DRSignInRewardItems() const
{
    std::vector<const DRSignInRewardItem*> out;
    const DRSignInV2Data* day = DRSignIn();
    const auto* table = ProxyManager::Table<DRSignInRewardItem>();
    if (!day || !table) return out;
    const std::vector<std::int32_t>& ids = day->PrizeItem();
    // Walking the table and not the ids gives the table's order: ids 5 and 2 come out as 2, 5 if
    // the table lists them so. An id without a row is left out, and a repeated id adds its row
    // once.
    for (const DRSignInRewardItem* row : table->GetAllDataRows())
        if (std::find(ids.begin(), ids.end(), row->Id()) != ids.end()) out.push_back(row);
    return out;
}

std::string SignInV2Data::RecordType() const
{
    const auto rows = DRSignInRewardItems();
    // Several prizes are settled before any kind is read, so the switch only deals with a single
    // row.
    if (rows.size() > 1) return "bonus";
    if (rows.empty()) return "";
    switch (static_cast<SignInGiftV2Type>(rows[0]->RewardType()))
    {
    case SignInGiftV2Type::Cash:
        return "cash";
    case SignInGiftV2Type::Diamond:
        return "diamond";
    case SignInGiftV2Type::Skin:
        return "skins";
    case SignInGiftV2Type::Transportation:
        return "transport";
    default:
        return "";
    }
}

int SignInV2Data::RewardCount() const
{
    const auto rows = DRSignInRewardItems();
    // The first row alone speaks for the day, even when it has several prizes.
    return rows.empty() ? 0 : rows[0]->NormalCount();
}

int SignInV2Data::AdRewardCount() const
{
    const auto rows = DRSignInRewardItems();
    return rows.empty() ? 0 : rows[0]->RwAdCount();
}

SignInV2Proxy::SignInV2Proxy(std::string proxyName) : BaseProxy(std::move(proxyName))
{
    // A stored model is taken as it is; the day table is read only when there is none, so later
    // table changes don't reach a saved program.
    if (auto stored = ReadModel<SignInV2Model>(ProxyName()))
    {
        m_model = std::move(*stored);
        return;
    }
    if (const auto* table = ProxyManager::Table<DRSignInV2Data>())
        for (const DRSignInV2Data* row : table->GetAllDataRows())
            if (row->Version() == ProgramVersion) m_model.ListData.push_back({row->DayIndex()});
    Save();
}

SignInV2Proxy* SignInV2Proxy::Get()
{
    if (!ProxyManager::HasInstance()) return nullptr;
    return ProxyManager::Instance().RetrieveProxy<SignInV2Proxy>(RegistryName);
}

void SignInV2Proxy::SignIn(int id)
{
    // Marks the entry only; the count and the time have their own setters. An id that matches no
    // entry changes nothing, though the model is still saved.
    for (SignInV2Data& d : m_model.ListData)
        if (d.Id == id) d.HasSign = true;
    Save();
}

void SignInV2Proxy::DoublePrize(int dayId)
{
    for (SignInV2Data& d : m_model.ListData)
        if (d.Id == dayId) d.HasDouble = true;
    Save();
}

void SignInV2Proxy::GainReward(int dayId)
{
    for (SignInV2Data& d : m_model.ListData)
        if (d.Id == dayId) d.HasGainReward = true;
    Save();
}

void SignInV2Proxy::SetSignInDayCount(int count)
{
    m_model.SignInDayCount = count;
    engine::Log::Info("SetSignInDayCount" + std::to_string(count));
    Save();
}

void SignInV2Proxy::SetLastSignInTs(std::int64_t ts)
{
    m_model.LastSignInTs = ts;
    Save();
}

void SignInV2Proxy::Save()
{
    // Written under the same name the constructor reads, so both must keep using ProxyName().
    SaveLive(ProxyName(), m_model);
}

} // namespace Quindle
