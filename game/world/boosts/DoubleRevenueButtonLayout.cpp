// The double-revenue button's widget: a round badge with the doubled coin, its "x2" tag, the advert or
// ticket mark, the countdown on its bar, the golden frame of the running boost, the guide hand and the toast.
#include "game/services/forms/ServiceLayout.h"
#include "game/ui/FormBuilder.h"
#include "game/world/boosts/DoubleRevenueButton.h"

namespace Quindle
{

using namespace FormLayout;
using ServiceLayout::Icon;

// Puts the widget together under one root and hands its parts to the component, so ChangeState can
// switch looks by showing, hiding and re-spriting parts that already exist. The marks of the
// waiting offer sit under StartItem and vanish with it, while the countdown, golden frame, toast
// and hand hang from the root and are switched one by one. The Start look is applied later, when
// the component's Start runs; here just the hand is hidden.
DoubleRevenueButton& DoubleRevenueButton::Build(GameObject& parent, Vector2 anchor, Vector2 position)
{
    GameObject& root = B::Child(parent, "DoubleRevenueButton");
    B::Place(root, anchor, position, {190, 190});
    auto& drb = root.AddComponent<DoubleRevenueButton>();
    engine::ui::Graphic& bg = B::Art(root, "Bg", "sbDb@2x", B::Centre, {0, 0}, {190, 190},
                                     [](RoundedBox& box)
                                     {
                                         box.color = Color::FromBytes(255, 214, 90);
                                         box.bottomColor = Color::FromBytes(240, 150, 30);
                                         // Half of the 190 side, which rounds the square into a
                                         // circle.
                                         box.radius = 95;
                                         box.borderWidth = 8;
                                         box.borderColor = Color::white();
                                     });
    drb.bgImage = &bg;
    // One graphic serves as both background and shine, so Update's frames replace the badge itself
    // while the offer waits.
    drb.frameImage = &bg;
    auto& clickable = bg.GetGameObject().AddComponent<engine::ui::Button>();
    clickable.targetGraphic = &bg;
    B::AnswerPress(clickable);
    drb.button = &clickable;
    GameObject& gold = B::Child(root, "Gold");
    drb.goldRect = &B::Place(gold, B::Centre, {0, 0}, {150, 150});
    drb.coinImage = &Icon(gold, "Coin", "db_img@3x", B::Centre, {0, 8}, 140, Color::FromBytes(255, 200, 40));
    // At 214 against the badge's 190, the frame stands out by 12 on each side.
    engine::ui::Graphic& frame = Icon(root, "GoldenFrame", "double_frame", B::Centre, {0, 0}, 214,
                                      Color::FromBytes(255, 230, 120, 160));
    drb.goldenFrame = &frame.GetGameObject();
    GameObject& start = B::Child(root, "StartItem");
    B::Fill(start);
    drb.startItem = &start;
    engine::ui::Graphic& tag =
        Icon(start, "Tag", "double_tag", {1, 1}, {-26, -26}, 86, Color::FromBytes(230, 60, 60));
    drb.tagImg = &tag;
    B::Title(tag.GetGameObject(), "X2", LabelText::Mark("x2"), 40, B::Centre, {0, 2}, {86, 86});
    // The advert and ticket marks share one corner and size; RefreshAdImg shows at most one of
    // them.
    drb.adImg =
        &Icon(start, "Ad", "video", {0, 0}, {30, 30}, 70, Color::FromBytes(160, 90, 230)).GetGameObject();
    drb.ticketImg = &Icon(start, "Ticket", "ticket", {0, 0}, {30, 30}, 70, Color::FromBytes(255, 200, 40))
                         .GetGameObject();
    drb.barImage = &Icon(root, "Bar", "djs@3x", B::Bottom, {0, -6}, 150, Color::FromBytes(60, 40, 30, 200));
    // Icon takes a single size, so the bar is then stretched to the 170 by 56 of the countdown
    // text that shares its place.
    if (engine::ui::RectTransform* r =
            drb.barImage->GetGameObject().GetComponent<engine::ui::RectTransform>())
        r->SetSizeDelta({170, 56});
    engine::ui::Text& count =
        B::Title(root, "Count", LabelText::Mark("02:00"), 40, B::Bottom, {0, -6}, {170, 56});
    drb.countText = &count;
    RoundedBox& toast = B::Box(root, "Toast", {1, 0.5f}, {330, 0}, {460, 120},
                               Color::FromBytes(255, 236, 150), Color::FromBytes(255, 190, 60), 60);
    toast.borderWidth = 6;
    toast.borderColor = Color::FromBytes(200, 110, 20);
    // Keeps the toast from catching taps meant for what it covers.
    toast.raycastTarget = false;
    engine::ui::Text& toastText = B::Title(toast.GetGameObject(), "Text", TextId{56015}, 44, B::Centre,
                                           {0, 2}, {430, 110}, Color::FromBytes(150, 70, 10, 230));
    B::FitOneLine(toastText);
    drb.m_DoubleToestAni = &toast.GetGameObject();
    // Placed at the point where TryShowGuide starts the hand's swing.
    engine::ui::Graphic& hand =
        Icon(root, "GuideHand", "guide_hand", B::Centre, {-36, -36}, 120, Color::FromBytes(255, 230, 210));
    drb.guideHand = hand.GetGameObject().GetComponent<engine::ui::RectTransform>();
    hand.GetGameObject().SetActive(false);
    // The first name is the background's own sprite and the frame counter starts at 0, so the
    // first step goes from the plain badge to sbDb_shine1.
    drb.aniSprites = {"sbDb@2x", "sbDb_shine1", "sbDb_shine2", "sbDb_shine3"};
    return drb;
}

} // namespace Quindle
