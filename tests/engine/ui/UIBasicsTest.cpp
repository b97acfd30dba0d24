// Rect transforms, canvas scaling, draw order and pointer dispatch of the UI toolkit.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"

using namespace engine;
using namespace engine::ui;

namespace
{
// Input and Screen are set through static calls, so what one test leaves behind, such as a resized
// screen, would carry into the next. SetUp puts both back before each test. The 540 by 960 size is
// relied on throughout: {270, 480} in the tap tests is its centre.
class Engine_UI : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Input::Reset();
        Screen::SetSize(540, 960);
    }
    // A member of the fixture, so it is constructed before SetUp runs and lasts until the test
    // body has finished. The objects a test creates need it for all of that time.
    Engine engine;
};
} // namespace

TEST_F(Engine_UI, AnchorsPivotAndSizeDeltaFollowTheParentBox)
{
    GameObject* parent = CreateUIObject("p");
    RectOf(parent).SetSizeDelta({400, 200});
    GameObject* child = CreateUIObject("c", &parent->GetTransform());
    RectTransform& rt = RectOf(child);
    rt.SetAnchors({0, 0}, {1, 0}); // stretch along the bottom edge
    rt.SetPivot({0.5f, 0});
    // The size delta is added to the span between the anchors. Across, the anchors cover the
    // parent's 400, so the width is 400 - 20 = 380. Upwards they coincide, so the height is just
    // the 50.
    rt.SetSizeDelta({-20, 50});
    rt.SetAnchoredPosition({0, 10});
    EXPECT_FLOAT_EQ(rt.GetRect().width, 380);
    EXPECT_FLOAT_EQ(rt.GetRect().height, 50);
    EXPECT_FLOAT_EQ(rt.GetLocalPosition().y, -90); // parent bottom is -100, plus 10
    // Only the parent changes here, and the child must follow without being touched: width 600 -
    // 20 = 580, and the parent's bottom edge is now at -200, so y is -200 + 10 = -190.
    RectOf(parent).SetSizeDelta({600, 400});
    EXPECT_FLOAT_EQ(rt.GetRect().width, 580);
    EXPECT_FLOAT_EQ(rt.GetLocalPosition().y, -190);
    // The pivot is in the middle across, so the missing 20 units are shared between both sides:
    // the left edge sits 10 inside the parent and the right edge 10 inside, which reads as -10.
    EXPECT_FLOAT_EQ(rt.GetOffsetMin().x, 10);
    EXPECT_FLOAT_EQ(rt.GetOffsetMax().x, -10);
    // Corner 0 is the bottom left and corner 2 the top right. Left is the parent's -300 plus 10;
    // top is the child's bottom at -190 plus its height of 50, which gives -140.
    const auto corners = rt.GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, -290);
    EXPECT_FLOAT_EQ(corners[2].y, -140);
}

TEST_F(Engine_UI, ScalerFitsTheReferenceResolution)
{
    GameObject* canvas = CreateRootCanvas("c");
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    // These expectations amount to a reference of 1080 by 1920. At 540 by 960 both ratios are 0.5.
    // At 540 by 1920 the width gives 540 / 1080 = 0.5 and the height 1920 / 1920 = 1, so the two
    // ends of the match setting can be told apart.
    EXPECT_NEAR(scaler->ComputeScale({540, 960}), 0.5f, 1e-5);
    scaler->matchWidthOrHeight = 0;
    EXPECT_NEAR(scaler->ComputeScale({540, 1920}), 0.5f, 1e-5);
    scaler->matchWidthOrHeight = 1;
    EXPECT_NEAR(scaler->ComputeScale({540, 1920}), 1.0f, 1e-5);
    scaler->matchWidthOrHeight = 0.5f;
    scaler->Apply();
    // After Apply, the root canvas covers the screen in world space with one unit to a pixel and
    // its bottom left corner at the origin. That is why screen points can be compared with world
    // corners directly.
    const auto c = RectOf(canvas).GetWorldCorners();
    EXPECT_NEAR(c[0].x, 0, 1e-3);
    EXPECT_NEAR(c[2].x, 540, 1e-3);
    EXPECT_NEAR(c[2].y, 960, 1e-3);
}

