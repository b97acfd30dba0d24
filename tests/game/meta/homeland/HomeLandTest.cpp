// The home land: a new player's three diamonds at the house and nothing made until the first opening; the
// time away's whole diamonds at a start (capped, never for a clock set back); the five-second steps; claims
// of whole diamonds that are on disk before the icons land and cannot be taken twice; the form's upgrades
// paid in stars and its way out to the stage map; which story plays for the stars spent.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "../../startup/StartupRig.h"
#include "../../world/boosts/BoostsRig.h"
#include "engine/ui/Image.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/GameClock.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/economy/UserProxy.h"
#include "game/meta/homeland/HomeLandDialog.h"
#include "game/meta/homeland/HomeLandManager.h"
#include "game/meta/homeland/UIConversationStoryChoice.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/effects/CurrencyFlyEffect.h"
#include "game/world/forms/UIMapSelect.h"

using namespace Quindle;

namespace
{

constexpr std::int64_t T0 = 1'900'000'000;
using K = HomeLandItemType;

// A saved home land: the three items' levels and diamonds, and the last step's stamp ("" never opened).
std::string Saved(int house, double houseDiamonds, int human, double humanDiamonds, int car,
                  double carDiamonds, const std::string& stamp)
{
    const auto item = [](int level, double diamonds, int type)
    {
        return nlohmann::json{
            {"Level", level}, {"DiamondCurrent", diamonds}, {"DiamondMax", 50}, {"Type", type}};
    };
    return nlohmann::json{{"HouseItem", item(house, houseDiamonds, 0)},
                          {"HumanItem", item(human, humanDiamonds, 1)},
                          {"CarItem", item(car, carDiamonds, 2)},
                          {"LastSpwanDiamondTs", stamp},
                          {"TotalSpendStarCount", 0}}
        .dump();
}

const HomeLandItemModel& Item(K type)
{
    return *HomeLandManager::Proxy()->GetHomeLandItem(type);
}

// The stored JSON of a key, as the next launch would read it after a kill.
nlohmann::json OnDisk(const std::filesystem::path& folder, const std::string& key)
{
    sqlite3* db = nullptr;
    std::string text;
    if (sqlite3_open((folder / "preferences.db").c_str(), &db) == SQLITE_OK)
    {
        sqlite3_stmt* row = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &row, nullptr) == SQLITE_OK)
        {
            sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(row) == SQLITE_ROW)
                text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        }
        sqlite3_finalize(row);
    }
    sqlite3_close(db);
    return text.empty() ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
}

class Game_HomeLand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GameClock::Set([this] { return now; });
    }
    void TearDown() override { GameClock::Set(nullptr); }

    // A returning player on world level 3 with a saved home land (none: a new one), run until the proxies
    // and the start-up's catch-up are done.
    std::unique_ptr<test::StartupRig> Start(const std::string& saved,
                                            const std::filesystem::path& folder = {})
    {
        test::StartupSettings settings = boosts_test::AtLevel(3);
        if (!saved.empty()) settings.strings.push_back({"HomeLandProxy", saved});
        auto rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, settings, true, folder);
        if (!rig->RunUntil([] { return HomeLandManager::Proxy() != nullptr; }, 600)) return nullptr;
        rig->Frames(2);
        return rig;
    }

    std::int64_t now = T0;
};

TEST_F(Game_HomeLand, ANewPlayerFindsThreeDiamondsAtTheHouseAndNothingIsMadeBeforeTheFirstOpening)
{
    auto rig = Start("");
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(Item(K::House).DiamondCurrent, 3);
    EXPECT_EQ(Item(K::Human).DiamondCurrent, 0);
    EXPECT_EQ(Item(K::Car).DiamondCurrent, 0);
    for (K k : {K::House, K::Human, K::Car})
        EXPECT_EQ(Item(k).Level, 1);
    HomeLandManager& manager = *HomeLandManager::Instance();
    EXPECT_TRUE(manager.HasDiamondReward());
    EXPECT_FALSE(manager.Running());
    rig->Engine().Step(30);
    EXPECT_EQ(Item(K::House).DiamondCurrent, 3) << "no production before the home land is opened";

    manager.StartActivity();
    EXPECT_TRUE(manager.Running());
    EXPECT_EQ(HomeLandManager::Proxy()->Model().LastSpawnTs(), T0);
    // A step makes five seconds' worth, fraction and all: the car at 1 an hour.
    now += 5;
    manager.Step();
    EXPECT_NEAR(Item(K::Car).DiamondCurrent, 5.0 / 3600, 1e-12);
    EXPECT_EQ(HomeLandManager::Proxy()->Model().LastSpawnTs(), T0 + 5);
    // The real-time timer runs the steps.
    const double car = Item(K::Car).DiamondCurrent;
    rig->Engine().Step(5.1);
    rig->Frames(1);
    EXPECT_GT(Item(K::Car).DiamondCurrent, car);
}

