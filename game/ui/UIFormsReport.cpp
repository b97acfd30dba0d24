// The open forms in the run report.
#include "game/ui/UIFormsReport.h"

#include "engine/app/RunReport.h"
#include "framework/ui/UIManager.h"
#include "game/ui/UGuiForm.h"

namespace Quindle
{

// Feeds the run report through a callback rather than a snapshot, so the manager's forms are
// walked anew each time the section is asked for; a form that is not a UGuiForm is left out.
nlohmann::json UIFormsReport::OpenFormIds(const framework::UIManager& ui)
{
    nlohmann::json ids = nlohmann::json::array();
    for (framework::UIFormLogic* form : ui.GetAllLoadedUIForms())
        if (auto* gui = dynamic_cast<UGuiForm*>(form)) ids.push_back(gui->UIType());
    return ids;
}

int UIFormsReport::Register(const framework::UIManager& ui)
{
    // The callback keeps this pointer, so the manager must outlive the section.
    const framework::UIManager* manager = &ui;
    return engine::RunReport::AddSection("forms", [manager] { return OpenFormIds(*manager); });
}

} // namespace Quindle
