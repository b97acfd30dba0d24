// Injected input: presses and releases land on separate frames, touches mirror the mouse.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

using namespace engine;

TEST(Engine_Input, TapIsDownOneFrameAndUpTheNext)
{
    Engine engine;
    Input::Reset();
    Input::InjectTap({100, 200});
    engine.Step(0.016);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    engine.Step(0.016);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::MousePosition().x, 100);
    engine.Step(0.016);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Engine_Input, DragMovesAndKeysReportDownHeldUp)
{
    Engine engine;
    Input::Reset();
    Input::Inject({InputEvent::Kind::PointerDown, 0, {10, 10}});
    engine.Step(0.016);
    Input::Inject({InputEvent::Kind::PointerMove, 0, {30, 10}});
    Input::Inject({InputEvent::Kind::KeyDown, 0, {}, KeyCode::Escape});
    engine.Step(0.016);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition.x, 20);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Input::Inject({InputEvent::Kind::KeyUp, 0, {}, KeyCode::Escape});
    engine.Step(0.016);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}
