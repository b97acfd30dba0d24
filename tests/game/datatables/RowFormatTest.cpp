// The row classes' two forms: byte layouts, text-cell rules, derived data and the match-3 item helpers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/datatable/DataTableManager.h"
#include "game/datatables/DRConveyoProduct.h"
#include "game/datatables/DRExcelExtend.h"
#include "game/datatables/DRItem.h"
#include "game/datatables/DRLevelIncomeConfig.h"
#include "game/datatables/DRProps.h"
#include "game/datatables/DRRankValueConfig.h"
#include "game/datatables/DRRecruitmentConfig.h"
#include "game/datatables/DRScene.h"
#include "game/datatables/DRSound.h"
#include "game/datatables/DRUIForm.h"
#include "game/datatables/DataTableExtension.h"
#include "game/datatables/DataTableRegistry.h"

using namespace Quindle;
using Bytes = std::vector<std::uint8_t>;

namespace
{

// Turns rows from text lines into objects, from objects into record bytes and back, and compares
// the results with bytes and values written out by hand. Four small helpers do the conversions;
// FailColumn is the one that catches a parse error and returns its position, while in the others
// the exception ends the test. Some tests also go through a DataTableManager, which takes whole
// files with a length in front of each record, whereas the helpers work on the bare record. The
// last tests cover derived values, item texts, loading by name and the registry.
template <typename T> T FromText(std::string_view line)
{
    T row;
    row.ParseDataRow(line, {});
    return row;
}

// Expects one record without its length byte and hands all of its bytes to the parser.
template <typename T> T FromBytes(const Bytes& record)
{
    T row;
    row.ParseDataRow(std::span<const std::uint8_t>(record), 0, record.size(), {});
    return row;
}

// WriteDataRow puts out only the fields; whoever needs a table file must add the record length in
// front.
template <typename T> Bytes ToBytes(const T& row)
{
    framework::BinaryWriter writer;
    row.WriteDataRow(writer);
    return writer.TakeBytes();
}

// The 1-based column of a text row's failure, or 0 when it parsed.
template <typename T> std::size_t FailColumn(std::string_view line, std::string* message = nullptr)
{
    T row;
    try
    {
        row.ParseDataRow(line, {});
    }
    catch (const framework::DataRowParseError& e)
    {
        if (message) *message = e.what();
        // The position counts characters of the line, not cells: in "|2|x|abc" the bad cell starts
        // at 6.
        return e.Column();
    }
    // Positions start at 1, so 0 cannot be mistaken for a failure in the first character.
    return 0;
}

} // namespace

TEST(Game_DataTables, SceneRecordIsTheNineBytesOfTheFileFormat)
{
    // Row length 7, id 2, an asset name of four ASCII letters, music id 0.
    const Bytes file = {0x07, 0x02, 0x04, 'W', 'o', 'r', 'd', 0x00};
    ASSERT_EQ(file.size(), 8u);
    // Drops the length byte: 0x07 counts what follows it, one byte of id, one of text length, four
    // letters and one of music id.
    const Bytes record(file.begin() + 1, file.end());
    const DRScene scene = FromBytes<DRScene>(record);
    EXPECT_EQ(scene.Id(), 2);
    EXPECT_EQ(scene.AssetName(), "Word");
    EXPECT_EQ(scene.BackgroundMusicId(), 0);

    const DRScene fromText = FromText<DRScene>("note|2|Word|0");
    // The first cell of a text row is a note that no field takes, so "note" leaves no trace in the
    // bytes.
    EXPECT_EQ(ToBytes(fromText), record);
    EXPECT_TRUE(fromText.Equals(scene));

    framework::DataTableManager manager;
    DataTableRegistry::RegisterAll(manager);
    auto* table = manager.CreateDataTable<DRScene>();
    ASSERT_NE(table, nullptr);
    // Here the length byte stays in, since the table splits the file into records by it.
    ASSERT_TRUE(table->ParseData(std::span<const std::uint8_t>(file), {}));
    EXPECT_EQ(table->GetDataRow(2)->AssetName(), "Word");
}

