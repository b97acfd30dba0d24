// The small widgets of the world and the main screens: page dots, the offer strip's paging, the common
// button's fades and press, the fold-back of the opened button group, the pad labels.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/ui/widgets/BottomPageView.h"
#include "game/ui/widgets/CommonButton.h"
#include "game/ui/widgets/MoreButton.h"
#include "game/ui/widgets/PointUI.h"
#include "game/world/widgets/ItemCountUI.h"

using namespace Quindle;

TEST(Game_SmallWidgets, PageDotsShowTheirCountAndTheCurrentPage)
{
    engine::Engine engine;
    auto* go = engine::GameObject::Create("Dots");
    auto& dots = go->AddComponent<PointUI>();
    for (int i = 0; i < 3; ++i)
    {
        // Dots and markers are separate lists with one entry each for a page: UpdateNum is checked
        // on the dots, UpdatePos on the markers.
        dots.mItemList.emplace_back(engine::GameObject::Create("Dot", &go->GetTransform()));
        dots.mStatelist.emplace_back(engine::GameObject::Create("Marker", &go->GetTransform()));
    }
    // The argument is a count, so 2 leaves dots 0 and 1 shown and hides dot 2.
    dots.UpdateNum(2);
    EXPECT_TRUE(dots.mItemList[1]->ActiveSelf());
    EXPECT_FALSE(dots.mItemList[2]->ActiveSelf());
    // The position is an index from 0: page 1 lights the second marker and puts out the first.
    dots.UpdatePos(1);
    EXPECT_EQ(dots.curPos, 1);
    EXPECT_FALSE(dots.mStatelist[0]->ActiveSelf());
    EXPECT_TRUE(dots.mStatelist[1]->ActiveSelf());
    // With the marker list empty, UpdatePos has to leave before it stores the page, so curPos
    // stays at 1.
    dots.mStatelist.clear();
    dots.UpdatePos(2);
    EXPECT_EQ(dots.curPos, 1) << "without markers the page is not moved";
}

TEST(Game_SmallWidgets, TheOfferStripSnapsToItsPagesByTheWayTheDragWent)
{
    // Pages lie evenly on a scroll range from 0 to 1, page i of n at i / (n - 1): three pages
    // stand at 0, 0.5 and 1. Only the sign of now - start picks the neighbour: page 1 of 3 dragged
    // from 0.5 to 0.7 goes to page 2, target 2 / 2 = 1. At the ends the page is held: page 0
    // dragged back from 0.3 to 0.1 still moves, to its own place 0. A single page, or a page
    // outside the count such as 4 of 3, moves nothing and comes back unchanged.
    const struct
    {
        int count, page;
        float start, now;
        float target;
        int next;
        bool moves;
    } cases[] = {
        {2, 0, 0.2f, 0.6f, 1, 1, true},    {2, 1, 0.8f, 0.4f, 0, 0, true},    {1, 0, 0, 0.5f, 0, 0, false},
        {3, 0, 0.1f, 0.3f, 0.5f, 1, true}, {3, 0, 0.3f, 0.1f, 0, 0, true},    {3, 1, 0.5f, 0.7f, 1, 2, true},
        {3, 1, 0.5f, 0.2f, 0, 0, true},    {3, 2, 0.9f, 0.6f, 0.5f, 1, true}, {3, 2, 0.9f, 1.0f, 1, 2, true},
        {3, 4, 0.1f, 0.2f, 0, 4, false},
    };
    for (const auto& c : cases)
    {
        float target = 0;
        // Starts at a value no case expects, so Snap must write the page even when it reports no
        // move.
        int next = -1;
        bool moves = false;
        BottomPageView::Snap(c.count, c.page, c.start, c.now, target, next, moves);
        EXPECT_EQ(moves, c.moves) << c.count << " " << c.page;
        EXPECT_EQ(next, c.next) << c.count << " " << c.page;
        // The target means something only when the strip moves, so the other cases leave it
        // unchecked.
        if (c.moves)
        {
            EXPECT_FLOAT_EQ(target, c.target) << c.count << " " << c.page;
        }
    }
}

