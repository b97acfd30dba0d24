// The global configuration reader: rows, comments, field counts, duplicates and the two encodings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/formats/BinaryWriter.h"
#include "framework/config/ConfigManager.h"
#include "framework/resource/Asset.h"
#include "game/core/CsvConfigHelper.h"

using namespace Quindle;

namespace
{

// Each case hands the reader in-memory text or bytes under an invented path, then checks the
// returned flag, the values left in the ConfigManager and the last error. Text cases reach the
// reader as a text asset, while binary cases are built record by record with BinaryWriter. The
// path matters as much as the content, since its extension chooses the encoding and its file name
// appears in the faults. Every read gets a manager of its own, so a count covers that read alone.
struct Parsed
{
    bool ok;
    int count;
    std::string error;
};

// The helper dies with this call, so its error is copied into the result next to the count. The
// manager belongs to the caller, who can still look up values in it afterwards.
Parsed ParseText(const std::string& text, framework::ConfigManager& manager)
{
    CsvConfigHelper helper;
    const bool ok = helper.ReadData(manager, "Assets/GameMain/Resources/Configs/GlobalConfig.csv",
                                    framework::Asset::FromText("GlobalConfig", text), {});
    return {ok, manager.Count(), helper.LastError()};
}

// Records follow each other with no header and no count, so the reader can only know the end from
// the size of the data.
std::vector<std::uint8_t> Binary(const std::vector<std::pair<std::string, std::string>>& records)
{
    engine::BinaryWriter writer;
    for (const auto& [name, value] : records)
    {
        writer.WriteString(name);
        writer.WriteString(value);
    }
    return writer.TakeData();
}

} // namespace

TEST(Game_CsvConfigHelper, ReadsRowsOfFourFieldsAndSkipsCommentsAndEmptyRows)
{
    framework::ConfigManager manager;
    // The text mixes CR LF, a lone CR and a lone LF, and each of them ends a row. The opening
    // comment has five fields, so it must be skipped before fields are counted. In the data rows
    // the third field is the name and the fourth the value.
    const Parsed p = ParseText(
        "# a comment|x|y|z|w\r\n\r\nidle|int|Scene.SuccessScene|1\rmatch|int|Scene.CandyGameScene|2\n"
        "note|text|Empty.Value|\n#last\n",
        manager);
    EXPECT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.count, 3);
    EXPECT_EQ(manager.GetInt("Scene.SuccessScene"), 1);
    EXPECT_EQ(manager.GetInt("Scene.CandyGameScene"), 2);
    EXPECT_EQ(manager.GetString("Empty.Value"), ""); // a row ending in "|" has an empty value
}

TEST(Game_CsvConfigHelper, EdgeCasesOfTheTextForm)
{
    struct Case
    {
        const char* text;
        bool ok;
        int count;         // values held afterwards
        const char* error; // part of the reported fault
    };
    // Rows are added as they are read, so a fault in row 2 leaves the count at 1 and a fault in
    // row 1 leaves it at 0. CR LF counts as one break; otherwise the repeated name would be
    // reported in row 3.
    for (const Case& c : {
             Case{"", true, 0, ""},
             Case{"a|b|One|1\n", true, 1, ""},           // trailing line break
             Case{"a|b|One|1\r\n\r\n\r\n", true, 1, ""}, // several empty rows at the end
             Case{"a|b|One\n", false, 0, "row 1 has 3 fields, not 4"},
             Case{"a|b|One|1\na|b|Two|2|extra\n", false, 1, "row 2 has 5 fields, not 4"},
             Case{"a|b|One|1\r\nc|d|One|2", false, 1, "row 2: config 'One' is given twice"},
             Case{" #not a comment|b|X|1", true, 1, ""}, // only a "#" in the first place is a comment
             Case{"a|b|One|1\nc|d||2\n", false, 1, "row 2: the config name is empty"},
         })
    {
        framework::ConfigManager manager;
        const Parsed p = ParseText(c.text, manager);
        EXPECT_EQ(p.ok, c.ok) << c.text;
        EXPECT_EQ(p.count, c.count) << c.text;
        EXPECT_NE(p.error.find(c.error), std::string::npos) << c.text << " -> " << p.error;
        if (!c.ok)
        {
            EXPECT_NE(p.error.find("GlobalConfig.csv"), std::string::npos) << "the fault names the file";
        }
    }
}

