// The match-3 player proxies: a new player's models, stored models read back, the fixed currencies, guide
// digits, characters, level gifts and the hard-level reward.
#include "game/match3/Match3StateFixture.h"

#include <set>

#include "framework/setting/SettingManager.h"
#include "game/core/ModelJson.h"
#include "game/economy/StoreProxy.h"
#include "game/match3/levels/ThreeMatchUserProxy.h"
#include "game/match3/model/ThreeMatchProxy.h"
#include "game/match3/scene/ThreeMatchLevelHelper.h"
#include "game/startup/GameFeatures.h"

using namespace Pombrel::Game::Common;
using Quindle::ProxyManager;

namespace
{
// Tests use two kinds of proxy. A local one takes its model from the settings when it is built and
// goes away with its scope. A registered one is needed where other code looks the player up by
// name, as the lives manager and the level helper do.
class Game_ThreeMatchProxies : public Match3State::Fixture
{
protected:
    // Gives the raw saved text. Changes are saved with a delay, so call FlushSaves first to see
    // the latest state.
    static std::string Stored(const char* key) { return ProxyManager::Settings().GetString(key); }
    // Puts raw JSON under a proxy's key. Call it before the proxy is built, because the model is
    // read at construction and a later Store would not reach it.
    static void Store(const char* key, const std::string& text)
    {
        ProxyManager::Settings().SetString(key, text);
    }
    // Registered, as the game holds them: they live until the game quits.
    template <typename T> static T& Registered()
    {
        // The manager takes ownership here, so the reference handed back has to come from a
        // lookup. T::RegistryName must be the name the proxy registers under, since the result is
        // dereferenced directly.
        ProxyManager::Instance().RegisterProxy(std::make_unique<T>());
        return *ProxyManager::Instance().RetrieveProxy<T>(T::RegistryName);
    }
};
} // namespace

// Nothing is stored beforehand, so each value below is a default of the model or is filled in by
// the proxy's constructor.
TEST_F(Game_ThreeMatchProxies, ANewPlayerStartsWithFullLivesAndCharacterOne)
{
    ThreeMatchUserProxy user;
    const ThreeMatchUserModel& m = user.Model();
    EXPECT_EQ(m.LiveCount, 5);
    EXPECT_EQ(m.CoinCount, 100);
    EXPECT_EQ(m.DiamondCount, 0);
    EXPECT_EQ(m.SceneStatus(), Status::Story);
    EXPECT_EQ(m.ChapterID, 0);
    EXPECT_EQ(m.newUserGuideStatus, 0);
    ASSERT_EQ(m.CharactersDic.count("1"), 1u);
    EXPECT_EQ(m.CharactersDic.at("1").characID, 1);
    // A skin never chosen has no value at all, which is different from a cleared skin, which holds
    // an empty string.
    EXPECT_FALSE(m.CharactersDic.at("1").hairSkinPath.has_value());

    ThreeMatchProxy levels;
    // A new model has a list with nothing in it. A list without a value occurs too, when the
    // stored text says null, so the two states are checked apart.
    ASSERT_TRUE(levels.Model().levelList.has_value());
    EXPECT_TRUE(levels.Model().levelList->empty());
    EXPECT_EQ(levels.Model().userPower, -1);
    EXPECT_EQ(levels.Model().userPowerV3, -1);
    EXPECT_EQ(levels.Model().bonusLevelId, -1);
    EXPECT_FALSE(levels.Model().hardLevelReward.has_value());

    // Both new models are written without any change asked for.
    FlushSaves();
    EXPECT_TRUE(ProxyManager::Settings().HasSetting("ThreeMatchUserProxy"));
    EXPECT_TRUE(ProxyManager::Settings().HasSetting("ThreeMatchProxy"));
}

