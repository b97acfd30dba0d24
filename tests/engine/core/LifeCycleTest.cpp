// Component life cycle, frame order, deferred destruction, scenes and templates.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace
{
// Steps a real Engine frame by frame and compares what ran with an expected list of strings. The
// test components append to this one shared log from their callbacks, so it shows the order across
// objects, and tests clear it after their setup to keep only the part they check.
// GameObject::Create finds the running engine without being handed it, so an Engine must exist
// before any object is made. Other tests check tween shutdown and the arithmetic of transforms.
std::vector<std::string> g_log;

// The tag goes in front of each entry, so several recorders can share the log and still be told
// apart.
struct Recorder : Component
{
    std::string tag;
    explicit Recorder(std::string t = "c") : tag(std::move(t)) {}
    void Awake() override { g_log.push_back(tag + ".awake"); }
    void OnEnable() override { g_log.push_back(tag + ".enable"); }
    void Start() override { g_log.push_back(tag + ".start"); }
    void Update() override { g_log.push_back(tag + ".update"); }
    void LateUpdate() override { g_log.push_back(tag + ".late"); }
    void OnDisable() override { g_log.push_back(tag + ".disable"); }
    void OnDestroy() override { g_log.push_back(tag + ".destroy"); }
};

struct FrameOrder : Component
{
    void Update() override { g_log.push_back("update"); }
    void LateUpdate() override { g_log.push_back("late"); }
    void Start() override
    {
        // Both routines wait before they log, so an entry marks the moment the engine resumes
        // them. Their loops have no end; the co_await in each is what hands control back.
        StartRoutine(Frames());
        StartRoutine(EndOfFrames());
    }
    Routine Frames()
    {
        for (;;)
        {
            co_await NextFrame{};
            g_log.push_back("routine");
        }
    }
    Routine EndOfFrames()
    {
        for (;;)
        {
            co_await WaitForEndOfFrame{};
            g_log.push_back("endofframe");
        }
    }
};

class Engine_Core : public ::testing::Test
{
protected:
    void SetUp() override { g_log.clear(); }
    // Objects left over from a test are torn down with this engine and may still write to the log
    // then; SetUp clears such entries before the next test.
    Engine engine;
};
} // namespace

TEST_F(Engine_Core, AwakeAndEnableAtOnceStartBeforeFirstUpdateNextFrame)
{
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // No Step has run yet, so both entries come from within AddComponent.
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.awake", "c.enable"}));
    g_log.clear();
    engine.Step(0.016);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.start", "c.update", "c.late"}));
    g_log.clear();
    engine.Step(0.016);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.update", "c.late"}));
}

TEST_F(Engine_Core, ComponentMadeDuringAFrameUpdatesFromTheNextFrame)
{
    struct Spawner : Component
    {
        bool done = false;
        void Update() override
        {
            // Without this guard the second Step would add another recorder and put its awake and
            // enable into the log.
            if (done) return;
            done = true;
            GetGameObject().AddComponent<Recorder>("new");
        }
    };
    GameObject::Create("a")->AddComponent<Spawner>();
    engine.Step(0.016);
    // The recorder wakes in the middle of the frame, yet even the LateUpdate of that same frame
    // passes it by.
    EXPECT_EQ(g_log, (std::vector<std::string>{"new.awake", "new.enable"}));
    g_log.clear();
    engine.Step(0.016);
    EXPECT_EQ(g_log, (std::vector<std::string>{"new.start", "new.update", "new.late"}));
}

TEST_F(Engine_Core, FrameRunsUpdateRoutinesLateUpdateThenEndOfFrame)
{
    GameObject::Create("a")->AddComponent<FrameOrder>();
    engine.Step(0.016); // start; routines wait from here
    g_log.clear();
    engine.Step(0.016);
    EXPECT_EQ(g_log, (std::vector<std::string>{"update", "routine", "late", "endofframe"}));
}

TEST_F(Engine_Core, InactiveParentDefersAwakeAndDeactivationDisables)
{
    GameObject* parent = GameObject::Create("p");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c", &parent->GetTransform());
    child->AddComponent<Recorder>();
    EXPECT_TRUE(g_log.empty());
    // The child itself was never switched off; it is inactive only through its parent.
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.awake", "c.enable"}));
    g_log.clear();
    parent->SetActive(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.disable"}));
}

TEST_F(Engine_Core, DestroyIsDeferredToTheEndOfTheFrameAndRefsEmpty)
{
    GameObject* go = GameObject::Create("a");
    auto& rec = go->AddComponent<Recorder>();
    // The child has no component and so adds nothing to the log; its reference shows that
    // destroying an object takes its children along.
    GameObject* child = GameObject::Create("child", &go->GetTransform());
    Ref<GameObject> ref(go);
    Ref<GameObject> childRef(child);
    Ref<Recorder> recRef(rec);
    engine.Step(0.016);
    g_log.clear();
    Destroy(go);
    EXPECT_TRUE(ref); // still alive until the frame ends
    engine.Step(0.016);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recRef);
    // There is no update or late entry: after Destroy the component gets no more frame callbacks,
    // even though the object stays alive until the Step.
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.disable", "c.destroy"}));
}

