// Pointer gestures: double clicks, drag starts, drags, slides, hold, escape, and the switch that silences
// them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/core/InputManager.h"

using namespace Quindle;
using InputEvent = engine::InputEvent;
using engine::GameObject;
using engine::Vector2;

namespace
{
// Injects raw pointer and key events, steps the engine and compares the gestures reported by the
// manager with an expected list. Signals are recorded by name, with the movement added for drags
// and slides, while hovers are only counted because they come in every held frame. An injected
// event is seen in the next step, so a test sends first and then runs a frame. Time passes only in
// steps of 1/60 s, which makes the time limits exact in frames.
class Game_InputManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clears what an earlier test left in the input, and the fixed screen size gives the
        // pointer positions below a known meaning.
        engine::Input::Reset();
        engine::Screen::SetSize(1080, 1920);
        input = InputManager::Instance();
        // The lambda keeps only the pointer to the text, which is fine for string literals because
        // they live as long as the program.
        auto note = [this](const char* what) { return Delegate<>([this, what] { log.push_back(what); }); };
        input->mouseDown.Subscribe(note("down"));
        input->mouseUp.Subscribe(note("up"));
        input->doubleClick.Subscribe(note("double"));
        input->mouseDragStart.Subscribe(note("dragstart"));
        input->escapeClick.Subscribe(note("escape"));
        input->mouseDrag.Subscribe(Delegate<Vector2>(
            [this](Vector2 d)
            {
                log.push_back("drag " + std::to_string(static_cast<int>(d.x)) + "," +
                              std::to_string(static_cast<int>(d.y)));
            }));
        input->mouseSlide.Subscribe(Delegate<Vector2>(
            [this](Vector2 d)
            {
                // Tenths, cut towards zero: a direction of 0.998 is logged as 9, not 10.
                log.push_back("slide " + std::to_string(static_cast<int>(d.x * 10)) + "," +
                              std::to_string(static_cast<int>(d.y * 10)));
            }));
        input->mouseHover.Subscribe(Delegate<>([this] { ++hovers; }));
        Frame(); // the manager's first update
    }
    void Frame() { engine.Step(1.0 / 60); }
    void Frames(int n) { engine.RunFrames(n, 1.0 / 60); }
    void Send(InputEvent::Kind kind, Vector2 p, engine::KeyCode key = engine::KeyCode::None)
    {
        InputEvent e;
        e.kind = kind;
        e.position = p;
        e.key = key;
        engine::Input::Inject(e);
    }
    // A press and a release one frame later.
    void Tap(Vector2 p)
    {
        Send(InputEvent::Kind::PointerDown, p);
        Frame();
        Send(InputEvent::Kind::PointerUp, p);
        Frame();
    }

    engine::Engine engine;
    InputManager* input = nullptr;
    std::vector<std::string> log;
    int hovers = 0;
};
} // namespace

TEST_F(Game_InputManager, ASecondPressCloseInTimeAndPlaceIsADoubleClickAndAThirdStartsAgain)
{
    Tap({500, 500});
    Frames(16); // the second press comes 0.3 s after the first
    // 8 px across and 6 px along the other axis make a distance of 10 px from the first press.
    Tap({508, 506});
    Frames(10); // and a third 0.2 s after the second
    // Near enough to the second press in time and place, but that press was used up by the double
    // click. A double click replaces the "down" of its press, while the release still reports
    // "up".
    Tap({508, 506});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "double", "up", "down", "up"}));
}

TEST_F(Game_InputManager, PressesTooFarApartAreTwoPresses)
{
    Tap({500, 500});
    Frames(16);
    // The timing is that of the double click above, so the distance of 25 px alone makes this a
    // separate press.
    Tap({525, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "down", "up"}));
}