TEST(Game_DataTables, FieldTypesHaveTheirByteLayouts)
{
    // int -1 is five bytes, 300 two; a double is eight bytes; a boolean one; floats four.
    const DRUIForm form = FromText<DRUIForm>("|300|A|Dialog|-1|true|FALSE|True");
    // Integers go out seven bits at a time, lowest first, with the top bit set while more follow.
    // 300 is 2 * 128 + 44, which gives 44 + 128 = 0xAC and then 0x02. As an unsigned value -1 is
    // 32 set bits: four bytes of 0xFF and 0x0F for the last four bits.
    const Bytes expected = {0xAC, 0x02, 0x01, 'A',  0x06, 'D',  'i',  'a',  'l', 'o',
                            'g',  0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x01, 0x00, 0x01};
    EXPECT_EQ(ToBytes(form), expected);
    EXPECT_EQ(FromBytes<DRUIForm>(expected).UIResolution(), -1);
    EXPECT_TRUE(FromBytes<DRUIForm>(expected).Mutex());

    // An integer array is a 4-byte count and 4-byte elements; an empty array is four zero bytes.
    const DRProps props = FromText<DRProps>("|1|p|1|0|2|7|icon|1,2,3|0|0|0|0|0|0|0|-1");
    const Bytes bytes = ToBytes(props);
    const Bytes speed = {0x03, 0, 0, 0, 0x01, 0, 0, 0, 0x02, 0, 0, 0, 0x03, 0, 0, 0};
    // The array is searched for anywhere in the record, so the fields before it may change without
    // breaking this check.
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), speed.begin(), speed.end()), bytes.end());
    EXPECT_EQ(FromBytes<DRProps>(bytes).OverseerCDBuff(), (std::vector<std::int32_t>{-1}));

    // A record with an empty array reads an empty array, not a missing one.
    Bytes record = {0x05, 0x01, 'd', 0x01, 0x00, 0x01, 0x07, 0x00};
    // One empty count for each of the nine buff arrays; the record ends up at 8 + 9 * 4 = 44
    // bytes.
    for (int i = 0; i < 9; ++i)
        record.insert(record.end(), {0x00, 0x00, 0x00, 0x00});
    const DRProps empty = FromBytes<DRProps>(record);
    EXPECT_TRUE(empty.SpeedBuff().empty());
    EXPECT_EQ(empty.AssetId(), 7);

    // A 64-bit integer is eight little-endian bytes and holds prices beyond 32 bits; a 3D vector is three
    // floats.
    const DRRecruitmentConfig recruit =
        FromText<DRRecruitmentConfig>("|1|2|1|10|5000000000|-40|1,2,3|0,180,0");
    const Bytes r = ToBytes(recruit);
    // Three small integers of one byte each, three 64-bit values of eight, and two vectors of 12
    // bytes: 51 in all.
    ASSERT_EQ(r.size(), 3u + 3u * 8u + 24u);
    // 5000000000 is 0x12A05F200, written with the lowest byte first; the 0x01 in the fifth byte is
    // the part beyond 32 bits.
    const Bytes big = {0x00, 0xF2, 0x05, 0x2A, 0x01, 0x00, 0x00, 0x00};
    EXPECT_NE(std::search(r.begin(), r.end(), big.begin(), big.end()), r.end());
    const DRRecruitmentConfig back = FromBytes<DRRecruitmentConfig>(r);
    EXPECT_EQ(back.PushcartPrice(), 5000000000LL);
    EXPECT_EQ(back.ShoesPrice(), -40);
    EXPECT_EQ(back.InitEular().y, 180.0f);
}

