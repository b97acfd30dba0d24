// The predicted difficulty results of the next levels, chosen by how the last level ended.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Pombrel::Game::Common
{

// Plain records filled and read through VisitFields, which hands each field to a visitor together
// with its key. Self is a template parameter, so one list serves a const record being read out and
// a mutable one being filled in. The records nest: LevelStrategyPredictData holds an optional
// fallback result and an optional list of predictions, and each prediction pairs an action with a
// result. The visitor therefore has to take numbers, the optional mode string, the nested records
// and the list.
struct LevelStrategyResult
{
    int level_id = 0;                // the mapped level it applies to
    std::optional<std::string> mode; // "hard" plays hard mode
    int combo = 0;                   // 1 promote combos, 2 inhibit them
    int inhibition_moves = 0;
    int inhibition_percent = 0;
    double promote_rate = 0;
    int live_num = 0;
    int layer = 0;
    int step_change = 0;
    int step_limit = 0; // floor of the resulting move count
    int promote_rate_control_type = 0;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("level_id", self.level_id);
        visit("mode", self.mode);
        visit("combo", self.combo);
        visit("inhibition_moves", self.inhibition_moves);
        visit("inhibition_percent", self.inhibition_percent);
        visit("promote_rate", self.promote_rate);
        visit("live_num", self.live_num);
        visit("layer", self.layer);
        visit("step_change", self.step_change);
        visit("step_limit", self.step_limit);
        visit("promote_rate_control_type", self.promote_rate_control_type);
    }
};

struct LevelStrategyAction
{
    int level_id = 0;
    // The starting value 0 is neither outcome, so a record whose status was not filled in matches
    // no win or loss.
    int status = 0; // 1 won, 2 lost
    int purchase_booster = 0;
    int remain_limit = 0;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("level_id", self.level_id);
        visit("status", self.status);
        visit("purchase_booster", self.purchase_booster);
        visit("remain_limit", self.remain_limit);
    }
};

struct LevelStrategyPredict
{
    LevelStrategyAction action;
    LevelStrategyResult result;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        // The nested records are passed whole, and the visitor has to go into their own
        // VisitFields.
        visit("action", self.action);
        visit("result", self.result);
    }
};

struct LevelStrategyPredictData
{
    std::optional<LevelStrategyResult> default_result;
    // An absent list and an empty one are different states, so check the optional before walking
    // it.
    std::optional<std::vector<LevelStrategyPredict>> predict;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("default_result", self.default_result);
        visit("predict", self.predict);
    }
};

} // namespace Pombrel::Game::Common
