// The composite format parser.
#include "framework/core/CompositeFormat.h"

namespace framework
{

std::optional<std::string> FormatComposite(std::string_view format, std::span<const std::string> args)
{
    std::string out;
    out.reserve(format.size() + 16);
    for (std::size_t i = 0; i < format.size(); ++i)
    {
        const char c = format[i];
        if (c == '}')
        {
            if (i + 1 < format.size() && format[i + 1] == '}')
            {
                out += '}';
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{')
        {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{')
        {
            out += '{';
            ++i;
            continue;
        }
        const auto close = format.find('}', i);
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view item = format.substr(i + 1, close - i - 1);
        if (item.find(':') != std::string_view::npos) return std::nullopt;
        int alignment = 0;
        if (const auto comma = item.find(','); comma != std::string_view::npos)
        {
            std::string_view a = item.substr(comma + 1);
            while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
            while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
            auto [p, ec] = std::from_chars(a.data(), a.data() + a.size(), alignment);
            if (a.empty() || ec != std::errc() || p != a.data() + a.size()) return std::nullopt;
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        std::size_t index = 0;
        auto [p, ec] = std::from_chars(item.data(), item.data() + item.size(), index);
        if (item.empty() || ec != std::errc() || p != item.data() + item.size() || index >= args.size())
            return std::nullopt;
        const std::string& value = args[index];
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        const std::size_t pad = value.size() < width ? width - value.size() : 0;
        if (alignment > 0) out.append(pad, ' ');
        out += value;
        if (alignment < 0) out.append(pad, ' ');
        i = close;
    }
    return out;
}

} // namespace framework