TEST(Game_DataTables, TextCellRules)
{
    // Double quotes are trimmed from both ends of a cell; spaces stay in strings.
    const DRScene quoted = FromText<DRScene>("\"\"note\"\"|\"\"2\"\"|\"\"abc\"\"|\"0\"");
    // The quotes are gone before the cell is read as a number too, since the id and the music id
    // in this row also carry them.
    EXPECT_EQ(quoted.AssetName(), "abc");
    EXPECT_EQ(FromText<DRScene>("|2| a b |0").AssetName(), " a b ");
    // Numbers may carry white space and a sign.
    EXPECT_EQ(FromText<DRScene>("|2|x| 12 ").BackgroundMusicId(), 12);
    EXPECT_EQ(FromText<DRScene>("|+7|x|-3").Id(), 7);
    // A vector takes its first three components.
    const DRItem item = FromText<DRItem>("|5|Tomato|2|31005|7|1,2,3,4|0|-1|-1|-1|-1|icon|0");
    // The cell has four components, and the fourth, 4, is dropped.
    EXPECT_EQ(item.ItemSize(), (engine::Vector3{1, 2, 3}));
    // Floats and doubles.
    const DRSound sound = FromText<DRSound>("|2001|62001|Sound|0.5|0|1e-1|128|60.25|0|1|false");
    EXPECT_EQ(sound.SpatialBlend(), 0.5f);
    // 0.1 has no exact binary form, so this holds only if the text is rounded to the same float as
    // the literal.
    EXPECT_EQ(sound.Volume(), 0.1f);
    EXPECT_EQ(sound.MaxDistance(), 60.25f);
    // Integers reach both ends of their width.
    EXPECT_EQ(FromText<DRScene>("|-2147483648|x|2147483647").Id(), INT32_MIN);
    EXPECT_EQ(FromText<DRLevelIncomeConfig>("|1|9223372036854775807|0|0").InitialIncome(), INT64_MAX);
    // The lowest value is one further from zero than the highest, so reading the digits first and
    // negating afterwards would overflow.
    EXPECT_EQ(FromText<DRLevelIncomeConfig>("|1|-9223372036854775808|0|0").InitialIncome(), INT64_MIN);
    std::string message;
    // One above the largest 64-bit value must fail instead of wrapping round. The cell starts
    // after "|1|", at character 4.
    EXPECT_EQ(FailColumn<DRLevelIncomeConfig>("|1|9223372036854775808|0|0", &message), 4u);
    EXPECT_NE(message.find("64-bit"), std::string::npos) << message;
}

TEST(Game_DataTables, BadTextCellsAreRejectedWithTheirColumn)
{
    const struct
    {
        const char* line;
        // Two ways of counting meet here. This number is the character position in the line, while
        // "column 3" in a message counts cells after the note cell, with `Id` as 1. For "|2|x" the
        // position is 5, one past the end, and the missing cell is column 3.
        std::size_t column;
        const char* fragment;
    } cases[] = {
        {"|2|x|abc", 6, "`BackgroundMusicId`"},              // not an integer
        {"|2|x|", 6, "`BackgroundMusicId`"},                 // empty integer cell
        {"|2|x|99999999999", 6, "32-bit"},                   // too large
        {"|2|x", 5, "missing column 3 `BackgroundMusicId`"}, // too few columns
        {"", 1, "missing column 1 `Id`"},
        {"note|1.5|x|0", 6, "`Id`"},
        {"|2|x|5|extra|more", 8, "column 4 is one too many: the row ends with `BackgroundMusicId`"},
        {"|2|x|5|", 8, "column 4 is one too many"},
    };
    for (const auto& c : cases)
    {
        std::string message;
        EXPECT_EQ(FailColumn<DRScene>(c.line, &message), c.column) << c.line;
        EXPECT_NE(message.find(c.fragment), std::string::npos) << c.line << ": " << message;
    }
    // An empty integer-array cell is a failure, not an empty array.
    EXPECT_EQ(FailColumn<DRProps>("|1|p|1|0|2|7|icon||0|0|0|0|0|0|0|0"), 19u);
    // These checks ask only that the row fails at all; any position other than 0 will do.
    EXPECT_NE(FailColumn<DRItem>("|5|T|2|1|7|1,2|0|-1|-1|-1|-1|icon|0"), 0u)
        << "a vector needs three components";
    EXPECT_NE(FailColumn<DRUIForm>("|1|A|G|0|yes|false|false"), 0u) << "booleans are true or false";
    EXPECT_NE(FailColumn<DRSound>("|1|1|S|x|0|1|1|1|1|1|false"), 0u);
}

