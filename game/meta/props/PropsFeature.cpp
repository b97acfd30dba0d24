// The props' proxy, grant kinds and screens.
#include "game/meta/props/PropsFeature.h"

#include "game/core/GameRegistry.h"
#include "game/datatables/DRProps.h"
#include "game/economy/Grants.h"
#include "game/economy/UserProxy.h"
#include "game/meta/props/PropsProxy.h"
#include "game/meta/props/forms/UIGacha.h"
#include "game/meta/props/forms/UIInitSkinChosen.h"
#include "game/meta/props/forms/UIProps.h"

namespace Quindle
{

namespace
{
void RegisterSlot(const char* key, PropsSlot slot)
{
    GrantKinds::Register(
        key,
        [](int id, int count)
        {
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
            for (int i = 0; i < count; ++i)
                UIPropsReward::Give({UserProxy::VipSkinId, UserProxy::VipTransportationId});
        },
        [](int id) { return id == 0 && PropsProxy::Get(); });
}
} // namespace

void PropsFeature::Register(GameRegistry& registry)
{
    // After the user proxy, whose older skin and vehicle lists a first start takes the props from.
    registry.AddProxy<PropsProxy>();
    registry.At(StartupMoment::ProxiesRegistered, "props grant kinds", &RegisterGrantKinds);
    registry.AddForm(UIFormType::Gacha, "Gacha#10044", &UIGacha::BuildLayout);
    registry.AddForm(UIFormType::UIProps, "UIProps#10045", &UIProps::BuildLayout);
    registry.AddForm(UIFormType::UIPropsDetail, "UIPropsDetail#10046", &UIPropsDetail::BuildLayout);
    registry.AddForm(UIFormType::UIPropsReward, "UIPropsReward#10047", &UIPropsReward::BuildLayout);
    registry.AddForm(UIFormType::UIInitSkinChosen, "UIInitSkinChosen#10024", &UIInitSkinChosen::BuildLayout);
}

} // namespace Quindle
