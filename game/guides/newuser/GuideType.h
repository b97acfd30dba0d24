// The keys of the guide overlay's points, and how a tutorial step was closed.
#pragma once

namespace Quindle
{

// The new-user guide's own steps also use the plain keys 0, 1 and 2.
enum class GuideType : int
{
    Recruitment = 3,
    FactoryImprovement = 4,
    CarMakingPartUnlock = 5,
    CarMakingPartPickGear = 6,
    CarMakingPartPlaceGear = 7,
    PlantField = 8,
    ClawMachine = 9,
    LevUpConveyorBelt = 10,
    VideoTicket = 11,
    ClientOrder = 10033,
    HitSleepWorker = 10086,
    EnoughCoinToLift = 666,
    PriceFloorGuide = 667,
    TaskGuide = 668,
    LiftGuide = 669,
    Level_2_second_flowline = 201,
    Level_2_overseer = 202,
    Level_2_aiporter = 203,
    Level_2_third_flowline = 204,
    Level_2_five_flowline = 205,
    Level_2_six_flowline = 206,
    Level_2_forth_flowline = 207,
    Level_2_store = 208,
    Level_3_second_flowline = 301,
    Level_2_orderClient = 302,
    Level_3_third_flowline = 303,
    Level_3_infiniteStack = 304,
    Level_3_forth_flowline = 305,
    Level_3_CarMaking = 306,
    Level3_Car_Line_Unlock = 307,
    StoreUnlock = 401,
    StoreTable = 402,
    StoreStorage = 403,
    StoreSeat1 = 404,
    StoreSeat2 = 405,
    StoreUpgrade = 406,
};

constexpr int Key(GuideType type)
{
    return static_cast<int>(type);
}

// How a tutorial step was closed: the argument of the guide-status event.
struct GuideCloseMode
{
    static constexpr int CloseByTarget = 0;
    static constexpr int CloseByAnyWhere = 1;
};

} // namespace Quindle
