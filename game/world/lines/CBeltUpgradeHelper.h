// The rules of upgrading a production line and the two agents that serve it: what the next line level
// costs, what the line's product sells for, when a line is at its top, which lines can still be upgraded,
// the pictures and bars of the upgrade rows, the looks a level brings, and what a milestone level does.
// It keeps no player state: levels come from the line-level proxy, prices from the tables.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/text/Decimal.h"
#include "game/core/Singleton.h"

namespace Quindle
{

class ConveyorBelt;
class DRCBeltLevelPriceConfig;
class DRCBeltUpgradeConfig;
class DRItem;
class World;

// The three upgrade rows of a line.
enum class UpgradeCellType
{
    CBelt = 0,
    AIPorter = 1,
    Overseer = 2,
};
using CBeltUpgradeCellType = UpgradeCellType;

// How the upgrade screen was reached.
enum class ProductLineUpgradeFromType
{
    touch = 0,
    change = 1,
    home = 2,
};
// The way in as the analytics events name it.
inline const char* ProductLineUpgradeFromName(ProductLineUpgradeFromType t)
{
    switch (t)
    {
    case ProductLineUpgradeFromType::touch:
        return "touch";
    case ProductLineUpgradeFromType::change:
        return "change";
    case ProductLineUpgradeFromType::home:
        return "home";
    }
    return "touch";
}

// The row the screen marks with a red point.
enum class CBeltUpgradeRedPointGuideType
{
    Cbelt = 0,
    Aiporter = 1,
    Overseer = 2,
    Null = 99,
};

enum class BeltLvType
{
    Lv1 = 1,
    Lv2 = 2,
};
enum class ConvertorLvType
{
    None = -1,
    Lv1 = 1,
    Lv2 = 2,
};
enum class WorkerLvType
{
    Lv1 = 1,
    Lv2 = 2,
};

class CBeltUpgradeHelper : public Singleton<CBeltUpgradeHelper>
{
public:
    static constexpr std::array<int, 3> Level1BuildingUpgradePoints = {1, 3, 3};
    static constexpr std::array<int, 3> BuildingUpgradePointsOtherLevels = {1, 10, 20};
    static constexpr std::array<int, 5> AiporterAndOverseerPoints = {1, 5, 10, 15, 20};
    static constexpr int AgentMaxLevel = 20;
    static constexpr int DefaultUpgradePrice = 100;
    // The car line's product and the plane line's, whose pictures are their models.
    static constexpr int CarProductId = 1012;
    static constexpr int PlaneProductId = 1023;
    static constexpr int PlaneWorldLevel = 6;
    static constexpr int LevelPointFormId = 10041;
    static constexpr int UpgradeFormId = 10027;

    void Init() {}

    // Cash price of the line's next level (100 when no price row matches); the product plays no part.
    engine::Decimal UpgradePrice(int cBeltId, const DRItem* createItem) const;
    engine::Decimal UpgradePrice(int cBeltId, int productId) const;
    // Sale price of the line's product at that level (the current one for -1); -1 when no row matches.
    engine::Decimal ProductPrice(int cBeltId, int beltLevel) const;
    bool HasCBeltUpgrade(int cBeltId) const;
    bool IsLevelMax(int buildingId) const;

    // The world's lines with something left to upgrade (none without a world); the same list object every
    // call, refilled.
    const std::vector<ConveyorBelt*>& GetCanUpgradeCBelts(const World* world);
    std::vector<ConveyorBelt*> GetCanUpgradeAiporter(const World* world) const;
    std::vector<ConveyorBelt*> GetCanHireAiporter(const World* world) const;
    std::vector<ConveyorBelt*> GetCanHireOverseeBelt(const World* world) const;
    std::vector<ConveyorBelt*> GetCanUpgradeOverseeBelt(const World* world) const;

    static const std::array<int, 3>& BuildingUpgradePoints();
    static int GetCbeltLevelIndexShow(int levelNum);
    static int GetAiporterAndOverObjIndexShow(int levelNum);
    static int GetCbeltCarAssetId(int cbeltLev);
    std::string GetLevelPicName(UpgradeCellType cellType, int level, const ConveyorBelt* belt) const;
    float GetSliderValue(UpgradeCellType cellType, int level, const ConveyorBelt* belt) const;
    bool IsCarUpgradeBelt(int productId) const;

    int BeltType(int cBeltId) const;
    int ConvertorType(int cBeltId) const;
    int WorkerType(int cBeltId) const;
    int CreateProductType(int cBeltId) const;
    bool ShouldShowBeltUpgradeAniamtion(int cBeltId) const;
    bool ShouldShowConvertorUpgradeAniamtion(int cBeltId) const;
    bool ShouldShowWorkerUpgradeAnimation(int cBeltId) const;

    // After a level-up was stored: a milestone of the porter or overseer runs `successAction`; a milestone of
    // the line opens the level tip with the picture and sale price of its new stage.
    void TryShowLevelPointUI(UpgradeCellType cellType, const ConveyorBelt* belt, const DRItem* createItem,
                             const std::function<void()>& successAction) const;
    void OpenUpgradeDialog(int cBeltId, ProductLineUpgradeFromType fromType,
                           CBeltUpgradeRedPointGuideType guideType) const;

    // The price row of a line level in the current world level (first match), or null.
    static const DRCBeltLevelPriceConfig* PriceRow(int worldLevel, int cBeltId, int beltLevel);

private:
    // The current and previous level rows of a line's looks.
    const DRCBeltUpgradeConfig* CurrentRow(int cBeltId) const;
    const DRCBeltUpgradeConfig* PreviousRow(int cBeltId) const;

    std::vector<ConveyorBelt*> canUpgradeCBeltsList;
};

} // namespace Quindle
