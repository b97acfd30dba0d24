// Number conventions of a culture (separators, grouping, percent layout) for text formatting.
#pragma once

#include <string>

namespace engine
{

// What formatting needs to know about a culture. Labels use the device culture (the player's
// settings); saves, logs and anything read back use the invariant one.
struct Culture
{
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    int groupSize = 3; // digits per group; 0 turns grouping off
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    std::string percentSymbol = "%";
    // Layout of "P" results, numbered as the usual culture tables number them:
    // positive 0 "n %", 1 "n%", 2 "%n", 3 "% n";
    // negative 0 "-n %", 1 "-n%", 2 "-%n", 3 "%-n", 4 "%n-", 5 "n-%", 6 "n%-", 7 "-% n", 8 "n %-",
    // 9 "% n-", 10 "% -n", 11 "n- %".
    int percentPositivePattern = 0;
    int percentNegativePattern = 0;
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";

    // The culture-independent conventions: '.' decimals, ',' groups of 3, "n %".
    static const Culture& Invariant();
    // The player's culture; the invariant one until SetDevice is called (at start-up, on the main
    // thread, before anything formats).
    static const Culture& Device();
    static void SetDevice(const Culture& culture);
    static void ResetDevice();
};

} // namespace engine
