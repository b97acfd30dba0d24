// The shared scene-object helpers: hex colours, axis sorts, a path of active names, the first component
// above an object, the inside-the-area test, text cut with an ellipsis, clones under a parent, and the
// destroys that take a missing object calmly.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/core/CUtilityMono.h"
#include "game/core/CommonTool.h"
#include "game/core/ObjectExtensions.h"

using namespace Quindle;
using CUtility::Mono;

namespace
{
// Checks the scene-object helpers on small trees of UI objects built under one root canvas, with
// expected values that can be worked out by hand. The fixture holds the engine as a member, so it
// exists before SetUp creates the canvas, and each test starts with a new one. Ui builds the
// objects that most tests place, while the colour and sort checks need no engine and stand outside
// the fixture.
class Game_SceneHelpers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the canvas is made, so the layout does not depend on the machine's real
        // screen.
        engine::Screen::SetSize(1000, 1000);
        canvas = engine::ui::CreateRootCanvas("Canvas");
    }
    // The object belongs to the scene tree and not to the caller; the reference is good as long as
    // the object lives.
    engine::GameObject& Ui(const char* name, engine::GameObject& parent, engine::Vector2 size = {100, 100},
                           engine::Vector2 position = {})
    {
        engine::GameObject* go = engine::ui::CreateUIObject(name, &parent.GetTransform());
        auto& r = engine::ui::RectOf(go);
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(position);
        return *go;
    }
    engine::Engine engine;
    engine::GameObject* canvas = nullptr;
};
} // namespace

TEST(Game_SceneHelpersValues, HexColoursAndAxisSorts)
{
    const engine::Color orange = ObjectExtensions::HexToColor("FF8000");
    EXPECT_FLOAT_EQ(orange.r, 1);
    // 80 in hex is 128, and 128 / 255 is 0.50196, so the tolerance covers the rounded 0.502.
    EXPECT_NEAR(orange.g, 0.502f, 1e-3);
    EXPECT_FLOAT_EQ(orange.b, 0);
    EXPECT_FLOAT_EQ(orange.a, 1);
    EXPECT_EQ(ObjectExtensions::ColorToHex({1, 0.5f, 0}), "[FF7F00]") << "127.5 is cut to 127";
    // Digits of either case are read and capitals are written. The round trip also guards the cut:
    // 1A is 26, and 26 / 255 * 255 must not come out a hair below 26 and be cut to 25.
    EXPECT_EQ(ObjectExtensions::ColorToHex(ObjectExtensions::HexToColor("1a2B3c")), "[1A2B3C]");

    // Every x is different, so the x values alone tell which point went where. Sorted upwards by
    // z, 7, 8, 9 gives the x order 2, 1, 3.
    const std::vector<engine::Vector3> points{{3, 1, 9}, {1, 3, 8}, {2, 2, 7}};
    struct Case
    {
        int axis;
        bool ascending;
        std::vector<float> xs;
    };
    for (const Case& c : {Case{0, true, {1, 2, 3}}, Case{0, false, {3, 2, 1}}, Case{1, true, {3, 2, 1}},
                          Case{2, true, {2, 1, 3}}, Case{2, false, {3, 1, 2}}})
    {
        std::vector<engine::Vector3> sorted = points;
        Mono::SortVector3(sorted, c.axis, c.ascending);
        std::vector<float> xs;
        for (const auto& p : sorted)
            xs.push_back(p.x);
        EXPECT_EQ(xs, c.xs) << "axis " << c.axis << (c.ascending ? " up" : " down");
    }
    std::vector<engine::Vector3> same = points;
    Mono::SortVector3(same, 3, true); // no such axis: every pair equal
    // Only the size is checked: no order is promised among points that count as equal.
    EXPECT_EQ(same.size(), 3u);
}

TEST_F(Game_SceneHelpers, PathsOfActiveNamesAndTheFirstComponentAbove)
{
    engine::GameObject& root = Ui("Root", *canvas);
    engine::GameObject& a = Ui("A", root);
    engine::GameObject& b = Ui("B", a);
    // The path starts at the children of the given transform, so its own name is not part of it.
    EXPECT_EQ(CommonTool::FindActiveChildByPath(root.GetTransform(), "A/B"), &b.GetTransform());
    EXPECT_EQ(CommonTool::FindActiveChildByPath(root.GetTransform(), "A/C"), nullptr);
    EXPECT_EQ(CommonTool::FindActiveChildByPath(root.GetTransform(), ""), nullptr);
    // B itself is still switched on; the path fails because every step on the way has to be
    // active, not just the last.
    a.SetActive(false);
    EXPECT_EQ(CommonTool::FindActiveChildByPath(root.GetTransform(), "A/B"), nullptr)
        << "the only A is hidden";
    // A hidden object is still found by name, the object itself first.
    EXPECT_EQ(ObjectExtensions::FindChildByName(&root, "B"), &b);
    EXPECT_EQ(ObjectExtensions::FindChildByName(&root, "Root"), &root);
    EXPECT_EQ(ObjectExtensions::FindChildByName(nullptr, "B"), nullptr);

    // The object's own canvas is not looked at; the root canvas above is.
    engine::GameObject& nested = Ui("Nested", root);
    nested.AddComponent<engine::ui::Canvas>();
    // Nested carries a canvas of its own, so getting the root's back proves that the search starts
    // at the parent.
    EXPECT_EQ(Mono::GetParentFirstComponent<engine::ui::Canvas>(&nested),
              canvas->GetComponent<engine::ui::Canvas>());
    // The root canvas has nothing above it, so the search ends with null and does not fall back to
    // the object itself.
    EXPECT_EQ(Mono::GetParentFirstComponent<engine::ui::Canvas>(canvas), nullptr);
}

