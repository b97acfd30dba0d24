// Promoted colour weights and the inhibition rounds of the generators.
#include "game/match3/scene/ComboTuning.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "game/match3/model/CandyGoal.h"
#include "game/match3/scene/TurnContext.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

namespace
{
// True for the enumerators from Blue to Yellow, both ends included. The range test holds as long
// as the plain colours stay contiguous in GeneratorType.
bool IsPlainColor(GeneratorType type)
{
    const int t = static_cast<int>(type);
    return t >= static_cast<int>(GeneratorType::Blue) && t <= static_cast<int>(GeneratorType::Yellow);
}

// Call it for plain colours: a value below 5 gives a negative remainder, 4 for instance giving -1.
// Values six apart fold onto one colour, so 5 and 11 both give 0.
CandyColor ColorOf(GeneratorType type)
{
    return static_cast<CandyColor>((static_cast<int>(type) - 5) % 6);
}
} // namespace

// Drops the inhibition rounds and their move count. The mode, rate and percentage that steer both
// mechanisms stay as they were set.
void ComboTuning::Reset()
{
    inhibitionDict.clear();
    inhibitionMoves = 0;
}

// A result of 0 tells both weight methods to leave the weights unlevelled. With 3 colours all of
// them are high, so the formula gives each sum / 3 and the rate cancels out.
int ComboTuning::GetHighAndLowCount(int total)
{
    if (total == 3 || total == 4) return 3;
    if (total == 5 || total == 6) return 4;
    return 0;
}

// The result runs parallel to colors: high[i] speaks for colors[i]. Without a level the goal pass
// is skipped and the whole choice is random.
std::vector<bool> ComboTuning::ChooseHigh(const std::vector<CandyColor>& colors, int count)
{
    std::vector<bool> high(colors.size(), false);
    int chosen = 0;
    if (const CandyLevel* level = m_turn.board.level.get())
        for (const auto& goal : level->goals)
        {
            if (chosen >= count) break;
            // The class test has to come before the cast below, since goals of other classes share
            // this list.
            if (!goal || goal->Class() != GoalClass::CollectCandy) continue;
            const CandyColor c = static_cast<const CollectCandyGoal*>(goal.get())->candyType;
            for (std::size_t i = 0; i < colors.size(); ++i)
                if (colors[i] == c && !high[i])
                {
                    // One goal marks one entry. A second goal for the same colour finds that entry
                    // taken and uses up no place in count.
                    high[i] = true;
                    ++chosen;
                    break;
                }
        }
    while (chosen < count)
    {
        // The list of unmarked entries is rebuilt on each round, so a random pick cannot hit an
        // entry that is already high.
        std::vector<std::size_t> low;
        for (std::size_t i = 0; i < colors.size(); ++i)
            if (!high[i]) low.push_back(i);
        // Ends the loop when count exceeds the number of entries; chosen could not reach count
        // then.
        if (low.empty()) break;
        high[low[static_cast<std::size_t>(m_turn.random.Range(0, static_cast<int>(low.size())))]] = true;
        ++chosen;
    }
    return high;
}

// Shares the existing weight sum out again at highRate to 1. Five colours of weight 1 at rate 2
// give k = 4 and d = 2 * 4 + 1 = 9, so each high colour gets 10 / 9 and the low one 5 / 9, and the
// total is still 5.
void ComboTuning::CalculatePromoteComboWeight()
{
    CandyLevel* level = m_turn.board.level.get();
    if (!level || m_turn.level.IsBonusLevel() || comboMode != Mode::Promote || level->availableColors.empty())
        return;
    const float highRate = PromoteHighRate;
    const int n = static_cast<int>(level->availableColors.size());
    if (const int k = GetHighAndLowCount(n); k > 0)
    {
        const std::vector<bool> high = ChooseHigh(level->availableColors, k);
        auto& weights = level->availableColorsWeighting;
        // The weights are matched to the colours by index, so a list of another length is replaced
        // by equal weights.
        if (weights.size() != level->availableColors.size())
            weights.assign(level->availableColors.size(), 1.0f);
        const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
        const float d = highRate * static_cast<float>(k) + static_cast<float>(n - k);
        const float wHigh = highRate * sum / d, wLow = sum / d;
        // A high colour that already outweighs its promoted share means the level leans further
        // than asked, and the whole list is then left alone.
        bool already = false;
        for (std::size_t i = 0; i < weights.size(); ++i)
            already = already || (high[i] && weights[i] > wHigh);
        if (!already)
            for (std::size_t i = 0; i < weights.size(); ++i)
                weights[i] = high[i] ? wHigh : wLow;
    }
    // Runs even when the level's own list had no promoted count. Each generator makes its own
    // choice of high colours, so a random pick may differ from the level's.
    for (auto& cell : level->tiles)
        if (cell && cell->isGenerator) CalculatePromoteComboForEachGenerator(*cell, highRate, 1.0f);
}

