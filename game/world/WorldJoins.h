// What the features bring to the world, each from its own Register (`GameRegistry::Get<WorldJoins>()`): their
// answers in the world's wiring (filled before each world scene is built), the ports they serve the level
// (handed over as the level is made) and their parts of the world's run report. Start-up runs them in the
// order of its list of features; the world and the registry name no feature.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Quindle
{

class World;
struct WorldWiring;

class WorldJoins
{
public:
    using Report = std::function<nlohmann::json(const World& world)>;

    // The feature's answers in the wiring (several features may fill different answers of it).
    void Wire(std::string name, std::function<void(WorldWiring&)> wire);
    // The feature's ports handed to the level as it is made.
    void Serve(std::string name, std::function<void(World&)> serve);
    // A section of the world's run report, the feature's own.
    void AddReport(std::string section, Report part) { Add(std::move(section), false, std::move(part)); }
    // The feature's entries in a section that several features share (the rewards: the stars, the home
    // land, the free cash gift...): the object it answers is merged into the section's.
    void AddToReport(std::string section, Report entries)
    {
        Add(std::move(section), true, std::move(entries));
    }

    void WireAll(WorldWiring& wiring) const;
    void ServeAll(World& level) const;
    // Each section's report, its shared entries gathered into one object.
    std::map<std::string, Report> Reports() const;
    // The names of the wiring steps in their order.
    std::vector<std::string> Wired() const;

private:
    struct WireStep
    {
        std::string name;
        std::function<void(WorldWiring&)> run;
    };
    struct ServeStep
    {
        std::string name;
        std::function<void(World&)> run;
    };
    struct ReportPart
    {
        bool shared = false;
        Report part;
    };
    void Add(std::string section, bool shared, Report part);
    std::vector<WireStep> m_wire;
    std::vector<ServeStep> m_serve;
    std::map<std::string, std::vector<ReportPart>> m_reports;
};

} // namespace Quindle