// Sets values through registered proxies, restarts, and then reads them through new local proxies,
// so whatever the second half sees must have passed through the saved text.
TEST_F(Game_ThreeMatchProxies, ChangesAreStoredAndReadBackAfterARestart)
{
    {
        ThreeMatchUserProxy& user = Registered<ThreeMatchUserProxy>();
        user.SetChapterID(3);
        user.SetTaskListGroupID(7);
        user.AddFinishTask(11);
        // Finishing task 11 twice must leave one entry: the adds 11, 11, 12 come back as {11, 12},
        // in order of first adding.
        user.AddFinishTask(11);
        user.AddFinishTask(12);
        user.SetSceneStatus(Status::DressUp);
        // Takes no argument and counts up by one, so two calls give 2.
        user.SetAddStepCount();
        user.SetAddStepCount();
        // No character 2 was set up before this. The call makes the entry, which is why its
        // characID is checked after the restart.
        user.SetEquipSkin(2, {"hat_a", "coat_b"});
        user.SetBackgroundName("garden");
        // This is a copy, so the new hair path reaches the model only through SetCharacter below.
        CharacterModel third = user.GetCharacter(3);
        third.hairSkinPath = "hair_3";
        user.SetCharacter(3, third);
        ThreeMatchProxy& levels = Registered<ThreeMatchProxy>();
        levels.GotFreeBooster(12, CandyBoosterType::Switch);
        levels.GotFreeExtraStep(12);
        levels.SetBonusLevelId(40);
        levels.SetBonusConfig(BonusConfig{true, 2, "abc", std::nullopt, 90});
        LevelStrategyResult result;
        result.mode = "hard";
        result.promote_rate = 1.25;
        levels.SetLevelStrategyResult(result);
    }
    Restart(60);

    // Built after the restart and separate from the registered proxy, so it cannot show values
    // that were merely still in memory.
    ThreeMatchUserProxy user;
    const ThreeMatchUserModel& m = user.Model();
    EXPECT_EQ(m.ChapterID, 3);
    EXPECT_EQ(m.TaskListGroupID, 7);
    EXPECT_EQ(m.FinishTaskIDs, (std::vector<int>{11, 12}));
    EXPECT_EQ(m.SceneStatus(), Status::DressUp);
    EXPECT_EQ(m.AddStepCount, 2);
    EXPECT_EQ(m.CurrentCharacter.backgroundName, "garden");
    // Characters are keyed by their number written as text. The count is asserted first because
    // at() throws on an absent key.
    ASSERT_EQ(m.CharactersDic.count("2"), 1u);
    EXPECT_EQ(m.CharactersDic.at("2").characID, 2);
    EXPECT_EQ(m.CharactersDic.at("2").cacheEquipSkinList, (std::vector<std::string>{"hat_a", "coat_b"}));
    EXPECT_EQ(m.CharactersDic.at("3").hairSkinPath, "hair_3");

    ThreeMatchProxy levels;
    EXPECT_TRUE(levels.HasGotFreeBooster(12, CandyBoosterType::Switch));
    EXPECT_FALSE(levels.HasGotFreeBooster(12, CandyBoosterType::Bomb));
    EXPECT_TRUE(levels.HasGotFreeExtraStep(12));
    EXPECT_EQ(levels.Model().bonusLevelId, 40);
    ASSERT_TRUE(levels.Model().bonusConfig.has_value());
    EXPECT_EQ(levels.Model().bonusConfig->max_support_level, 90);
    // An optional set to nullopt must come back without a value, not as an empty string.
    EXPECT_FALSE(levels.Model().bonusConfig->url.has_value());
    ASSERT_TRUE(levels.Model().levelStrategyResult.has_value());
    EXPECT_EQ(levels.Model().levelStrategyResult->mode, "hard");
    EXPECT_DOUBLE_EQ(levels.Model().levelStrategyResult->promote_rate, 1.25);
}

