// The sources and uses of diamonds, cash and video tickets that transfer events report, where the diamond
// store was opened from, and the two kinds of gacha draw. The player's proxies above take them from here.
#pragma once

#include <functional>

namespace Quindle
{

// The source or sink of a cash change, reported to analytics with it.
enum class CoinTransferType
{
    LevelInit = 0,
    BoxOfCash = 1,
    SlapDropItem = 2,
    SettlementClerk = 3,
    BearMakingPart = 4,
    CarMakingPart = 5,
    RexMakingPart = 6,
    PlaneMakingPart = 7,
    TransportationItemUI = 8,
    UIFactoryImprovementItem = 9,
    UnLockBuilding = 10,
    UnLockAiporter = 11,
    UnLockLift = 12,
    FreeCashUI = 13,
    UnLockOverseer = 14,
    ClientOrder = 15,
    FactoryUnlock = 16,
    FactoryCollect = 17,
    Store = 18,
    OverseerUpgrade = 19,
    PorterUpgrade = 20,
    WaitorUpgrade = 21,
    StoreUnlock = 22,
    StoreUpgrade = 23,
    CandyGame = 24,
    SignIn = 25,
    FreeBox = 26, // the free award of the treasure box and the award box
    Undefine = 99,
};

// The source or use of video tickets, reported with each ticket change.
enum class VideoTicketTransferType
{
    Level2Give = 0,
    Store = 1,
    No_adsPop = 2,
    No_adsStore = 3,
    NewcomerLiftPop = 4,
    NewcomerLiftStore = 5,
    UnlockRobot = 10,
    GetOverseer = 11,
    LevUpOverseer = 12,
    GetAiPorter = 13,
    LevUpAiPorter = 14,
    DoubleRevenueFloor = 15,
    GetBoxOfFloor = 16,
    GetBoxOfCash = 17,
    InfiniteStackUI = 18,
    DoubleRevenueUI = 19,
    InfiniteStackPop = 20,
    GetBoxOfDiamond = 21,
    SignIn = 22,
    CBeltUpgrade = 23,
    PriceMultiplier = 24,
    StoreFreeDiamond = 25,
    AccelerationDiamondGetTime = 26,
    ClientOrder = 27,
    EarnOffline = 28,
    UnlockSettlementClerk = 29,
    AutoCollectCash = 30,
    FloorAutoCollect = 31,
    StoreUpgrade = 32,
    StorePorter = 33,
    StoreUnlock = 34,
    Undefine = 99,
};

// Where the diamond store was opened from.
enum class StoreSourceType
{
    None = 0,
    CbcManager = 1,
    BossUpgrade = 2,
    AiPorterUpgrade = 3,
    OverseerUpgrade = 4,
    NoAdsDialog = 11,
};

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
    StarBonus = 17, // the star dialog's bonus for the cash of the floor left
    FreeBox = 18,   // the free award of the treasure box and the award box
    CandyGame = 19, // a won level's diamonds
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