TEST_F(Game_HomeLand, AStartAddsTheWholeDiamondsOfTheTimeAwayItemByItemCappedAndNeverForAClockSetBack)
{
    struct Case
    {
        const char* what;
        std::int64_t away;
        double house, human, car;
    };
    // House level 1 (0.5 an hour), human level 1 (0.75), car level 2 (2); the human holds 49.5 at first.
    const Case cases[] = {
        {"two hours", 7200, 1, 50, 4},
        {"the same second", 0, 0, 49.5, 0},
        {"a clock set back", -3600, 0, 49.5, 0},
        {"four weeks", 28 * 86400, 50, 50, 50},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        now = T0 + c.away;
        auto rig = Start(Saved(1, 0, 1, 49.5, 2, 0, std::to_string(T0)));
        ASSERT_NE(rig, nullptr);
        EXPECT_EQ(Item(K::House).DiamondCurrent, c.house);
        EXPECT_EQ(Item(K::Human).DiamondCurrent, c.human);
        EXPECT_EQ(Item(K::Car).DiamondCurrent, c.car);
        EXPECT_TRUE(HomeLandManager::Instance()->Running()) << "a home land once opened keeps producing";
    }
    now = T0 + 7200;
    auto rig = Start(Saved(1, 0, 1, 0, 1, 0, "not a time"));
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(Item(K::House).DiamondCurrent, 0) << "a stamp that does not read gives no catch-up";
}

TEST_F(Game_HomeLand, ShortStartsAfterTwoHoursAwayPayOnceAndHoursPaidWhileTheClockWasBackAreNotPaidAgain)
{
    // The car at level 2 makes 2 an hour; nothing else makes a whole diamond in these spans.
    test::ScratchDir store;
    now = T0 + 7200;
    for (int start = 1; start <= 3; ++start)
    {
        SCOPED_TRACE("start " + std::to_string(start));
        auto rig = Start(start == 1 ? Saved(1, 0, 1, 0, 2, 0, std::to_string(T0)) : "", store.Path());
        ASSERT_NE(rig, nullptr);
        EXPECT_EQ(Item(K::Car).DiamondCurrent, 4) << "the two hours away are paid by the first start only";
        EXPECT_EQ(HomeLandManager::Proxy()->Model().LastSpawnTs(), now)
            << "the stamp moves past what was paid";
        now += 2; // each start ends before the first five-second step
    }

    // The device's clock set back an hour: no catch-up, and five seconds of play still make five seconds'
    // worth, but the stamp stays where the paid time ends.
    const std::int64_t paidTo = now - 2;
    now = T0 + 3600;
    {
        auto rig = Start("", store.Path());
        ASSERT_NE(rig, nullptr);
        EXPECT_EQ(Item(K::Car).DiamondCurrent, 4);
        HomeLandManager::Instance()->Step();
        EXPECT_EQ(HomeLandManager::Proxy()->Model().LastSpawnTs(), paidTo + 5) << "never moved back";
    }
    // Put right, one hour past the paid time: that hour is paid, and not the hour the clock was back.
    now = paidTo + 5 + 3600;
    auto rig = Start("", store.Path());
    ASSERT_NE(rig, nullptr);
    EXPECT_NEAR(Item(K::Car).DiamondCurrent, 4 + 2 * 5.0 / 3600 + 2, 1e-9);
}

