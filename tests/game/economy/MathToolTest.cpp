// Money labels and level prices, case by case.
#include "game/economy/MathTool.h"

#include "engine/text/Culture.h"

#include <gtest/gtest.h>

using engine::Decimal;
using Quindle::MathTool;
using Quindle::SmallLevelFigureType;

namespace
{

class Game_MathTool : public ::testing::Test
{
protected:
    void TearDown() override { engine::Culture::ResetDevice(); }
};

} // namespace

TEST_F(Game_MathTool, TranslateNum)
{
    struct Case
    {
        int num;
        const char* text;
    };
    // Scaled in single precision, then rounded at one decimal with halves away from zero.
    const Case cases[] = {
        {0, "0"},
        {-5, "-5"},
        {-2000000000, "-2000000000"}, // every negative amount stays whole
        {999, "999"},
        {1000, "1.0k"},
        {1250, "1.3k"}, // 1250 * 0.001f is exactly 1.25 in single precision
        {1500, "1.5k"},
        {2450, "2.5k"},
        {99999, "100.0k"},
        {123456, "123.5k"},
        {999999, "1,000.0k"},
        {1000000, "1.0m"},
        {1234567, "1.2m"},
        {2000000, "2.0m"},
        {999999999, "1,000.0m"}, // the float of 999,999,999 is 1e9
        {1000000000, "1.0b"},
        {2147483647, "2.1b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MathTool::TranslateNum(c.num), c.text) << c.num;
}

TEST_F(Game_MathTool, TranslateDecimalNum)
{
    struct Case
    {
        const char* num;
        const char* text;
    };
    // Exact decimal scaling; the one-decimal format rounds halves away from zero. Whole cash below 1000 reads
    // as the whole amounts do, without a decimal.
    const Case cases[] = {
        {"0", "0"},
        {"-5", "-5"},
        {"719", "719"},
        {"0.04", "0"},
        {"12.34", "12.3"},
        {"0.25", "0.3"},
        {"999.94", "999.9"},
        {"999.96", "1000"}, // below the threshold, rounded up past it, with no group separator
        {"1000", "1.0k"},
        {"1250", "1.3k"},
        {"1249.99", "1.2k"},
        {"999999", "1,000.0k"},
        {"999999.99", "1,000.0k"},
        {"1000000", "1.0m"},
        {"1234567", "1.2m"},
        {"999999999.5", "1,000.0m"},
        {"1000000000", "1.0b"},
        {"2550000000", "2.6b"},
        {"79228162514264337593543950335", "79,228,162,514,264,337,593.5b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MathTool::TranslateDecimalNum(Decimal::Parse(c.num)), c.text) << c.num;
}

TEST_F(Game_MathTool, LabelsUseTheDeviceSeparators)
{
    engine::Culture comma;
    comma.decimalSeparator = ",";
    comma.groupSeparator = ".";
    engine::Culture::SetDevice(comma);
    EXPECT_EQ(MathTool::TranslateNum(1500), "1,5k");
    EXPECT_EQ(MathTool::TranslateNum(999999), "1.000,0k");
    EXPECT_EQ(MathTool::TranslateDecimalNum(Decimal::Parse("12.34")), "12,3");
    EXPECT_EQ(MathTool::TranslateDecimalNum(Decimal::Parse("70")), "70");
    EXPECT_EQ(MathTool::TranslateDecimalNum(Decimal::Parse("1234567")), "1,2m");
}

TEST_F(Game_MathTool, GetPrice)
{
    using T = SmallLevelFigureType;
    struct Case
    {
        int origin;
        int level;
        T type;
        int price;
    };
    const Case cases[] = {
        {3000, 1, T::Figure1, 3000}, // level 1 pays the configured price
        {3000, 9, T::Figure1, 3000}, // past the tables
        {3000, 12, T::Figure2, 3000},
        {3000, 0, T::Figure1, 3000}, // no level before the first
        {3000, -3, T::Figure2, 3000},
        {3000, 4, T::Default, 3000}, // no table chosen
        {3000, 2, T::Figure2, 1500},
        {1255, 3, T::Figure1, 1000}, // 1004 to the nearest ten
        {3000, 2, T::Figure1, 2000}, // 2/3 in single precision is 0.6666667: 2000.0001 -> 2000
        {1005, 7, T::Figure1, 1000}, // 100.5 -> 100, halves to even
        {1015, 7, T::Figure1, 1020}, // 101.5 -> 102
        {5, 2, T::Figure2, 2},       // 2.5 -> 2
        {7, 2, T::Figure2, 4},       // 3.5 -> 4
        {999, 8, T::Figure2, 999},
        {1200, 6, T::Figure1, 1000}, // 5/6 of 1200
        {100, 3, T::Figure2, 60},
        {2147483647, 8, T::Figure1, 2147483647}, // would be 2147483680: kept within int
    };
    for (const Case& c : cases)
        EXPECT_EQ(MathTool::GetPrice(c.origin, c.level, c.type), c.price)
            << c.origin << " at level " << c.level << " with table " << static_cast<int>(c.type);
    // The A/B registry picks no table, so prices pass unchanged.
    EXPECT_EQ(MathTool::GetPrice(3000, 2), 3000);
}
