// The singleton bases: plain, component on its own holder, locked, and scene-placed.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/core/LockedSingleton.h"
#include "game/core/MonoSingleton.h"
#include "game/core/Singleton.h"
#include "game/core/SingletonObj.h"

using namespace Quindle;

namespace
{
// Puts four kinds of singleton through creation, reuse, destruction and re-creation, with one
// small type for each base. The component kinds live in the scenes of the engine that the fixture
// builds anew for each test, while Plain and Registry are ordinary objects that can outlast a
// test. Frames are stepped by hand, since destroyed objects go only at the end of a frame. Holder
// and CountNamed look into the scenes directly, so the checks do not rely on the singletons' own
// answers.
int g_made = 0;
// Makes the next Plain constructor throw, once.
bool g_failNext = false;

struct Plain : Singleton<Plain>
{
    // The id is taken before the possible throw, so a failed attempt uses up a number too and no
    // two objects share one.
    Plain() : id(++g_made)
    {
        if (g_failNext)
        {
            // Cleared before the throw, so the attempt that follows succeeds.
            g_failNext = false;
            throw std::runtime_error("not now");
        }
    }
    int id;
};

struct Widget : MonoSingleton<Widget>
{
    int state = 0;
    bool sawNoInstanceDuringAwake = false;
    // Asks for the instance in the middle of its own creation; the answer must be null and must
    // not start a second creation.
    void Awake() override { sawNoInstanceDuringAwake = Instance() == nullptr; }
};

struct Registry : LockedSingleton<Registry>
{
    // Needs a Token, so the type has no constructor that can be called without one, which is what
    // the base insists on.
    explicit Registry(Token)
    {
        ++made;
        // Holds the constructor open long enough for the second thread to arrive while the first
        // is still building.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    static inline std::atomic<int> made{0};
};

// The public default constructor is the point: this is the type that must be refused.
struct OpenRegistry : LockedSingleton<OpenRegistry>
{
    OpenRegistry() = default;
};

struct Placed : Common::SingletonObj<Placed>
{
    int mark = 0;
};

// Looks only in the scene that survives loads, so a result that is not null also proves the object
// is kept.
engine::GameObject* Holder(const char* name)
{
    return engine::Engine::Current()->Scenes().DontDestroyOnLoadScene().Find(name);
}

// Goes through the root objects of every loaded scene; a child with the same name is not counted.
int CountNamed(const std::string& name)
{
    int n = 0;
    for (engine::Scene* s : engine::Engine::Current()->Scenes().AllScenes())
        for (engine::GameObject* root : s->GetRootGameObjects())
            n += root->GetName() == name ? 1 : 0;
    return n;
}

class Game_Singleton : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        engine::SceneManager::RegisterScene("SingletonNext",
                                            [](engine::Scene&) { engine::GameObject::Create("floor"); });
        // A scene that carries a second copy of Placed, the way a designer might leave one behind.
        engine::SceneManager::RegisterScene("SingletonWithCopy",
                                            [](engine::Scene&)
                                            {
                                                engine::GameObject* go = engine::GameObject::Create("copy");
                                                // Inactive while the fields are set, so the
                                                // components wake up on SetActive with their flags
                                                // already in place.
                                                go->SetActive(false);
                                                go->AddComponent<Placed>().mark = 2;
                                                go->AddComponent<Placed>().IsDestroyGameObject = false;
                                                go->SetActive(true);
                                            });
        engine::SceneManager::RegisterScene("SingletonWithWholeCopy",
                                            [](engine::Scene&)
                                            {
                                                engine::GameObject* go = engine::GameObject::Create("whole");
                                                go->SetActive(false);
                                                go->AddComponent<Placed>().IsDestroyGameObject = true;
                                                go->SetActive(true);
                                            });
    }
    engine::Engine engine;
};
} // namespace

TEST_F(Game_Singleton, PlainIsMadeOnceAndAgainAfterDestroy)
{
    // Another test may have left an instance behind, so the starting point is made here and the
    // order of tests does not matter.
    Plain::DestroyInstance();
    EXPECT_FALSE(Plain::HasInstance());
    const int before = g_made;
    // The number is copied out because the object is gone by the last check. Ids are compared and
    // not addresses, since a new object may land where the old one was.
    const int first = Plain::Instance().id;
    EXPECT_EQ(Plain::Instance().id, first);
    EXPECT_EQ(g_made, before + 1);
    EXPECT_TRUE(Plain::HasInstance());

    Plain::DestroyInstance();
    EXPECT_FALSE(Plain::HasInstance());
    EXPECT_NE(Plain::Instance().id, first);
}

TEST_F(Game_Singleton, PlainConstructorFailureStoresNothing)
{
    Plain::DestroyInstance();
    g_failNext = true;
    EXPECT_THROW(Plain::Instance(), std::runtime_error);
    // The failed attempt must leave no half-made instance, or the next call would hand it out
    // without building anything.
    EXPECT_FALSE(Plain::HasInstance());
    EXPECT_NO_THROW(Plain::Instance());
    EXPECT_TRUE(Plain::HasInstance());
}

TEST_F(Game_Singleton, MonoSingletonLivesOnItsOwnHolderAcrossSceneLoads)
{
    Widget* w = Widget::Instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(CountNamed("Widget"), 1);
    engine::GameObject* holder = Holder("Widget");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(&w->GetGameObject(), holder);
    EXPECT_EQ(holder->GetComponents<Widget>().size(), 1u);
    // While it woke up, the holder was stored and the component not yet.
    EXPECT_TRUE(w->sawNoInstanceDuringAwake);

    w->state = 42;
    engine.Scenes().LoadScene("SingletonNext");
    engine.Step(0.016);
    EXPECT_EQ(Widget::Instance(), w);
    EXPECT_EQ(Widget::Instance()->state, 42);
    EXPECT_EQ(CountNamed("Widget"), 1);
}

