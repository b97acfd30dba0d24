// Configuration values: readings of a text, missing names, and reads through the resource manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/config/ConfigEvents.h"
#include "framework/config/ConfigManager.h"
#include "framework/core/FrameworkException.h"
#include "framework/event/EventManager.h"
#include "framework/support/FakeResourceManager.h"

using namespace framework;

namespace
{
// A tiny "name=value" per line format, standing in for the game's own.
class LineConfigHelper : public IConfigHelper
{
public:
    // Counts the assets handed back, so a test can see that a loaded asset is released.
    int released = 0;
    // An asset without text is refused before its text is touched.
    bool ReadData(ConfigManager& m, const std::string&, const Asset& asset, const UserData& u) override
    {
        return asset.Text() && ParseData(m, asset.Text()->text, u);
    }
    bool ReadData(ConfigManager& m, const std::string&, std::span<const std::uint8_t> bytes,
                  const UserData& u) override
    {
        return ParseData(m, bytes, u);
    }
    // Adds one value per line and stops at the first line it cannot take. Values added before that
    // line stay in the manager, and an empty text succeeds without adding anything.
    bool ParseData(ConfigManager& m, std::string_view text, const UserData&) override
    {
        std::size_t pos = 0;
        while (pos < text.size())
        {
            std::size_t end = text.find('\n', pos);
            // The last line may lack a newline. For "a=1\nb=2" the first pass finds end = 3 and
            // moves pos to 4; the second finds none, takes the rest and sets pos to 7, the text's
            // size, which ends the loop.
            std::string_view line =
                text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
            pos = end == std::string_view::npos ? text.size() : end + 1;
            // The first equals sign splits the line, so "a=b=c" gives the value "b=c". A blank
            // line in the middle has none and fails the read, but a newline at the very end does
            // not, since pos then equals the size.
            const auto eq = line.find('=');
            if (eq == std::string_view::npos) return false;
            // AddConfig refuses a name that is already held, so a duplicate fails the whole read.
            if (!m.AddConfig(std::string(line.substr(0, eq)), line.substr(eq + 1))) return false;
        }
        return true;
    }
    bool ParseData(ConfigManager& m, std::span<const std::uint8_t> bytes, const UserData& u) override
    {
        // The bytes are viewed as characters in place. The length comes from the span, so no
        // terminating zero is needed.
        return ParseData(m, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), u);
    }
    void ReleaseDataAsset(ConfigManager&, const Asset&) override { ++released; }
};

// Turns arriving events into lines of text, so a test can compare their order and content in one
// step.
struct Outcomes
{
    std::vector<std::string> log;
    void OnSuccess(const void*, const GameEventArgs& e)
    {
        // The cast is unchecked. It holds because SetUp subscribes this handler to the success
        // event's id alone.
        const auto& s = static_cast<const LoadConfigSuccessEventArgs&>(e);
        std::string line = "ok ";
        line += s.configAssetName;
        // " mine" shows that the user data given to ReadData came back with the event: the test
        // passes the address of this very object.
        if (UserDataIs(s.userData, this)) line += " mine";
        log.push_back(line);
    }
    void OnFailure(const void*, const GameEventArgs& e)
    {
        const auto& f = static_cast<const LoadConfigFailureEventArgs&>(e);
        std::string line = "fail ";
        line += f.configAssetName;
        line += ": ";
        line += f.errorMessage;
        log.push_back(line);
    }
};

class Framework_Config : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto h = std::make_unique<LineConfigHelper>();
        // The raw pointer is taken before ownership moves to the manager, so tests can still read
        // the release count.
        helper = h.get();
        config.SetConfigHelper(std::move(h));
        config.SetResourceManager(&resources);
        events.Subscribe(LoadConfigSuccessEventArgs::EventId(), {&outcomes, &Outcomes::OnSuccess});
        events.Subscribe(LoadConfigFailureEventArgs::EventId(), {&outcomes, &Outcomes::OnFailure});
    }
    // Declared before config, which is built with its address and is destroyed before it.
    EventManager events;
    ConfigManager config{&events};
    test::FakeResourceManager resources;
    LineConfigHelper* helper = nullptr;
    Outcomes outcomes;
};
} // namespace

