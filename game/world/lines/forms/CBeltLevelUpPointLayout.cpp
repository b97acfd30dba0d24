// The milestone tip's layout: a small panel with a burst behind the new stage's picture and its sale price.
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/ui/FormBuilder.h"
#include "game/world/lines/forms/CBeltLevelUpPoint.h"
#include "game/world/media/WorldTexts.h"

namespace Quindle
{

using namespace FormLayout;

// Builds the milestone tip's objects in code and stores the ones that change on the form
// component. The pictures are created empty here and get their sprites when the form opens, so the
// layout has to be built before OnOpen can fill it. The closing handlers hold a reference to the
// form and check it before use.
void CBeltLevelUpPoint::BuildLayout(GameObject& root)
{
    root.SetName("CBeltLevelUpPoint");
    auto& form = root.AddComponent<CBeltLevelUpPoint>();
    GameObject& panel = B::DialogBase(root, form, {820, 760}, TextId{54010});
    const Ref<CBeltLevelUpPoint> self(&form);
    // A tap anywhere closes the tip, on the panel as around it.
    const auto closeOnTap = [self](engine::ui::Graphic& graphic, bool tint)
    {
        auto& close = graphic.GetGameObject().AddComponent<engine::ui::Button>();
        close.targetGraphic = &graphic;
        // The panel's face would otherwise change colour when pressed, like a button.
        if (!tint) close.transition = engine::ui::Selectable::Transition::None;
        close.onClick.AddListener(
            [self]
            {
                if (self) self->Close();
            });
    };
    // The mask and the panel are separate graphics, so each needs its own button for a tap to
    // close the tip wherever it lands.
    if (auto* mask = form.maskBg.Get()) closeOnTap(*mask, true);
    if (auto* face = panel.GetComponent<engine::ui::Graphic>()) closeOnTap(*face, false);
    B::CloseButton(panel, "CloseButton")
        .onClick.AddListener(
            [self]
            {
                if (self) self->Close();
            });
    RoundedBox& glow = B::Box(panel, "Glow", B::Centre, {0, 90}, {360, 360}, Color::FromBytes(255, 244, 190),
                              Color::FromBytes(255, 214, 110), 180);
    // The glow lets taps through to the panel behind it, which closes the tip.
    glow.raycastTarget = false;
    form.picImg = &B::Picture(panel, "Picture", nullptr, B::Centre, {0, 90}, {280, 280});
    B::Label(panel, "About", TextId{54011}, 40, FormStyle::Ink, TextAnchor::MiddleCenter, B::Centre,
             {0, -130}, {740, 60});
    GameObject& price = B::Child(panel, "Price");
    B::Place(price, B::Centre, {0, -215}, {520, 100});
    form.iconImg = &B::Picture(price, "Icon", nullptr, {0, 0.5f}, {60, 0}, {90, 90});
    form.txtShow = &B::Title(price, "Text", LabelText::None(), 70, B::Centre, {40, 0}, {420, 100});
    B::Label(panel, "Hint", TextId{54024}, 30, Color::FromBytes(150, 110, 80), TextAnchor::MiddleCenter,
             B::Bottom, {0, 40}, {740, 50});
}

} // namespace Quindle
