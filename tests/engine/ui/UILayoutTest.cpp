// Layout groups, grids, layout elements and size fitters: the arithmetic, and when layouts rebuild.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace engine::ui;

namespace
{
// Fixture for the layout tests. GoogleTest builds a fresh instance for each test, so the engine
// member exists before SetUp runs and is torn down after the test body. Most tests here never step
// it and call LayoutRebuilder directly.
class Engine_UILayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Input and Screen are reached through static calls, so both are put into a known state
        // before each test instead of inheriting what an earlier one left.
        Input::Reset();
        // Half of the 1080 canvas units that the fitted list test expects as its width.
        Screen::SetSize(540, 960);
    }
    Engine engine;
};

// A child's box in its parent's space: distance of its left edge from the parent's left edge, and of
// its top edge below the parent's top edge.
struct Placed
{
    // top grows downwards while the engine's y grows upwards, so expected values read like a page:
    // 0 is the parent's top edge.
    float left, top, width, height;
};
// Works from the computed rects and the local position, so the result does not depend on the
// anchors a layout group chose. The child must have a parent, and that parent must be a
// RectTransform because the cast is unchecked.
Placed PlacementOf(RectTransform& child)
{
    auto& parent = static_cast<RectTransform&>(*child.GetParent());
    const Rect p = parent.GetRect();
    const Rect r = child.GetRect();
    const Vector3 at = child.GetLocalPosition();
    // Both rects are relative to their own pivots; adding the local position moves the child's
    // into the parent's space. With centred pivots, a 50 wide child at x -165 in a 400 wide row
    // gives -165 - 25 + 200 = 10.
    return {at.x + r.x - p.x, p.yMax() - (at.y + r.yMax()), r.width, r.height};
}

// Adds a child whose sizes come from a LayoutElement. The tests pass -1 for a value they leave
// unstated; the height arguments default to that, so width-only calls stay short.
GameObject* Child(GameObject* parent, float minW, float prefW, float flexW, float minH = -1, float prefH = -1,
                  float flexH = -1)
{
    GameObject* go = CreateUIObject("child", &parent->GetTransform());
    auto& le = go->AddComponent<LayoutElement>();
    le.minWidth = minW;
    le.preferredWidth = prefW;
    le.flexibleWidth = flexW;
    le.minHeight = minH;
    le.preferredHeight = prefH;
    le.flexibleHeight = flexH;
    return go;
}
} // namespace

