// The main screen's slots: start-up's own and the ones the features registered, in the order of their keys.
#include "game/startup/MainFormSlotsWiring.h"

#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/startup/GameFeatures.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
constexpr int SettingsForm = 10001;
constexpr int StoreForm = 10015;

MainFormSlotDesc Settings()
{
    MainFormSlotDesc desc;
    desc.name = "Settings";
    desc.order = MainFormSlotsWiring::SettingsOrder;
    desc.place = MainFormPlace::Left;
    desc.row = 0;
    desc.icon = "gear";
    desc.label = TextId{54013};
    desc.top = Color::FromBytes(150, 170, 190);
    desc.bottom = Color::FromBytes(90, 110, 136);
    desc.onClick = [](MainFormSlot& slot, int)
    {
        if (MainFormHost* host = slot.Host())
        {
            host->OpenOrSoon(SettingsForm);
            host->FoldList();
        }
    };
    return desc;
}

MainFormSlotDesc Store()
{
    MainFormSlotDesc desc;
    desc.name = "Store";
    desc.order = MainFormSlotsWiring::StoreOrder;
    desc.place = MainFormPlace::Right;
    desc.row = 0;
    desc.icon = "diamond";
    desc.label = TextId{54012};
    desc.top = Color::FromBytes(120, 200, 255);
    desc.bottom = Color::FromBytes(40, 120, 230);
    // From the second level on.
    desc.shown = []
    {
        const UserProxy* u = ProxyManager::Get<UserProxy>();
        return (u ? u->MaxLevel() : 1) > 1;
    };
    desc.onClick = [](MainFormSlot& slot, int)
    {
        if (slot.Host()) slot.Host()->OpenOrSoon(StoreForm);
        AnalyticsEvents::RecordIapStoreShow();
    };
    return desc;
}

} // namespace

std::shared_ptr<const MainFormSlots> MainFormSlotsWiring::Make()
{
    auto slots = std::make_shared<MainFormSlots>();
    // Start-up's own two buttons, then the features' slots: the keys put each where it stands.
    slots->Add(Settings());
    slots->Add(Store());
    if (const MainFormSlotList* features = GameFeatures::Registry().Find<MainFormSlotList>())
        for (MainFormSlotDesc& desc : features->Make())
            slots->Add(std::move(desc));
    return slots;
}

} // namespace Quindle
