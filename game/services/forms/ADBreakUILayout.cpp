// The ad break's layout: a dark screen over the game, a video and its notice, and the two offers.
#include "game/services/forms/ADBreakUI.h"

#include "engine/ui/UIFactory.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/forms/ServiceLayout.h"

namespace Quindle
{

using namespace ServiceLayout;

// Builds the whole form on the given root and fills in the three references the form works with:
// canvasGroup on the root itself, btnsConObj for the parent of both offers, and diamondText for
// the label of the diamond button.
void ADBreakUI::BuildLayout(GameObject& root)
{
    root.SetName("ADBreakUI");
    auto& form = root.AddComponent<ADBreakUI>();
    form.canvasGroup = &root.AddComponent<engine::ui::CanvasGroup>();
    GameObject& back =
        B::Background(root, Color::FromBytes(52, 28, 92, 245), Color::FromBytes(20, 10, 40, 250));
    B::Bubble(back, {0.2f, 0.8f}, {0, 0}, 360, 0.08f);
    B::Bubble(back, {0.85f, 0.3f}, {0, 0}, 280, 0.06f);
    // The last argument is half of the side, 160 of 320, so the corners meet and the box becomes a
    // disc.
    RoundedBox& halo = B::Box(root, "IconBack", B::Centre, {0, 420}, {320, 320}, Color(1, 1, 1, 0.16f),
                              Color(1, 1, 1, 0.06f), 160);
    halo.raycastTarget = false;
    Icon(halo.GetGameObject(), "Video", "video", B::Centre, {0, 0}, 240, Color::FromBytes(170, 110, 240));
    TextTitle(root, root, "Title", ServiceTextIds::AdBreak, 96, B::Centre, {0, 150}, {900, 140},
              Color::FromBytes(60, 20, 100, 235));
    TextLabel(root, root, "Notice", ServiceTextIds::AdBreakAbout, 48, Color::FromBytes(230, 220, 255),
              TextAnchor::MiddleCenter, B::Centre, {0, 30}, {900, 100});

    // Both offers hang under this one object, so switching it through btnsConObj shows or hides
    // them together. It is 420 tall: the diamond button takes the top 160, the no-ads button sits
    // 20 above the bottom with another 160, which leaves 80 between them.
    GameObject& buttons = B::Child(root, "Buttons");
    B::Place(buttons, B::Centre, {0, -300}, {900, 420});
    form.btnsConObj = &buttons;
    engine::ui::Text* diamondLabel = nullptr;
    engine::ui::Button& diamond = B::Button(buttons, "DiamondButton", LabelText::None(), B::Top, {0, 0},
                                            {720, 160}, FormStyle::Green, &diamondLabel);
    // The label gets no text here; it is written later through diamondText, so its length is
    // unknown and it may shrink from 52 down to 32 to fit.
    diamondLabel->resizeTextForBestFit = true;
    diamondLabel->resizeTextMinSize = 32;
    diamondLabel->resizeTextMaxSize = 52;
    form.diamondText = diamondLabel;
    Icon(diamond.GetGameObject(), "Diamond", "diamond", {0, 0.5f}, {50, 10}, 110, FormStyle::Blue.top);
    // The icon covers 50 to 160 from the left edge, so the label moves right by 70 and narrows to
    // 520 of the button's 720.
    engine::ui::RectOf(diamondLabel->GetGameObject()).SetAnchoredPosition({70, 10});
    engine::ui::RectOf(diamondLabel->GetGameObject()).SetSizeDelta({520, 150});
    Bind(diamond, form, &ADBreakUI::OnClickDiamond);
    engine::ui::Text* adsLabel = nullptr;
    engine::ui::Button& noAds = TextButton(root, buttons, "NoAdsButton", ServiceTextIds::RemoveAds, B::Bottom,
                                           {0, 20}, {720, 160}, FormStyle::Blue, &adsLabel);
    Icon(noAds.GetGameObject(), "NoAds", "no_ads", {0, 0.5f}, {50, 10}, 110, FormStyle::Red.top);
    engine::ui::RectOf(adsLabel->GetGameObject()).SetAnchoredPosition({70, 10});
    engine::ui::RectOf(adsLabel->GetGameObject()).SetSizeDelta({520, 150});
    Bind(noAds, form, &ADBreakUI::OnClickAds);
}

} // namespace Quindle
