// Composite formatting of texts with numbered holes: Format("{0:N1}k", x), "{1,5}", "{{literal}}".
#pragma once

#include "engine/text/Culture.h"
#include "engine/text/FormatArg.h"
#include "engine/text/NumberFormatter.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace engine
{

// Fills the holes of `format`: "{index[,width][:picture]}" where index picks the argument, width pads
// with spaces (right-aligned, or left-aligned when negative) and picture is a number format (see
// NumberFormatter.h). "{{" and "}}" stand for braces. Throws FormatError for a malformed format or an
// index past the arguments, naming the position.
void AppendFormat(std::string& out, const Culture& culture, std::string_view format,
                  std::span<const FormatArg> args);

inline std::string FormatList(const Culture& culture, std::string_view format,
                              std::span<const FormatArg> args)
{
    std::string out;
    AppendFormat(out, culture, format, args);
    return out;
}

// With the device culture, as labels are shown to the player.
template <typename... Args> std::string Format(std::string_view format, const Args&... args)
{
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(Culture::Device(), format, list);
}

template <typename... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... args)
{
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(culture, format, list);
}

} // namespace engine
