// The shipped tables: every one compiles from content/, loads from the asset root, and holds coherent data.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/datatable/DataTableManager.h"
#include "game/datatables/DRCBeltAiPorterAndOverseer.h"
#include "game/datatables/DRCBeltItems.h"
#include "game/datatables/DRCBeltLevelPriceConfig.h"
#include "game/datatables/DRCBeltUpgradeConfig.h"
#include "game/datatables/DRConveyoProduct.h"
#include "game/datatables/DRGacha.h"
#include "game/datatables/DRHomelandItem.h"
#include "game/datatables/DRItem.h"
#include "game/datatables/DRLevel.h"
#include "game/datatables/DRLevelColorConfig.h"
#include "game/datatables/DRLevelIncomeConfig.h"
#include "game/datatables/DRProps.h"
#include "game/datatables/DRRankNameConfig.h"
#include "game/datatables/DRRankTitleConfig.h"
#include "game/datatables/DRRankValueConfig.h"
#include "game/datatables/DRScene.h"
#include "game/datatables/DRSignInRewardItem.h"
#include "game/datatables/DRSignInV2Data.h"
#include "game/datatables/DRSlapDropChance.h"
#include "game/datatables/DRSlapDropOrderConfig.h"
#include "game/datatables/DRSound.h"
#include "game/datatables/DRStoreLevelConfig.h"
#include "game/datatables/DRStorePorterConfig.h"
#include "game/datatables/DRUIForm.h"
#include "game/datatables/DataTableCompiler.h"
#include "game/datatables/DataTableExtension.h"
#include "game/datatables/DataTableRegistry.h"
#include "game/datatables/TableSources.h"

using namespace Quindle;
using Bytes = std::vector<std::uint8_t>;

namespace
{

// Loads the shipped tables once into a shared manager and checks them against their source text
// and against each other. SetUpTestSuite registers the row classes, gives the manager a reader for
// the asset root, requests the tables and runs Update; the tests then only read. The first test
// checks that loading worked and that the built bytes match what the compiler makes from the text.
// The later ones fetch typed tables through Table() and follow ids from one table into another, so
// a row removed in one place shows up as a broken reference elsewhere.
std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes as they are; text mode on Windows would change line ends and
    // spoil the comparison with the compiled bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // A file that exists but is empty gives an empty string, so nullopt stands only for a file
    // that could not be opened.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Counts the lines that are neither empty nor start with '#'. For "#h\n|1\n\n|2" the first line is
// a comment, the third has end == start, and the result is 2. The check looks at the first
// character only, so a '#' after a space still counts as a row.
int RowLines(const std::string& text)
{
    int rows = 0;
    std::size_t start = 0;
    while (start < text.size())
    {
        std::size_t end = text.find('\n', start);
        // A last line without a line break ends at the end of the text; start then moves one past
        // the size and the loop stops.
        if (end == std::string::npos) end = text.size();
        if (end > start && text[start] != '#') ++rows;
        start = end + 1;
    }
    return rows;
}

// Asset names begin with "Assets/"; the rest is the path under the asset root.
std::filesystem::path AssetFile(const std::string& assetName)
{
    // The name must carry the prefix: the first seven characters are dropped whatever they are,
    // and substr throws std::out_of_range for a shorter name.
    return std::filesystem::path(QUINDLE_ASSET_ROOT) / assetName.substr(std::string("Assets/").size());
}

// All 33 tables, loaded from the built asset root as the preload reads them.
class Game_ContentTables : public ::testing::Test
{
protected:
    // GoogleTest calls this once before the first test of the suite, so the tables are read once
    // and shared by the tests. The row classes, the reader and both callbacks are in place before
    // the first request.
    static void SetUpTestSuite()
    {
        s_manager = std::make_unique<framework::DataTableManager>();
        DataTableRegistry::RegisterAll(*s_manager);
        s_manager->SetReadBytesFunction(
            [](const std::string& name, std::string& error) -> std::optional<Bytes>
            {
                const auto text = ReadFile(AssetFile(name));
                if (!text)
                {
                    // The path goes into the error text, so a failed load can tell which file was
                    // looked for.
                    error = "no file " + AssetFile(name).string();
                    return std::nullopt;
                }
                return Bytes(text->begin(), text->end());
            });
        s_manager->SetLoadSuccessCallback([](const framework::LoadDataTableSuccessEventArgs&)
                                          { ++s_successes; });
        s_manager->SetLoadFailureCallback([](const framework::LoadDataTableFailureEventArgs& e)
                                          { s_failures.push_back(e.errorMessage); });
        for (const std::string_view name : DataTableRegistry::DataTableNames)
        {
            DataTableExtension::LoadDataTable(*s_manager, name, DataTableRegistry::GetDataTableAsset(name));
        }
        // This must follow the requests: the tests expect the tables and the callback counts to be
        // complete once it returns.
        s_manager->Update();
    }
    // Destroys the manager while the other statics still exist; at program exit the order across
    // source files is not fixed.
    static void TearDownTestSuite() { s_manager.reset(); }

