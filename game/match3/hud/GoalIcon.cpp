// Building a goal icon.
#include "game/match3/hud/GoalIcon.h"

#include "engine/ui/Image.h"
#include "game/ui/FormBuilder.h"

namespace Pombrel::Game::Common
{

using namespace Quindle::FormLayout;

// Link finds the parts by the child names given here ("Image", "AmountBack/Amount", "Tick",
// "Sparkle"), so a rename must be made in both methods. Nearly all measures are fractions of
// `size`: at 150 the picture is 123 units square and sits 12 above the centre, and the pill is 93
// by 45 with a corner radius of 22.5, half its height, so its ends are fully round.
engine::GameObject& GoalIcon::Build(engine::GameObject& parent, float size)
{
    GameObject& go = B::Child(parent, "GoalIcon");
    B::Place(go, B::Centre, {0, 0}, {size, size});
    GameObject& pic = B::Child(go, "Image");
    B::Place(pic, B::Centre, {0, size * 0.08f}, {size * 0.82f, size * 0.82f});
    auto& image = pic.AddComponent<engine::ui::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    // The amount on a dark pill at the icon's foot.
    Quindle::RoundedBox& pill =
        B::Box(go, "AmountBack", {0.5f, 0}, {0, 4}, {size * 0.62f, size * 0.3f},
               Color(0.16f, 0.08f, 0.28f, 0.82f), Color(0.1f, 0.04f, 0.2f, 0.82f), size * 0.15f);
    pill.raycastTarget = false;
    engine::ui::Text& amount = B::Label(
        pill.GetGameObject(), "Amount", Quindle::LabelText::None(), static_cast<int>(size * 0.24f),
        Color::white(), TextAnchor::MiddleCenter, B::Centre, {0, 0}, {size * 0.9f, size * 0.3f}, true);
    // A long number runs past the label's width instead of wrapping onto a second line.
    amount.horizontalOverflow = true;
    engine::ui::Graphic& tick =
        B::Art(go, "Tick", "checkmark", {1, 0}, {-size * 0.16f, size * 0.1f}, {size * 0.42f, size * 0.42f},
               [](Quindle::RoundedBox& b) { b.color = b.bottomColor = Color::FromBytes(80, 200, 60); });
    tick.raycastTarget = false;
    GameObject& sparkle = B::Child(go, "Sparkle");
    B::Place(sparkle, B::Centre, {0, 0}, {size, size});
    engine::ui::Graphic& star =
        B::Art(sparkle, "Star", "confetti", B::Centre, {0, 0}, {size * 0.8f, size * 0.8f},
               [](Quindle::RoundedBox& b) { b.color = b.bottomColor = Color(1, 1, 0.7f, 0.8f); });
    star.raycastTarget = false;
    // The star starts invisible; GoalSparkle::Play raises its alpha when the sparkle runs.
    star.color.a = 0;
    return go;
}

void GoalIcon::Link(engine::GameObject& go, GoalUiElement& element)
{
    engine::Transform& t = go.GetTransform();
    element.image = t.Find("Image")->GetGameObject().GetComponent<engine::ui::Image>();
    element.amountText = t.Find("AmountBack/Amount")->GetGameObject().GetComponent<engine::ui::Text>();
    if (engine::Transform* tick = t.Find("Tick"))
    {
        element.tickImage = tick->GetGameObject().GetComponent<engine::ui::Graphic>();
        // Create adds the element before it calls Link, and Awake skips a tick that is not bound
        // yet, so the tick is hidden here as well.
        tick->GetGameObject().SetActive(false);
    }
    engine::GameObject& sparkle = t.Find("Sparkle")->GetGameObject();
    element.particle = &sparkle.AddComponent<GoalSparkle>();
    // The sparkle's object is also listed here so that the element's Start and OnDisable can
    // switch it off.
    element.goalUIParticles.push_back(engine::Ref<engine::GameObject>(&sparkle));
}

} // namespace Pombrel::Game::Common
