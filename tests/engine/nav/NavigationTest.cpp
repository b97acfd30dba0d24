// Navigation: ways around walls and through gaps, destinations that cannot be reached, the agent's speed,
// acceleration, turning, stopping distance, stop, warp and reset, baking from colliders and moving obstacles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavPathfinder.h"
#include "engine/nav/NavSurface.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace
{

class Engine_Navigation : public ::testing::Test
{
protected:
    Engine engine;
    static constexpr float Frame = 1.0f / 60;

    // A 20 x 20 floor with half-unit cells, its corner at the world origin.
    NavSurface& Floor(float yaw = 0)
    {
        GameObject* go = GameObject::Create("floor");
        go->GetTransform().SetEulerAngles({0, yaw, 0});
        auto& s = go->AddComponent<NavSurface>();
        s.size = {20, 20};
        s.cellSize = 0.5f;
        s.agentRadius = 0.25f;
        return s;
    }
    // A solid wall (a static collider) centred at (x, z) in the floor's plane.
    GameObject& Wall(NavSurface& floor, float x, float z, float sx, float sz)
    {
        GameObject* go = GameObject::Create("wall", &floor.GetTransform());
        go->GetTransform().SetLocalPosition({x, 0, z});
        auto& box = go->AddComponent<BoxCollider>();
        box.size = {sx, 2, sz};
        box.center = {0, 1, 0};
        floor.RequestBake();
        return *go;
    }
    NavMeshAgent& Walker(Vector3 at)
    {
        GameObject* go = GameObject::Create("walker");
        go->GetTransform().SetPosition(at);
        auto& agent = go->AddComponent<NavMeshAgent>();
        agent.speed = 3;
        agent.acceleration = 8;
        agent.angularSpeed = 260;
        return agent;
    }
    // Walks until the agent's walk ends or the time runs out; every frame the agent must stand on free
    // ground of its surface.
    float WalkToEnd(NavMeshAgent& agent, float seconds = 30)
    {
        float t = 0;
        while (agent.walkState() == NavWalkState::Walking && t < seconds)
        {
            engine.Step(Frame);
            t += Frame;
            NavSurface* s = agent.surface();
            const bool free = s && s->Grid().WalkableAt(s->ToLocal(agent.GetTransform().GetPosition()));
            EXPECT_TRUE(free) << "on blocked ground at " << agent.GetTransform().GetPosition().x << ", "
                              << agent.GetTransform().GetPosition().z;
            if (!free) break;
        }
        return t;
    }
};

float Length(const std::vector<Vector3>& corners)
{
    float d = 0;
    for (std::size_t i = 1; i < corners.size(); ++i)
        d += Vector3::Distance(corners[i - 1], corners[i]);
    return d;
}

} // namespace

TEST_F(Engine_Navigation, GridSearchGoesAroundWallsThroughTheGapAndPullsTheWayStraight)
{
    NavGrid grid;
    grid.Reset({0, 0}, 20, 10, 1);
    // A wall across x = 10 with a gap at z = 8.
    for (int z = 0; z < 10; ++z)
        if (z != 8) grid.Block(grid.Index(10, z), +1);
    NavPathfinder finder;
    std::vector<int> cells;
    ASSERT_TRUE(finder.FindCells(grid, grid.Index(2, 1), grid.Index(17, 1), cells));
    EXPECT_EQ(cells.front(), grid.Index(2, 1));
    EXPECT_EQ(cells.back(), grid.Index(17, 1));
    EXPECT_NE(std::find(cells.begin(), cells.end(), grid.Index(10, 8)), cells.end()) << "through the gap";
    for (std::size_t i = 1; i < cells.size(); ++i)
    {
        EXPECT_TRUE(grid.Walkable(cells[i]));
        EXPECT_LE(std::abs(grid.X(cells[i]) - grid.X(cells[i - 1])), 1);
        EXPECT_LE(std::abs(grid.Z(cells[i]) - grid.Z(cells[i - 1])), 1);
    }
    std::vector<Vector2> corners;
    NavPathfinder::Corners(grid, {2.5f, 1.5f}, {17.5f, 1.5f}, cells, corners);
    // Up to the gap and down again: a few corners, every leg clear of the wall.
    EXPECT_LE(corners.size(), 4u);
    Vector2 from{2.5f, 1.5f};
    for (const Vector2& c : corners)
    {
        EXPECT_TRUE(grid.LineOfSight(from, c));
        from = c;
    }
    EXPECT_EQ(corners.back().x, 17.5f);

    // A diagonal step never squeezes between two blocked cells that touch at a corner.
    NavGrid pinch;
    pinch.Reset({0, 0}, 3, 3, 1);
    pinch.Block(pinch.Index(1, 0), +1);
    pinch.Block(pinch.Index(0, 1), +1);
    EXPECT_FALSE(finder.FindCells(pinch, pinch.Index(0, 0), pinch.Index(1, 1), cells));
    EXPECT_FALSE(pinch.LineOfSight({0.5f, 0.5f}, {1.5f, 1.5f}));
    EXPECT_NE(pinch.Region(pinch.Index(0, 0)), pinch.Region(pinch.Index(2, 2)));

    // Obstacles count: the cell frees only when the last one over it has gone.
    const std::uint32_t v = pinch.Version();
    pinch.Block(pinch.Index(1, 0), +1);
    EXPECT_EQ(pinch.Version(), v);
    pinch.Block(pinch.Index(1, 0), -1);
    EXPECT_FALSE(pinch.Walkable(pinch.Index(1, 0)));
    pinch.Block(pinch.Index(1, 0), -1);
    EXPECT_TRUE(pinch.Walkable(pinch.Index(1, 0)));
    EXPECT_NE(pinch.Version(), v);
}

