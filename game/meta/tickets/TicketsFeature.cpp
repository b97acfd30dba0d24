// The video tickets' dialog.
#include "game/meta/tickets/TicketsFeature.h"

#include "game/core/GameRegistry.h"
#include "game/meta/tickets/VideoTicketDialog.h"

namespace Quindle
{

// Adds the video ticket dialog to the registry's forms, tying its form type and name to its layout
// function.
void TicketsFeature::Register(GameRegistry& registry)
{
    registry.AddForm(UIFormType::VideoTicketDialog, "VideoTicketDialog#10095",
                     &VideoTicketDialog::BuildLayout);
}

} // namespace Quindle
