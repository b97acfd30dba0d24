// Scroll views, sliders, toggles, input fields and masked raycasts, driven by injected pointer and key input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIFactory.h"

using namespace engine;
using namespace engine::ui;

namespace
{
constexpr double kDt = 1.0 / 60;

// The screen is half the reference resolution, so one screen pixel is two canvas units; the canvas
// centre is the screen centre (270, 480).
class Engine_UIWidgets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Input::Reset();
        Screen::SetSize(540, 960);
        canvas = CreateRootCanvas("canvas");
    }
    GameObject* Box(const char* name, GameObject* parent, Vector2 size, bool image = true)
    {
        GameObject* go = CreateUIObject(name, &parent->GetTransform());
        RectOf(go).SetSizeDelta(size);
        if (image) go->AddComponent<Image>();
        return go;
    }
    void Press(Vector2 p) { Input::Inject({InputEvent::Kind::PointerDown, 0, p}); }
    void Move(Vector2 p) { Input::Inject({InputEvent::Kind::PointerMove, 0, p}); }
    void Release(Vector2 p) { Input::Inject({InputEvent::Kind::PointerUp, 0, p}); }
    void Type(const std::string& s)
    {
        InputEvent e;
        e.kind = InputEvent::Kind::Text;
        e.text = s;
        Input::Inject(e);
    }
    void Key(KeyCode k)
    {
        InputEvent e;
        e.kind = InputEvent::Kind::KeyDown;
        e.key = k;
        Input::Inject(e);
        e.kind = InputEvent::Kind::KeyUp;
        Input::Inject(e);
    }
    void Step(int frames = 1) { engine.RunFrames(frames, kDt); }

    Engine engine;
    GameObject* canvas = nullptr;
};

struct ScrollView
{
    ScrollRect* scroll;
    RectTransform* content;
};

ScrollView MakeScrollView(GameObject* canvas, float contentHeight)
{
    GameObject* view = CreateUIObject("view", &canvas->GetTransform());
    RectOf(view).SetSizeDelta({400, 400});
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    GameObject* content = CreateUIObject("content", &view->GetTransform());
    RectTransform& c = RectOf(content);
    c.SetAnchors({0, 1}, {1, 1});
    c.SetPivot({0.5f, 1});
    c.SetSizeDelta({0, contentHeight});
    c.SetAnchoredPosition({0, 0});
    auto& scroll = view->AddComponent<ScrollRect>();
    scroll.content = &c;
    scroll.horizontal = false;
    return {&scroll, &c};
}
} // namespace

TEST_F(Engine_UIWidgets, ScrollNormalizedPositionRoundTripsAndClamps)
{
    ScrollView sv = MakeScrollView(canvas, 1000);
    Step();
    ScrollRect& s = *sv.scroll;
    EXPECT_NEAR(s.GetVerticalNormalizedPosition(), 1, 1e-5); // content top at the view's top
    s.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(sv.content->GetAnchoredPosition().y, 600, 1e-3); // its bottom at the view's bottom
    for (float v : {0.0f, 0.25f, 0.3f, 0.77f, 1.0f})
    {
        s.SetVerticalNormalizedPosition(v);
        EXPECT_NEAR(s.GetVerticalNormalizedPosition(), v, 1e-5);
    }
    // Frozen axes do not move.
    const float x = sv.content->GetAnchoredPosition().x;
    s.SetNormalizedPosition({0.5f, 0.5f});
    EXPECT_NEAR(sv.content->GetAnchoredPosition().x, x, 1e-5);

    s.movementType = ScrollRect::MovementType::Clamped;
    s.SetVerticalNormalizedPosition(1.5f);
    EXPECT_NEAR(s.GetVerticalNormalizedPosition(), 1, 1e-5);
    s.SetVerticalNormalizedPosition(-0.5f);
    EXPECT_NEAR(s.GetVerticalNormalizedPosition(), 0, 1e-5);

    // Elastic views may be put past the end and spring back; unrestricted ones stay there.
    s.movementType = ScrollRect::MovementType::Elastic;
    s.SetVerticalNormalizedPosition(1.3f);
    EXPECT_NEAR(s.GetVerticalNormalizedPosition(), 1.3f, 1e-5);
    Step(60);
    EXPECT_NEAR(s.GetVerticalNormalizedPosition(), 1, 1e-3);
    s.movementType = ScrollRect::MovementType::Unrestricted;
    s.SetVerticalNormalizedPosition(1.3f);
    Step(30);
    EXPECT_NEAR(s.GetVerticalNormalizedPosition(), 1.3f, 1e-5);

    // Content shorter than the view reads as at one end and cannot be scrolled away by a setting.
    sv.content->SetSizeDelta({0, 100});
    s.movementType = ScrollRect::MovementType::Clamped;
    s.SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(sv.content->GetAnchoredPosition().y, 0, 1e-3);
    s.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(sv.content->GetAnchoredPosition().y, 0, 1e-3);
}

