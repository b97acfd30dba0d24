// JSON parsing and writing over nlohmann-json, with errors that say file, line and column.
#include "engine/formats/Json.h"

#include "engine/core/Report.h"
#include "engine/formats/FileUtil.h"
#include "engine/formats/JsonParse.h"

namespace engine
{

std::optional<nlohmann::json> Json::Parse(std::string_view text, std::string_view source, std::string* error)
{
    JsonFailure failure;
    auto value = ParseJson(text, failure, kMaxDepth);
    if (!value) ReportError(error, std::string(source) + ": " + Describe(failure));
    return value;
}

std::optional<nlohmann::json> Json::LoadFile(const std::filesystem::path& path, std::string* error)
{
    // A read failure has already been reported with the path, so nothing is added here.
    const auto text = FileUtil::ReadAllText(path, error);
    if (!text) return std::nullopt;
    return Parse(*text, path.string(), error);
}

std::string Json::Dump(const nlohmann::json& value, int indent)
{
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Json::SaveFile(const std::filesystem::path& path, const nlohmann::json& value, int indent,
                    std::string* error)
{
    std::string text = Dump(value, indent);
    // Indented output ends with a newline like other text files; the compact form stays exactly as
    // dumped.
    if (indent >= 0) text += '\n';
    return FileUtil::WriteAllText(path, text, error);
}

} // namespace engine
