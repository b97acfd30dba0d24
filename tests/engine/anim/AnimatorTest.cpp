// The animator: clip events at their data times calling the owner, transitions on parameters, cross-fades,
// layers, frame tracks, and controllers read from JSON with the place of each fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"

using namespace engine;

namespace
{

// A worker: "Work" loops every 1 s and makes one product at 0.75 s; "Hit" plays once and says when it ends.
constexpr const char* kWorker = R"({
  "name": "Worker",
  "parameters": [{"name": "Sleep", "type": "bool"}, {"name": "Slap", "type": "trigger"},
                 {"name": "Speed", "type": "float", "default": 0}],
  "clips": [
    {"name": "Work", "length": 1, "loop": true,
     "tracks": [{"path": "Arm", "property": "rotation.z", "keys": [[0, 0], [0.5, 40], [1, 0]]}],
     "events": [{"time": 0.75, "function": "CreateProduct", "int": 7}, {"time": 0, "function": "Lift"}]},
    {"name": "Sleep", "length": 2, "loop": true,
     "tracks": [{"path": "Arm", "property": "rotation.z", "keys": [[0, -20], [2, -20]]},
                {"path": "Face", "property": "sprite", "sprites": ["awake", "asleep"], "keys": [[0, 1]]}]},
    {"name": "Hit", "length": 0.5,
     "tracks": [{"path": "", "property": "scale", "keys": [[0, 1], [0.25, 1.2], [0.5, 1]]}],
     "events": [{"time": 0.5, "function": "HitDone"}]},
    {"name": "Wave", "length": 1, "loop": true,
     "tracks": [{"path": "Arm", "property": "rotation.z", "keys": [[0, 90], [1, 90]]}]}
  ],
  "layers": [
    {"name": "Body", "default": "Work",
     "states": [{"name": "Work", "clip": "Work"}, {"name": "Sleep", "clip": "Sleep"}, {"name": "Hit", "clip": "Hit"}],
     "transitions": [
       {"from": "Work", "to": "Sleep", "conditions": [{"mode": "if", "parameter": "Sleep"}], "duration": 0},
       {"to": "Hit", "conditions": [{"mode": "if", "parameter": "Slap"}], "duration": 0},
       {"from": "Hit", "to": "Work", "exitTime": 1, "duration": 0.5}
     ]},
    {"name": "Upper", "weight": 0, "states": [{"name": "None"}, {"name": "Wave", "clip": "Wave"}]}
  ]
})";

// Sits on the same object as the animator and logs events in the order they arrive, so a test can
// compare a whole sequence at once. It can also call back into the animator while an event is
// being delivered, which is how a state change in the middle of a step is brought about.
struct Owner : Component, AnimationEventReceiver
{
    std::vector<std::string> calls;
    // Layer 0's playhead as seen from inside the callback, one entry per event while animator is
    // set. Clearing calls does not clear this list, so the two line up by index just until a test
    // clears one of them.
    std::vector<float> atTimes;
    Animator* animator = nullptr;
    // The state to jump to when CreateProduct arrives; empty leaves the animator alone.
    std::string playOnProduct;
    void OnAnimationEvent(const AnimationEvent& e) override
    {
        // A nonzero int is appended, so CreateProduct with 7 logs as "CreateProduct:7" while Lift,
        // which has none, logs bare.
        calls.push_back(e.function + (e.intParameter ? ":" + std::to_string(e.intParameter) : ""));
        // This reads where the step has brought the playhead, not the time written on the event:
        // 0.8 for an event at 0.75 when the steps are 0.1 long.
        if (animator) atTimes.push_back(animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
        // Play runs here while Advance is still handing out events, so the animator has to cope
        // with its state changing under it.
        if (e.function == "CreateProduct" && !playOnProduct.empty()) animator->Play(playOnProduct);
    }
};

// Builds a fresh worker for each test, with children named Arm and Face because the track paths in
// kWorker look for those names. The raw pointers are plain handles that the fixture never deletes.
class Engine_Animator : public ::testing::Test
{
protected:
    Engine engine;
    GameObject* worker = nullptr;
    Transform* arm = nullptr;
    SpriteRenderer* face = nullptr;
    Animator* animator = nullptr;
    Owner* owner = nullptr;
    // Held as shared pointers so that a test can check by identity which of the two sprites the
    // face shows.
    SpritePtr awake = std::make_shared<Sprite>(Sprite{"awake"});
    SpritePtr asleep = std::make_shared<Sprite>(Sprite{"asleep"});