TEST_F(Engine_UIWidgets, ScrollDragMovesContentThenGlidesAndSettles)
{
    ScrollView sv = MakeScrollView(canvas, 1000);
    std::vector<Vector2> reported;
    sv.scroll->onValueChanged.AddListener([&](Vector2 v) { reported.push_back(v); });
    Step();
    // Upwards by 100 pixels in steps of 20: the drag starts at the first step (past the threshold).
    Press({270, 430});
    Step();
    for (float y = 450; y <= 530; y += 20)
    {
        Move({270, y});
        Step();
    }
    EXPECT_TRUE(sv.scroll->IsDragging());
    EXPECT_NEAR(sv.content->GetAnchoredPosition().y, 160, 1e-3); // 80 pixels are 160 canvas units
    EXPECT_GT(sv.scroll->GetVelocity().y, 500);
    Release({270, 530});
    Step(5);
    EXPECT_FALSE(sv.scroll->IsDragging());
    const float glided = sv.content->GetAnchoredPosition().y;
    EXPECT_GT(glided, 200);
    Step(600);
    EXPECT_EQ(sv.scroll->GetVelocity().y, 0);
    // Glided to the end at most; elastic edges bring it back inside.
    EXPECT_LE(sv.content->GetAnchoredPosition().y, 600 + 1e-3);
    EXPECT_GE(sv.content->GetAnchoredPosition().y, glided);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, sv.scroll->GetVerticalNormalizedPosition(), 1e-5);

    // A drag past the top edge shows less than the finger moved, then springs back.
    sv.scroll->SetVerticalNormalizedPosition(1);
    Step();
    Press({270, 480});
    Step();
    for (float y = 470; y >= 330; y -= 20)
    {
        Move({270, y});
        Step();
    }
    const float pulled = sv.content->GetAnchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -280); // the finger moved 280 units past the edge
    Release({270, 330});
    Step(120);
    EXPECT_NEAR(sv.content->GetAnchoredPosition().y, 0, 0.5);

    // StopMovement ends a glide at once.
    sv.scroll->SetVelocity({0, 1000});
    sv.scroll->StopMovement();
    const float still = sv.content->GetAnchoredPosition().y;
    Step(2);
    EXPECT_NEAR(sv.content->GetAnchoredPosition().y, still, 0.5);
}

TEST_F(Engine_UIWidgets, TheWheelScrollsTheViewUnderThePointer)
{
    ScrollView sv = MakeScrollView(canvas, 1000);
    sv.scroll->movementType = ScrollRect::MovementType::Clamped;
    // A button in the content: the wheel over it still reaches the view that holds it.
    GameObject* item = Box("item", &sv.content->GetGameObject(), {300, 100});
    RectOf(item).SetAnchors({0.5f, 1}, {0.5f, 1});
    RectOf(item).SetAnchoredPosition({0, -60});
    Step();
    auto wheel = [&](Vector2 at, float notches)
    {
        Move(at);
        InputEvent e;
        e.kind = InputEvent::Kind::Scroll;
        e.scroll = notches;
        Input::Inject(e);
        Step();
        return sv.content->GetAnchoredPosition().y;
    };
    const float notch = sv.scroll->scrollSensitivity;
    // Towards the player shows what is below; away shows what is above, down to the ends.
    EXPECT_NEAR(wheel({270, 560}, -1), notch, 1e-3);           // over the item near the view's top
    EXPECT_NEAR(wheel({270, 480}, -2.5f), 3.5f * notch, 1e-3); // a touchpad's fraction of a notch
    EXPECT_NEAR(wheel({270, 480}, -10), 600, 1e-3);            // clamped at the bottom
    EXPECT_NEAR(wheel({270, 480}, 2), 600 - 2 * notch, 1e-3);
    EXPECT_NEAR(wheel({270, 480}, 10), 0, 1e-3);
    // Outside the view the wheel turns nothing.
    EXPECT_NEAR(wheel({20, 20}, -3), 0, 1e-3);
}

