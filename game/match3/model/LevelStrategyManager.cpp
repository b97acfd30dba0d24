// The difficulty strategy's queries and the power moves.
#include "game/match3/model/LevelStrategyManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/core/ProxyManager.h"
#include "game/match3/model/LevelFiles.h"
#include "game/match3/model/LevelLife.h"
#include "game/match3/model/LevelTutorial.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/model/ThreeMatchProxy.h"
#include "game/services/ExperimentSwitches.h"

namespace Pombrel::Game::Common
{

using Core::Match3Settings;

// Answers how hard a level should play and moves the player's power, working on the model held by
// ThreeMatchProxy. Strategy and StoredResult give pointers into that model, or null, which the
// queries turn into neutral answers. Version 2 judges a level by the player's power and the
// level's entry; version 3 uses the stored result that CalculateResult picks from the predictions
// once a level has ended. GetRealSteps applies the changes to the move limit and remembers the
// count in the settings.
ThreeMatchProxy* LevelStrategyManager::Proxy()
{
    return Quindle::ProxyManager::Get<Pombrel::Game::Common::ThreeMatchProxy>();
}

const LevelDynamicStrategyData* LevelStrategyManager::Strategy()
{
    const ThreeMatchProxy* proxy = Proxy();
    if (!proxy || !proxy->Model().levelDynamicStrategy) return nullptr;
    // The pointer aims into the model's own optional, so do not keep it across a call that
    // installs another strategy.
    return &*proxy->Model().levelDynamicStrategy;
}

const LevelStrategyResult* LevelStrategyManager::StoredResult()
{
    const ThreeMatchProxy* proxy = Proxy();
    if (!proxy || !proxy->Model().levelStrategyResult) return nullptr;
    return &*proxy->Model().levelStrategyResult;
}

void LevelStrategyManager::UpdateDynamicStrategy(std::optional<LevelDynamicStrategyData> data)
{
    ThreeMatchProxy* proxy = Proxy();
    if (!proxy) return;
    const bool givesPower = data && data->enable && data->user_config;
    // The starting power is read before `data` is moved into the proxy; afterwards its contents
    // can no longer be relied on.
    const int startPower = givesPower ? data->user_config->power_info : 0;
    proxy->SetLevelDynamicStrategy(std::move(data));
    // A negative power means none was given yet. A later strategy therefore leaves the power the
    // player has already reached.
    if (givesPower && proxy->Model().userPower < 0) proxy->SetUserPower(startPower);
}

bool LevelStrategyManager::IsDynamicStrategyEnable() const
{
    const LevelDynamicStrategyData* s = Strategy();
    return s && s->enable;
}

bool LevelStrategyManager::IsDynamicStrategyV2Enable() const
{
    // The first test must stay in front: it guarantees that Strategy() is not null. Versions 2 and
    // 3 exclude each other, as both compare the same field.
    return IsDynamicStrategyEnable() && Strategy()->version == 2;
}

bool LevelStrategyManager::IsDynamicStrategyV3Enable() const
{
    return IsDynamicStrategyEnable() && Strategy()->version == 3;
}

int LevelStrategyManager::UserPower() const
{
    const ThreeMatchProxy* proxy = Proxy();
    return proxy ? proxy->Model().userPower : -1;
}

void LevelStrategyManager::AddUserPower(int add)
{
    ThreeMatchProxy* proxy = Proxy();
    if (!proxy || !IsDynamicStrategyV2Enable() || !Strategy()->user_config) return;
    const int power = proxy->Model().userPower;
    if (power < 0) return;
    const DynamicStrategyUserConfig& config = *Strategy()->user_config;
    // With limits 0 and 100, a power of 5 moved by -10 becomes 0, and 95 moved by 10 becomes 100.
    // The result cannot go below power_min, so it does not fall back to the negative "not set"
    // state as long as power_min is 0 or more.
    proxy->SetUserPower(std::min(std::max(power + add, config.power_min), config.power_max));
}

void LevelStrategyManager::UpdateUserPowerOnLevelSuccess()
{
    if (IsDynamicStrategyV2Enable() && Strategy()->user_config)
        AddUserPower(Strategy()->user_config->power_win_cut);
}

void LevelStrategyManager::UpdateUserPowerOnLevelFail(int mappingLevel, int failTimes)
{
    if (!IsDynamicStrategyV2Enable()) return;
    const LevelDynamicStrategyData* s = Strategy();
    if (!s->user_config || !s->level_config) return;
    const DynamicStrategyLevelConfig* entry = s->FindLevel(mappingLevel);
    // With a `fail_time` of 3 the first two losses change nothing, and the third and each later
    // one add `power_lose_add`. A level without an entry does not count.
    if (entry && failTimes >= entry->fail_time) AddUserPower(s->user_config->power_lose_add);
}

void LevelStrategyManager::UpdateUserPowerOnUseItem()
{
    // With no level in play the power still moves; only a running test board stops it.
    if (const Scenes::LevelLife* playing = Scenes::LevelLife::Playing(); playing && playing->InTestMode())
        return;
    if (IsDynamicStrategyV2Enable() && Strategy()->user_config)
        AddUserPower(Strategy()->user_config->power_user_tools);
}

void LevelStrategyManager::UpdateUserPowerOnAddStep()
{
    if (IsDynamicStrategyV2Enable() && Strategy()->user_config)
        AddUserPower(Strategy()->user_config->power_add_step);
}

int LevelStrategyManager::GetLevelHardNum(int mappingLevel) const
{
    if (!IsDynamicStrategyV2Enable() || UserPower() < 0) return -1;
    const DynamicStrategyLevelConfig* entry = Strategy()->FindLevel(mappingLevel);
    return entry ? entry->hard_num : -1;
}

// The sources are asked in order of precedence: the experiment group if the caller allows it, then
// the version 3 result, then the version 2 threshold.
bool LevelStrategyManager::GetLevelMode(int mappingLevel, bool useTestLevelMode) const
{
    if (!Proxy()) return false;
    if (useTestLevelMode)
    {
        const Quindle::SwitchGroup group = Quindle::ExperimentSwitches::Instance().LevelModeGroup();
        // Exp1 forces normal mode and Exp2 forces hard mode; any other group leaves the choice to
        // the strategy.
        if (group == Quindle::SwitchGroup::Exp1) return false;
        if (group == Quindle::SwitchGroup::Exp2) return true;
    }
    // A stored result decides alone, and one without a mode means normal. If none is stored, the
    // version 2 branch cannot apply either, so the answer is false.
    if (IsDynamicStrategyV3Enable())
        if (const LevelStrategyResult* result = StoredResult())
            return result->mode && *result->mode == "hard";
    if (IsDynamicStrategyV2Enable() && UserPower() >= 0 && Strategy()->level_config)
    {
        const DynamicStrategyLevelConfig* entry = Strategy()->FindLevel(mappingLevel);
        // Hard mode goes to players at or below the threshold: with a `hard_num` of 40, a power of
        // 40 plays hard and 41 plays normal.
        return entry && entry->hard_num >= UserPower();
    }
    return false;
}

int LevelStrategyManager::GetPosition(int mappingLevel) const
{
    if (!IsDynamicStrategyEnable()) return 0;
    const DynamicStrategyLevelConfig* entry = Strategy()->FindLevel(mappingLevel);
    return entry ? entry->position : 0;
}

bool LevelStrategyManager::ShowNext(int mappingLevel) const
{
    if (!IsDynamicStrategyEnable()) return true;
    const DynamicStrategyLevelConfig* entry = Strategy()->FindLevel(mappingLevel);
    // Showing is the default; only an entry with `show_next` of 0 or less turns it off.
    return !entry || entry->show_next > 0;
}

int LevelStrategyManager::GetRealSteps(int originSteps, int mapLevel, int level, int guideId,
                                       int& strategyStepsOffset) const
{
    const int version = LevelFiles::LevelVersion();
    // Version 3 of the pack and level 1101 give "shown_steps_in_level_3_1101". A new pack version
    // thus starts a new memo, and levels that cycle onto the same file keep separate ones.
    const std::string memoKey = ShownStepsKeyPrefix + std::to_string(version) + "_" + std::to_string(level);
    const int memo = Match3Settings::GetInt(memoKey, 0);
    strategyStepsOffset = 0;
    // A tutorial level keeps its authored moves: its guide was made for them.
    const LevelTutorial& tutorials = LevelTutorial::Get();
    // The guide check is a callable that may not be set; then no level counts as a tutorial.
    const bool tutorial = tutorials.hasNormalGuide && tutorials.hasNormalGuide(guideId);
    int moves = originSteps;
    if (IsDynamicStrategyEnable() && Strategy()->level_config)
        for (const DynamicStrategyLevelConfig& entry : *Strategy()->level_config)
        {
            if (entry.id != mapLevel) continue;
            // The offset is reported for a tutorial level too, although its moves stay as
            // authored.
            strategyStepsOffset = entry.step_change;
            if (!tutorial)
            {
                moves += entry.step_change;
                break;
            }
        }
    if (IsDynamicStrategyV3Enable() && !tutorial)
        if (const LevelStrategyResult* result = StoredResult(); result && result->level_id == mapLevel)
        {
            strategyStepsOffset += result->step_change;
            // `step_limit` is a floor for the moves. With 25 authored moves, an entry change of -3
            // and a result change of -5, the sum is 17; a floor of 20 raises it to 20, while the
            // reported offset stays -8.
            moves = std::max(moves + result->step_change, result->step_limit);
        }
    // A remembered count wins over the new one unless the recompute setting is 1. In that case the
    // new count is returned but the memo keeps its old value.
    if (memo > 0) return Match3Settings::GetInt(RecomputeStepsKey, 0) == 1 ? moves : memo;
    Match3Settings::SetInt(memoKey, moves);
    return moves;
}

int LevelStrategyManager::GetStrategyStepsOffset(int mapLevel)
{
    const LevelDynamicStrategyData* s = Strategy();
    int offset = 0;
    if (s && s->enable)
        if (const DynamicStrategyLevelConfig* entry = s->FindLevel(mapLevel)) offset = entry->step_change;
    if (s && s->enable && s->version == 3)
        if (const LevelStrategyResult* result = StoredResult(); result && result->level_id == mapLevel)
            offset = std::max(offset + result->step_change, result->step_limit);
    return offset;
}

void LevelStrategyManager::CalculateResult(int status, int purchaseBooster, int leftMoves)
{
    ThreeMatchProxy* proxy = Proxy();
    if (!proxy || !proxy->Model().levelStrategyPredictData) return;
    const LevelStrategyPredictData& data = *proxy->Model().levelStrategyPredictData;
    if (!data.predict || data.predict->empty())
    {
        // Without predictions the default result is stored as it is, and neither the version 3
        // power nor the layer is touched.
        proxy->SetLevelStrategyResult(data.default_result);
        return;
    }
    const LevelStrategyResult* chosen = nullptr;
    int best = 0;
    for (const LevelStrategyPredict& p : *data.predict)
    {
        const LevelStrategyAction& a = p.action;
        // Status and purchase must match exactly, while `remain_limit` is the least number of
        // moves left. With 7 moves left and limits of 0, 5 and 10, the 10 is skipped and the 5
        // wins as the highest one reached.
        if (a.status != status || a.purchase_booster != purchaseBooster || a.remain_limit > leftMoves)
            continue;
        // On equal margins the later prediction wins; a negative margin never does.
        if (a.remain_limit >= best)
        {
            best = a.remain_limit;
            chosen = &p.result;
        }
    }
    std::optional<LevelStrategyResult> result = chosen ? std::optional(*chosen) : data.default_result;
    if (!result)
    {
        // Storing nothing clears the result of an earlier level, which would otherwise go on
        // steering the next ones.
        proxy->SetLevelStrategyResult(std::nullopt);
        return;
    }
    engine::Log::Debug(
        engine::Format("Next level strategy: combo={0}, mode={1}, moves={2}, percent={3}, promote={4}",
                       result->combo, result->mode.value_or(""), result->inhibition_moves,
                       result->inhibition_percent, result->promote_rate));
    // Both numbers are copied out before `result` is moved into the proxy.
    const int lives = result->live_num;
    const int layer = result->layer;
    proxy->SetLevelStrategyResult(std::move(result));
    // A count of 0 or less leaves the stored version 3 power as it was; the layer is stored
    // whatever its value.
    if (lives > 0) proxy->SetUserPowerV3(lives);
    proxy->SetUserLayer(layer);
}

bool LevelStrategyManager::UsePromoteCombo() const
{
    const LevelStrategyResult* r = IsDynamicStrategyV3Enable() ? StoredResult() : nullptr;
    // A `combo` of 1 switches on the promote values and 2 the inhibition values, so at most one of
    // the two sets is active.
    return r && r->combo == 1;
}

double LevelStrategyManager::PromoteHighRate() const
{
    // StoredResult() can be read without a null test here because UsePromoteCombo is true only
    // when a result exists. The other getters below rely on the same rule.
    return UsePromoteCombo() ? StoredResult()->promote_rate : 1.0;
}

int LevelStrategyManager::PromoteType() const
{
    return UsePromoteCombo() ? StoredResult()->promote_rate_control_type : -1;
}

bool LevelStrategyManager::UseInhibitionCombo() const
{
    const LevelStrategyResult* r = IsDynamicStrategyV3Enable() ? StoredResult() : nullptr;
    return r && r->combo == 2;
}

int LevelStrategyManager::InhibitionComboMoves() const
{
    return UseInhibitionCombo() ? StoredResult()->inhibition_moves : 0;
}

int LevelStrategyManager::InhibitionComboPercent() const
{
    return UseInhibitionCombo() ? StoredResult()->inhibition_percent : 0;
}

} // namespace Pombrel::Game::Common
