// The tutorials' named anchors: a numbered point is one anchor among others, so clearing the world's points
// keeps the workers' hints and a feature's own anchors.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/GuideTargets.h"

using namespace Quindle;

namespace
{
// Exercises a static registry of tutorial anchors found by text name. Numbered points and workers
// have calls of their own, while other anchors are put under a full name with a kind. The registry
// outlives each fixture, so it is cleared before and after every test.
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
    // The second put changes the position and the flag of the existing anchor instead of adding
    // another, so the list of pads below holds one name.
    GuideTargets::PutPoint(669, {3, 4, 0}, true, GuideTargets::Kind::Pad);
    const GuideTargets::Anchor* pad = GuideTargets::Find(GuideTargets::PointName(669));
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->kind, GuideTargets::Kind::Pad);
    EXPECT_FLOAT_EQ(pad->position.x, 3);
    EXPECT_TRUE(pad->flag);
    // A point's number becomes part of an ordinary name, so the same anchor is also reached
    // through the general lookup as "point 669".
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
    // Both points go, whatever their kind: 9 was put with the default kind and 10 as a pad.
    GuideTargets::RemoveAllPoints();
    EXPECT_FALSE(GuideTargets::HasPoint(9));
    EXPECT_FALSE(GuideTargets::HasPoint(10));
    EXPECT_TRUE(GuideTargets::HasWorker("Worker_3"));
    EXPECT_TRUE(GuideTargets::Has("booster button 2"));
    EXPECT_TRUE(GuideTargets::Has("pointer"));
    GuideTargets::RemoveWorker("Worker_3");
    EXPECT_FALSE(GuideTargets::HasWorker("Worker_3"));
}

TEST_F(Game_GuideTargets, AnAnchorOnANodeFollowsItAndGoesWithIt)
{
    engine::Engine engine;
    engine::GameObject* button = engine::GameObject::Create("Button");
    button->GetTransform().SetPosition({4, 5, 0});
    // The given position differs from the node's on purpose. After the move below, 9 would mean
    // that the node was ignored and 4 that its place was copied when the anchor was put; only
    // following the node gives 6.
    GuideTargets::Put("button", {GuideTargets::Kind::Button, {9, 9, 9}, false, &button->GetTransform()});
    GuideTargets::Put("cell 1", {GuideTargets::Kind::BoardCell, {1, 0, 0}});
    GuideTargets::Put("cell 2", {GuideTargets::Kind::BoardCell, {2, 0, 0}});
    button->GetTransform().SetPosition({6, 7, 0});
    ASSERT_NE(GuideTargets::Find("button"), nullptr);
    EXPECT_FLOAT_EQ(GuideTargets::Find("button")->Where().x, 6) << "the node's place, not the one put";
    EXPECT_EQ(GuideTargets::Find("button")->Rect(), nullptr) << "a plain transform is no UI rectangle";
    // Destroyed at once, without an engine step, so the anchor must already be gone at the next
    // lookup. The raw pointer must not be used after this.
    engine::DestroyImmediate(button);
    EXPECT_EQ(GuideTargets::Find("button"), nullptr);
    EXPECT_TRUE(GuideTargets::Named(GuideTargets::Kind::Button).empty());
    // A kind goes at once; the others stay.
    GuideTargets::PutPoint(3, {});
    GuideTargets::RemoveAll(GuideTargets::Kind::BoardCell);
    EXPECT_TRUE(GuideTargets::Named(GuideTargets::Kind::BoardCell).empty());
    EXPECT_TRUE(GuideTargets::HasPoint(3));
}
