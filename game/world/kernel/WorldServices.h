// What the features around the world serve every world start-up builds, gathered from their own
// Register(GameRegistry&) as `registry.Get<WorldServices>()`: their ports, their units in the world's
// catalogue, their steps as a new world level begins and their parts of the run report. Start-up hands the
// one gathered object to each world it builds (World::Serve); it lives for the whole run. A world served
// nothing (a test's) skips what a port would do.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/world/kernel/WorldPorts.h"

namespace Quindle
{

class World;
struct WorldUnitEntry;

struct WorldServices
{
    std::shared_ptr<PropsPort> props;
    std::shared_ptr<GuidePort> guides;
    std::shared_ptr<OfferPort> offers;
    std::shared_ptr<DoubleRevenuePort> doubleRevenue;
    std::shared_ptr<ProductChoicePort> productChoice;
    // The stories the level tells as it is entered (a port the level was handed itself takes its place).
    std::shared_ptr<StoryPort> stories;

    // The features' own units in the world's catalogue (templates and pools), by feature.
    std::map<std::string, std::function<void(std::vector<WorldUnitEntry>&)>> units;
    // A new world level begins (its saved buildings start afresh): each feature's state of the level starts
    // again, by feature.
    std::map<std::string, std::function<void(World&)>> newLevel;
    // The run report's parts of the features (what each runs now, for headless runs and their checks), by
    // name, each asked of the world the report is about.
    std::map<std::string, std::function<nlohmann::json(const World&)>> report;
    // The entries of a section several features share (the rewards: the stars, the home land, the free cash
    // gift...): the object each answers is merged into the section's.
    std::map<std::string, std::vector<std::function<nlohmann::json(const World&)>>> reportEntries;
    // The report's section of that name as the world writes it: its own part, else its shared entries merged
    // (null when neither is there).
    nlohmann::json Section(const std::string& name, const World& world) const;
};

} // namespace Quindle
