// The launch procedure's language choice and the build information it reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/setting/SettingManager.h"
#include "game/core/BuiltinDataComponent.h"
#include "game/startup/ProcedurePreload.h"
#include "game/startup/StartupRig.h"

using namespace Quindle;

namespace
{

// Sets the device locale for one case and puts the old one back.
class DeviceLocale
{
public:
    explicit DeviceLocale(const char* locale)
    {
        if (const char* old = std::getenv("LANGUAGE")) m_old = old;
        ::setenv("LANGUAGE", locale, 1);
    }
    ~DeviceLocale()
    {
        if (m_old)
            ::setenv("LANGUAGE", m_old->c_str(), 1);
        else
            ::unsetenv("LANGUAGE");
    }

private:
    std::optional<std::string> m_old;
};

struct LanguageCase
{
    const char* device;
    const char* stored; // nullptr: nothing stored
    framework::Language expected;
    const char* storedAfter; // nullptr: still nothing stored
};

} // namespace

TEST(Game_LaunchSettings, ChoosesTheLanguageFromTheStoreTheDeviceOrEnglish)
{
    const LanguageCase cases[] = {
        // A stored language the game ships is kept as it is.
        {"fr_FR", "Japanese", framework::Language::Japanese, "Japanese"},
        // A stored text that names no language is ignored: the device language stays, nothing is written.
        {"de_DE", "Klingon", framework::Language::German, "Klingon"},
        // A language without texts becomes English, stored and saved.
        {"de_DE", "ChineseSimplified", framework::Language::English, "English"},
        {"zh_CN", nullptr, framework::Language::English, "English"},
        // A shipped device language without a stored one is used and not stored.
        {"fr_FR", nullptr, framework::Language::French, nullptr},
    };
    for (const LanguageCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.device) + " / " + (c.stored ? c.stored : "(none)"));
        DeviceLocale locale(c.device);
        test::StartupSettings settings;
        if (c.stored) settings.strings.emplace_back("Setting.Language", c.stored);
        test::StartupRig rig(QUINDLE_ASSET_ROOT, settings);
        ASSERT_TRUE(rig.RunUntilIn<ProcedurePreload>(10));
        EXPECT_EQ(GameEntry::Localization()->GetLanguage(), c.expected);
        // Saved: the store on disk holds it, not only the settings in memory.
        engine::Preferences::Close();
        engine::Preferences::Open(rig.DataFolder());
        if (c.storedAfter)
            EXPECT_EQ(engine::Preferences::GetString("Setting.Language", ""), c.storedAfter);
        else
            EXPECT_FALSE(engine::Preferences::HasKey("Setting.Language"));
    }
}

TEST(Game_LaunchSettings, BuildInformationIsReadOrLeftEmptyWithAReason)
{
    engine::Engine engine;
    std::vector<std::string> errors;
    const int hook = engine::Log::AddHook(
        [&](engine::LogLevel level, std::string_view message, std::string_view)
        {
            if (level >= engine::LogLevel::Error) errors.emplace_back(message);
        });
    auto& data = engine::GameObject::Create("Data")->AddComponent<BuiltinDataComponent>();

    data.InitBuildInfo();
    data.m_BuildInfoTextAsset = "";
    data.InitBuildInfo();
    EXPECT_FALSE(data.BuildInfo().has_value());
    EXPECT_TRUE(errors.empty()) << "a missing or empty text says nothing";

    for (const char* bad : {"{\"GameVersion\": ", "[1, 2]", "{\"InternalGameVersion\": \"seven\"}"})
    {
        SCOPED_TRACE(bad);
        errors.clear();
        data.m_BuildInfoTextAsset = bad;
        data.InitBuildInfo();
        EXPECT_FALSE(data.BuildInfo().has_value());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("build information"), std::string::npos) << errors[0];
    }

    data.m_BuildInfoTextAsset =
        R"({"GameVersion": "1.4.2", "InternalGameVersion": 142, "AndroidAppUrl": "market://x"})";
    data.InitBuildInfo();
    ASSERT_TRUE(data.BuildInfo().has_value());
    EXPECT_EQ(data.BuildInfo()->GameVersion, "1.4.2");
    EXPECT_EQ(data.BuildInfo()->InternalGameVersion, 142);
    EXPECT_EQ(data.BuildInfo()->AndroidAppUrl, "market://x");
    EXPECT_EQ(data.BuildInfo()->IOSAppUrl, "");
    engine::Log::RemoveHook(hook);
}
