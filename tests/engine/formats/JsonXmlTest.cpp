// JSON and XML loading: good text, errors with their position, and hostile input.
#include "engine/formats/FileUtil.h"
#include "engine/formats/Json.h"
#include "engine/formats/ScratchDir.h"
#include "engine/formats/Xml.h"

#include <gtest/gtest.h>

namespace
{

TEST(Engine_Json, ParsesAndRoundTrips)
{
    const std::string text =
        R"({"level": 12, "goals": [{"kind": "snow", "count": 30}], "name": "caf\u00e9", "f": 1.5})";
    std::string error;
    const auto value = engine::Json::Parse(text, "level_12.json", &error);
    ASSERT_TRUE(value) << error;
    EXPECT_EQ((*value)["goals"][0]["count"], 30);
    // parse -> write -> parse -> write gives the same bytes
    const std::string once = engine::Json::Dump(*value);
    const auto again = engine::Json::Parse(once);
    ASSERT_TRUE(again);
    EXPECT_EQ(engine::Json::Dump(*again), once);
}

TEST(Engine_Json, ErrorsSayWhere)
{
    // Lines and columns count from 1. Text that ends too early is reported one past its last
    // character, so the four characters of "[1,2" give column 5. A number that overflows is
    // reported at its first character, here the minus sign in column 12.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{\n  \"a\": 1,\n  x\n}", "cfg.json: line 3, column 3: syntax error while parsing object key"},
        {"[1,2", "cfg.json: line 1, column 5: syntax error while parsing array - unexpected end of input"},
        {"", "cfg.json: line 1, column 1: syntax error while parsing value"},
        {"{\"a\":1}}", "cfg.json: line 1, column 8: syntax error while parsing value - unexpected '}'"},
        {"{\n  \"a\": [1, -1e999]}", "cfg.json: line 2, column 12: number overflow parsing '-1e999'"},
    };
    for (const auto& [text, expected] : cases)
    {
        std::string error;
        EXPECT_FALSE(engine::Json::Parse(text, "cfg.json", &error));
        // rfind with position 0 can match only at the start, so this is a prefix test and leaves
        // the rest of the parser's wording open.
        EXPECT_EQ(error.rfind(expected, 0), 0u) << error;
    }
}

// Writing or copying a value recurses per level: absurd nesting is refused at parse time.
TEST(Engine_Json, RefusesNestingThatWouldOverflowTheStack)
{
    std::string error;
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(engine::Json::Parse(deep, "deep.json", &error));
    // The 513th bracket is the first one over the limit, so the error points at it, long before
    // the closing half is reached.
    EXPECT_EQ(error, "deep.json: line 1, column 513: nested deeper than 512 levels");

    const std::string fine = std::string(500, '[') + std::string(500, ']');
    EXPECT_TRUE(engine::Json::Parse(fine));
    // Brackets inside strings are text, not nesting.
    const std::string quoted = "[\"" + std::string(2000, '[') + "\\\"\"]";
    const auto value = engine::Json::Parse(quoted, "q.json", &error);
    ASSERT_TRUE(value) << error;
    // 2000 brackets and one escaped quote. The depth count has to skip that quote too, or it would
    // take the string as ended there.
    EXPECT_EQ((*value)[0].get<std::string>().size(), 2001u);
}

TEST(Engine_Json, DumpSurvivesInvalidUtf8)
{
    // The bytes FF and FE occur nowhere in valid UTF-8, and nlohmann's dump throws on them by
    // default. Json::Dump has to give text that parses again instead.
    nlohmann::json value = {{"name", std::string("bad \xFF\xFE text")}};
    std::string text;
    EXPECT_NO_THROW(text = engine::Json::Dump(value));
    EXPECT_TRUE(engine::Json::Parse(text));
}

TEST(Engine_Json, FilesSaveAtomicallyAndLoad)
{
    test::ScratchDir dir;
    ASSERT_TRUE(
        engine::Json::SaveFile(dir / "grade_config.json", {{"md5", "abc"}, {"period_level_id", 40}}, 2));
    // The saved file being alone in the folder shows that no temporary file was left beside it.
    EXPECT_EQ(dir.List(), std::vector<std::string>{"grade_config.json"});
    const auto loaded = engine::Json::LoadFile(dir / "grade_config.json");
    ASSERT_TRUE(loaded);
    EXPECT_EQ((*loaded)["period_level_id"], 40);

    std::string error;
    EXPECT_FALSE(engine::Json::LoadFile(dir / "missing.json", &error));
    EXPECT_NE(error.find("missing.json"), std::string::npos);
    ASSERT_TRUE(engine::FileUtil::WriteAllText(dir / "bad.json", "{\"a\":\n tru}"));
    EXPECT_FALSE(engine::Json::LoadFile(dir / "bad.json", &error));
    // Errors from a file carry its full path where Parse puts the given name. The column is left
    // open, as the parser decides where in "tru}" it gives up.
    EXPECT_EQ(error.rfind((dir / "bad.json").string() + ": line 2, column ", 0), 0u) << error;
}

TEST(Engine_Xml, ParsesAndReportsOffsets)
{
    std::string error;
    const auto doc =
        engine::Xml::Parse("<assets><asset id=\"3\" path=\"UI/Main\"/></assets>", "AssetTable.xml", &error);
    ASSERT_TRUE(doc) << error;
    EXPECT_EQ(doc->child("assets").child("asset").attribute("id").as_int(), 3);

    const std::string bad = "<assets>\n  <asset id=\"3\">\n</assets>";
    EXPECT_FALSE(engine::Xml::Parse(bad, "AssetTable.xml", &error));
    // The expected offset is taken from pugixml itself, so the test fixes how an offset is turned
    // into text and not where the parser stops.
    pugi::xml_document probe;
    const auto offset = probe.load_buffer(bad.data(), bad.size()).offset;
    EXPECT_EQ(error.rfind("AssetTable.xml: byte " + std::to_string(offset) + " (line 3, column ", 0), 0u)
        << error;
    EXPECT_NE(error.find("mismatch"), std::string::npos) << error;

    EXPECT_FALSE(engine::Xml::LoadFile("/nonexistent/AssetTable.xml", &error));
    EXPECT_NE(error.find("/nonexistent/AssetTable.xml"), std::string::npos);
}

} // namespace