TEST_F(Engine_UIWidgets, ScrollbarFollowsAndDrivesTheView)
{
    ScrollView sv = MakeScrollView(canvas, 1600);
    GameObject* track = Box("track", canvas, {20, 400});
    GameObject* handle = Box("handle", track, {0, 0});
    RectOf(handle).SetAnchors({0, 0}, {1, 1});
    auto& bar = track->AddComponent<Scrollbar>();
    bar.handleRect = &RectOf(handle);
    bar.direction = Scrollbar::Direction::BottomToTop;
    sv.scroll->verticalScrollbar = &bar;
    Step(2);
    EXPECT_NEAR(bar.GetSize(), 0.25f, 1e-4);
    EXPECT_NEAR(bar.GetValue(), 1, 1e-4);
    sv.scroll->SetVerticalNormalizedPosition(0.5f);
    Step();
    EXPECT_NEAR(bar.GetValue(), 0.5f, 1e-4);
    EXPECT_NEAR(RectOf(handle).GetAnchorMin().y, 0.375f, 1e-4);
    bar.SetValue(0.25f);
    EXPECT_NEAR(sv.scroll->GetVerticalNormalizedPosition(), 0.25f, 1e-4);
}

TEST_F(Engine_UIWidgets, SliderTakesItsValueFromTapsAndDrags)
{
    GameObject* go = Box("slider", canvas, {400, 40});
    GameObject* fillArea = Box("fill area", go, {0, 0}, false);
    RectOf(fillArea).Stretch();
    GameObject* fill = Box("fill", fillArea, {0, 0});
    GameObject* handleArea = Box("handle area", go, {0, 0}, false);
    RectOf(handleArea).Stretch();
    GameObject* handle = Box("handle", handleArea, {40, 40});
    auto& slider = go->AddComponent<Slider>();
    slider.fillRect = &RectOf(fill);
    slider.handleRect = &RectOf(handle);
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    Step();

    // The track spans screen x 170..370. A tap beside the handle jumps there.
    Press({230, 480});
    Step();
    EXPECT_FLOAT_EQ(slider.GetValue(), 3);
    EXPECT_NEAR(RectOf(fill).GetAnchorMax().x, 0.3f, 1e-6);
    EXPECT_NEAR(RectOf(handle).GetAnchorMin().x, 0.3f, 1e-6);
    // Dragging follows at once (no threshold) and stops at the ends.
    Move({233, 480});
    Step();
    EXPECT_FLOAT_EQ(slider.GetValue(), 3);
    Move({330, 480});
    Step();
    EXPECT_FLOAT_EQ(slider.GetValue(), 8);
    Move({450, 480});
    Step();
    EXPECT_FLOAT_EQ(slider.GetValue(), 10);
    Release({450, 480});
    Step(2);
    EXPECT_EQ(values, (std::vector<float>{3, 8, 10}));

    // Taken by the handle, the handle keeps its offset under the finger: no jump at the press.
    Press({375, 480}); // handle centre is at 370
    Step();
    EXPECT_FLOAT_EQ(slider.GetValue(), 10);
    Move({275, 480});
    Step();
    EXPECT_FLOAT_EQ(slider.GetValue(), 5);
    Release({275, 480});
    Step(2);

    // Values set in code are clamped and rounded; a non-interactable slider ignores the finger.
    slider.SetValue(42);
    EXPECT_FLOAT_EQ(slider.GetValue(), 10);
    slider.SetValue(2.4f);
    EXPECT_FLOAT_EQ(slider.GetValue(), 2);
    slider.SetInteractable(false);
    Press({330, 480});
    Step();
    Release({330, 480});
    Step(2);
    EXPECT_FLOAT_EQ(slider.GetValue(), 2);

    // Reversed: the fill grows from the right.
    slider.SetDirection(Slider::Direction::RightToLeft);
    EXPECT_NEAR(RectOf(fill).GetAnchorMin().x, 0.8f, 1e-6);
    EXPECT_NEAR(RectOf(fill).GetAnchorMax().x, 1, 1e-6);
}

