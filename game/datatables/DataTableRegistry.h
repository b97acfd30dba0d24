// Where the game's row classes are registered, and the list of tables the preload reads.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace framework
{
class DataTableManager;
}

namespace Quindle
{

class DataTableRegistry
{
public:
    // The 33 tables the preload reads, in its order; each is read into the row class "DR" + name.
    static constexpr std::array<std::string_view, 33> DataTableNames = {
        "Scene",
        "UIForm",
        "Sound",
        "Item",
        "RewardRnd",
        "Level",
        "Transportation",
        "LevelColorConfig",
        "FactoryUpgradeConfig",
        "RecruitmentConfig",
        "SlapDropChance",
        "SlapDropOrderConfig",
        "Skin",
        "ConveyoProduct",
        "SignInRewardItem",
        "SignInV2Data",
        "TaskGuideConfig",
        "HomelandItem",
        "ConversationStoryConfig",
        "Language",
        "CBeltItems",
        "CBeltLevelPriceConfig",
        "CBeltUpgradeConfig",
        "CBeltAiPorterAndOverseer",
        "LevelIncomeConfig",
        "RankTitleConfig",
        "RankNameConfig",
        "RankValueConfig",
        "StorePorterConfig",
        "StoreLevelConfig",
        "Props",
        "Gacha",
        "ThreeMatchItem",
    };
    // Every row class of the game by its table's row name: the 33 above and five that no table is read into.
    static constexpr std::array<std::string_view, 38> RowNames = {
        "Scene",
        "UIForm",
        "Sound",
        "Item",
        "RewardRnd",
        "Level",
        "Transportation",
        "LevelColorConfig",
        "FactoryUpgradeConfig",
        "RecruitmentConfig",
        "SlapDropChance",
        "SlapDropOrderConfig",
        "Skin",
        "ConveyoProduct",
        "SignInRewardItem",
        "SignInV2Data",
        "TaskGuideConfig",
        "HomelandItem",
        "ConversationStoryConfig",
        "Language",
        "CBeltItems",
        "CBeltLevelPriceConfig",
        "CBeltUpgradeConfig",
        "CBeltAiPorterAndOverseer",
        "LevelIncomeConfig",
        "RankTitleConfig",
        "RankNameConfig",
        "RankValueConfig",
        "StorePorterConfig",
        "StoreLevelConfig",
        "Props",
        "Gacha",
        "ThreeMatchItem",
        "FlowLineUpgradeConfig",
        "RecruitmentUpgradeConfig",
        "VideoConfig",
        "AdModule",
        "ItemCollection",
    };

    // Registers every row class under "Quindle.DR" + its row name.
    static void RegisterAll(framework::DataTableManager& manager);

    // The asset of a table: "Assets/GameMain/Resources/DataTables/" + name + ".bytes" (or ".txt" for the text
    // form).
    static std::string GetDataTableAsset(std::string_view name, bool fromBytes = true);
};

} // namespace Quindle
