// Formats one value with a numeric format string ("N1", "F2", "D3", "P0", "G", "0.00", "#,##0.##").
#pragma once

#include "engine/text/Culture.h"
#include "engine/text/FormatArg.h"

#include <string>
#include <string_view>

namespace engine
{

// Standard specifiers: a letter with an optional precision of up to 99 -
//   D (whole numbers only: at least that many digits), F (fixed decimals), N (fixed decimals with
//   group separators), P (times 100 with the culture's percent layout), E (scientific),
//   G (general; the default), R (shortest text that reads back, for float and double).
// Anything else is a custom pattern of '0' (digit or zero), '#' (digit if any), '.', ',' (grouping,
// or dividing by 1000 just before the point), '%', 'E0'/'E+0', quotes, '\' escapes and ';'
// sections for positive;negative;zero.
// Rounding: decimals and whole numbers round halves away from zero; doubles and floats are formatted
// from their exact binary value with halves away from zero ("F2" of 0.125 is "0.13", of 1.005 is
// "1.00"), and custom patterns on them start from 15 (double) or 7 (float) significant digits.
// "G"/"R"/empty on a double or float gives the shortest text that reads back (0.1 prints "0.1").
// Strings, flags and characters ignore the format. Throws FormatError for an unknown specifier.
std::string ToString(const FormatArg& value, std::string_view format = {},
                     const Culture& culture = Culture::Device());

// Appends the formatted value to `out`.
void AppendFormatted(std::string& out, const FormatArg& value, std::string_view format,
                     const Culture& culture);

} // namespace engine
