// Level counters in the settings store and the small level conversions.
#include "game/match3/scene/ThreeMatchLevelHelper.h"

#include <cmath>

#include "game/core/ProxyManager.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/model/ThreeMatchProxy.h"

namespace Pombrel::Core
{

using namespace Game::Common;

// Keeps fail and play counts for each level in the settings store and answers small questions
// about a level: whether it is the bonus level, which dialog opens it, what its coins are worth
// and which cloud-maker directions a cell has. Reading and writing a counter go through the same
// key builder, so changing a key cuts the link to counts already saved. The class holds no state
// of its own.
std::string ThreeMatchLevelHelper::FailTimesKey(int level)
{
    return "THREE_MATCH_LEVEL_FAIL_TIMES_" + std::to_string(level);
}

std::string ThreeMatchLevelHelper::PlayTimesKey(int level)
{
    return "THREE_MATCH_LEVEL_PLAY_TIMES_" + std::to_string(level);
}

void ThreeMatchLevelHelper::AddFailTimes(int level)
{
    Match3Settings::SetInt(FailTimesKey(level), GetFailTimes(level) + 1);
}

int ThreeMatchLevelHelper::GetFailTimes(int level)
{
    return Match3Settings::GetInt(FailTimesKey(level), 0);
}

void ThreeMatchLevelHelper::AddPlayTimes(int level)
{
    Match3Settings::SetInt(PlayTimesKey(level), GetPlayTimes(level) + 1);
}

int ThreeMatchLevelHelper::GetPlayTimes(int level)
{
    return Match3Settings::GetInt(PlayTimesKey(level), 0);
}

bool ThreeMatchLevelHelper::IsBonusLevel(int level)
{
    const Game::Common::ThreeMatchProxy* proxy =
        Quindle::ProxyManager::Get<Pombrel::Game::Common::ThreeMatchProxy>();
    // Without a proxy or a bonus configuration no level counts as the bonus level.
    if (!proxy) return false;
    const Game::Common::ThreeMatchModel& model = proxy->Model();
    return model.bonusConfig && level == model.bonusLevelId && model.bonusConfig->enable &&
           model.bonusConfig->max_support_level >= level;
}

Quindle::UIFormType ThreeMatchLevelHelper::GoalDialogFor(int level)
{
    return IsBonusLevel(level) ? Quindle::UIFormType::BonusLevelDialog : Quindle::UIFormType::LevelGoalDialog;
}

int ThreeMatchLevelHelper::CoinsToDiamonds(int coin)
{
    // Divides in doubles so that ceil sees the fraction: 41 coins give 2.05 and so 3 diamonds, 40
    // give exactly 2.
    return static_cast<int>(std::ceil(static_cast<double>(coin) / 20.0));
}

std::vector<CloudCreaterDirectionType> ThreeMatchLevelHelper::CloudDirections(const CandyLevelTile* cell)
{
    using D = CloudCreaterDirectionType;
    const std::vector<D> all{D::Up, D::Down, D::Left, D::Right};
    if (!cell || cell->Class() != LevelTileClass::SpecialBlock) return all;
    // The class test above is what makes this cast valid.
    const int bits = static_cast<const SpecialBlockTile*>(cell)->CloudCreaterDirection;
    if (bits == 0) return all;
    std::vector<D> out;
    for (D d : all)
        if (bits & static_cast<int>(d)) out.push_back(d);
    return out;
}

} // namespace Pombrel::Core
