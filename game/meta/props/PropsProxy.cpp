// The player's props: holding, merging, wearing and the buffs of what is worn.
#include "game/meta/props/PropsProxy.h"

#include <algorithm>

#include "game/core/ProxyManager.h"
#include "game/datatables/DRProps.h"
#include "game/economy/UserProxy.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldSeat.h"

namespace Quindle
{

namespace
{
// Keeps the player's props in one saved model: which are held, at what level, in how many copies
// and which are worn. Copies add up in AddProps until MergeProps trades them for a level, and
// equipping marks entries as worn, from which the look and the summed buffs are read. Names, slots
// and buff values come from the DRProps table by id, so an entry without a row stays in the save
// but gives no look or buff. Changes end in Save, and those that touch what is worn refresh the
// standing world first.
const framework::DataTable<DRProps>* Table()
{
    return ProxyManager::Table<DRProps>();
}

PropsInfo Info(const DRProps& row, const UpgradedProps& props)
{
    return PropsInfo{&row, props};
}

// Accepts a null row and answers false, so callers can pass the result of a lookup straight in.
bool InSlot(const DRProps* row, PropsSlot slot)
{
    return row && row->Slot() == static_cast<int>(slot);
}
} // namespace

// Anything that isn't a vehicle counts as a skin, a missing row included.
PropsSlot PropsInfo::Slot() const
{
    return row && row->Slot() == static_cast<int>(PropsSlot::transpoter) ? PropsSlot::transpoter
                                                                         : PropsSlot::skin;
}

PropsProxy::PropsProxy(std::string proxyName) : BaseProxy(std::move(proxyName))
{
    // A stored model wins outright. Only without one are the old lists taken over, and saving at
    // once makes the next start load the result instead of inheriting again.
    if (auto stored = ReadModel<PropsModel>(ProxyName()))
    {
        m_model = std::move(*stored);
        return;
    }
    InheritOldProps();
    Save();
}

PropsProxy* PropsProxy::Get()
{
    return ProxyManager::HasInstance() ? ProxyManager::Instance().RetrieveProxy<PropsProxy>(RegistryName)
                                       : nullptr;
}

void PropsProxy::Save()
{
    SaveLive(ProxyName(), m_model);
}

const DRProps* PropsProxy::GetPropsConfig(int propsId)
{
    const auto* table = Table();
    return table ? table->GetDataRow([propsId](const DRProps& row) { return row.Id() == propsId; }) : nullptr;
}

// The pointer leads into the AllProps vector, so it must not be kept across AddProps, which may
// grow the vector and move its entries.
const UpgradedProps* PropsProxy::GetProps(int propsId) const
{
    for (const UpgradedProps& p : m_model.AllProps)
        if (p.PropsId == propsId) return &p;
    return nullptr;
}

UpgradedProps* PropsProxy::Find(int propsId)
{
    return const_cast<UpgradedProps*>(std::as_const(*this).GetProps(propsId));
}

// Needs both a table row and a held entry; an id with only one of them gives none.
std::optional<PropsInfo> PropsProxy::FindProps(int propsId) const
{
    const DRProps* row = GetPropsConfig(propsId);
    const UpgradedProps* props = GetProps(propsId);
    if (!row || !props) return std::nullopt;
    return Info(*row, *props);
}

// Turns the user model's old skin and vehicle lists into entries at level 1 with one copy, and the
// one in use stays worn. It needs the user proxy and the table to be there already, otherwise
// nothing is taken over.
void PropsProxy::InheritOldProps()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const auto* table = Table();
    if (!user || !table) return;
    const UserModel& model = user->userModel();
    const auto inherit = [&](const std::optional<std::vector<int>>& owned, PropsSlot slot, int using_)
    {
        if (!owned) return;
        for (const int oldId : *owned)
        {
            // The slot is matched along with the old id because skins and vehicles come from
            // separate lists, where the same number may stand for two different props.
            const DRProps* row =
                table->GetDataRow([&](const DRProps& r) { return InSlot(&r, slot) && r.OldId() == oldId; });
            // Old ids without a row are skipped, and so are repeats, which keeps one entry per
            // props.
            if (!row || HasProps(row->Id())) continue;
            m_model.AllProps.push_back({row->Id(), 1, using_ == row->OldId(), 1});
        }
    };
    inherit(model.PossesSkins, PropsSlot::skin, model.UsingSkin);
    inherit(model.PossessTransports, PropsSlot::transpoter, model.UsingTransport);
}

// Level 1 needs 3 copies, level 2 needs 4, and so on up to the level below MaxLevel. Outside that
// range the result is 0.
int PropsProxy::GetMergeCount(int currentLevel)
{
    return currentLevel >= 1 && currentLevel < MaxLevel ? currentLevel + 2 : 0;
}

// The red dot is lit by a first copy and by any copy that leaves enough for a merge. At level 1
// the first copy lights it, the second (2 of 3) is only saved and the third lights it again. At
// MaxLevel further copies are just counted.
void PropsProxy::AddProps(int propsId)
{
    if (UpgradedProps* held = Find(propsId))
    {
        ++held->Count;
        if (held->Level >= MaxLevel || held->Count < GetMergeCount(held->Level))
        {
            Save();
            return;
        }
    }
    else
        m_model.AllProps.push_back({propsId, 1, false, 1});
    LightRedDot();
    Save();
}

