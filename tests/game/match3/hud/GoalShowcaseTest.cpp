// The goal showcase at the start of a level, on the level screen: it drops in, pulses the goals, flies them
// into the bar and hands over to the tutorial; a coin-only level shows its coin; closed by hand it slides
// away.
#include <gtest/gtest.h>

#include "engine/render/null/NullRenderBackend.h"
#include "engine/ui/UIFactory.h"
#include "game/localization/GameText.h"
#include "game/match3/BoardFixture.h"
#include "game/match3/TurnFixture.h"
#include "game/match3/hud/CandyLevelHud.h"
#include "game/match3/hud/GoalUiElement.h"
#include "game/match3/hud/GuideGoalExp.h"
#include "game/match3/model/FileUtils.h"
#include "game/match3/scene/CandySpriteLibrary.h"

using namespace Match3Test;
using Pombrel::Game::Common::GuideGoalExp;
using Pombrel::Game::Scenes::CandyLevelHud;
using Pombrel::Game::Scenes::CandySpriteLibrary;
using Mode = GuideGoalExp::Mode;

namespace
{
// Follows the showcase on a real hud through the start of a level. Load or Start opens it, Seconds
// moves its clock, and the tests read where the panel, the goal row and the icons stand at chosen
// moments. The scene's OnCandyGuide flag ties it to play: it is set while the showcase is up and
// must be clear once it has closed, whether the intro ran out or was closed by hand.
class Game_GoalShowcase : public TurnFixture
{
protected:
    void SetUp() override
    {
        TurnFixture::SetUp();
        Pombrel::Core::FileUtils::SetResourcesRoot(std::string(QUINDLE_ASSET_ROOT) + "/GameMain/Resources");
        CandySpriteLibrary::Install(renderer);
        hud = &engine::GameObject::Create("Hud")->AddComponent<CandyLevelHud>();
        // The hud is attached before any level is loaded, so the showcase is already there when a
        // level starts.
        hud->Attach(*scene);
        showcase = hud->GoalShowcase();
        ASSERT_NE(showcase, nullptr);
        scene->isActiveScene = true;
    }
    void TearDown() override
    {
        CandySpriteLibrary::Uninstall();
        Pombrel::Core::FileUtils::SetResourcesRoot({});
        TurnFixture::TearDown();
    }
    // Builds a small 6 by 6 board that matters only for its goals; the goals are moved in, and the
    // caller's vector gives up their ownership.
    std::unique_ptr<CandyLevel> LevelWith(std::vector<std::unique_ptr<CandyGoal>> goals)
    {
        auto level = LevelFromRows(QuietRows(6, 6));
        level->goals = std::move(goals);
        return level;
    }
    // Height within the panel's parent. Larger is higher: the panel comes down to 200, so a value
    // above 250 means it is still dropping.
    float PanelY() const { return showcase->panel->GetLocalPosition().y; }

