// The instalments a pay spot takes: about a fifteenth of the price each, never more than the player holds,
// adding up to the price exactly.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/world/pads/UnlockItemObject.h"

using Quindle::UnlockItemObject;

namespace
{

// Pays `price` from `cash` instalment by instalment; the count of instalments and the cash left.
struct Paid
{
    int steps = 0;
    std::int64_t total = 0;
    double cashLeft = 0;
};

Paid PayAll(std::int64_t price, double cash)
{
    Paid out;
    float remain = 0;
    out.cashLeft = cash;
    for (int guard = 0; guard < 10000 && out.total < price; ++guard)
    {
        const std::int64_t n = UnlockItemObject::NextInstalment(price, out.total, out.cashLeft, remain);
        if (n == 0) break;
        EXPECT_GE(out.cashLeft - static_cast<double>(n), 0) << "an instalment never takes more than there is";
        out.total += n;
        out.cashLeft -= static_cast<double>(n);
        ++out.steps;
    }
    return out;
}

} // namespace

TEST(Game_Instalments, PricesArePaidInAboutFifteenStepsThatAddUpExactly)
{
    const struct
    {
        std::int64_t price;
        int minSteps, maxSteps;
    } cases[] = {{150, 15, 15}, {20, 15, 16}, {1000, 15, 16}, {10, 10, 10}, {15000000000LL, 15, 16}};
    for (const auto& c : cases)
    {
        const Paid p = PayAll(c.price, 1e12);
        EXPECT_EQ(p.total, c.price) << c.price;
        EXPECT_GE(p.steps, c.minSteps) << c.price;
        EXPECT_LE(p.steps, c.maxSteps) << c.price;
    }
}

TEST(Game_Instalments, TheCashAtHandBoundsEachStep)
{
    float remain = 0;
    EXPECT_EQ(UnlockItemObject::NextInstalment(150, 0, 5, remain), 5) << "all that is held, no more";
    EXPECT_EQ(UnlockItemObject::NextInstalment(150, 0, 0.5, remain), 0) << "part of a coin pays nothing";
    EXPECT_EQ(UnlockItemObject::NextInstalment(150, 0, 0, remain), 0);
    EXPECT_EQ(UnlockItemObject::NextInstalment(150, 150, 1000, remain), 0) << "nothing left to pay";
    EXPECT_EQ(UnlockItemObject::NextInstalment(150, 145, 1000, remain), 5) << "never beyond the price";
    const Paid partial = PayAll(150, 37.5);
    EXPECT_EQ(partial.total, 37);
    EXPECT_DOUBLE_EQ(partial.cashLeft, 0.5);
}