// Starts from stored values unlike a new player's, so a call that reset the model to its defaults
// would show up as well as one that changed a balance.
TEST_F(Game_ThreeMatchProxies, CoinsAndDiamondsNeverChangeAndLivesOnlyRefill)
{
    Store("ThreeMatchUserProxy",
          R"({"CoinCount":40,"DiamondCount":3,"LiveCount":2,"ReadyToMinusLive":true})");
    // Registered rather than local because the lives manager, used further down, looks up the
    // registry's player.
    ThreeMatchUserProxy& user = Registered<ThreeMatchUserProxy>();
    user.AddLive(-1);
    // Starting from the stored 2, the -1 is ignored and 2 + 3 gives 5. Had the -1 counted, the
    // result would be 4.
    user.AddLive(3);
    user.AddCoin(50, true);
    user.AddDiamond(-2, true);
    user.SetReadyToMinusLive(false);
    EXPECT_EQ(user.LiveCount(), 5) << "2 and 3 come back; the -1 takes nothing; never above 5";
    // The setter was called with false, yet the stored true stays. With the flag still up, the
    // failed level below has a life it could take.
    EXPECT_TRUE(user.ReadyToMinusLive());
    EXPECT_EQ(user.Model().CoinCount, 40);
    EXPECT_EQ(user.Model().DiamondCount, 3);

    // Nor does a failed level take the life that was set aside.
    LiveCDManager::Instance()->CheckThreeMatchGameFail();
    EXPECT_EQ(user.LiveCount(), 5);
    // A change that does get saved, so the text read back describes the model after all the calls
    // above.
    user.SetChapterID(1);
    FlushSaves();
    const auto stored =
        Quindle::ModelJson::FromText<ThreeMatchUserModel>(Stored("ThreeMatchUserProxy"), "test");
    // Parsing the saved text shows that the disk agrees with memory: the refill is kept and the
    // coins are still the stored 40.
    EXPECT_EQ(stored.LiveCount, 5);
    EXPECT_EQ(stored.CoinCount, 40);
}

// One number holds several guides, each in its own group of digits. The second and third arguments
// are the lower and upper units that cut out the group, and the first is the step to compare it
// with.
TEST_F(Game_ThreeMatchProxies, GuideDigitGroups)
{
    using G = NewUserGuideStatus;
    ThreeMatchUserProxy user;
    user.SetNewUserGuideStatus(1106);
    EXPECT_TRUE(user.CheckNewUserGuideStatus(G::OutsideBoardBoosterUnlock, G::Dimen2, G::Dimen3));
    // The same group as the line above, asked about the next step. The check is for equality, so
    // only one of the two can hold.
    EXPECT_FALSE(user.CheckNewUserGuideStatus(G::OutsideBoardBoosterUnlockCompleted, G::Dimen2, G::Dimen3));
    EXPECT_TRUE(user.CheckNewUserGuideStatus(G::Completed, G::Dimen1, G::Dimen2));
    EXPECT_TRUE(user.CheckNewUserGuideStatus(G::ConsecutiveSuccessStartCompleted, G::Dimen3, G::Dimen4));
    // No upper unit: the group runs to the top digit.
    EXPECT_TRUE(user.CheckNewUserGuideStatusAtLeast(static_cast<G>(1100), G::Dimen2, static_cast<G>(0)));

    user.CompleteNewUserGuide(G::OutsideBoardBoosterUnlock, G::Dimen2, G::Dimen3);
    // Only the group's own digit moves: 1106 becomes 1206, with the leading 1 and the trailing 06
    // untouched. Carrying into a neighbour would corrupt another guide's progress.
    EXPECT_EQ(user.Model().newUserGuideStatus, 1206);
    // The at-least form still accepts a step that has been passed, where the equality form would
    // now answer false.
    EXPECT_TRUE(user.CheckNewUserGuideStatusAtLeast(G::OutsideBoardBoosterUnlock, G::Dimen2, G::Dimen3));
    // Completing a step the group is not at changes nothing.
    user.CompleteNewUserGuide(G::OutsideBoardBoosterUnlock, G::Dimen2, G::Dimen3);
    EXPECT_EQ(user.Model().newUserGuideStatus, 1206);

    // A unit of 0 names no digit group: answered false rather than divided by.
    EXPECT_FALSE(user.CheckNewUserGuideStatus(G::Task1, G::Task1, G::Dimen2));
    // Completing with a zero unit must be as harmless as checking with one: the number stays 1206.
    user.CompleteNewUserGuide(G::Task1, G::Task1, G::Dimen2);
    EXPECT_EQ(user.Model().newUserGuideStatus, 1206);
}