TEST_F(Engine_UIWidgets, ToggleGroupKeepsOneOn)
{
    GameObject* groupObject = Box("tabs", canvas, {600, 100}, false);
    auto& group = groupObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i)
    {
        GameObject* go = Box("tab", groupObject, {200, 100});
        RectOf(go).SetAnchoredPosition({-200.0f + 200.0f * static_cast<float>(i), 0});
        GameObject* mark = Box("mark", go, {50, 50});
        auto& t = go->AddComponent<Toggle>();
        t.graphic = mark->GetComponent<Graphic>();
        t.toggleTransition = Toggle::ToggleTransition::None;
        t.SetIsOnWithoutNotify(i == 0);
        t.SetGroup(&group);
        t.onValueChanged.AddListener([&log, i](bool on)
                                     { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    Step();
    EXPECT_TRUE(toggles[0]->GetIsOn());
    EXPECT_EQ(toggles[0]->graphic->FadeAlpha(), 1);
    EXPECT_EQ(toggles[1]->graphic->FadeAlpha(), 0);

    // Tapping the middle tab (screen x 270) switches it on and the first off.
    Input::InjectTap({270, 480});
    Step(3);
    EXPECT_FALSE(toggles[0]->GetIsOn());
    EXPECT_TRUE(toggles[1]->GetIsOn());
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_EQ(group.ActiveToggles().size(), 1u);
    EXPECT_EQ(toggles[0]->graphic->FadeAlpha(), 0);

    // The one that is on stays on when tapped again, and nothing is reported.
    log.clear();
    toggles[1]->Press();
    EXPECT_TRUE(toggles[1]->GetIsOn());
    EXPECT_TRUE(log.empty());

    // With switching off allowed, it goes off and none is on.
    group.allowSwitchOff = true;
    toggles[1]->Press();
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_EQ(log, (std::vector<std::string>{"1-"}));

    // Quiet changes keep the group's rule but report nothing.
    log.clear();
    toggles[2]->SetIsOnWithoutNotify(true);
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(toggles[2]->GetIsOn());
    EXPECT_TRUE(toggles[0]->GetIsOn());

    // A toggle that leaves the group no longer switches the others.
    toggles[2]->SetGroup(nullptr);
    toggles[2]->SetIsOn(true);
    EXPECT_TRUE(toggles[0]->GetIsOn());
    group.SetAllTogglesOff();
    EXPECT_FALSE(toggles[0]->GetIsOn());
    EXPECT_TRUE(toggles[2]->GetIsOn());
}

TEST_F(Engine_UIWidgets, InputFieldTypingKeepsToTheLimitAndContentType)
{
    GameObject* go = Box("field", canvas, {400, 80});
    GameObject* label = Box("text", go, {0, 0}, false);
    RectOf(label).Stretch();
    auto& text = label->AddComponent<Text>();
    GameObject* hint = Box("placeholder", go, {0, 0}, false);
    RectOf(hint).Stretch();
    auto& placeholder = hint->AddComponent<Text>();
    placeholder.text = "Enter a number";
    auto& field = go->AddComponent<InputField>();
    field.textComponent = &text;
    field.placeholder = &placeholder;
    field.characterLimit = 4;
    field.contentType = InputField::ContentType::IntegerNumber;
    std::vector<std::string> changes, ends;
    field.onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    field.onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    Step();

    // Not focused: typing goes nowhere.
    Type("99");
    Step();
    EXPECT_EQ(field.GetText(), "");
    Input::InjectTap({270, 480});
    Step(3);
    ASSERT_TRUE(field.IsFocused());
    EXPECT_TRUE(field.CaretVisible());

    Type("12a3-4");
    Step();
    EXPECT_EQ(field.GetText(), "1234");
    EXPECT_EQ(text.text, "1234");
    EXPECT_FALSE(placeholder.IsEnabled());
    Type("5");
    Step();
    EXPECT_EQ(field.GetText(), "1234"); // at the limit
    Key(KeyCode::Backspace);
    Step();
    EXPECT_EQ(field.GetText(), "123");
    EXPECT_EQ(changes, (std::vector<std::string>{"1234", "123"}));
    Key(KeyCode::Return);
    Step();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"123"}));
    EXPECT_FALSE(field.CaretVisible());

    struct Case
    {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* want;
    };
    const Case cases[] = {
        {InputField::ContentType::IntegerNumber, 0, "-12-3", "-123"},
        {InputField::ContentType::DecimalNumber, 0, "-1.2.3x", "-1.23"},
        {InputField::ContentType::Alphanumeric, 0, "ab c_9\xC3\xA9!", "abc9"},
        {InputField::ContentType::Standard, 3, "h\xC3\xA9llo", "h\xC3\xA9l"}, // the limit counts characters
        {InputField::ContentType::Standard, 0, "<color=red>x</color>\x01\xFF", "<color=red>x</color>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        field.contentType = c.type;
        field.characterLimit = c.limit;
        field.SetTextWithoutNotify("");
        field.ActivateInputField();
        Type(c.typed);
        Step();
        EXPECT_EQ(field.GetText(), c.want);
        field.DeactivateInputField();
    }
    EXPECT_FALSE(text.richText); // typed tags are shown as typed

    // Backspace removes a whole character, not a byte of it.
    field.characterLimit = 0;
    field.SetText("h\xC3\xA9");
    field.ActivateInputField();
    Key(KeyCode::Backspace);
    Step();
    EXPECT_EQ(field.GetText(), "h");

    // A press elsewhere ends editing; text set in code follows the same rules.
    GameObject* other = Box("other", canvas, {200, 200});
    RectOf(other).SetAnchoredPosition({0, 600});
    Step();
    Input::InjectTap({270, 780});
    Step(3);
    EXPECT_FALSE(field.IsFocused());
    field.contentType = InputField::ContentType::IntegerNumber;
    field.characterLimit = 2;
    field.SetText("x987");
    EXPECT_EQ(field.GetText(), "98");
    field.SetText("");
    EXPECT_TRUE(placeholder.IsEnabled());
}

