// The props' answers to the world.
#include "game/startup/PropsWiring.h"

#include "game/datatables/DRProps.h"
#include "game/meta/props/PropsButton.h"
#include "game/meta/props/PropsProxy.h"
#include "game/meta/props/forms/UIGacha.h"
#include "game/meta/props/forms/UIProps.h"
#include "game/world/WorldWiring.h"

namespace Quindle
{

namespace
{
// Answers the world's questions about props from PropsProxy. Wire stores callbacks in WorldWiring,
// and those that read or change props fetch the proxy at call time, so no proxy pointer is kept,
// and a call made while there is none gives null, 0 or no effect. PropsReport, reached through the
// "props" report part, reads the same proxy for the props held, the two slots worn and the buff
// values.
nlohmann::json PropsReport()
{
    nlohmann::json out = nlohmann::json::object();
    const PropsProxy* props = PropsProxy::Get();
    if (!props) return out;
    // Made an array explicitly, so a player with no props gets [] rather than null.
    nlohmann::json held = nlohmann::json::array();
    for (const UpgradedProps& p : props->Model().AllProps)
        held.push_back({{"id", p.PropsId}, {"level", p.Level}, {"count", p.Count}, {"equipped", p.Equipped}});
    out["held"] = held;
    const auto worn = [props](PropsSlot slot) -> nlohmann::json
    {
        const std::optional<PropsInfo> info = props->GetEquippedProps(slot);
        // Null stands for an empty slot and also for a worn prop without a table row; the key is
        // written either way.
        if (!info || !info->row) return nullptr;
        return {{"id", info->row->Id()}, {"name", info->row->Desc()}, {"level", info->props.Level}};
    };
    out["skin"] = worn(PropsSlot::skin);
    out["vehicle"] = worn(PropsSlot::transpoter);
    nlohmann::json buffs = nlohmann::json::object();
    const std::pair<const char*, PropsBuffType> kinds[] = {
        {"speed", PropsBuffType::BossSpeed},
        {"cash", PropsBuffType::Money},
        {"carry", PropsBuffType::BossCapacity},
        {"porterSpeed", PropsBuffType::PorterSpeed},
        {"porterCarry", PropsBuffType::PorterCapacity},
        {"waiterSpeed", PropsBuffType::WaitorSpeed},
        {"waiterCarry", PropsBuffType::WaitorCapacity},
        {"workerEfficiency", PropsBuffType::WorkerEffeciency},
        {"overseerCooldown", PropsBuffType::OverseerCD},
    };
    for (const auto& [name, type] : kinds)
        buffs[name] = props->GetBuffValue(type);
    out["buffs"] = buffs;
    return out;
}
} // namespace

void PropsWiring::Wire(WorldWiring& wiring)
{
    wiring.EquippedProps = [](int slot) -> const DRProps*
    {
        const PropsProxy* props = PropsProxy::Get();
        // The slot arrives as a plain int, so it is checked before the cast: 1 and 2 pass, while 0
        // or 3 gives null.
        if (!props || (slot != 1 && slot != 2)) return nullptr;
        const std::optional<PropsInfo> info = props->GetEquippedProps(static_cast<PropsSlot>(slot));
        return info ? info->row : nullptr;
    };
    wiring.PropsBuffValue = [](PropsBuffType type)
    {
        const PropsProxy* props = PropsProxy::Get();
        return props ? props->GetBuffValue(type) : 0;
    };
    // Everyone's first look, worn from the first level's first entry on.
    wiring.GiveDefaultLook = []
    {
        PropsProxy* props = PropsProxy::Get();
        // Holding the default skin ends the call, so a repeat neither adds it twice nor puts it
        // back over a look chosen since.
        if (!props || props->HasProps(PropsProxy::DefaultSkinId)) return;
        props->AddProps(PropsProxy::DefaultSkinId);
        props->EquipProps(PropsSlot::skin, PropsProxy::DefaultSkinId);
    };
    wiring.StartPropsGuide = [](int propsId, int type)
    {
        // The range is checked before the cast to PropsGuideType: 3 goes through, while 4 or -1
        // leaves with no guide requested and no button guide shown.
        if (type < 0 || type > 3) return;
        UIProps::RequestGuide(propsId, static_cast<PropsGuideType>(type));
        PropsButton::ShowGuide();
    };
    wiring.ReportParts["props"] = [](const World&) { return PropsReport(); };
}

} // namespace Quindle
