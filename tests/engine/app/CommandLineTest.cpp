// Runner flags and input scripts.
#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"
#include "engine/app/InputScript.h"

using namespace engine;

// Turns argument lists into runner options, and script text into timed input events, and checks
// both. The argument lists start at the first flag, without a program name. An empty error string
// means the parse succeeded, and a refused argument leaves its flag's name in that string. Scripts
// answer with a bool instead and put the number of the bad line in the error.
TEST(Engine_CommandLine, ParsesEveryFlag)
{
    auto r =
        ParseCommandLine({"--headless", "--frames",      "30",    "--dt",        "0.02",    "--screenshot",
                          "a.png",      "--data-dir",    "d",     "--input",     "i.txt",   "--report",
                          "r.json",     "--seed",        "7",     "--level",     "3",       "--level-set",
                          "hard",       "--autoplay-to", "lose",  "--size",      "360x640", "--services",
                          "s.json",     "--event-log",   "e.log", "--game-clock"});
    // Stops here on a parse error, so the values below are not compared against half-filled
    // options.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 30);
    EXPECT_DOUBLE_EQ(r.options.dt, 0.02);
    EXPECT_EQ(r.options.screenshot, "a.png");
    EXPECT_EQ(r.options.dataDir, "d");
    EXPECT_EQ(r.options.inputFile, "i.txt");
    EXPECT_EQ(r.options.reportFile, "r.json");
    EXPECT_EQ(*r.options.seed, 7u);
    EXPECT_EQ(r.options.level, 3);
    EXPECT_EQ(r.options.levelSet, "hard");
    EXPECT_TRUE(r.options.autoplay) << "a goal for the bot starts it";
    EXPECT_EQ(r.options.autoplayTo, "lose");
    EXPECT_EQ(r.options.width, 360);
    EXPECT_EQ(r.options.height, 640);
    EXPECT_EQ(r.options.servicesScript, "s.json");
    EXPECT_EQ(r.options.eventLogFile, "e.log");
    EXPECT_TRUE(r.options.gameClock);
}

// Earlier frames' screenshots come in frame order, whatever order the flags gave them.
TEST(Engine_CommandLine, ScreenshotsOfEarlierFramesInFrameOrder)
{
    auto r = ParseCommandLine({"--screenshot-at", "90", "b.png", "--screenshot-at", "30", "a.png"});
    ASSERT_EQ(r.error, "");
    const std::vector<std::pair<int, std::string>> expected = {{30, "a.png"}, {90, "b.png"}};
    EXPECT_EQ(r.options.screenshotsAt, expected);
}

TEST(Engine_CommandLine, RejectsBadValuesWithTheFlagNamed)
{
    // Covers values that are not numbers, values out of range, names outside the allowed set,
    // missing values and an unknown flag. "--screenshot-at" takes two values, so a frame without a
    // file is refused too.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frames", "x"}, "--frames"},
        {{"--frames"}, "--frames"},
        {{"--dt", "0"}, "--dt"},
        {{"--seed", "-1"}, "--seed"},
        {{"--level", "0"}, "--level"},
        {{"--size", "10x"}, "--size"},
        {{"--services"}, "--services"},
        {{"--screenshot-at", "0", "a.png"}, "--screenshot-at"},
        {{"--screenshot-at", "5"}, "--screenshot-at"},
        {{"--bogus"}, "--bogus"},
        {{"--level-set", "easy"}, "--level-set"},
        {{"--autoplay-to", "draw"}, "--autoplay-to"},
    };
    for (const auto& [args, flag] : cases)
    {
        auto r = ParseCommandLine(args);
        // Looks for the flag anywhere in the message, leaving the wording free to change.
        EXPECT_NE(r.error.find(flag), std::string::npos) << r.error;
    }
}

TEST(Engine_InputScript, ParsesActionsFlipsYAndReportsBadLines)
{
    InputScript s;
    std::string err;
    ASSERT_TRUE(
        InputScript::Parse("# comment\n0.5 tap 10 20\n\n1 key escape\n0.1 drag 0 0 100 0 0.1\n", 100, s, err))
        << err;
    // Calling front() on an empty list is undefined, so the test must stop here if nothing was
    // parsed.
    ASSERT_FALSE(s.Events().empty());
    // The drag stands on the last line but starts at 0.1 s, before the tap at 0.5 s, so events are
    // ordered by time and not by line.
    EXPECT_EQ(s.Events().front().event.kind, InputEvent::Kind::PointerDown); // the drag comes first
    bool sawTap = false;
    for (const auto& e : s.Events())
        if (e.time == 0.5)
        {
            sawTap = true;
            // Scripts count y from the top and events from the bottom: with a height of 100, 20
            // becomes 80.
            EXPECT_EQ(e.event.position.y, 80);
        }
    EXPECT_TRUE(sawTap);
    EXPECT_FALSE(InputScript::Parse("0.5 tap 10\n", 100, s, err));
    EXPECT_NE(err.find("line 1"), std::string::npos);
    // The first line is good, so the error must count lines from 1 and name the second.
    EXPECT_FALSE(InputScript::Parse("1 tap 1 1\n2 key nosuchkey\n", 100, s, err));
    EXPECT_NE(err.find("line 2"), std::string::npos);
    // A word where the time belongs is refused.
    EXPECT_FALSE(InputScript::Parse("later tap 1 1\n", 100, s, err));
}
