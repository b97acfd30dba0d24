// The table compiler: bad rows are refused with file, line and column; good tables survive the binary form.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/datatable/DataTableManager.h"
#include "game/datatables/DataTableCompiler.h"
#include "game/datatables/DataTableRegistry.h"
#include "game/datatables/TableSources.h"

using Quindle::DataTableCompiler;

namespace
{

// A file that cannot be opened yields an empty string and raises no error, so callers see it as
// empty content.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(Tools_TableCompiler, BadRowsAreRejectedWithFileLineAndColumn)
{
    const struct
    {
        const char* table;
        const char* text;
        const char* error;
    } cases[] = {
        // An integer cell that is not a number: line 3, its cell starts at column 17.
        {"Scene", "# scenes\nidle world|1|SuccessScene|1001\nmatch-3|2|Candy|loud\n",
         "Scene.txt:3:17: column 3 `BackgroundMusicId`: 'loud' is not an integer"},
        // Too few columns: the column after the line's end.
        {"Scene", "a|1|A|0\nb|2|B\n", "Scene.txt:2:6: missing column 3 `BackgroundMusicId`"},
        // A repeated id points at the id of the second row.
        {"Scene", "a|1|A|0\n#\nbb|1|B|0\n", "Scene.txt:3:4: duplicate id 1"},
        {"UIForm", "f|10000|UIMainForm#10000|Default|0|false|false|maybe\n",
         "UIForm.txt:1:48: column 7 `Mutex`: 'maybe' is not true or false"},
        {"Nothing", "a|1\n", "Nothing.txt:1:1: no row class Quindle.DRNothing"},
    };
    for (const auto& c : cases)
    {
        const std::string file = std::string(c.table) + ".txt";
        const auto result = DataTableCompiler::Compile(c.table, c.text, file);
        EXPECT_FALSE(result.ok) << c.text;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: more text may follow the expected message, but nothing may come before it.
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << "got: " << result.error;
        EXPECT_TRUE(result.bytes.empty());
    }
}

TEST(Tools_TableCompiler, EveryContentTableSurvivesItsBinaryForm)
{
    // text -> row must equal text -> bytes -> row, for every row of every shipped table.
    for (const std::string_view name : Quindle::DataTableRegistry::DataTableNames)
    {
        const auto path = Quindle::test::TableTextFile(name);
        const std::string text = ReadFile(path);
        const auto result = DataTableCompiler::Compile(name, text, path.string());
        ASSERT_TRUE(result.ok) << result.error;

        // A new manager for each name keeps the tables `Text` and `Bytes` of one pass apart from
        // those of the next.
        framework::DataTableManager manager;
        Quindle::DataTableRegistry::RegisterAll(manager);
        const std::string type = "Quindle.DR" + std::string(name);
        auto* fromText = manager.CreateDataTable(type, "Text");
        auto* fromBytes = manager.CreateDataTable(type, "Bytes");
        // The argument's type picks the parser: a string view is read as text, a span of bytes as
        // the binary form.
        ASSERT_TRUE(fromText->ParseData(std::string_view(text), {}));
        ASSERT_TRUE(fromBytes->ParseData(std::span<const std::uint8_t>(result.bytes), {}));
        // The loop below indexes both tables by the first one's count, so unequal counts must stop
        // the test here.
        ASSERT_EQ(fromText->Count(), fromBytes->Count()) << name;
        for (int i = 0; i < fromText->Count(); ++i)
        {
            EXPECT_TRUE(fromText->GetDataRowAt(i).Equals(fromBytes->GetDataRowAt(i))) << name << " row " << i;
        }
    }
}

TEST(Tools_TableCompiler, CommandLineExitsNonZeroAndKeepsNoOutputOnABadRow)
{
    const auto tool = std::filesystem::path(QUINDLE_TEST_BINARY_DIR) / ".." / "tools" / "tablec" / "tablec";
    if (!std::filesystem::exists(tool)) GTEST_SKIP() << "tablec is not built at " << tool;

    const auto dir = std::filesystem::path(QUINDLE_TEST_BINARY_DIR) / "tablec_test";
    std::filesystem::create_directories(dir);
    const auto good = dir / "Scene.txt";
    const auto out = dir / "Scene.bytes";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the tool reads it.
    std::ofstream(good) << "a|2|Word|0\n";
    const std::string run = tool.string() + " -o " + out.string() + " " + good.string() + " 2>&1";
    ASSERT_EQ(std::system(run.c_str()), 0);
    const std::string bytes = ReadFile(out);
    // The length is given because the expected bytes end in a zero; built from the bare literal,
    // the string would stop before it and hold seven bytes.
    EXPECT_EQ(bytes, std::string("\x07\x02\x04Word\x00", 8));

    std::ofstream(good) << "a|2|Word|0\nb|x|Bad|0\n";
    FILE* pipe = popen(run.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe))
        output += buffer.data();
    const int status = pclose(pipe);
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find(good.string() + ":2:3: column 1 `Id`: 'x' is not an integer"), std::string::npos)
        << output;
    // The first, successful run wrote this file, so its absence shows that the failing run removed
    // it.
    EXPECT_FALSE(std::filesystem::exists(out)) << "a failed compile leaves no stale table";
}
