// Collecting and writing the exit report.
#include "engine/app/RunReport.h"

#include <fstream>
#include <vector>

namespace engine
{

namespace
{
// Keeps a list of named callbacks and turns their results into one JSON object, written to disk on
// request. Nothing is computed at registration: each callback runs when the report is built, so it
// must still be callable then or be removed first by its id.
struct Entry
{
    int id;
    std::string key;
    RunReport::Section section;
};
// Created on first use, so sections can be registered during static initialisation.
std::vector<Entry>& Entries()
{
    static std::vector<Entry> entries;
    return entries;
}
int g_nextId = 1;
} // namespace

int RunReport::AddSection(const std::string& key, Section section)
{
    const int id = g_nextId++;
    Entries().push_back({id, key, std::move(section)});
    return id;
}

void RunReport::RemoveSection(int id)
{
    std::erase_if(Entries(), [id](const Entry& e) { return e.id == id; });
}

nlohmann::json RunReport::Build()
{
    nlohmann::json out = nlohmann::json::object();
    // A callback must not add or remove sections, as that would invalidate this loop. With equal
    // keys the later registration wins.
    for (const auto& e : Entries())
        out[e.key] = e.section();
    return out;
}

bool RunReport::Write(const std::string& path, std::string& error)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f)
    {
        error = path + ": cannot be written";
        return false;
    }
    f << Build().dump(2) << '\n';
    return static_cast<bool>(f);
}

} // namespace engine
