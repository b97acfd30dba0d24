// Level numbering, level loading by number, the resources folder helpers and the stored match-3 progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/match3/levels/LevelConfigManager.h"
#include "game/match3/model/FileUtils.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/model/PuzzleMatchManager.h"
#include "game/match3/scene/ThreeMatchLevelHelper.h"

using namespace Pombrel::Game::Common;
using Pombrel::Core::FileUtils;
using Pombrel::Core::Match3Settings;
using Pombrel::Core::ThreeMatchLevelHelper;
namespace fs = std::filesystem;

namespace
{

// A resources root of its own, with a few level files.
class Game_Match3LevelNumbering : public ::testing::Test
{
protected:
    // Lays out a private resources folder for the running test. Each level file carries its own
    // number as id, so a test can tell from the loaded id which file was read. The exception is
    // Hard/2.json with id 1002, which keeps it apart from Normal/2.json.
    void SetUp() override
    {
        Match3Settings::UseMemoryStore();
        // The test name is part of the path, so tests of this fixture never share a folder.
        // Removing it first matters for the symlink test: create_symlink throws when the link is
        // left over from an earlier run.
        root = fs::path(QUINDLE_TEST_BINARY_DIR) / "match3-resources" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root);
        FileUtils::SetResourcesRoot(root);
        for (int n : {1, 2, 10, 320, 1400})
            Write("CandyLevels/Normal/" + std::to_string(n) + ".json", Level(n));
        Write("CandyLevels/Hard/2.json", Level(1002));
        Write("CandyLevels/Bonus/7.json", "not even json");
        Write("CandyLevels/Normal/broken.json", "{");
    }
    void TearDown() override
    {
        // The resources root and the cycle index are static and outlive the fixture, so they are
        // reset here or the next test in the process would start from this test's values.
        FileUtils::SetResourcesRoot({});
        LevelConfigManager::LevelCircleIndex = 1100;
    }
    // Writes relative to the root without going through FileUtils, so a test can also place files
    // that FileUtils would refuse to name. The temporary stream closes at the end of the
    // statement, which puts the text on disk before the next line runs.
    void Write(const std::string& path, const std::string& text)
    {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }
    // The smallest level the game plays: loading refuses a board it could never finish.
    static std::string Level(int id)
    {
        // The tiles list holds nine entries to match 3 by 3. The id comes from the caller and need
        // not agree with the file name.
        return R"({"id":)" + std::to_string(id) +
               R"(,"width":3,"height":3,"limit":10,"availableColors":["Red","Blue","Green"],)"
               R"("goals":[{"$type":"Pombrel.Game.Common.CollectCandyGoal","candyType":"Red","amount":1}],)"
               R"("tiles":[null,null,null,null,null,null,null,null,null]})";
    }

    fs::path root;
    engine::Engine engine;
};

TEST_F(Game_Match3LevelNumbering, MapsEveryLevelNumberOntoAnAuthoredFile)
{
    struct Case
    {
        int level, max, file;
    };
    // Numbers up to the highest level map to themselves. Past it they cycle through the files
    // after start index 319 up to the highest, which for 1100 is 781 files. So 1101 is 319 + 1 =
    // 320, 1881 is 319 + 781 = 1100, and 1882 starts again at 320. With 400 the cycle has 81
    // files: 500 is 100 past the end, 100 - 81 = 19, giving 338. Level 0 falls on the last file.
    for (const Case c : {Case{0, 1100, 1100}, Case{1, 1100, 1}, Case{1100, 1100, 1100}, Case{1101, 1100, 320},
                         Case{1102, 1100, 321}, Case{1880, 1100, 1099}, Case{1881, 1100, 1100},
                         Case{1882, 1100, 320}, Case{500, 400, 338}, Case{401, 400, 320}})
        EXPECT_EQ(LevelConfigManager::GetMapLevel(c.level, c.max), c.file) << c.level << " of " << c.max;
    // A highest level below the cycle start has nothing to cycle over.
    EXPECT_EQ(LevelConfigManager::GetMapLevel(350, 300), 300);
    // A highest level of 0 leaves the number as it is.
    EXPECT_EQ(LevelConfigManager::GetMapLevel(5, 0), 5);
}