// The scale a scaler applies is kept between frames: each input it was worked out from, changed alone,
// must give what working it out afresh gives, on the canvas and in its box.
TEST_F(Engine_UI, TheAppliedScaleFollowsTheScreenTheReferenceAndTheMatch)
{
    GameObject* canvas = CreateRootCanvas("c");
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    struct Case
    {
        const char* change;
        std::function<void()> make;
    };
    // The cases build on each other, so their order matters. For example, matching the width
    // happens with a 1920 by 1080 screen and a 720 by 1280 reference, giving 1920 / 720 = 2.67.
    // Matching the height then changes only the match, giving 1080 / 1280 = 0.84.
    const Case cases[] = {
        {"as made", [] {}},
        {"a wider screen", [] { Screen::SetSize(1080, 960); }},
        {"a landscape screen", [] { Screen::SetSize(1920, 1080); }},
        {"another reference",
         [&] {
             scaler->referenceResolution = {720, 1280};
         }},
        {"matching the width", [&] { scaler->matchWidthOrHeight = 0; }},
        {"matching the height", [&] { scaler->matchWidthOrHeight = 1; }},
        {"back to the first screen", [] { Screen::SetSize(540, 960); }},
    };
    for (const Case& k : cases)
    {
        k.make();
        engine.Step(1.0 / 60);
        const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        const float s =
            CanvasScaler::ComputeScale(screen, scaler->referenceResolution, scaler->matchWidthOrHeight);
        // Exact equality is possible because the expected scale comes from the same static
        // function with the current inputs. A scale kept from the case before would differ.
        EXPECT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), s) << k.change;
        EXPECT_EQ(RectOf(canvas).GetLocalScale(), (Vector3{s, s, 1})) << k.change;
        // The box is the screen divided by the scale, so that box times scale covers the screen
        // again. In the last case the scale is 960 / 1280 = 0.75 and the box 720 by 1280.
        EXPECT_EQ(RectOf(canvas).GetSizeDelta(), (Vector2{screen.x / s, screen.y / s})) << k.change;
    }
}

TEST_F(Engine_UI, TapReachesExactlyTheTopmostRaycastTarget)
{
    GameObject* low = CreateRootCanvas("low", 0);
    GameObject* high = CreateRootCanvas("high", 10);
    int lowClicks = 0, highClicks = 0, backClicks = 0;
    auto makeButton = [](GameObject* parent, const char* name, int& counter)
    {
        GameObject* go = CreateUIObject(name, &parent->GetTransform());
        RectOf(go).SetSizeDelta({400, 200});
        go->AddComponent<Image>();
        // Capturing the reference parameter binds to the caller's int, not to the parameter
        // itself, so the listener still counts correctly after makeButton has returned. The
        // counters must outlive the frames that are run.
        go->AddComponent<Button>().onClick.AddListener([&counter] { ++counter; });
        return go;
    };
    makeButton(high, "front", highClicks);
    makeButton(low, "back", lowClicks);
    // A later sibling in the same canvas draws on top of the earlier one.
    GameObject* under = makeButton(low, "under", backClicks);
    // This button was made last but is moved to the front of the sibling list, so it has to come
    // out below "back". An order taken from creation would fail the hit list further down.
    under->GetTransform().SetAsFirstSibling();
    engine.Step(1.0 / 60); // canvases take their size
    // At a scale of 0.5 each 400 by 200 button covers 200 by 100 pixels around the centre, x from
    // 170 to 370 and y from 430 to 530. All three lie under this point, and {10, 10} misses them
    // all.
    Input::InjectTap({270, 480});
    engine.RunFrames(3, 1.0 / 60);
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);
    EXPECT_EQ(backClicks, 0);
    ASSERT_NE(EventSystem::Current(), nullptr);
    const auto hits = EventSystem::Current()->RaycastAll({270, 480});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->GetName(), "front");
    EXPECT_EQ(hits[1].gameObject->GetName(), "back");
    EXPECT_EQ(hits[2].gameObject->GetName(), "under");
    // Outside every button: nothing is hit.
    Input::InjectTap({10, 10});
    engine.RunFrames(3, 1.0 / 60);
    EXPECT_EQ(highClicks, 1);
}

