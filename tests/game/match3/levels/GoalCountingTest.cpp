// Per-level tallies and the goals that read them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "game/match3/model/CandyGoal.h"

using namespace Pombrel::Game::Common;

namespace
{

// GoogleTest builds a new fixture object for each test, so tallies never leak from one test into
// the next. SetUp resets the state first because the tests read counts with at(), which throws for
// a kind that has no entry yet.
class Game_Match3Goals : public ::testing::Test
{
protected:
    void SetUp() override { state.Reset(); }
    CandyGameState state;
};

TEST_F(Game_Match3Goals, ResetEntersEveryKindAtZeroAndKeepsTheMaps)
{
    // The fixture's own state has already been reset, so the empty maps of a newly built object
    // can only be seen on a second one made here.
    CandyGameState fresh;
    EXPECT_TRUE(fresh.collectedCandies.empty());
    fresh.Reset();
    // Each size is the number of kinds that Reset enters into that map. When a kind is added to
    // one of them, its number here has to follow.
    EXPECT_EQ(fresh.collectedCandies.size(), 6u);
    EXPECT_EQ(fresh.collectedObstacle.size(), 7u);
    EXPECT_EQ(fresh.collectedElements.size(), 8u);
    EXPECT_EQ(fresh.collectedCovers.size(), 4u);
    EXPECT_EQ(fresh.collectedSpecialBlocks.size(), 27u);
    EXPECT_EQ(fresh.collectedCollectables.size(), 1u);
    EXPECT_EQ(fresh.collectedMovableBlocks.size(), 14u);
    EXPECT_EQ(fresh.collectedDroppableBlocks.size(), 1u);
    EXPECT_EQ(fresh.collectedSpecialBlocks.at(SpecialBlockType::WineCooler), 0);

    // Mid-level reset: counts and flags back to zero, the same map objects kept.
    const auto* candies = &state.collectedCandies;
    state.AddCandy(CandyColor::Red);
    state.AddSpecialBlock(SpecialBlockType::Snow2);
    state.consumeAllMoves = state.destroyedAllClouds = true;
    // The second call runs on maps whose kinds are already entered and already zero, and must
    // leave them just as the first did.
    state.Reset();
    state.Reset();
    EXPECT_EQ(&state.collectedCandies, candies);
    EXPECT_EQ(state.collectedCandies.at(CandyColor::Red), 0);
    EXPECT_EQ(state.collectedSpecialBlocks.at(SpecialBlockType::Snow2), 0);
    EXPECT_FALSE(state.consumeAllMoves || state.destroyedAllClouds);
}

TEST_F(Game_Match3Goals, EachReportCountsOneOfExactlyItsKind)
{
    // Stages of one blocker are separate keys in the tally, so a report of Snow2 leaves Snow at 0.
    // Folding stages together is left to the goals, as the movable block goals do further down.
    state.AddSpecialBlock(SpecialBlockType::Snow2);
    EXPECT_EQ(state.collectedSpecialBlocks.at(SpecialBlockType::Snow2), 1);
    EXPECT_EQ(state.collectedSpecialBlocks.at(SpecialBlockType::Snow), 0);
    state.AddMovableBlock(MovableBlockType::Vase2);
    EXPECT_EQ(state.collectedMovableBlocks.at(MovableBlockType::Vase), 0);
    state.AddObstacle(ObstacleType::Dog);
    state.AddElement(ElementType::Ice2);
    state.AddCover(CoverType::Monster);
    state.AddCollectable(CollectableType::Gold);
    EXPECT_EQ(state.collectedObstacle.at(ObstacleType::Dog), 1);
    EXPECT_EQ(state.collectedElements.at(ElementType::Ice2), 1);
    EXPECT_EQ(state.collectedCovers.at(CoverType::Monster), 1);
    EXPECT_EQ(state.collectedCollectables.at(CollectableType::Gold), 1);

    // Coins by the handful and one by one land in the same count.
    state.AddExtraCoinCount(0);
    EXPECT_EQ(state.collectedDroppableBlocks.at(DroppableBlockType::Coin), 0);
    // Both calls add to the Coin entry: 25 from the handful and 1 from the single report give 26.
    state.AddExtraCoinCount(25);
    state.AddDroppableBlock(DroppableBlockType::Coin);
    EXPECT_EQ(state.collectedDroppableBlocks.at(DroppableBlockType::Coin), 26);
}

TEST_F(Game_Match3Goals, CountedGoalsCompleteAtTheirTargetAndNeverReportBelowZero)
{
    CollectCandyGoal red;
    red.candyType = CandyColor::Red;
    red.amount = 10;
    EXPECT_FALSE(red.IsComplete(state));
    EXPECT_EQ(red.GetLeftAmountString(state), "\"Red\":10");
    // Twelve candies against a target of 10 would leave -2. The goal still counts as complete, and
    // the remaining number is held at 0. ToString takes no state, so it goes on showing the target
    // of 10.
    for (int i = 0; i < 12; ++i)
        state.AddCandy(CandyColor::Red);
    EXPECT_TRUE(red.IsComplete(state));
    EXPECT_EQ(red.GetLeftAmountString(state), "\"Red\":0");
    EXPECT_EQ(red.ToString(), "\"Red\":10");
    EXPECT_EQ(red.GetTypeString(), "Red");

    // Raising the target of a met goal makes it unmet again.
    CollectSpecialBlockGoal snow;
    snow.specialBlockType = SpecialBlockType::Snow2;
    snow.amount = 5;
    for (int i = 0; i < 5; ++i)
        state.AddSpecialBlock(SpecialBlockType::Snow2);
    EXPECT_TRUE(snow.IsComplete(state));
    // A goal stores only its target and reads the count from the state at each call, so completion
    // isn't remembered. The target becomes 5 + 4 = 9 with 5 collected, which leaves 4.
    snow.AddAmount(4);
    EXPECT_FALSE(snow.IsComplete(state));
    EXPECT_EQ(snow.GetLeftAmountString(state), "\"Snow2\":4");
    EXPECT_EQ(snow.ToString(), "\"Snow2\":9");

    // One row per goal class that counts a single kind. The text stops after the colon so that the
    // loop can append whichever number it expects, and collect reports one piece of that kind to
    // the fixture's state.
    struct Case
    {
        std::unique_ptr<CandyGoal> goal;
        std::function<void()> collect;
        const char* text;
    };
    // The kind is a field of the concrete class, so it is set through the concrete pointer before
    // the goal is moved into a row as a plain CandyGoal.
    auto obstacle = std::make_unique<CollectObstacleGoal>();
    obstacle->obstacleType = ObstacleType::Plate;
    auto element = std::make_unique<CollectElementGoal>();
    element->elementType = ElementType::Floor;
    auto cover = std::make_unique<CollectCoverGoal>();
    cover->coverType = CoverType::Vine;
    // No kind is set here: the expected text relies on Gold being the default collectable.
    auto collectable = std::make_unique<CollectCollectableGoal>();
    std::vector<Case> cases;
    // Rows are pushed one at a time because a unique_ptr can't be copied, and the elements of a
    // braced initializer list for the vector would have to be.
    cases.push_back({std::move(obstacle), [&] { state.AddObstacle(ObstacleType::Plate); }, "\"Plate\":"});
    cases.push_back({std::move(element), [&] { state.AddElement(ElementType::Floor); }, "\"Floor\":"});
    cases.push_back({std::move(cover), [&] { state.AddCover(CoverType::Vine); }, "\"Vine\":"});
    cases.push_back(
        {std::move(collectable), [&] { state.AddCollectable(CollectableType::Gold); }, "\"Gold\":"});
    for (auto& c : cases)
    {
        // These goals start with an amount of 0, so adding 2 makes the target exactly 2. The first
        // piece must leave the goal open and the second must close it.
        c.goal->AddAmount(2);
        EXPECT_EQ(c.goal->ToString(), std::string(c.text) + "2");
        c.collect();
        EXPECT_FALSE(c.goal->IsComplete(state)) << c.text;
        c.collect();
        EXPECT_TRUE(c.goal->IsComplete(state)) << c.text;
        EXPECT_EQ(c.goal->GetLeftAmountString(state), std::string(c.text) + "0");
    }
}

TEST_F(Game_Match3Goals, MovableBlockGoalsFoldTheirLastStage)
{
    // The goal names Vase but counts reports of Vase2, the stage that is reported last. Two of
    // three leave 1, and the third leaves 0.
    CollectMovableBlockGoal vase;
    vase.blockType = MovableBlockType::Vase;
    vase.amount = 3;
    // Complete on the cracked stage's count, and the remaining text reads the same count.
    EXPECT_EQ(vase.GetLeftAmountString(state), "\"Vase\":3") << "none counted yet";
    for (int i = 0; i < 2; ++i)
        state.AddMovableBlock(MovableBlockType::Vase2);
    EXPECT_FALSE(vase.IsComplete(state));
    EXPECT_EQ(vase.GetLeftAmountString(state), "\"Vase\":1");
    state.AddMovableBlock(MovableBlockType::Vase2);
    EXPECT_TRUE(vase.IsComplete(state));
    EXPECT_EQ(vase.GetLeftAmountString(state), "\"Vase\":0");

    CollectMovableBlockGoal pearl;
    // Pearl has its own rule: a goal authored as Pearl4 shows the type text Pearl and is met by a
    // report of Pearl3. The Pearl4 report made first doesn't count towards it.
    pearl.blockType = MovableBlockType::Pearl4;
    pearl.amount = 1;
    EXPECT_EQ(pearl.GetTypeString(), "Pearl");
    state.AddMovableBlock(MovableBlockType::Pearl4);
    EXPECT_FALSE(pearl.IsComplete(state));
    state.AddMovableBlock(MovableBlockType::Pearl3);
    EXPECT_TRUE(pearl.IsComplete(state));

    // A movable block without such folding is its own last stage, so the goal reads the count of
    // the very kind it names.
    CollectMovableBlockGoal snow;
    snow.blockType = MovableBlockType::MovableSnow;
    snow.amount = 1;
    EXPECT_EQ(snow.GetTypeString(), "MovableSnow");
    state.AddMovableBlock(MovableBlockType::MovableSnow);
    EXPECT_TRUE(snow.IsComplete(state));
}

TEST_F(Game_Match3Goals, CloudAndCoinGoals)
{
    // This goal ignores the state's destroyedAllClouds flag and answers from its own completed
    // field. Its text has a fixed amount of 1, so AddAmount changes nothing that can be seen.
    DestroyAllCloudGoal clouds;
    state.destroyedAllClouds = true;
    EXPECT_FALSE(clouds.IsComplete(state)); // until the goal panel marks it
    EXPECT_EQ(clouds.GetLeftAmountString(state), "\"cloud\":1");
    clouds.completed = true;
    EXPECT_TRUE(clouds.IsComplete(state));
    clouds.AddAmount(5);
    EXPECT_EQ(clouds.ToString(), "\"cloud\":1");
    EXPECT_EQ(clouds.GetLeftAmountString(state), "\"cloud\":0") << "met: nothing left";
    EXPECT_EQ(clouds.GetTypeString(), "");

    // Holding both through the base pointer runs the same expectations on the coin goal and on the
    // class derived from it.
    std::vector<std::unique_ptr<CollectCoinGoal>> coinGoals;
    coinGoals.push_back(std::make_unique<CollectCoinGoal>());
    coinGoals.push_back(std::make_unique<CollectExtraCoinGoal>());
    for (const auto& coins : coinGoals)
    {
        // A state of its own for each round keeps the coins at 500. With the shared one, the
        // second goal would read 1000.
        CandyGameState s;
        s.Reset();
        s.AddExtraCoinCount(500);
        EXPECT_FALSE(coins->IsComplete(s));
        EXPECT_EQ(coins->ToString(), "\"coin\":0");
        // For coin goals the "left" number counts upwards: it is the coins collected so far. No
        // number of coins completes the goal, only the consumeAllMoves flag does.
        EXPECT_EQ(coins->GetLeftAmountString(s), "\"coin\":500");
        s.consumeAllMoves = true;
        EXPECT_TRUE(coins->IsComplete(s));
    }
}

TEST_F(Game_Match3Goals, GoalListsAndTheirTexts)
{
    // An empty list counts as complete, so code that must not end a level without goals has to
    // check for that separately.
    GoalList goals;
    EXPECT_EQ(GetTileString(goals), "{}");
    EXPECT_TRUE(AllGoalsComplete(goals, state));
    auto red = std::make_unique<CollectCandyGoal>();
    red->candyType = CandyColor::Red;
    red->amount = 2;
    auto blue = std::make_unique<CollectCandyGoal>();
    blue->candyType = CandyColor::Blue;
    blue->amount = 1;
    goals.push_back(std::move(red));
    goals.push_back(std::move(blue));
    // The text lists the goals in the order they were added, not sorted by name or colour.
    EXPECT_EQ(GetTileString(goals), "{\"Red\":2,\"Blue\":1}");
    state.AddCandy(CandyColor::Blue);
    EXPECT_EQ(GetTileLeftString(goals, state), "{\"Red\":2,\"Blue\":0}");
    EXPECT_FALSE(AllGoalsComplete(goals, state));
    state.AddCandy(CandyColor::Red);
    state.AddCandy(CandyColor::Red);
    EXPECT_TRUE(AllGoalsComplete(goals, state));
}

TEST_F(Game_Match3Goals, GoalsReadZeroForKindsNeverEntered)
{
    // Reports before a reset must not be lost, and reading a missing kind answers 0.
    CandyGameState unset;
    // This state never sees Reset, so its maps are empty. The goal must read a missing kind as 0,
    // and AddCandy must create the entry and count in the same call.
    CollectCandyGoal red;
    red.candyType = CandyColor::Red;
    red.amount = 1;
    EXPECT_FALSE(red.IsComplete(unset));
    EXPECT_EQ(red.GetLeftAmountString(unset), "\"Red\":1");
    unset.AddCandy(CandyColor::Red);
    EXPECT_TRUE(red.IsComplete(unset));
}

// The number the HUD shows is the one the left-amount text ends with, for every kind of goal, before, during
// and after its collection (never below zero).
TEST_F(Game_Match3Goals, TheLeftAmountIsTheNumberItsTextEndsWith)
{
    // Takes what follows the last colon, so "Red":3 gives 3.
    const auto parsed = [](const std::string& text)
    { return std::atoll(text.c_str() + text.rfind(':') + 1); };
    auto red = std::make_unique<CollectCandyGoal>();
    red->candyType = CandyColor::Red;
    red->amount = 3;
    auto vase = std::make_unique<CollectMovableBlockGoal>();
    vase->blockType = MovableBlockType::Vase;
    vase->amount = 2;
    auto cloud = std::make_unique<DestroyAllCloudGoal>();
    // The raw pointer is taken before ownership moves into the list, because completed has to be
    // set later through the concrete class. It stays valid while the list holds the goal, since
    // growing the vector moves only the owning pointers.
    DestroyAllCloudGoal* cloudGoal = cloud.get();
    GoalList goals;
    goals.push_back(std::move(red));
    goals.push_back(std::move(vase));
    goals.push_back(std::move(cloud));
    goals.push_back(std::make_unique<CollectCoinGoal>());
    goals.push_back(std::make_unique<CollectExtraCoinGoal>());
    const auto check = [&](const char* when)
    {
        for (const auto& goal : goals)
        {
            EXPECT_EQ(goal->LeftAmount(state), parsed(goal->GetLeftAmountString(state)))
                << goal->GetLeftAmountString(state) << " " << when;
            EXPECT_GE(goal->LeftAmount(state), 0) << when;
        }
    };
    check("at the start");
    EXPECT_EQ(goals[0]->LeftAmount(state), 3);
    state.AddCandy(CandyColor::Red);
    state.AddMovableBlock(MovableBlockType::Vase2);
    state.AddExtraCoinCount(7);
    // One piece of each has arrived: 3 - 1 = 2 red and 2 - 1 = 1 vase, while the coin goal counts
    // up to 7.
    check("on the way");
    EXPECT_EQ(goals[0]->LeftAmount(state), 2);
    EXPECT_EQ(goals[1]->LeftAmount(state), 1);
    EXPECT_EQ(goals[3]->LeftAmount(state), 7);
    // Six red in all against a target of 3 would give -3, so both the number and the text have to
    // stop at 0.
    for (int i = 0; i < 5; ++i)
        state.AddCandy(CandyColor::Red);
    cloudGoal->completed = true;
    check("past the target");
    EXPECT_EQ(goals[0]->LeftAmount(state), 0);
    EXPECT_EQ(goals[2]->LeftAmount(state), 0);
}

} // namespace
