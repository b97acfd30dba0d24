// What the standing world answers to the managers that stand below it, through the real start-up: which
// objects are on screen for the sounds played only in view.
#include <gtest/gtest.h>

#include <string>

#include "../startup/StartupRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/world/level/GameManager.h"
#include "game/world/media/SoundManager.h"
#include "game/world/player/Boss.h"

using namespace Quindle;

namespace
{

class Game_WorldBelowAnswers : public ::testing::Test
{
protected:
    static GameManager* World() { return GameManager::Instance(); }
    static bool ReachPlaying(test::StartupRig& rig)
    {
        return rig.RunUntil(
            []
            {
                GameManager* gm = World();
                return gm && gm->boss() && gm->gameState() == GameState::Playing;
            },
            2400);
    }
};

} // namespace

TEST_F(Game_WorldBelowAnswers, SoundsPlayedInViewPlayForWhatTheCameraShowsOnly)
{
    test::StartupRig rig;
    ASSERT_TRUE(ReachPlaying(rig));
    Boss* boss = World()->boss();
    ASSERT_NE(boss, nullptr);

    // The camera follows the player's character, so it is on screen; a helicopter far beside it is not.
    engine::GameObject* far = engine::GameObject::Create("FarHelicopter");
    far->GetTransform().SetPosition(boss->GetTransform().GetPosition() + engine::Vector3{500, 0, 500});
    int played = 0;
    SoundManager& sounds = SoundManager::Instance();
    sounds.PlaySoundInView(2018, boss->GetTransform(), [&] { ++played; });
    EXPECT_EQ(played, 1) << "the character's own sound, in the middle of the screen";
    sounds.PlaySoundInView(2018, far->GetTransform(), [&] { ++played; });
    EXPECT_EQ(played, 1) << "off screen: neither sound nor callback";
}
