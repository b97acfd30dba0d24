// The JSON state written at exit: every layer adds the sections it knows about.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine
{

class RunReport
{
public:
    using Section = std::function<nlohmann::json()>;
    // A section is called when the report is written; its value lands under `key`.
    static int AddSection(const std::string& key, Section section);
    static void RemoveSection(int id);
    static nlohmann::json Build();
    static bool Write(const std::string& path, std::string& error);
};

} // namespace engine