TEST_F(Game_Match3LevelNumbering, RemoteHighestLevelOnlyWhenAllowed)
{
    // Read before any manager exists: the static index answers, and the version is 0.
    EXPECT_EQ(LevelConfigManager::RealLevelCircleIndex(), 1100);
    EXPECT_EQ(LevelConfigManager::LevelVersion(), 0);
    auto& manager = engine::GameObject::Create("Levels")->AddComponent<LevelConfigManager>();
    ASSERT_EQ(LevelConfigManager::Instance(), &manager);
    // The manager's own config now outranks the static 1100. With 1500 as the highest level, 1400
    // is still inside the authored range and loads its own file.
    manager.localConfig.period_level_id = 1500;
    EXPECT_EQ(LevelConfigManager::RealLevelCircleIndex(), 1500);
    EXPECT_EQ(LevelConfigManager::GetLevelCircleIndex(), "1500");
    const auto level = manager.LoadCandyLevelConfig(1400);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->id, 1400);
    // With remote levels off, loading maps a number the way the reports do: 1400 is file 619, not 1400.
    Match3Settings::SetInt("AllowRemoteLevel", 0);
    EXPECT_EQ(LevelConfigManager::RealLevelCircleIndex(), 1100);
    // 1400 is 300 past 1100, and 319 + 300 = 619. Only the path is checked, as SetUp writes no
    // such file.
    EXPECT_EQ(manager.LevelFilePath(1400), "CandyLevels/Normal/619");
    EXPECT_EQ(LevelConfigManager::GetMapLevel(1400), 619);
    EXPECT_EQ(LevelConfigManager::LevelVersion(), 1);

    // A second manager gives way to the first.
    engine::GameObject::Create("Levels2")->AddComponent<LevelConfigManager>();
    EXPECT_EQ(LevelConfigManager::Instance(), &manager);
}

TEST_F(Game_Match3LevelNumbering, LoadsByNumberFromTheRightFolder)
{
    // A small cycle lets the few files from SetUp cover it: ten levels with start index 1 repeat
    // files 2 to 10. Level 12 is two past the end, so it lands on 1 + 2 = 3.
    LevelConfigManager::LevelCircleIndex = 10;
    LevelConfigManager::LevelCircleStartIndex = 1;
    auto& manager = engine::GameObject::Create("Levels")->AddComponent<LevelConfigManager>();
    EXPECT_EQ(manager.LevelFilePath(12), "CandyLevels/Normal/3");
    EXPECT_EQ(manager.LoadCandyLevelConfig(2)->id, 2);
    EXPECT_EQ(manager.LoadCandyLevelConfig(10)->id, 10);
    EXPECT_EQ(manager.LoadCandyLevelConfig(11)->id, 2); // cycles back past the start index

    manager.TestMode = true;
    // In test mode the stored TestLevelMode picks the source. Mode 1 reads the Hard folder, seen
    // by id 1002. Under mode 2 both 10 and 2 come back with id 1, which only Normal/1.json
    // carries.
    Match3Settings::SetInt("TestLevelMode", 1);
    EXPECT_EQ(manager.LoadCandyLevelConfig(2)->id, 1002);
    Match3Settings::SetInt("TestLevelMode", 2);
    EXPECT_EQ(manager.LoadCandyLevelConfig(10)->id, 1);
    EXPECT_EQ(manager.LoadCandyLevelConfig(2)->id, 1);
    // TearDown resets only LevelCircleIndex, so the start index goes back to 319 here for the
    // tests that follow.
    LevelConfigManager::LevelCircleStartIndex = 319;

    // Missing and damaged files give nothing and say which file.
    manager.TestMode = false;
    LevelConfigManager::LevelCircleIndex = 1100;
    LevelReadError error;
    // Level 5 lies below 1100 and maps to itself, but SetUp writes no file 5. The error names the
    // mapped path without its extension.
    EXPECT_EQ(manager.LoadCandyLevelConfig(5, &error), nullptr);
    EXPECT_EQ(error.file, "CandyLevels/Normal/5");
    EXPECT_EQ(CandyLevelReader::Load("CandyLevels/Normal/broken", &error), nullptr);
    EXPECT_NE(error.ToString().find("CandyLevels/Normal/broken: line 1"), std::string::npos)
        << error.ToString();
}

