// The collision world: trigger enter, stay and exit per fixed step, tags and layers, overlaps, rays and the
// broad phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace
{

struct Contacts : Component, TriggerListener
{
    std::vector<std::string> log;
    std::string onlyTag;
    void OnTriggerEnter(Collider& o) override { Note("enter", o); }
    void OnTriggerStay(Collider& o) override { Note("stay", o); }
    void OnTriggerExit(Collider& o) override { Note("exit", o); }
    void Note(const char* what, Collider& o)
    {
        if (!onlyTag.empty() && !o.GetGameObject().CompareTag(onlyTag)) return;
        log.push_back(std::string(what) + ":" + o.GetGameObject().GetName());
    }
};

class Engine_Physics : public ::testing::Test
{
protected:
    Engine engine;
    // One fixed step per frame.
    void Step() { engine.Step(engine.GetTime().fixedDeltaTime); }

    GameObject& Pad(Vector3 at, Vector3 size = {2, 0.2f, 2})
    {
        GameObject* go = GameObject::Create("pad");
        go->GetTransform().SetPosition(at);
        auto& box = go->AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = true;
        return *go;
    }
    GameObject& Walker(Vector3 at, const std::string& name = "boss", const std::string& tag = "Player")
    {
        GameObject* go = GameObject::Create(name);
        go->SetTag(tag);
        go->GetTransform().SetPosition(at);
        go->AddComponent<Rigidbody>();
        auto& capsule = go->AddComponent<CapsuleCollider>();
        capsule.radius = 0.4f;
        capsule.height = 1.8f;
        capsule.center = {0, 0.9f, 0};
        return *go;
    }
};

} // namespace

TEST_F(Engine_Physics, TriggerEntersStaysOncePerStepAndExits)
{
    GameObject& pad = Pad({0, 0, 0});
    auto& seen = pad.AddComponent<Contacts>();
    GameObject& boss = Walker({5, 0, 0});
    Step();
    EXPECT_TRUE(seen.log.empty());

    boss.GetTransform().SetPosition({0.5f, 0, 0});
    Step();
    Step();
    Step();
    EXPECT_EQ(seen.log, (std::vector<std::string>{"enter:boss", "stay:boss", "stay:boss"}));

    // Two fixed steps in one frame: two stays.
    seen.log.clear();
    engine.Step(engine.GetTime().fixedDeltaTime * 2);
    EXPECT_EQ(seen.log, (std::vector<std::string>{"stay:boss", "stay:boss"}));

    seen.log.clear();
    boss.GetTransform().SetPosition({5, 0, 0});
    Step();
    Step();
    EXPECT_EQ(seen.log, (std::vector<std::string>{"exit:boss"}));
}

TEST_F(Engine_Physics, BothSidesHearAndTagsTellWhoCame)
{
    GameObject& pad = Pad({0, 0, 0});
    auto& padSeen = pad.AddComponent<Contacts>();
    padSeen.onlyTag = "Player";
    GameObject& boss = Walker({0, 0, 0});
    auto& bossSeen = boss.AddComponent<Contacts>();
    Walker({0.3f, 0, 0.3f}, "porter", "Untagged");
    Step();
    EXPECT_EQ(padSeen.log, (std::vector<std::string>{"enter:boss"}));
    // Two solid movers do not meet (no trigger between them); the boss hears the pad.
    EXPECT_EQ(bossSeen.log, (std::vector<std::string>{"enter:pad"}));
}

TEST_F(Engine_Physics, SwitchedOffColliderLeavesWithoutExitAndComesBackWithEnter)
{
    GameObject& pad = Pad({0, 0, 0});
    auto& seen = pad.AddComponent<Contacts>();
    GameObject& boss = Walker({0, 0, 0});
    Step();
    boss.GetComponent<CapsuleCollider>()->SetEnabled(false);
    Step();
    boss.GetComponent<CapsuleCollider>()->SetEnabled(true);
    Step();
    EXPECT_EQ(seen.log, (std::vector<std::string>{"enter:boss", "enter:boss"}));

    // A listener that destroys the other side mid-step is safe.
    struct Eater : Component, TriggerListener
    {
        void OnTriggerStay(Collider& o) override { Destroy(&o.GetGameObject()); }
    };
    pad.AddComponent<Eater>();
    Step();
    Step();
    EXPECT_EQ(engine.Service<PhysicsWorld>().ContactCount(), 0u);
}