    template <typename T> static const framework::DataTable<T>& Table()
    {
        // Stands in for a table that did not load, one per row type, so callers need no null check
        // on the table itself. A loop over it runs zero times and checks nothing, which is why a
        // missing table is reported by the load test.
        static const framework::DataTable<T> empty("", "", {});
        const auto* table = s_manager->GetDataTable<T>();
        return table ? *table : empty;
    }

    static inline std::unique_ptr<framework::DataTableManager> s_manager;
    // The load callbacks write this counter and the list of failures; only the first test reads
    // them.
    static inline int s_successes = 0;
    static inline std::vector<std::string> s_failures;
};

std::filesystem::path ContentFile(std::string_view name)
{
    return test::TableTextFile(name);
}

} // namespace

TEST_F(Game_ContentTables, EveryTableCompilesAndLoadsWithItsRowCount)
{
    // The count tells that something is missing, and the messages added below it tell which load
    // failed and why.
    EXPECT_EQ(s_successes, 33);
    for (const auto& f : s_failures)
        ADD_FAILURE() << f;
    for (const std::string_view name : DataTableRegistry::DataTableNames)
    {
        const auto text = ReadFile(ContentFile(name));
        // An ASSERT leaves the whole test, so the tables after the first unreadable one are not
        // looked at in that run.
        ASSERT_TRUE(text) << ContentFile(name);
        const int expected = RowLines(*text);
        // Without this, a table with no rows would pass, since the three counts would agree on 0.
        EXPECT_GT(expected, 0) << name;

        const auto compiled = DataTableCompiler::Compile(name, *text, ContentFile(name).string());
        ASSERT_TRUE(compiled.ok) << compiled.error;
        EXPECT_EQ(compiled.rowCount, expected) << name;

        // The manager knows tables by the full name of their row class: "Scene" becomes
        // "Quindle.DRScene".
        const auto* table = s_manager->GetDataTable("Quindle.DR" + std::string(name));
        ASSERT_NE(table, nullptr) << name;
        EXPECT_EQ(table->Count(), expected) << name;

        // The built file is the one the compiler makes from today's text.
        const auto built = ReadFile(AssetFile(DataTableRegistry::GetDataTableAsset(name)));
        ASSERT_TRUE(built);
        // Comparing inside EXPECT_TRUE prints only the short message; EXPECT_EQ would print
        // elements of both byte vectors. Editing a content text without rebuilding the assets
        // fails here.
        EXPECT_TRUE(Bytes(built->begin(), built->end()) == compiled.bytes)
            << name << " is stale in the asset root";
    }
}

