// JSON parsing and writing over nlohmann-json, with errors that say file, line and column.
#include "engine/formats/Json.h"

#include "engine/core/Report.h"
#include "engine/formats/FileUtil.h"
#include "engine/formats/TextPosition.h"

namespace engine
{

namespace
{
// Finds the first place where brackets nest deeper than allowed, skipping string contents.
std::optional<std::size_t> FindTooDeep(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (inString)
        {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
        {
            if (++depth > Json::kMaxDepth) return i;
        }
        else if (c == ']' || c == '}')
            --depth;
    }
    return std::nullopt;
}

std::string Where(std::string_view source, std::string_view text, std::size_t offset)
{
    const TextPosition pos = TextPosition::Of(text, offset);
    return std::string(source) + ": line " + std::to_string(pos.line) + ", column " +
           std::to_string(pos.column) + ": ";
}
} // namespace

std::optional<nlohmann::json> Json::Parse(std::string_view text, std::string_view source, std::string* error)
{
    if (const auto deep = FindTooDeep(text))
    {
        ReportError(error, Where(source, text, *deep) + "nested deeper than " + std::to_string(kMaxDepth) +
                               " levels");
        return std::nullopt;
    }
    try
    {
        return nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::parse_error& e)
    {
        // The library's text starts with its own id and position; keep only what went wrong.
        std::string what = e.what();
        const std::size_t colon = what.find(": ", what.find("parse error"));
        if (colon != std::string::npos) what = what.substr(colon + 2);
        // `byte` counts from 1 and points at the last character read.
        const std::size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        ReportError(error, Where(source, text, offset) + what);
    }
    catch (const std::exception& e)
    {
        ReportError(error, std::string(source) + ": " + e.what());
    }
    return std::nullopt;
}

std::optional<nlohmann::json> Json::LoadFile(const std::filesystem::path& path, std::string* error)
{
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
    if (indent >= 0) text += '\n';
    return FileUtil::WriteAllText(path, text, error);
}

} // namespace engine
