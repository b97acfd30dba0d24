// The main form over the first world level: what it shows there, the side columns sliding out and back to
// their places, the line's milestone tip closing on a tap, closing the form leaving others' timers be, and
// "More" opening its list over a half-dimmed screen, offered only with buttons in it, stacked without gaps;
// the counters' amounts clear of their icons and buttons at the screens' shapes.
#include <gtest/gtest.h>

#include <algorithm>

#include "../../ui/ScreenBoxes.h"
#include "../lines/LineBot.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/world/forms/UIMainForm.h"
#include "game/world/lines/CBeltUpgradeSlot.h"
#include "game/world/lines/forms/CBeltLevelUpPoint.h"
#include "game/world/widgets/LevelProgressUI.h"

using namespace Quindle;
using namespace line_test;

namespace
{

class Game_UIMainForm : public ::testing::Test
{
protected:
    // The form is looked up only once the world has its boss and is playing. The condition tests
    // the world for null first because it is polled from the very start of the game.
    void SetUp() override
    {
        ASSERT_TRUE(rig.RunUntil(
            [] { return TheWorld() && TheWorld()->boss() && TheWorld()->gameState() == GameState::Playing; },
            2400));
        form = dynamic_cast<UIMainForm*>(UIComponentExtend::GetUIForm(Ui(), UIFormType::UIMainForm));
        ASSERT_NE(form, nullptr);
    }
    // Dereferences the manager directly, so it is for use after the start-up that SetUp waits for.
    static framework::UIManager& Ui() { return *GameEntry::UI(); }
    // Returns the position by value: a place noted before a slide stays as it was while the column
    // moves.
    static engine::Vector3 At(const engine::Ref<engine::ui::RectTransform>& r) { return r->GetPosition(); }

    // Has to stay declared before the bot, which is built from it; members are constructed in this
    // order and destroyed in reverse.
    test::StartupRig rig;
    Bot bot{rig};
    UIMainForm* form = nullptr;
};

} // namespace

TEST_F(Game_UIMainForm, TheFirstLevelShowsNoStoreOrLineButtonAndTheBarOnceTheLineStands)
{
    ASSERT_NE(form->Slot("Store"), nullptr);
    EXPECT_FALSE(form->Slot("Store")->IsShown()) << "the store and its name wait for level 2";
    ASSERT_NE(form->Slot(CBeltUpgradeSlot::SlotName), nullptr);
    EXPECT_FALSE(form->Slot(CBeltUpgradeSlot::SlotName)->IsShown()) << "the line button waits for level 2";
    EXPECT_FALSE(form->LevelProgress->GetGameObject().ActiveInHierarchy()) << "no line yet";
    ASSERT_TRUE(ReachTheFirstLine(bot));
    bot.Stand(0.5);
    EXPECT_TRUE(form->LevelProgress->GetGameObject().ActiveInHierarchy());
    // The bar is the progress widget: its fill is as wide as the share of the lines built, its label says it.
    bot.Stand(1);
    const LevelProgressUI& bar = *form->LevelProgress;
    ASSERT_TRUE(bar.ProgresFg && bar.ProgresFg->progressRectTransform);
    // The total is the divisor below, so zero has to stop the test here. With 1 of 4 steps and a
    // maxLength of 200 the fill is 50 wide and the label reads "1/4"; the casts keep 1/4 from
    // being cut to 0.
    ASSERT_GT(bar.ShownTotal(), 0);
    EXPECT_NEAR(bar.ProgresFg->progressRectTransform->GetRect().width,
                bar.ProgresFg->maxLength * static_cast<float>(bar.ShownSteps()) /
                    static_cast<float>(bar.ShownTotal()),
                0.5f);
    EXPECT_EQ(bar.StarText->text, std::to_string(bar.ShownSteps()) + "/" + std::to_string(bar.ShownTotal()));
}

