// The tutorials' proxy and forms.
#include "game/guides/GuidesFeature.h"

#include "game/core/GameRegistry.h"
#include "game/guides/newuser/NewUserGuideUI.h"
#include "game/guides/newuser/UINormalGuide.h"
#include "game/guides/newuser/UIOrderClientGuide.h"
#include "game/guides/newuser/VideoTicketGuideDialog.h"
#include "game/guides/task/TaskGuideProxy.h"

namespace Quindle
{

void GuidesFeature::Register(GameRegistry& registry)
{
    registry.AddProxy<TaskGuideProxy>();
    registry.AddForm(UIFormType::UINormalGuide, "UINormalGuide#10007", &UINormalGuide::BuildLayout);
    registry.AddForm(UIFormType::UIClientGuide, "UIClientGuide#10033", &UIOrderClientGuide::BuildLayout);
    registry.AddForm(UIFormType::NewUserGuideUI, "NewUserGuideUI#10086", &NewUserGuideUI::BuildLayout);
    registry.AddForm(UIFormType::VideoTicketGuideDialog, "VideoTicketGuideDialog#10096",
                     &VideoTicketGuideDialog::BuildLayout);
}

} // namespace Quindle
