// The gift balloon of a level nearly out of moves: it flies once a level, from the fifth level on, on a level
// counted in moves that is no bonus level and while a rewarded advert is loaded; its flight ends at its rest
// off screen; a tap sends it back there and plays the advert, whose reward adds its booster to the stock and
// arms it on the board. The picture it carries is the booster it pays.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/null/NullRenderBackend.h"
#include "game/match3/TurnFixture.h"
#include "game/match3/hud/CandyLevelHud.h"
#include "game/match3/hud/GiftArea.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/match3/model/FileUtils.h"
#include "game/match3/scene/CandySpriteLibrary.h"
#include "game/services/ServiceHub.h"
#include "game/services/ads/CPAdManager.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/widgets/TrailEffectUI.h"
#include "sdk/ads/LocalAds.h"

using namespace Match3Test;
using Pombrel::Game::Common::BoosterInventory;
using Pombrel::Game::Common::CandyBoosterType;
using Pombrel::Game::Common::GiftArea;
using Pombrel::Game::Common::LevelType;
using Pombrel::Game::Common::LimitType;
using Pombrel::Game::Scenes::CandyLevelHud;
using Pombrel::Game::Scenes::CandySpriteLibrary;

namespace
{

// Runs the balloon on a real level screen against a simulated advert service. SetUp makes an
// advert ready and attaches the hud to the scene; a test then either spends moves through
// SentOver, so that the level's own rules decide, or calls PlayAnimation to start a flight without
// them. Advert time moves on only through Run, which pumps the service hub before each frame; a
// plain Frames call leaves the adverts where they are.
class Game_GiftBalloon : public TurnFixture
{
protected:
    void SetUp() override
    {
        TurnFixture::SetUp();
        Pombrel::Core::FileUtils::SetResourcesRoot(std::string(QUINDLE_ASSET_ROOT) + "/GameMain/Resources");
        CandySpriteLibrary::Install(renderer);
        std::string error;
        ASSERT_TRUE(Quindle::UIAtlasSprites::Load(
            renderer, std::string(QUINDLE_ASSET_ROOT) + "/GameMain/Resources/UI/UIAtlas.json", error))
            << error;
        // Short times keep the tests quick: 0.1 s to start and 0.1 s to load fit well inside the
        // Run(1) below, after which a rewarded advert has to be ready. An advert watched to its
        // end takes 0.2 s.
        sdk::ads::LocalAds::Options options;
        options.drawScreens = false;
        options.initSeconds = options.loadSeconds = 0.1;
        options.rewardedSeconds = 0.2;
        ads = std::make_unique<sdk::ads::LocalAds>(options);
        ads->SetDefaultShow({sdk::ads::ShowAction::Watch});
        // The hub has to hold the advert service and its pump before Run, or no time would pass
        // for the advert and it would never finish loading.
        Install(true);
        Quindle::CPAdManager::Instance()->Init();
        Run(1);
        ASSERT_TRUE(Quindle::CPAdManager::Instance()->IsRewardedAdReady());
        hud = &engine::GameObject::Create("Hud")->AddComponent<CandyLevelHud>();
        hud->Attach(*scene);
        ASSERT_NE(hud->BallonView(), nullptr);
    }
    // These singletons and globals outlive the fixture, so each is undone here. The hub was given
    // a plain pointer to ads and a lambda that captures this; it is cleared while both still
    // exist, since the members are destroyed only after TearDown.
    void TearDown() override
    {
        Quindle::CPAdManager::DestoryInstance();
        Quindle::TrailEffectUI::DestoryInstance();
        Quindle::ServiceHub::Clear();
        Quindle::UIAtlasSprites::Unload();
        CandySpriteLibrary::Uninstall();
        Pombrel::Core::FileUtils::SetResourcesRoot({});
        TurnFixture::TearDown();
    }
    // With the advert service, or without one (no advert can be loaded).
    void Install(bool withAds)
    {
        Quindle::ServiceHub::Services services;
        // Without adverts both fields stay at their defaults, and installing that set replaces the
        // one before it.
        if (withAds)
        {
            services.ads = ads.get();
            services.pump = [this](double s) { ads->Update(s); };
        }
        Quindle::ServiceHub::Install(services);
    }
    void Run(double seconds)
    {
        // Adding 0.5 rounds to the nearest whole frame: a quotient that comes out as 11.9999 gives
        // 12 frames, where a bare cast would give 11.
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5); ++i)
        {
            // The services go first, so what an advert reports is already there when the frame of
            // the same step runs.
            Quindle::ServiceHub::Pump(Frame);
            Frames(1);
        }
    }
    // The moves go from 5 down to 1, one booked move at a time; how many times the balloon was sent.
    int SentOver(int moves)
    {
        int sent = 0;
        // The hud's own handler is kept and still called, so the balloon really flies while the
        // calls are counted.
        const auto show = scene->listeners.onShowBallon;
        scene->listeners.onShowBallon = [&sent, show]
        {
            ++sent;
            if (show) show();
        };
        scene->counters.moves.Set(moves);
        // Five moves take four calls and end on 1, so the count passes through every low number of
        // moves without finishing the level's last one.
        for (int i = 0; i < moves - 1; ++i)
            scene->input.PerformMove();
        // The counting handler refers to the local sent, so it must not stay installed after the
        // return.
        scene->listeners.onShowBallon = show;
        return sent;
    }
    GiftArea& Balloon() { return *hud->BallonView(); }
    // Rest and At are both world positions, so they can be compared directly even if the two
    // objects have different parents.
    engine::Vector3 Rest() { return Balloon().startPos->GetTransform().GetPosition(); }
    engine::Vector3 At() { return Balloon().boxGift->GetPosition(); }

    engine::render::NullRenderBackend renderer{540, 960};
    std::unique_ptr<sdk::ads::LocalAds> ads;
    // Not owned: the component belongs to the game object made in SetUp.
    CandyLevelHud* hud = nullptr;
};

