// Culture-free readings of texts as bool, int and float, shared by configuration and settings.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace framework
{

std::string_view TrimSpace(std::string_view text);
// "true" or "false" in any letter case, with white space around.
std::optional<bool> ParseBool(std::string_view text);
// A 32-bit signed decimal, with an optional sign and white space around.
std::optional<int> ParseInt(std::string_view text);
// A decimal number with "." as the point, optional exponent, white space around.
std::optional<float> ParseFloat(std::string_view text);

} // namespace framework