TEST_F(Game_UIMainForm, TheSideColumnsSlideOutAndBackToTheirPlaces)
{
    // Noted before anything moves, these serve twice: as the side each part must leave towards,
    // and as the exact place it must come back to.
    const engine::Vector3 left = At(form->left), right = At(form->right), task = At(form->topBand);
    form->HideLeftandRight();
    bot.Stand(1.2);
    EXPECT_LT(At(form->left).x, left.x);
    EXPECT_GT(At(form->right).x, right.x);
    EXPECT_GT(At(form->topBand).y, task.y);
    // Nothing of either column stays on screen (behind the line screen it would stand half out).
    const float width = static_cast<float>(engine::Screen::Width());
    // Each graphic is measured by itself, since a child can reach beyond its column's own
    // rectangle. Hidden ones are skipped, as they draw nothing.
    for (const auto& column : {form->left, form->right})
        for (engine::ui::Graphic* g : column->GetGameObject().GetComponentsInChildren<engine::ui::Graphic>())
        {
            if (!g->GetGameObject().ActiveInHierarchy()) continue;
            const auto corners = engine::ui::RectOf(&g->GetGameObject()).GetWorldCorners();
            // A graphic is out when its right edge is at or left of 0, or its left edge at or past
            // the width, with half a pixel allowed. On a screen 540 wide, one from 540 to 630
            // passes and one from 530 to 620 fails.
            EXPECT_TRUE(corners[2].x <= 0.5f || corners[0].x >= width - 0.5f)
                << g->GetGameObject().GetName() << " stands from " << corners[0].x << " to " << corners[2].x;
        }
    form->ShowLeftandRight();
    bot.Stand(1.2);
    EXPECT_NEAR(At(form->left).x, left.x, 0.01f) << "not the middle of the screen";
    EXPECT_NEAR(At(form->right).x, right.x, 0.01f);
    EXPECT_NEAR(At(form->topBand).y, task.y, 0.01f);
}

TEST_F(Game_UIMainForm, TheMilestoneTipClosesOnATapOnItsPanel)
{
    CBeltLevelUpPointData data;
    data.Type = UpgradeCellType::CBelt;
    data.ShowStr = "$8";
    UIComponentExtend::OpenUIForm(Ui(), UIFormType::CBeltLevelUpPoint, framework::UserData(data));
    ASSERT_TRUE(
        bot.StandUntil([] { return UIComponentExtend::HasUIForm(Ui(), UIFormType::CBeltLevelUpPoint); }, 1));
    bot.Stand(1);
    auto* tip =
        dynamic_cast<CBeltLevelUpPoint*>(UIComponentExtend::GetUIForm(Ui(), UIFormType::CBeltLevelUpPoint));
    ASSERT_NE(tip, nullptr);
    // The corners are read after the wait above, so the tap goes to where the panel stands by
    // then. Corners 0 and 2 are opposite, and their mean is the centre: x from 100 to 300 gives
    // 200.
    const auto corners = engine::ui::RectOf(tip->panel->GetGameObject()).GetWorldCorners();
    engine::Input::InjectTap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    EXPECT_TRUE(bot.StandUntil(
        [] { return !UIComponentExtend::HasUIForm(Ui(), UIFormType::CBeltLevelUpPoint); }, 1.5));
}

TEST_F(Game_UIMainForm, ClosingItCancelsItsOwnTimersOnly)
{
    bool fired = false;
    // Registered straight with the engine's timer service and not through the form, so closing the
    // form must not touch it. It is due at half a second, well within the second waited below.
    rig.Engine().Timers().Register(
        0.5f, [&fired] { fired = true; }, engine::TimerService::Options{});
    UIComponentExtend::CloseUIForm(Ui(), *form);
    bot.Stand(1);
    EXPECT_TRUE(fired) << "another owner's timer still runs";
    EXPECT_EQ(form->OwnTimerCount(), 0);
}