TEST_F(Engine_Core, SetParentKeepsWorldPositionAndRefusesCycles)
{
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->GetTransform().SetPosition({10, 0, 0});
    a->GetTransform().SetLocalScale({2, 2, 2});
    b->GetTransform().SetPosition({12, 4, 0});
    // The local position is worked out anew to hold the world one: x becomes (12 - 10) / 2 = 1 and
    // y becomes 4 / 2 = 2.
    b->GetTransform().SetParent(&a->GetTransform());
    const Vector3 p = b->GetTransform().GetPosition();
    EXPECT_NEAR(p.x, 12, 1e-4);
    EXPECT_NEAR(p.y, 4, 1e-4);
    EXPECT_NEAR(b->GetTransform().GetLocalPosition().x, 1, 1e-4);
    a->GetTransform().SetParent(&b->GetTransform()); // would be a cycle
    EXPECT_EQ(b->GetTransform().GetParent(), &a->GetTransform());
    EXPECT_EQ(a->GetTransform().GetParent(), nullptr);
    EXPECT_EQ(a->GetTransform().Find("b"), &b->GetTransform());
}

TEST_F(Engine_Core, SiblingMovesReachEitherEndWhetherOrNotTheObjectHasChildren)
{
    GameObject* parent = GameObject::Create("parent");
    GameObject* leaf = GameObject::Create("leaf", &parent->GetTransform());
    GameObject* branch = GameObject::Create("branch", &parent->GetTransform());
    // This gives branch a child, so the moves below cover objects with and without children.
    GameObject::Create("twig", &branch->GetTransform());
    GameObject::Create("last", &parent->GetTransform());
    // The order starts as leaf, branch, last. It becomes branch, last, leaf, then last, leaf,
    // branch, and finally leaf, last, branch.
    leaf->GetTransform().SetAsLastSibling();
    EXPECT_EQ(leaf->GetTransform().GetSiblingIndex(), 2) << "an object without children goes last too";
    branch->GetTransform().SetAsLastSibling();
    EXPECT_EQ(branch->GetTransform().GetSiblingIndex(), 2);
    leaf->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(parent->GetTransform().GetChild(0), &leaf->GetTransform());
}

TEST_F(Engine_Core, SingleLoadReplacesScenesAndKeepsDontDestroyOnLoadObjects)
{
    SceneManager::RegisterScene("TestA",
                                [](Scene&) { GameObject::Create("inA")->AddComponent<Recorder>("a"); });
    SceneManager::RegisterScene("TestB", [](Scene&) { GameObject::Create("inB"); });
    Scene* a = engine.Scenes().LoadScene("TestA");
    ASSERT_NE(a, nullptr);
    GameObject* kept = GameObject::Create("kept");
    // This call is what sets the object apart from inA, which the single load destroys.
    DontDestroyOnLoad(kept);
    Ref<GameObject> keptRef(kept);
    Ref<GameObject> inA(a->Find("inA"));
    ASSERT_TRUE(inA);
    g_log.clear();
    // The load is only requested here; the scenes are exchanged during the next Step.
    auto op = engine.Scenes().LoadSceneAsync("TestB");
    EXPECT_FALSE(op->isDone);
    engine.Step(0.016);
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(inA);
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(engine.Scenes().GetActiveScene()->GetName(), "TestB");
    // The old scene still gets a full frame, its first Start included, before its objects are
    // disabled and destroyed.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.start", "a.update", "a.late", "a.disable", "a.destroy"}));
    Scene* additive = engine.Scenes().LoadScene("TestA", LoadSceneMode::Additive);
    ASSERT_NE(additive, nullptr);
    EXPECT_EQ(engine.Scenes().SceneCount(), 2);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(engine.Scenes().GetActiveScene()->GetName(), "TestB");
    // An unregistered name still returns an operation, already marked as failed, so callers must
    // look at that flag.
    EXPECT_TRUE(engine.Scenes().LoadSceneAsync("Nope")->failed);
}