TEST_F(Game_SceneHelpers, AreaTestShiftsATargetBackInside)
{
    engine::GameObject& root = Ui("Root", *canvas, {1000, 1000});
    // Runs from -200 to 200 on both axes, in the coordinates of the transform handed over with it.
    const engine::Rect area{-200, -200, 400, 400}; // centred on root's origin
    struct Case
    {
        const char* what;
        engine::Vector2 position;
        bool inside;
        engine::Vector2 offset;
    };
    // Targets are 100 wide and centred on their position, so each reaches 50 to every side. At x
    // 170 the right edge is 220, 20 past the area, and the offset is -20. At y -180 the lower edge
    // is -230, so it is +30. At (-230, 190) the edges are -280 and 240, which gives (80, -40):
    // both axes are corrected in one call.
    const Case cases[] = {
        {"wholly inside", {0, 0}, true, {0, 0}},
        {"20 out on the right", {170, 0}, false, {-20, 0}},
        {"30 out at the bottom", {0, -180}, false, {0, 30}},
        {"out on the left and the top", {-230, 190}, false, {80, -40}},
    };
    for (const Case& c : cases)
    {
        engine::GameObject& target = Ui(c.what, root, {100, 100}, c.position);
        engine::Vector2 offset;
        EXPECT_EQ(
            CUtility::UGUITools::UIInScreen(engine::ui::RectOf(target), area, root.GetTransform(), offset),
            c.inside)
            << c.what;
        EXPECT_NEAR(offset.x, c.offset.x, 1e-3) << c.what;
        EXPECT_NEAR(offset.y, c.offset.y, 1e-3) << c.what;
    }
}

TEST_F(Game_SceneHelpers, TextCutWithAnEllipsisOnlyWhenItDoesNotFit)
{
    // Far wider than any text used here, so the first call has no reason to cut.
    engine::GameObject& label = Ui("Label", *canvas, {10000, 100});
    auto& text = label.AddComponent<engine::ui::Text>();
    text.fontSize = 30;
    text.horizontalOverflow = true;
    text.SetText("ABCDEFGHIJ");
    // Room is measured from the text itself, so the test needs no fixed widths for the font.
    const float tenWide = text.PreferredWidth();
    CommonTool::FitTextWithEllipsis(text, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(text.text, "ABCDEFGHIJKLMNO") << "a text that fits stays whole";
    // Room for about ten characters of the fifteen: seven and the ellipsis.
    engine::ui::RectOf(label).SetSizeDelta({tenWide + 1, 100});
    CommonTool::FitTextWithEllipsis(text, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(text.text, "ABCDEFG\u2026");
    // Characters, not bytes: a cut never splits one.
    text.SetText("ДДДДДДДДДД");
    // The label holds ten letters at this moment, so this is again room for ten of the fifteen
    // passed next.
    engine::ui::RectOf(label).SetSizeDelta({text.PreferredWidth() + 1, 100});
    CommonTool::FitTextWithEllipsis(text, "ДДДДДДДДДДДДДДД");
    // Each of these letters takes two bytes in UTF-8, so the seven that stay are 14 bytes; a cut
    // counted in bytes could end in the middle of a letter.
    EXPECT_EQ(text.text, "ДДДДДДД\u2026");
}

TEST_F(Game_SceneHelpers, ClonesTakeTheirPoseAndDestroysTakeNothingCalmly)
{
    engine::GameObject& parent = *engine::GameObject::Create("Parent");
    // Away from the origin, so that a clone at local zero cannot be mistaken for one at world
    // zero.
    parent.GetTransform().SetPosition({10, 0, 0});
    engine::Templates::Register("Test/SceneHelpers/Clone",
                                [](engine::GameObject& root) { root.AddComponent<engine::ui::Canvas>(); });
    engine::GameObject& tmpl = *engine::Instantiate("Test/SceneHelpers/Clone");
    tmpl.GetTransform().SetLocalPosition({1, 2, 3});
    tmpl.GetTransform().SetLocalScale({2, 2, 2});
    const auto* ui = tmpl.GetComponent<engine::ui::Canvas>();
    // The source is inactive and has a pose of its own, so the checks below show that the clone is
    // switched on and its pose is reset.
    tmpl.SetActive(false);

    engine::ui::Canvas* clone = Mono::Instantiate(ui, &parent.GetTransform());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->GetGameObject().ActiveSelf());
    EXPECT_EQ(clone->GetTransform().GetLocalPosition(), engine::Vector3::zero());
    EXPECT_EQ(clone->GetTransform().GetLocalScale(), engine::Vector3::one());
    // With a null source there is nothing to deduce the component type from, so it is spelled out.
    EXPECT_EQ(Mono::Instantiate<engine::ui::Canvas>(nullptr, &parent.GetTransform()), nullptr);

    engine::GameObject* under = ObjectExtensions::InstantiateUnder(parent, tmpl);
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->GetTransform().GetParent(), &parent.GetTransform());
    // Unlike the clone made from a component above, this one keeps the local position and scale of
    // its source.
    EXPECT_EQ(under->GetTransform().GetLocalPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(under->GetTransform().GetLocalScale(), (engine::Vector3{2, 2, 2}));

    // One live entry and one null: the null must be passed over, and the list is emptied as well.
    std::vector<engine::Ref<engine::ui::Canvas>> made{clone, nullptr};
    Mono::DestoryCollectionMono(made);
    EXPECT_TRUE(made.empty());
    Mono::Destroy(static_cast<engine::GameObject*>(nullptr));
    ObjectExtensions::DestroyAllChildrenImmediate(parent.GetTransform());
    // No frame is stepped in this test, so the children have to be gone by the time the call
    // returns.
    EXPECT_EQ(parent.GetTransform().GetChildCount(), 0);
}
