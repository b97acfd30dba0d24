// Settings: typed values, JSON objects round trip, damaged objects reported, persistence after Save.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/formats/ScratchDir.h"
#include "framework/setting/SettingManager.h"

using namespace framework;

namespace
{
// Tests SettingManager on top of engine::Preferences, which the fixture opens in a scratch
// directory for each test. ProxyModel is a sample object with a number, a string, a list and a
// map, so that one round trip covers the usual JSON shapes. The tests go from plain typed values
// to whole objects, then to what is on disk after Save and to the errors for damaged text.
struct ProxyModel
{
    int level = 1;
    std::string name;
    std::vector<int> unlocked;
    std::map<std::string, double> cash;
    // Compares every member, so a single equality check covers the whole round trip.
    bool operator==(const ProxyModel&) const = default;
};
// Generates the JSON conversions for exactly the members listed, so a new member has to be added
// here too. Reading requires every listed key: a missing one is an error, not a default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ProxyModel, level, name, unlocked, cash)

class Framework_Setting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Opened before settings is used, and closed in TearDown while the scratch directory still
        // exists, as dir is destroyed only with the fixture.
        ASSERT_TRUE(engine::Preferences::Open(dir.Path()));
        settings.RemoveAllSettings();
    }
    void TearDown() override { engine::Preferences::Close(); }
    test::ScratchDir dir;
    SettingManager settings;
};
} // namespace

TEST_F(Framework_Setting, TypedValuesWithDefaults)
{
    EXPECT_TRUE(settings.GetBool("Guide_IsFirstDoubleRevenue", true));
    settings.SetBool("Setting.MusicMuted", true);
    settings.SetInt("Setting.QualityLevel", 3);
    settings.SetFloat("Setting.MusicVolume", 0.5f);
    settings.SetString("Setting.Language", "English");
    EXPECT_TRUE(settings.GetBool("Setting.MusicMuted"));
    // The default differs from the stored value, so a result of 3 can only come from the store.
    EXPECT_EQ(settings.GetInt("Setting.QualityLevel", 5), 3);
    EXPECT_FLOAT_EQ(settings.GetFloat("Setting.MusicVolume", 1), 0.5f);
    EXPECT_EQ(settings.GetString("Setting.Language"), "English");
    EXPECT_EQ(settings.GetString("Missing", "dflt"), "dflt");
    EXPECT_TRUE(settings.HasSetting("Setting.Language"));
    settings.RemoveSetting("Setting.Language");
    EXPECT_FALSE(settings.HasSetting("Setting.Language"));
}

TEST_F(Framework_Setting, ObjectsRoundTripAndSurviveARestartOnceSaved)
{
    // The non-ASCII letter and the quotes check that the text survives JSON escaping and the
    // file's encoding.
    const ProxyModel model{7, "Üser \"one\"", {1, 2, 3}, {{"floor1", 12.5}}};
    EXPECT_EQ(settings.GetObject<ProxyModel>("UserProxy"), std::nullopt); // absent: no model
    settings.SetObject("UserProxy", model);
    EXPECT_EQ(settings.GetObject<ProxyModel>("UserProxy"), model);
    // Despite its key, this value is set before Save and so does reach the file, as checked below.
    settings.SetInt("unsaved", 1);
    ASSERT_TRUE(settings.Save());
    settings.SetInt("after-save", 2); // never saved: lost at the restart below

    // What a restart would find: the file as another store reads it, without this process's memory.
    engine::PreferenceStore reopened;
    ASSERT_TRUE(reopened.Open(dir / engine::Preferences::kFileName));
    // The object is kept as JSON text under its key, so another store can read it as a plain
    // string.
    EXPECT_EQ(nlohmann::json::parse(reopened.GetString("UserProxy")).get<ProxyModel>(), model);
    EXPECT_EQ(reopened.GetInt("unsaved"), 1);
    EXPECT_FALSE(reopened.HasKey("after-save"));
}

TEST_F(Framework_Setting, DamagedObjectsAreReportedWithTheirName)
{
    // Each case pairs a damaged text with a fragment of the error expected for it. The fragments
    // are wording of the JSON library: "[1,2]" parses, but looking up a member by name in an array
    // then fails.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"level\": 3, ", "line 1"},              // cut short
        {"{\"level\": \"three\"}", "type must be"}, // wrong type
        {"[1,2]", "cannot use"},                    // not an object
    };
    for (const auto& [text, what] : cases)
    {
        // Written as a string because SetObject would only produce well-formed JSON.
        settings.SetString("BuildingProxy_3", text);
        std::string error;
        EXPECT_EQ(settings.GetObject<ProxyModel>("BuildingProxy_3", &error), std::nullopt) << text;
        EXPECT_NE(error.find("setting 'BuildingProxy_3'"), std::string::npos) << error;
        EXPECT_NE(error.find(what), std::string::npos) << error;
    }
}