TEST_F(Engine_UIWidgets, MaskedChildrenOutsideTheMaskTakeNoHits)
{
    int inside = 0, outside = 0, straddling = 0;
    for (int kind = 0; kind < 2; ++kind)
    {
        SCOPED_TRACE(kind == 0 ? "RectMask2D" : "Mask");
        GameObject* mask = Box("mask", canvas, {200, 200});
        if (kind == 0)
            mask->AddComponent<RectMask2D>();
        else
            mask->AddComponent<Mask>().showMaskGraphic = false;
        auto button = [&](Vector2 at, int& counter)
        {
            GameObject* b = Box("button", mask, {100, 100});
            RectOf(b).SetAnchoredPosition(at);
            b->AddComponent<Button>().onClick.AddListener([&counter] { ++counter; });
            return b;
        };
        button({0, 0}, inside);
        GameObject* out = button({300, 0}, outside);
        button({100, 100}, straddling); // y 50..150, across the mask's top edge at 100
        Step();
        // Canvas units to screen: half, from the centre.
        Input::InjectTap({270, 480});
        Step(3);
        Input::InjectTap({270 + 150, 480});
        Step(3);
        Input::InjectTap({270 + 50, 480 + 60}); // the straddling button's part outside the mask
        Step(3);
        EXPECT_EQ(straddling, 0);
        Input::InjectTap({270 + 50, 480 + 40}); // and its part inside
        Step(3);
        EXPECT_EQ(inside, 1);
        EXPECT_EQ(outside, 0);
        EXPECT_EQ(straddling, 1);
        EXPECT_TRUE(EventSystem::Current()->RaycastAll({270 + 150, 480}).empty());
        // Without the mask the same points hit.
        if (kind == 0)
            mask->GetComponent<RectMask2D>()->SetEnabled(false);
        else
            mask->GetComponent<Mask>()->SetEnabled(false);
        Step();
        EXPECT_EQ(EventSystem::Current()->RaycastAll({270 + 150, 480}).front().gameObject, out);
        DestroyImmediate(mask);
        inside = outside = straddling = 0;
        Step();
    }
}
