// The goal icon's look, shared by the level screen, the level dialogs and the goal showcase.
#pragma once

#include "engine/core/GameObject.h"
#include "game/match3/hud/GoalUiElement.h"

namespace Pombrel::Game::Common
{

class GoalIcon
{
public:
    // A goal icon under `parent`: the picture, the amount under it on a dark pill, the tick and the sparkle.
    // `T` is the element class (the remaining-goals view uses its own).
    template <typename T = GoalUiElement> static T& Create(engine::GameObject& parent, float size = 150)
    {
        engine::GameObject& go = Build(parent, size);
        T& element = go.AddComponent<T>();
        Link(go, element);
        return element;
    }

private:
    static engine::GameObject& Build(engine::GameObject& parent, float size);
    static void Link(engine::GameObject& go, GoalUiElement& element);
};

} // namespace Pombrel::Game::Common
