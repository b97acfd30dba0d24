// Small shared helpers: float comparison, scaled big numbers, the version code and the debug record.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/core/BigInteger.h"

namespace Quindle
{

class CommonTool
{
public:
    // a > b and a is not approximately b.
    static bool IsGreater(float a, float b);
    // a × ⌊b × 1000⌋ / 1000, truncated: b counts to three decimals.
    static BigInteger MultiplyBig(const BigInteger& a, float b);
    // The version text with every "." removed, as an integer (1.10.2 gives 1102); 0 when that is no number.
    static int GetVersionCode(std::string_view version);
    static int GetVersionCode();
    // Appends "path:<path>,valueDic:<dic as JSON>\n\n" and a line end to "Doc/record.txt" two folders above the
    // data folder; a development aid. False when the file could not be written.
    static bool AppendDebugRecord(const std::string& path, const std::map<std::string, std::string>& dic);
    static std::string DebugRecordPath();
};

} // namespace Quindle
