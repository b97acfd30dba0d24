// How the board's new candies lean, as the dynamic difficulty asks: promotion draws three or four colours
// (goal colours first) more often so combos come easier; inhibition makes a generator, at chosen move
// counts, hand out its colours in a shuffled round without repeats so combos come harder.
#pragma once

#include <unordered_map>
#include <vector>

#include "game/match3/model/PieceKinds.h"

namespace Pombrel::Game::Common
{
class CandyLevelTile;
}

namespace Pombrel::Game::Scenes
{

class TurnContext;

// Generator types queued for a generator cell to hold back combos.
struct InhibitionComboInfo
{
    int generatorIndex = 0;
    std::vector<Common::GeneratorType> generatorTypeQueue;
    int generatorTypeIndex = 0;
};

class ComboTuning
{
public:
    // What the level attempt asks for; off until the dynamic difficulty sets it.
    enum class Mode : int
    {
        None = 0,
        Promote = 1,
        Inhibit = 2
    };

    explicit ComboTuning(TurnContext& turn) : m_turn(turn) {}

    // At level start: the level's colour weights (and each generator's) lean towards the promoted
    // colours.
    void CalculatePromoteComboWeight();
    void CalculatePromoteComboForEachGenerator(Common::CandyLevelTile& levelTile, float highRate,
                                               float lowRate);
    // How many colours are promoted out of `total`: 3 for 3 or 4, 4 for 5 or 6, else 0.
    static int GetHighAndLowCount(int total);
    // True when the inhibition round imposes `type` on this creation at the generator.
    bool GetGeneratorTypeByInhibitionCombo(int currentMoves, int generatorIndex,
                                           const std::vector<Common::GeneratorType>& generatorTypes,
                                           Common::GeneratorType& type);
    // More than one plain-colour entry.
    static bool CheckGeneratorTypesMeet(const std::vector<Common::GeneratorType>& generatorTypes);
    void CleanInhibitionInfoIfMovesChanged(int currentMoves);
    // The distinct plain colours of the list, in a shuffled order.
    std::vector<Common::GeneratorType>
    CreateGeneratorTypeQueue(const std::vector<Common::GeneratorType>& generatorTypes);

    void Reset();

    Mode comboMode = Mode::None;
    float PromoteHighRate = 1;
    int InhibitionComboMoves = 0;
    int InhibitionComboPercent = 0;
    std::unordered_map<int, InhibitionComboInfo> inhibitionDict;
    int inhibitionMoves = 0;

private:
    // Moves `count` colours of `colors` into the high group: those of the candy goals first, in goal
    // order, then random ones.
    std::vector<bool> ChooseHigh(const std::vector<Common::CandyColor>& colors, int count);

    TurnContext& m_turn;
};

} // namespace Pombrel::Game::Scenes
