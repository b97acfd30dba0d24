// Parsing JSON text without exceptions, with the byte, line and column at fault. Header-only, so that tools
// which need nothing else of the engine can use it.
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/formats/TextPosition.h"

namespace engine
{

// Why a text is not JSON, and where.
struct JsonFailure
{
    std::size_t offset = 0; // the byte at fault
    TextPosition position;  // the same byte as line and column
    std::string reason;     // without the library's codes and positions
};

namespace json_detail
{
// Finds the first place where brackets nest deeper than allowed, skipping string contents.
inline std::optional<std::size_t> FindTooDeep(std::string_view text, int maxDepth)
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
            if (++depth > maxDepth) return i;
        }
        else if (c == ']' || c == '}')
            --depth;
    }
    return std::nullopt;
}

// The first key that an object of the (valid) text holds twice, with the byte where its second one starts.
// Raw key texts are compared, which is what a person writing the file sees.
inline std::optional<std::pair<std::size_t, std::string>> FindDuplicateKey(std::string_view text)
{
    std::vector<std::optional<std::set<std::string_view>>> open; // an object's keys, or nothing for a list
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '{')
            open.emplace_back(std::set<std::string_view>{});
        else if (c == '[')
            open.emplace_back(std::nullopt);
        else if ((c == '}' || c == ']') && !open.empty())
            open.pop_back();
        else if (c == '"')
        {
            const std::size_t start = i;
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            std::size_t next = i + 1;
            while (next < text.size() &&
                   (text[next] == ' ' || text[next] == '\t' || text[next] == '\n' || text[next] == '\r'))
                ++next;
            if (next >= text.size() || text[next] != ':' || open.empty() || !open.back()) continue;
            const std::string_view key = text.substr(start + 1, i - start - 1);
            if (!open.back()->insert(key).second) return std::pair{start, std::string(key)};
        }
    }
    return std::nullopt;
}

// Parses again, building nothing, only to learn where the library gave up: its exceptions for numbers out
// of range carry no position.
class ErrorLocator final : public nlohmann::json_sax<nlohmann::json>
{
public:
    std::size_t offset = 0;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception&) override
    {
        // The position is just past the token; its first byte is where a reader should look.
        offset = position >= lastToken.size() ? position - lastToken.size() : 0;
        return false;
    }
};

// "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..." -> "syntax error ...".
inline std::string Reason(const nlohmann::json::exception& e)
{
    std::string what = e.what();
    if (what.starts_with("[json.exception."))
        if (const std::size_t close = what.find("] "); close != std::string::npos)
            what = what.substr(close + 2);
    if (what.starts_with("parse error"))
        if (const std::size_t colon = what.find(": "); colon != std::string::npos)
            what = what.substr(colon + 2);
    return what;
}
} // namespace json_detail

// Never throws: a syntax error, a number out of range, nesting deeper than `maxDepth` (which writing, copying
// or comparing the value would pay for with a recursion per level) or running out of memory all come back as
// a failure.
inline std::optional<nlohmann::json> ParseJson(std::string_view text, JsonFailure& failure,
                                               int maxDepth = 512)
{
    const auto fail = [&](std::size_t offset, std::string reason) -> std::optional<nlohmann::json>
    {
        failure.offset = std::min(offset, text.size());
        failure.position = TextPosition::Of(text, failure.offset);
        failure.reason = std::move(reason);
        return std::nullopt;
    };
    if (const auto deep = json_detail::FindTooDeep(text, maxDepth))
        return fail(*deep, "nested deeper than " + std::to_string(maxDepth) + " levels");
    try
    {
        return nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::parse_error& e)
    {
        // `byte` counts from 1 and points at the last character read.
        return fail(e.byte > 0 ? e.byte - 1 : 0, json_detail::Reason(e));
    }
    catch (const nlohmann::json::exception& e)
    {
        json_detail::ErrorLocator locator;
        try
        {
            nlohmann::json::sax_parse(text, &locator);
        }
        catch (const std::exception&)
        {
        }
        return fail(locator.offset, json_detail::Reason(e));
    }
    catch (const std::exception& e)
    {
        return fail(0, e.what());
    }
}

// As ParseJson, and an object that holds one key twice is refused too: the library would keep the last one
// and drop the first without a word, so a file that says two things is not guessed at.
inline std::optional<nlohmann::json> ParseJsonUniqueKeys(std::string_view text, JsonFailure& failure,
                                                         int maxDepth = 512)
{
    auto value = ParseJson(text, failure, maxDepth);
    if (!value) return value;
    if (const auto twice = json_detail::FindDuplicateKey(text))
    {
        failure.offset = twice->first;
        failure.position = TextPosition::Of(text, failure.offset);
        std::string key = twice->second.size() > 40 ? twice->second.substr(0, 40) + "..." : twice->second;
        failure.reason = "the key \"" + key + "\" is given twice in one object";
        return std::nullopt;
    }
    return value;
}

// "line L, column C: <reason>", the way file errors name a place.
inline std::string Describe(const JsonFailure& failure)
{
    return "line " + std::to_string(failure.position.line) + ", column " +
           std::to_string(failure.position.column) + ": " + failure.reason;
}

} // namespace engine
