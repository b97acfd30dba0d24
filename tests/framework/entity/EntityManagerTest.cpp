// Entities: show by loading a template, reuse of hidden instances, hide while loading, attach, expiry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "framework/entity/EntityEvents.h"
#include "framework/entity/EntityManager.h"
#include "framework/event/EventManager.h"
#include "framework/objectpool/ObjectPoolManager.h"
#include "framework/support/FakeResourceManager.h"

using namespace framework;

namespace
{
// The entity logic and the event handlers write to this one list, so a test can compare the order
// of direct calls with that of the events. SetUp clears it, because it outlives each test.
std::vector<std::string> g_log;

// Logs its own life cycle with its entity id and counts its updates. The tests read the order of
// calls from g_log and never call these methods themselves.
struct Truck : EntityLogic
{
    int updates = 0;
    void OnInit(const UserData&) override { g_log.push_back("init " + std::to_string(Id())); }
    void OnShow(const UserData& u) override
    {
        EntityLogic::OnShow(u);
        g_log.push_back("show " + std::to_string(Id()));
    }
    void OnHide(bool isShutdown, const UserData& u) override
    {
        // Logs before the base hides the entity, the mirror image of OnShow, where the base goes
        // first.
        g_log.push_back((isShutdown ? "shutdown " : "hide ") + std::to_string(Id()));
        EntityLogic::OnHide(isShutdown, u);
    }
    void OnAttached(EntityLogic& child, engine::Transform& at, const UserData&) override
    {
        g_log.push_back("attached " + std::to_string(child.Id()) + " at " + at.GetGameObject().GetName());
    }
    void OnUpdate(float, float) override { ++updates; }
};

// The object made from this path is expected to be named "Truck#20012", the file name without
// folder and extension.
const std::string kTruck = "Assets/GameMain/Prefabs/Truck#20012.prefab";

class Framework_Entity : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_log.clear();
        // Each truck gets a child named "Cargo" as the mounting point for the attach test.
        // Registering must come before the Find below, which looks the template up by the same
        // path.
        engine::Templates::Register(kTruck, [](engine::GameObject& root)
                                    { engine::GameObject::Create("Cargo", &root.GetTransform()); });
        resources.assets[kTruck] = Asset::FromTemplate(engine::Templates::Find(kTruck));
        // An asset that loads but is not a template, for the failure test.
        resources.AddText("Assets/GameMain/Texts/NotATemplate.txt", "text");
        entities.SetResourceManager(&resources);
        ASSERT_TRUE(entities.AddEntityGroup("Vehicles"));
        // A group name can be added only once; the second call changes nothing and returns false.
        EXPECT_FALSE(entities.AddEntityGroup("Vehicles"));
        // Handlers receive the base type GameEventArgs. The static_cast inside holds because each
        // handler is subscribed under the id of the very type it casts to.
        events.Subscribe(
            ShowEntitySuccessEventArgs::EventId(),
            EventHandler(
                [](const void*, const GameEventArgs& e)
                {
                    g_log.push_back(
                        "event shown " +
                        std::to_string(static_cast<const ShowEntitySuccessEventArgs&>(e).entityId));
                }));
        events.Subscribe(
            ShowEntityFailureEventArgs::EventId(),
            EventHandler(
                [this](const void*, const GameEventArgs& e)
                { failures.push_back(static_cast<const ShowEntityFailureEventArgs&>(e).errorMessage); }));
        events.Subscribe(
            HideEntityCompleteEventArgs::EventId(),
            EventHandler(
                [](const void*, const GameEventArgs& e)
                {
                    g_log.push_back(
                        "event hidden " +
                        std::to_string(static_cast<const HideEntityCompleteEventArgs&>(e).entityId));
                }));
    }
    // Members are destroyed in reverse order, so `resources` goes before `entities`, which was
    // given a pointer to it. Shutting down here lets the entity manager finish while the resource
    // manager still exists.
    void TearDown() override { entities.Shutdown(); }
    // One frame in a fixed order. Loads finish first, so an entity shown by a load is already
    // updated in the same frame. Pools run after the engine's step, so an object they release
    // waits for the next step. Events go last and deliver what the frame has queued.
    void Frame(float dt = 0.1f)
    {
        resources.Step();
        engine.Step(dt);
        pools.Update(dt, dt);
        entities.Update(dt, dt);
        events.Update(dt, dt);
    }
    engine::Engine engine;
    EventManager events;
    ObjectPoolManager pools;
    // Takes references to `events` and `pools`, so it must be declared after both.
    EntityManager entities{events, pools};
    test::FakeResourceManager resources;
    std::vector<std::string> failures;
};
} // namespace