    // The children, the owner and the sprite resolver are all in place before the controller is
    // set, so whatever it looks up from then on is there to be found.
    void SetUp() override
    {
        std::string error;
        auto controller = AnimatorController::FromJson(kWorker, error);
        // A fatal failure in SetUp makes the test body be skipped, so a broken kWorker shows its
        // parse error instead of a null controller later.
        ASSERT_TRUE(controller) << error;
        worker = GameObject::Create("worker");
        arm = &GameObject::Create("Arm", &worker->GetTransform())->GetTransform();
        face = &GameObject::Create("Face", &worker->GetTransform())->AddComponent<SpriteRenderer>();
        face->sprite = awake;
        owner = &worker->AddComponent<Owner>();
        animator = &worker->AddComponent<Animator>();
        owner->animator = animator;
        // Every name other than "awake" gives the asleep sprite, which is enough for the two names
        // in the Sleep clip. The resolver captures the fixture and reads its sprites when called.
        animator->spriteResolver = [this](const std::string& name)
        { return name == "awake" ? awake : asleep; };
        animator->SetController(controller);
    }
    // Advances in equal steps, rounding a part step up: 0.12 s at 0.05 takes three steps and so
    // plays 0.15 s.
    void Run(float seconds, float step = 0.05f)
    {
        // Adding a float step repeatedly can land just under the target and cause one step too
        // many; the small margin keeps 0.7 s at 0.1 to seven steps.
        for (float t = 0; t < seconds - 1e-4f; t += step)
            animator->Advance(step);
    }
};

} // namespace

TEST_F(Engine_Animator, EventsFireAtTheirClipTimesOncePerLoop)
{
    Run(0.7f, 0.1f);
    // Lift sits at time 0 and is delivered by the first step, though the clip lists it second.
    // Seven steps end near 0.7, short of CreateProduct at 0.75.
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"Lift"}));
    Run(0.1f, 0.1f);
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"Lift", "CreateProduct:7"}));
    ASSERT_EQ(owner->atTimes.size(), 2u);
    EXPECT_NEAR(owner->atTimes[1], 0.8f, 1e-4f); // the first frame that passed 0.75 s
    // Two more loops in one long step: each event twice, in clip order per loop.
    owner->calls.clear();
    // The playhead goes from 0.8 to 2.8, passing Lift at 1 and 2 and CreateProduct at 1.75 and
    // 2.75.
    animator->Advance(2.0f);
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"Lift", "CreateProduct:7", "Lift", "CreateProduct:7"}));
    // The half-way key of the arm: 40 degrees.
    animator->Play("Work", 0, 0.5f);
    // A zero step writes the pose for the new position without moving the playhead away from the
    // key at 0.5 s.
    animator->Advance(0);
    EXPECT_NEAR(arm->GetLocalEulerAngles().z, 40, 1e-3f);
}

TEST_F(Engine_Animator, AnEventThatChangesStateEndsThatStepsEvents)
{
    owner->playOnProduct = "Sleep";
    animator->Advance(1.9f); // would pass Lift, CreateProduct, Lift, CreateProduct...
    // The jump at 0.75 drops the rest of the old clip's events in this step, so the Lift at 1 and
    // the CreateProduct at 1.75 are missing.
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"Lift", "CreateProduct:7"}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Sleep"));
    animator->Advance(0.1f);
    // Sleep's single sprite key holds index 1, which is "asleep" in the track's list, counted from
    // zero.
    EXPECT_EQ(face->sprite, asleep);
    // Euler angles may come back as 340 instead of -20; DeltaAngle from 0 brings both to -20.
    EXPECT_NEAR(Mathf::DeltaAngle(0, arm->GetLocalEulerAngles().z), -20, 1e-3f);
}

