// Cost of the cash math and the labels that show it.
#include "engine/text/Decimal.h"
#include "engine/text/Format.h"
#include "game/economy/MathTool.h"

#include <benchmark/benchmark.h>

#include <vector>

using engine::Decimal;

namespace
{

// Amounts the way the idle world has them: a few decimals, millions to trillions.
std::vector<Decimal> CashAmounts()
{
    std::vector<Decimal> v;
    // A fixed seed gives the same amounts on every run, so results can be compared.
    std::uint64_t x = 12345;
    for (int i = 0; i < 256; ++i)
    {
        // Unsigned arithmetic wraps at 64 bits by definition, which this generator relies on.
        x = x * 6364136223846793005ull + 1442695040888963407ull;
        // The shift drops the lowest bits, the least random ones of such a generator. The digits
        // stay below 10^14 and the scale is 0, 1 or 2: digits 123456 at scale 2 are 1234.56.
        v.push_back(Decimal::FromParts((x >> 20) % 100000000000000ull, 0, false, static_cast<int>(x % 3)));
    }
    return v;
}

void BM_DecimalAddSameScale(benchmark::State& state)
{
    std::vector<Decimal> v;
    // Keeps the digits but gives every amount scale 2, so 1234 becomes 12.34 and the additions
    // need no alignment of scales.
    for (const Decimal& d : CashAmounts())
        v.push_back(Decimal::FromParts(d.Low64(), 0, false, 2));
    std::size_t i = 0;
    for (auto _ : state)
    {
        // The mask wraps the index because there are 256 amounts, a power of two: i = 250 pairs
        // entry 250 with 257 & 255 = 1.
        benchmark::DoNotOptimize(v[i & 255] + v[(i + 7) & 255]);
        ++i;
    }
}
BENCHMARK(BM_DecimalAddSameScale);

// Neighbouring amounts often differ in scale, so one side has to be brought to the other's scale
// before adding.
void BM_DecimalAddMixedScale(benchmark::State& state)
{
    const auto v = CashAmounts();
    std::size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(v[i & 255] + v[(i + 1) & 255]);
        ++i;
    }
}
BENCHMARK(BM_DecimalAddMixedScale);

void BM_DecimalMultiply(benchmark::State& state)
{
    const auto v = CashAmounts();
    const Decimal rate = Decimal::Parse("1.15");
    std::size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(v[i & 255] * rate);
        ++i;
    }
}
BENCHMARK(BM_DecimalMultiply);

void BM_DecimalMultiplyWide(benchmark::State& state)
{
    // Products past 96 bits that have to be rounded back.
    const Decimal a = Decimal::Parse("12345678901234.567890123456");
    // The operands have 26 and 24 digits, so the raw product is about 1.2 * 10^49 while 96 bits
    // end near 7.9 * 10^28: at least 21 digits have to be rounded away.
    const Decimal b = Decimal::Parse("98765.4321098765432109876");
    for (auto _ : state)
        benchmark::DoNotOptimize(a * b);
}
BENCHMARK(BM_DecimalMultiplyWide);

void BM_DecimalDivide(benchmark::State& state)
{
    const auto v = CashAmounts();
    // Unless the digits divide by three the quotient never ends, so most divisions have to run to
    // full precision.
    const Decimal three = 3;
    std::size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(v[i & 255] / three);
        ++i;
    }
}
BENCHMARK(BM_DecimalDivide);

void BM_DecimalToString(benchmark::State& state)
{
    const auto v = CashAmounts();
    std::size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(v[i & 255].ToString());
        ++i;
    }
}
BENCHMARK(BM_DecimalToString);

void BM_DecimalParse(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Decimal::Parse("123456789.4500"));
}
BENCHMARK(BM_DecimalParse);

void BM_FormatN1Decimal(benchmark::State& state)
{
    const auto v = CashAmounts();
    const Decimal milli = Decimal::Parse("0.001");
    std::size_t i = 0;
    for (auto _ : state)
    {
        // The multiplication by 0.001 is timed together with the formatting.
        benchmark::DoNotOptimize(engine::Format("{0:N1}", v[i & 255] * milli));
        ++i;
    }
}
BENCHMARK(BM_FormatN1Decimal);

void BM_FormatN1Float(benchmark::State& state)
{
    float x = 1.5f;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(engine::Format("{0:N1}", x));
        x += 0.37f;
        // Starting again past 1000 keeps the text short however many iterations run.
        if (x > 1000.0f) x = 1.5f;
    }
}
BENCHMARK(BM_FormatN1Float);

void BM_FormatDoubleShortest(benchmark::State& state)
{
    double x = 0.1;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(engine::Format("{0}", x));
        // 0.013 has no exact binary form, so the sums gather rounding errors and many values need
        // a long run of digits to print exactly.
        x += 0.013;
    }
}
BENCHMARK(BM_FormatDoubleShortest);

void BM_TranslateDecimalNum(benchmark::State& state)
{
    const auto v = CashAmounts();
    std::size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Quindle::MathTool::TranslateDecimalNum(v[i & 255]));
        ++i;
    }
}
BENCHMARK(BM_TranslateDecimalNum);

void BM_TranslateNum(benchmark::State& state)
{
    // Grows about sevenfold a step, 1, 20, 153, 1084, 7601, so small and large numbers are both
    // timed.
    int n = 1;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Quindle::MathTool::TranslateNum(n));
        n = n * 7 + 13;
        if (n < 0) n = 1;
    }
}
BENCHMARK(BM_TranslateNum);

} // namespace

BENCHMARK_MAIN();
