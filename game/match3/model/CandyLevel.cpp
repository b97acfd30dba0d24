// The two questions a level answers for the board and the goal panel.
#include "game/match3/model/CandyLevel.h"

namespace Pombrel::Game::Common
{

CollectMovableBlockGoal* CandyLevel::GetMovableBlockGoal(MovableBlockType type) const
{
    for (const auto& goal : goals)
        if (goal && goal->Class() == GoalClass::CollectMovableBlock)
        {
            auto* movable = static_cast<CollectMovableBlockGoal*>(goal.get());
            if (movable->blockType == type) return movable;
        }
    return nullptr;
}

int CandyLevel::GetElementNum(ElementType type) const
{
    int count = 0;
    for (const auto& tile : tiles)
        if (tile && tile->elementType == type) ++count;
    return count;
}

} // namespace Pombrel::Game::Common