TEST_F(Game_ContentTables, ScenesFormsAndSoundsTheCodeNames)
{
    // The scene ids the global configuration holds under "Scene.SuccessScene" and "Scene.CandyGameScene".
    ASSERT_NE(Table<DRScene>().GetDataRow(1), nullptr);
    EXPECT_EQ(Table<DRScene>().GetDataRow(1)->AssetName(), "SuccessScene");
    ASSERT_NE(Table<DRScene>().GetDataRow(2), nullptr);
    EXPECT_EQ(Table<DRScene>().GetDataRow(2)->AssetName(), "CandyGameScene");
    for (const DRScene* scene : Table<DRScene>().GetAllDataRows())
    {
        // An id of 0 or less is taken as no music, so only positive ids must lead to a sound row.
        if (scene->BackgroundMusicId() > 0)
        {
            EXPECT_TRUE(Table<DRSound>().HasDataRow(scene->BackgroundMusicId()));
        }
    }

    for (const int form : {10000, 10002, 10003, 10004, 10007, 10014, 10015, 10019, 10027, 10041, 10042,
                           10043, 10044, 10047, 10049, 10089, 10096, 10103, 10201, 10302, 10323, 10997})
    {
        EXPECT_TRUE(Table<DRUIForm>().HasDataRow(form)) << form;
    }
    EXPECT_EQ(Table<DRUIForm>().GetDataRow(10003)->AssetName(), "UILaunchPage#10003");
    const std::set<std::string> groups = {"Default", "Dialog", "Loading"};
    for (const DRUIForm* form : Table<DRUIForm>().GetAllDataRows())
    {
        EXPECT_TRUE(groups.count(form->UIGroupName())) << form->Id();
        // The name must be some text, one '#' and the row's own id: "UILaunchPage#10003" is cut to
        // "UILaunchPage" and rebuilt with id 10003. Without a '#', find gives npos, substr keeps
        // the whole name, and the added suffix makes the two differ.
        EXPECT_EQ(form->AssetName(), form->AssetName().substr(0, form->AssetName().find('#')) + "#" +
                                         std::to_string(form->Id()));
    }

    // The range has no gaps: all 38 ids from 2002 to 2039 must exist.
    for (int id = 2002; id <= 2039; ++id)
        EXPECT_TRUE(Table<DRSound>().HasDataRow(id)) << id;
    const std::set<std::string> soundGroups = {"Music", "Sound", "UISound", "SleepBGMusic"};
    for (const DRSound* sound : Table<DRSound>().GetAllDataRows())
    {
        EXPECT_TRUE(soundGroups.count(sound->SoundGroup())) << sound->Id();
    }
}

TEST_F(Game_ContentTables, EveryWorldLevelHasItsRows)
{
    const int levels = Table<DRLevel>().Count();
    EXPECT_GE(levels, 6);
    // The row count is used as the highest level, so ids must run from 1 without gaps: six rows
    // numbered 1 to 5 and 7 fail at level 6.
    for (int level = 1; level <= levels; ++level)
    {
        EXPECT_TRUE(Table<DRLevel>().HasDataRow(level)) << level;
        EXPECT_TRUE(Table<DRLevelIncomeConfig>().HasDataRow(level)) << level;
        EXPECT_TRUE(Table<DRLevelColorConfig>().HasDataRow(level)) << level;
        const auto* income = Table<DRLevelIncomeConfig>().GetDataRow(level);
        // A missing row has already been reported by the EXPECT above, which does not stop the
        // test, so the pointer may still be null here.
        if (income)
        {
            EXPECT_LT(income->MinIncomePerSecond(), income->MaxIncomePerSecond()) << level;
        }
        // Store and porter rows have no id that can be worked out from the level, so they are
        // searched by the pair of levels. Each world level needs 20 of both.
        for (int s = 1; s <= 20; ++s)
        {
            EXPECT_NE(
                Table<DRStoreLevelConfig>().GetDataRow([&](const DRStoreLevelConfig& r)
                                                       { return r.Level() == level && r.StoreLevel() == s; }),
                nullptr)
                << level << "/" << s;
            EXPECT_NE(Table<DRStorePorterConfig>().GetDataRow(
                          [&](const DRStorePorterConfig& r)
                          { return r.Level() == level && r.PorterLevel() == s; }),
                      nullptr)
                << level << "/" << s;
        }
    }
}

