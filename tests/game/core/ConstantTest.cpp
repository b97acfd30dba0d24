// The shared constants where their texts or numbers are not what their names suggest.
#include <gtest/gtest.h>

#include <string>

#include "game/core/Constant.h"

using namespace Quindle;

TEST(Game_Constant, KeysThatDifferFromTheirNames)
{
    EXPECT_STREQ(Constant::Setting::LoginDateTimeRecord, "GMDateLoginDateTimeRecord");
    EXPECT_STREQ(Constant::Setting::ABTestLaunchInterstitialVersion, "ABTestLaunchInterstitialVersion103");
    EXPECT_STREQ(Constant::Setting::SoundGroupMuted, "Setting.{0}Muted");
}

TEST(Game_Constant, LayerIdsFollowTheLayerNames)
{
    EXPECT_EQ(Constant::Layer::DefaultLayerId(), 0);
    EXPECT_EQ(Constant::Layer::FXLayerId(), Constant::Layer::NameToLayer("TransparentFX"));
    EXPECT_EQ(Constant::Layer::UILayerId(), Constant::Layer::NameToLayer("UI"));
    // The world's own layers are distinct, so that masks can tell buildings, plants and prey apart.
    const int world[] = {Constant::Layer::BuildingLayerId(), Constant::Layer::PlantLayerId(),
                         Constant::Layer::PreyLayerId()};
    for (int id : world)
    {
        EXPECT_GE(id, 0);
        EXPECT_LT(id, 32);
        EXPECT_NE(id, Constant::Layer::DefaultLayerId());
    }
    EXPECT_NE(world[0], world[1]);
    EXPECT_NE(world[1], world[2]);
    EXPECT_NE(world[0], world[2]);
    EXPECT_EQ(Constant::Layer::NameToLayer("NoSuchLayer"), -1);
}