std::optional<UpgradedProps> PropsProxy::MergeProps(int propsId)
{
    UpgradedProps* held = Find(propsId);
    if (!held || held->Level >= MaxLevel) return std::nullopt;
    const int n = GetMergeCount(held->Level);
    if (held->Count < n) return std::nullopt;
    // The merged props itself remains as one copy. With 5 copies at level 1, 3 are used and 5 - 3
    // + 1 = 3 remain at level 2, one short of the 4 needed next.
    held->Count = held->Count - n + 1;
    held->Level += 1;
    // Copied out so the caller gets the state after the merge and no pointer into the vector. The
    // world is refreshed only for worn props, as others change neither look nor buffs.
    const UpgradedProps merged = *held;
    if (merged.Equipped) RefreshWorld();
    Save();
    return merged;
}

void PropsProxy::EquipProps(PropsSlot slot, int propsId)
{
    // Sets the flag on every entry of the slot, which takes off the old props in the same pass and
    // leaves one worn at most; the other slot is untouched. If the id isn't held in this slot, the
    // slot ends up with nothing worn.
    for (UpgradedProps& p : m_model.AllProps)
        if (InSlot(GetPropsConfig(p.PropsId), slot)) p.Equipped = p.PropsId == propsId;
    RefreshWorld();
    Save();
}

void PropsProxy::UnequipProps(PropsSlot slot)
{
    // After this the skin slot still reports the default skin through GetEquippedProps, while the
    // vehicle slot reports none.
    for (UpgradedProps& p : m_model.AllProps)
        if (InSlot(GetPropsConfig(p.PropsId), slot)) p.Equipped = false;
    RefreshWorld();
    Save();
}

int PropsProxy::RowBuff(const DRProps& row, PropsBuffType buffType, int level)
{
    // Stays null for a buff type the switch doesn't list, which then gives 0.
    const std::vector<std::int32_t>* values = nullptr;
    switch (buffType)
    {
    case PropsBuffType::BossSpeed:
        values = &row.SpeedBuff();
        break;
    case PropsBuffType::Money:
        values = &row.MoneyBuff();
        break;
    case PropsBuffType::BossCapacity:
        values = &row.CapacityBuff();
        break;
    case PropsBuffType::PorterSpeed:
        values = &row.PorterSpeedBuff();
        break;
    case PropsBuffType::PorterCapacity:
        values = &row.PorterCapacityBuff();
        break;
    case PropsBuffType::WaitorSpeed:
        values = &row.WaitorSpeedBuff();
        break;
    case PropsBuffType::WaitorCapacity:
        values = &row.WaitorCapacityBuff();
        break;
    case PropsBuffType::WorkerEffeciency:
        values = &row.WorkerEfficiencyBuff();
        break;
    case PropsBuffType::OverseerCD:
        values = &row.OverseerCDBuff();
        break;
    }
    // A level the row has no value for (a damaged save's level 0 or 9) gives nothing rather than reading
    // past the array.
    if (!values || level < 1 || level > static_cast<int>(values->size())) return 0;
    // Levels start at 1 and the array at 0: with values {5, 10, 15}, level 2 gives 10.
    return (*values)[static_cast<std::size_t>(level - 1)];
}

int PropsProxy::GetBuffValue(PropsBuffType buffType) const
{
    int sum = 0;
    // Adds the worn skin and the worn vehicle together, each at its own level. The default skin
    // that GetEquippedProps falls back to has no worn entry here and so adds nothing.
    for (const UpgradedProps& p : m_model.AllProps)
        if (p.Equipped)
            if (const DRProps* row = GetPropsConfig(p.PropsId)) sum += RowBuff(*row, buffType, p.Level);
    return sum;
}

std::vector<PropsInfo> PropsProxy::GetAllProps(PropsSlot slot) const
{
    std::vector<PropsInfo> out;
    for (const UpgradedProps& p : m_model.AllProps)
    {
        // The default skin is left out of the list even when it is held.
        if (p.PropsId == DefaultSkinId) continue;
        const DRProps* row = GetPropsConfig(p.PropsId);
        if (InSlot(row, slot)) out.push_back(Info(*row, p));
    }
    return out;
}

std::optional<PropsInfo> PropsProxy::GetEquippedProps(PropsSlot slot) const
{
    for (const UpgradedProps& p : m_model.AllProps)
    {
        if (!p.Equipped) continue;
        const DRProps* row = GetPropsConfig(p.PropsId);
        if (InSlot(row, slot)) return Info(*row, p);
    }
    // The fallback entry is made up on the spot and not added to the model, so asking for the worn
    // skin changes nothing in the save.
    if (slot == PropsSlot::skin)
        if (const DRProps* row = GetPropsConfig(DefaultSkinId))
            return Info(*row, UpgradedProps{DefaultSkinId, 1, true, 1});
    return std::nullopt;
}

std::vector<PropsInfo> PropsProxy::GetAllUnavailableProps(PropsSlot slot) const
{
    std::vector<PropsInfo> out;
    const auto* table = Table();
    if (!table) return out;
    // These entries are made for the answer only, from rows of the slot the player doesn't hold.
    for (const DRProps* row : table->GetAllDataRows())
        if (InSlot(row, slot) && !HasProps(row->Id())) out.push_back(Info(*row, {row->Id(), 1, false, 0}));
    return out;
}

void PropsProxy::RefreshWorld()
{
    if (World* gm = WorldSeat::Standing()) gm->DressPlayer();
    PlayerBuffHelper::FreshAllBuffEffect(WorldSeat::Standing());
}

void PropsProxy::LightRedDot()
{
    // The flag is set before the refresh because the button's badge reads it then. With no world
    // standing it stays in the settings until the button is next drawn. The slot name must match
    // PropsButton::SlotName.
    ProxyManager::Settings().SetBool(RedDotKey, true);
    if (World* gm = WorldSeat::Standing())
        if (WorldMainForm* form = gm->mainform) form->RefreshSlot("Props");
}

} // namespace Quindle