TEST_F(Game_Singleton, MonoSingletonIsMadeAgainWhenItsHolderIsDestroyed)
{
    Widget* w = Widget::Instance();
    w->state = 7;
    // Turns false once the component is really gone, which is what allows the test to expect a new
    // one.
    engine::Ref<Widget> old(w);
    engine::Destroy(&w->GetGameObject());
    EXPECT_EQ(Widget::Instance(), w) << "destruction waits for the end of the frame";
    engine.Step(0.016);
    ASSERT_FALSE(old);

    Widget* again = Widget::Instance();
    ASSERT_NE(again, nullptr);
    // State 7 was set on the old one, so 0 shows a new component even if it has the same address.
    EXPECT_EQ(again->state, 0);
    EXPECT_EQ(CountNamed("Widget"), 1);
}

TEST_F(Game_Singleton, MonoSingletonLeftWithoutItsComponentIsRebuilt)
{
    Widget* w = Widget::Instance();
    engine::Ref<engine::GameObject> oldHolder(&w->GetGameObject());
    // Only the component is destroyed, so its holder stays behind empty. The next Instance call
    // makes a new holder, and the old one goes with the following step.
    engine::Destroy(w);
    engine.Step(0.016);
    Widget* again = Widget::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(&again->GetGameObject(), oldHolder.Get());
    engine.Step(0.016);
    EXPECT_FALSE(oldHolder);
    EXPECT_EQ(CountNamed("Widget"), 1);
}

TEST_F(Game_Singleton, MonoSingletonIgnoresACopyPlacedByHand)
{
    // This one sits in the active scene, not in the kept one, so it has the right name but is not
    // the holder that the base made.
    Widget& byHand = engine::GameObject::Create("Widget")->AddComponent<Widget>();
    Widget* instance = Widget::Instance();
    EXPECT_NE(instance, &byHand);
    EXPECT_EQ(&instance->GetGameObject(), Holder("Widget"));
}

TEST_F(Game_Singleton, LockedSingletonRefusesAConstructibleType)
{
    // Asked twice because the refusal has to last: a first failure must not leave something behind
    // that lets the second call through.
    for (int i = 0; i < 2; ++i)
    {
        try
        {
            OpenRegistry::Instance();
            FAIL() << "a publicly constructible type was accepted";
        }
        catch (const std::logic_error& e)
        {
            EXPECT_STREQ(e.what(), "OpenRegistry has at least one accesible ctor making it impossible to "
                                   "enforce singleton behaviour");
        }
    }
}

TEST_F(Game_Singleton, LockedSingletonIsMadeOnceUnderRacingThreads)
{
    // Each thread writes only its own slot, and the slots are read after both joins, so they need
    // no lock.
    Registry* seen[2] = {nullptr, nullptr};
    std::thread a([&] { seen[0] = &Registry::Instance(); });
    std::thread b([&] { seen[1] = &Registry::Instance(); });
    a.join();
    b.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(&Registry::Instance(), seen[0]);
    EXPECT_EQ(Registry::made.load(), 1);
}

TEST_F(Game_Singleton, SingletonObjFindsOrMakesItsNamedObject)
{
    Placed* made = Placed::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject().GetName(), "@Placed");
    // Unlike MonoSingleton, the object is made in the active scene, so a scene load takes it away
    // unless IsDontDestroy is set.
    EXPECT_EQ(made->GetGameObject().GetScene(), engine.Scenes().GetActiveScene()) << "not kept across loads";
    EXPECT_EQ(Placed::Instance(), made);
}

TEST_F(Game_Singleton, SingletonObjTakesTheComponentOfAPlacedObject)
{
    engine::GameObject* parent = engine::GameObject::Create("root");
    // Placed below another object, so the search by name has to reach past the root objects.
    engine::GameObject* placed = engine::GameObject::Create("@Placed", &parent->GetTransform());
    placed->SetActive(false);
    Placed& own = placed->AddComponent<Placed>();
    EXPECT_NE(Placed::Instance(), &own) << "an inactive object is not found";
    // The lookup above made a second "@Placed". It has to be gone, step included, before the
    // placed one is switched on, or two would compete.
    engine::Destroy(&Placed::Instance()->GetGameObject());
    engine.Step(0.016);

    placed->SetActive(true);
    EXPECT_EQ(Placed::Instance(), &own);
}

TEST_F(Game_Singleton, SecondSingletonObjInALoadedSceneRemovesItself)
{
    engine::GameObject* keep = engine::GameObject::Create("keep");
    keep->SetActive(false);
    Placed& first = keep->AddComponent<Placed>();
    first.mark = 1;
    // Set while the object is still inactive, so it is in place when the component wakes up.
    first.IsDontDestroy = true;
    keep->SetActive(true);
    ASSERT_EQ(Placed::Instance(), &first);

    engine.Scenes().LoadScene("SingletonWithCopy");
    engine.Step(0.016);
    engine::GameObject* copy = engine.Scenes().GetActiveScene()->Find("copy");
    ASSERT_NE(copy, nullptr) << "only the components go";
    // Both copies are gone, the one with the default flag and the one with false, and the object
    // that carried them stays.
    EXPECT_TRUE(copy->GetComponents<Placed>().empty());
    EXPECT_EQ(Placed::Instance(), &first) << "kept across the load by IsDontDestroy";

    engine.Scenes().LoadScene("SingletonWithWholeCopy");
    engine.Step(0.016);
    // Here the flag was true, so the second copy took its whole object with it.
    EXPECT_EQ(engine.Scenes().GetActiveScene()->Find("whole"), nullptr);
    EXPECT_EQ(Placed::Instance(), &first);
}
