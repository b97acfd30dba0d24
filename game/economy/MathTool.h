// Compact money labels ("1.5k", "2.0m") and the level-adjusted prices of the idle world.
#pragma once

#include "engine/text/Decimal.h"
#include "game/services/ABTestManager.h"

#include <array>
#include <cstdint>
#include <string>

namespace Quindle
{

class MathTool
{
public:
    // Price factors by player level 1-8 for the two small-level price tables.
    static constexpr std::array<float, 8> Exp1LevelFigureRate = {1.0f,        2.0f / 3.0f, 0.8f, 0.75f,
                                                                 2.0f / 3.0f, 5.0f / 6.0f, 1.0f, 1.0f};
    static constexpr std::array<float, 8> Exp2LevelFigureRate = {1.0f, 0.5f,        0.6f,        0.5f,
                                                                 0.5f, 2.0f / 3.0f, 5.0f / 6.0f, 1.0f};

    // A whole amount for a label: below 1000 as it is ("999", "-5"), then one decimal with the
    // device culture's separators and "k", "m" or "b" ("1.5k", "2.0m", "1,000.0k" for 999,999).
    static std::string TranslateNum(int num) { return TranslateNum(static_cast<std::int64_t>(num)); }
    // The same for the amounts of the upper floors, which pass 32 bits.
    static std::string TranslateNum(std::int64_t num);
    // Cash for a label: below 1000 with one decimal and no groups, without it when the amount shown is whole
    // ("12.3", "719", "1000" for 999.96), then as TranslateNum with exact decimal scaling ("1.2m").
    static std::string TranslateDecimalNum(const engine::Decimal& num);

    // A configured price adjusted to the player's level with the A/B group's small-level table.
    static int GetPrice(int originPrice, int level);
    static int GetPrice(int originPrice, int level, SmallLevelFigureType figureType);
    // The same for prices beyond 32 bits.
    static std::int64_t GetPrice(std::int64_t originPrice, int level);
    static std::int64_t GetPrice(std::int64_t originPrice, int level, SmallLevelFigureType figureType);
};

} // namespace Quindle