TEST_F(Game_HomeLand, AClaimPaysTheWholeDiamondsOnDiskBeforeTheIconsLandAndOnlyOnce)
{
    test::ScratchDir store;
    auto rig = Start(Saved(1, 2.7, 1, 0.9, 1, 0, std::to_string(T0)), store.Path());
    ASSERT_NE(rig, nullptr);
    UserProxy& user = *ProxyManager::Get<UserProxy>();
    const int before = user.Diamond();
    HomeLandManager& manager = *HomeLandManager::Instance();

    EXPECT_EQ(manager.ClaimDiamond(K::Human), 0) << "0.9 is not a diamond yet";
    EXPECT_EQ(Item(K::Human).DiamondCurrent, 0.9);
    EXPECT_EQ(manager.ClaimDiamond(K::House), 2);
    EXPECT_NEAR(Item(K::House).DiamondCurrent, 0.7, 1e-9) << "the fraction stays";
    EXPECT_EQ(user.Diamond(), before + 2);
    // Straight after the tap, while the icons fly: a kill now loses nothing and pays nothing twice.
    EXPECT_EQ(OnDisk(store.Path(), "UserProxy").value("Diamond", -1), before + 2);
    EXPECT_NEAR(OnDisk(store.Path(), "HomeLandProxy")["HouseItem"].value("DiamondCurrent", -1.0), 0.7, 1e-9);
    EXPECT_EQ(manager.ClaimDiamond(K::House), 0);
    rig->Frames(120);
    EXPECT_EQ(user.Diamond(), before + 2) << "the icons landing add nothing";
}

// The home land's form over the world of a player on level 3.
class Game_HomeLandDialog : public Game_HomeLand
{
protected:
    std::unique_ptr<test::StartupRig> Playing(const std::string& saved)
    {
        test::StartupSettings settings = boosts_test::AtLevel(3);
        settings.strings.push_back({"HomeLandProxy", saved});
        auto rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, settings);
        if (!boosts_test::ReachPlaying(*rig)) return nullptr;
        return rig;
    }
    static HomeLandDialog* Open(test::StartupRig& rig, HomeLandDialog::Data data)
    {
        UIComponentExtend::OpenIfBuilt(UIFormType::HomeLandDialog, framework::UserData(std::move(data)));
        HomeLandDialog* form = nullptr;
        rig.RunUntil(
            [&]
            {
                form = dynamic_cast<HomeLandDialog*>(
                    UIComponentExtend::GetUIForm(*GameEntry::UI(), UIFormType::HomeLandDialog));
                return form != nullptr;
            },
            120);
        rig.Frames(30);
        return form;
    }
    static bool IsOpen(UIFormType type) { return UIComponentExtend::HasUIForm(*GameEntry::UI(), type); }
};

TEST_F(Game_HomeLandDialog, AnUpgradeTakesItsStarsAndIsRefusedShortOfStarsOrAtTheTop)
{
    auto rig = Playing(Saved(1, 0, 7, 0, 1, 0, std::to_string(T0)));
    ASSERT_NE(rig, nullptr);
    UserProxy& user = *ProxyManager::Get<UserProxy>();
    // The first level costs the first floor's two stars.
    user.SetStar(2);
    HomeLandDialog* form = Open(*rig, {});
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->cells[0]);

    form->ClickUpgradeCell(K::House);
    EXPECT_EQ(form->LastUpgrade(), "upgraded");
    EXPECT_EQ(user.Star(), 0) << "exactly the cost";
    EXPECT_EQ(Item(K::House).Level, 2);
    EXPECT_EQ(HomeLandManager::Proxy()->Model().TotalSpendStarCount, 2);
    EXPECT_FALSE(form->cells[0]->Affordable()) << "the cells turn grey when the stars run short";

    form->ClickUpgradeCell(K::House);
    EXPECT_EQ(form->LastUpgrade(), "no stars");
    EXPECT_EQ(Item(K::House).Level, 2);
    rig->Frames(5);
    EXPECT_TRUE(IsOpen(UIFormType::GlobalToast));

    user.SetStar(100);
    form->ClickUpgradeCell(K::Human);
    EXPECT_EQ(form->LastUpgrade(), "full");
    EXPECT_EQ(Item(K::Human).Level, 7);
    EXPECT_EQ(user.Star(), 100);
    EXPECT_TRUE(form->cells[1]->Affordable()) << "the top level keeps its kind's colours";
}

