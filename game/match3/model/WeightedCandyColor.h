// Candy colours with weights, and the weighted draw the board fills cells with.
#pragma once

#include <vector>

#include "game/match3/model/BoardRandom.h"
#include "game/match3/model/PieceKinds.h"

namespace Pombrel::Game::Common
{

struct WeightedCandyColor
{
    CandyColor color = CandyColor::Blue;
    float weight = 1;

    // One entry per colour, in order; the weights apply only when there is one per colour,
    // otherwise every colour weighs 1.
    static std::vector<WeightedCandyColor> CreateWeightedCandyColors(const std::vector<CandyColor>& colors,
                                                                     const std::vector<float>& weights);
};

// Draws r in [0, total], then walks the entries subtracting each weight while r is greater than
// it; the entry where it stops is the pick, the first entry when rounding runs off the end.
// Nothing for an empty list.
template <typename Entry>
const Entry* WeightedRandom(const std::vector<Entry>& list, Core::BoardRandom& random)
{
    if (list.empty()) return nullptr;
    float total = 0;
    for (const Entry& e : list)
        total += e.weight;
    float r = random.Range(0.0f, total);
    for (const Entry& e : list)
    {
        if (r > e.weight)
            r -= e.weight;
        else
            return &e;
    }
    return &list.front();
}

struct WeightedColorList
{
    static const WeightedCandyColor* Random(const std::vector<WeightedCandyColor>& list,
                                            Core::BoardRandom& random)
    {
        return WeightedRandom(list, random);
    }
    static bool ContainColor(const std::vector<WeightedCandyColor>* list, CandyColor color)
    {
        return Search(list, color) != nullptr;
    }
    static const WeightedCandyColor* Search(const std::vector<WeightedCandyColor>* list, CandyColor color)
    {
        if (!list) return nullptr;
        for (const auto& e : *list)
            if (e.color == color) return &e;
        return nullptr;
    }
};

} // namespace Pombrel::Game::Common