TEST_F(Engine_Core, TemplatesWakeTheWholeHierarchyAtOnce)
{
    struct LooksForChild : Component
    {
        bool found = false;
        // The builder adds the child after this component, so the search succeeds only if Awake is
        // held back until the builder has finished.
        void Awake() override { found = GetTransform().Find("Child") != nullptr; }
    };
    Templates::Register("Assets/Test/Thing.prefab",
                        [](GameObject& root)
                        {
                            root.AddComponent<LooksForChild>();
                            GameObject::Create("Child", &root.GetTransform());
                        });
    GameObject* parent = GameObject::Create("parent");
    GameObject* a = Instantiate("Assets/Test/Thing.prefab", &parent->GetTransform());
    ASSERT_NE(a, nullptr);
    // The object's name is the last part of the path without its extension.
    EXPECT_EQ(a->GetName(), "Thing");
    EXPECT_TRUE(a->GetComponent<LooksForChild>()->found);
    EXPECT_EQ(a->GetTransform().GetParent(), &parent->GetTransform());
    GameObject* b = Instantiate(*a);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->GetComponent<LooksForChild>()->found);
    EXPECT_EQ(Instantiate("Assets/Test/Missing.prefab"), nullptr);
}

TEST_F(Engine_Core, ApplicationEventsReachActiveComponents)
{
    struct App : Component
    {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override
        {
            seen.push_back("quit");
            g_log.push_back("quit");
        }
        void OnDestroy() override { g_log.push_back("destroy"); }
    };
    auto& app = GameObject::Create("a")->AddComponent<App>();
    engine.SetApplicationPaused(true);
    engine.SetApplicationFocus(false);
    // The list is read before Quit, since it goes with the component. What happens during Quit is
    // checked through the global log, which outlives the objects.
    EXPECT_EQ(app.seen, (std::vector<std::string>{"pause", "blur"}));
    // The hook before the teardown: after every quit callback, before any object is destroyed, once.
    engine.beforeTeardown = [] { g_log.push_back("teardown"); };
    engine.Quit();
    engine.Quit();
    EXPECT_EQ(g_log, (std::vector<std::string>{"quit", "teardown", "destroy"}));
}

namespace
{
struct Plain : Component
{
};
struct HiddenLate : Component
{
private:
    // Private access does not stop a virtual call made through Component, so this override has to
    // be detected and run like a public one.
    void LateUpdate() override { g_log.push_back("hidden.late"); }
};
struct GuardedUpdate : Component
{
protected:
    void Update() override { g_log.push_back(name + ".update"); }

public:
    std::string name = "guarded";
};
// Has no override of its own; the Update it must be credited with is the protected one of its
// base.
struct Inherits : GuardedUpdate
{
};
// The phases are worked out from the type at compile time, so a missed override breaks the build
// here. Only Start, Update and LateUpdate show up in Recorder's mask, although it overrides Awake,
// OnEnable, OnDisable and OnDestroy too.
static_assert(ComponentPhases::Of<Plain>() == 0);
static_assert(ComponentPhases::Of<Recorder>() == (PhaseStart | PhaseUpdate | PhaseLateUpdate));
static_assert(ComponentPhases::Of<HiddenLate>() == PhaseLateUpdate);
static_assert(ComponentPhases::Of<Inherits>() == PhaseUpdate);

// Switches another component on from its update.
struct Switcher : Component
{
    // Not owned; while it is null the component only logs.
    Component* target = nullptr;
    std::string name;
    void Update() override
    {
        g_log.push_back(name + ".update");
        if (target && !target->IsEnabled()) target->SetEnabled(true);
    }
};
} // namespace

TEST_F(Engine_Core, OverridesThatArePrivateOrInheritedStillRun)
{
    GameObject* go = GameObject::Create("a");
    go->AddComponent<HiddenLate>();
    go->AddComponent<Inherits>().name = "inherits";
    go->AddComponent<Plain>();
    engine.Step(0.016);
    // The late entry comes second although its component was added first, because the update pass
    // runs over all components before the late pass begins.
    EXPECT_EQ(g_log, (std::vector<std::string>{"inherits.update", "hidden.late"}));
}

TEST_F(Engine_Core, PassesKeepTheOrderOfCreationThroughDisableAndEnable)
{
    GameObject* go = GameObject::Create("a");
    auto& first = go->AddComponent<Recorder>("1");
    go->AddComponent<Recorder>("2");
    GameObject* other = GameObject::Create("b");
    other->AddComponent<Recorder>("3");
    engine.Step(0.016);
    // One recorder is switched off by itself and another through its object, and they come back in
    // the opposite order of their creation. The order in the log can then only come from creation.
    first.SetEnabled(false);
    other->SetActive(false);
    engine.RunFrames(40, 0.016); // enough frames for the lists to be compacted
    other->SetActive(true);
    first.SetEnabled(true);
    g_log.clear();
    engine.Step(0.016);
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"1.update", "2.update", "3.update", "1.late", "2.late", "3.late"}));
}