TEST_F(Game_UIMainForm, MoreOpensItsListOverAHalfDimmedScreenAndTheListTakesTheTaps)
{
    form->ClickAllBtn();
    bot.Stand(0.5);
    ASSERT_TRUE(form->AllGroup && form->AllGroup->GetGameObject().ActiveInHierarchy());
    ASSERT_TRUE(form->AllBackImg && form->AllBackImg->GetGameObject().ActiveInHierarchy());
    EXPECT_NEAR(form->AllBackImg->color.a, UIMainForm::AllBackAlpha, 0.01f) << "the world stays in sight";
    // A tap on the list's fold button reaches the button, not the dim behind it.
    ASSERT_TRUE(form->InMoreBtn);
    const auto corners = engine::ui::RectOf(&form->InMoreBtn->GetGameObject()).GetWorldCorners();
    const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    // Asks what lies under the point instead of tapping, so a failure can name whatever covers the
    // button. The front hit may be a graphic inside the button, which is why its parentage is
    // tested and not its identity.
    const auto hits = events->RaycastAll(centre);
    ASSERT_FALSE(hits.empty());
    EXPECT_TRUE(hits.front().gameObject->GetTransform().IsChildOf(&form->InMoreBtn->GetTransform()))
        << "the topmost under the fold button is " << hits.front().gameObject->GetName();
    // The dim folds the list back.
    form->inmoreBtnClick();
    bot.Stand(0.2);
    EXPECT_FALSE(form->AllGroup->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(form->AllBackImg->GetGameObject().ActiveInHierarchy());
}

TEST_F(Game_UIMainForm, MoreIsOfferedOnlyWithButtonsInItsListAndStacksThemWithoutGaps)
{
    std::vector<MainFormSlot*> list;
    for (const auto& s : form->Slots())
        if (MainFormSlot* slot = s.Get(); slot && slot->Desc().place == MainFormPlace::MoreList)
            list.push_back(slot);
    // One button would have no hidden rows above it, and the check for gaps at the end would prove
    // little.
    ASSERT_GE(list.size(), 2u);
    // Sorted by row so that the back of the list is the lowest button, whatever order the form
    // keeps its slots in.
    std::sort(list.begin(), list.end(),
              [](const MainFormSlot* a, const MainFormSlot* b) { return a->Desc().row < b->Desc().row; });
    for (MainFormSlot* slot : list)
        slot->Show(false);
    // The form gets a moment to notice the hidden slots before "more" is read.
    bot.Stand(0.1);
    EXPECT_FALSE(form->MoreGroup->GetGameObject().ActiveInHierarchy()) << "nothing to open";
    // Calls the handler directly although its button is hidden, so it is the handler itself that
    // has to refuse an empty list.
    form->ClickAllBtn();
    bot.Stand(0.3);
    EXPECT_FALSE(form->AllGroup->GetGameObject().ActiveInHierarchy()) << "an empty list never opens";

    // Only the list's last button: "more" comes back and opens it with that button in the first row.
    list.back()->Show(true);
    bot.Stand(0.1);
    EXPECT_TRUE(form->MoreGroup->GetGameObject().ActiveInHierarchy());
    form->ClickAllBtn();
    bot.Stand(0.3);
    ASSERT_TRUE(list.back()->IsShown());
    // The button has to move up from its registered row: one registered on row 3 stands at the
    // height of row 1 while the rows above it are hidden.
    EXPECT_FLOAT_EQ(engine::ui::RectOf(list.back()->GetGameObject()).GetAnchoredPosition().y,
                    MainFormSlot::ColumnRowY(1))
        << "no gap where the hidden buttons' rows are";
}

// Stands outside the fixture because each shape needs its own game, started after the screen has
// its size; the fixture would start one before the loop.
TEST(Game_UIMainFormCounters, EachAmountStandsClearOfItsIconItsPlusAndTheNextCounter)
{
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1920, 1080}})
    {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // Declared before the rig, so the form is laid out at this size and the rig is gone before
        // the screen object is.
        test::ScreenOfTest screen(w, h);
        test::StartupRig rig;
        ASSERT_TRUE(rig.RunUntil([] { return TheWorld() && TheWorld()->mainform; }, 2400));
        auto* form = dynamic_cast<UIMainForm*>(TheWorld()->mainform);
        ASSERT_NE(form, nullptr);
        engine::Transform* bar = form->GetTransform().Find("CoinGrid");
        ASSERT_NE(bar, nullptr);
        std::vector<engine::Transform*> pills;
        for (int i = 0; i < bar->GetChildCount(); ++i)
            pills.push_back(bar->GetChild(i));
        // Found under the form and not in the bar, so it always comes last, at index 3. The count
        // of four below therefore also means that the bar has exactly three children.
        pills.push_back(form->GetTransform().Find("Overseers"));
        ASSERT_EQ(pills.size(), 4u);
        const auto box = [](engine::Transform* t)
        { return test::BoxOf(engine::ui::RectOf(t->GetGameObject())); };
        for (std::size_t i = 0; i < pills.size(); ++i)
        {
            // Find gives null for a name that is not there, so this guards the last entry before
            // its name is read.
            ASSERT_NE(pills[i], nullptr);
            const std::string name = pills[i]->GetGameObject().GetName();
            engine::Transform* amount = pills[i]->Find("Amount");
            engine::Transform* icon = pills[i]->Find("Icon");
            ASSERT_TRUE(amount && icon) << name;
            EXPECT_FALSE(box(amount).Overlaps(box(icon)))
                << name << ": the amount at " << box(amount).Describe() << ", the icon at "
                << box(icon).Describe();
            // A counter without a plus is accepted and simply skips this check.
            if (engine::Transform* plus = pills[i]->Find("Add"))
            {
                EXPECT_FALSE(box(amount).Overlaps(box(plus))) << name;
            }
            EXPECT_TRUE(box(pills[i]).Inside(test::WholeScreen())) << name;
            // The icon hangs out into the gap before its pill, never over the counter before.
            if (i > 0 && i < 3)
            {
                EXPECT_FALSE(box(icon).Overlaps(box(pills[i - 1]))) << name;
            }
        }
    }
}
