// The developer panel's steps, forms and corner button.
#include "game/meta/debug/DebugFeature.h"

#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/core/AppInfo.h"
#include "game/core/GameRegistry.h"
#include "game/core/GuideLinks.h"
#include "game/meta/debug/DebugDialog.h"
#include "game/meta/debug/DebugHandler.h"
#include "game/meta/debug/TappetBackDoorUI.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/MainFormSlots.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
// The last of the main screen's slots.
constexpr int SlotOrder = 170;
constexpr int DebugForm = 10998;

// The developer panel's button in the corner: only while the debug switch is on (a run started with
// --debug-panel).
MainFormSlotDesc Slot()
{
    MainFormSlotDesc desc;
    desc.name = "Debug";
    desc.place = MainFormPlace::Screen;
    desc.startsHidden = true;
    desc.widget = [](GameObject& parent, const MainFormSlotDesc& self) -> engine::ui::RectTransform&
    {
        engine::ui::Button& debug =
            B::Button(parent, self.name, LabelText::None(), {0, 0}, {20, 20}, {90, 90}, FormStyle::Red);
        B::Picture(debug.GetGameObject(), "Icon", "gear", B::Centre, {0, 0}, {60, 60});
        return engine::ui::RectOf(debug.GetGameObject());
    };
    desc.shown = [] { return DebugHandler::Instance().EnableDebug(); };
    desc.onClick = [](MainFormSlot&, int)
    {
        if (DebugHandler::Instance().EnableDebug()) UIComponentExtend::OpenIfBuilt(DebugForm);
    };
    return desc;
}

// The run's switch, and the tutorials' old save that the panel can make.
void Join(const GameRegistry& registry)
{
    DebugHandler::SetRunFlag(AppInfo::DebugPanel);
    const GuideLinks* links = registry.Find<GuideLinks>();
    DebugHandler::Instance().TaskGuideOldSave = links ? links->Find<void()>("task guide old save") : nullptr;
}
} // namespace

void DebugFeature::Register(GameRegistry& registry)
{
    registry.At(StartupMoment::PreloadLeft, "developer panel",
                [] { DebugHandler::Instance().RequestConfig(); });
    registry.AddForm(UIFormType::Debug, "Debug#10998", &DebugDialog::BuildLayout);
    registry.AddForm(UIFormType::TappetBackDoor, "TappetBackDoor#10996", &TappetBackDoorUI::BuildLayout);
    registry.At(StartupMoment::ScenesRegistered, "developer panel's switch", &Join);
    registry.Get<MainFormSlotList>().Add(SlotOrder, &Slot);
}

} // namespace Quindle