TEST_F(Engine_Core, AComponentSwitchedOnDuringUpdatesRunsThisFrameOnlyWhenItComesLater)
{
    auto& early = GameObject::Create("early")->AddComponent<Switcher>();
    early.name = "early";
    auto& middle = GameObject::Create("middle")->AddComponent<Switcher>();
    middle.name = "middle";
    auto& late = GameObject::Create("late")->AddComponent<Switcher>();
    late.name = "late";
    // All three get their first frame here, so the later steps show only the effect of switching.
    engine.Step(0.016);
    early.SetEnabled(false);
    late.SetEnabled(false);
    middle.target = &late;
    g_log.clear();
    engine.Step(0.016);
    // The middle one switches on late, whose turn in this pass is still to come, so it runs in the
    // same frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"middle.update", "late.update"}));
    // Now the last in order switches on the first. That turn has already passed, so early is
    // missing from this frame and updates in the next.
    late.target = &early;
    late.SetEnabled(true);
    middle.target = nullptr;
    g_log.clear();
    engine.Step(0.016);
    EXPECT_EQ(g_log, (std::vector<std::string>{"middle.update", "late.update"}));
    g_log.clear();
    engine.Step(0.016);
    EXPECT_EQ(g_log, (std::vector<std::string>{"early.update", "middle.update", "late.update"}));
}

// A tween still running when the engine goes ends first: its kill callback may still reach the objects it
// was made for (under the sanitizers, reaching freed ones fails the test).
TEST(Engine_CoreShutdown, TweensEndWhileTheObjectsTheirCallbacksReachStillExist)
{
    // Covers both ways out: the engine's destructor alone, and Quit followed by the destructor.
    for (const bool quitFirst : {false, true})
    {
        // Lives outside the engine's block, so the kill callback can still write to it during
        // destruction and the check can read it afterwards.
        bool reached = false;
        {
            Engine engine;
            auto& owner = GameObject::Create("owner")->AddComponent<Recorder>("owner");
            float value = 0;
            Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 5.0f)
                .OnKill([&owner, &reached] { reached = owner.IsAlive() && owner.GetGameObject().IsAlive(); });
            // One 16 ms step leaves the tween unfinished, so its kill callback has to come from
            // the shutdown.
            engine.Step(0.016);
            if (quitFirst) engine.Quit();
        }
        EXPECT_TRUE(reached) << (quitFirst ? "after Quit" : "at destruction");
    }
}

// A memo scope hands back exactly what the walk up the parents works out, for every transform and point,
// siblings under shared parents included, and a scope inside it leaves it on.
TEST(Engine_Transform, InversePointsAskedInAMemoScopeAreTheWalksOwn)
{
    Engine engine;
    GameObject* root = GameObject::Create("root");
    root->GetTransform().SetLocalPosition({3, -2, 1});
    root->GetTransform().SetLocalRotation(Quaternion::Euler({0, 0, 30}));
    GameObject* mid = GameObject::Create("mid", &root->GetTransform());
    // A z scale of 0 has no inverse, so the memo must agree with the walk on that case too.
    mid->GetTransform().SetLocalScale({0.5f, 2, 0});
    mid->GetTransform().SetLocalPosition({7, 1, 0});
    std::vector<Transform*> leaves;
    for (int i = 0; i < 3; ++i)
    {
        GameObject* leaf = GameObject::Create("leaf", &mid->GetTransform());
        leaf->GetTransform().SetLocalPosition({static_cast<float>(i), 4, 0});
        leaf->GetTransform().SetLocalRotation(Quaternion::Euler({0, 0, -15.0f * static_cast<float>(i)}));
        leaves.push_back(&leaf->GetTransform());
    }
    // The first point comes back after a different one, so the memo is asked again for something
    // it has already met.
    const std::vector<Vector3> points{{10, 20, 0}, {-4.5f, 0.25f, 3}, {10, 20, 0}};
    std::vector<Vector3> walked;
    for (const Vector3 p : points)
        for (const Transform* t : leaves)
            walked.push_back(t->InverseTransformPoint(p));
    std::vector<Vector3> kept;
    {
        const InversePointMemo memo;
        for (const Vector3 p : points)
            for (const Transform* t : leaves)
            {
                // This scope ends on every pass, and the outer one must go on working after it.
                const InversePointMemo inner;
                kept.push_back(t->InverseTransformPoint(p));
            }
        // Asks once more after the last inner scope has ended, with the outer one still open.
        for (const Transform* t : leaves)
            kept.push_back(t->InverseTransformPoint(points[0]));
    }
    for (const Transform* t : leaves)
        walked.push_back(t->InverseTransformPoint(points[0]));
    // Both lists hold 12 results in the same order: 3 points for each of 3 leaves, then the first
    // point for the 3 leaves again.
    EXPECT_EQ(kept, walked);
}