TEST_F(Engine_UI, GroupsBlockRaycastsAndDisabledButtonsIgnoreTaps)
{
    GameObject* canvas = CreateRootCanvas("c");
    GameObject* go = CreateUIObject("b", &canvas->GetTransform());
    RectOf(go).SetSizeDelta({400, 200});
    go->AddComponent<Image>();
    int clicks = 0;
    auto& button = go->AddComponent<Button>();
    button.onClick.AddListener([&] { ++clicks; });
    auto& group = canvas->AddComponent<CanvasGroup>();
    // The group sits on the canvas, above the button, so the flag has to reach down to its
    // descendants. The button itself is still interactable: the tap is lost because the ray finds
    // no target.
    group.blocksRaycasts = false;
    engine.Step(1.0 / 60);
    Input::InjectTap({270, 480});
    engine.RunFrames(3, 1.0 / 60);
    EXPECT_EQ(clicks, 0);
    group.blocksRaycasts = true;
    // Rays hit the button again here, so this tap is refused by the button's own state and not by
    // the group.
    button.SetInteractable(false);
    Input::InjectTap({270, 480});
    engine.RunFrames(3, 1.0 / 60);
    EXPECT_EQ(clicks, 0);
    button.SetInteractable(true);
    Input::InjectTap({270, 480});
    engine.RunFrames(3, 1.0 / 60);
    // The count runs over all three taps, so exactly 1 also shows that the two refused taps were
    // not held back and delivered once the button was enabled.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Engine_UI, DragPastTheThresholdCancelsTheClick)
{
    // Counts the drag callbacks. It sits on the panel while the press lands on the button, a child
    // of that panel, so the drag has to find its handler further up the hierarchy.
    struct Dragger : Component, IBeginDragHandler, IDragHandler, IEndDragHandler
    {
        int begin = 0, drags = 0, end = 0;
        void OnBeginDrag(PointerEventData&) override { ++begin; }
        void OnDrag(PointerEventData&) override { ++drags; }
        void OnEndDrag(PointerEventData&) override { ++end; }
    };
    GameObject* canvas = CreateRootCanvas("c");
    GameObject* panel = CreateUIObject("panel", &canvas->GetTransform());
    RectOf(panel).SetSizeDelta({1000, 1000});
    panel->AddComponent<Image>();
    auto& dragger = panel->AddComponent<Dragger>();
    GameObject* go = CreateUIObject("b", &panel->GetTransform());
    RectOf(go).SetSizeDelta({400, 200});
    go->AddComponent<Image>();
    int clicks = 0;
    go->AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    engine.Step(1.0 / 60);
    Input::Inject({InputEvent::Kind::PointerDown, 0, {270, 480}});
    engine.Step(1.0 / 60);
    Input::Inject({InputEvent::Kind::PointerMove, 0, {275, 480}});
    engine.Step(1.0 / 60);
    EXPECT_EQ(dragger.begin, 0); // under the threshold
    // 30 pixels from the press, this starts the drag. The point is still inside the button, which
    // spans x from 170 to 370, so the click is dropped because of the drag and not because the
    // pointer left the button.
    Input::Inject({InputEvent::Kind::PointerMove, 0, {300, 480}});
    engine.Step(1.0 / 60);
    Input::Inject({InputEvent::Kind::PointerUp, 0, {300, 480}});
    engine.RunFrames(2, 1.0 / 60);
    EXPECT_EQ(dragger.begin, 1);
    EXPECT_GE(dragger.drags, 1);
    EXPECT_EQ(dragger.end, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Engine_UI, UITemplatesHaveARectTransformAtTheirRoot)
{
    // The builder already calls RectOf on the root it is given, so the root needs its
    // RectTransform before the builder runs, not after.
    RegisterUITemplate("Assets/Test/UI/Panel.prefab",
                       [](GameObject& root)
                       {
                           RectOf(root).SetSizeDelta({300, 200});
                           CreateUIObject("Child", &root.GetTransform());
                       });
    GameObject* canvas = CreateRootCanvas("c");
    GameObject* panel = Instantiate("Assets/Test/UI/Panel.prefab", &canvas->GetTransform());
    ASSERT_NE(dynamic_cast<RectTransform*>(&panel->GetTransform()), nullptr);
    EXPECT_EQ(RectOf(panel).GetSize(), Vector2(300, 200));
    // Copying a live object is a second way to make an instance, apart from building by path. It
    // too must keep the RectTransform at the root and bring the child along.
    GameObject* copy = Instantiate(*panel, &canvas->GetTransform());
    ASSERT_NE(dynamic_cast<RectTransform*>(&copy->GetTransform()), nullptr);
    EXPECT_NE(copy->GetTransform().Find("Child"), nullptr);
}

// A control remembers the groups above it between frames: each change to the chain must still reach it.
TEST_F(Engine_UI, ControlsFollowTheGroupsAboveThemAsTheChainChanges)
{
    GameObject* canvas = CreateRootCanvas("c");
    GameObject* panel = CreateUIObject("panel", &canvas->GetTransform());
    GameObject* locked = CreateUIObject("locked", &canvas->GetTransform());
    GameObject* go = CreateUIObject("b", &panel->GetTransform());
    go->AddComponent<Image>();
    auto& button = go->AddComponent<Button>();
    // Runs one frame before asking, so each expectation covers what the button remembers across
    // frames and not just a chain read for the first time.
    auto step = [&]
    {
        engine.Step(1.0 / 60);
        return button.IsInteractable();
    };
    EXPECT_TRUE(step());
    auto& lockedGroup = locked->AddComponent<CanvasGroup>();
    lockedGroup.interactable = false;
    EXPECT_TRUE(step()); // not above the button
    go->GetTransform().SetParent(&locked->GetTransform());
    EXPECT_FALSE(step()) << "moved under a locked group";
    lockedGroup.interactable = true;
    EXPECT_TRUE(step()) << "the group's own flag is read as it is";
    lockedGroup.interactable = false;
    auto& own = go->AddComponent<CanvasGroup>();
    // The search upwards stops at this group, so the locked group above no longer counts.
    // Disabling the component next takes the stop away, and the lock applies again.
    own.ignoreParentGroups = true;
    EXPECT_TRUE(step()) << "a group added on the button that ignores its parents";
    own.SetEnabled(false);
    EXPECT_FALSE(step()) << "a disabled group counts for nothing";
    // The reference "own" is dead from here on. Switching the parent off and on then sends the
    // button through deactivation, after which it must still find the locked group.
    DestroyImmediate(&own);
    locked->SetActive(false);
    locked->SetActive(true);
    EXPECT_FALSE(step());
    DestroyImmediate(&lockedGroup);
    EXPECT_TRUE(step()) << "the destroyed group no longer locks it";
    // The move comes first and the group second, so the button has already left its old chain when
    // the new parent gains a group.
    go->GetTransform().SetParent(&panel->GetTransform());
    panel->AddComponent<CanvasGroup>().interactable = false;
    EXPECT_FALSE(step()) << "a group added above after the move";
}

// A canvas keeps what it learnt of the chain above it. After each change below, whether it is a root, the
// canvas it sorts under and whether it takes the screen's box must be what a fresh walk of the chain gives.
TEST_F(Engine_UI, ACanvasFollowsTheCanvasesAboveItAsTheChainChanges)
{
    GameObject* top = CreateRootCanvas("top");
    GameObject* middle = CreateUIObject("middle", &top->GetTransform());
    GameObject* holder = CreateUIObject("holder", &middle->GetTransform());
    GameObject* loose = GameObject::Create("loose");
    Canvas& inner = holder->AddComponent<Canvas>();
    Canvas& outer = *top->GetComponent<Canvas>();
    // The yardstick: it walks the live parents on every call and keeps nothing. It starts at the
    // holder's parent, so the inner canvas does not find itself, and it passes over disabled
    // canvases. A null result means the inner canvas is a root.
    const auto walked = [&]() -> const Canvas*
    {
        for (Transform* t = holder->GetTransform().GetParent(); t; t = t->GetParent())
            if (Canvas* c = t->GetGameObject().GetComponent<Canvas>(); c && c->IsEnabled()) return c;
        return nullptr;
    };
    const auto check = [&](const char* change)
    {
        engine.Step(1.0 / 60);
        const Canvas* above = walked();
        EXPECT_EQ(inner.IsRootCanvas(), above == nullptr) << change;
        EXPECT_EQ(&inner.SortingCanvas(), above ? &above->SortingCanvas() : &inner) << change;
        // A root canvas without a scaler covers the screen; a nested one keeps the box it was given.
        const bool screenBox = RectOf(holder).GetSizeDelta() == Vector2{540, 960};
        EXPECT_EQ(screenBox, !above && !holder->GetComponent<CanvasScaler>()) << change;
        // Shrinks the box for the next round. Without this, a 540 by 960 box left from an earlier
        // check could pass for one set in this frame, or make a nested canvas look as if it had
        // taken the screen's size.
        RectOf(holder).SetSizeDelta({10, 10});
    };
    check("nested under the top canvas");
    outer.SetEnabled(false);
    check("the top canvas disabled");
    outer.SetEnabled(true);
    check("enabled again");
    Canvas& between = middle->AddComponent<Canvas>();
    check("a canvas added between");
    between.SetEnabled(false);
    check("the one between disabled");
    outer.SetEnabled(false);
    check("both above disabled");
    between.SetEnabled(true);
    check("the one between enabled while the top is off");
    outer.SetEnabled(true);
    DestroyImmediate(&between);
    check("the one between destroyed");
    holder->GetTransform().SetParent(&loose->GetTransform());
    check("moved under an object without a canvas");
    loose->AddComponent<Canvas>();
    check("a canvas added on the new parent");
    holder->GetTransform().SetParent(nullptr);
    check("moved to the scene's root");
    // The canvas is a root again here, yet the plain screen size is no longer expected, since the
    // scaler beside it decides the box.
    holder->AddComponent<CanvasScaler>();
    check("a scaler beside it");
    holder->GetTransform().SetParent(&middle->GetTransform());
    check("back under the top canvas with its scaler");
}

// The raycasts' order is kept from frame to frame. Each change below reaches it by another road (activity,
// enabled flags, plain fields, sibling order, parents, new children, destroyed components, boxes that move
// a clip), and the next frame's hits must be what a freshly built order gives.
TEST_F(Engine_UI, TheKeptHitOrderFollowsEveryChangeItWasBuiltFrom)
{
    GameObject* low = CreateRootCanvas("low", 0);
    GameObject* high = CreateRootCanvas("high", 10);
    auto box = [](GameObject* parent, const char* name)
    {
        GameObject* go = CreateUIObject(name, &parent->GetTransform());
        RectOf(go).SetSizeDelta({400, 200});
        go->AddComponent<Image>();
        return go;
    };
    GameObject* a = box(low, "a");
    box(low, "b");
    GameObject* c = box(high, "c");
    // The holder has no graphic, so it does not show up in the hits itself. It only carries the
    // child and the mask that later cases add.
    GameObject* holder = CreateUIObject("holder", &high->GetTransform());
    RectOf(holder).SetSizeDelta({400, 200});
    GameObject* outer = CreateUIObject("outer");
    auto* group = &high->AddComponent<CanvasGroup>();
    RectMask2D* mask = nullptr;
    engine.Step(1.0 / 60);
    // Lists the hit names from the topmost down, each followed by a space. The trailing space is
    // part of the expected strings, and the loop below cuts at the first one to get the top name.
    auto hits = []
    {
        std::string names;
        for (const RaycastResult& h : EventSystem::Current()->RaycastAll({270, 480}))
            names += h.gameObject->GetName() + " ";
        return names;
    };
    struct Case
    {
        const char* change;
        std::function<void()> make;
        const char* hits;
    };
    // Each case starts from the state the one before left, so inserting or moving one changes the
    // expected hits after it. The pointers group and mask are shared too: they are set again when
    // a component is added and must not be used between its destruction and that point.
    const Case cases[] = {
        {"nothing", [] {}, "c b a "},
        {"an object switched off", [&] { c->SetActive(false); }, "b a "},
        {"and on again", [&] { c->SetActive(true); }, "c b a "},
        {"a group that lets rays through", [&] { group->blocksRaycasts = false; }, "b a "},
        {"that group disabled", [&] { group->SetEnabled(false); }, "c b a "},
        {"and enabled", [&] { group->SetEnabled(true); }, "b a "},
        {"that group destroyed", [&] { DestroyImmediate(group); }, "c b a "},
        {"a group added", [&] { (group = &high->AddComponent<CanvasGroup>())->blocksRaycasts = false; },
         "b a "},
        {"and destroyed at the frame's end", [&] { Destroy(group); }, "c b a "},
        {"siblings reordered", [&] { a->GetTransform().SetAsLastSibling(); }, "c a b "},
        {"moved to the other canvas", [&] { a->GetTransform().SetParent(&high->GetTransform(), false); },
         "a c b "},
        {"a canvas's sorting order", [&] { high->GetComponent<Canvas>()->sortingOrder = -1; }, "b a c "},
        {"a child made under a kept object", [&] { box(holder, "d"); }, "b a d c "},
        {"a rect mask over it", [&] { mask = &holder->AddComponent<RectMask2D>(); }, "b a d c "},
        {"the mask's box moved off the point, the child kept in place",
         [&]
         {
             // The mask now spans 95 to 105 across, measured from the canvas centre, where the ray
             // falls. The child is shifted by -100 to cancel the move, so its own box still covers
             // the point and only the clip can remove it from the hits.
             RectOf(holder).SetSizeDelta({10, 10});
             RectOf(holder).SetAnchoredPosition({100, 0});
             RectOf(holder->GetTransform().GetChild(0)->GetGameObject()).SetAnchoredPosition({-100, 0});
         },
         "b a c "},
        {"the mask padded back over the point",
         [&] {
             // The padding has to push the mask's left edge outwards, from 95 to 95 - 200 = -105,
             // which brings the point at 0 back inside and the child back into the hits.
             mask->padding = {200, 0, 0, 0};
         },
         "b a d c "},
        {"the mask unpadded and destroyed",
         [&]
         {
             mask->padding = {};
             DestroyImmediate(mask);
         },
         "b a d c "},
        {"a canvas put under a plain object",
         [&] { low->GetTransform().SetParent(&outer->GetTransform(), false); }, "b a d c "},
        {"a group above that canvas", [&] { outer->AddComponent<CanvasGroup>().blocksRaycasts = false; },
         "a d c "},
    };
    for (const Case& k : cases)
    {
        k.make();
        // The order is made once a frame: what a frame's end destroys shows in the frame after it.
        engine.RunFrames(2, 1.0 / 60);
        EXPECT_EQ(hits(), k.hits) << k.change;
        // Drops the kept order so that the same question is answered from a new build. If only the
        // check before this fails, the kept order was stale; if both fail, the order is built
        // wrongly or the table is wrong.
        UISystem::Invalidate();
        EXPECT_EQ(hits(), k.hits) << k.change << ", built afresh";
        // What a pointer is over is the topmost of those hits.
        const GameObject* top = EventSystem::Current()->RaycastTop({270, 480});
        const std::string first = std::string(k.hits).substr(0, std::string(k.hits).find(' '));
        EXPECT_EQ(top ? top->GetName() : "", first) << k.change;
    }
    EXPECT_EQ(EventSystem::Current()->RaycastTop({-50, -50}), nullptr) << "off every box";
}
