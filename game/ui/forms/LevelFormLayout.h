// What the level dialogs' layouts share: the diamond counter, the price and advert buttons, goal rows.
#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/FormBuilder.h"

namespace Pombrel::Game::Common::LevelFormLayout
{

using namespace Quindle::FormLayout;

struct Counter
{
    GameObject* cell = nullptr;
    engine::Transform* icon = nullptr;
    engine::ui::Text* value = nullptr;
};

// A counter on a dark pill: the icon (a UI atlas sprite) at its left and the number beside it. The cell is
// named `name`, its icon `iconName`, so that flights can find "…/DiamondCurrentCell/Diamond".
Counter CounterCell(GameObject& parent, const std::string& name, const char* sprite,
                    const std::string& iconName, Vector2 anchor, Vector2 position, float width = 300);

// A green button with a diamond and the price: the text is the button's caption.
engine::ui::Button& PriceButton(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                                Vector2 size, engine::ui::Text** price,
                                engine::Transform** diamond = nullptr);

// A purple button with the video icon and a caption from the tables.
engine::ui::Button& AdvertButton(GameObject& parent, const std::string& name, Quindle::TextId caption,
                                 Vector2 anchor, Vector2 position, Vector2 size,
                                 engine::ui::Text** label = nullptr);

// A light inset card on a dialog panel.
Quindle::RoundedBox& Card(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                          Vector2 size);

// A row that holds goal icons, laid out by the dialog when it fills it.
GameObject& GoalRow(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                    Vector2 size);

// Places the active children of `row` side by side, `spacing` apart, centred.
void ArrangeRow(engine::Transform& row, float spacing);

inline const Quindle::FormStyle::ButtonColors Purple{
    Color::FromBytes(200, 150, 255), Color::FromBytes(140, 80, 230), Color::FromBytes(90, 42, 163),
    Color::FromBytes(70, 30, 130, 230), "button_secondary"};

} // namespace Pombrel::Game::Common::LevelFormLayout
