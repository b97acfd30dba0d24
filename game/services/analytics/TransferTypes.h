// The sources and uses of diamonds that transfer events report (cash and video tickets have theirs beside
// their proxies), and the two kinds of gacha draw.
#pragma once

#include <functional>

namespace Quindle
{

enum class DiamondTransferType
{
    LevelInit = 0,
    BoxOfDiamond = 1,
    HomeLand = 2,
    StoreFree = 3,
    StoreBuy = 4,
    SignIn = 5,
    Transport = 6,
    Skin = 7,
    UIFactoryImprovementItem = 8,
    Task = 9,
    Robot = 10,
    Daoju = 11,
    Overseer = 12,
    DiamondorAd = 13,
    Update = 14,
    AiPorter = 15,
    Gacha = 16,
    AdBreak = 80,
    Undefine = 99,
};

// The kind of a gacha draw; the number is also its price in diamonds.
enum class GachaType
{
    Normal = 50,
    Advanced = 150,
};

// The opening data of the gacha form: the kind of draw, and what to run when the form closes.
struct UIGachaData
{
    GachaType gachaType = GachaType::Normal;
    std::function<void()> CloseAction;
};

} // namespace Quindle