// A link inside the resources that points outside them is not followed.
TEST_F(Game_Match3LevelNumbering, LinksOutOfTheResourcesAreRefused)
{
    // This lands beside the root rather than in it, so the target exists and is a valid level. A
    // refusal below can then come only from where the link leads.
    Write("../outside/50.json", Level(50));
    fs::create_symlink(root / ".." / "outside" / "50.json", root / "CandyLevels/Normal/50.json");
    fs::create_symlink(root / "CandyLevels/Normal/2.json", root / "CandyLevels/Normal/51.json");
    EXPECT_FALSE(FileUtils::ResolveTextAsset("CandyLevels/Normal/50"));
    EXPECT_FALSE(FileUtils::FileExists("CandyLevels/Normal/50"));
    std::string text, error;
    EXPECT_FALSE(FileUtils::LoadTextAsset("CandyLevels/Normal/50", text, error));
    EXPECT_NE(error.find("leads outside"), std::string::npos) << error;
    LevelReadError levelError;
    // Loading by number has to meet the same refusal as the direct lookups; 50 maps to itself, so
    // it reaches the link.
    EXPECT_EQ(LevelConfigManager::LoadLevel(50, &levelError), nullptr);
    // A link that stays inside is an ordinary file.
    EXPECT_TRUE(FileUtils::ResolveTextAsset("CandyLevels/Normal/51"));
}

TEST_F(Game_Match3LevelNumbering, BonusLevelsAreKnownByTheirFileAlone)
{
    // Bonus/7.json holds text that does not parse, so a true result shows that the file's presence
    // decides and its content is not read.
    EXPECT_TRUE(LevelConfigManager::NextLevelIsBonusLevel(7));
    EXPECT_FALSE(LevelConfigManager::NextLevelIsBonusLevel(8));
}

TEST_F(Game_Match3LevelNumbering, FolderListingInNumericOrder)
{
    Write("Listing/2.json", "");
    Write("Listing/10.json", "");
    Write("Listing/1.json", "");
    Write("Listing/x.json", "");
    // Sorted as text, 10 would come before 2. Names that are not numbers go ahead of the numbered
    // ones.
    EXPECT_EQ(FileUtils::SortDirFile("Listing"), (std::vector<std::string>{"x", "1", "2", "10"}));
    EXPECT_EQ(FileUtils::GetLastFileInDir("Listing"), "10");
    // Stepping forward stops at the last file and returns it again. An unknown name starts from
    // the first entry.
    EXPECT_EQ(FileUtils::GetNextFileInDir("Listing", "2"), "10");
    EXPECT_EQ(FileUtils::GetNextFileInDir("Listing", "10"), "10");
    EXPECT_EQ(FileUtils::GetNextFileInDir("Listing", "nope"), "x");
    // Stepping back stops at the first entry in the same way, but an unknown name gives an empty
    // string here instead of an entry.
    EXPECT_EQ(FileUtils::GetLastFileNameInDir("Listing", "2"), "1");
    EXPECT_EQ(FileUtils::GetLastFileNameInDir("Listing", "x"), "x");
    EXPECT_EQ(FileUtils::GetLastFileNameInDir("Listing", "nope"), "");
    EXPECT_EQ(FileUtils::GetLastFileInDir("Nothing"), "");
    EXPECT_TRUE(FileUtils::FileExists("Listing/1"));
    EXPECT_FALSE(FileUtils::FileExists("Listing/01"));
    // Listing/../../x starts inside the root and leaves it only at its second step up, so looking
    // at the start of a path is not enough.
    for (const char* bad : {"/etc/passwd", "../outside", "Listing/../../x", "a\\b", ""})
    {
        EXPECT_FALSE(FileUtils::IsSafeResourcePath(bad)) << bad;
        EXPECT_FALSE(FileUtils::FileExists(bad)) << bad;
    }
}

