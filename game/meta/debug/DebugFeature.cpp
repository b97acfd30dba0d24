// The developer panel's steps and forms.
#include "game/meta/debug/DebugFeature.h"

#include "game/core/GameRegistry.h"
#include "game/meta/debug/DebugDialog.h"
#include "game/meta/debug/DebugHandler.h"
#include "game/meta/debug/TappetBackDoorUI.h"

namespace Quindle
{

void DebugFeature::Register(GameRegistry& registry)
{
    registry.At(StartupMoment::PreloadLeft, "developer panel",
                [] { DebugHandler::Instance().RequestConfig(); });
    registry.AddForm(UIFormType::Debug, "Debug#10998", &DebugDialog::BuildLayout);
    registry.AddForm(UIFormType::TappetBackDoor, "TappetBackDoor#10996", &TappetBackDoorUI::BuildLayout);
}

} // namespace Quindle