// Older saves keep the skins at the top level of the model. Loading moves them into entry "1" of
// CharactersDic, unless that entry is already there.
TEST_F(Game_ThreeMatchProxies, LegacyCharacterMovesIntoTheDictionaryHoweverFullyDressed)
{
    const std::string allSkins = R"("hairSkinPath":"h","blushSkinPath":"b","lipstickSkinPath":"l",)"
                                 R"("eyebrowSkinPath":"e","eyeShadowSkinPath":"s","clothSkinPath":"c",)"
                                 R"("pantsSkinPath":"p","shoesSkinPath":"o","bagSkin":"g","dressSkin":"d",)"
                                 R"("earringSkin":"r","necklaceSkin":"n","faceSkin":"f","braceletSkin":"t")";
    struct Case
    {
        const char* name;
        std::string stored;
        std::string expectedHair; // of character "1"
        std::string expectedBracelet;
    } cases[] = {
        // Every legacy skin set: still moved, or character "1" would later be made undressed.
        {"all set", "{" + allSkins + R"(,"hasShaveLegHair":true})", "h", "t"},
        {"some set", R"({"hairSkinPath":"h2","braceletSkin":""})", "h2", ""},
        {"already moved",
         R"({"hairSkinPath":"legacy","CharactersDic":{"1":{"characID":1,"hairSkinPath":"kept"}}})", "kept",
         "<none>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each round overwrites the same key and builds a new proxy, so no case sees the result of
        // the one before.
        Store("ThreeMatchUserProxy", c.stored);
        ThreeMatchUserProxy user;
        // Exactly one entry: moving the legacy skins must not add a second character beside "1".
        ASSERT_EQ(user.Model().CharactersDic.size(), 1u);
        const CharacterModel& one = user.Model().CharactersDic.at("1");
        EXPECT_EQ(one.characID, 1);
        // In the third case the dictionary's "kept" wins over the top-level "legacy". Moving again
        // would undo changes made since the first move.
        EXPECT_EQ(one.hairSkinPath.value_or("<none>"), c.expectedHair);
        EXPECT_EQ(one.braceletSkin.value_or("<none>"), c.expectedBracelet);
    }
    Store("ThreeMatchUserProxy", "{" + allSkins + R"(,"hasShaveLegHair":true})");
    // The flag is not a skin path but belongs to the same character, so it has to move along with
    // the skins.
    EXPECT_TRUE(ThreeMatchUserProxy().Model().CharactersDic.at("1").hasShaveLegHair);
}

TEST_F(Game_ThreeMatchProxies, CharactersAreMadeOnFirstAskAndTheStoryEndIsAnnounced)
{
    ThreeMatchUserProxy user;
    // A new model asks for a save of its own. Flushing it first means that the pending save seen
    // below can come only from making character 7.
    FlushSaves();
    CharacterModel& made = user.GetCharacter(7);
    EXPECT_EQ(made.characID, 7);
    EXPECT_TRUE(Quindle::DataSavingHelper::Instance()->IsPending("ThreeMatchUserProxy"));
    FlushSaves();
    // Asking again reads; nothing is made or saved.
    EXPECT_EQ(&user.GetCharacter(7), &made);
    EXPECT_FALSE(Quindle::DataSavingHelper::Instance()->IsPending("ThreeMatchUserProxy"));

    int announced = 0;
    Quindle::EventManager::Instance().AddEventListener(Quindle::Constant::Event::AllStoryReachEnd,
                                                       [&](const Quindle::EventArgList&) { ++announced; });
    user.SetIsReachAllStroyEnd(true);
    // Checked straight after the setter with no frame run in between, so the event is sent during
    // the call and not queued.
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(user.Model().IsReachAllStroyEnd);
}

// Runs the clears one after another on a single character, each reaching further than the last,
// and checks after each what is gone and what must still be there.
TEST_F(Game_ThreeMatchProxies, ClearingSkinsLeavesNameBackgroundAndDinnerSet)
{
    ThreeMatchUserProxy user;
    CharacterModel dressed;
    dressed.characName = "Ann";
    dressed.backgroundName = "beach";
    dressed.DinnerRoseSkin = "rose";
    dressed.hairSkinPath = "hair";
    dressed.clothSkinPath = "cloth";
    dressed.hairBand = "band";
    dressed.wallSkin = "wall";
    dressed.pumkinLightSkin = "light";
    dressed.cacheEquipSkinList = {"x"};
    dressed.needRemoveUnderTakeDressType = {4};
    dressed.cacheSpecialSpineSkinList = {"spine"};
    dressed.pumkinShapeType = 2;
    dressed.dressDyeType = 3;
    dressed.RestaurantType = 5;

    user.SetCharacter(4, dressed);
    user.ClearEquipmentSkinData(4);
    // A reference into the model, so the later clears show through it without asking for the
    // character again.
    const CharacterModel& c = user.GetCharacter(4);
    // Clearing writes an empty string. For an optional skin this comparison would fail if the
    // value had been removed, so clearing and never having set a skin stay distinct.
    EXPECT_EQ(c.clothSkinPath, "");
    EXPECT_EQ(c.hairSkinPath, "hair");
    EXPECT_EQ(c.cacheEquipSkinList.size(), 1u) << "clothes only: the lists stay";

    // Takes the hair and the list of equipped skins, but leaves the hair band, which only the full
    // clear below removes.
    user.ClearFaceSkinData(4);
    EXPECT_EQ(c.hairSkinPath, "");
    EXPECT_TRUE(c.cacheEquipSkinList.empty());
    EXPECT_EQ(c.hairBand, "band");

    user.ClearSkinData(4);
    EXPECT_EQ(c.hairBand, "");
    EXPECT_EQ(c.wallSkin, "");
    EXPECT_EQ(c.pumkinLightSkin, "");
    // Fields that hold a number go back to 0. RestaurantType is a number too but keeps its 5, as
    // it is not part of what is worn.
    EXPECT_EQ(c.pumkinShapeType, 0);
    EXPECT_EQ(c.dressDyeType, 0);
    EXPECT_TRUE(c.needRemoveUnderTakeDressType.empty());
    EXPECT_EQ(c.characName, "Ann");
    EXPECT_EQ(c.backgroundName, "beach");
    EXPECT_EQ(c.DinnerRoseSkin, "rose");
    EXPECT_EQ(c.RestaurantType, 5);
    // Of the three lists filled above, this one outlives even the full clear.
    EXPECT_EQ(c.cacheSpecialSpineSkinList.size(), 1u);

    // Clearing a character that does not exist yet makes it.
    user.ClearRachaelExtraSkin(9);
    EXPECT_EQ(user.Model().CharactersDic.at("9").characID, 9);
}

TEST_F(Game_ThreeMatchProxies, LevelRecordsAndTheirFreeGifts)
{
    // A stored model without a level list.
    Store("ThreeMatchProxy", R"({"levelList":null,"userPower":7})");
    {
        ThreeMatchProxy levels;
        EXPECT_FALSE(levels.Model().levelList.has_value());
        EXPECT_FALSE(levels.HasGotFreeExtraStep(5)) << "a read neither makes the list nor saves";
        EXPECT_FALSE(levels.Model().levelList.has_value());
        // The first write is what makes the list. The stored userPower of 7, checked below, shows
        // that the rest of the model is left alone.
        ThreeMatchLevelModel& five = levels.GetOrCreateLevel(5);
        EXPECT_EQ(five.level, 5);
        ASSERT_TRUE(levels.Model().levelList.has_value());
        EXPECT_EQ(levels.Model().levelList->size(), 1u);
        // Asking for a level already on record must return that record, or its gifts could be
        // handed out again.
        EXPECT_EQ(&levels.GetOrCreateLevel(5), &five);
        EXPECT_EQ(levels.Model().userPower, 7);

        // Only the four in-level boosters have a free gift; other kinds set nothing.
        for (int type = 0; type <= 10; ++type)
        {
            const auto kind = static_cast<CandyBoosterType>(type);
            levels.GotFreeBooster(6, kind);
            EXPECT_EQ(levels.HasGotFreeBooster(6, kind), type <= 3) << "type " << type;
        }
        // The extra step has its own mark, which the booster gifts given to level 6 must not
        // touch.
        EXPECT_FALSE(levels.HasGotFreeExtraStep(6));
        FlushSaves();
    }
    ThreeMatchProxy again;
    // Two records, for levels 5 and 6. The eleven booster calls all went to one record of level 6.
    EXPECT_EQ(again.Model().levelList->size(), 2u);
    EXPECT_TRUE(again.HasGotFreeBooster(6, CandyBoosterType::ColorBomb));

    // Two records of one level cannot be made through the proxy; a stored list with them answers with
    // the first.
    Store("ThreeMatchProxy", R"({"levelList":[{"level":3,"hasGotFreeBomb":true},{"level":3}]})");
    ThreeMatchProxy duplicated;
    // Only the first record carries the mark, so an answer taken from the second would be false.
    EXPECT_TRUE(duplicated.HasGotFreeBooster(3, CandyBoosterType::Bomb));
    EXPECT_TRUE(duplicated.GetOrCreateLevel(3).hasGotFreeBomb);
}

// The model holds one reward record, for the level last asked about. Asking for another level
// replaces it, while asking for the same level returns what was drawn before.
TEST_F(Game_ThreeMatchProxies, HardLevelRewardFollowsTheDifficultyMarkAndIsDrawnOnce)
{
    ThreeMatchProxy levels;
    levels.SetHardLevelRewardHasFreeGot();
    EXPECT_FALSE(levels.Model().hardLevelReward.has_value()) << "no record, nothing to mark";

    LevelDynamicStrategyData strategy;
    strategy.enable = true;
    // The first field is the level and the fourth its difficulty mark. Level 6 is listed twice,
    // with marks 3 and 0, and must still pay as a hard level.
    strategy.level_config = std::vector<DynamicStrategyLevelConfig>{
        {4, 0, 0, 1, 0, 1}, {5, 0, 0, 2, 0, 1}, {6, 0, 0, 3, 0, 1}, {6, 0, 0, 0, 0, 1}};
    levels.SetLevelDynamicStrategy(strategy);
    const struct
    {
        int level;
        int coins;
    } cases[] = {{3, 0}, {4, 100}, {5, 150}, {6, 150}};
    // Level 3 is not listed and pays no coins. Mark 1 pays 100 for level 4, and marks 2 and 3 both
    // pay 150 for levels 5 and 6.
    for (const auto& c : cases)
    {
        // A copy on purpose. A reference could lead to the very record that the later calls
        // return, and comparing that with itself would prove nothing.
        const HardLevelReward first = levels.UpdateHardLevelDataAndGet(c.level);
        EXPECT_EQ(first.hardLevel, c.level);
        EXPECT_EQ(first.hardLevelCoinReward, c.coins) << "level " << c.level;
        // The diamonds are drawn at random from these three amounts, so the test can name the set
        // but not the value.
        EXPECT_TRUE(std::set<int>({40, 45, 50}).count(first.hardLevelDiamondReward));
        // One repeat could match by luck. If the three amounts were equally likely, five new draws
        // would all match only once in 243 runs.
        for (int again = 0; again < 5; ++again)
        {
            const HardLevelReward& same = levels.UpdateHardLevelDataAndGet(c.level);
            EXPECT_EQ(same.hardLevelDiamondReward, first.hardLevelDiamondReward);
            EXPECT_EQ(same.hardLevelCoinReward, first.hardLevelCoinReward);
        }
    }
    // The same call as at the start of the test, but now there is a record, the one for level 6,
    // to mark.
    levels.SetHardLevelRewardHasFreeGot();
    EXPECT_TRUE(levels.Model().hardLevelReward->hasFreeGot);

    // A strategy that is switched off marks no level.
    strategy.enable = false;
    levels.SetLevelDynamicStrategy(strategy);
    // The record held is for level 6, so asking for 4 makes a new one under the disabled strategy:
    // 0 coins instead of the earlier 100.
    EXPECT_EQ(levels.UpdateHardLevelDataAndGet(4).hardLevelCoinReward, 0);
}

TEST_F(Game_ThreeMatchProxies, TheRegistryMakesBothAfterTheWorldProxies)
{
    Quindle::GameFeatures::InitProxies({});
    // Both lookups are asserted before use, as the pointers are dereferenced below.
    ThreeMatchUserProxy* user = ProxyManager::Get<Pombrel::Game::Common::ThreeMatchUserProxy>();
    ThreeMatchProxy* levels = ProxyManager::Get<Pombrel::Game::Common::ThreeMatchProxy>();
    ASSERT_NE(user, nullptr);
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(user->ProxyName(), "ThreeMatchUserProxy");
    EXPECT_EQ(levels->ProxyName(), "ThreeMatchProxy");
    EXPECT_NE(ProxyManager::Get<Quindle::StoreProxy>(), nullptr);
    // The lives manager reads the registry's player.
    EXPECT_EQ(LiveCDManager::Instance()->CountDownType(), LiveCDManager::CDTYPE_NONE);
    // Asking for a countdown with all lives present must start none, so the type stays the same as
    // before the call.
    LiveCDManager::Instance()->StartLifeNotFullCountDown();
    EXPECT_EQ(LiveCDManager::Instance()->CountDownType(), LiveCDManager::CDTYPE_NONE)
        << "a new player is full";
}

// The bonus level the saved model names opens its own dialog before play, while its configuration is on
// and reaches that level; any other level opens the goal dialog.
TEST_F(Game_ThreeMatchProxies, ABonusLevelOpensItsOwnDialog)
{
    using Pombrel::Core::ThreeMatchLevelHelper;
    // The helper's functions are static and take only a level number, so they find the saved bonus
    // level through the registered proxy.
    ThreeMatchProxy& levels = Registered<ThreeMatchProxy>();
    levels.SetBonusLevelId(12);
    EXPECT_EQ(ThreeMatchLevelHelper::GoalDialogFor(12), Quindle::UIFormType::LevelGoalDialog)
        << "no configuration";
    BonusConfig config;
    config.enable = true;
    config.max_support_level = 20;
    levels.SetBonusConfig(config);
    EXPECT_TRUE(ThreeMatchLevelHelper::IsBonusLevel(12));
    EXPECT_EQ(ThreeMatchLevelHelper::GoalDialogFor(12), Quindle::UIFormType::BonusLevelDialog);
    // Level 11 is within the supported 20, so this shows that the number must equal the saved
    // bonus level and not merely be in range.
    EXPECT_EQ(ThreeMatchLevelHelper::GoalDialogFor(11), Quindle::UIFormType::LevelGoalDialog);
    config.max_support_level = 11;
    // The model keeps its own copy, so an edit to config counts only once it is set again. Here 12
    // is above the limit of 11.
    levels.SetBonusConfig(config);
    EXPECT_FALSE(ThreeMatchLevelHelper::IsBonusLevel(12)) << "beyond the supported levels";
    // The limit goes back to 20 so that the switched-off flag is the only reason left for the
    // refusal.
    config.max_support_level = 20;
    config.enable = false;
    levels.SetBonusConfig(config);
    EXPECT_FALSE(ThreeMatchLevelHelper::IsBonusLevel(12));
}
