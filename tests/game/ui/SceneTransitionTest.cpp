// The covered switch between the idle world and a level, and the uncovered one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Constant.h"
#include "game/ui/FormTestRig.h"
#include "game/ui/SceneTransition.h"
#include "game/ui/UIComponentExtend.h"

using namespace Quindle;

namespace
{
// Stands in for a game procedure: it reports the kind it was given and notes requested scenes in a
// list shared by the three procedures of the fixture, so the order of switches can be checked.
struct Procedure : ISceneProcedure
{
    Kind kind;
    std::vector<std::string>* switches;
    Procedure(Kind k, std::vector<std::string>* s) : kind(k), switches(s) {}
    Kind SceneKind() const override { return kind; }
    void SwitchScene(const std::string& sceneConfig, bool) override { switches->push_back(sceneConfig); }
};

// Tests start with the idle world as the entered procedure. TearDown clears SceneState because the
// procedures are members of the fixture and end with it.
class Game_SceneTransition : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SceneState::Entered(world);
        rig.Frame();
    }
    void TearDown() override { SceneState::Clear(); }
    bool Covered() { return UIComponentExtend::HasUIForm(rig.ui, UIFormType::UILaunchCandy); }

    test::FormTestRig rig;
    std::vector<std::string> switches;
    Procedure world{ISceneProcedure::Kind::IdleWorld, &switches};
    Procedure level{ISceneProcedure::Kind::Match3, &switches};
    Procedure change{ISceneProcedure::Kind::Other, &switches};
};
} // namespace

TEST_F(Game_SceneTransition, IntoALevelTheCoverShowsHalfASecondBeforeAndAfterTheSwitch)
{
    SceneTransition::Instance()->PerformTransition(Constant::Config::CandyScene, 0.1f);
    EXPECT_TRUE(Covered());
    // 29 frames are 0.483 seconds, just short of the half second; two more pass it, and the switch
    // is made.
    rig.Frames(29);
    EXPECT_TRUE(switches.empty());
    rig.Frames(2);
    EXPECT_EQ(switches, (std::vector<std::string>{Constant::Config::CandyScene}));
    // The scene change procedure runs a while before the level's procedure takes over.
    SceneState::Entered(change);
    // The wait after the switch does not begin here: the cover stays until the procedure of the
    // level has been entered.
    rig.Frames(20);
    EXPECT_TRUE(Covered());
    SceneState::Entered(level);
    // The second half second is counted from the entry of the level, so the cover still stands
    // after 29 frames and is gone after 32.
    rig.Frames(29);
    EXPECT_TRUE(Covered());
    rig.Frames(3);
    EXPECT_FALSE(Covered());
    EXPECT_EQ(switches.size(), 1u);

    // And back to the world, covered again.
    SceneTransition::Instance()->PerformTransition(Constant::Config::SceneSuccess, 0.1f);
    EXPECT_TRUE(Covered());
    rig.Frames(31);
    SceneState::Entered(world);
    rig.Frames(33);
    EXPECT_FALSE(Covered());
    EXPECT_EQ(switches.back(), Constant::Config::SceneSuccess);
}

TEST_F(Game_SceneTransition, AnyOtherSwitchHappensAtOnceWithoutTheCover)
{
    // The world is already the entered procedure, so a switch to the world's scene needs no cover
    // and is made within the call.
    SceneTransition::Instance()->PerformTransition(Constant::Config::SceneSuccess, 0.1f);
    EXPECT_FALSE(Covered());
    EXPECT_EQ(switches, (std::vector<std::string>{Constant::Config::SceneSuccess}));
    SceneState::Clear(); // not one of the game's procedures: nothing to ask
    SceneTransition::Instance()->PerformTransition(Constant::Config::CandyScene, 0.1f);
    // 40 frames are more than the half second of a covered switch, so a delayed one would have
    // shown up by now.
    rig.Frames(40);
    EXPECT_EQ(switches.size(), 1u);
    EXPECT_FALSE(Covered());
}