TEST_F(Engine_Navigation, AgentWalksAroundABakedWallAndArrives)
{
    NavSurface& floor = Floor();
    // A wall across the floor from z = 0 to z = 15 at x = 10: the way goes round its far end.
    Wall(floor, 10, 7.5f, 1, 15);
    NavMeshAgent& agent = Walker({3, 0, 3});
    ASSERT_TRUE(agent.SetDestination({17, 0, 3}));
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
    const std::vector<Vector3> way = agent.corners();
    // The way goes past the wall's end (z above 15), far longer than the straight 14 units.
    EXPECT_GT(Length(way), 28);
    for (const Vector3& c : way)
        EXPECT_TRUE(floor.Grid().WalkableAt(floor.ToLocal(c)));

    const float took = WalkToEnd(agent);
    EXPECT_EQ(agent.walkState(), NavWalkState::Arrived);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_LT(Vector3::Distance(agent.GetTransform().GetPosition(), {17, 0, 3}), 0.05f);
    // At most 3 units a second: the walk takes at least its length over the speed.
    EXPECT_GE(took, Length(way) / 3 - 0.05f);
    EXPECT_LT(took, Length(way) / 3 + 2);
}

TEST_F(Engine_Navigation, UnreachableDestinationsEndTheWalkAtTheNearestPointWithTheirOwnState)
{
    NavSurface& floor = Floor();
    // A closed room around (15, 15): four walls.
    Wall(floor, 15, 12, 7, 1);
    Wall(floor, 15, 18, 7, 1);
    Wall(floor, 12, 15, 1, 7);
    Wall(floor, 18, 15, 1, 7);
    NavMeshAgent& agent = Walker({3, 0, 15});
    int ended = 0;
    NavWalkState endedWith = NavWalkState::Idle;
    agent.onWalkEnded = [&](NavWalkState s)
    {
        ++ended;
        endedWith = s;
    };
    EXPECT_TRUE(agent.SetDestination({15, 0, 15}));
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial);
    // It still walks: to the free point nearest to the room's middle, just outside one of its walls.
    WalkToEnd(agent);
    EXPECT_EQ(agent.walkState(), NavWalkState::Unreachable);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(endedWith, NavWalkState::Unreachable);
    const Vector3 at = agent.GetTransform().GetPosition();
    EXPECT_GT(Vector3::Distance(at, {15, 0, 15}), 3.5f);
    EXPECT_LT(Vector3::Distance(at, {15, 0, 15}), 4.5f);

    // Off every surface: no way at all, and the walk ends at once.
    NavMeshAgent& lost = Walker({50, 0, 50});
    EXPECT_FALSE(lost.SetDestination({3, 0, 3}));
    EXPECT_EQ(lost.pathStatus(), NavPathStatus::Invalid);
    EXPECT_EQ(lost.walkState(), NavWalkState::Unreachable);
    // A destination off the surface from a start on it: partial, to the rim.
    NavMeshAgent& rim = Walker({3, 0, 3});
    EXPECT_TRUE(rim.SetDestination({3, 0, 40}));
    EXPECT_EQ(rim.pathStatus(), NavPathStatus::Partial);
    WalkToEnd(rim);
    EXPECT_EQ(rim.walkState(), NavWalkState::Unreachable);
    EXPECT_GT(rim.GetTransform().GetPosition().z, 19);
}

