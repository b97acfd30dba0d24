// The timed interstitial's warning: a countdown card at the top (the first kind), or a dimmed pause with a
// card and three ways to close it (the second), and the no-ads offer sliding out of the right edge.
#include "game/services/forms/UIAdExpV512.h"
#include "game/ui/FormBuilder.h"

#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIFactory.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/forms/ServiceLayout.h"

namespace Quindle
{

using namespace ServiceLayout;

namespace
{
RoundedBox& Card(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size)
{
    RoundedBox& card =
        B::Box(parent, name, anchor, position, size, FormStyle::PanelTop, FormStyle::PanelBottom, 44);
    card.borderWidth = 8;
    card.borderColor = FormStyle::PanelEdge;
    card.shadowOffset = {0, -14};
    return card;
}
} // namespace

void UIAdExpV512::BuildLayout(GameObject& root)
{
    root.SetName("UIAdExpV512");
    auto& form = root.AddComponent<UIAdExpV512>();

    // The first kind: a card that counts down while the game goes on around it.
    GameObject& exp1 = B::Child(root, "ExpObj1");
    B::Fill(exp1);
    form.ExpObj1 = &exp1;
    RoundedBox& banner = Card(exp1, "Card", B::Top, {0, -180}, {820, 250});
    Icon(banner.GetGameObject(), "Video", "video", {0, 0.5f}, {50, 0}, 160, Color::FromBytes(170, 110, 240));
    TextLabel(root, banner.GetGameObject(), "Text", ServiceTextIds::AdStartsIn, 46, FormStyle::Ink,
              TextAnchor::MiddleLeft, {0, 0.5f}, {250, 40}, {530, 90});
    engine::ui::Text& countdown =
        B::Title(banner.GetGameObject(), "Countdown", LabelText::Mark("5S"), 84, {0, 0.5f}, {250, -46},
                 {530, 110}, Color::FromBytes(140, 40, 40, 230));
    countdown.alignment = TextAnchor::MiddleLeft;
    form.TxtCD = &countdown;

    // The second kind: the game stands still behind a dark mask until the player closes the card.
    GameObject& exp2 = B::Child(root, "ExpObj2");
    B::Fill(exp2);
    form.ExpObj2 = &exp2;
    RoundedBox& mask = B::DimMask(exp2);
    mask.color = Color(0, 0, 0, 0.72f);
    auto& maskButton = mask.GetGameObject().AddComponent<engine::ui::Button>();
    maskButton.transition = engine::ui::Selectable::Transition::None;
    form.BtnClose2 = &maskButton;
    RoundedBox& card = Card(exp2, "Card", B::Centre, {0, 60}, {900, 820});
    form.BtnClose = &B::CloseButton(card.GetGameObject(), "CloseButton");
    RoundedBox& halo = B::Box(card.GetGameObject(), "IconBack", B::Top, {0, -70}, {240, 240},
                              Color::FromBytes(236, 222, 255), Color::FromBytes(208, 180, 255), 120);
    halo.raycastTarget = false;
    Icon(halo.GetGameObject(), "Video", "video", B::Centre, {0, 0}, 180, Color::FromBytes(170, 110, 240));
    TextTitle(root, card.GetGameObject(), "Title", ServiceTextIds::AdBreak, 72, B::Top, {0, -330}, {800, 110},
              Color::FromBytes(90, 40, 130, 235));
    TextLabel(root, card.GetGameObject(), "Text", ServiceTextIds::AdPlaysNext, 44, FormStyle::Ink,
              TextAnchor::MiddleCenter, B::Top, {0, -450}, {780, 130});
    form.BtnClose1 = &TextButton(root, card.GetGameObject(), "ContinueButton", ServiceTextIds::Continue,
                                 B::Bottom, {0, 70}, {440, 150}, FormStyle::Green);

    // The no-ads offer: its width grows out of the right edge and shows what lies under its mask.
    GameObject& offer = B::Child(root, "IAPGuide");
    engine::ui::RectTransform& offerRect = B::Place(offer, {1, 0.5f}, {0, -620}, form.hideVect2);
    offerRect.SetPivot({1, 0.5f});
    offer.AddComponent<engine::ui::RectMask2D>();
    form.rectTransf = &offerRect;
    form.showVect2 = {380, 200};
    RoundedBox& tab = B::Box(offer, "Tab", {1, 0.5f}, {0, 0}, {380, 200}, Color::FromBytes(255, 236, 150),
                             Color::FromBytes(255, 196, 60), 36);
    engine::ui::RectOf(tab.GetGameObject()).SetPivot({1, 0.5f});
    tab.borderWidth = 7;
    tab.borderColor = Color::FromBytes(214, 132, 20);
    engine::ui::Graphic& icon =
        Icon(tab.GetGameObject(), "Icon", "no_ads", {0, 0.5f}, {24, 0}, 130, FormStyle::Red.top);
    form.shakeIcon = &icon.GetTransform();
    TextTitle(root, tab.GetGameObject(), "Text", ServiceTextIds::RemoveAds, 44, {0, 0.5f}, {160, 4},
              {200, 150}, Color::FromBytes(150, 80, 10, 230));
    auto& offerButton = tab.GetGameObject().AddComponent<engine::ui::Button>();
    offerButton.targetGraphic = &tab;
    FormBuilder::AnswerPress(offerButton);
    Bind(offerButton, form, &UIAdExpV512::OnIAPGuideBtnClick);
}

} // namespace Quindle