TEST(Game_SmallWidgets, TheCommonButtonActsOnPressAndFadesWhileThePointerIsOver)
{
    engine::Engine engine;
    auto* go = engine::GameObject::Create("Button");
    auto& button = go->AddComponent<CommonButton>();
    ASSERT_NE(button.m_CanvasGroup.Get(), nullptr) << "it brings its canvas group";
    int clicks = 0, hovers = 0;
    button.m_OnClick = [&] { ++clicks; };
    button.m_OnHover = [&] { ++hovers; };
    engine::ui::PointerEventData primary, second;
    // A second finger, told apart from the primary pointer by its id alone.
    second.pointerId = 1;
    button.OnPointerEnter(primary);
    EXPECT_EQ(hovers, 1);
    // 30 frames are half a second, long enough for the fade to have reached its end value exactly.
    engine.RunFrames(30, 1.0 / 60);
    EXPECT_FLOAT_EQ(button.m_CanvasGroup->alpha, CommonButton::OnHoverAlpha);
    // No frame runs between the press and the checks: both the click and the alpha must take
    // effect inside the call.
    button.OnPointerDown(primary);
    EXPECT_EQ(clicks, 1) << "on press, not on release";
    EXPECT_FLOAT_EQ(button.m_CanvasGroup->alpha, CommonButton::OnClickAlpha);
    // The pointer is still over the button after the release, so the alpha goes back to the hover
    // value and not to 1.
    button.OnPointerUp(primary);
    EXPECT_FLOAT_EQ(button.m_CanvasGroup->alpha, CommonButton::OnHoverAlpha);
    button.OnPointerDown(second);
    EXPECT_EQ(clicks, 1) << "only the primary pointer counts";
    button.OnPointerExit(primary);
    engine.RunFrames(30, 1.0 / 60);
    EXPECT_FLOAT_EQ(button.m_CanvasGroup->alpha, 1);
}

TEST(Game_SmallWidgets, TheMoreButtonFoldsTheGroupAFrameAndATenthOfASecondAfterATouch)
{
    engine::Engine engine;
    // Input is shared by the whole process. It is reset here and at the end, so the finger this
    // test never lifts does not reach another test.
    engine::Input::Reset();
    auto* go = engine::GameObject::Create("More");
    // Inactive before the component is added, so that the SetActive(true) below is the opening
    // under test.
    go->SetActive(false);
    auto& more = go->AddComponent<MoreButton>();
    int folds = 0;
    more.fold = [&] { ++folds; };
    engine::InputEvent down;
    down.kind = engine::InputEvent::Kind::PointerDown;
    down.position = {100, 100};
    engine::Input::Inject(down);
    engine.RunFrames(1, 1.0 / 60);
    go->SetActive(true); // opened while the finger is already down
    // 3 frames are 0.05 s, short of the delay; the 8 that follow bring it to 11 frames, about 0.18
    // s, well past it.
    engine.RunFrames(3, 1.0 / 60);
    EXPECT_EQ(folds, 0) << "not before a tenth of a second";
    engine.RunFrames(8, 1.0 / 60);
    EXPECT_EQ(folds, 1);
    // The finger is still down for this further half second, and must not fold the group a second
    // time.
    engine.RunFrames(30, 1.0 / 60);
    EXPECT_EQ(folds, 1) << "once for each opening";
    engine::Input::Reset();
}

TEST(Game_SmallWidgets, APadLabelShowsWhatIsLeftOrTheMatch3LevelThatOpensIt)
{
    engine::Engine engine;
    auto* go = engine::GameObject::Create("Label");
    auto& label = go->AddComponent<ItemCountUI>();
    auto* amount = engine::GameObject::Create("Amount", &go->GetTransform());
    label.textMeshPro = &amount->AddComponent<engine::TextRenderer2D>();
    auto* badge = engine::GameObject::Create("ThreeMatch", &go->GetTransform());
    label.threeMatch = &badge->GetTransform();
    auto* level = engine::GameObject::Create("Level", badge == nullptr ? nullptr : &badge->GetTransform());
    label.threeMatchLevel = &level->AddComponent<engine::TextRenderer2D>();
    // What is left is the first number less the second: 1500 - 300 = 1200, shown shortened as
    // 1.2k.
    label.Set(1500, 300, false);
    EXPECT_EQ(label.AmountText(), "1.2k");
    // A level above 0 puts the badge in place of the amount; 0 below swaps them back, so one of
    // the two is shown at a time.
    label.SetThreeMatchLevel(12);
    EXPECT_FALSE(amount->ActiveSelf());
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_EQ(label.threeMatchLevel->text, "12");
    label.SetThreeMatchLevel(0);
    EXPECT_TRUE(amount->ActiveSelf());
    EXPECT_FALSE(badge->ActiveSelf());
}