TEST_F(Engine_Physics, IgnoredLayersNeverTouch)
{
    GameObject& pad = Pad({0, 0, 0});
    pad.SetLayer(8);
    auto& seen = pad.AddComponent<Contacts>();
    GameObject& boss = Walker({0, 0, 0});
    boss.SetLayer(9);
    engine.Service<PhysicsWorld>().IgnoreLayerCollision(8, 9);
    Step();
    EXPECT_TRUE(seen.log.empty());
    engine.Service<PhysicsWorld>().IgnoreLayerCollision(8, 9, false);
    Step();
    EXPECT_EQ(seen.log, (std::vector<std::string>{"enter:boss"}));
}

TEST_F(Engine_Physics, ShapesMeetExactlyOnTheGround)
{
    // A box turned by 45 degrees: its corner reaches 1.414 along x.
    GameObject* turned = GameObject::Create("turned");
    turned->GetTransform().SetEulerAngles({0, 45, 0});
    turned->AddComponent<BoxCollider>().size = {2, 2, 2};
    GameObject* sphere = GameObject::Create("ball");
    sphere->AddComponent<SphereCollider>().radius = 0.5f;
    struct Case
    {
        Vector3 at;
        bool hit;
    };
    PhysicsWorld& world = engine.Service<PhysicsWorld>();
    for (const Case& c : {Case{{1.8f, 0, 0}, true}, Case{{2.0f, 0, 0}, false}, Case{{1.2f, 0, 1.2f}, false},
                          Case{{0.9f, 0, 0.9f}, true}, Case{{0, 1.4f, 0}, true}, Case{{0, 1.6f, 0}, false}})
    {
        sphere->GetTransform().SetPosition(c.at);
        world.SyncTransforms();
        EXPECT_EQ(PhysicsWorld::Overlaps(turned->GetComponent<BoxCollider>()->ComputeWorldShape(),
                                         sphere->GetComponent<SphereCollider>()->ComputeWorldShape()),
                  c.hit)
            << c.at.x << "," << c.at.y << "," << c.at.z;
    }
    // Upright capsules: apart in height, together when their segments overlap.
    GameObject* a = GameObject::Create("a");
    auto& ca = a->AddComponent<CapsuleCollider>();
    ca.height = 2;
    ca.radius = 0.5f;
    GameObject* b = GameObject::Create("b");
    auto& cb = b->AddComponent<CapsuleCollider>();
    cb.height = 2;
    cb.radius = 0.5f;
    b->GetTransform().SetPosition({0.6f, 1.5f, 0});
    EXPECT_TRUE(PhysicsWorld::Overlaps(ca.ComputeWorldShape(), cb.ComputeWorldShape()));
    b->GetTransform().SetPosition({0, 3.1f, 0});
    EXPECT_FALSE(PhysicsWorld::Overlaps(ca.ComputeWorldShape(), cb.ComputeWorldShape()));
    // Two turned boxes whose bounds overlap but whose sides do not.
    GameObject* c = GameObject::Create("c");
    c->GetTransform().SetPosition({2.3f, 0, 1.3f});
    c->AddComponent<BoxCollider>().size = {2, 2, 2};
    EXPECT_FALSE(PhysicsWorld::Overlaps(turned->GetComponent<BoxCollider>()->ComputeWorldShape(),
                                        c->GetComponent<BoxCollider>()->ComputeWorldShape()));
    c->GetTransform().SetPosition({1.5f, 0, 0});
    EXPECT_TRUE(PhysicsWorld::Overlaps(turned->GetComponent<BoxCollider>()->ComputeWorldShape(),
                                       c->GetComponent<BoxCollider>()->ComputeWorldShape()));
}

