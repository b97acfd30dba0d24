// The level dialogs' shared pieces.
#include "game/ui/forms/LevelFormLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

namespace Pombrel::Game::Common::LevelFormLayout
{

// Builds the small widgets the level dialogs share from the form builder's boxes, labels, buttons
// and pictures. Each builder hangs its objects under the given parent and hands back references or
// pointers to them, so a dialog can keep the parts it fills in later. Counter values and prices
// start without text for that reason. GoalRow makes an empty row, and ArrangeRow spreads whatever
// children the row holds once the dialog has filled it.
Counter CounterCell(GameObject& parent, const std::string& name, const char* sprite,
                    const std::string& iconName, Vector2 anchor, Vector2 position, float width)
{
    Counter out;
    Quindle::RoundedBox& pill = B::Box(parent, name, anchor, position, {width, 86},
                                       Color(0.18f, 0.1f, 0.3f, 0.85f), Color(0.1f, 0.05f, 0.2f, 0.85f), 43);
    pill.borderWidth = 4;
    pill.borderColor = Color(1, 1, 1, 0.5f);
    // The pill and its icon are only for show, so neither takes pointer hits meant for a control
    // behind them.
    pill.raycastTarget = false;
    out.cell = &pill.GetGameObject();
    engine::ui::Graphic& icon =
        B::Art(pill.GetGameObject(), iconName, sprite, {0, 0.5f}, {0, 0}, {104, 104},
               [](Quindle::RoundedBox& b) { b.color = b.bottomColor = Color::FromBytes(90, 200, 255); });
    icon.raycastTarget = false;
    out.icon = &icon.GetTransform();
    // The number sits 30 to the right and is 100 narrower than the pill to clear the icon: a pill
    // 300 wide gets a label 200 wide.
    out.value = &B::Label(pill.GetGameObject(), "Value", Quindle::LabelText::None(), 48, Color::white(),
                          TextAnchor::MiddleCenter, B::Centre, {30, 0}, {width - 100, 80}, true);
    return out;
}

engine::ui::Button& PriceButton(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                                Vector2 size, engine::ui::Text** price, engine::Transform** diamond)
{
    engine::ui::Text* caption = nullptr;
    engine::ui::Button& button = B::Button(parent, name, Quindle::LabelText::None(), anchor, position, size,
                                           Quindle::FormStyle::Green, &caption);
    // The caption makes room for the diamond on its left.
    auto& rect = engine::ui::RectOf(&caption->GetGameObject());
    // Moving by 0.4 of the height and narrowing by 0.8 keeps the right edge in place when the
    // pivot is centred. On a button 100 high the caption moves 40 right and loses 80 of width, so
    // just its left edge shifts, by 80.
    rect.SetAnchoredPosition(rect.GetAnchoredPosition() + Vector2{size.y * 0.4f, 0});
    rect.SetSizeDelta(rect.GetSizeDelta() - Vector2{size.y * 0.8f, 0});
    engine::ui::Graphic& gem =
        B::Art(button.GetGameObject(), "Diamond", "diamond", {0, 0.5f}, {size.y * 0.15f, 6},
               {size.y * 0.8f, size.y * 0.8f},
               [](Quindle::RoundedBox& b) { b.color = b.bottomColor = Color::FromBytes(90, 200, 255); });
    // The picture lies over the button, so it must not catch the press itself.
    gem.raycastTarget = false;
    // Both out-pointers may be null when the caller has no use for that part.
    if (price) *price = caption;
    if (diamond) *diamond = &gem.GetTransform();
    return button;
}

engine::ui::Button& AdvertButton(GameObject& parent, const std::string& name, Quindle::TextId caption,
                                 Vector2 anchor, Vector2 position, Vector2 size, engine::ui::Text** out)
{
    engine::ui::Text* label = nullptr;
    engine::ui::Button& button = B::Button(parent, name, caption, anchor, position, size, Purple, &label);
    if (out) *out = label;
    auto& rect = engine::ui::RectOf(&label->GetGameObject());
    // Uses the same shift as PriceButton, so captions line up between the two kinds of button at
    // equal sizes.
    rect.SetAnchoredPosition(rect.GetAnchoredPosition() + Vector2{size.y * 0.4f, 0});
    rect.SetSizeDelta(rect.GetSizeDelta() - Vector2{size.y * 0.8f, 0});
    engine::ui::Graphic& video =
        B::Art(button.GetGameObject(), "Video", "video", {0, 0.5f}, {size.y * 0.18f, 6},
               {size.y * 0.75f, size.y * 0.75f},
               [](Quindle::RoundedBox& b) { b.color = b.bottomColor = Color::FromBytes(180, 120, 255); });
    video.raycastTarget = false;
    return button;
}

Quindle::RoundedBox& Card(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                          Vector2 size)
{
    Quindle::RoundedBox& card = B::Box(parent, name, anchor, position, size, Color::FromBytes(255, 238, 208),
                                       Color::FromBytes(247, 222, 182), 36);
    card.borderWidth = 5;
    card.borderColor = Color::FromBytes(228, 188, 132);
    card.raycastTarget = false;
    return card;
}

GameObject& GoalRow(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                    Vector2 size)
{
    GameObject& row = B::Child(parent, name);
    B::Place(row, anchor, position, size);
    return row;
}

void ArrangeRow(engine::Transform& row, float spacing)
{
    std::vector<engine::ui::RectTransform*> items;
    for (int i = 0; i < row.GetChildCount(); ++i)
    {
        engine::GameObject& child = row.GetChild(i)->GetGameObject();
        // Hidden children and those on their way out still hang under the row; counting them would
        // leave gaps and push the rest off centre.
        if (!child.ActiveSelf() || child.IsDestroying()) continue;
        if (auto* rect = child.GetComponent<engine::ui::RectTransform>()) items.push_back(rect);
    }
    const float n = static_cast<float>(items.size());
    // The count is a float so that even rows get half steps: with spacing 100, three items land at
    // -100, 0 and 100, and two at -50 and 50. An empty row skips the loop.
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->SetAnchoredPosition({(static_cast<float>(i) - (n - 1) * 0.5f) * spacing, 0});
}

} // namespace Pombrel::Game::Common::LevelFormLayout
