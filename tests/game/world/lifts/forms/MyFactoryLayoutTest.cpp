// The lift's floor list: in every row the buttons at the right stand clear of the floor's name, cash and
// income at the left, whatever state the row shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/core/UIFormType.h"
#include "game/ui/FormTestRig.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/lifts/forms/UIMyFactory.h"

using namespace Quindle;

namespace
{
engine::GameObject* FindNamed(engine::GameObject& go, const std::string& name)
{
    if (go.GetName() == name) return &go;
    engine::Transform& t = go.GetTransform();
    for (int i = 0; i < t.GetChildCount(); ++i)
        if (engine::GameObject* found = FindNamed(t.GetChild(i)->GetGameObject(), name)) return found;
    return nullptr;
}

// Left and right edges on the screen.
std::pair<float, float> Span(engine::GameObject& row, const std::string& name)
{
    engine::GameObject* go = FindNamed(row, name);
    EXPECT_NE(go, nullptr) << name;
    if (!go) return {0, 0};
    const auto corners = engine::ui::RectOf(go).GetWorldCorners();
    return {corners[0].x, corners[2].x};
}
} // namespace

TEST(Game_MyFactoryLayout, EveryRowsButtonsStandClearOfTheFloorsNameCashAndIncome)
{
    test::FormTestRig rig;
    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::MyFactoryDialog);
    rig.Frames(30);
    auto* form = rig.Form<UIMyFactory>(UIFormType::MyFactoryDialog);
    ASSERT_NE(form, nullptr);
    for (int floor = 1; floor <= 8; ++floor)
    {
        engine::GameObject* row = FindNamed(form->GetGameObject(), "Floor" + std::to_string(floor));
        ASSERT_NE(row, nullptr) << floor;
        // An open floor shows its name, cash and income beside its buttons; a locked one its name only.
        const auto rightOf = [&](std::initializer_list<const char*> texts)
        {
            float right = 0;
            for (const char* text : texts)
                right = std::max(right, Span(*row, text).second);
            return right;
        };
        const float open = rightOf({"Name", "Cash", "Income"}), locked = rightOf({"Name"});
        for (const char* button : {"GoTo", "Collect", "Here"})
            EXPECT_LE(open, Span(*row, button).first)
                << "floor " << floor << ": " << button << " lies over the floor's texts";
        const float rowRight = engine::ui::RectOf(row).GetWorldCorners()[2].x;
        for (const char* button : {"Unlock", "CandyUnlock", "Disabled"})
        {
            EXPECT_LE(locked, Span(*row, button).first)
                << "floor " << floor << ": " << button << " lies over the floor's name";
            EXPECT_LE(Span(*row, button).second, rowRight) << "floor " << floor << ": " << button;
        }
        EXPECT_LE(Span(*row, "Collect").second, Span(*row, "GoTo").first) << floor;
    }
}

TEST(Game_MyFactoryLayout, TheFloorsBeyondTheFifthAreADragOrATurnOfTheWheelAway)
{
    test::FormTestRig rig;
    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::MyFactoryDialog);
    rig.Frames(60); // popped in: the list scrolls from then on
    auto* form = rig.Form<UIMyFactory>(UIFormType::MyFactoryDialog);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->ScrollContent);
    engine::GameObject* first = FindNamed(form->GetGameObject(), "Floor1");
    ASSERT_NE(first, nullptr);
    const auto corners = engine::ui::RectOf(first).GetWorldCorners();
    const engine::Vector2 over{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    auto wheel = [&](float notches)
    {
        engine::Input::Inject({engine::InputEvent::Kind::PointerMove, 0, over});
        engine::InputEvent e;
        e.kind = engine::InputEvent::Kind::Scroll;
        e.scroll = notches;
        engine::Input::Inject(e);
        rig.Frames(2);
        return form->ScrollContent->GetAnchoredPosition().y;
    };
    const float start = form->ScrollContent->GetAnchoredPosition().y;
    EXPECT_GT(wheel(-1), start);
    // Down to the eighth floor's row at the foot of the list, and no further; back up to the first.
    EXPECT_NEAR(wheel(-20), 3 * 130, 1);
    EXPECT_NEAR(wheel(20), 0, 1);
}
