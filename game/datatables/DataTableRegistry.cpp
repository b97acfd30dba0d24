// Where the game's row classes are registered, and the list of tables the preload reads.
#include "game/datatables/DataTableRegistry.h"

#include "framework/datatable/DataTableManager.h"
#include "game/datatables/DRAdModule.h"
#include "game/datatables/DRCBeltAiPorterAndOverseer.h"
#include "game/datatables/DRCBeltItems.h"
#include "game/datatables/DRCBeltLevelPriceConfig.h"
#include "game/datatables/DRCBeltUpgradeConfig.h"
#include "game/datatables/DRConversationStoryConfig.h"
#include "game/datatables/DRConveyoProduct.h"
#include "game/datatables/DRFactoryUpgradeConfig.h"
#include "game/datatables/DRFlowLineUpgradeConfig.h"
#include "game/datatables/DRGacha.h"
#include "game/datatables/DRHomelandItem.h"
#include "game/datatables/DRItem.h"
#include "game/datatables/DRItemCollection.h"
#include "game/datatables/DRLanguage.h"
#include "game/datatables/DRLevel.h"
#include "game/datatables/DRLevelColorConfig.h"
#include "game/datatables/DRLevelIncomeConfig.h"
#include "game/datatables/DRProps.h"
#include "game/datatables/DRRankNameConfig.h"
#include "game/datatables/DRRankTitleConfig.h"
#include "game/datatables/DRRankValueConfig.h"
#include "game/datatables/DRRecruitmentConfig.h"
#include "game/datatables/DRRecruitmentUpgradeConfig.h"
#include "game/datatables/DRRewardRnd.h"
#include "game/datatables/DRScene.h"
#include "game/datatables/DRSignInRewardItem.h"
#include "game/datatables/DRSignInV2Data.h"
#include "game/datatables/DRSkin.h"
#include "game/datatables/DRSlapDropChance.h"
#include "game/datatables/DRSlapDropOrderConfig.h"
#include "game/datatables/DRSound.h"
#include "game/datatables/DRStoreLevelConfig.h"
#include "game/datatables/DRStorePorterConfig.h"
#include "game/datatables/DRTaskGuideConfig.h"
#include "game/datatables/DRThreeMatchItem.h"
#include "game/datatables/DRTransportation.h"
#include "game/datatables/DRUIForm.h"
#include "game/datatables/DRVideoConfig.h"
#include "game/datatables/DataTableExtension.h"

namespace Quindle
{

namespace
{

// Ties the row classes to the table manager by name and builds the asset path of a table. Each
// class is registered under the shared prefix plus its own TableName, and
// DataTableExtension::LoadDataTable builds the same string from a table's name to find the class
// again. TableName must therefore equal the part of the table name before the underscore.
// RegisterAll has to run before the first load, as an unregistered class makes the load return
// false.
template <typename T> void Register(framework::DataTableManager& manager)
{
    manager.RegisterDataRowType<T>(std::string(DataTableExtension::DataRowClassPrefixName) + T::TableName);
}

} // namespace

// A new row class needs its header included, a line here and an entry in RowNames; it also goes
// into DataTableNames if the preload is to read it. Both arrays state their size, so that number
// changes with them.
void DataTableRegistry::RegisterAll(framework::DataTableManager& manager)
{
    // The first 33 lines follow the order of DataTableNames, which makes the two lists easy to
    // compare.
    Register<DRScene>(manager);
    Register<DRUIForm>(manager);
    Register<DRSound>(manager);
    Register<DRItem>(manager);
    Register<DRRewardRnd>(manager);
    Register<DRLevel>(manager);
    Register<DRTransportation>(manager);
    Register<DRLevelColorConfig>(manager);
    Register<DRFactoryUpgradeConfig>(manager);
    Register<DRRecruitmentConfig>(manager);
    Register<DRSlapDropChance>(manager);
    Register<DRSlapDropOrderConfig>(manager);
    Register<DRSkin>(manager);
    Register<DRConveyoProduct>(manager);
    Register<DRSignInRewardItem>(manager);
    Register<DRSignInV2Data>(manager);
    Register<DRTaskGuideConfig>(manager);
    Register<DRHomelandItem>(manager);
    Register<DRConversationStoryConfig>(manager);
    Register<DRLanguage>(manager);
    Register<DRCBeltItems>(manager);
    Register<DRCBeltLevelPriceConfig>(manager);
    Register<DRCBeltUpgradeConfig>(manager);
    Register<DRCBeltAiPorterAndOverseer>(manager);
    Register<DRLevelIncomeConfig>(manager);
    Register<DRRankTitleConfig>(manager);
    Register<DRRankNameConfig>(manager);
    Register<DRRankValueConfig>(manager);
    Register<DRStorePorterConfig>(manager);
    Register<DRStoreLevelConfig>(manager);
    Register<DRProps>(manager);
    Register<DRGacha>(manager);
    Register<DRThreeMatchItem>(manager);
    // From here on come the five classes that RowNames has beyond DataTableNames; the preload list
    // does not name them, but LoadDataTable can still find them.
    Register<DRFlowLineUpgradeConfig>(manager);
    Register<DRRecruitmentUpgradeConfig>(manager);
    Register<DRVideoConfig>(manager);
    Register<DRAdModule>(manager);
    Register<DRItemCollection>(manager);
}

std::string DataTableRegistry::GetDataTableAsset(std::string_view name, bool fromBytes)
{
    // "Item" gives "Assets/GameMain/Resources/DataTables/Item.bytes", or "Item.txt" in the same
    // folder for the text form. The name is inserted unchanged, so one of two parts keeps its
    // underscore.
    return "Assets/GameMain/Resources/DataTables/" + std::string(name) + (fromBytes ? ".bytes" : ".txt");
}

} // namespace Quindle