TEST_F(Engine_Physics, RaysSkipTriggersAndTheColliderTheyStartIn)
{
    GameObject* wall = GameObject::Create("wall");
    wall->GetTransform().SetPosition({0, 1, 0.5f});
    wall->AddComponent<BoxCollider>().size = {4, 2, 0.2f};
    Pad({0, 0, 0.25f}, {1, 3, 0.1f});
    GameObject& boss = Walker({0, 0, 0});
    PhysicsWorld& world = engine.Service<PhysicsWorld>();
    world.SyncTransforms();

    RaycastHit hit;
    // From inside the boss's own capsule, forwards: the pad is a trigger, the wall 0.4 ahead is hit.
    ASSERT_TRUE(world.Raycast({0, 0.5f, 0}, {0, 0, 1}, 1, &hit));
    EXPECT_EQ(hit.collider->GetGameObject().GetName(), "wall");
    EXPECT_NEAR(hit.distance, 0.4f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
    // Too short to reach it; triggers found when asked.
    EXPECT_FALSE(world.Raycast({0, 0.5f, 0}, {0, 0, 1}, 0.3f));
    ASSERT_TRUE(world.Raycast({0, 0.5f, 0}, {0, 0, 1}, 1, &hit, PhysicsWorld::AllLayers,
                              QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->GetGameObject().GetName(), "pad");
    // Masked out by layer.
    wall->SetLayer(3);
    EXPECT_FALSE(world.Raycast({0, 0.5f, 0}, {0, 0, 1}, 1, nullptr, ~(1 << 3)));
    // A ray from outside the capsule hits it on its side.
    ASSERT_TRUE(world.Raycast({-3, 0.9f, 0}, {1, 0, 0}, 5, &hit));
    EXPECT_EQ(hit.collider, boss.GetComponent<CapsuleCollider>());
    EXPECT_NEAR(hit.distance, 2.6f, 1e-4f);
    // Bad input finds nothing.
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 0}, 1));
}

TEST_F(Engine_Physics, OverlapsFindWhatTouchesAndTheGridKeepsStepsCheap)
{
    PhysicsWorld& world = engine.Service<PhysicsWorld>();
    // 300 colliders spread over a 60 x 60 floor, 30 movers among them.
    for (int i = 0; i < 270; ++i)
    {
        GameObject* go = GameObject::Create("static");
        go->GetTransform().SetPosition(
            {static_cast<float>(i % 18) * 3.3f, 0, static_cast<float>(i / 18) * 4});
        auto& box = go->AddComponent<BoxCollider>();
        box.isTrigger = i % 2 == 0;
    }
    for (int i = 0; i < 30; ++i)
        Walker({static_cast<float>(i) * 2, 0, 30}, "mover", "Untagged");
    Step();
    EXPECT_EQ(world.ColliderCount(), 300u);
    // Each mover is tested against its neighbours only, not against every collider.
    EXPECT_LT(world.LastPairTests(), 30 * 20);

    std::vector<Collider*> found;
    EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1, found), 1);
    found.clear();
    EXPECT_EQ(
        world.OverlapSphere({0, 0, 0}, 1, found, PhysicsWorld::AllLayers, QueryTriggerInteraction::Ignore),
        0);
    found.clear();
    EXPECT_EQ(world.OverlapBox({3.3f, 0, 0}, {3, 1, 0.2f}, Quaternion::identity(), found), 3);
    EXPECT_FALSE(world.CheckSphere({1.65f, 5, 2}, 0.5f));
}

// The grid answers alike whether its cells fit one table or a far-away collider spreads them too wide for
// one: the same contacts, and overlaps in the order the colliders came.
TEST_F(Engine_Physics, NearAndFarGridsFindTheSameInTheSameOrder)
{
    PhysicsWorld& world = engine.Service<PhysicsWorld>();
    for (int i = 0; i < 6; ++i)
    {
        GameObject* go = GameObject::Create("pad" + std::to_string(i));
        go->GetTransform().SetPosition({static_cast<float>(5 - i) * 1.5f, 0, static_cast<float>(i % 2)});
        auto& box = go->AddComponent<BoxCollider>();
        box.size = {1, 0.2f, 1};
        box.isTrigger = true;
    }
    GameObject& walker = Walker({3.75f, 0, 0.5f});
    auto& heard = walker.AddComponent<Contacts>();
    std::vector<std::vector<std::string>> answers;
    for (const bool farAway : {false, true})
    {
        SCOPED_TRACE(farAway ? "far" : "near");
        if (farAway) Pad({4.0e5f, 0, -4.0e5f}).SetTag("far");
        heard.log.clear();
        Step();
        std::vector<std::string> seen = heard.log;
        std::vector<Collider*> found;
        world.OverlapBox({3.75f, 0, 0.5f}, {5, 1, 2}, Quaternion::identity(), found);
        for (Collider* c : found)
            seen.push_back(c->GetGameObject().GetName());
        answers.push_back(seen);
        found.clear();
        EXPECT_EQ(world.OverlapSphere({4.0e5f, 0, -4.0e5f}, 0.5f, found), farAway ? 1 : 0);
    }
    EXPECT_EQ(answers[0], (std::vector<std::string>{"enter:pad2", "enter:pad3", "pad5", "pad4", "pad3",
                                                    "boss", "pad0", "pad2", "pad1"}));
    EXPECT_EQ(answers[1], (std::vector<std::string>{"stay:pad2", "stay:pad3", "pad5", "pad4", "pad3", "boss",
                                                    "pad0", "pad2", "pad1"}));
}

