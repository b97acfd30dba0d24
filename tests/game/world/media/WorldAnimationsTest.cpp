// The world's animator controllers read from the asset folder: kept once read, faults named with the file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/AssetRoot.h"
#include "game/world/media/WorldAnimations.h"
#include "tests/engine/formats/ScratchDir.h"

namespace
{

using Quindle::AssetRoot;
using Quindle::WorldAnimations;

// Collects error messages for as long as it lives. The hook captures this object's address, so the
// destructor has to remove it before the object goes away.
class ErrorLines
{
public:
    ErrorLines()
    {
        m_id = engine::Log::AddHook(
            [this](engine::LogLevel level, std::string_view message, std::string_view)
            {
                // The message is a view that may not outlive the call, so it is copied into a
                // string.
                if (level >= engine::LogLevel::Error) lines.emplace_back(message);
            });
    }
    ~ErrorLines() { engine::Log::RemoveHook(m_id); }
    std::vector<std::string> lines;

private:
    int m_id = 0;
};

class WorldAnimationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The old root is saved before it is replaced, so TearDown can put it back.
        m_before = AssetRoot::Get();
        AssetRoot::Set(dir.Path());
        // An output stream doesn't create missing folders, so Write depends on this one.
        std::filesystem::create_directories(dir.Path() / "GameMain/Resources/Animations");
        WorldAnimations::Forget();
    }
    void TearDown() override
    {
        // Forgotten here too, so controllers from the scratch folder don't reach later tests.
        WorldAnimations::Forget();
        AssetRoot::Set(m_before);
    }
    void Write(const std::string& name, const std::string& text)
    {
        // The temporary stream is closed at the end of the statement, so the file is complete when
        // Write returns.
        std::ofstream(WorldAnimations::PathOf(name), std::ios::binary) << text;
    }
    // Builds a small controller whose single state plays its single clip. The name goes into both
    // places so that they match.
    static std::string Controller(const std::string& clip, float length)
    {
        return R"({"clips":[{"name":")" + clip + R"(","length":)" + std::to_string(length) +
               R"(,"tracks":[{"property":"position.y","keys":[[0,0],[1,0.5]]}]}],)"
               R"("layers":[{"states":[{"name":"Idle","clip":")" +
               clip + R"("}]}]})";
    }

    test::ScratchDir dir;

private:
    std::filesystem::path m_before;
};

TEST_F(WorldAnimationsTest, ReadsTheWholeFileOnceAndKeepsItUntilForgotten)
{
    // Longer than any small read buffer, so a read that stopped early would break the parse.
    std::string text = Controller("Fade", 2.0f);
    // Position 1 is just after the opening brace, where JSON allows blanks, so the text grows by
    // 70000 bytes without changing its meaning.
    text.insert(1, std::string(70000, ' '));
    Write("Worker", text);
    const auto first = WorldAnimations::Get("Worker");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->FindClip("Fade"), nullptr);
    EXPECT_FLOAT_EQ(first->FindClip("Fade")->length, 2.0f);

    // Kept: a changed file is not read again until the cache is let go of.
    Write("Worker", Controller("Blink", 3.0f));
    // The same pointer, not just equal content, shows the cached controller was returned.
    EXPECT_EQ(WorldAnimations::Get("Worker"), first);
    WorldAnimations::Forget();
    const auto again = WorldAnimations::Get("Worker");
    ASSERT_NE(again, nullptr);
    // The old clip is gone, so the file was read afresh and not merged into the earlier result.
    EXPECT_EQ(again->FindClip("Fade"), nullptr);
    EXPECT_NE(again->FindClip("Blink"), nullptr);
}

TEST_F(WorldAnimationsTest, AMissingOrBrokenFileIsNullAndToldOnceWithItsPath)
{
    struct Case
    {
        const char* name;
        const char* text; // null: no file
        const char* told;
    };
    const std::vector<Case> cases = {
        {"Missing", nullptr, "cannot be read"},
        {"Broken", "{\"clips\": [", "are broken"},
        {"Empty", "", "are broken"},
    };
    for (const Case& c : cases)
    {
        // An empty text still writes a file, which keeps "Empty" apart from "Missing".
        if (c.text) Write(c.name, c.text);
        // A new collector for each case, so the count below covers that case alone.
        ErrorLines errors;
        EXPECT_EQ(WorldAnimations::Get(c.name), nullptr) << c.name;
        // The second request must also give null but log nothing: the failure itself is
        // remembered.
        EXPECT_EQ(WorldAnimations::Get(c.name), nullptr) << c.name;
        // Asserted, because the checks below index the first line.
        ASSERT_EQ(errors.lines.size(), 1u) << c.name;
        EXPECT_NE(errors.lines[0].find(c.told), std::string::npos) << errors.lines[0];
        EXPECT_NE(errors.lines[0].find(WorldAnimations::PathOf(c.name)), std::string::npos)
            << errors.lines[0];
    }
}

} // namespace
