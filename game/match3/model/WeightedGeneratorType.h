// Generator types with weights: what a generator cell may produce, and how often.
#pragma once

#include <vector>

#include "game/match3/model/WeightedCandyColor.h"

namespace Pombrel::Game::Common
{

struct WeightedGeneratorType
{
    GeneratorType type = GeneratorType::Random;
    float weight = 1;

    // As for colours: the weights apply only when there is one per type.
    static std::vector<WeightedGeneratorType>
    CreateWeightedGeneratorType(const std::vector<GeneratorType>& types, const std::vector<float>& weights);
};

struct WeightedGeneratorList
{
    static const WeightedGeneratorType* Random(const std::vector<WeightedGeneratorType>& list,
                                               Core::BoardRandom& random)
    {
        return WeightedRandom(list, random);
    }
    static bool ContainGeneratorType(const std::vector<WeightedGeneratorType>* list, GeneratorType type)
    {
        return Search(list, type) != nullptr;
    }
    static const WeightedGeneratorType* Search(const std::vector<WeightedGeneratorType>* list,
                                               GeneratorType type)
    {
        if (!list) return nullptr;
        for (const auto& e : *list)
            if (e.type == type) return &e;
        return nullptr;
    }
};

} // namespace Pombrel::Game::Common