TEST_F(Game_ContentTables, LinePricesRiseAndEveryLineHasItsRows)
{
    for (const DRCBeltItems* line : Table<DRCBeltItems>().GetAllDataRows())
    {
        // The rows of one line are those that share both its user level and its building; neither
        // is enough alone.
        const auto prices = Table<DRCBeltLevelPriceConfig>().GetDataRows(
            [&](const DRCBeltLevelPriceConfig& r)
            { return r.UserLevel() == line->Level() && r.BuildingId() == line->BuildingId(); });
        // Lines of user level 1 have 3 belt levels, lines from level 2 on have 20. A change of
        // either length in the price table needs the same change here.
        const int maxBelt = line->Level() < 2 ? 3 : 20;
        ASSERT_EQ(static_cast<int>(prices.size()), maxBelt) << line->Id();
        // Stopping at i + 1 < size keeps prices[i + 1] inside the vector: with 3 rows, i is 0 and
        // 1.
        for (std::size_t i = 0; i + 1 < prices.size(); ++i)
        {
            // The rows must come in belt order, or the comparisons below would not set a belt
            // level against the next one.
            EXPECT_EQ(prices[i]->BeltLevel(), static_cast<int>(i) + 1);
            EXPECT_GT(prices[i]->ProductPrice(), 0);
            // Equal product prices on neighbouring levels are allowed, while upgrade prices must
            // strictly rise.
            EXPECT_LE(prices[i]->ProductPrice(), prices[i + 1]->ProductPrice());
            EXPECT_GT(prices[i]->BeltUpgradePrice(), 0);
            // The upgrade price of the last row stays out of the comparison: with 3 rows only rows
            // 0 and 1 are compared, with 20 the last pair is rows 17 and 18.
            if (i + 2 < prices.size())
            {
                EXPECT_LT(prices[i]->BeltUpgradePrice(), prices[i + 1]->BeltUpgradePrice());
            }
        }
        // Porter and overseer rows for every upgrade level 1 to 20.
        for (int n = 1; n <= 20; ++n)
        {
            EXPECT_NE(Table<DRCBeltAiPorterAndOverseer>().GetDataRow(
                          [&](const DRCBeltAiPorterAndOverseer& r) {
                              // The row's CardLevel is matched with the line's Level, and its
                              // LevelId with the upgrade level n.
                              return r.CardLevel() == line->Level() && r.BuildingId() == line->BuildingId() &&
                                     r.LevelId() == n;
                          }),
                      nullptr)
                << line->Id() << "/" << n;
        }
        // Some look configuration holds every belt level of the line.
        for (int b = 1; b <= maxBelt; ++b)
        {
            EXPECT_NE(Table<DRCBeltUpgradeConfig>().GetDataRow(
                          [&](const DRCBeltUpgradeConfig& r)
                          {
                              // Both ranges include their ends, and one row may serve many belt
                              // levels. Ranges may also overlap, since one match is enough.
                              return r.CBeltLevelMin() <= b && b <= r.CBeltLevelMax() &&
                                     r.MinUserLevel() <= line->Level() && line->Level() <= r.MaxUserLevel();
                          }),
                      nullptr)
                << line->Id() << "/" << b;
        }
    }
    for (const DRConveyoProduct* product : Table<DRConveyoProduct>().GetAllDataRows())
    {
        // The product names a price row and an item row by id; both must exist.
        EXPECT_TRUE(Table<DRCBeltLevelPriceConfig>().HasDataRow(product->CbeltPriceLinkId()))
            << product->Id();
        EXPECT_TRUE(Table<DRItem>().HasDataRow(product->TrueProduct())) << product->Id();
    }
}

