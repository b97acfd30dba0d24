// Every shipped level: it reads, loads by number from the asset root, and builds a playable board.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/match3/BoardFixture.h"
#include "game/match3/levels/LevelConfigManager.h"
#include "game/match3/model/CandyLevelReader.h"
#include "game/match3/model/CandyLevelWriter.h"
#include "game/match3/model/FileUtils.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/pieces/ElementTypeUtils.h"

using namespace Match3Test;
namespace fs = std::filesystem;

namespace
{

// The level set as the build wrote it.
std::vector<fs::path> LevelFiles()
{
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(QUINDLE_ASSET_ROOT) / "GameMain" /
                                                          "Resources" / "CandyLevels"))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    // The order of a directory walk is unspecified; sorting makes failures come up in the same
    // order on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadFile(const fs::path& path)
{
    // Binary mode keeps line ends as they are on disk, which the exact comparison with the
    // writer's text needs. A file that cannot be opened gives an empty string here, not an error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Points the resource root at the built assets, so that levels load by number through the same
// path lookup the game code uses.
class Game_Match3ContentLevels : public BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        Pombrel::Core::FileUtils::SetResourcesRoot(fs::path(QUINDLE_ASSET_ROOT) / "GameMain" / "Resources");
    }
    void TearDown() override { Pombrel::Core::FileUtils::SetResourcesRoot({}); }
};

TEST_F(Game_Match3ContentLevels, EveryLevelFileReadsAndIsWrittenAsTheWriterWritesIt)
{
    const auto files = LevelFiles();
    // Every normal level, its hard variant, and the bonus levels.
    ASSERT_GE(files.size(), 2200u);
    // The count asserted above keeps this loop from passing on an empty or half-written folder:
    // 1100 normal levels and their 1100 hard variants already make 2200.
    for (const auto& file : files)
    {
        const std::string text = ReadFile(file);
        LevelReadError error;
        const auto level = CandyLevelReader::ReadText(text, &error, file.string());
        ASSERT_NE(level, nullptr) << error.ToString();
        // Reading and writing back must give the same bytes, so a field the reader drops, or a
        // file not laid out as the writer does it, fails here.
        EXPECT_EQ(CandyLevelWriter::WriteText(*level), text) << file;
        // The file name is the level's number: 12.json must hold id 12.
        EXPECT_EQ(std::to_string(level->id), file.stem().string()) << file;
    }
}

TEST_F(Game_Match3ContentLevels, NormalLevelsLoadByNumberAndBuildPlayableBoards)
{
    int count = 0;
    // Stops at the first missing number. A gap at 500 would end the loop after 499 levels, and the
    // count checked at the end would show it.
    for (int n = 1; Pombrel::Core::FileUtils::FileExists("CandyLevels/Normal/" + std::to_string(n)); ++n)
    {
        ++count;
        ASSERT_TRUE(scene->LoadLevel(n)) << "level " << n;
        const CandyLevel& level = *scene->board.level;
        EXPECT_EQ(level.limitType, LimitType::Moves);
        EXPECT_GT(level.limit, 0);
        EXPECT_FALSE(level.goals.empty());
        for (const auto& goal : level.goals)
        {
            if (goal->Class() == GoalClass::CollectCandy)
            {
                // The class was checked just above, which makes the cast valid. A goal in a colour
                // the level does not list among its available ones could not be relied on to be
                // reachable.
                const CandyColor c = static_cast<const CollectCandyGoal&>(*goal).candyType;
                EXPECT_NE(std::find(level.availableColors.begin(), level.availableColors.end(), c),
                          level.availableColors.end())
                    << "level " << n;
            }
            else if (goal->Class() == GoalClass::CollectElement)
            {
                // As many as the cells of that element take: every hit on ice counts, lawn only its last.
                const auto& element = static_cast<const CollectElementGoal&>(*goal);
                // Three matching ice cells that take two hits each ask for an amount of 6; three
                // matching cells of another element ask for 3, however many hits they take.
                int hits = 0;
                for (const auto& cell : level.tiles)
                    if (cell && ElementTypeUtils::IsSame(cell->elementType, element.elementType))
                        hits += element.elementType == ElementType::Ice
                                    ? ElementTypeUtils::GetExplosionTimes(cell->elementType)
                                    : 1;
                EXPECT_EQ(hits, element.amount) << "level " << n;
            }
        }
        // Each column is fed by a generator on its top cell.
        for (int x = 0; x < level.width; ++x)
        {
            int y = 0;
            // Tiles are stored row by row from the top. In a board 9 wide, column 2 is looked up
            // at indices 2, 11, 20 and so on until a cell is found; reaching the height means the
            // column has no cell at all.
            while (y < level.height && !level.Cell(x + y * level.width))
                ++y;
            ASSERT_LT(y, level.height) << "level " << n << " column " << x;
            EXPECT_TRUE(level.Cell(x + y * level.width)->isGenerator) << "level " << n << " column " << x;
        }
        for (unsigned seed = 1; seed <= 5; ++seed)
        {
            // The fill is random, so each level is built from five fixed seeds: the boards differ
            // from one another, yet a failure can be repeated from the printed seed. None may
            // start with a match already on it.
            scene->random.Seed(seed);
            ASSERT_TRUE(scene->BuildBoard());
            EXPECT_TRUE(scene->matches.DetectAllMatches().empty()) << "level " << n << " seed " << seed;
        }
    }
    EXPECT_GE(count, 1100);
}

// Each normal level has its hard variant, read in the test level mode with "TestLevelMode" 1: the same board
// with fewer moves or as many. A bonus level follows every 25th level, and only those.
TEST_F(Game_Match3ContentLevels, HardVariantsLoadInTheTestLevelModeAndBonusLevelsFollowEveryTwentyFifth)
{
    auto& manager = engine::GameObject::Create("Levels")->AddComponent<LevelConfigManager>();
    for (int n = 1; n <= 1100; ++n)
    {
        // The same manager loads both variants, so the mode is set anew before each load.
        manager.TestMode = false;
        const auto normal = manager.LoadCandyLevelConfig(n);
        manager.TestMode = true;
        Pombrel::Core::Match3Settings::SetInt("TestLevelMode", 1);
        const auto hard = manager.LoadCandyLevelConfig(n);
        // The setting is stored globally and would outlast this load, so it is put back at once,
        // before any assertion can leave the test.
        Pombrel::Core::Match3Settings::SetInt("TestLevelMode", 0);
        // Both pointers are asserted before the comparisons below read through them.
        ASSERT_TRUE(normal && hard) << "level " << n;
        EXPECT_EQ(hard->width, normal->width) << "level " << n;
        EXPECT_EQ(hard->height, normal->height) << "level " << n;
        EXPECT_EQ(hard->goals.size(), normal->goals.size()) << "level " << n;
        EXPECT_LE(hard->limit, normal->limit) << "level " << n;
        // True for 25, 50 and so on up to 1100, 44 times in all; 24 and 26 must give false.
        EXPECT_EQ(LevelConfigManager::NextLevelIsBonusLevel(n), n % 25 == 0) << "level " << n;
    }
    manager.TestMode = false;
}

} // namespace