TEST_F(Engine_Navigation, ADestinationOnAnObstacleIsWalkedToItsEdgeWithinTheSampleDistance)
{
    NavSurface& floor = Floor();
    Wall(floor, 10, 10, 2, 2);
    NavMeshAgent& agent = Walker({3, 0, 10});
    agent.sampleDistance = 1.5f;
    ASSERT_TRUE(agent.SetDestination({10, 0, 10}));
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Complete);
    WalkToEnd(agent);
    EXPECT_EQ(agent.walkState(), NavWalkState::Arrived);
    // Beside the block: the free ground keeps the agents' radius (and at most a cell more) from it.
    const Vector3 at = agent.GetTransform().GetPosition();
    const float fromMiddle = std::max(std::fabs(at.x - 10), std::fabs(at.z - 10));
    EXPECT_GT(fromMiddle, 1.25f);
    EXPECT_LT(fromMiddle, 1.55f);
    // Further inside than the sample distance reaches: partial.
    Wall(floor, 10, 3, 6, 6);
    EXPECT_TRUE(agent.SetDestination({10, 0, 3}));
    EXPECT_EQ(agent.pathStatus(), NavPathStatus::Partial);
}

TEST_F(Engine_Navigation, SpeedAccelerationTurningAndStoppingDistance)
{
    Floor();
    NavMeshAgent& agent = Walker({2, 0, 2});
    agent.GetTransform().SetEulerAngles({0, 0, 0}); // facing +z
    agent.speed = 4;
    agent.acceleration = 8;
    agent.angularSpeed = 90;
    agent.stoppingDistance = 1;
    ASSERT_TRUE(agent.SetDestination({18, 0, 2})); // straight along +x, a quarter turn away
    float lastSpeed = 0, maxSpeed = 0;
    float lastYaw = 0;
    for (int i = 0; i < 30; ++i)
    {
        engine.Step(Frame);
        const float v = agent.velocity().Magnitude();
        // Speeds up by at most the acceleration each frame, never past the speed.
        EXPECT_LE(v - lastSpeed, 8 * Frame + 1e-3f);
        EXPECT_LE(v, 4 + 1e-3f);
        maxSpeed = std::max(maxSpeed, v);
        lastSpeed = v;
        // Turns by at most the turning speed each frame.
        const float yaw = agent.GetTransform().GetEulerAngles().y;
        EXPECT_LE(std::fabs(Mathf::DeltaAngle(lastYaw, yaw)), 90 * Frame + 1e-2f);
        lastYaw = yaw;
    }
    EXPECT_NEAR(maxSpeed, 4, 1e-3f); // half a second at 8 reaches 4
    WalkToEnd(agent);
    EXPECT_EQ(agent.walkState(), NavWalkState::Arrived);
    // Stops a stopping distance short, having braked to stand still.
    EXPECT_NEAR(agent.GetTransform().GetPosition().x, 17, 0.05f);
    EXPECT_EQ(agent.velocity().Magnitude(), 0);
    EXPECT_NEAR(agent.GetTransform().GetEulerAngles().y, 90, 1);
}

TEST_F(Engine_Navigation, StopWarpAndResetPath)
{
    NavSurface& floor = Floor();
    NavMeshAgent& agent = Walker({2, 0, 2});
    ASSERT_TRUE(agent.SetDestination({2, 0, 18}));
    engine.RunFrames(30, Frame);
    const Vector3 before = agent.GetTransform().GetPosition();
    agent.SetStopped(true);
    engine.RunFrames(30, Frame);
    EXPECT_EQ(agent.GetTransform().GetPosition().z, before.z) << "stopping halts at once";
    EXPECT_TRUE(agent.hasPath());
    agent.SetStopped(false);
    engine.RunFrames(10, Frame);
    EXPECT_GT(agent.GetTransform().GetPosition().z, before.z);

    // A warp onto a wall lands on the free ground beside it, without a way.
    Wall(floor, 10, 10, 2, 2);
    EXPECT_TRUE(agent.Warp({10, 0, 10}));
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.walkState(), NavWalkState::Idle);
    EXPECT_TRUE(floor.Grid().WalkableAt(floor.ToLocal(agent.GetTransform().GetPosition())));
    EXPECT_LT(Vector3::Distance(agent.GetTransform().GetPosition(), {10, 0, 10}), 1.6f);

    ASSERT_TRUE(agent.SetDestination({2, 0, 2}));
    agent.ResetPath();
    const Vector3 here = agent.GetTransform().GetPosition();
    engine.RunFrames(10, Frame);
    EXPECT_EQ(agent.GetTransform().GetPosition().x, here.x);
    EXPECT_EQ(agent.walkState(), NavWalkState::Idle);
    EXPECT_EQ(agent.remainingDistance(), 0);
}

