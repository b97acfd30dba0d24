// The super overseer pack offer's layout: the golden overseer before a turning light, what the pack gives,
// its price and the buy button.
#include "engine/text/Format.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/forms/ServiceLayout.h"
#include "game/services/purchases/IAPManager.h"
#include "game/ui/effects/LoopingEffects.h"
#include "game/world/agents/forms/OverseerRepurchaseDialog.h"

namespace Quindle
{

using namespace ServiceLayout;

namespace
{
// Builds the offer's object tree in code and wires it to the dialog component. The component is
// added before the contents because the buttons bind to its methods and the light and buy button
// are stored in its fields. The price comes from the store catalogue, while the title and offer
// texts come by id.
constexpr int TitleText = 56700;
constexpr int OfferText = 56701;
} // namespace

void OverseerRepurchaseDialog::BuildLayout(GameObject& root)
{
    root.SetName("OverseerRepurchaseDialog");
    auto& dialog = root.AddComponent<OverseerRepurchaseDialog>();
    GameObject& panel = TitledDialog(root, dialog, {920, 1100}, TitleText);
    Bind(B::CloseButton(panel, "CloseButton"), static_cast<BaseDialog&>(dialog), &BaseDialog::Close);
    engine::ui::Graphic& light = Icon(panel, "Light", "showcase_rays", B::Top, {0, -240}, 440,
                                      engine::Color::FromBytes(255, 226, 140, 150));
    dialog.lightImage = &light;
    // The light behind the overseer turns once in 18 s.
    light.GetGameObject().AddComponent<UIRotate>().speed = 20;
    // Uses the same anchor and offset as the light, so the two have to be moved together.
    Icon(panel, "Overseer", "figure_overseer", B::Top, {0, -240}, 260,
         engine::Color::FromBytes(255, 200, 60));
    TextLabel(root, panel, "Text", OfferText, 46, FormStyle::Ink, TextAnchor::MiddleCenter, B::Centre,
              {0, -70}, {800, 170});
    // A product absent from the catalogue gives a price of 0, shown as $0.00, instead of a null
    // read.
    const IAPManager::CatalogueEntry* product = IAPManager::Find(IAPManager::kProductIDOverseerRepruchase);
    B::Title(panel, "Price",
             LabelText::Mark(engine::Format("{0:$0.00}", product ? product->successPrice : 0.0f)), 64,
             B::Bottom, {0, 236}, {400, 90}, FormStyle::Green.outline);
    engine::ui::Button& buy = TextButton(root, panel, "BuyButton", ServiceTextIds::Buy, B::Bottom, {0, 70},
                                         {440, 150}, FormStyle::Green);
    Bind(buy, dialog, &OverseerRepurchaseDialog::OnClickBuy);
    // OnInit pulses this button and skips the pulse when the field is empty.
    dialog.buyBtn = &buy;
}

} // namespace Quindle
