// The board's sounds: a looping sound plays on past its length until it is stopped, and repeats of one name
// within the window are dropped while other names pass.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/null/NullAudioBackend.h"
#include "game/match3/TurnFixture.h"
#include "game/match3/model/FileUtils.h"

using namespace Match3Test;
using Pombrel::Game::Scenes::ThreeMatchSoundManager;

namespace
{

class Game_Match3Sound : public TurnFixture
{
protected:
    void SetUp() override
    {
        TurnFixture::SetUp();
        Pombrel::Core::FileUtils::SetResourcesRoot(std::filesystem::path(QUINDLE_ASSET_ROOT) / "GameMain" /
                                                   "Resources");
        ThreeMatchSoundManager::SetBackend(&backend);
    }
    void TearDown() override
    {
        ThreeMatchSoundManager::SetBackend(nullptr);
        Pombrel::Core::FileUtils::SetResourcesRoot({});
        TurnFixture::TearDown();
    }
    engine::audio::NullAudioBackend backend;
};

TEST_F(Game_Match3Sound, ALoopingSoundPlaysUntilStopped)
{
    // No settings store at all (a fresh install): the sound is on.
    EXPECT_TRUE(ThreeMatchSoundManager::IsSoundEnabled());
    const auto handle = ThreeMatchSoundManager::PlaySound("Coin", true);
    ASSERT_NE(handle, 0u);
    for (int i = 0; i < 5 * 60; ++i)
    {
        backend.Update(1.0f / 60);
        Frames(1);
    }
    EXPECT_TRUE(ThreeMatchSoundManager::IsPlaying(handle)) << "five seconds later, well past the clip";
    ThreeMatchSoundManager::StopSound(handle);
    EXPECT_FALSE(ThreeMatchSoundManager::IsPlaying(handle));
    // A sound that plays once has no handle to stop.
    EXPECT_EQ(ThreeMatchSoundManager::PlaySound("Swap"), 0u);
}

TEST_F(Game_Match3Sound, RepeatsWithinTheWindowAreDropped)
{
    sounds.clear();
    ThreeMatchSoundManager::PlaySound("Swap");
    ThreeMatchSoundManager::PlaySound("Swap");
    ThreeMatchSoundManager::PlaySound("Coin");
    EXPECT_EQ(sounds, (std::vector<std::string>{"Swap", "Coin"}));
}

} // namespace
