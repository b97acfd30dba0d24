// The ad-fail popup's look: a dark mask, a panel with the title and the message, and the confirm button.
#include "game/services/forms/DWAdFailPopup.h"

#include "game/services/ServiceTextIds.h"
#include "game/services/forms/ServiceLayout.h"

namespace Quindle
{

using namespace ServiceLayout;

// Object names are a contract here: InitItems looks up "Panel", "ComfirmBtn", "Text", "TitleText"
// and "BodyText", and finds the button by the path "Panel/ComfirmBtn", so the button must stay a
// direct child of the panel.
void DWAdFailPopup::BuildTemplate(GameObject& root)
{
    root.SetName(TemplateName);
    B::DimMask(root).color = Color(0, 0, 0, 0.72f);
    RoundedBox& panel =
        B::Box(root, "Panel", B::Centre, {0, 0}, {900, 700}, FormStyle::PanelTop, FormStyle::PanelBottom, 48);
    panel.borderWidth = 10;
    panel.borderColor = FormStyle::PanelEdge;
    panel.shadowOffset = {0, -18};
    Icon(panel.GetGameObject(), "Icon", "video", B::Top, {0, -50}, 170, Color::FromBytes(170, 110, 240));
    B::Title(panel.GetGameObject(), "TitleText", LabelText::None(), 66, B::Top, {0, -240}, {820, 100},
             Color::FromBytes(90, 40, 130, 235));
    // The message comes from the caller at any length, so it may shrink from 44 to 26. Its box
    // ends 500 below the panel's top, 350 + 150, just where the button begins, 700 - 60 - 140.
    engine::ui::Text& body =
        B::Label(panel.GetGameObject(), "BodyText", LabelText::None(), 44, FormStyle::Ink,
                 TextAnchor::MiddleCenter, B::Top, {0, -350}, {800, 150});
    body.resizeTextForBestFit = true;
    body.resizeTextMinSize = 26;
    body.resizeTextMaxSize = 44;
    engine::ui::Text* label = nullptr;
    B::Button(panel.GetGameObject(), "ComfirmBtn", LabelText::None(), B::Bottom, {0, 60}, {400, 140},
              FormStyle::Green, &label);
    // Renamed to the name InitItems asks for.
    label->GetGameObject().SetName("Text");
    Texts(root).Add(*label, ServiceTextIds::Ok);
}

} // namespace Quindle