TEST_F(Engine_Animator, ParametersDriveTransitionsAndTriggersAreUsedUp)
{
    animator->SetBool("Sleep", true);
    animator->Advance(0.05f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Sleep"));
    // The transition to Hit names no "from" state, so it can start from Sleep as well as from
    // Work.
    animator->SetTrigger("Slap");
    animator->Advance(0.05f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hit"));
    // Taking the transition uses the trigger up. If it stayed set, the same transition could fire
    // again.
    EXPECT_FALSE(animator->GetBool("Slap"));
    // Cleared before Hit hands back to Work, since Work's own transition would otherwise be open
    // to lead to Sleep again.
    animator->SetBool("Sleep", false);
    // Hit plays to its end (and says so), then fades back to work over 0.5 s.
    Run(0.55f);
    // Eleven steps of 0.05 carry Hit past its end at 0.5 s, where HitDone lies, so an event on the
    // last moment of a clip must still be sent. The list is searched, not compared whole, because
    // Work's events can be in it too.
    EXPECT_NE(std::find(owner->calls.begin(), owner->calls.end(), "HitDone"), owner->calls.end());
    // During a fade the current state is already the one being faded to.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Work"));
    EXPECT_TRUE(animator->IsInTransition(0));
    Run(0.5f);
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(Engine_Animator, CrossFadesBlendAndLayersOverride)
{
    animator->Play("Sleep");
    animator->Advance(0.01f); // arm at -20
    // Fades over 0.5 s, with Work entered 0.5 s into its clip.
    animator->CrossFadeInFixedTime("Work", 0.5f, 0, 0.5f);
    animator->Advance(0.25f); // half way: between -20 and the work pose (about 40 - a little)
    // After 0.25 s Work has reached 0.75 s, where a straight line from 40 to 0 gives 20. Half of
    // that and half of -20 make 0, well inside the bounds below.
    const float z = Mathf::DeltaAngle(0, arm->GetLocalEulerAngles().z);
    EXPECT_GT(z, -5);
    EXPECT_LT(z, 20);
    // The upper layer at full weight overrides the arm; at half weight it is half way.
    animator->Play("Wave", 1);
    // The controller gives this layer weight 0, so Wave would not show on the arm without this.
    animator->SetLayerWeight(1, 1);
    // Long enough to finish the 0.25 s left of the fade below. Wave holds 90 throughout, so its
    // own time does not matter.
    animator->Advance(1.0f);
    EXPECT_NEAR(arm->GetLocalEulerAngles().z, 90, 1e-3f);
    animator->Play("Work", 0, 0); // arm 0 at the loop's start
    animator->SetLayerWeight(1, 0.5f);
    animator->Advance(0);
    // Half weight takes the arm from the lower layer's 0 half of the way to 90, which is 45.
    EXPECT_NEAR(arm->GetLocalEulerAngles().z, 45, 1e-3f);
}

TEST_F(Engine_Animator, UnknownStatesAndBadControllersAreRefusedWithTheirPlace)
{
    EXPECT_FALSE(animator->Play("Dance"));
    // A refused Play leaves the running state as it was.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Work"));
    EXPECT_TRUE(animator->HasState(1, "Wave"));
    EXPECT_EQ(animator->GetCurrentClip(0)->name, "Work");

    // One faulty controller and the text its error must begin with: the path to the faulty value,
    // with list places counted from zero, or the parser's own message when the text is not JSON.
    struct Bad
    {
        const char* text;
        const char* where;
    };
    // The number cases fail at different stages. 1e400 does not fit a double, so the parser stops
    // at column 24, where the number starts. 1e300 fits a double but not a float, so the weight is
    // named instead. 3e9 is above 2147483647, the largest 32-bit int.
    for (
        const Bad& b : {
            Bad{R"({"layers": []})", "layers: needs at least one layer"},
            Bad{R"({"clips": [{"name": "A", "length": 1, "events": [{"time": 2, "function": "F"}]}],
                     "layers": [{"states": [{"name": "S", "clip": "A"}]}]})",
                "clips[0].events[0].time: the time lies outside the clip"},
            Bad{R"({"clips": [{"name": "A", "length": 1, "tracks": [{"property": "rotation.q", "keys": [[0, 1]]}]}],
                     "layers": [{"states": [{"name": "S"}]}]})",
                "clips[0].tracks[0].property: 'rotation.q' is not a property a track can move"},
            Bad{R"({"layers": [{"states": [{"name": "S", "clip": "Nope"}]}]})",
                "layers[0].states[0].clip: no clip is named 'Nope'"},
            Bad{R"({"layers": [{"states": [{"name": "S"}], "transitions": [{"to": "S",
                     "conditions": [{"mode": "if", "parameter": "Go"}]}]}]})",
                "layers[0].transitions[0].conditions[0].parameter: no parameter is named 'Go'"},
            Bad{"{not json", "not JSON"},
            // Numbers past a double, a float or an int are errors with their place, never an abort.
            Bad{R"({"layers": [{"weight": 1e400, "states": [{"name": "S"}]}]})",
                "not JSON: line 1, column 24"},
            Bad{R"({"layers": [{"weight": 1e300, "states": [{"name": "S"}]}]})",
                "layers[0].weight: the number is too large"},
            Bad{R"({"parameters": 5, "layers": []})", "parameters: a list is needed"},
            // The places of a clip's keys, sprites and settings, told only when one is wrong.
            Bad{R"({"clips": [{"name": "A", "length": 1, "tracks": [{"property": "scale", "keys": [[0, 1], [0.5, "x"]]}]}],
                     "layers": [{"states": [{"name": "S"}]}]})",
                "clips[0].tracks[0].keys[1][1]: a number is needed"},
            Bad{R"({"clips": [{"name": "A", "length": 1, "tracks": [{"property": "scale", "keys": [[0.5, 1], [0.25, 2]]}]}],
                     "layers": [{"states": [{"name": "S"}]}]})",
                "clips[0].tracks[0].keys[1]: keys must go forward in time"},
            Bad{R"({"clips": [{"name": "A", "length": 1, "tracks": [{"property": "scale", "keys": [[0, 1, 2]]}]}],
                     "layers": [{"states": [{"name": "S"}]}]})",
                "clips[0].tracks[0].keys[0]: a key is [time, value]"},
            Bad{R"({"clips": [{"name": "A", "length": 1, "tracks": [{"property": "sprite", "sprites": ["a", 3], "keys": [[0, 0]]}]}],
                     "layers": [{"states": [{"name": "S"}]}]})",
                "clips[0].tracks[0].sprites[1]: a text is needed"},
            Bad{R"({"clips": [{"name": "A", "length": 1, "tracks": [{"property": 7, "keys": [[0, 0]]}]}],
                     "layers": [{"states": [{"name": "S"}]}]})",
                "clips[0].tracks[0].property: a text is needed"},
            Bad{R"({"clips": [{"name": "A", "length": 1, "loop": 1}], "layers": [{"states": [{"name": "S"}]}]})",
                "clips[0].loop: true or false is needed"},
            Bad{R"({"clips": [{"name": "A", "length": 1, "events": [{"time": 0, "function": "F", "int": 3e9}]}],
                     "layers": [{"states": [{"name": "S"}]}]})",
                "clips[0].events[0].int: the number does not fit 32 bits"},
        })
    {
        // Declared inside the loop so that one case's message cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(AnimatorController::FromJson(b.text, error));
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // prefix test that lets the message go on after the expected text.
        EXPECT_EQ(error.rfind(b.where, 0), 0u) << error;
    }
}
