// The goal panel: one icon per goal of the running level, in order under its group.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/match3/hud/GoalUiElement.h"

namespace Pombrel::Game::Common
{

class GoalUi : public engine::Component
{
public:
    // The grid arrangement of the icons; `SetGoalCount` sets it and the layout follows.
    struct Grid
    {
        int constraintCount = 0;
        float scale = 1;
        bool enabled = true;
    };

    // Arranges the icons for `count` goals (with the character beside the panel or not); the grid is let
    // go 1.5 s later so that icons can be moved freely.
    void SetGoalCount(int count, bool hasCharacter);
    void UpdateGoals(const CandyGameState& state);
    int GetAllSurplusAmount() const;

    // The active icons, in their order under the group.
    std::vector<GoalUiElement*> Elements() const;
    GoalUiElement* GetGoalUiElement(const Tile* tile) const;
    template <typename K> GoalUiElement* GetGoalUiElement(K kind) const
    {
        for (GoalUiElement* e : Elements())
            if (e->IsTargetGoal(kind)) return e;
        return nullptr;
    }
    GoalUiElement* GetGoalUiElement(const GoalUiElement& other) const;
    GoalUiElement* GetCollectCoinGoalUiElement() const;
    bool HasExtraCoinGoal() const { return GetExtraCoinElement() != nullptr; }
    GoalUiElement* GetExtraCoinElement() const;

    // Places the active icons in rows of `constraintCount` (one row of all when 0), `spacing` apart.
    void Arrange();

    engine::Ref<engine::Transform> group;
    Grid grid;
    float spacing = 150;

protected:
    void Update() override;

private:
    float m_releaseIn = 0;
};

} // namespace Pombrel::Game::Common