TEST_F(Engine_UILayout, HorizontalGroupArithmetic)
{
    // One row of three children. The min, preferred and flexible widths go in; wantLeft is
    // measured from the row's outer left edge, so it includes the padding.
    struct Case
    {
        const char* name;
        float width;
        RectOffset padding;
        float spacing;
        bool expand;
        TextAnchor alignment;
        float mins[3], prefs[3], flexes[3];
        float wantLeft[3], wantWidth[3];
    };
    // Padding is left, right, top, bottom. Expansion: 400 - 30 padding - 20 spacing - 150
    // preferred leaves 200, so each child gets 50 + 66.67. Centred: the same 200 is halved, giving
    // 10 + 100 = 110. Short of room: 130 lies 70/90 of the way from the min total 60 to the
    // preferred total 150, so 20 + 30 * 70/90 = 43.33. Weights 1:0:3 split a surplus of 200 into
    // 50, 0 and 150.
    const Case cases[] = {
        {"preferred sizes from the left",
         400,
         {10, 20, 5, 5},
         10,
         false,
         TextAnchor::UpperLeft,
         {0, 0, 0},
         {50, 50, 50},
         {-1, -1, -1},
         {10, 70, 130},
         {50, 50, 50}},
        {"forced expansion shares the surplus",
         400,
         {10, 20, 5, 5},
         10,
         true,
         TextAnchor::UpperLeft,
         {0, 0, 0},
         {50, 50, 50},
         {-1, -1, -1},
         {10, 136.6667f, 263.3333f},
         {116.6667f, 116.6667f, 116.6667f}},
        {"centred block without expansion",
         400,
         {10, 20, 5, 5},
         10,
         false,
         TextAnchor::MiddleCenter,
         {0, 0, 0},
         {50, 50, 50},
         {-1, -1, -1},
         {110, 170, 230},
         {50, 50, 50}},
        {"right aligned",
         400,
         {0, 0, 0, 0},
         0,
         false,
         TextAnchor::LowerRight,
         {0, 0, 0},
         {50, 50, 50},
         {-1, -1, -1},
         {250, 300, 350},
         {50, 50, 50}},
        {"between min and preferred when short of room",
         130,
         {},
         0,
         false,
         TextAnchor::UpperLeft,
         {20, 20, 20},
         {50, 50, 50},
         {-1, -1, -1},
         {0, 43.3333f, 86.6667f},
         {43.3333f, 43.3333f, 43.3333f}},
        {"min sizes overflow rather than shrink",
         30,
         {},
         0,
         false,
         TextAnchor::UpperLeft,
         {20, 20, 20},
         {50, 50, 50},
         {-1, -1, -1},
         {0, 20, 40},
         {20, 20, 20}},
        {"flexible weights split the surplus",
         400,
         {},
         0,
         false,
         TextAnchor::UpperLeft,
         {0, 0, 0},
         {100, 100, 0},
         {1, 0, 3},
         {0, 150, 250},
         {150, 100, 150}},
    };
    for (const Case& c : cases)
    {
        // Names the failing row of the table, since the expectations below are shared by all of
        // them.
        SCOPED_TRACE(c.name);
        GameObject* root = CreateUIObject("row");
        RectOf(root).SetSizeDelta({c.width, 100});
        auto& group = root->AddComponent<HorizontalLayoutGroup>();
        group.padding = c.padding;
        group.spacing = c.spacing;
        group.childForceExpandWidth = c.expand;
        group.childForceExpandHeight = false;
        group.childAlignment = c.alignment;
        GameObject* kids[3];
        for (int i = 0; i < 3; ++i)
            kids[i] = Child(root, c.mins[i], c.prefs[i], c.flexes[i], 0, 30, -1);
        // Nothing steps the engine in this test, so the layout has to be run by hand before any
        // placement is read.
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(root));
        for (int i = 0; i < 3; ++i)
        {
            const Placed p = PlacementOf(RectOf(kids[i]));
            // The tolerance has to cover expected values written with four decimals, such as
            // 43.3333.
            EXPECT_NEAR(p.left, c.wantLeft[i], 1e-3) << "child " << i;
            EXPECT_NEAR(p.width, c.wantWidth[i], 1e-3) << "child " << i;
        }
        DestroyImmediate(root);
    }
}

// Checks the axis across the stacking direction, which children are left out, and the totals the
// group reports to whatever lays it out in turn.
TEST_F(Engine_UILayout, VerticalGroupCrossAxisAndTotals)
{
    GameObject* root = CreateUIObject("column");
    RectOf(root).SetSizeDelta({300, 500});
    auto& group = root->AddComponent<VerticalLayoutGroup>();
    // Left 10, right 30, top 20, bottom 0. The sides differ on purpose in the arithmetic: swapping
    // left and right would move every expected left edge.
    group.padding = {10, 30, 20, 0};
    group.spacing = 5;
    group.childForceExpandHeight = false;
    group.childForceExpandWidth = false;
    group.childAlignment = TextAnchor::UpperCenter;
    GameObject* a = Child(root, 0, 100, -1, 0, 40, -1);
    GameObject* b = Child(root, 0, 400, 1, 0, 60, -1); // flexible: fills the inner width
    // The height of 1000 makes a mistake obvious: counting this child would add 1005, with its
    // spacing, to the preferred height of 125.
    GameObject* hidden = Child(root, 0, 100, -1, 0, 1000, -1);
    hidden->SetActive(false); // inactive children take no room
    GameObject* ignored = Child(root, 0, 100, -1, 0, 1000, -1);
    // Still active, unlike the hidden child, so this covers the second way of being left out.
    ignored->GetComponent<LayoutElement>()->ignoreLayout = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(root));

    const Placed pa = PlacementOf(RectOf(a)), pb = PlacementOf(RectOf(b));
    EXPECT_NEAR(pa.top, 20, 1e-4);
    EXPECT_NEAR(pa.height, 40, 1e-4);
    // Padding 20, then the first child's 40, then spacing 5.
    EXPECT_NEAR(pb.top, 65, 1e-4);
    // Inner width is 260: a keeps its preferred 100 centred there, b stretches to all of it.
    EXPECT_NEAR(pa.width, 100, 1e-4);
    EXPECT_NEAR(pa.left, 10 + 80, 1e-4);
    // The preferred 400 is more than the column has, so the width is held to the inner 260 and
    // does not overflow.
    EXPECT_NEAR(pb.width, 260, 1e-4);
    EXPECT_NEAR(pb.left, 10, 1e-4);
    // The group reports its content: widest child plus padding across, sum plus spacing along.
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(RectOf(root)), 440, 1e-4);
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(RectOf(root)), 20 + 40 + 5 + 60, 1e-4);
    // Across the stack the largest flexible value counts, here the 1 of the second child; the
    // first child's -1 does not reduce it.
    EXPECT_NEAR(LayoutUtility::GetFlexibleWidth(RectOf(root)), 1, 1e-4);
}

