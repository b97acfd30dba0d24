// Building weighted colour and generator lists.
#include "game/match3/model/WeightedCandyColor.h"

#include "game/match3/model/WeightedGeneratorType.h"

namespace Pombrel::Game::Common
{

namespace
{
// Pairs each value with a weight to make the lists that WeightedRandom draws from; colours and
// generator types share this one template, which needs an entry type that brace-initialises from
// value, then weight.
template <typename Entry, typename V>
std::vector<Entry> Build(const std::vector<V>& values, const std::vector<float>& weights)
{
    // Weights count all together or not at all: three colours with weights {2, 5} give three
    // entries of weight 1.
    const bool weighted = weights.size() == values.size();
    std::vector<Entry> out;
    out.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        out.push_back({values[i], weighted ? weights[i] : 1.0f});
    return out;
}
} // namespace

std::vector<WeightedCandyColor>
WeightedCandyColor::CreateWeightedCandyColors(const std::vector<CandyColor>& colors,
                                              const std::vector<float>& weights)
{
    return Build<WeightedCandyColor>(colors, weights);
}

std::vector<WeightedGeneratorType>
WeightedGeneratorType::CreateWeightedGeneratorType(const std::vector<GeneratorType>& types,
                                                   const std::vector<float>& weights)
{
    return Build<WeightedGeneratorType>(types, weights);
}

} // namespace Pombrel::Game::Common
