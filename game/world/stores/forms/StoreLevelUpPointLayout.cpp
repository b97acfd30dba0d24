// The store milestone pop-up's layout: a small panel with the store's or the waiter's picture, the look's
// icon, the waiter's goods and the gain.
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/world/stores/forms/StoreLevelUpPoint.h"

namespace Quindle
{

using namespace FormLayout;

// Builds the pop-up as a tree of objects under the given root and stores the pieces that change in
// the form's references, so that OnOpen can fill them later. The store and waiter pictures are
// looked up here once, and OnOpen picks between the two. The mask behind the panel and the close
// button both lead to Close.
void StoreLevelUpPoint::BuildLayout(GameObject& root)
{
    root.SetName("StoreLevelUpPoint");
    auto& form = root.AddComponent<StoreLevelUpPoint>();
    GameObject& panel = B::DialogBase(root, form, {800, 720}, TextId{55030});
    const Ref<StoreLevelUpPoint> self(&form);
    // The mask becomes a button of its own, so a tap beside the panel closes the form too.
    if (auto* mask = form.maskBg.Get())
    {
        auto& close = mask->GetGameObject().AddComponent<engine::ui::Button>();
        close.targetGraphic = mask;
        close.onClick.AddListener(
            [self]
            {
                if (self) self->Close();
            });
    }
    B::CloseButton(panel, "CloseButton")
        .onClick.AddListener(
            [self]
            {
                if (self) self->Close();
            });
    form.storeSprite = UIAtlasSprites::Get("store_icon");
    form.waiterSprite = UIAtlasSprites::Get("waiter_1");
    // The corner radius of 170 is half of the 340 side, which turns the box into a disc behind the
    // picture.
    RoundedBox& glow = B::Box(panel, "Glow", B::Centre, {0, 80}, {340, 340}, Color::FromBytes(255, 244, 190),
                              Color::FromBytes(255, 214, 110), 170);
    glow.raycastTarget = false;
    // The three pictures start with no sprite, as they depend on the payload of each opening.
    form.picImg = &B::Picture(panel, "Picture", nullptr, B::Centre, {0, 80}, {260, 260});
    form.iconImg = &B::Picture(panel, "Icon", nullptr, B::Centre, {-150, -150}, {110, 110});
    form.waiterProductImg = &B::Picture(panel, "Goods", nullptr, B::Centre, {120, 20}, {100, 100});
    form.txtShow = &B::Title(panel, "Text", LabelText::None(), 72, B::Centre, {40, -150}, {420, 100});
    B::Label(panel, "Hint", TextId{54024}, 30, Color::FromBytes(150, 110, 80), TextAnchor::MiddleCenter,
             B::Bottom, {0, 36}, {720, 50});
}

} // namespace Quindle
