// The plan of the whole level set: which blockers each level uses (one new kind at a time in the early
// levels, a mix later), how big its goals are, and how often the bot should win it (a slow climb in
// difficulty with a harder level on a regular beat).
#pragma once

#include <vector>

#include "LevelRecipe.h"

namespace levelgen
{

// The last normal level; the numbering cycles over the levels after the first 319 once it is reached.
inline constexpr int LastLevel = 1100;
// A bonus level follows every this many levels.
inline constexpr int BonusEvery = 25;

// The share of the bot's games that a level should be won in.
double TargetWinRate(int level);
// The same for a level's hard variant.
double HardWinRate(int level);

// Recipes for the levels 1 to LastLevel: `opening` (the hand-made first levels, by their numbers) as
// they are, and the plan for every later level; moves are left to be chosen by play.
std::vector<LevelRecipe> PlanLevels(const std::vector<LevelRecipe>& opening);
// Recipes for the bonus levels (numbered after the normal level they follow).
std::vector<LevelRecipe> PlanBonusLevels();

// The blocker kind a level introduces, or empty.
const char* IntroducedAt(int level);

} // namespace levelgen