TEST_F(Game_GiftBalloon, FliesOnceALevelNearlyOutOfMovesOnlyWhenEveryRuleHolds)
{
    struct Case
    {
        const char* name;
        int level;
        LimitType limit;
        LevelType type;
        bool advert, testMode;
        int sent;
    };
    // Levels 5 and 4 sit on either side of the first level allowed. The other rows use level 9,
    // which does send the balloon at the end of this test, so each of them fails by the one rule
    // it breaks.
    const Case cases[] = {
        {"level 5 counted in moves", 5, LimitType::Moves, LevelType::Normal, true, false, 1},
        {"level 4", 4, LimitType::Moves, LevelType::Normal, true, false, 0},
        {"a timed level", 9, LimitType::Time, LevelType::Normal, true, false, 0},
        {"a bonus level", 9, LimitType::Moves, LevelType::Bonus, true, false, 0},
        {"no advert loaded", 9, LimitType::Moves, LevelType::Normal, false, false, 0},
        {"a test run", 9, LimitType::Moves, LevelType::Normal, true, true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Load("goal_met");
        Frames(2);
        // Set after Load, so that the row and not the loaded file decides the level number, the
        // limit and the type.
        scene->currentSelectLevel = c.level;
        scene->counters.hasShowBallon = false; // a new start of the level
        scene->board.level->limitType = c.limit;
        scene->board.level->levelType = c.type;
        scene->TestMode = c.testMode;
        Install(c.advert);
        EXPECT_EQ(SentOver(5), c.sent);
        EXPECT_EQ(Balloon().Flying(), c.sent == 1);
        // The moves are filled up to 5 and spent again, but hasShowBallon is not cleared in
        // between, so even the row that flew must not send a second balloon.
        EXPECT_EQ(SentOver(5), 0) << "once a level";
        scene->TestMode = false;
        Install(true);
        // A flight left over from this row could make the Flying check of the next one fail.
        Balloon().StopAnimation();
    }
    // A new start of the level calls it back and lets it fly again.
    Load("goal_met");
    Frames(2);
    scene->currentSelectLevel = 9;
    ASSERT_EQ(SentOver(5), 1);
    scene->OnSceneTransition(true);
    Frames(3);
    EXPECT_FALSE(Balloon().Flying());
    EXPECT_EQ(At(), Rest());
}

TEST_F(Game_GiftBalloon, AFlightEndsAtRestAndCarriesThePictureOfItsBooster)
{
    std::set<CandyBoosterType> seen;
    for (int flight = 0; flight < 12; ++flight)
    {
        Balloon().PlayAnimation({});
        const CandyBoosterType booster = Balloon().giftBooster;
        seen.insert(booster);
        // The booster's enum value doubles as the index into BallonSprites and BoosterLooks, so
        // the range is asserted before either is read.
        const std::size_t i = static_cast<std::size_t>(booster);
        ASSERT_LT(i, GiftArea::GiftBoosters.size()) << "one of the four hand boosters";
        auto* picture = Balloon().boxGift->GetGameObject().GetComponent<engine::ui::Image>();
        EXPECT_EQ(picture->sprite, Quindle::UIAtlasSprites::Get(Balloon().BallonSprites[i]));
        // Two missing sprites would compare equal above; this rules that out.
        EXPECT_NE(picture->sprite, nullptr);
        EXPECT_EQ(Balloon().boosterIcon->sprite,
                  CandySpriteLibrary::Current()->Get(Balloon().BoosterLooks[i]));
        EXPECT_TRUE(Balloon().m_adIcon->GetGameObject().ActiveSelf());
        // The first flight alone is followed to its end. The other eleven are started one after
        // another with no time between them, just to check the draw and its pictures.
        if (flight > 0) continue;
        Run(5);
        EXPECT_TRUE(Balloon().Flying());
        EXPECT_NE(At(), Rest()) << "on its way";
        // 5 s and 8.5 s make 13.5 s, a quarter of a second past the end of the flight.
        Run(8.5);
        EXPECT_FALSE(Balloon().Flying());
        EXPECT_EQ(At(), Rest()) << "back at rest after 13.25 s";
    }
    // If the four boosters are equally likely, twelve equal draws come up about once in four
    // million runs.
    EXPECT_GE(seen.size(), 2u) << "the booster is drawn at random";
}

TEST_F(Game_GiftBalloon, ATapPlaysTheAdvertWhoseRewardStocksAndArmsTheBooster)
{
    Load("goal_met");
    Frames(2);
    scene->currentSelectLevel = 9;
    ASSERT_EQ(SentOver(5), 1);
    Run(2);
    const CandyBoosterType booster = Balloon().giftBooster;
    // The stock is compared with its count before the tap, so the test does not depend on what the
    // inventory starts with.
    const int before = BoosterInventory::GetBoosterCount(booster);
    Balloon().OnBoxGift();
    EXPECT_FALSE(Balloon().Flying());
    EXPECT_EQ(At(), Rest()) << "the tap sends it back at once";
    // This tap comes before any time has passed, while the first advert is still to play.
    Balloon().OnBoxGift();
    // One second covers the 0.2 s advert and its reward but ends while the booster is still in the
    // air, so stocking and arming can be seen as separate steps.
    Run(1.0);
    EXPECT_EQ(ads->Displays(sdk::ads::AdFormat::Rewarded), 1) << "a second tap plays nothing";
    EXPECT_EQ(BoosterInventory::GetBoosterCount(booster), before + 1) << "stocked as the advert pays";
    EXPECT_GT(Quindle::TrailEffectUI::Instance()->Flying(), 0) << "and flown to its button";
    EXPECT_FALSE(scene->boosters.Armed());
    Run(1.5);
    EXPECT_TRUE(scene->boosters.Armed()) << "armed once it has landed";
    EXPECT_EQ(scene->boosters.currentBooster, booster);
    // Landing and arming neither add a second booster nor use up the one just paid.
    EXPECT_EQ(BoosterInventory::GetBoosterCount(booster), before + 1);
}

TEST_F(Game_GiftBalloon, AnAdvertClosedEarlyPaysNothing)
{
    Balloon().PlayAnimation({});
    const CandyBoosterType booster = Balloon().giftBooster;
    const int before = BoosterInventory::GetBoosterCount(booster);
    // The queued show takes the place of the default Watch and closes after 0.05 s, well before
    // the 0.2 s a rewarded advert needs.
    ads->QueueShows(sdk::ads::AdFormat::Rewarded, {{sdk::ads::ShowAction::CloseEarly, 0.05}});
    Balloon().OnBoxGift();
    // A watched advert has stocked its booster within 1 s, so a reward paid by mistake would show
    // by now.
    Run(1.5);
    EXPECT_EQ(BoosterInventory::GetBoosterCount(booster), before);
    EXPECT_FALSE(scene->boosters.Armed());
}

} // namespace
