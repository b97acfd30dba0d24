// A level recipe: the few parameters a generated level is made from, and the level they make.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/match3/model/CandyLevel.h"
#include "game/match3/model/GuideData.h"

namespace levelgen
{

using Pombrel::Game::Common::CandyColor;
using Pombrel::Game::Common::CandyLevel;

struct ColorGoal
{
    CandyColor color = CandyColor::Red;
    int amount = 0;
};

// Blockers of one kind placed on the board, with the goal that asks for them.
struct BlockerSpec
{
    // One of LevelRecipe::BlockerKinds().
    std::string kind;
    int count = 0;
};

struct LevelRecipe
{
    int id = 0;
    int width = 9;
    int height = 9;
    // How many colours (goal colours first), or the explicit list.
    int colorCount = 5;
    std::vector<CandyColor> colors;
    std::vector<ColorGoal> goals;
    // Clear every ice cell as a goal as well.
    bool iceGoal = false;
    // Cells with one layer of ice, gathered round a point below the middle of the board.
    int ice = 0;
    // Blockers, each kind with its goal (a curtain or a stone asks for nothing).
    std::vector<BlockerSpec> blockers;
    // Makes the level easier by steps: fewer blockers and smaller goals (the checker raises it when the
    // bot cannot win a level at all).
    int ease = 0;
    // The moves of the level's hard variant; 0 for none, -1 to be chosen by play.
    int hard = 0;
    // A bonus level (its own folder and look).
    bool bonus = false;
    // Special candies on the opening board (striped, wrapped, colour bombs and fly candies), round the
    // middle of the board.
    int specials = 0;
    // Candies under a monster cover; with `monsterGoal` clearing them all is a goal.
    int monsters = 0;
    bool monsterGoal = false;
    // Gold collectables to bring down to the bottom, as a goal: one on the opening board, the others
    // dropped in by the generators.
    int gold = 0;
    // One of HolePatterns().
    std::string holes = "none";
    // One of PortalPatterns(): a gap across the middle that pieces pass through portals.
    std::string portals = "none";
    // 0: chosen by the simulator so that `win` of its games end in a win, plus `slack`.
    int moves = 0;
    double win = 0.95;
    int slack = 0;
    unsigned seed = 0;
    // The level's tutorial: the id of its guide in the guide table (0 for none).
    int guide = 0;

    static const std::vector<std::string>& HolePatterns();
    static const std::vector<std::string>& BlockerKinds();
    // Reads "ID key=value ..." (the same keys as the fields, goals as "Red:20,Blue:15,Ice",
    // size as "8x9", moves and hard as a number or "auto", blockers as "snow3:4,safe:1", type as
    // "bonus"). On failure returns false with the reason.
    static bool Parse(const std::string& line, LevelRecipe& out, std::string& error);
    std::string ToString() const;
};

using Pombrel::Game::Common::GuideData;

// The level of a recipe, with moves still unset when they are to be chosen by simulation. With the guide
// table, a recipe's guide that opens with a swap gets the opening board that swap needs (ApplyGuide).
std::unique_ptr<CandyLevel> Generate(const LevelRecipe& recipe,
                                     const std::vector<GuideData>* guides = nullptr);

// Names the guide in the level and, when the guide's first step asks for a swap, lays the opening board for
// it: the moving candy and the others of its figure in the first goal's colour, the cell it moves into in
// another (the second goal's colour when there is one), every other candy cell a fixed colour such that the
// board opens without a match and the guided swap makes exactly the figure of the step's highlighted cells
// (less the cell the candy leaves, plus the one it moves into). False with the reason when it cannot.
bool ApplyGuide(CandyLevel& level, const LevelRecipe& recipe, const GuideData& guide, std::string& error);

} // namespace levelgen
