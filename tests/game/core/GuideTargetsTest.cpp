// The tutorials' named anchors: a numbered point is one anchor among others, so clearing the world's points
// keeps the workers' hints and a feature's own anchors.
#include <gtest/gtest.h>

#include "game/core/GuideTargets.h"

using namespace Quindle;

namespace
{
class Game_GuideTargets : public ::testing::Test
{
protected:
    void SetUp() override { GuideTargets::Clear(); }
    void TearDown() override { GuideTargets::Clear(); }
};
} // namespace

TEST_F(Game_GuideTargets, PuttingAgainMovesTheAnchorAndKeepsItsKind)
{
    GuideTargets::PutPoint(669, {1, 2, 0}, false, GuideTargets::Kind::Pad);
    GuideTargets::PutPoint(669, {3, 4, 0}, true, GuideTargets::Kind::Pad);
    const GuideTargets::Anchor* pad = GuideTargets::Find(GuideTargets::PointName(669));
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->kind, GuideTargets::Kind::Pad);
    EXPECT_FLOAT_EQ(pad->position.x, 3);
    EXPECT_TRUE(pad->flag);
    EXPECT_EQ(GuideTargets::Named(GuideTargets::Kind::Pad), std::vector<std::string>{"point 669"});
    GuideTargets::RemovePoint(669);
    EXPECT_FALSE(GuideTargets::HasPoint(669));
    EXPECT_EQ(GuideTargets::Find("point 669"), nullptr);
}

TEST_F(Game_GuideTargets, RemovingAllPointsLeavesWorkersAndNamedAnchors)
{
    GuideTargets::PutPoint(9, {});
    GuideTargets::PutPoint(10, {}, false, GuideTargets::Kind::Pad);
    GuideTargets::PutWorker("Worker_3", {5, 0, 0});
    GuideTargets::Put("booster button 2", {GuideTargets::Kind::Button, {}});
    // A name that only starts like a point's is not one.
    GuideTargets::Put("pointer", {});
    GuideTargets::RemoveAllPoints();
    EXPECT_FALSE(GuideTargets::HasPoint(9));
    EXPECT_FALSE(GuideTargets::HasPoint(10));
    EXPECT_TRUE(GuideTargets::HasWorker("Worker_3"));
    EXPECT_TRUE(GuideTargets::Has("booster button 2"));
    EXPECT_TRUE(GuideTargets::Has("pointer"));
    GuideTargets::RemoveWorker("Worker_3");
    EXPECT_FALSE(GuideTargets::HasWorker("Worker_3"));
}
