// The world's touch input: touches on the UI stay with the UI unless ignored, and dialogs block taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/EasyInput.h"
#include "game/ui/FormTestRig.h"
#include "game/ui/UGUIEventListener.h"
#include "game/ui/UGuiForm.h"
#include "game/ui/UIComponentExtend.h"

using namespace Quindle;
using engine::GameObject;
using engine::Vector2;

namespace
{
// Writes down the calls in order and drops the positions. The tests compare the whole log, so a
// call too many, a missing one or a changed order fails.
struct Joystick : ITouchListener
{
    std::vector<std::string> log;
    void OnMouseDown(Vector2) override { log.push_back("down"); }
    void OnMouseUp() override { log.push_back("up"); }
    void OnMouseClick() override { log.push_back("click"); }
    void OnMouseMove(Vector2) override { log.push_back("move"); }
};

struct MainScreen : UGuiForm
{
};

// Screen points for the rig's 1080x1920 screen, whose centre is (540, 960). The button sits 300 to
// the left of it, at x = 240, and the marker 300 to the right, at x = 840. Each is 300 wide and
// high, so the ground point, 740 away from the centre in y, misses both.
constexpr Vector2 kButton{240, 960};
constexpr Vector2 kIgnored{840, 960};
constexpr Vector2 kGround{540, 1700};

class Game_EasyInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The builder keeps a copy of the pointer, which stays valid after the loop because it
        // points to a string literal.
        for (const char* name : {"UIMainForm#10000", "UIFloat#10997"})
            engine::ui::RegisterUITemplate(UIAssets::FormAssetName(name),
                                           [name](GameObject& root)
                                           {
                                               root.AddComponent<MainScreen>();
                                               // UIFloat gets no image at all. When it blocks a
                                               // tap, it does so by being open and not by lying
                                               // under the finger.
                                               if (std::string(name) != "UIMainForm#10000") return;
                                               GameObject* button =
                                                   engine::ui::CreateUIObject("Button", &root.GetTransform());
                                               engine::ui::RectOf(button).SetSizeDelta({300, 300});
                                               engine::ui::RectOf(button).SetAnchoredPosition({-300, 0});
                                               button->AddComponent<engine::ui::Image>();
                                               button->AddComponent<engine::ui::Button>();
                                               GameObject* marker =
                                                   engine::ui::CreateUIObject("Marker", &root.GetTransform());
                                               engine::ui::RectOf(marker).SetSizeDelta({300, 300});
                                               engine::ui::RectOf(marker).SetAnchoredPosition({300, 0});
                                               marker->AddComponent<engine::ui::Image>();
                                               // Both squares carry an image that a touch can hit.
                                               // This component is what turns a hit on the second
                                               // one into a touch of the world.
                                               marker->AddComponent<UIIgnoreRaycase>();
                                           });
        EasyInput::Instance()->Register(&joystick);
        EasyInput::Instance()->Register(&joystick); // once is enough
        UIComponentExtend::OpenUIForm(rig.ui, UIFormType::UIMainForm);
        rig.Frames(2);
    }
    // EasyInput is shared between tests and was given the address of a fixture member, so the
    // listener must be taken out before the fixture is destroyed.
    void TearDown() override { EasyInput::Instance()->UnRegister(&joystick); }
    // Each event gets a frame of its own. A move is sent even when both points are equal, which is
    // why "move" appears in the log of a touch that stays in place.
    void Touch(Vector2 from, Vector2 to)
    {
        engine::Input::Inject({engine::InputEvent::Kind::PointerDown, 0, from});
        rig.Frame();
        engine::Input::Inject({engine::InputEvent::Kind::PointerMove, 0, to});
        rig.Frame();
        engine::Input::Inject({engine::InputEvent::Kind::PointerUp, 0, to});
        rig.Frame();
    }
    test::FormTestRig rig;
    Joystick joystick;
};
} // namespace

TEST_F(Game_EasyInput, ATouchThatStartsOnAButtonStaysWithTheUI)
{
    EXPECT_EQ(EasyInput::Instance()->ListenerCount(), 1);
    Touch(kButton, kButton);
    // Starting on the button withholds "down" and ending on it withholds "click", but the move and
    // the release are passed on regardless.
    EXPECT_EQ(joystick.log, (std::vector<std::string>{"move", "up"}));
}

TEST_F(Game_EasyInput, ATouchOnAnIgnoredImageIsATouchOfTheWorld)
{
    Touch(kIgnored, kIgnored);
    EXPECT_EQ(joystick.log, (std::vector<std::string>{"down", "move", "click", "up"}));
    joystick.log.clear();
    Touch(kIgnored, kGround);
    // The touch travels 300 across and 740 in y and still gives a "click": the distance between
    // press and release does not rule out a tap here.
    EXPECT_EQ(joystick.log, (std::vector<std::string>{"down", "move", "click", "up"}));
}

TEST_F(Game_EasyInput, ASecondFormOnTheMainScreenBlocksTapsButNotMovesAndReleases)
{
    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::UIFloat);
    rig.Frame();
    Touch(kIgnored, kIgnored);
    // With the second form open, a touch on the marker loses its "down" as well as its "click".
    // Open ground, tried next, loses only the "click".
    EXPECT_EQ(joystick.log, (std::vector<std::string>{"move", "up"}));
    // A touch on open ground still starts, but does not end in a tap.
    joystick.log.clear();
    Touch(kGround, kGround);
    EXPECT_EQ(joystick.log, (std::vector<std::string>{"down", "move", "up"}));
}

TEST_F(Game_EasyInput, ACancelledTouchLeavesThePressForTheNextTouch)
{
    engine::Input::Inject({engine::InputEvent::Kind::PointerDown, 0, kGround});
    rig.Frame();
    engine::Input::Inject({engine::InputEvent::Kind::PointerCancel, 0, kGround});
    rig.Frame();
    // The cancel reaches the listener as nothing at all, not even an "up", and the press stays
    // set.
    EXPECT_TRUE(EasyInput::Instance()->IsPressed());
    EXPECT_EQ(joystick.log, (std::vector<std::string>{"down"}));
    // The next touch starts on the button (not taken), yet ends as a tap on open ground.
    joystick.log.clear();
    Touch(kButton, kGround);
    // There is no "down", since the touch began on the button. The "click" rests on the press left
    // by the cancelled touch, and the release then clears it.
    EXPECT_EQ(joystick.log, (std::vector<std::string>{"move", "click", "up"}));
    EXPECT_FALSE(EasyInput::Instance()->IsPressed());
}

TEST_F(Game_EasyInput, IgnoredObjectsLeaveTheSetWhenTheirMarkerGoes)
{
    UGuiForm* main = UIComponentExtend::GetUIForm(rig.ui, UIFormType::UIMainForm);
    GameObject& marker = main->GetTransform().Find("Marker")->GetGameObject();
    EXPECT_TRUE(EasyInput::Instance()->IsIgnored(&marker));
    // Destroys the component alone. The object lives on, so its address can still be asked about
    // after the frame.
    engine::Destroy(marker.GetComponent<UIIgnoreRaycase>());
    rig.Frame();
    EXPECT_FALSE(EasyInput::Instance()->IsIgnored(&marker));
}
