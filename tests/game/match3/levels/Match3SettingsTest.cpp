// The match-3 settings reach the disk the way every other saved key does.
#include <gtest/gtest.h>

#include "engine/storage/PreferenceStore.h"
#include "game/match3/Match3StateFixture.h"

namespace
{

using Pombrel::Core::Match3Settings;
using Game_Match3Settings = Match3State::Fixture;

// What a process killed now would find on the next start.
int OnDisk(const std::filesystem::path& dir, const std::string& key)
{
    engine::PreferenceStore disk;
    EXPECT_TRUE(disk.Open(dir / engine::Preferences::kFileName));
    return disk.GetInt(key, -1);
}

TEST_F(Game_Match3Settings, LevelProgressIsOnDiskWithinTheSaveDelays)
{
    Match3Settings::SetInt("next_level", 5);
    Match3Settings::SetInt("level_stars_4", 3);
    Run(1.0);
    EXPECT_EQ(OnDisk(dir, "next_level"), 5);
    EXPECT_EQ(OnDisk(dir, "level_stars_4"), 3);

    // A stream of changes (a play count raised every half second) is still written within two seconds.
    for (int play = 1; play <= 5; ++play)
    {
        Match3Settings::SetInt("level_play_4", play);
        Run(0.4, 0.1);
    }
    EXPECT_GE(OnDisk(dir, "level_play_4"), 1);
    Run(1.0);
    EXPECT_EQ(OnDisk(dir, "level_play_4"), 5);
}

} // namespace