TEST(Game_DataTables, BinaryRecordsThatDoNotFitTheirFieldsNameTheField)
{
    const struct
    {
        Bytes file;
        // Counted from the start of the file, length byte included. In the first case the text
        // would start at 3 and need four bytes, but the record ends there. In the second the
        // fields fill bytes 1 to 7, so byte 8 is the first one left over.
        std::size_t offset;
        const char* says;
    } cases[] = {
        // The name claims four bytes, the record holds one.
        {{0x03, 0x02, 0x04, 'a'}, 3, "`AssetName`"},
        // The Scene record of nine bytes, with two more in the record before the next one.
        {{0x09, 0x02, 0x04, 'W', 'o', 'r', 'd', 0x00, 0xAA, 0xBB, 0x07, 0x03, 0x04, 'N', 'e', 'x', 't', 0x00},
         8,
         "2 byte(s) after its last field `BackgroundMusicId`"},
    };
    for (const auto& c : cases)
    {
        framework::DataTableManager manager;
        DataTableRegistry::RegisterAll(manager);
        auto* table = manager.CreateDataTable<DRScene>();
        framework::DataTableError error;
        EXPECT_FALSE(table->ParseData(std::span<const std::uint8_t>(c.file), {}, &error));
        EXPECT_EQ(error.rowIndex, 0u);
        EXPECT_EQ(error.offset, c.offset);
        EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
        // A bad record refuses the whole table: the well-formed "Next" record after it is not kept
        // either.
        EXPECT_EQ(table->Count(), 0);
    }
}

TEST(Game_DataTables, RankValueMoneyRanges)
{
    const auto row = FromText<DRRankValueConfig>("|1|1|100|250|Top");
    EXPECT_EQ(row.MoneyRangeCount(), 2);
    // GetMoneyRange takes ids from 1, GetMoneyRangeAt positions from 0, so id 2 and position 1
    // both give 250.
    EXPECT_EQ(row.GetMoneyRange(1), 100.0);
    EXPECT_EQ(row.GetMoneyRange(2), 250.0);
    EXPECT_EQ(row.GetMoneyRangeAt(0), 100.0);
    EXPECT_EQ(row.GetMoneyRangeAt(1), 250.0);
    try
    {
        // Id 0 lies just below the first valid id, and position 2 further down just past the last.
        row.GetMoneyRange(0);
        // Reached only when the call above did not throw.
        FAIL();
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "GetMoneyRange with invalid id '0'.");
    }
    try
    {
        row.GetMoneyRangeAt(2);
        FAIL();
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "GetMoneyRangeAt with invalid index '2'.");
    }
    // The binary parser builds the pairs too.
    EXPECT_EQ(FromBytes<DRRankValueConfig>(ToBytes(row)).GetMoneyRange(2), 250.0);
}