// With size control off the group only positions its children, so their own size deltas act as the
// sizes to arrange. Padding and spacing are not set, and the expected numbers count them as zero.
TEST_F(Engine_UILayout, UncontrolledChildrenKeepTheirSizesAndAreAligned)
{
    GameObject* root = CreateUIObject("row");
    RectOf(root).SetSizeDelta({400, 100});
    auto& group = root->AddComponent<HorizontalLayoutGroup>();
    group.childControlWidth = false;
    group.childControlHeight = false;
    // Expansion still applies without size control: it widens the cell around a child, not the
    // child. 400 - 160 = 240 spare gives 120 to each, so the cells are 60 + 120 and 100 + 120.
    group.childForceExpandWidth = true;
    group.childAlignment = TextAnchor::MiddleCenter;
    GameObject* a = CreateUIObject("a", &root->GetTransform());
    RectOf(a).SetSizeDelta({60, 20});
    GameObject* b = CreateUIObject("b", &root->GetTransform());
    RectOf(b).SetSizeDelta({100, 80});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(root));
    const Placed pa = PlacementOf(RectOf(a)), pb = PlacementOf(RectOf(b));
    // The 240 spare are shared out as cells of 180 and 220; each child sits centred in its cell.
    EXPECT_NEAR(pa.width, 60, 1e-4);
    EXPECT_NEAR(pa.left, 60, 1e-4);
    EXPECT_NEAR(pb.left, 180 + 60, 1e-4);
    // Vertically each child is centred in the row's height of 100: (100 - 20) / 2 here and (100 -
    // 80) / 2 for the other.
    EXPECT_NEAR(pa.top, 40, 1e-4);
    EXPECT_NEAR(pb.top, 10, 1e-4);
}

// Each case places five cells and states the column and row expected for each in child order,
// counted from the top left whatever the start corner is.
TEST_F(Engine_UILayout, GridConstraintsCornersAndAxes)
{
    struct Case
    {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        int count;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        float width;
        int wantCol[5], wantRow[5];
        float wantPrefW, wantPrefH;
    };
    using G = GridLayoutGroup;
    // Two columns for five cells need three rows: 2 * 100 + 10 = 210 by 3 * 50 + 2 * 5 = 160. From
    // the lower right along the vertical axis, cell 0 takes the bottom of the last column, cell 1
    // sits above it and cell 2 starts the next column to the left. Flexible at 350 wide fits three
    // columns (320), as four would need 430.
    const Case cases[] = {
        {"two fixed columns, rows from the top left",
         G::Constraint::FixedColumnCount,
         2,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         400,
         {0, 1, 0, 1, 0},
         {0, 0, 1, 1, 2},
         210,
         160},
        {"two fixed rows, filled down columns from the lower right",
         G::Constraint::FixedRowCount,
         2,
         G::Corner::LowerRight,
         G::Axis::Vertical,
         400,
         {2, 2, 1, 1, 0},
         {1, 0, 1, 0, 1},
         320,
         105},
        {"flexible: as many columns as fit",
         G::Constraint::Flexible,
         0,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         350,
         {0, 1, 2, 0, 1},
         {0, 0, 0, 1, 1},
         320,
         105},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObject* root = CreateUIObject("grid");
        RectOf(root).SetSizeDelta({c.width, 400});
        auto& grid = root->AddComponent<GridLayoutGroup>();
        grid.cellSize = {100, 50};
        grid.spacing = {10, 5};
        grid.constraint = c.constraint;
        grid.constraintCount = c.count;
        grid.startCorner = c.corner;
        grid.startAxis = c.axis;
        GameObject* kids[5];
        // Plain objects without a LayoutElement: cellSize alone decides how big they become.
        for (auto& k : kids)
            k = CreateUIObject("cell", &root->GetTransform());
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(root));
        // The block of cells sits at the top left (the default alignment).
        for (int i = 0; i < 5; ++i)
        {
            const Placed p = PlacementOf(RectOf(kids[i]));
            // One column step is the cell width plus spacing, 100 + 10; one row step is 50 + 5.
            EXPECT_NEAR(p.left, 110.0f * static_cast<float>(c.wantCol[i]), 1e-3) << "cell " << i;
            EXPECT_NEAR(p.top, 55.0f * static_cast<float>(c.wantRow[i]), 1e-3) << "cell " << i;
            EXPECT_NEAR(p.width, 100, 1e-4);
            EXPECT_NEAR(p.height, 50, 1e-4);
        }
        // With a fixed count the preferred width follows from the count alone. In a flexible grid
        // the columns depend on the width at hand, so just the height is compared.
        if (c.constraint != G::Constraint::Flexible)
        {
            EXPECT_NEAR(LayoutUtility::GetPreferredWidth(RectOf(root)), c.wantPrefW, 1e-3);
            EXPECT_NEAR(LayoutUtility::GetPreferredHeight(RectOf(root)), c.wantPrefH, 1e-3);
        }
        else
            EXPECT_NEAR(LayoutUtility::GetPreferredHeight(RectOf(root)), c.wantPrefH, 1e-3);
        DestroyImmediate(root);
    }
}

