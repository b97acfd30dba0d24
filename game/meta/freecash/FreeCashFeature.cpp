// The free cash gift's proxy and dialog.
#include "game/meta/freecash/FreeCashFeature.h"

#include "game/core/GameRegistry.h"
#include "game/meta/freecash/FreeCashDialog.h"
#include "game/meta/freecash/FreeCashGiftProxy.h"

namespace Quindle
{

void FreeCashFeature::Register(GameRegistry& registry)
{
    registry.AddProxy<FreeCashGiftProxy>();
    registry.AddForm(UIFormType::FreeCashDialog, "FreeCashDialog#10028", &FreeCashDialog::BuildLayout);
}

} // namespace Quindle