// Applies the level's formula to one generator. Entries that are not plain colours keep their
// weights and stay out of the sum.
void ComboTuning::CalculatePromoteComboForEachGenerator(CandyLevelTile& cell, float highRate, float lowRate)
{
    auto& types = cell.availableGeneratorTypes;
    if (types.empty()) return;
    auto& weights = cell.availableGeneratorTypesWeighting;
    if (weights.size() != types.size()) weights.assign(types.size(), 1.0f);
    // Different generator types can share a colour, so the high group is chosen among distinct
    // colours rather than among types.
    std::vector<CandyColor> colors;
    for (GeneratorType t : types)
        if (IsPlainColor(t) && std::find(colors.begin(), colors.end(), ColorOf(t)) == colors.end())
            colors.push_back(ColorOf(t));
    const int n = static_cast<int>(colors.size());
    const int k = GetHighAndLowCount(n);
    if (k == 0) return;
    const std::vector<bool> high = ChooseHigh(colors, k);
    // Valid for plain types alone: their colour is in colors by construction, so the search cannot
    // run off the end. The loops below therefore test IsPlainColor first.
    const auto isHigh = [&](GeneratorType t)
    {
        return high[static_cast<std::size_t>(std::find(colors.begin(), colors.end(), ColorOf(t)) -
                                             colors.begin())];
    };
    float sum = 0;
    for (std::size_t i = 0; i < types.size(); ++i)
        if (IsPlainColor(types[i])) sum += weights[i];
    const float d = static_cast<float>(k) * highRate + static_cast<float>(n - k) * lowRate;
    const float wHigh = sum * highRate / d, wLow = sum * lowRate / d;
    // As for the level: one high entry above its share leaves the generator's weights as they
    // stand.
    for (std::size_t i = 0; i < types.size(); ++i)
        if (IsPlainColor(types[i]) && isHigh(types[i]) && weights[i] > wHigh) return;
    for (std::size_t i = 0; i < types.size(); ++i)
        if (IsPlainColor(types[i])) weights[i] = isHigh(types[i]) ? wHigh : wLow;
}

// Counts entries, not distinct types: Blue listed twice passes, though the queue built from it
// holds a single Blue.
bool ComboTuning::CheckGeneratorTypesMeet(const std::vector<GeneratorType>& generatorTypes)
{
    return std::count_if(generatorTypes.begin(), generatorTypes.end(), IsPlainColor) > 1;
}

// The rounds belong to one move count. Several creations within the same move find theirs again; a
// new count starts them afresh.
void ComboTuning::CleanInhibitionInfoIfMovesChanged(int currentMoves)
{
    if (currentMoves == inhibitionMoves) return;
    inhibitionDict.clear();
    inhibitionMoves = currentMoves;
}

std::vector<GeneratorType>
ComboTuning::CreateGeneratorTypeQueue(const std::vector<GeneratorType>& generatorTypes)
{
    std::vector<GeneratorType> queue;
    for (GeneratorType t : generatorTypes)
        if (IsPlainColor(t) && std::find(queue.begin(), queue.end(), t) == queue.end()) queue.push_back(t);
    // A Fisher-Yates shuffle from the back: four entries swap at i = 3, 2 and 1, each with a
    // position from 0 to i. The cast to int comes before the subtraction, so an empty queue starts
    // at -1 and skips the loop.
    for (int i = static_cast<int>(queue.size()) - 1; i > 0; --i)
        std::swap(queue[static_cast<std::size_t>(i)],
                  queue[static_cast<std::size_t>(m_turn.random.Range(0, i + 1))]);
    return queue;
}

// With InhibitionComboMoves at 3, rounds apply at move counts 0, 3, 6 and so on. The caller should
// use type only on true, since it is set to Blue on every refusal.
bool ComboTuning::GetGeneratorTypeByInhibitionCombo(int currentMoves, int generatorIndex,
                                                    const std::vector<GeneratorType>& generatorTypes,
                                                    GeneratorType& type)
{
    type = GeneratorType::Blue;
    // The zero test must stand before the remainder, which would otherwise divide by zero.
    if (m_turn.level.IsBonusLevel() || InhibitionComboMoves == 0 ||
        currentMoves % InhibitionComboMoves != 0 || !CheckGeneratorTypesMeet(generatorTypes))
        return false;
    CleanInhibitionInfoIfMovesChanged(currentMoves);
    inhibitionMoves = currentMoves;
    // Tested after the clean-up, so rounds of an earlier move count go even when the mode is not
    // Inhibit.
    if (comboMode != Mode::Inhibit) return false;
    auto it = inhibitionDict.find(generatorIndex);
    if (it == inhibitionDict.end())
    {
        // The chance is rolled once when the entry is made: 30 lets the values 0 to 29 through. A
        // failed roll is stored too, with an empty queue, so the generator is not rolled again on
        // each creation at this move count.
        InhibitionComboInfo info;
        info.generatorIndex = generatorIndex;
        if (m_turn.random.Range(0, 100) < InhibitionComboPercent)
            info.generatorTypeQueue = CreateGeneratorTypeQueue(generatorTypes);
        it = inhibitionDict.emplace(generatorIndex, std::move(info)).first;
    }
    InhibitionComboInfo& info = it->second;
    if (info.generatorTypeQueue.empty()) return false;
    const std::size_t length = info.generatorTypeQueue.size();
    type = info.generatorTypeQueue[static_cast<std::size_t>(info.generatorTypeIndex) % length];
    ++info.generatorTypeIndex;
    engine::Log::Debug("generator " + std::to_string(generatorIndex) + " holds back combos with " +
                       std::to_string(length) + " colours, now " + std::string(EnumName(type)) + " at " +
                       std::to_string(info.generatorTypeIndex));
    // A finished round is removed, so the next creation at this generator rolls anew: a queue of
    // three serves three creations. The erase ends the life of info, so nothing may read it
    // afterwards.
    if (static_cast<std::size_t>(info.generatorTypeIndex) >= length) inhibitionDict.erase(it);
    return true;
}

} // namespace Pombrel::Game::Scenes