TEST_F(Game_HomeLandDialog, LeavingAPoppedUpHomeLandGoesOnThroughTheStageMapAndATappedOneJustCloses)
{
    auto rig = Playing(Saved(1, 0, 1, 0, 1, 0, std::to_string(T0)));
    ASSERT_NE(rig, nullptr);
    int went = 0;
    HomeLandDialog* form = Open(*rig, {[&went] { ++went; }, HomeLandDialogEntranceType::AutoPop});
    ASSERT_NE(form, nullptr);
    form->ClickPlayBackBtn();
    ASSERT_TRUE(rig->RunUntil([] { return IsOpen(UIFormType::UIMapSelect); }, 120));
    EXPECT_EQ(went, 0) << "the world goes on from the map";
    auto* map = dynamic_cast<Pombrel::Game::Common::UIMapSelect*>(
        UIComponentExtend::GetUIForm(*GameEntry::UI(), UIFormType::UIMapSelect));
    ASSERT_NE(map, nullptr);
    rig->Frames(30);
    map->OnSkip();
    map->OnSkip();
    EXPECT_EQ(went, 1) << "skipping the map plays on, once";
    EXPECT_TRUE(ProxyManager::Get<UserProxy>()->IsShowHomeland());

    rig->Frames(60);
    form = Open(*rig, {[&went] { ++went; }, HomeLandDialogEntranceType::UserClick});
    ASSERT_NE(form, nullptr);
    form->ClickPlayBackBtn();
    rig->Frames(60);
    EXPECT_FALSE(IsOpen(UIFormType::UIMapSelect));
    EXPECT_FALSE(IsOpen(UIFormType::HomeLandDialog));
    EXPECT_EQ(went, 1);
}

TEST(Game_HomeLandStories, TheStarCostStoriesTakeThePlaceOfTheOneAskedForAndEachIsToldOnce)
{
    using T = UIConversationStoryType;
    struct Case
    {
        T asked;
        int spent;
        bool six, twelve;
        bool askedTold; // the story asked for has been told before
        T plays;
    };
    const Case cases[] = {
        {T::Default, 5, false, false, false, T::Default},
        {T::Default, 6, false, false, false, T::CostStar_6},
        {T::LevelPass_1, 6, false, false, false, T::CostStar_6},
        {T::Default, 12, true, false, false, T::CostStar_12},
        {T::Default, 12, true, true, false, T::Default},
        {T::FirstEnter, 11, true, false, false, T::FirstEnter},
        {T::Default, 20, false, false, false, T::CostStar_6},
        {T::LevelPass_1, 0, false, false, true, T::Default},
        {T::FirstEnter, 3, false, false, true, T::Default},
        {T::LevelPass_1, 6, false, false, true, T::CostStar_6}, // a due star-cost story still plays
    };
    for (const Case& c : cases)
    {
        const auto seen = [&c](T story)
        {
            if (story == T::CostStar_6) return c.six;
            if (story == T::CostStar_12) return c.twelve;
            return story == c.asked && c.askedTold;
        };
        EXPECT_EQ(UIConversationStoryChoice::Choose(c.asked, c.spent, seen), c.plays)
            << static_cast<int>(c.asked) << " with " << c.spent << " spent";
    }
}

} // namespace

// The garden and the three are drawn from the UI atlas at every level: no picture of the scene is left
// without its drawing, and each of the three shows its own level's picture.
TEST_F(Game_HomeLandDialog, EveryPictureOfTheGardenAndOfTheThreeAtTheirLevelsIsDrawn)
{
    for (const int level : {1, 4, 7})
    {
        SCOPED_TRACE(::testing::Message() << "level " << level);
        auto rig = Playing(Saved(level, 3, level, 0, level, 0, std::to_string(T0)));
        ASSERT_NE(rig, nullptr);
        ASSERT_TRUE(UIAtlasSprites::IsLoaded());
        HomeLandDialog* form = Open(*rig, {});
        ASSERT_NE(form, nullptr);
        engine::Transform* panel = form->GetTransform().Find("Panel");
        ASSERT_NE(panel, nullptr);
        int pictures = 0;
        for (const auto* image : panel->GetGameObject().GetComponentsInChildren<engine::ui::Image>(false))
        {
            EXPECT_TRUE(image->sprite) << image->GetGameObject().GetName();
            ++pictures;
        }
        EXPECT_GT(pictures, 40) << "the garden's pictures";
        const std::string names[] = {"house_", "human_", "car_"};
        for (int i = 0; i < 3; ++i)
        {
            ASSERT_TRUE(form->pictures[i] && form->pictures[i]->sprite);
            EXPECT_EQ(form->pictures[i]->sprite->name, names[i] + std::to_string(level));
        }
    }
}
