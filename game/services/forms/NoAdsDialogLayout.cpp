// The no-ads offer's layout: the crossed-out advert, what the offer gives, its price and the buy button.
#include "game/services/forms/NoAdsDialog.h"

#include "engine/text/Format.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/forms/ServiceLayout.h"
#include "game/services/purchases/IAPManager.h"

namespace Quindle
{

using namespace ServiceLayout;

// Builds the offer from the outside in: the titled panel first, then the badge, text, price and
// button placed on it. The table texts are registered on the root, where OnOpen later finds them
// and fills them in, so they stay empty until then.
void NoAdsDialog::BuildLayout(GameObject& root)
{
    root.SetName("NoAdsDialog");
    auto& dialog = root.AddComponent<NoAdsDialog>();
    GameObject& panel = TitledDialog(root, dialog, {920, 940}, ServiceTextIds::NoMoreAds);
    Bind(B::CloseButton(panel, "CloseButton"), dialog, &NoAdsDialog::CloseBtnClick);
    RoundedBox& halo = B::Box(panel, "IconBack", B::Top, {0, -170}, {280, 280},
                              Color::FromBytes(255, 232, 226), Color::FromBytes(255, 200, 190), 140);
    // The badge is decoration only and must not catch taps. Its 230 icon sits centred in the 280
    // box, leaving 25 on each side.
    halo.raycastTarget = false;
    Icon(halo.GetGameObject(), "NoAds", "no_ads", B::Centre, {0, 0}, 230, FormStyle::Red.top);
    TextLabel(root, panel, "Text", ServiceTextIds::NoAdsForever, 48, FormStyle::Ink, TextAnchor::MiddleCenter,
              B::Centre, {0, -60}, {780, 150});
    const IAPManager::CatalogueEntry* product = IAPManager::Find(IAPManager::kProductIDNoADs);
    // The price is fixed here, when the layout is built, and is not one of the table texts, so
    // Apply leaves it alone. A product missing from the catalogue shows a price of zero.
    B::Title(panel, "Price",
             LabelText::Mark(engine::Format("{0:$0.00}", product ? product->successPrice : 0.0f)), 64,
             B::Bottom, {0, 236}, {400, 90}, FormStyle::Green.outline);
    Bind(TextButton(root, panel, "BuyButton", ServiceTextIds::Buy, B::Bottom, {0, 70}, {440, 150},
                    FormStyle::Green),
         dialog, &NoAdsDialog::PurchaseBtnClick);
}

} // namespace Quindle