TEST_F(Engine_Navigation, BakingCountsStaticSolidsOnlyAndObstaclesMakeAgentsFindNewWays)
{
    NavSurface& floor = Floor();
    // A trigger and a moving body do not block; a static solid does.
    GameObject& pad = Wall(floor, 5, 5, 2, 2);
    pad.GetComponent<BoxCollider>()->isTrigger = true;
    GameObject& mover = Wall(floor, 10, 5, 2, 2);
    mover.AddComponent<Rigidbody>();
    Wall(floor, 15, 5, 2, 2);
    floor.RequestBake();
    const NavGrid& grid = floor.Grid();
    EXPECT_TRUE(grid.WalkableAt({5, 5}));
    EXPECT_TRUE(grid.WalkableAt({10, 5}));
    EXPECT_FALSE(grid.WalkableAt({15, 5}));
    // Grown by the agents' radius: a quarter past the wall's side is blocked too.
    EXPECT_FALSE(floor.Grid().WalkableAt({16.2f, 5}));
    EXPECT_TRUE(floor.Grid().WalkableAt({16.8f, 5}));

    NavMeshAgent& agent = Walker({2, 0, 10});
    ASSERT_TRUE(agent.SetDestination({18, 0, 10}));
    EXPECT_LT(agent.corners().size(), 3u) << "straight across";
    engine.RunFrames(20, Frame);
    // A shelf put across the way: the agent walks round it, and when it goes the way is straight again.
    GameObject* shelf = GameObject::Create("shelf");
    shelf->GetTransform().SetPosition({10, 0, 10});
    shelf->GetTransform().SetEulerAngles({0, 90, 0}); // its long side across the way
    auto& obstacle = shelf->AddComponent<NavObstacle>();
    obstacle.size = {8, 1, 1};
    engine.Step(Frame);
    EXPECT_FALSE(floor.Grid().WalkableAt({10, 13}));
    EXPECT_TRUE(floor.Grid().WalkableAt({13, 10}));
    engine.Step(Frame);
    EXPECT_GE(agent.corners().size(), 3u);
    WalkToEnd(agent);
    EXPECT_EQ(agent.walkState(), NavWalkState::Arrived);
    shelf->SetActive(false);
    EXPECT_TRUE(floor.Grid().WalkableAt({10, 13}));
}

TEST_F(Engine_Navigation, ATurnedSurfaceWalksInItsOwnPlane)
{
    // The floor turned by 45 degrees, as the world's building stands under the camera.
    NavSurface& floor = Floor(45);
    Wall(floor, 10, 10, 1, 12);
    const Vector3 from = floor.ToWorld({4, 10}), to = floor.ToWorld({16, 10});
    NavMeshAgent& agent = Walker(from);
    ASSERT_TRUE(agent.SetDestination(to));
    WalkToEnd(agent);
    EXPECT_EQ(agent.walkState(), NavWalkState::Arrived);
    EXPECT_LT(Vector3::Distance(agent.GetTransform().GetPosition(), to), 0.05f);
    NavPath path;
    EXPECT_EQ(NavMesh::CalculatePath(from, to, path), NavPathStatus::Complete);
    EXPECT_GT(Length(path.corners), 17);
    Vector3 free;
    EXPECT_TRUE(NavMesh::SamplePosition(floor.ToWorld({10, 10}), 1, free));
    EXPECT_GT(std::fabs(floor.ToLocal(free).x - 10), 0.75f);
    EXPECT_LT(std::fabs(floor.ToLocal(free).x - 10), 1.3f);
}
