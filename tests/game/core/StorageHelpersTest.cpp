// Typed preferences with defaults, big numbers, version codes, local days and the file helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/formats/ScratchDir.h"
#include "engine/storage/Preferences.h"
#include "game/core/AppInfo.h"
#include "game/core/BigInteger.h"
#include "game/core/CommonTool.h"
#include "game/core/FileTool.h"
#include "game/core/PrefsTool.h"

using namespace Quindle;

namespace
{

struct Point
{
    int x = 0, y = 0;
};
void to_json(nlohmann::json& j, const Point& p)
{
    j = {{"x", p.x}, {"y", p.y}};
}
void from_json(const nlohmann::json& j, Point& p)
{
    p.x = j.at("x").get<int>();
    p.y = j.at("y").get<int>();
}

class Game_PrefsTool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* k : {"t.int", "t.bool", "t.long", "t.big", "t.obj", "t.str", "t.float"})
            engine::Preferences::DeleteKey(k);
    }
};

} // namespace

TEST_F(Game_PrefsTool, ReadsStoreTheirDefaultWhenTheKeyIsAbsent)
{
    EXPECT_FALSE(PrefsTool::HasKey("t.int"));
    EXPECT_EQ(PrefsTool::GetInt("t.int", 5), 5);
    EXPECT_TRUE(PrefsTool::HasKey("t.int")) << "the default is stored";
    EXPECT_EQ(PrefsTool::GetInt("t.int", 7), 5);
    EXPECT_EQ(PrefsTool::GetString("t.str", "abc"), "abc");
    EXPECT_EQ(PrefsTool::GetString("t.str", "xyz"), "abc");
    EXPECT_FLOAT_EQ(PrefsTool::GetFloat("t.float", 1.5f), 1.5f);

    PrefsTool::SetInt("t.bool", 2);
    EXPECT_FALSE(PrefsTool::GetBool("t.bool", 1)) << "only 1 is true";
    PrefsTool::SetInt("t.bool", 1);
    EXPECT_TRUE(PrefsTool::GetBool("t.bool", 0));
}

TEST_F(Game_PrefsTool, LongsAndBigNumbersAreKeptAsText)
{
    PrefsTool::SetString("t.long", "");
    EXPECT_EQ(PrefsTool::GetLong("t.long", 42), 42) << "empty text counts as absent";
    EXPECT_EQ(engine::Preferences::GetString("t.long"), "42");
    PrefsTool::SetLong("t.long", -9000000000LL);
    EXPECT_EQ(PrefsTool::GetLong("t.long", 0), -9000000000LL);
    PrefsTool::SetString("t.long", "12x");
    EXPECT_EQ(PrefsTool::GetLong("t.long", 3), 3) << "a damaged value gives the default";
    EXPECT_EQ(engine::Preferences::GetString("t.long"), "12x") << "and is left for someone to look at";

    EXPECT_TRUE(PrefsTool::SetBigInteger("t.big", *BigInteger::Parse("123456789012345678901234567890")));
    EXPECT_EQ(engine::Preferences::GetString("t.big"), "123456789012345678901234567890");

    PrefsTool::SetObject("t.obj", Point{3, -4});
    const Point p = PrefsTool::GetObject<Point>("t.obj");
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, -4);
    PrefsTool::SetString("t.obj", "{\"x\":1");
    EXPECT_EQ(PrefsTool::GetObject<Point>("t.obj").x, 0) << "damaged JSON gives a fresh object";
}

TEST(Game_BigInteger, TextAndScaledMultiplication)
{
    for (const char* text : {"0", "7", "-7", "999999999", "1000000000", "-123456789012345678901234567890"})
        EXPECT_EQ(BigInteger::Parse(text)->ToString(), text);
    EXPECT_EQ(BigInteger::Parse("+05")->ToString(), "5");
    EXPECT_EQ(BigInteger::Parse("-0")->ToString(), "0");
    for (const char* bad : {"", "-", "1.5", "1e3", " 1"})
        EXPECT_FALSE(BigInteger::Parse(bad)) << bad;

    EXPECT_EQ(CommonTool::MultiplyBig(1000, 1.2345f).ToString(), "1234");
    EXPECT_EQ(CommonTool::MultiplyBig(1, 1.9999f).ToString(), "1") << "truncates";
    EXPECT_EQ(CommonTool::MultiplyBig(*BigInteger::Parse("100000000000000000000"), 2.5f).ToString(),
              "250000000000000000000");
    EXPECT_EQ(CommonTool::MultiplyBig(-1000, 0.5f).ToString(), "-500");
    EXPECT_EQ((BigInteger(INT64_MAX) * INT64_MAX / INT64_MAX).ToString(), std::to_string(INT64_MAX));
    EXPECT_EQ((BigInteger(INT64_MIN) * -1).ToString(), "9223372036854775808");
}

TEST(Game_CommonTool, VersionCodesComparisonsAndLocalDays)
{
    EXPECT_EQ(CommonTool::GetVersionCode("1.10.2"), 1102);
    EXPECT_EQ(CommonTool::GetVersionCode("1.2.3"), 123);
    EXPECT_EQ(CommonTool::GetVersionCode("1.2.beta"), 0);
    EXPECT_EQ(CommonTool::GetVersionCode(""), 0);

    EXPECT_TRUE(CommonTool::IsGreater(1.001f, 1.0f));
    EXPECT_FALSE(CommonTool::IsGreater(1.0000001f, 1.0f)) << "approximately equal is not greater";
    EXPECT_FALSE(CommonTool::IsGreater(1.0f, 2.0f));

    const std::int64_t now = CommonTool::LocalTimeToUnix(LocalDateTime::Now());
    EXPECT_TRUE(CommonTool::IsToday(now));
    EXPECT_FALSE(CommonTool::IsToday(now - 24 * 3600));
    EXPECT_EQ(CommonTool::LocalTimeToUnix(CommonTool::UnixToLocalTime(1700000000)), 1700000000);
}

TEST(Game_CommonTool, DebugRecordGoesTwoFoldersAboveTheDataFolder)
{
    test::ScratchDir dir;
    const std::string previous = AppInfo::DataFolder;
    AppInfo::DataFolder = (dir.Path() / "a" / "data").string();
    EXPECT_TRUE(CommonTool::AppendDebugRecord("x/y", {{"k", "v"}}));
    EXPECT_TRUE(CommonTool::AppendDebugRecord("z", {}));
    AppInfo::DataFolder = previous;
    std::ifstream in(dir.Path() / "Doc" / "record.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "path:x/y,valueDic:{\"k\":\"v\"}\n\n\npath:z,valueDic:{}\n\n\n");
}

TEST(Game_FileTool, PreparesFoldersAndWritesWholeFiles)
{
    test::ScratchDir dir;
    const std::string file = (dir.Path() / "deep" / "er" / "pack.zip").string();
    EXPECT_FALSE(FileTool::FileExists(file));
    EXPECT_TRUE(FileTool::EnsureDirectoryFor(file));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "deep" / "er"));
    EXPECT_TRUE(FileTool::EnsureDirectoryFor(""));
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    EXPECT_TRUE(FileTool::WriteAllBytes(file, bytes));
    EXPECT_TRUE(FileTool::WriteAllBytes(file, std::vector<std::uint8_t>{9}));
    EXPECT_TRUE(FileTool::FileExists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 1u) << "replaced, not appended";
    EXPECT_FALSE(FileTool::FileExists(dir.Path().string())) << "a folder is no file";
}