TEST_F(Framework_Entity, ShowLoadsTheTemplateAndHiddenInstancesAreReusedWithoutLoading)
{
    entities.ShowEntity<Truck>(1, kTruck, "Vehicles");
    EXPECT_TRUE(entities.IsLoadingEntity(1));
    EXPECT_EQ(entities.GetEntity(1), nullptr);
    Frame();
    auto* truck = static_cast<Truck*>(entities.GetEntity(1));
    ASSERT_NE(truck, nullptr);
    EXPECT_TRUE(truck->Available());
    EXPECT_TRUE(truck->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(truck->GetTransform().GetParent()->GetGameObject().GetName(), "Entity Group - Vehicles");
    EXPECT_EQ(entities.GetEntityIdsInGroup("Vehicles"), std::vector<int>{1});
    Frame();
    EXPECT_EQ(truck->updates, 2); // in the frame its load finished, after it was shown, and in this one
    // Kept so that the object shown for id 2 can be compared with this one.
    engine::GameObject* object = &truck->GetGameObject();

    EXPECT_TRUE(entities.HideEntity(1));
    EXPECT_FALSE(entities.HasEntity(1));
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(entities.HideEntity(1));

    entities.ShowEntity<Truck>(2, kTruck, "Vehicles"); // an unused instance: shown at once
    ASSERT_NE(entities.GetEntity(2), nullptr);
    EXPECT_EQ(&entities.GetEntity(2)->GetGameObject(), object);
    // Still only the first request: the second show took the hidden instance from the pool.
    EXPECT_EQ(resources.loadRequests.size(), 1u);
    Frame();
    // There is no "init 2", because OnInit runs once per instance and reuse calls only OnShow.
    // "show 2" precedes "event hidden 1" because the hide event waits for the next Frame, while
    // OnShow runs inside the ShowEntity call.
    EXPECT_EQ(g_log, (std::vector<std::string>{"init 1", "show 1", "event shown 1", "hide 1", "show 2",
                                               "event hidden 1", "event shown 2"}));
}

TEST_F(Framework_Entity, HidingALoadingEntityDropsItsLoad)
{
    entities.ShowEntity<Truck>(5, kTruck, "Vehicles");
    EXPECT_TRUE(entities.HideEntity(5));
    EXPECT_FALSE(entities.IsLoadingEntity(5));
    Frame();
    Frame();
    EXPECT_FALSE(entities.HasEntity(5));
    // Nothing was initialised or shown, and no hidden event is sent for an entity that never
    // appeared.
    EXPECT_TRUE(g_log.empty());
    // The asset loaded anyway and has no user, so it must be given back.
    EXPECT_EQ(resources.unloaded, std::vector<std::string>{kTruck});
    // The same id can be shown again afterwards.
    entities.ShowEntity<Truck>(5, kTruck, "Vehicles");
    Frame();
    EXPECT_NE(entities.GetEntity(5), nullptr);
}

TEST_F(Framework_Entity, FailuresAreEventsWithTheReason)
{
    entities.ShowEntity<Truck>(1, kTruck, "Vehicles");
    entities.ShowEntity<Truck>(1, kTruck, "Vehicles"); // loading already
    entities.ShowEntity<Truck>(2, kTruck, "Boats");
    entities.ShowEntity<Truck>(3, "Assets/GameMain/Texts/NotATemplate.txt", "Vehicles");
    entities.ShowEntity<Truck>(4, "Assets/GameMain/Prefabs/Missing.prefab", "Vehicles");
    Frame();
    Frame();
    ASSERT_EQ(failures.size(), 4u);
    EXPECT_EQ(failures[0], "Entity id '1' is already exist.");
    EXPECT_EQ(failures[1], "Entity group 'Boats' is not exist.");
    EXPECT_EQ(failures[2], "Entity asset 'Assets/GameMain/Texts/NotATemplate.txt' is not a template.");
    EXPECT_NE(failures[3].find("Missing.prefab"), std::string::npos);
    // The refused second request for id 1 does not disturb the first, which still finishes. The
    // failed ids leave nothing in the loading list.
    EXPECT_EQ(entities.EntityCount(), 1);
    EXPECT_TRUE(entities.GetAllLoadingEntityIds().empty());
}

TEST_F(Framework_Entity, AttachedChildrenFollowTheirParentAndHideWithIt)
{
    for (int id = 1; id <= 3; ++id)
        entities.ShowEntity<Truck>(id, kTruck, "Vehicles");
    Frame();
    ASSERT_EQ(entities.EntityCount(), 3);
    g_log.clear();
    // Names the child of the parent to hang from. Without a name, as for entity 3 below, the
    // parent's root is used, which the log shows as "at Truck#20012".
    ASSERT_TRUE(entities.AttachEntity(2, 1, "Cargo"));
    EXPECT_EQ(entities.GetEntity(2)->GetTransform().GetParent(),
              entities.GetEntity(1)->GetTransform().Find("Cargo"));
    EXPECT_EQ(entities.GetParentEntity(2), entities.GetEntity(1));
    // Entity 2 already hangs from entity 1, so the reverse would close a circle.
    EXPECT_FALSE(entities.AttachEntity(1, 2));         // a loop
    EXPECT_FALSE(entities.AttachEntity(3, 1, "Nope")); // no such child
    ASSERT_TRUE(entities.AttachEntity(3, 2));
    // Only direct children count: entity 3 belongs to entity 2.
    EXPECT_EQ(entities.GetChildEntities(1).size(), 1u);

    entities.HideEntity(1);
    EXPECT_EQ(entities.EntityCount(), 0);
    // Hiding the root takes the whole chain with it, deepest first, so each child is hidden before
    // the parent it hangs from.
    EXPECT_EQ(g_log, (std::vector<std::string>{"attached 2 at Cargo", "attached 3 at Truck#20012", "hide 3",
                                               "hide 2", "hide 1"}));
}

TEST_F(Framework_Entity, UnusedInstancesExpireAndTheirObjectsAreDestroyed)
{
    entities.ShowEntity<Truck>(1, kTruck, "Vehicles");
    Frame();
    // Unlike a plain pointer, this reference can be tested after the object is destroyed, which
    // the check at the end needs.
    engine::Ref<engine::GameObject> object(&entities.GetEntity(1)->GetGameObject());
    entities.HideEntity(1);
    ObjectPoolBase* pool = entities.GetEntityGroupPool("Vehicles");
    ASSERT_NE(pool, nullptr);
    // The pool looks for expired instances once a second, and an instance expires after two
    // seconds without use.
    pool->SetAutoReleaseInterval(1.0f);
    pool->SetExpireTime(2.0f);
    // The hidden instance still counts as part of the pool.
    EXPECT_EQ(pool->Count(), 1);
    // At most 30 frames of 0.1 s, three seconds in all: enough for the expiry and the next look.
    // The limit makes an instance that never expires fail the check below instead of looping
    // forever.
    for (int i = 0; i < 30 && pool->Count() > 0; ++i)
        Frame(0.1f);
    EXPECT_EQ(pool->Count(), 0);
    // The pool released the object after that frame's engine step, so one more frame is needed to
    // carry out the destruction.
    Frame();
    EXPECT_FALSE(object); // destroyed at the end of the frame it was released in
    EXPECT_EQ(resources.unloaded, std::vector<std::string>{kTruck});
}
