// The production-line manager proxy: worker speed, less sleep and storage improvements bought per line.
#pragma once

#include <array>
#include <deque>
#include <string>

#include "game/core/BaseProxy.h"

namespace Quindle
{

enum class CBCUpgradeType
{
    WorkerSpeed = 1,
    LessSleep = 2,
    GoodsStorageCapacity = 3,
};

class CBeltCManagerProxy final : public BaseProxy
{
public:
    static constexpr const char* RegistryName = "CBeltCManagerProxy";
    static constexpr const char* IsFirstCBCManagerCreatKey = "GMData_IsFirstCBCManagerCreat";

    struct CBeltCManagerData
    {
        int CBeltBuildingId = 0;
        int WorkerSpeedLevel = 0;
        int LessSleepLevel = 0;
        int GoodsStorageCapacityLevel = 0;
        int TempLevel1 = 0;
        int TempLevel2 = 0;

        void SetCBeltCManagerId(int id) { CBeltBuildingId = id; }

        template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
        {
            visit("CBeltBuildingId", s.CBeltBuildingId);
            visit("WorkerSpeedLevel", s.WorkerSpeedLevel);
            visit("LessSleepLevel", s.LessSleepLevel);
            visit("GoodsStorageCapacityLevel", s.GoodsStorageCapacityLevel);
            visit("TempLevel1", s.TempLevel1);
            visit("TempLevel2", s.TempLevel2);
        }
    };

    // Stored under "CBeltCManagerProxy"; one record per line, in order of first use. A deque, so that a
    // record handed out stays put while others are added.
    struct CBCManagerModel
    {
        std::deque<CBeltCManagerData> CBeltCDataList;

        template <typename Self, typename Visit> static void VisitFields(Self& s, Visit& visit)
        {
            visit("CBeltCDataList", s.CBeltCDataList);
        }
    };

    // The line whose manager waits for the first-creation flag (which nothing sets yet): each floor's first
    // line.
    static constexpr int FirstWaitCreatBuildingId = 101;
    // Lines with a manager, by world level (row = level - 1); empty cells are 0. The ids are the floors' line
    // buildings as the floor layouts number them (101, 201, 301 for a floor's first, second, third line).
    static constexpr std::array<std::array<int, 8>, 8> CBeltBuildingIdArray = {{
        {0, 0, 0, 0, 0, 0, 0, 0},
        {101, 201, 0, 0, 0, 0, 0, 0},
        {101, 201, 0, 0, 0, 0, 0, 0},
        {101, 201, 0, 0, 0, 0, 0, 0},
        {101, 201, 301, 0, 0, 0, 0, 0},
        {101, 201, 301, 0, 0, 0, 0, 0},
        {101, 201, 301, 0, 0, 0, 0, 0},
        {101, 201, 301, 0, 0, 0, 0, 0},
    }};
    // (world level, line, partner): an improvement bought for the line is also given to the partner, one way
    // only. Our floors number their lines alike (101, 201, 301), so a pair holds on its own floor: on the
    // fifth the second line's manager shares with the first line beside it, which has no manager of its own;
    // on the seventh the first line would share with the second, once a manager ever stands at it.
    struct LinkRow
    {
        int worldLevel;
        int line;
        int partner;
    };
    static constexpr std::array<LinkRow, 2> CBeltBuildingIdLink = {{{5, 201, 101}, {7, 101, 201}}};
    // Extra working time, as a fraction of the working time, by less-sleep level 0 to 3.
    static constexpr std::array<float, 4> WorkingIncreaseDurationArry = {0.0f, 0.3f, 0.7f, 1.5f};
    static constexpr int CBeltCManagerMaxLevel = 3;

    explicit CBeltCManagerProxy(std::string proxyName = RegistryName);

    void OnRegister() override {}
    void Save() override;

    const CBCManagerModel& cBCMangerModel() const { return m_model; }

    static bool IsFirstCBCManagerCreat();
    static void SetIsFirstCBCManagerCreat(bool value);

    void NewData();
    // The line's record; a new one with all levels 0 is appended when missing (saved with the next save).
    CBeltCManagerData& GetCBeltCManagerData(int cBeltBuildingId);
    int GetCurrentUpgradeLevel(int cBeltBuildingId, CBCUpgradeType type);
    void SetDataLevelUp(int cBeltBuildingId, CBCUpgradeType type);
    // The line's partner in the current world level; 0 when it has none there.
    int TryGetLinkBulidingId(int buildingId) const;
    // Whether the line has a manager in the current world level (levels beyond the table have none).
    bool IsCBeltCanCreat(int buildingId) const;
    // 1-based place of the line in the current level's row; 10 when it is not there.
    int GetCbSceneSequenceId(int cbBulidingId) const;
    // Improvements never carry from one world level to the next.
    void ClearCBeltCManagerProxyData();
    // The extra working time of a worker at a line with that less-sleep level.
    static float ExtraWorkingTime(float workingDuration, int lessSleepLevel);

private:
    const std::array<int, 8>* CurrentRow() const;

    CBCManagerModel m_model;
};

} // namespace Quindle