    engine::render::NullRenderBackend renderer{540, 960};
    CandyLevelHud* hud = nullptr;
    GuideGoalExp* showcase = nullptr;
};

TEST_F(Game_GoalShowcase, TheGoalsDropInPulseFlyIntoTheBarAndHandOverToTheTutorial)
{
    Load("goal_met");
    ASSERT_TRUE(showcase->IsShown());
    EXPECT_EQ(showcase->ShowcaseMode(), Mode::Goals);
    ASSERT_EQ(showcase->Icons().size(), 1u);
    // The expected text is looked up by the same id, so the check holds in whatever language is
    // loaded.
    EXPECT_EQ(showcase->title->text, Quindle::GameText::Get(Quindle::TextId{20052}));
    EXPECT_EQ(showcase->desc->text, Quindle::GameText::Get(Quindle::TextId{20060}));
    EXPECT_FALSE(showcase->imgCollectCoin->ActiveSelf());
    EXPECT_TRUE(scene->GetFlag(CandyGameScene::Flag::OnCandyGuide)) << "play waits for the goals";

    Seconds(0.25);
    EXPECT_GT(PanelY(), 250.0f) << "it drops in from above the screen";
    Seconds(1.3); // 1.55 s: landed, the goal pulsing
    EXPECT_NEAR(PanelY(), 200.0f, 1.0f);
    engine::Transform& icon = showcase->Icons().front()->GetTransform();
    // The row leaves contentRect for the showcase itself, so that its icons can move freely over
    // the screen; it has to be put back before the next level.
    EXPECT_EQ(showcase->group->GetParent(), &showcase->GetTransform()) << "out of its row to fly";
    EXPECT_GT(icon.GetLocalScale().x, 1.05f);

    // From 2 s the goal flies to its place in the bar, a fifth of a second later, and arrives by 2.7 s.
    const engine::Vector3 start = icon.GetPosition();
    Seconds(0.65); // 2.2 s
    // The place in the bar is read from the hud, not written as numbers, so a changed layout does
    // not break the test.
    const engine::Vector3 target = hud->GoalIcon(0)->GetPosition();
    const float away = engine::Vector3::Distance(start, target);
    // Without a real distance to cover, the share of the way checked below would say nothing.
    ASSERT_GT(away, 50.0f);
    Seconds(0.3); // 2.5 s
    // At 2.5 s, 0.3 s of the half-second flight have gone, so at least three tenths of the way
    // must be behind it: from 100 units away, fewer than 70 are left.
    EXPECT_LT(engine::Vector3::Distance(icon.GetPosition(), target), away * 0.7f);
    EXPECT_LT(icon.GetLocalScale().x, 1.0f) << "it shrinks on the way";
    EXPECT_TRUE(showcase->IsShown());

    // The clock stands at 2.5 s here, so this runs to a tenth of a second past the end of the
    // intro.
    Seconds(GuideGoalExp::IntroSeconds(1, Mode::Goals) - 2.5 + 0.1);
    EXPECT_FALSE(showcase->IsShown());
    EXPECT_FALSE(icon.GetGameObject().ActiveSelf()) << "hidden on arrival";
    EXPECT_EQ(showcase->group->GetParent(), showcase->contentRect.Get()) << "the row is back in its place";
    // The hand-over has removed its listener, so none is left to answer a later close.
    EXPECT_EQ(showcase->onClose.ListenerCount(), 0);
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::OnCandyGuide)) << "no tutorial: play goes on";
    EXPECT_TRUE(scene->guide.bottomButtonsEnabled);
}

TEST_F(Game_GoalShowcase, ACoinOnlyLevelShowsItsCoinAndFliesNothing)
{
    // A coin goal on its own selects the CoinOnly mode; the next test adds a second goal and gets
    // the ordinary one.
    std::vector<std::unique_ptr<CandyGoal>> goals;
    goals.push_back(std::make_unique<CollectCoinGoal>());
    Start(LevelWith(std::move(goals)));
    EXPECT_EQ(showcase->ShowcaseMode(), Mode::CoinOnly);
    EXPECT_TRUE(showcase->imgCollectCoin->ActiveSelf());
    EXPECT_FALSE(showcase->group->GetGameObject().ActiveSelf());
    EXPECT_TRUE(showcase->Icons().empty());
    EXPECT_EQ(showcase->title->text, Quindle::GameText::Get(Quindle::TextId{30070}));
    EXPECT_EQ(showcase->desc->text, Quindle::GameText::Get(Quindle::TextId{20072}));
    const double seconds = GuideGoalExp::IntroSeconds(0, Mode::CoinOnly);
    EXPECT_NEAR(seconds, 2.5, 1e-4);
    // The end is caught between two looks: still up at 2.4 s, gone at 2.6 s.
    Seconds(seconds - 0.1);
    EXPECT_TRUE(showcase->IsShown());
    Seconds(0.2);
    EXPECT_FALSE(showcase->IsShown());
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::OnCandyGuide));
}

TEST_F(Game_GoalShowcase, TwoGoalsOneOfCoinsShowBothAndEachIconAddsToTheWait)
{
    std::vector<std::unique_ptr<CandyGoal>> goals;
    goals.push_back(std::make_unique<CollectCoinGoal>());
    auto reds = std::make_unique<CollectCandyGoal>();
    reds->candyType = CandyColor::Red;
    reds->amount = 30;
    goals.push_back(std::move(reds));
    Start(LevelWith(std::move(goals)));
    EXPECT_EQ(showcase->ShowcaseMode(), Mode::Goals);
    EXPECT_EQ(showcase->Icons().size(), 2u);
    // The single coin picture belongs to the coin-only mode; beside another goal the coin goal
    // gets an icon in the row instead.
    EXPECT_FALSE(showcase->imgCollectCoin->ActiveSelf());
    // Each icon pulses for 0.4 s and adds 0.3 s to the final wait.
    const double seconds = GuideGoalExp::IntroSeconds(2, Mode::Goals);
    // One more icon costs 0.4 s of pulse and 0.3 s of waiting, 0.7 s together.
    EXPECT_NEAR(seconds - GuideGoalExp::IntroSeconds(1, Mode::Goals), 0.7, 1e-4);
    // Still up 0.15 s before the computed end and gone 0.1 s after it, so IntroSeconds has to
    // agree with what the showcase really does.
    Seconds(seconds - 0.15);
    EXPECT_TRUE(showcase->IsShown());
    Seconds(0.25);
    EXPECT_FALSE(showcase->IsShown());
}

