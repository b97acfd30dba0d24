// The template item list (hide, never destroy; adopt what is there) and the swipe directions of a drag.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/widgets/ScrollContent.h"
#include "game/ui/widgets/TemplateItemList.h"

using namespace Quindle;

namespace
{
// An empty component that only marks the item kind: a child holding a Cell is an item, and a child
// without one, like the divider below, is not.
class Cell : public engine::Component
{
};

class Game_ListWidgets : public ::testing::Test
{
protected:
    // Declared before the template, so it is built first and destroyed last.
    engine::Engine engine;
    // The builder puts a Cell on every root it sets up, which lets Make dereference GetComponent
    // without testing for null.
    std::shared_ptr<const engine::Template> cell = std::make_shared<const engine::Template>(
        engine::Template{"UI/TestCell", [](engine::GameObject& root) { root.AddComponent<Cell>(); }, {}});

    Cell& Make(engine::Transform& parent)
    {
        return *engine::Instantiate(cell, &parent)->GetComponent<Cell>();
    }
    // A null cell counts as not shown, so an index past the end fails an EXPECT_TRUE instead of
    // crashing the test.
    static bool Shown(Cell* c) { return c && c->GetGameObject().ActiveSelf(); }
};
} // namespace

TEST_F(Game_ListWidgets, ItemsAreHiddenNotDestroyedAndTheListAdoptsWhatIsThere)
{
    // The parent gets three children in this order: item, item, divider. The divider therefore
    // holds child place 2 without taking an item index.
    engine::GameObject* parent = engine::ui::CreateUIObject("Cells");
    Cell& first = Make(parent->GetTransform());
    Make(parent->GetTransform());
    engine::ui::CreateUIObject("Divider",
                               &parent->GetTransform()); // a child without the item kind is no item

    TemplateItemList<Cell> list;
    EXPECT_EQ(list.GetItem(0), nullptr) << "nothing before Init";
    list.Init(first, parent->GetTransform(), true);
    EXPECT_FALSE(first.GetGameObject().ActiveSelf()) << "the template is hidden";
    EXPECT_EQ(list.GetItem(0), &first) << "and is item 0";

    list.SetCount(3);
    // Two cells, the divider and one new cell make 4 children.
    EXPECT_EQ(parent->GetTransform().GetChildCount(), 4) << "two adopted, one made";
    EXPECT_EQ(list.Count(), 3);
    Cell* made = list.GetItem(2);
    ASSERT_NE(made, nullptr);
    // Item index and child index part here: item 2 is child 3, because the divider stands between
    // them.
    EXPECT_EQ(&made->GetTransform(), parent->GetTransform().GetChild(3)) << "as the parent's last child";
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Shown(list.GetItem(i))) << i;
    EXPECT_EQ(list.GetItem(3), nullptr);

    // Shrinking moves Count but not the reach of GetItem, which is bounded by the items held: with
    // a count of 1, item 2 still answers.
    list.SetCount(1);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(Shown(list.GetItem(0)));
    EXPECT_FALSE(Shown(list.GetItem(1)));
    EXPECT_EQ(list.GetItem(2), made) << "hidden, still there";
    EXPECT_FALSE(Shown(made));
    list.SetCount(0);
    EXPECT_FALSE(Shown(list.GetItem(0)));

    list.SetCount(3);
    EXPECT_EQ(parent->GetTransform().GetChildCount(), 4) << "the hidden ones come back; nothing new is made";
    EXPECT_EQ(list.IndexOf(made), 2);
    // A cell of the same kind under another parent: IndexOf must go by the item itself, not by its
    // kind.
    Cell& stranger = Make(engine::ui::CreateUIObject("Elsewhere")->GetTransform());
    EXPECT_EQ(list.IndexOf(&stranger), -1);

    // Init again adopts every item made so far, in child order.
    list.Init(first, parent->GetTransform(), false);
    // Size tells how many items are held, while Count above followed SetCount. The cell made by
    // the list is now found as a child like the other two.
    EXPECT_EQ(list.Size(), 3);
    EXPECT_EQ(list.GetItem(2), made);
}

TEST_F(Game_ListWidgets, ADragReportsTheLastQuickMoveOnEachAxis)
{
    engine::GameObject* go = engine::ui::CreateUIObject("Pages");
    auto& content = go->AddComponent<ScrollContent>();
    using D = ScrollContent::SwipeDirection;
    // Each move is the delta of one OnDrag and is judged alone, per axis, against a threshold of
    // 5. Deltas are not summed: 4.99 then 1 adds up to 5.99 and still gives None, and 20 then -12
    // ends 8 to the right of its start but reports Left.
    const struct
    {
        std::vector<engine::Vector2> moves;
        D vertical, horizontal;
    } cases[] = {
        {{{4.99f, -4.99f}, {1, 2}}, D::None, D::None},
        {{{5.0f, 5.0f}}, D::Down, D::Right}, // a finger moving up drags the content down
        {{{-5.0f, -5.0f}}, D::Up, D::Left},
        {{{20, 0}, {-3, 0}, {-3, 0}}, D::None, D::Right}, // a slow drift back does not count
        {{{20, 0}, {-12, 0}}, D::None, D::Left},
        {{{0, 8}, {30, 0}}, D::Down, D::Right}, // the axes are judged apart
    };
    int begins = 0;
    D vertical = D::None, horizontal = D::None;
    content.beginDragAction = [&] { ++begins; };
    content.endDragAction = [&](D v, D h) { vertical = v, horizontal = h; };
    int n = 0;
    for (const auto& c : cases)
    {
        engine::ui::PointerEventData data;
        // One ScrollContent runs all the cases, so a new drag has to drop the directions of the
        // one before: the fourth case expects None vertically right after a case that ended with
        // Up.
        content.OnBeginDrag(data);
        for (engine::Vector2 move : c.moves)
        {
            data.delta = move;
            content.OnDrag(data);
        }
        content.OnEndDrag(data);
        EXPECT_EQ(vertical, c.vertical) << "case " << n;
        EXPECT_EQ(horizontal, c.horizontal) << "case " << n;
        ++n;
    }
    // The begin action runs once for each drag, also for the one that turns out to be no swipe.
    EXPECT_EQ(begins, n);

    // Without owners the drag is still judged, and nothing else happens.
    content.beginDragAction = nullptr;
    content.endDragAction = nullptr;
    engine::ui::PointerEventData data;
    content.OnBeginDrag(data);
    // Quick on the vertical axis only. The horizontal axis must read None although the last case
    // above ended with Right.
    data.delta = {0, -9};
    content.OnDrag(data);
    content.OnEndDrag(data);
    EXPECT_EQ(content.verticalDirection, D::Up);
    EXPECT_EQ(content.horizontalDirection, D::None);
}
