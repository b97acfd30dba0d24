// Version texts compared number by number.
#include <gtest/gtest.h>

#include "game/core/VersionTool.h"

using Quindle::VersionTool;

// Runs pairs of version texts through Compare, then checks the bounds of IsWithin and which texts
// IsKnown accepts.
TEST(Game_VersionTool, ComparesNumberByNumber)
{
    struct Case
    {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"1.10.2", "1.9.9", 1},  // reading the digits without dots would make it 1102 > 199 by luck...
        {"1.10.2", "5.0.8", -1}, // ...and 1102 > 508 by mistake
        {"5.0.8", "5.0.8", 0},   {"5.0", "5.0.0", 0},       {"5.0.10", "5.0.9", 1}, {"3.5.7", "3.5.70", -1},
        {" 5.1.2 ", "5.1.2", 0}, {"", "0.0.1", -1},         {"beta", "0", 0},       {"5..0", "0", 0},
        {"5.0.3-rc", "0", 0},    {"99999999999.0", "0", 0},
    };
    for (const Case& c : cases)
    {
        const int result = VersionTool::Compare(c.a, c.b);
        // Only the sign counts: a result of -7 would give 0 - 1 = -1, so Compare is free in the
        // size of what it returns.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
    EXPECT_TRUE(VersionTool::IsWithin("5.0.3", "5.0.0", "5.0.5"));
    // As text "5.0.10" sorts before "5.0.5"; as numbers 10 is above 5.
    EXPECT_FALSE(VersionTool::IsWithin("5.0.10", "5.0.0", "5.0.5"));
    EXPECT_FALSE(VersionTool::IsKnown(""));
    EXPECT_TRUE(VersionTool::IsKnown("1.0.0"));
}