// The volume a step keeps follows every change that moves it: the collider's own fields set directly, its
// object or a parent moved, turned or scaled, and a new parent.
TEST_F(Engine_Physics, KeptVolumesFollowFieldsParentsAndNewParents)
{
    PhysicsWorld& world = engine.Service<PhysicsWorld>();
    GameObject* parent = GameObject::Create("parent");
    GameObject* other = GameObject::Create("other");
    other->GetTransform().SetPosition({20, 0, 0});
    GameObject* go = GameObject::Create("box", &parent->GetTransform());
    auto& box = go->AddComponent<BoxCollider>();
    const auto hits = [&](Vector3 at)
    {
        std::vector<Collider*> found;
        return world.OverlapSphere(at, 0.1f, found) == 1;
    };
    struct Case
    {
        const char* what;
        std::function<void()> change;
        Vector3 now, before;
    };
    const Case cases[] = {
        {"size",
         [&] {
             box.size = {4, 1, 1};
         },
         {1.8f, 0, 0},
         {9, 9, 9}},
        {"centre",
         [&] {
             box.center = {0, 0, 3};
         },
         {0, 0, 3},
         {0, 0, 0}},
        {"parent moved",
         [&] {
             parent->GetTransform().SetPosition({0, 0, -3});
         },
         {0, 0, 0},
         {0, 0, 3}},
        {"parent turned",
         [&] {
             parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
         },
         {3, 0, -3},
         {1.8f, 0, 0}},
        {"parent scaled",
         [&] {
             parent->GetTransform().SetLocalScale({2, 2, 2});
         },
         {6, 0, -3},
         {3, 0, -3}},
        {"new parent",
         [&] { go->GetTransform().SetParent(&other->GetTransform(), false); },
         {20, 0, 3},
         {6, 0, -3}},
    };
    Step();
    EXPECT_TRUE(hits({0, 0, 0}));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.change();
        Step();
        EXPECT_TRUE(hits(c.now));
        EXPECT_FALSE(hits(c.before));
    }
}

// Who hears a contact follows the objects as they change during it: a listener added hears the next step, a
// destroyed one no longer hears, and a trigger moved under a body's object is heard by that object too.
TEST_F(Engine_Physics, ListenersThatComeAndGoDuringAContactHearFromTheNextStep)
{
    GameObject& pad = Pad({0, 0, 0});
    auto& first = pad.AddComponent<Contacts>();
    Walker({0.5f, 0, 0});
    Step();
    auto& second = pad.AddComponent<Contacts>();
    Step();
    EXPECT_EQ(first.log, (std::vector<std::string>{"enter:boss", "stay:boss"}));
    EXPECT_EQ(second.log, (std::vector<std::string>{"stay:boss"}));

    Destroy(&first);
    Step();
    EXPECT_EQ(second.log, (std::vector<std::string>{"stay:boss", "stay:boss"}));

    // A trigger of its own under a carrier with a body: the carrier's object hears what the trigger meets.
    GameObject* carrier = GameObject::Create("carrier");
    carrier->GetTransform().SetPosition({20, 0, 0});
    carrier->AddComponent<Rigidbody>();
    auto& carried = carrier->AddComponent<Contacts>();
    GameObject& sensor = Pad({0, 0, 0}, {0.5f, 0.5f, 0.5f});
    sensor.SetName("sensor");
    Step();
    EXPECT_TRUE(carried.log.empty());
    sensor.GetTransform().SetParent(&carrier->GetTransform(), true);
    Step();
    EXPECT_NE(std::find(carried.log.begin(), carried.log.end(), "stay:boss"), carried.log.end())
        << testing::PrintToString(carried.log);
}