TEST(Game_CsvConfigHelper, OnlyTheExactBytesExtensionSelectsTheBinaryForm)
{
    // The accented value takes more than one byte in UTF-8, so writer and reader must agree on how
    // the length of such a string is counted.
    const auto bytes = Binary({{"Scene.SuccessScene", "1"}, {"Name", "é"}});
    {
        framework::ConfigManager manager;
        CsvConfigHelper helper;
        EXPECT_TRUE(
            helper.ReadData(manager, "Assets/GameMain/Resources/Configs/GlobalConfig.bytes", bytes, {}));
        EXPECT_EQ(manager.GetInt("Scene.SuccessScene"), 1);
        EXPECT_EQ(manager.GetString("Name"), "é");
    }
    {
        // The same name in capitals is text: the length bytes make a row of one field, which fails.
        framework::ConfigManager manager;
        CsvConfigHelper helper;
        EXPECT_FALSE(
            helper.ReadData(manager, "Assets/GameMain/Resources/Configs/GlobalConfig.BYTES", bytes, {}));
        EXPECT_EQ(manager.Count(), 0);
        framework::ConfigManager manager2;
        // If the mark were left in place, the "#" would no longer come first and the row would
        // fail with one field. The helper has just failed on other data and must work again.
        const std::string withBom = "\xEF\xBB\xBF# bom\na|b|X|1";
        EXPECT_TRUE(
            helper.ReadData(manager2, "GlobalConfig.BYTES",
                            std::span<const std::uint8_t>(
                                reinterpret_cast<const std::uint8_t*>(withBom.data()), withBom.size()),
                            {}));
        EXPECT_EQ(manager2.GetInt("X"), 1) << "a byte-order mark does not spoil the first row";
    }
    {
        framework::ConfigManager manager;
        CsvConfigHelper helper;
        auto cut = bytes;
        // The last value now promises one byte more than is left. The first record is complete,
        // which is why one value is held.
        cut.resize(cut.size() - 1);
        EXPECT_FALSE(helper.ReadData(manager, "GlobalConfig.bytes", cut, {}));
        EXPECT_EQ(manager.Count(), 1) << "values added before the fault stay";
        EXPECT_NE(helper.LastError().find("GlobalConfig.bytes: byte"), std::string::npos)
            << helper.LastError();
        framework::ConfigManager again;
        const auto twice = Binary({{"A", "1"}, {"A", "2"}});
        EXPECT_FALSE(helper.ReadData(again, "GlobalConfig.bytes", twice, {}));
        EXPECT_NE(helper.LastError().find("config 'A' is given twice"), std::string::npos);
        framework::ConfigManager unnamed;
        // "A" and "1" take a length byte and a letter each, 2 + 2 bytes, so the record without a
        // name starts at byte 4.
        EXPECT_FALSE(helper.ReadData(unnamed, "GlobalConfig.bytes", Binary({{"A", "1"}, {"", "2"}}), {}));
        EXPECT_NE(helper.LastError().find("byte 4: the config name is empty"), std::string::npos)
            << helper.LastError();
    }
    {
        framework::ConfigManager manager;
        CsvConfigHelper helper;
        // The path selects the text form, but a default-constructed asset carries no text, so the
        // read reports failure.
        EXPECT_FALSE(helper.ReadData(manager, "GlobalConfig.csv", framework::Asset(), {}))
            << "not a text asset";
    }
}