TEST_F(Game_GoalShowcase, ClosedByHandTheGoalsGoToTheBarAndTheBoardSlidesAway)
{
    Load("goal_met");
    int closed = 0;
    showcase->onClose.AddListener([&] { ++closed; });
    // At 0.6 s the intro is far from done, so Close has to cut off a sequence that is still
    // running.
    Seconds(0.6);
    showcase->Close();
    const engine::Vector3 holder = showcase->placeHolder->GetPosition();
    const float away = engine::Vector3::Distance(showcase->group->GetPosition(), holder);
    // The row has to start well away from the corner, or arriving there would prove nothing.
    ASSERT_GT(away, 100.0f);
    // The times from here count from Close: at 0.65 s less than a tenth of the way is left, by
    // 0.75 s the row is hidden, and by 1.45 s the panel has slid off and the showcase is closed.
    Seconds(0.65);
    EXPECT_LT(engine::Vector3::Distance(showcase->group->GetPosition(), holder), away * 0.1f);
    Seconds(0.1);
    EXPECT_FALSE(showcase->group->GetGameObject().ActiveSelf()) << "the goals reached the corner and went";
    // Hiding the goals does not end the showcase; the panel is still sliding.
    EXPECT_TRUE(showcase->IsShown());
    Seconds(0.7);
    EXPECT_FALSE(showcase->IsShown());
    EXPECT_NEAR(showcase->panel->GetLocalPosition().x, 1620.0f, 1.0f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(scene->GetFlag(CandyGameScene::Flag::OnCandyGuide)) << "play goes on";
    // The intro that was cut short never finishes a second time.
    Seconds(3);
    // If the interrupted intro were still running in the background, it would close the showcase
    // again and raise the count to 2.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(showcase->IsShown());

    // The next level brings the row back.
    Load("goal_met");
    EXPECT_TRUE(showcase->IsShown());
    // Close left the row hidden and moved to the corner; a new start has to undo that, or the next
    // level would open without its goals.
    EXPECT_TRUE(showcase->group->GetGameObject().ActiveSelf());
    EXPECT_EQ(showcase->group->GetParent(), showcase->contentRect.Get());
}

TEST_F(Game_GoalShowcase, TheBackgroundStaysAsDrawnUnlessTheLevelIsATestLevel)
{
    // Separate sprite objects, compared by pointer, tell which background was chosen; hard and
    // super hard share one because neither may appear here.
    const auto hard = std::make_shared<engine::Sprite>();
    const auto authored = std::make_shared<engine::Sprite>();
    showcase->bgNormal = std::make_shared<engine::Sprite>();
    showcase->bgHard = showcase->bgSuperHard = hard;
    showcase->bg->sprite = authored;
    showcase->ChooseBackground(12, false, false);
    EXPECT_EQ(showcase->bg->sprite, authored) << "the difficulty backgrounds are off";
    // A test level takes the background of its difficulty: without strategy data every level is normal.
    showcase->ChooseBackground(12, false, true);
    EXPECT_EQ(showcase->bg->sprite, showcase->bgNormal);
    // Another level number and the second argument set still give the normal picture.
    showcase->ChooseBackground(25, true, true);
    EXPECT_EQ(showcase->bg->sprite, showcase->bgNormal);
}

} // namespace

namespace
{
// The other tests run in a tall window. Here the height is the short side, so a panel placed for a
// tall screen could push its title over the top edge.
TEST_F(Game_GoalShowcase, ALowWindowKeepsTheWholeBoardOnTheScreen)
{
    // The size is changed before the level loads, so the showcase is laid out for it from the
    // start.
    engine::Screen::SetSize(960, 540);
    Load("goal_met");
    // The drop has landed by about 1.55 s; measured earlier, the panel would still be above its
    // place.
    Seconds(1.6);
    ASSERT_TRUE(showcase->IsShown());
    const auto corners = engine::ui::RectOf(&showcase->title->GetGameObject()).GetWorldCorners();
    // Corner 2 is an upper one and corner 0 a lower one; half a unit is allowed for rounding.
    EXPECT_LE(corners[2].y, 540.5f) << "the title stays on the screen";
    EXPECT_GE(corners[0].y, 0.0f);
}
} // namespace