TEST_F(Engine_UILayout, GridWithZeroOrNegativeCountsStaysSane)
{
    GameObject* root = CreateUIObject("grid");
    RectOf(root).SetSizeDelta({100, 100});
    auto& grid = root->AddComponent<GridLayoutGroup>();
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 0; // read as one column
    grid.cellSize = {0, 0};
    // Together with the zero cell size this makes the step from one cell to the next zero, so the
    // available width cannot simply be divided by it.
    grid.spacing = {0, 0};
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(root)); // no children at all
    GameObject* a = CreateUIObject("a", &root->GetTransform());
    CreateUIObject("b", &root->GetTransform());
    grid.constraint = GridLayoutGroup::Constraint::Flexible; // zero cells: every cell fits
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(root));
    EXPECT_NEAR(PlacementOf(RectOf(a)).width, 0, 1e-6);
}

TEST_F(Engine_UILayout, SizeFitterFollowsItsText)
{
    GameObject* go = CreateUIObject("label");
    auto& text = go->AddComponent<Text>();
    text.fontSize = 30;
    text.text = "Collect the cash";
    auto& fitter = go->AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(go));
    // Kept as the unit for the height checks below; it stays valid because the font size does not
    // change in this test.
    const float oneLine = text.PreferredHeight();
    EXPECT_GT(text.PreferredWidth(), 100);
    EXPECT_NEAR(RectOf(go).GetSize().x, text.PreferredWidth(), 1e-3);
    EXPECT_NEAR(RectOf(go).GetSize().y, oneLine, 1e-3);

    // Changed text is noticed before the next draw without anyone marking it.
    text.text = "Collect the cash\nand unlock the floor";
    // Read after the text changes and before the pass, so the difference counts that pass alone.
    const auto before = LayoutRebuilder::RebuildCount();
    LayoutRebuilder::RebuildDirty();
    // One rebuild covers both axes, although the new text changes the width and the height.
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), before + 1);
    EXPECT_NEAR(RectOf(go).GetSize().y, 2 * oneLine, 1e-3);
    EXPECT_NEAR(RectOf(go).GetSize().x, text.PreferredWidth(), 1e-3);

    // Width fixed, height fitted: the text wraps at the box.
    fitter.horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
    // The 120 must survive the pass, since the fitter no longer drives the width; the 10 is
    // overwritten by the fitted height.
    RectOf(go).SetSizeDelta({120, 10});
    text.text = "one two three four five six seven";
    LayoutRebuilder::RebuildDirty();
    EXPECT_FLOAT_EQ(RectOf(go).GetSize().x, 120);
    // More than two and a half lines means the text wrapped onto at least three.
    EXPECT_GT(RectOf(go).GetSize().y, 2.5f * oneLine);
    EXPECT_NEAR(RectOf(go).GetSize().y, text.PreferredHeight(), 1e-3);

    // Min size of a text is nothing.
    fitter.verticalFit = ContentSizeFitter::FitMode::MinSize;
    LayoutRebuilder::RebuildDirty();
    EXPECT_FLOAT_EQ(RectOf(go).GetSize().y, 0);
}

