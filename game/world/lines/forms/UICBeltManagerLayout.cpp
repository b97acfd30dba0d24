// The manager dialog's layout: the manager's picture on a turning glow, its title on a banner, what its boost
// does, and the reward and close buttons.
#include "engine/ui/Image.h"
#include "game/ui/FormBuilder.h"
#include "game/world/lines/forms/UICBeltManager.h"

namespace Quindle
{

using namespace FormLayout;

// Builds the object tree and stores in the form the references that OnOpen fills by manager type.
// Pictures and texts therefore start empty here, and a reference left unset is skipped silently by
// OnOpen's null checks.
void UICBeltManager::BuildLayout(GameObject& root)
{
    root.SetName("UICBeltManager");
    auto& form = root.AddComponent<UICBeltManager>();
    form.maskBg = &B::DimMask(root);
    GameObject& panel = B::Child(root, "Panel");
    B::Place(panel, B::Centre, {0, 0}, {900, 1100});
    form.panel = &panel.GetTransform();
    RoundedBox& card = B::Box(panel, "Card", B::Centre, {0, -60}, {860, 900}, FormStyle::PanelTop,
                              FormStyle::PanelBottom, 40);
    card.borderWidth = 6;
    card.borderColor = FormStyle::PanelEdge;

    GameObject& bloom = B::Child(panel, "Bloom");
    // The glow turns about its own middle, which is the picture's middle.
    engine::ui::RectTransform& bloomRect = B::Place(bloom, B::Top, {0, -330}, {560, 560});
    bloomRect.SetPivot({0.5f, 0.5f});
    // The picture starts at -330 and is 360 high, so its middle is at -330 - 180 = -510. With a
    // centred pivot the 560 high glow spans -230 to -790 around that point.
    bloomRect.SetAnchoredPosition({0, -330 - 180});
    engine::ui::Graphic& glow = B::Art(bloom, "Glow", "upgrade_glow", B::Centre, {0, 0}, {560, 560},
                                       [](RoundedBox& b)
                                       {
                                           b.color = Color::FromBytes(255, 240, 170, 110);
                                           b.bottomColor = b.color;
                                           // Far more than half the side, 280, so that the box is
                                           // rounded into a disc.
                                           b.radius = 999;
                                       });
    glow.raycastTarget = false;
    form.bloomImgTransf = &bloom.GetTransform();
    // A sibling of the bloom, not its child, so the picture stays upright while the glow turns.
    GameObject& icon = B::Child(panel, "Icon");
    B::Place(icon, B::Top, {0, -330}, {360, 360});
    auto& iconImage = icon.AddComponent<engine::ui::Image>();
    iconImage.raycastTarget = false;
    iconImage.SetColor(Color::white());
    form.iconImg = &iconImage;

    GameObject& banner = B::Child(panel, "Banner");
    B::Place(banner, B::Top, {0, -40}, {760, 130});
    auto& bannerImage = banner.AddComponent<engine::ui::Image>();
    bannerImage.raycastTarget = false;
    form.titleImg = &bannerImage;
    engine::ui::Text& title = B::Title(banner, "Title", LabelText::None(), 54, B::Centre, {0, 4}, {660, 110});
    B::FitOneLine(title);
    form.titleTxt = &title;
    form.descriptionTxt = &B::Label(panel, "Description", LabelText::None(), 40, FormStyle::Ink,
                                    TextAnchor::MiddleCenter, B::Centre, {0, -150}, {760, 160});

    const Ref<UICBeltManager> self(&form);
    engine::ui::Button& reward =
        B::Button(panel, "Reward", TextId{55027}, B::Bottom, {0, 170}, {480, 140}, FormStyle::Green);
    // WatchForReward records the click itself; a second listener on OnButtonClick would count it
    // twice.
    reward.onClick.AddListener(
        [self]
        {
            if (self) self->WatchForReward();
        });
    // Goes through OnClickClose because a bare Close would skip the payload's OnClose callback.
    B::CloseButton(card.GetGameObject(), "CloseButton")
        .onClick.AddListener(
            [self]
            {
                if (self) self->OnClickClose();
            });
}

} // namespace Quindle