TEST_F(Game_InputManager, AQuickMoveStartsADragThatReportsEachFramesMovementAndEndsInASlide)
{
    Send(InputEvent::Kind::PointerDown, {300, 300});
    Frame();
    // At 30 px the drag has not started yet; no start is logged until the next move.
    Send(InputEvent::Kind::PointerMove, {330, 300});
    Frame();
    Send(InputEvent::Kind::PointerMove, {360, 300}); // 60 px out, 2 frames after the press
    Frame();
    // The move that started the drag is not reported as a drag itself. The first one is the step
    // from 360,300 to 370,305, logged as 10,5.
    Send(InputEvent::Kind::PointerMove, {370, 305});
    Frame();
    Send(InputEvent::Kind::PointerMove, {390, 305});
    Frame();
    Send(InputEvent::Kind::PointerUp, {390, 305});
    Frame();
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0], "down");
    EXPECT_EQ(log[1], "dragstart");
    EXPECT_EQ(log[2], "drag 10,5");
    EXPECT_EQ(log[3], "drag 20,0");
    // From 300,300 to 390,305 is 90,5 with a length of about 90.14, so the direction is about
    // 0.998,0.055 and is logged as 9,0.
    EXPECT_EQ(log[4], "slide 9,0"); // the unit direction from the press point, in tenths
    EXPECT_EQ(log[5], "up");
    EXPECT_EQ(hovers, 4); // every held frame, the press frame not counted
}

TEST_F(Game_InputManager, ASlowMoveNeverDrags)
{
    Send(InputEvent::Kind::PointerDown, {300, 300});
    Frame();
    Frames(30); // half a second held
    // Already 60 px out, the distance that started a drag in the quick case, but too late after
    // the press. Moving on to 120 px does not start one either.
    Send(InputEvent::Kind::PointerMove, {360, 300});
    Frame();
    Send(InputEvent::Kind::PointerMove, {420, 300});
    Frame();
    Send(InputEvent::Kind::PointerUp, {420, 300});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
    // 30 waiting frames and the 2 frames with a move; the press and release frames are not
    // counted.
    EXPECT_EQ(hovers, 32);
}

TEST_F(Game_InputManager, APressOnTheUIIsNoPressOfTheWorldButItsReleaseIs)
{
    GameObject* canvas = engine::ui::CreateRootCanvas("UI");
    GameObject* button = engine::ui::CreateUIObject("Button", &canvas->GetTransform());
    engine::ui::RectOf(button).SetSizeDelta({400, 200});
    button->AddComponent<engine::ui::Image>();
    Frame();
    // The middle of the 1080 by 1920 screen, where the button lies. The press is held back but the
    // release is not, so a subscriber to mouseUp must cope with an "up" that had no "down".
    Tap({540, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"up"}));
}

TEST_F(Game_InputManager, EscapeCountsOnlyInFramesWithoutThePointer)
{
    Send(InputEvent::Kind::PointerDown, {100, 100});
    Send(InputEvent::Kind::KeyDown, {}, engine::KeyCode::Escape);
    Frame();
    // The key is let go between the attempts so that each KeyDown is a new press. Of the three
    // presses only the last is reported.
    Send(InputEvent::Kind::KeyUp, {}, engine::KeyCode::Escape);
    Frame();
    Send(InputEvent::Kind::KeyDown, {}, engine::KeyCode::Escape); // held pointer
    Frame();
    Send(InputEvent::Kind::KeyUp, {}, engine::KeyCode::Escape);
    Send(InputEvent::Kind::PointerUp, {100, 100});
    Frame();
    Send(InputEvent::Kind::KeyDown, {}, engine::KeyCode::Escape); // nothing else this frame
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "escape"}));
}

TEST_F(Game_InputManager, SwitchedOffItReportsNothingAndAnswersBlank)
{
    // Moves the pointer away from the origin first, so that the zero position read below comes
    // from the switch and not from a pointer that never moved.
    Send(InputEvent::Kind::PointerMove, {200, 300});
    Frame();
    input->SetEnable(false);
    Tap({200, 300});
    Send(InputEvent::Kind::KeyDown, {}, engine::KeyCode::Escape);
    Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(input->GetKey(engine::KeyCode::Escape));
    // Null and not an empty list, so a caller has to check before using it.
    EXPECT_EQ(input->touchs(), nullptr);
    EXPECT_EQ(input->mousePosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(input->mouseScrollWheelAxis(), 0.0f);
    input->SetEnable(true);
    // The key went down while the manager was off and has not been released. The input beneath
    // kept track of it, so it reads as held at once.
    EXPECT_TRUE(input->GetKey(engine::KeyCode::Escape));
    EXPECT_NE(input->touchs(), nullptr);
    // Unsubscribing what was never subscribed does nothing.
    input->mouseUp.Unsubscribe(Delegate<>([] {}));
    EXPECT_EQ(input->mouseUp.Count(), 1);
}