TEST_F(Framework_Config, ValuesKeepTheirTextAndReadings)
{
    struct Case
    {
        const char* text;
        bool b;
        int i;
        float f;
    };
    // A reading that does not fit gives false or 0 rather than an error. The whole text must fit
    // the type: "2.5" is 0 as an int, not 2, and "99999999999" is too large for an int but still
    // reads as a float. Outer spaces do not matter to numbers, as " -7 " shows.
    const Case cases[] = {
        {"10002", false, 10002, 10002.0f}, {" -7 ", false, -7, -7.0f},
        {"2.5", false, 0, 2.5f},           {"True", true, 0, 0.0f},
        {"false", false, 0, 0.0f},         {"", false, 0, 0.0f},
        {"1,5", false, 0, 0.0f},           {"99999999999", false, 0, 99999999999.0f},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        // Names run from v0 to v7 in the order of the table, so v0 below is the "10002" row.
        std::string name = std::to_string(n++);
        name.insert(0, 1, 'v');
        ASSERT_TRUE(config.AddConfig(name, c.text)) << c.text;
        EXPECT_EQ(config.GetBool(name), c.b) << c.text;
        EXPECT_EQ(config.GetInt(name), c.i) << c.text;
        EXPECT_FLOAT_EQ(config.GetFloat(name), c.f) << c.text;
        // The text comes back as it was given, with the spaces of " -7 " kept.
        EXPECT_EQ(config.GetString(name), c.text);
    }
    EXPECT_FALSE(config.AddConfig("v0", "other")); // a name is held once
    EXPECT_EQ(config.GetString("v0"), "10002");
    // The refused second v0 has not added to the eight rows.
    EXPECT_EQ(config.Count(), 8);
    EXPECT_TRUE(config.RemoveConfig("v0"));
    EXPECT_FALSE(config.HasConfig("v0"));
}

TEST_F(Framework_Config, MissingNameRaisesOrGivesTheDefault)
{
    try
    {
        (void)config.GetInt("Scene.SuccessScene");
        FAIL() << "expected an exception";
    }
    catch (const FrameworkException& e)
    {
        // The message has to name the missing value, or a wrong name in the game's data would be
        // hard to find.
        EXPECT_NE(std::string(e.what()).find("Scene.SuccessScene"), std::string::npos);
    }
    EXPECT_EQ(config.GetInt("Scene.SuccessScene", 3), 3);
    EXPECT_EQ(config.GetString("x", "d"), "d");
}

TEST_F(Framework_Config, ReadDataGoesAsBytesOrAsAssetAndReportsOnTheNextEventUpdate)
{
    resources.AddBinary("Configs/Global.bytes", "Scene.SuccessScene=1\nScene.CandyGameScene=2");
    resources.AddText("Configs/Other.csv", "Game.Id=77");
    // Passing &outcomes as user data is what later makes this read's line end in " mine".
    config.ReadData("Configs/Global.bytes", 0, &outcomes);
    // Read within the call, reported later.
    EXPECT_EQ(config.GetInt("Scene.CandyGameScene"), 2);
    EXPECT_TRUE(outcomes.log.empty());
    config.ReadData("Configs/Other.csv");
    EXPECT_FALSE(config.HasConfig("Game.Id")); // the asset load completes on a later frame
    // Completes the pending load; the helper parses the text and hands the asset back within this
    // step.
    resources.Step();
    EXPECT_EQ(config.GetInt("Game.Id"), 77);
    EXPECT_EQ(helper->released, 1); // the asset goes back after parsing
    events.Update(0, 0);
    // Outcomes arrive in the order the reads finished. The second read was given no user data, so
    // its line has no " mine".
    EXPECT_EQ(outcomes.log,
              (std::vector<std::string>{"ok Configs/Global.bytes mine", "ok Configs/Other.csv"}));
}

TEST_F(Framework_Config, FaultsAreReportedWithTheFileName)
{
    // A line without an equals sign makes the helper return false, which the manager turns into a
    // failure event.
    resources.AddBinary("Configs/Bad.bytes", "no equals sign");
    config.ReadData("Configs/Bad.bytes");
    // This name was never added to the fake resources, and the failure is reported without a Step.
    config.ReadData("Configs/Missing.csv");
    events.Update(0, 0);
    ASSERT_EQ(outcomes.log.size(), 2u);
    // rfind with position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(outcomes.log[0].rfind("fail Configs/Bad.bytes: ", 0), 0u) << outcomes.log[0];
    EXPECT_NE(outcomes.log[0].find("helper could not read it"), std::string::npos);
    EXPECT_NE(outcomes.log[1].find("Configs/Missing.csv' which is not exist"), std::string::npos)
        << outcomes.log[1];

    // It shares the fixture's event manager, so its failure lands in the same log, as the last
    // line.
    ConfigManager bare(&events);
    bare.ReadData("Configs/Global.bytes"); // no helper, no resource manager: reported, never a crash
    events.Update(0, 0);
    EXPECT_NE(outcomes.log.back().find("config helper"), std::string::npos);
}
