// The stored profile of the player in the idle world: stages, currencies, owned looks, flags and per-stage
// statistics.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Quindle
{

// Progress of the packed new-user guides: each guide owns the decimal digits between two limits.
enum class NewUserGuideStatus
{
    HomelandGuide1 = 0,
    HomelandGuide2 = 1,
    HomelandGuide3 = 2,
    HomelandGuide4 = 3,
    HomelandGuide5 = 4,
    HomelandGuide6 = 5,
    Dimen1 = 1,
    Dimen2 = 100,
    Dimen3 = 1000,
    Dimen4 = 10000,
    Dimen5 = 100000,
    Dimen6 = 1000000,
};

// Stored under "UserProxy". Lists that older saves may lack are optional and filled in by the proxy.
struct UserModel
{
    int Level = 0;
    int MaxLevel = 0;
    std::int64_t LevelSuccessPaid = 0;
    // Index = stage number (0 unused): cash paid towards the lift that leaves that stage.
    std::optional<std::vector<std::int64_t>> AllLevelSuccessPaid;
    std::optional<std::vector<int>> PossessTransports;
    std::optional<std::vector<int>> PossesSkins;
    int UsingTransport = 0;
    int UsingSkin = 0;
    int Diamond = 0;
    int VideoTicket = 0;
    bool IsDoubleRevenueDialog = false;
    bool IsInfiniteStackDialog = false;
    std::optional<std::vector<int>> FreeTrySkins;
    std::optional<std::vector<int>> FreeTryTransports;
    int UserPlayLevel = 0;
    int Star = 0;
    bool IsExchangeStar = false;
    int CurrentStar = 0;
    bool IsShowStarPop = true;
    bool IsShowHomeland = false;
    bool IsShake = true;
    int BoxOfCashCount = 0;
    // 64 bits: the upper floors earn past 2^31 (stored as JSON numbers, so older saves read as they were).
    std::int64_t CurrentEarnCoin = 0;
    std::int64_t SumEarnCoin = 0;
    int OfflineTime = 0;
    // Index = stage - 1.
    // Income and its best rate per minute pass 32 bits on the upper floors.
    std::optional<std::vector<std::int64_t>> LevelIncome;
    std::optional<std::vector<int>> LevelTime;
    std::optional<std::vector<std::int64_t>> LevelIncomeRate;
    int newUserGuideStatus = 0;

    template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
    {
        visit("Level", s.Level);
        visit("MaxLevel", s.MaxLevel);
        visit("LevelSuccessPaid", s.LevelSuccessPaid);
        visit("AllLevelSuccessPaid", s.AllLevelSuccessPaid);
        visit("PossessTransports", s.PossessTransports);
        visit("PossesSkins", s.PossesSkins);
        visit("UsingTransport", s.UsingTransport);
        visit("UsingSkin", s.UsingSkin);
        visit("Diamond", s.Diamond);
        visit("VideoTicket", s.VideoTicket);
        visit("IsDoubleRevenueDialog", s.IsDoubleRevenueDialog);
        visit("IsInfiniteStackDialog", s.IsInfiniteStackDialog);
        visit("FreeTrySkins", s.FreeTrySkins);
        visit("FreeTryTransports", s.FreeTryTransports);
        visit("UserPlayLevel", s.UserPlayLevel);
        visit("Star", s.Star);
        visit("IsExchangeStar", s.IsExchangeStar);
        visit("CurrentStar", s.CurrentStar);
        visit("IsShowStarPop", s.IsShowStarPop);
        visit("IsShowHomeland", s.IsShowHomeland);
        visit("IsShake", s.IsShake);
        visit("BoxOfCashCount", s.BoxOfCashCount);
        visit("CurrentEarnCoin", s.CurrentEarnCoin);
        visit("SumEarnCoin", s.SumEarnCoin);
        visit("OfflineTime", s.OfflineTime);
        visit("LevelIncome", s.LevelIncome);
        visit("LevelTime", s.LevelTime);
        visit("LevelIncomeRate", s.LevelIncomeRate);
        visit("newUserGuideStatus", s.newUserGuideStatus);
    }
};

} // namespace Quindle
