// The props' proxy, grant kinds, screens and slot; what the world and the store ask of them, their report
// and their test hooks.
#include "game/meta/props/PropsFeature.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/core/GameEntry.h"
#include "game/core/GameRegistry.h"
#include "game/core/TestHookList.h"
#include "game/datatables/DRProps.h"
#include "game/economy/Grants.h"
#include "game/economy/UserProxy.h"
#include "game/meta/props/PropsButton.h"
#include "game/meta/props/PropsDraw.h"
#include "game/meta/props/PropsProxy.h"
#include "game/meta/props/forms/UIGacha.h"
#include "game/meta/props/forms/UIInitSkinChosen.h"
#include "game/meta/props/forms/UIProps.h"
#include "game/services/forms/IAPStoreUI.h"
#include "game/ui/MainFormSlots.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/PlayingWorld.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldSeat.h"
#include "game/world/kernel/WorldServices.h"
#include "game/world/player/PlayerBuffHelper.h"

namespace Quindle
{

namespace
{
// In the left column's folding list, its last button.
constexpr int SlotOrder = 80;

// Connects the props to the rest of the game: grant kinds, the world's port, the run report,
// forms, the main screen slot, the store's draw and test hooks. Register does the wiring at
// startup and puts off the grant kinds and the store's draw to later startup moments. The
// callbacks fetch PropsProxy when they run instead of keeping a pointer, and the port and report
// answer with a null, zero or empty result while there is no proxy. Guides asked for by the world
// are queued in UIProps, and PropsButton points the player to them.
void RegisterSlot(const char* key, PropsSlot slot)
{
    // The first callback gives the props and the second tells whether an id is valid for the kind.
    // The slot is compared only in the second, so a vehicle's id fails the check under the skin
    // kind, while AddProps itself would store any id.
    GrantKinds::Register(
        key,
        [](int id, int count)
        {
            // Copies go in one at a time, so AddProps compares the count with the merge threshold
            // after each. A count of 0 or less gives nothing.
            if (PropsProxy* props = PropsProxy::Get())
                for (int i = 0; i < count; ++i)
                    props->AddProps(id);
        },
        [slot](int id)
        {
            const DRProps* row = PropsProxy::GetPropsConfig(id);
            return PropsProxy::Get() && row && row->Slot() == static_cast<int>(slot);
        });
}

void RegisterGrantKinds()
{
    RegisterSlot(PropsFeature::SkinKind, PropsSlot::skin);
    RegisterSlot(PropsFeature::VehicleKind, PropsSlot::transpoter);
    // The VIP pack's look: its skin and vehicle, credited at once and then revealed.
    GrantKinds::Register(
        PropsFeature::VipLookKind,
        [](int, int count)
        {
            // The grant's id is ignored here because the pair is fixed; the check below accepts
            // only id 0 for this kind.
            for (int i = 0; i < count; ++i)
                UIPropsReward::Give({UserProxy::VipSkinId, UserProxy::VipTransportationId});
        },
        [](int id) { return id == 0 && PropsProxy::Get(); });
}
// The props' answers to the world.
class PropsServed final : public PropsPort
{
public:
    const DRProps* Equipped(int slot) const override
    {
        const PropsProxy* props = PropsProxy::Get();
        // The slot arrives as a plain int, so anything but 1 or 2 is turned away before the cast
        // to PropsSlot.
        if (!props || (slot != 1 && slot != 2)) return nullptr;
        const std::optional<PropsInfo> info = props->GetEquippedProps(static_cast<PropsSlot>(slot));
        // The row belongs to the data table and not to the local info, so the pointer stays usable
        // after this returns. The level is not passed on; buffs by level come through BuffValue.
        return info ? info->row : nullptr;
    }
    int BuffValue(PropsBuffType type) const override
    {
        const PropsProxy* props = PropsProxy::Get();
        return props ? props->GetBuffValue(type) : 0;
    }
    // Everyone's first look, worn from the first level's first entry on.
    void GiveDefaultLook() override
    {
        PropsProxy* props = PropsProxy::Get();
        // Holding the default skin already ends the call, so calling again adds no second copy and
        // doesn't take off a look the player has chosen since.
        if (!props || props->HasProps(PropsProxy::DefaultSkinId)) return;
        props->AddProps(PropsProxy::DefaultSkinId);
        props->EquipProps(PropsSlot::skin, PropsProxy::DefaultSkinId);
    }
    void StartGuide(int propsId, int guideType) override
    {
        // The guide type is a plain int from the caller; one outside 0 to DrawGuide is dropped
        // before the cast, with nothing queued.
        if (guideType < 0 || guideType > DrawGuide) return;
        // The request has to come before ShowGuide, which returns at once when no guide is
        // pending.
        UIProps::RequestGuide(propsId, static_cast<PropsGuideType>(guideType));
        PropsButton::ShowGuide();
    }
    void RequestGuide(int propsId, int guideType) override
    {
        // Takes the same range as StartGuide but only queues the guide, without starting the hand
        // or refreshing the button.
        if (guideType < 0 || guideType > DrawGuide) return;
        UIProps::RequestGuide(propsId, static_cast<PropsGuideType>(guideType));
    }
    void OpenFreeDraw(std::function<void()> closed) override
    {
        // Passes no draw and takes no diamonds here, whereas PropsDraw::Buy hands the form a draw
        // that is already paid for and credited.
        UIGacha::Show(UIGacha::Data{GachaType::Normal, std::move(closed), std::nullopt});
    }
};

// The run report's part of the props: what is held and worn, and what each buff gives.
nlohmann::json PropsReport()
{
    nlohmann::json out = nlohmann::json::object();
    const PropsProxy* props = PropsProxy::Get();
    if (!props) return out;
    nlohmann::json held = nlohmann::json::array();
    // Lists the saved entries as they are, without looking up their rows, so an id the table
    // doesn't know still appears.
    for (const UpgradedProps& p : props->Model().AllProps)
        held.push_back({{"id", p.PropsId}, {"level", p.Level}, {"count", p.Count}, {"equipped", p.Equipped}});
    out["held"] = held;
    const auto worn = [props](PropsSlot slot) -> nlohmann::json
    {
        const std::optional<PropsInfo> info = props->GetEquippedProps(slot);
        // An empty slot is reported as JSON null. The skin can still show the default one when no
        // held skin is worn, because GetEquippedProps falls back to it.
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
    // Each value is the sum over everything worn, not that of a single props.
    for (const auto& [name, type] : kinds)
        buffs[name] = props->GetBuffValue(type);
    out["buffs"] = buffs;
    return out;
}
// "props-draw": over the world alone the props screen opens, and its Draw is tapped once it is there.
TestHook DrawHook()
{
    TestHook hook;
    hook.name = "props-draw";
    hook.start = [](std::string_view) -> TestHook::Step
    {
        // The opened flag lives in the returned closure, so each start of the hook begins with
        // false and asks for the screen at most once. The step gives false while it waits and true
        // once the draw has been tapped.
        return [opened = false]() mutable
        {
            framework::UIManager* ui = GameEntry::UI();
            World* gm = WorldSeat::Standing();
            // Holds back until the UI, a world with its main form and the playing state are all
            // there, as the step may run before any of them.
            if (!ui || !gm || !gm->mainform || gm->gameState() != GameState::Playing) return false;
            if (auto* props = dynamic_cast<UIProps*>(UIComponentExtend::GetUIForm(*ui, UIFormType::UIProps)))
            {
                engine::Log::Info("Test hook: a draw on the props screen");
                props->ClickGacha1();
                return true;
            }
            // Waits for other mutex screens to close before opening the props screen; the form is
            // then looked for on a later call.
            if (!opened && !UIComponentExtend::HasMutexUI(*ui))
            {
                opened = true;
                UIProps::Show();
            }
            return false;
        };
    };
    return hook;
}
} // namespace

// Whatever needs other parts to be in place is handed over as a callback for a named startup
// moment. The store's callback passes no close action and true for toastWhenShort, so a player
// short of diamonds gets a toast from Buy.
void PropsFeature::Register(GameRegistry& registry)
{
    WorldServices& world = registry.Get<WorldServices>();
    // Must be set for the world to reach the props, since it asks through this port and not
    // through PropsProxy.
    world.props = std::make_shared<PropsServed>();
    world.report["props"] = [](const World&) { return PropsReport(); };
    // After the user proxy, whose older skin and vehicle lists a first start takes the props from.
    registry.AddProxy<PropsProxy>();
    // Waits until the proxies are registered, so the kinds are not set up before PropsProxy has
    // its place.
    registry.At(StartupMoment::ProxiesRegistered, "props grant kinds", &RegisterGrantKinds);
    registry.AddForm(UIFormType::Gacha, "Gacha#10044", &UIGacha::BuildLayout);
    registry.AddForm(UIFormType::UIProps, "UIProps#10045", &UIProps::BuildLayout);
    registry.AddForm(UIFormType::UIPropsDetail, "UIPropsDetail#10046", &UIPropsDetail::BuildLayout);
    registry.AddForm(UIFormType::UIPropsReward, "UIPropsReward#10047", &UIPropsReward::BuildLayout);
    registry.AddForm(UIFormType::UIInitSkinChosen, "UIInitSkinChosen#10024", &UIInitSkinChosen::BuildLayout);
    // Passes the function and not a finished description, so Desc is run by whoever reads the
    // list.
    registry.Get<MainFormSlotList>().Add(SlotOrder, &PropsButton::Desc);
    // The store's treasure boxes pay for the props' draw, which takes their diamonds as it happens.
    registry.At(
        StartupMoment::FormsRegistered, "store's props draw",
        [] { IAPStoreUI::TreasureDraw = [](GachaType type) { return PropsDraw::Buy(type, {}, true); }; });
    TestHookList& hooks = registry.Get<TestHookList>();
    hooks.Add(DrawHook());
    // The first callback is the condition, a playing world, and the second opens the choice,
    // provided its form is built.
    hooks.Once(
        "first-look", TestHookGate::World, [] { return PlayingWorld() != nullptr; },
        []
        {
            engine::Log::Info("Test hook: the first-look choice opens");
            UIComponentExtend::OpenIfBuilt(UIFormType::UIInitSkinChosen);
        });
}

} // namespace Quindle
