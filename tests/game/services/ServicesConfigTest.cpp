// The services' settings file: its values, and a missing or broken file named in the log with nothing used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/formats/ScratchDir.h"
#include "game/core/AssetRoot.h"
#include "game/services/ServicesConfig.h"

using namespace Quindle;

// Each case gets a fresh asset root holding its own file, or none, and is judged three ways: the
// value read, the text of Problem(), and the errors logged on the way.
TEST(Game_ServicesConfig, ValuesComeFromTheFileAndAFaultyFileIsNamed)
{
    struct Case
    {
        const char* name;
        const char* file; // nullptr: no file
        const char* key;  // what Ads.SdkKey reads
        // A piece of the expected Problem() text; empty means Problem() has to be empty as well.
        const char* problem;
    };
    // The last row is the odd one: the file itself is fine, so Problem() stays empty, yet reading
    // the absent key still logs an error.
    const Case cases[] = {
        {"good", "# note\nads key|string|Ads.SdkKey|abc-DEF_123\nother|int|Ads.Other|5\n", "abc-DEF_123", ""},
        {"missing", nullptr, "", "Configs/ServicesConfig.csv: cannot be read"},
        {"short row", "ads key|string|Ads.SdkKey|abc\nbroken|Ads.Other\n", "", "row 2 has 2 fields"},
        {"without the key", "other|int|Ads.Other|5\n", "", ""},
    };
    const std::filesystem::path previous = AssetRoot::Get();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        test::ScratchDir root;
        const std::filesystem::path configs = root.Path() / "GameMain/Resources/Configs";
        std::filesystem::create_directories(configs);
        if (c.file) std::ofstream(configs / "ServicesConfig.csv", std::ios::binary) << c.file;
        std::vector<std::string> errors;
        const int hook = engine::Log::AddHook(
            [&](engine::LogLevel level, std::string_view message, std::string_view)
            {
                if (level >= engine::LogLevel::Error) errors.emplace_back(message);
            });
        AssetRoot::Set(root.Path());
        EXPECT_EQ(ServicesConfig::GetString(ServicesConfig::AdsSdkKey), c.key);
        // The hook writes into this round's vector, so it goes before the vector does.
        engine::Log::RemoveHook(hook);
        EXPECT_NE(ServicesConfig::Problem().find(c.problem), std::string::npos) << ServicesConfig::Problem();
        // Needed beside the search above, because find("") returns 0 and would match whatever the
        // problem text says.
        EXPECT_EQ(ServicesConfig::Problem().empty(), std::string(c.problem).empty());
        if (std::string(c.key).empty())
        {
            ASSERT_FALSE(errors.empty());
            // A faulty file is named in the log; where only the key is absent, the key is named
            // instead.
            EXPECT_NE(errors[0].find(c.problem[0] ? "ServicesConfig.csv" : "'Ads.SdkKey'"), std::string::npos)
                << errors[0];
        }
        else
            EXPECT_TRUE(errors.empty());
    }
    AssetRoot::Set(previous);
}
