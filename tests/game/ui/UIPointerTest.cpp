// Taps on forms: only the topmost raycast target takes a tap; click listeners, pass-through and fades.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/FormTestRig.h"
#include "game/ui/UGUIEventListener.h"
#include "game/ui/UGuiForm.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/UIExtension.h"
#include "game/ui/forms/SelectionDialogUI.h"

using namespace Quindle;
using engine::GameObject;
using engine::Vector2;

namespace
{
// A form without behaviour of its own. The template puts it on the root, so that the opened object
// carries a UGuiForm.
struct MainScreen : UGuiForm
{
};

// Each test starts with the main screen open and worldClicks at 0. The button fills the screen, so
// worldClicks tells whether a tap got past everything that lies above the form.
class Game_UIPointer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A main screen that is one big button.
        engine::ui::RegisterUITemplate(
            UIAssets::FormAssetName("UIMainForm#10000"),
            [this](GameObject& root)
            {
                root.AddComponent<MainScreen>();
                GameObject* button = engine::ui::CreateUIObject("WorldButton", &root.GetTransform());
                // Anchors from corner to corner with a zero size delta stretch the button over its
                // whole parent, so a tap anywhere meets it unless something covers it.
                engine::ui::RectOf(button).SetAnchors({0, 0}, {1, 1});
                engine::ui::RectOf(button).SetSizeDelta({0, 0});
                button->AddComponent<engine::ui::Image>();
                button->AddComponent<engine::ui::Button>().onClick.AddListener([this] { ++worldClicks; });
            });
        UIComponentExtend::OpenUIForm(rig.ui, UIFormType::UIMainForm);
        rig.Frame();
    }
    void Tap(Vector2 p)
    {
        // The tap is only injected here; the frames after it let it be handled before the caller
        // reads its counters.
        engine::Input::InjectTap(p);
        rig.Frames(3);
    }
    test::FormTestRig rig;
    int worldClicks = 0;
};

// Where a child lies on the screen (the canvas is at scale 1 on a 1080 x 1920 screen).
Vector2 Centre(engine::Transform& t)
{
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre. The cast is to a
    // reference: a transform that is no RectTransform throws std::bad_cast instead of giving a
    // null.
    const auto c = dynamic_cast<engine::ui::RectTransform&>(t).GetWorldCorners();
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}
} // namespace

TEST_F(Game_UIPointer, AnInjectedTapReachesExactlyTheTopmostRaycastTarget)
{
    Tap({540, 300});
    EXPECT_EQ(worldClicks, 1);

    int yes = 0, no = 0;
    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::SelectionDialog,
                                  framework::UserData(SelectionDialogData::Create(
                                      "?", "Yes", "No", nullptr, [&] { ++yes; }, [&] { ++no; })));
    // The dialog gets forty frames to open before its buttons are looked up and tapped.
    rig.Frames(40);
    auto* dialog =
        dynamic_cast<SelectionDialogUI*>(UIComponentExtend::GetUIForm(rig.ui, UIFormType::SelectionDialog));
    // An ASSERT, because the next line dereferences the pointer; an EXPECT would carry on with a
    // null.
    ASSERT_NE(dialog, nullptr);
    Tap(Centre(*dialog->panel->Find("YesButton")));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    // The full-screen button lies under YesButton too, so a count still at 1 shows that the tap
    // did not fall through the dialog.
    EXPECT_EQ(worldClicks, 1);
    // The dialog's mask covers the main screen while it is open, and nothing takes a tap on the mask.
    rig.Frames(5);
    Tap({540, 300});
    EXPECT_EQ(worldClicks, 1);
    // Once the dialog is gone, the same point that the mask covered reaches the main screen's
    // button again, which takes the count from 1 to 2.
    rig.Frames(30);
    EXPECT_FALSE(UIComponentExtend::HasUIForm(rig.ui, UIFormType::SelectionDialog));
    Tap({540, 300});
    EXPECT_EQ(worldClicks, 2);
}