TEST(Game_DataTables, ThreeMatchItemHelpers)
{
    auto item = [](int id, int type, int style)
    {
        // Builds a row from id, type and style alone; the other cells are fillers.
        return FromText<DRThreeMatchItem>("|" + std::to_string(id) + "|s|" + std::to_string(type) +
                                          "|0|0|i|" + std::to_string(style));
    };
    EXPECT_TRUE(DRExcelExtend::HasInfiniteTag(item(102, 2, 4)));
    // Differs from the row above only in its id, so type 2 and style 4 together do not make an
    // item infinite.
    EXPECT_FALSE(DRExcelExtend::HasInfiniteTag(item(101, 2, 4)));
    EXPECT_FALSE(DRExcelExtend::HasInfiniteTag(item(3, 1, 1)));
    EXPECT_EQ(DRExcelExtend::GetItemWayType(item(3, 1, 1)), ItemWayType::Amount);

    const struct
    {
        // The style picks the form of the text: 1 gives "+5", 2 "x2", 5 the bare number, and an
        // unknown one such as 9 nothing. Style 3 ignores the amount and goes by id. Style 4 reads
        // seconds: 7260 is 2 * 3600 + 60, so "2h1min", and a part that is zero is left out.
        int id, style, amount;
        const char* text;
    } cases[] = {
        {1, 1, 5, "+5"},  {1, 2, 2, "x2"},          {13, 3, 9, "3 moves"}, {14, 3, 9, "5 moves"},
        {15, 3, 9, ""},   {101, 4, 7260, "2h1min"}, {101, 4, 7200, "2h"},  {101, 4, 600, "10min"},
        {1, 5, 42, "42"}, {1, 9, 42, ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(DRExcelExtend::GetAmountText(item(c.id, 1, c.style), c.amount), c.text)
            << c.id << "/" << c.style;
    }
}

TEST(Game_DataTables, LoadDataTableByName)
{
    framework::DataTableManager manager;
    DataTableRegistry::RegisterAll(manager);
    std::vector<std::string> assets;
    // One item row: a table file is never empty.
    Bytes file = ToBytes(FromText<DRItem>("|5|Tomato|2|31005|7|1,2,3,4|0|-1|-1|-1|-1|icon|0"));
    // The size is taken before the insert, so it counts the row without the length byte itself.
    file.insert(file.begin(), static_cast<std::uint8_t>(file.size()));
    manager.SetReadBytesFunction(
        [&](const std::string& name, std::string&) -> std::optional<Bytes>
        {
            // Keeps the names in the order they are asked for; both loads below get the same
            // bytes.
            assets.push_back(name);
            return file;
        });
    int successes = 0;
    manager.SetLoadSuccessCallback([&](const framework::LoadDataTableSuccessEventArgs&) { ++successes; });

    // Nothing at all happens for an empty name, a name of three parts or an unknown row class.
    EXPECT_FALSE(DataTableExtension::LoadDataTable(manager, "", "Assets/x.bytes"));
    EXPECT_FALSE(DataTableExtension::LoadDataTable(manager, "Item_A_B", "Assets/x.bytes"));
    EXPECT_FALSE(DataTableExtension::LoadDataTable(manager, "Nothing", "Assets/x.bytes"));
    // A refused name must not leave an empty table behind.
    EXPECT_EQ(manager.Count(), 0);

    EXPECT_TRUE(
        DataTableExtension::LoadDataTable(manager, "Item", DataTableRegistry::GetDataTableAsset("Item")));
    // The part before the underscore picks the row class, the part after it names the table, so
    // two tables of one class can live side by side.
    EXPECT_TRUE(DataTableExtension::LoadDataTable(manager, "Item_Extra", "Assets/Extra.bytes"));
    manager.Update();
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(assets, (std::vector<std::string>{"Assets/GameMain/Resources/DataTables/Item.bytes",
                                                "Assets/Extra.bytes"}));
    EXPECT_NE(manager.GetDataTable<DRItem>(), nullptr);
    EXPECT_NE(manager.GetDataTable<DRItem>("Extra"), nullptr);
    // Passing false asks for the text form of the asset; without it the name ends in ".bytes".
    EXPECT_EQ(DataTableRegistry::GetDataTableAsset("Item", false),
              "Assets/GameMain/Resources/DataTables/Item.txt");
}

TEST(Game_DataTables, RegistryKnowsEveryRowClass)
{
    framework::DataTableManager manager;
    DataTableRegistry::RegisterAll(manager);
    // More classes than the 33 tables that are loaded as content. The total also catches a
    // registered class that RowNames does not list, which the loop alone would miss.
    EXPECT_EQ(manager.GetDataRowTypeNames().size(), 38u);
    for (const std::string_view name : DataTableRegistry::RowNames)
    {
        EXPECT_TRUE(manager.HasDataRowType("Quindle.DR" + std::string(name))) << name;
    }
    // Only the two ends of the list are pinned, not the order between them.
    EXPECT_EQ(DataTableRegistry::DataTableNames.front(), "Scene");
    EXPECT_EQ(DataTableRegistry::DataTableNames.back(), "ThreeMatchItem");
}
