// Version texts compared number by number.
#include "game/core/VersionTool.h"

#include <algorithm>
#include <charconv>

#include "engine/storage/Preferences.h"
#include "game/core/Constant.h"

namespace Quindle
{

namespace
{

// Splits version texts into numbers and compares them place by place, so that "1.10" is newer than
// "1.9". Compare leans on Parse for both sides, and the range and known-version checks of the
// class rest on Compare.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::optional<std::vector<int>> VersionTool::Parse(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    std::vector<int> numbers;
    while (true)
    {
        const std::size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        // The digit test also turns away a minus sign, which from_chars would accept. An empty
        // part fails too, so "1..2", ".5" and "5." give nothing.
        if (part.empty() || part.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        int value = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // A number too large for int ends here, and the whole text is rejected.
        if (ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
        numbers.push_back(value);
        if (dot == std::string_view::npos) return numbers;
        text.remove_prefix(dot + 1);
    }
}

int VersionTool::Compare(std::string_view a, std::string_view b)
{
    const std::vector<int> left = Parse(a).value_or(std::vector<int>{0});
    const std::vector<int> right = Parse(b).value_or(std::vector<int>{0});
    const std::size_t n = std::max(left.size(), right.size());
    for (std::size_t i = 0; i < n; ++i)
    {
        const int x = i < left.size() ? left[i] : 0;
        const int y = i < right.size() ? right[i] : 0;
        // The first differing place decides: 5.0.8 against 5.1 stops at 0 < 1 and gives -1.
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

std::string VersionTool::ActivateVersion()
{
    return engine::Preferences::GetString(Constant::Setting::ActivateVersion, "");
}

} // namespace Quindle
