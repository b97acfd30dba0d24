// The tutorials' proxy and forms.
#include "game/guides/GuidesFeature.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameRegistry.h"
#include "game/guides/hints/FeatureHintPanel.h"
#include "game/guides/newuser/NewUserGuideUI.h"
#include "game/guides/newuser/UINormalGuide.h"
#include "game/guides/newuser/UIOrderClientGuide.h"
#include "game/guides/newuser/VideoTicketGuideDialog.h"
#include "game/guides/task/TaskGuideProxy.h"
#include "game/guides/treasure/GuideTreasureBox.h"
#include "game/world/kernel/WorldServices.h"

namespace Quindle
{

namespace
{
// The tutorials' hint panels, as the world's screens ask for them.
class GuidesServed final : public GuidePort
{
public:
    engine::Transform* BuildPanel(int assetId, engine::Transform& parent) override
    {
        FeatureHintPanel* panel = FeatureHintPanel::CreateUnder(assetId, parent.GetGameObject());
        return panel ? &panel->GetTransform() : nullptr;
    }
    void HidePanelMask(engine::Transform& panel) override
    {
        if (auto* hint = panel.GetGameObject().GetComponent<FeatureHintPanel>()) hint->HideMask();
    }
};
} // namespace

void GuidesFeature::Register(GameRegistry& registry)
{
    WorldServices& world = registry.Get<WorldServices>();
    world.guides = std::make_shared<GuidesServed>();
    world.units["guide treasure box"] = &GuideTreasureBox::AddUnit;
    registry.AddProxy<TaskGuideProxy>();
    registry.AddForm(UIFormType::UINormalGuide, "UINormalGuide#10007", &UINormalGuide::BuildLayout);
    registry.AddForm(UIFormType::UIClientGuide, "UIClientGuide#10033", &UIOrderClientGuide::BuildLayout);
    registry.AddForm(UIFormType::NewUserGuideUI, "NewUserGuideUI#10086", &NewUserGuideUI::BuildLayout);
    registry.AddForm(UIFormType::VideoTicketGuideDialog, "VideoTicketGuideDialog#10096",
                     &VideoTicketGuideDialog::BuildLayout);
}

} // namespace Quindle