TEST_F(Game_ContentTables, ItemsAndPropsHangTogether)
{
    ASSERT_NE(Table<DRItem>().GetDataRow(1), nullptr);
    EXPECT_EQ(Table<DRItem>().GetDataRow(1)->Type(), 1) << "item 1 is cash";
    for (const DRItem* item : Table<DRItem>().GetAllDataRows())
    {
        for (const int form : {item->TransformItem1Id(), item->TransformItem2Id(), item->TransformItem3Id(),
                               item->TransformItem4Id()})
        {
            // Ids below 1 mean the item has no such form.
            if (form < 1) continue;
            ASSERT_TRUE(Table<DRItem>().HasDataRow(form)) << item->Id() << " -> " << form;
            // The last three digits must agree: item 5 may turn into 1005, since both leave 5, but
            // not into 2006, which leaves 6.
            EXPECT_EQ(form % 1000, item->Id() % 1000) << "a form keeps the goods kind";
        }
    }

    std::set<int> ranks;
    for (const DRProps* prop : Table<DRProps>().GetAllDataRows())
    {
        // The ranks of all props are gathered before the chest checks below, which need the full
        // set.
        ranks.insert(prop->Rank());
        // The list holds addresses, so the nine arrays are checked in place without copying them.
        for (const auto* buff :
             {&prop->SpeedBuff(), &prop->MoneyBuff(), &prop->CapacityBuff(), &prop->PorterSpeedBuff(),
              &prop->PorterCapacityBuff(), &prop->WaitorSpeedBuff(), &prop->WaitorCapacityBuff(),
              &prop->WorkerEfficiencyBuff(), &prop->OverseerCDBuff()})
        {
            EXPECT_EQ(buff->size(), 5u) << prop->Id();
        }
    }
    EXPECT_TRUE(Table<DRProps>().HasDataRow(11) && Table<DRProps>().HasDataRow(21))
        << "the VIP skin and vehicle";
    for (const int chest : {50, 150})
    {
        // Each of the two chests needs a row for levels 1 to 6, 12 in all.
        for (int level = 1; level <= 6; ++level)
        {
            const DRGacha* row = Table<DRGacha>().GetDataRow(
                [&](const DRGacha& g) { return g.TreasureLevel() == chest && g.MaxLevel() == level; });
            ASSERT_NE(row, nullptr) << chest << "/" << level;
            for (std::size_t r = 0; r < row->RankWeights().size(); ++r)
            {
                if (row->RankWeights()[r] > 0)
                {
                    // Position r holds the weight of rank r + 1: weights {0, 30} need a prop of
                    // rank 2, but none of rank 1. A rank that can be drawn must have something to
                    // give.
                    EXPECT_TRUE(ranks.count(static_cast<int>(r) + 1)) << r + 1;
                }
            }
        }
    }
}

TEST_F(Game_ContentTables, MetaTablesPointAtRowsThatExist)
{
    EXPECT_GE(Table<DRRankNameConfig>().Count(), Table<DRRankValueConfig>().Count());
    for (const DRRankTitleConfig* title : Table<DRRankTitleConfig>().GetAllDataRows())
    {
        EXPECT_GE(title->RankLinkValueId(), 1);
        // The link is taken as a number from 1 to the row count, so the value rows must be
        // numbered from 1 without gaps.
        EXPECT_LE(title->RankLinkValueId(), Table<DRRankValueConfig>().Count());
    }
    for (const DRRankValueConfig* rival : Table<DRRankValueConfig>().GetAllDataRows())
    {
        // Equal ends are allowed, a range that runs backwards is not.
        EXPECT_LE(rival->MoneyRange1(), rival->MoneyRange2()) << rival->Id();
    }
    for (const DRSignInV2Data* day : Table<DRSignInV2Data>().GetAllDataRows())
    {
        EXPECT_EQ(day->DayIndex(), day->Id());
        // A day lists its prizes as ids of reward rows, and each one must exist.
        for (const int prize : day->PrizeItem())
            EXPECT_TRUE(Table<DRSignInRewardItem>().HasDataRow(prize));
    }
    for (const DRSignInRewardItem* prize : Table<DRSignInRewardItem>().GetAllDataRows())
    {
        // Only for reward types 2 and 3 is AssistID looked up as a prop id; other types may hold
        // anything there.
        if (prize->RewardType() == 2 || prize->RewardType() == 3)
        {
            EXPECT_TRUE(Table<DRProps>().HasDataRow(prize->AssistID())) << prize->Id();
        }
    }
    for (const DRSlapDropOrderConfig* order : Table<DRSlapDropOrderConfig>().GetAllDataRows())
    {
        EXPECT_LE(order->DropIndex(), Table<DRSlapDropChance>().Count());
    }
    for (int type = 0; type <= 2; ++type)
    {
        const auto items =
            Table<DRHomelandItem>().GetDataRows([&](const DRHomelandItem& h) { return h.Type() == type; });
        // back() on an empty vector is undefined behaviour, so a type without items has to stop
        // the test here.
        ASSERT_FALSE(items.empty());
        // The last matching row is taken as the highest level, so the rows of a type must be
        // listed with rising levels.
        EXPECT_EQ(items.back()->UpgradeCostStar(), -1) << "the last level offers no upgrade";
    }
}