TEST_F(Game_UIPointer, APassThroughHandsTheClickToWhatLiesUnder)
{
    // This canvas has to lie above the open form, or the form's full-screen button would take the
    // taps meant for the layers.
    GameObject* canvas = engine::ui::CreateRootCanvas("Overlay", 30000);
    std::vector<std::string> clicks;
    // Builds a 400 x 400 square that records its name when clicked. The squares share the middle
    // of the screen, (540, 960), and a later sibling lies over an earlier one, so the order of the
    // calls is the stacking order.
    auto layer = [&](const char* name)
    {
        GameObject* go = engine::ui::CreateUIObject(name, &canvas->GetTransform());
        engine::ui::RectOf(go).SetSizeDelta({400, 400});
        go->AddComponent<engine::ui::Image>();
        // The listener keeps a reference to clicks, which therefore has to outlive every tap of
        // this test.
        UGUIEventListener::Get(*go).onClick = [&clicks](GameObject& g) { clicks.push_back(g.GetName()); };
        return go;
    };
    layer("Bottom");
    layer("Middle");
    GameObject* top = layer("Top");
    auto& pass = top->AddComponent<UITouchPenetrate>();
    rig.Frame();
    Tap({540, 960});
    // The top takes the click, hands it on to the next one only; the main screen's button is not reached.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Top", "Middle"}));
    clicks.clear();
    // Without the one-layer limit the click goes on through every target below, the main screen's
    // button included. The first tap left worldClicks at 0, so the 1 expected below comes from
    // this tap alone.
    pass.PenetrateOneLayer = false;
    Tap({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Top", "Middle", "Bottom"}));
    EXPECT_EQ(worldClicks, 1);
    // Two pass-throughs over each other hand a click on once, not back and forth for ever.
    clicks.clear();
    // Middle now hands clicks on as well. If the click it gets from Top set off a second round,
    // Bottom or Top would show up twice in the list.
    canvas->GetTransform().Find("Middle")->GetGameObject().AddComponent<UITouchPenetrate>();
    Tap({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Top", "Middle", "Bottom"}));
}

TEST_F(Game_UIPointer, FadesReachTheirTargetAtOnceWithoutDuration)
{
    GameObject* go = engine::ui::CreateUIObject("Faded");
    auto& group = go->AddComponent<engine::ui::CanvasGroup>();
    auto& holder = go->AddComponent<engine::ui::Image>();
    // No frame runs between this call and the check, so a fade of zero duration has to set the
    // alpha inside StartRoutine itself.
    holder.StartRoutine(UIExtension::FadeToAlpha(&group, 0.25f, 0));
    EXPECT_FLOAT_EQ(group.alpha, 0.25f);
    float value = 0;
    holder.StartRoutine(UIExtension::SmoothValue(
        &holder, [&] { return value; }, [&](float v) { value = v; }, 1, 0.5f));
    // Fifteen frames are about half of the 0.5 s, so the value should be near 0.5. The twenty
    // after them run past the end, where it must be exactly 1 and not overshoot.
    rig.Frames(15);
    EXPECT_GT(value, 0.4f);
    EXPECT_LT(value, 0.6f);
    rig.Frames(20);
    EXPECT_FLOAT_EQ(value, 1);

    std::vector<std::string> names;
    GameObject* child = engine::ui::CreateUIObject("Child", &go->GetTransform());
    engine::ui::CreateUIObject("Grandchild", &child->GetTransform())->AddComponent<engine::ui::CanvasGroup>();
    // The walk includes the transform it is given and goes deeper than direct children. Child has
    // no CanvasGroup, so it is not reported, yet Grandchild below it is still found.
    UIExtension::DoWithChildren<engine::ui::CanvasGroup>(go->GetTransform(), [&](engine::ui::CanvasGroup& g)
                                                         { names.push_back(g.GetGameObject().GetName()); });
    EXPECT_EQ(names, (std::vector<std::string>{"Faded", "Grandchild"}));
}

TEST_F(Game_UIPointer, SnappingBringsAChildToTheScrollersOriginOnItsScrollingAxis)
{
    GameObject* canvas = engine::ui::CreateRootCanvas("Lists", 30000);
    GameObject* view = engine::ui::CreateUIObject("View", &canvas->GetTransform());
    engine::ui::RectOf(view).SetSizeDelta({600, 800});
    auto& scroller = view->AddComponent<engine::ui::ScrollRect>();
    // With only the vertical axis left to scroll, the snaps below may change the content's y but
    // never its x.
    scroller.horizontal = false;
    GameObject* content = engine::ui::CreateUIObject("Content", &view->GetTransform());
    engine::ui::RectOf(content).SetSizeDelta({600, 3000});
    // An x other than 0 makes a snap that resets or shifts the other axis visible.
    engine::ui::RectOf(content).SetAnchoredPosition({40, 0});
    scroller.content = &engine::ui::RectOf(content);
    GameObject* row = engine::ui::CreateUIObject("Row", &content->GetTransform());
    // The row lies 900 below the content's origin, so the content must move up by 0 - (-900) =
    // 900. The row's own x of 100 must leave no trace in the result.
    engine::ui::RectOf(row).SetAnchoredPosition({100, -900});
    const Vector2 at = UIExtension::SnapToPosition(scroller, engine::ui::RectOf(row));
    EXPECT_FLOAT_EQ(at.x, 40);  // not a scrolling axis: the content's own place
    EXPECT_FLOAT_EQ(at.y, 900); // the row comes up to the origin
    UIExtension::SnapTo(scroller, engine::ui::RectOf(row));
    EXPECT_EQ(engine::ui::RectOf(content).GetAnchoredPosition(), Vector2(40, 900));
    // A given offset replaces y outright, so 900 becomes 120 and is not added to; x stays at 40 as
    // before.
    UIExtension::SnapToFixedPosition(scroller, 120, true);
    EXPECT_EQ(engine::ui::RectOf(content).GetAnchoredPosition(), Vector2(40, 120));

    auto& slider = view->AddComponent<engine::ui::Slider>();
    // This overload drives the slider's own value and needs no getter or setter. Twenty frames
    // outlast its 0.25 s, so the end value must be met exactly.
    slider.StartRoutine(UIExtension::SmoothValue(&slider, 0.8f, 0.25f));
    rig.Frames(20);
    EXPECT_FLOAT_EQ(slider.GetValue(), 0.8f);
}
