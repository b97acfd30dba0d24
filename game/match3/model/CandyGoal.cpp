// Goal texts and the folded counts of movable-block goals.
#include "game/match3/model/CandyGoal.h"

#include <cstdlib>

namespace Pombrel::Game::Common
{

// Builds the goal texts and answers for a whole goal list. GoalText makes one `"name":number`
// pair, JoinGoals wraps such pairs in braces, and the fallback LeftAmount reads the number back
// out of the text, so all three depend on the same shape.
std::string GoalText(std::string_view name, long long amount)
{
    std::string text;
    text.reserve(name.size() + 16);
    text += '"';
    text += name;
    text += "\":";
    text += std::to_string(amount);
    return text;
}

long long CandyGoal::LeftAmount(const CandyGameState& state) const
{
    const std::string text = GetLeftAmountString(state);
    // The last colon is the one before the number, so `"Red":9` gives 9; a text without a colon
    // counts as 0.
    const auto colon = text.rfind(':');
    return colon == std::string::npos ? 0 : std::atoll(text.c_str() + colon + 1);
}

std::int32_t CollectMovableBlockGoal::Count(const CandyGameState& s) const
{
    // Kind() stays the goal's own, so a Vase goal is still named Vase but counted from Vase2.
    MovableBlockType counted = blockType;
    if (blockType == MovableBlockType::Vase)
        counted = MovableBlockType::Vase2;
    else if (blockType == MovableBlockType::Pearl4)
        counted = MovableBlockType::Pearl3;
    return s.Read(s.collectedMovableBlocks, counted);
}

std::string CollectMovableBlockGoal::GetTypeString() const
{
    if (blockType == MovableBlockType::Pearl4) return "Pearl";
    return std::string(EnumName(blockType));
}

bool AllGoalsComplete(const GoalList& goals, const CandyGameState& state)
{
    for (const auto& goal : goals)
        if (goal && !goal->IsComplete(state)) return false;
    return true;
}

namespace
{
template <typename F> std::string JoinGoals(const GoalList& goals, F&& text)
{
    std::string out = "{";
    bool any = false;
    for (const auto& goal : goals)
    {
        if (!goal) continue;
        out += text(*goal);
        out += ',';
        any = true;
    }
    // Each text left a comma behind it, and the closing brace overwrites the last one: `{"Red":9,`
    // becomes `{"Red":9}`.
    if (any)
        out.back() = '}';
    else
        out += '}';
    return out;
}
} // namespace

std::string GetTileString(const GoalList& goals)
{
    return JoinGoals(goals, [](const CandyGoal& g) { return g.ToString(); });
}

std::string GetTileLeftString(const GoalList& goals, const CandyGameState& state)
{
    return JoinGoals(goals, [&](const CandyGoal& g) { return g.GetLeftAmountString(state); });
}

} // namespace Pombrel::Game::Common