TEST_F(Game_Match3LevelNumbering, CurrentLevelAndPlayerFlags)
{
    EXPECT_EQ(PuzzleMatchManager::CurrentLevel(), 1);
    EXPECT_EQ(PuzzleMatchManager::MaxCrossLevel(), 0);
    auto& manager = engine::GameObject::Create("Puzzle")->AddComponent<PuzzleMatchManager>();
    EXPECT_EQ(manager.lastSelectedLevel, 1);
    EXPECT_TRUE(manager.launchStatus);
    EXPECT_EQ(Match3Settings::GetInt("sound_enabled", 0), 1);
    // Ten characters is the length of a date such as 2000-01-01. Once a first day is stored, a
    // later set does not replace it.
    const std::string firstDay = PuzzleMatchManager::FirstOpenDate();
    EXPECT_EQ(firstDay.size(), 10u);
    PuzzleMatchManager::SetFirstOpenDate("2000-01-01");
    EXPECT_EQ(PuzzleMatchManager::FirstOpenDate(), firstDay);

    // A nonzero counter shows whether a call took effect: the refused levels 0 and -4 leave it at
    // 3, while the accepted level 6 clears it.
    manager.levelGoalRestartCnt = 3;
    PuzzleMatchManager::SetCurrentLevel(0);
    PuzzleMatchManager::SetCurrentLevel(-4);
    EXPECT_EQ(PuzzleMatchManager::CurrentLevel(), 1);
    EXPECT_EQ(manager.levelGoalRestartCnt, 3);
    PuzzleMatchManager::SetCurrentLevel(6);
    EXPECT_EQ(PuzzleMatchManager::CurrentLevel(), 6);
    EXPECT_EQ(PuzzleMatchManager::MaxCrossLevel(), 5);
    EXPECT_EQ(manager.levelGoalRestartCnt, 0);

    // Despite its name this call writes: it adds its argument to the count stored for the current
    // level and returns the total, here 0 + 2 = 2 and then 2 + 1 = 3. The key ends in 6, the level
    // set above.
    EXPECT_EQ(PuzzleMatchManager::GetLevelCurrentFailTimes(2), 2);
    EXPECT_EQ(PuzzleMatchManager::GetLevelCurrentFailTimes(1), 3);
    EXPECT_EQ(Match3Settings::GetInt("Level_Current_Fail_Times6", 0), 3);
}

TEST_F(Game_Match3LevelNumbering, LevelHelpers)
{
    ThreeMatchLevelHelper::AddPlayTimes(4);
    ThreeMatchLevelHelper::AddPlayTimes(4);
    ThreeMatchLevelHelper::AddFailTimes(4);
    EXPECT_EQ(Match3Settings::GetInt("THREE_MATCH_LEVEL_PLAY_TIMES_4", 0), 2);
    EXPECT_EQ(ThreeMatchLevelHelper::GetFailTimes(4), 1);
    EXPECT_EQ(ThreeMatchLevelHelper::GetFailTimes(5), 0);
    // One diamond covers up to 20 coins and a started block counts in full, so 20 coins cost 1 and
    // 21 cost 2.
    for (const auto& [coins, diamonds] : {std::pair{0, 0}, {1, 1}, {20, 1}, {21, 2}, {400, 20}})
        EXPECT_EQ(ThreeMatchLevelHelper::CoinsToDiamonds(coins), diamonds) << coins;

    using D = CloudCreaterDirectionType;
    SpecialBlockTile maker(nullptr, SpecialBlockType::CloudCreater);
    // The direction is a set of bits, and 1 | 8 selects Up and Right, returned in that order. With
    // no bit set, or for a tile that is no cloud maker, all four directions come back.
    maker.CloudCreaterDirection = 1 | 8;
    EXPECT_EQ(ThreeMatchLevelHelper::CloudDirections(&maker), (std::vector<D>{D::Up, D::Right}));
    maker.CloudCreaterDirection = 0;
    EXPECT_EQ(ThreeMatchLevelHelper::CloudDirections(&maker).size(), 4u);
    CandyTile candy;
    EXPECT_EQ(ThreeMatchLevelHelper::CloudDirections(&candy).size(), 4u);

    // The fixed 9 makes the shuffle repeatable. The last check needs that, since a random order of
    // eight items may by chance equal the starting one.
    Pombrel::Core::BoardRandom random(9);
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    ThreeMatchLevelHelper::Shuffle(list, random);
    EXPECT_TRUE(
        std::is_permutation(list.begin(), list.end(), std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}.begin()));
    EXPECT_NE(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

} // namespace
