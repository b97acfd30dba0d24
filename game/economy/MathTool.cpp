// Money labels and level prices.
#include "game/economy/MathTool.h"

#include "engine/text/Culture.h"
#include "engine/text/NumberFormatter.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Quindle
{

std::string MathTool::TranslateNum(std::int64_t num)
{
    const engine::Culture& culture = engine::Culture::Device();
    if (num < 1000) return engine::ToString(num, "0", culture);
    // Scaled in single precision by multiplying, as the labels always were: 999,999 reads 1,000.0k.
    float x;
    const char* suffix;
    if (num <= 999999)
    {
        x = static_cast<float>(num) * 0.001f;
        suffix = "k";
    }
    else if (num <= 999999999)
    {
        x = static_cast<float>(num) * 0.000001f;
        suffix = "m";
    }
    else
    {
        x = static_cast<float>(num) * 0.000000001f;
        suffix = "b";
    }
    std::string text = engine::ToString(x, "N1", culture);
    text += suffix;
    return text;
}

std::string MathTool::TranslateDecimalNum(const engine::Decimal& num)
{
    static const engine::Decimal kThousand = 1000;
    static const engine::Decimal kMillion = 1000000;
    static const engine::Decimal kBillion = 1000000000;
    static const engine::Decimal kMilli = engine::Decimal::FromParts(1, 0, false, 3);
    static const engine::Decimal kMicro = engine::Decimal::FromParts(1, 0, false, 6);
    static const engine::Decimal kNano = engine::Decimal::FromParts(1, 0, false, 9);

    const engine::Culture& culture = engine::Culture::Device();
    if (num < kThousand)
    {
        // Whole cash reads as the whole amounts do ("719", as TranslateNum writes it); a part of a unit keeps
        // its one decimal ("12.3").
        std::string text = engine::ToString(num, "f1", culture);
        const std::string zero = culture.decimalSeparator + "0";
        if (text.size() > zero.size() && text.compare(text.size() - zero.size(), zero.size(), zero) == 0)
            text.resize(text.size() - zero.size());
        return text;
    }
    engine::Decimal x;
    const char* suffix;
    if (num < kMillion)
    {
        x = num * kMilli;
        suffix = "k";
    }
    else if (num < kBillion)
    {
        x = num * kMicro;
        suffix = "m";
    }
    else
    {
        x = num * kNano;
        suffix = "b";
    }
    std::string text = engine::ToString(x, "N1", culture);
    text += suffix;
    return text;
}

int MathTool::GetPrice(int originPrice, int level)
{
    return GetPrice(originPrice, level, ABTestManager::GetSmallLevelFigureType());
}

int MathTool::GetPrice(int originPrice, int level, SmallLevelFigureType figureType)
{
    // Kept within int so that a price near the int limit cannot wrap negative.
    const std::int64_t price = GetPrice(static_cast<std::int64_t>(originPrice), level, figureType);
    return static_cast<int>(std::clamp<std::int64_t>(price, INT_MIN, INT_MAX));
}

std::int64_t MathTool::GetPrice(std::int64_t originPrice, int level)
{
    return GetPrice(originPrice, level, ABTestManager::GetSmallLevelFigureType());
}

std::int64_t MathTool::GetPrice(std::int64_t originPrice, int level, SmallLevelFigureType figureType)
{
    // Levels count from 1; the first level and those past the tables pay the configured price.
    // A level below 1 would index before the table, so it pays the configured price too.
    if (level <= 1 || level - 1 >= static_cast<int>(Exp1LevelFigureRate.size())) return originPrice;
    const std::array<float, 8>* rates;
    switch (figureType)
    {
    case SmallLevelFigureType::Figure1:
        rates = &Exp1LevelFigureRate;
        break;
    case SmallLevelFigureType::Figure2:
        rates = &Exp2LevelFigureRate;
        break;
    default:
        return originPrice;
    }
    const float x = (*rates)[static_cast<std::size_t>(level - 1)] * static_cast<float>(originPrice);
    // Nearest whole number, halves to even; large prices to the nearest ten.
    const double rounded = x >= 1000.0f ? static_cast<double>(std::nearbyint(x / 10.0f)) * 10.0
                                        : static_cast<double>(std::nearbyint(x));
    if (rounded >= 9.0e18) return INT64_MAX;
    if (rounded <= -9.0e18) return INT64_MIN;
    return static_cast<std::int64_t>(rounded);
}

} // namespace Quindle