TEST_F(Engine_UILayout, FittedListGrowsWithItsCellsAndIdleFramesRebuildNothing)
{
    GameObject* canvas = CreateRootCanvas("canvas");
    GameObject* list = CreateUIObject("list", &canvas->GetTransform());
    RectTransform& rt = RectOf(list);
    // Anchored along the canvas's whole top edge, so a size delta of 0 in x means exactly as wide
    // as the canvas.
    rt.SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, a change of height moves the bottom edge and leaves the top
    // where it is.
    rt.SetPivot({0.5f, 1});
    rt.SetSizeDelta({0, 0});
    auto& group = list->AddComponent<VerticalLayoutGroup>();
    group.spacing = 10;
    group.childForceExpandHeight = false;
    // Just the vertical fit is set; the width is left to the anchors.
    list->AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i)
        Child(list, -1, -1, -1, -1, 100, -1);
    // Runs whole frames without any explicit rebuild call, so the layout has to happen as part of
    // the engine's own frame.
    engine.RunFrames(2, 1.0 / 60);
    EXPECT_NEAR(rt.GetSize().y, 4 * 100 + 3 * 10, 1e-3);
    EXPECT_NEAR(rt.GetSize().x, 1080, 1e-3); // stretched across the canvas

    // The count is taken once the list has settled; any rebuild in the five unchanged frames would
    // raise it.
    const auto settled = LayoutRebuilder::RebuildCount();
    engine.RunFrames(5, 1.0 / 60);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), settled);

    // A new cell, a resized cell and a hidden cell each show up on the next frame.
    GameObject* extra = Child(list, -1, -1, -1, -1, 50, -1);
    engine.Step(1.0 / 60);
    // The new cell adds its 50 and one more spacing of 10.
    EXPECT_NEAR(rt.GetSize().y, 430 + 60, 1e-3);
    extra->GetComponent<LayoutElement>()->preferredHeight = 150;
    engine.Step(1.0 / 60);
    EXPECT_NEAR(rt.GetSize().y, 430 + 160, 1e-3);
    // Hiding the cell must take away its spacing as well as its 150, which brings the height back
    // to 430.
    extra->SetActive(false);
    engine.Step(1.0 / 60);
    EXPECT_NEAR(rt.GetSize().y, 430, 1e-3);
    // Settings count as inputs too.
    group.spacing = 0;
    engine.Step(1.0 / 60);
    EXPECT_NEAR(rt.GetSize().y, 400, 1e-3);
    // The list must come to rest again after the edits, not just after its first layout.
    const auto after = LayoutRebuilder::RebuildCount();
    engine.RunFrames(3, 1.0 / 60);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), after);
}

// The outer group sizes the row from the preferred size that the row's own group reports, so the
// inner totals must be known before the outer group hands out room.
TEST_F(Engine_UILayout, NestedGroupsSizeFromTheInsideOut)
{
    GameObject* outer = CreateUIObject("outer");
    RectOf(outer).SetSizeDelta({500, 300});
    auto& v = outer->AddComponent<VerticalLayoutGroup>();
    v.childForceExpandHeight = false;
    v.childForceExpandWidth = false;
    GameObject* row = CreateUIObject("row", &outer->GetTransform());
    auto& h = row->AddComponent<HorizontalLayoutGroup>();
    h.spacing = 4;
    h.padding = {3, 3, 2, 2};
    h.childForceExpandWidth = false;
    h.childForceExpandHeight = false;
    Child(row, -1, 40, -1, -1, 20, -1);
    Child(row, -1, 60, -1, -1, 30, -1);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(outer));
    const Placed p = PlacementOf(RectOf(row));
    // Along the row: padding, both children and one spacing, 110 in all. Across it the taller
    // child counts, giving 34.
    EXPECT_NEAR(p.width, 3 + 40 + 4 + 60 + 3, 1e-4);
    EXPECT_NEAR(p.height, 2 + 30 + 2, 1e-4);

    // Growing an inner cell re-lays the outer group too, in one frame.
    row->GetTransform().GetChild(0)->GetGameObject().GetComponent<LayoutElement>()->preferredWidth = 140;
    LayoutRebuilder::RebuildDirty();
    EXPECT_NEAR(PlacementOf(RectOf(row)).width, 210, 1e-4);
}
