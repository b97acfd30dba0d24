// JSON parsing and writing over nlohmann-json, with errors that say file, line and column.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

class Json
{
public:
    // Deeper nesting is refused: writing, copying or comparing such a value recurses once per
    // level and would overflow the stack long before any real file gets there.
    static constexpr int kMaxDepth = 512;

    // Errors read "<source>: line L, column C: <what>".
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view source = "json",
                                               std::string* error = nullptr);
    static std::optional<nlohmann::json> LoadFile(const std::filesystem::path& path,
                                                  std::string* error = nullptr);

    // Never throws: text that is not valid UTF-8 is written with replacement characters.
    static std::string Dump(const nlohmann::json& value, int indent = -1);
    // Atomic: the old file stays whole until the new one is complete.
    static bool SaveFile(const std::filesystem::path& path, const nlohmann::json& value, int indent = -1,
                         std::string* error = nullptr);
};

} // namespace engine
