// The installed difficulty strategy: the power settings of the player and the per-level thresholds and move
// changes.
#pragma once

#include <optional>
#include <vector>

namespace Pombrel::Game::Common
{

// Plain data for the difficulty strategy, with a lookup of one level's entry. Each struct lists
// its fields once, in VisitFields, as pairs of name and reference, so a visitor can go through
// them without knowing the struct.
struct DynamicStrategyUserConfig
{
    int power_info = 0;
    int power_max = 0;
    int power_min = 0;
    int power_lose_add = 0;
    int power_win_cut = 0;
    int power_user_tools = 0;
    int power_add_step = 0;

    // `Self` is deduced, so one list serves a const object, whose fields can only be read, and a
    // mutable one, whose fields can be set.
    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("power_info", self.power_info);
        visit("power_max", self.power_max);
        visit("power_min", self.power_min);
        visit("power_lose_add", self.power_lose_add);
        visit("power_win_cut", self.power_win_cut);
        visit("power_user_tools", self.power_user_tools);
        visit("power_add_step", self.power_add_step);
    }
};

struct DynamicStrategyLevelConfig
{
    int id = 0; // mapped level number
    int hard_num = 0;
    int fail_time = 0;
    int position = 0; // below 1 normal, 1 hard, above 1 super hard
    int step_change = 0;
    int show_next = 1;

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("id", self.id);
        visit("hard_num", self.hard_num);
        visit("fail_time", self.fail_time);
        visit("position", self.position);
        visit("step_change", self.step_change);
        visit("show_next", self.show_next);
    }
};

struct LevelDynamicStrategyData
{
    bool enable = false;
    int version = 2;
    std::optional<DynamicStrategyUserConfig> user_config;
    std::optional<std::vector<DynamicStrategyLevelConfig>> level_config;

    // The entry of a mapped level: the first with that id, or null.
    const DynamicStrategyLevelConfig* FindLevel(int mappingLevel) const
    {
        // An absent list and one without the id both give null. `enable` is not looked at here.
        if (!level_config) return nullptr;
        for (const auto& entry : *level_config)
            if (entry.id == mappingLevel) return &entry;
        return nullptr;
    }

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        // The two configs arrive as optionals; the visitor has to deal with an empty one itself.
        visit("enable", self.enable);
        visit("version", self.version);
        visit("user_config", self.user_config);
        visit("level_config", self.level_config);
    }
};

} // namespace Pombrel::Game::Common
