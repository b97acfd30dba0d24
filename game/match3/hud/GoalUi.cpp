// The goal panel's lookups and its grid.
#include "game/match3/hud/GoalUi.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace Pombrel::Game::Common
{

// The list is rebuilt from the group's children on every call, so icons added, hidden or reordered
// since the last call are taken into account. Without a group it is empty, and the lookups below
// then find nothing.
std::vector<GoalUiElement*> GoalUi::Elements() const
{
    std::vector<GoalUiElement*> out;
    engine::Transform* g = group.Get();
    if (!g) return out;
    for (int i = 0; i < g->GetChildCount(); ++i)
    {
        engine::GameObject& child = g->GetChild(i)->GetGameObject();
        if (!child.ActiveSelf()) continue;
        if (auto* e = child.GetComponent<GoalUiElement>()) out.push_back(e);
    }
    return out;
}

void GoalUi::SetGoalCount(int count, bool hasCharacter)
{
    if (!group) return;
    grid.enabled = true;
    if (hasCharacter)
    {
        // Beside the character, one or two goals keep full size, three share one row at 0.9, and
        // four or more go two to a row at 0.75.
        if (count < 3)
            grid = {2, 1.0f, true};
        else if (count == 3)
            grid = {3, 0.9f, true};
        else
            grid = {2, 0.75f, true};
    }
    else
        grid.constraintCount = count;
    Arrange();
    m_releaseIn = 1.5f;
}

// Rows are centred one by one, so a short last row sits in the middle. Five icons at two per row
// give (5 + 2 - 1) / 2 = 3 rows: y is one step, 0 and minus one step, the full rows have x at half
// a step either side, and the lone fifth icon has x 0.
void GoalUi::Arrange()
{
    const std::vector<GoalUiElement*> icons = Elements();
    const int n = static_cast<int>(icons.size());
    if (n == 0) return;
    const int perRow = grid.constraintCount > 0 ? grid.constraintCount : n;
    const int rows = (n + perRow - 1) / perRow;
    const float step = spacing * grid.scale;
    for (int i = 0; i < n; ++i)
    {
        const int row = i / perRow, col = i % perRow;
        const int inRow = std::min(perRow, n - row * perRow);
        const float x = (static_cast<float>(col) - (inRow - 1) * 0.5f) * step;
        const float y = ((rows - 1) * 0.5f - static_cast<float>(row)) * step;
        if (auto* rect =
                icons[static_cast<std::size_t>(i)]->GetGameObject().GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({x, y});
    }
    group->SetLocalScale({grid.scale, grid.scale, 1});
}

void GoalUi::Update()
{
    // The timer rests at or below zero, so the grid is switched off once per SetGoalCount, in the
    // frame that crosses zero.
    if (m_releaseIn <= 0) return;
    m_releaseIn -= engine::Time::DeltaTime();
    if (m_releaseIn <= 0) grid.enabled = false;
}

void GoalUi::UpdateGoals(const CandyGameState& state)
{
    for (GoalUiElement* e : Elements())
        e->UpdateGoal(state, true);
}

int GoalUi::GetAllSurplusAmount() const
{
    int sum = 0;
    for (GoalUiElement* e : Elements())
        sum += e->GetSurplusAmount();
    return sum;
}

GoalUiElement* GoalUi::GetGoalUiElement(const Tile* tile) const
{
    for (GoalUiElement* e : Elements())
        if (e->IsTargetGoal(tile)) return e;
    return nullptr;
}

// Matches on the goal's kind and piece type, not on its amount; the first match in group order
// wins.
GoalUiElement* GoalUi::GetGoalUiElement(const GoalUiElement& other) const
{
    for (GoalUiElement* e : Elements())
        if (e->IsTargetGoal(other.currentCandyGoal)) return e;
    return nullptr;
}

GoalUiElement* GoalUi::GetCollectCoinGoalUiElement() const
{
    for (GoalUiElement* e : Elements())
        if (e->currentCandyGoal && e->currentCandyGoal->Class() == GoalClass::CollectCoin) return e;
    return nullptr;
}

GoalUiElement* GoalUi::GetExtraCoinElement() const
{
    for (GoalUiElement* e : Elements())
        if (e->currentCandyGoal && e->currentCandyGoal->Class() == GoalClass::CollectExtraCoin) return e;
    return nullptr;
}

} // namespace Pombrel::Game::Common
