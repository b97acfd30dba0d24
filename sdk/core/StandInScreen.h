// A full-screen overlay that the local stand-ins draw over the game, as a vendor SDK draws its own screen.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace sdk
{

class StandInScreen
{
public:
    // Above every form of the game.
    static constexpr int SortingOrder = 32000;

    // A root canvas with a full-screen backdrop; `onBackdropTap` (may be empty) hears taps on it.
    explicit StandInScreen(const std::string& name, engine::Color backdrop,
                           std::function<void()> onBackdropTap = {});
    ~StandInScreen();
    StandInScreen(const StandInScreen&) = delete;
    StandInScreen& operator=(const StandInScreen&) = delete;

    engine::ui::Text& AddText(const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                              engine::Vector2 size, int fontSize, engine::Color color);
    engine::ui::Button& AddButton(const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                                  engine::Vector2 size, engine::Color color, engine::ui::Text** label,
                                  std::function<void()> onClick);
    engine::ui::Image& AddPanel(const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                                engine::Vector2 size, engine::Color color);

    engine::GameObject* Root() const { return m_root.Get(); }
    bool Alive() const { return m_root.Get() != nullptr; }

private:
    engine::Ref<engine::GameObject> m_root;
};

} // namespace sdk
