// The features' joins to the world, run in the order they were added.
#include "game/world/WorldJoins.h"

#include "engine/core/Log.h"

namespace Quindle
{

void WorldJoins::Wire(std::string name, std::function<void(WorldWiring&)> wire)
{
    m_wire.push_back({std::move(name), std::move(wire)});
}

void WorldJoins::Serve(std::string name, std::function<void(World&)> serve)
{
    m_serve.push_back({std::move(name), std::move(serve)});
}

void WorldJoins::Add(std::string section, bool shared, Report part)
{
    std::vector<ReportPart>& parts = m_reports[section];
    // A feature's own section and any other part of the same name would hide each other: the first one added
    // stays.
    if (!parts.empty() && (!shared || !parts.front().shared))
    {
        engine::Log::Error("The world report's section \"" + section + "\" is added twice");
        return;
    }
    parts.push_back({shared, std::move(part)});
}

void WorldJoins::WireAll(WorldWiring& wiring) const
{
    for (const WireStep& step : m_wire)
        if (step.run) step.run(wiring);
}

void WorldJoins::ServeAll(World& level) const
{
    for (const ServeStep& step : m_serve)
        if (step.run) step.run(level);
}

std::map<std::string, WorldJoins::Report> WorldJoins::Reports() const
{
    std::map<std::string, Report> out;
    for (const auto& [section, parts] : m_reports)
    {
        if (!parts.front().shared)
        {
            out[section] = parts.front().part;
            continue;
        }
        out[section] = [parts](const World& world)
        {
            nlohmann::json j = nlohmann::json::object();
            for (const ReportPart& p : parts)
                if (p.part)
                    if (const nlohmann::json entries = p.part(world); entries.is_object()) j.update(entries);
            return j;
        };
    }
    return out;
}

std::vector<std::string> WorldJoins::Wired() const
{
    std::vector<std::string> names;
    for (const WireStep& step : m_wire)
        names.push_back(step.name);
    return names;
}

} // namespace Quindle