namespace
{
bool SameBits(Vector3 a, Vector3 b)
{
    // Compares memory because == on floats takes 0 and -0 as equal and a NaN as different from
    // itself.
    return std::memcmp(&a, &b, sizeof a) == 0;
}
} // namespace

// The shortcuts must give the whole formula's bits: signed zeros, infinities and NaNs included, for the
// rotation that is none (stored either sign of zero) and for real ones.
TEST(Engine_Transform, RotationAndScaleShortcutsGiveTheFormulasBits)
{
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // The last entry also turns nothing, but its w is -1, so it is a further form of no rotation
    // to match.
    const std::vector<Quaternion> rotations{Quaternion::identity(),
                                            Quaternion::identity().Inverse(),
                                            Quaternion::Euler(0, 0, 30),
                                            Quaternion::Euler(10, -45, 90),
                                            {0, 0, 0, -1}};
    // Infinity times a zero term of the rotation gives NaN, so handing such a point back unchanged
    // would not match the formula. 1e-40f is below the smallest normal float and would change if
    // tiny values were flushed to zero.
    const std::vector<Vector3> points{{1.5f, -2.25f, 0}, {0, 0, 0},    {-0.0f, 3, 0}, {2, -0.0f, -0.0f},
                                      {inf, 1, 0},       {1, -inf, 0}, {nan, 0, 1},   {1e-40f, -1e30f, 7}};
    for (const Quaternion& q : rotations)
        for (const Vector3 v : points)
            EXPECT_TRUE(SameBits(RotateExact(q, v), q * v))
                << "q " << q.x << "," << q.y << "," << q.z << "," << q.w << " v " << v.x << "," << v.y << ","
                << v.z;
    // Besides plain ones this covers a mirrored axis, a zero and a negative zero: scaling 3 by -0
    // gives -0, and scaling infinity by 0 gives NaN.
    const std::vector<Vector3> scales{{1, 1, 1}, {2, 1, 1}, {1, 1, -1}, {0, 1, 1}, {1, -0.0f, 1}};
    for (const Vector3 s : scales)
        for (const Vector3 v : points)
            EXPECT_TRUE(SameBits(ScaleExact(v, s), Vector3::Scale(v, s)));
}

// A rotated and scaled chain under plain parents: a point out and back lands where it started, and the
// world point agrees with the rotation worked out by hand.
TEST_F(Engine_Core, TransformPointsThroughPlainAndTurnedParents)
{
    GameObject& root = *GameObject::Create("root");
    root.GetTransform().SetLocalPosition({10, 0, 0});
    GameObject& turned = *GameObject::Create("turned", &root.GetTransform());
    turned.GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    turned.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& leaf = *GameObject::Create("leaf", &turned.GetTransform());
    leaf.GetTransform().SetLocalPosition({1, 0, 0});
    // By hand: (1, 0) scaled by 2 is (2, 0), turned by 90 degrees it is (0, 2), and the root's
    // offset makes it (10, 2).
    const Vector3 world = leaf.GetTransform().GetPosition();
    EXPECT_NEAR(world.x, 10, 1e-5f);
    EXPECT_NEAR(world.y, 2, 1e-5f);
    // The point is the leaf's own position, so in the leaf's space it must be the origin.
    const Vector3 back = leaf.GetTransform().InverseTransformPoint(world);
    EXPECT_NEAR(back.x, 0, 1e-5f);
    EXPECT_NEAR(back.y, 0, 1e-5f);
    // Setting a world position runs the chain backwards: (10, 4) less the root is (0, 4), turned
    // back it is (4, 0), and divided by the scale of 2 it is (2, 0).
    leaf.GetTransform().SetPosition({10, 4, 0});
    EXPECT_NEAR(leaf.GetTransform().GetLocalPosition().x, 2, 1e-5f);
    EXPECT_NEAR(leaf.GetTransform().GetLocalPosition().y, 0, 1e-5f);
}
