// The level dialogs' rewards and prices: the success dialog credits what it shows (and an advert never lowers
// it), boosters and lives are bought for diamonds or an advert exactly once, the goal dialog leads into a
// level with the boosters chosen, the fail dialog offers the refill when lives are out, the map taps only the
// current stage, and the more-moves offers rise with the diamonds spent.
#include "LevelFormsFixture.h"

#include <set>

#include "engine/core/Random.h"
#include "game/localization/GameText.h"

#include "engine/storage/Preferences.h"
#include "game/core/Constant.h"
#include "game/economy/ItemProxy.h"
#include "game/match3/boosters/BoardBoosterBtn.h"
#include "game/match3/boosters/forms/BuyBoosterDialog.h"
#include "game/match3/levels/ThreeMatchUserProxy.h"
#include "game/match3/levels/forms/LevelFailDialog.h"
#include "game/match3/levels/forms/LevelGoalDialog.h"
#include "game/match3/levels/forms/LevelSuccessDialog.h"
#include "game/match3/lives/LiveCDManager.h"
#include "game/match3/lives/forms/RefillLiveDialog.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/match3/model/MoreMovesOffers.h"
#include "game/match3/model/PuzzleMatchManager.h"
#include "game/match3/model/ThreeMatchProxy.h"
#include "game/meta/levelbutton/CandyGameButton.h"
#include "game/services/ABTestManager.h"
#include "game/world/forms/UIMapSelect.h"

using namespace Pombrel::Game::Common;
using Quindle::ProxyManager;
using Quindle::UIFormType;

namespace
{
// Presses the dialogs' buttons through their own handlers and compares the player's diamonds,
// coins, lives and boosters before and after. The usual path is to set the balance, open the form
// with its data, press, run time forward, then read the proxies and the logged events. Many
// handlers are pressed twice in a row to prove that one answer counts once. The proxies and the
// lives manager are shared by whatever a test opens, so state is stored before a dialog reads it.
class Game_LevelDialogs : public levels_test::LevelFormsTest
{
protected:
    // Fetched anew on every call, because tests replace proxies and a kept reference would then
    // point to a destroyed one.
    Quindle::ItemProxy& Items() { return *ProxyManager::Get<Quindle::ItemProxy>(); }
    double Cash() { return static_cast<double>(Items().ItemDecimalCount(1).ToDouble()); }
    ThreeMatchUserProxy& Player() { return *ProxyManager::Get<Pombrel::Game::Common::ThreeMatchUserProxy>(); }
    // A player with `lives` lives, as an older save holds them.
    void StoreLives(int lives)
    {
        // The setting is written before the old proxy is replaced, as the new proxy takes its
        // lives from there. Changing it later would leave the running proxy as it was.
        ProxyManager::Settings().SetString("ThreeMatchUserProxy",
                                           "{\"LiveCount\":" + std::to_string(lives) + "}");
        ProxyManager::Instance().RemoveProxy(ThreeMatchUserProxy::RegistryName);
        ProxyManager::Instance().RegisterProxy(std::make_unique<ThreeMatchUserProxy>());
    }
};
} // namespace

TEST_F(Game_LevelDialogs, TheSuccessDialogCreditsTheDiamondsAndCoinsItShowsOnce)
{
    SetDiamonds(10);
    const double cash = Cash();
    // Of these arguments 150 is the coins and 4 the diamonds, as the texts checked below show.
    LevelSuccessDialog::OpenLevelSuccessPopup(5, 0, 3, 150, 4, 0, true);
    Frames(1);
    auto* dialog = Form<LevelSuccessDialog>(UIFormType::LevelSuccessDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->DiamondText->text, "+4");
    EXPECT_EQ(dialog->LittleCoinText->text, "+150");
    EXPECT_EQ(dialog->status, LevelSuccessDialog::Status::Continue);
    EXPECT_FALSE(dialog->Finger->ActiveSelf()) << "a win opened by the level never shows the finger";
    dialog->OnClickNextBtn();
    // The second press comes before any frame has run, so it tests the dialog's own guard and not
    // the fact that it has closed.
    dialog->OnClickNextBtn();
    // No time has passed since the press: 10 + 4 is already in the proxy, while the shown balance
    // further down still reads 10.
    EXPECT_EQ(User().Diamond(), 14) << "credited as the icons set off";
    EXPECT_DOUBLE_EQ(Cash(), cash + 150);
    Frames(0.5);
    EXPECT_TRUE(IsOpen(UIFormType::LevelSuccessDialog)) << "the dialog waits for its icons";
    EXPECT_EQ(dialog->DiamondBalance->text, "10") << "the balance counts them up as they land";
    // Long enough for the icons to land. A second credit on landing would make 18 diamonds here.
    Frames(3);
    EXPECT_EQ(User().Diamond(), 14) << "once";
    EXPECT_DOUBLE_EQ(Cash(), cash + 150);
    EXPECT_FALSE(IsOpen(UIFormType::LevelSuccessDialog));
    // Next leads to the goal dialog of the current level.
    EXPECT_TRUE(IsOpen(UIFormType::LevelGoalDialog));
}

TEST_F(Game_LevelDialogs, AGameKilledWhileTheWinsIconsFlyKeepsTheReward)
{
    SetDiamonds(10);
    const double cash = Cash();
    LevelSuccessDialog::OpenLevelSuccessPopup(5, 0, 3, 150, 4, 0, true);
    Frames(1);
    auto* dialog = Form<LevelSuccessDialog>(UIFormType::LevelSuccessDialog);
    ASSERT_NE(dialog, nullptr);
    dialog->BackToDressUp();
    Frames(0.3, 0.05); // every icon is in the air, well inside the saver's half-second wait
    // Guards the scenario itself: with no icon in the air the checks below would say nothing about
    // an interrupted flight.
    ASSERT_GT(Quindle::TrailEffectUI::Instance()->Flying(), 0);
    // The game dies here: the flights go, and a new start reads the player from the save.
    Quindle::TrailEffectUI::DestoryInstance();
    // The balances in memory go with the old proxies, and the new ones start from the saved
    // settings. The diamonds and the coins live in different proxies, so both are replaced.
    ProxyManager::Instance().RemoveProxy(Quindle::UserProxy::RegistryName);
    ProxyManager::Instance().RegisterProxy(std::make_unique<Quindle::UserProxy>());
    ProxyManager::Instance().RemoveProxy(Quindle::ItemProxy::RegistryName);
    ProxyManager::Instance().RegisterProxy(std::make_unique<Quindle::ItemProxy>());
    EXPECT_EQ(User().Diamond(), 14);
    EXPECT_DOUBLE_EQ(Cash(), cash + 150);
}

TEST_F(Game_LevelDialogs, AnAdvertRaisesTheRewardButNeverBelowWhatTheLevelGave)
{
    // Traced: 4 x 1.2 = 4.8 gives 5, 5 x 1.5 = 7.5 gives 8, but 3 x 1.5 = 4.5 gives 4, where
    // rounding halves up would give 5. A multiplier of 1 leaves 7 as it is.
    struct Case
    {
        int base;
        float multi;
        int credited;
    };
    // Halves go to the even number; 2 x 1.2 = 2.4 stays 2, never less than 2.
    for (const Case& c : {Case{2, 1.2f, 2}, Case{4, 1.2f, 5}, Case{5, 1.5f, 8}, Case{3, 1.5f, 4},
                          Case{3, 2.0f, 6}, Case{7, 1.0f, 7}})
        EXPECT_EQ(LevelSuccessDialog::MultipliedDiamonds(c.base, 0, c.multi), c.credited)
            << c.base << " x " << c.multi;
    // The multiplier does not grow with the argument: 30 gives 1.2, 180 gives 1 and 355 gives 2,
    // so the value is picked by the range the argument falls in.
    EXPECT_FLOAT_EQ(LevelSuccessDialog::DoubledMultipe(30), 1.2f);
    EXPECT_FLOAT_EQ(LevelSuccessDialog::DoubledMultipe(355), 2.0f);
    EXPECT_FLOAT_EQ(LevelSuccessDialog::DoubledMultipe(180), 1.0f);

    // The advert is loaded and its show queued before the dialog opens, so the press finds one
    // ready.
    ReadyAdvert();
    SetDiamonds(0);
    LevelSuccessDialog::OpenLevelSuccessPopup(6, 0, 0, 0, 4, 0, true);
    Frames(1);
    auto* dialog = Form<LevelSuccessDialog>(UIFormType::LevelSuccessDialog);
    ASSERT_NE(dialog, nullptr);
    dialog->ClickDoubleBtn();
    Frames(8);
    // The 4 diamonds of the level became 5, as in the 4 x 1.2 case above. Only the dialog's reward
    // has changed so far; the player is paid on leaving.
    EXPECT_EQ(dialog->rewardDiamondNum, 5);
    EXPECT_EQ(dialog->DiamondText->text, "+5");
    EXPECT_FALSE(dialog->MoreButton->ActiveSelf()) << "one advert per win";
    dialog->BackToDressUp();
    Frames(3);
    // 5 and not 9: the raised reward replaces the level's 4 and is not added to it.
    EXPECT_EQ(User().Diamond(), 5);
}

TEST_F(Game_LevelDialogs, ABoosterIsBoughtOnceForItsPriceOrGivenForAnAdvert)
{
    // Both levels are set to 9, and the free gift checked further down is recorded under that
    // level.
    PuzzleMatchManager::SetCurrentLevel(9);
    PuzzleMatchManager::Instance()->lastSelectedLevel = 9;
    SetDiamonds(100);
    BuyBoosterDialogData data;
    data.boosterType = CandyBoosterType::Bomb;
    int successes = 0;
    // The counter is captured by reference and outlives every dialog opened here; the same data
    // opens the later dialogs too.
    data.successAction = [&successes] { ++successes; };
    auto* dialog = Open<BuyBoosterDialog>(UIFormType::BuyBoosterDialog, framework::UserData(data));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->DiamondText->text, "100");
    EXPECT_EQ(dialog->adTuKey, "zest_level_get_tool_R");
    // Counted before the purchase, so the checks compare against whatever stock the player starts
    // with.
    const int stock = BoosterInventory::GetBoosterCount(CandyBoosterType::Bomb);
    dialog->OnBuyButtonPressed();
    dialog->OnBuyButtonPressed();
    Frames(3);
    // The balance was exactly the price of 100, so a spent balance and one more booster in stock
    // show that a single purchase went through.
    EXPECT_EQ(User().Diamond(), 0) << "exactly the price, once";
    EXPECT_EQ(BoosterInventory::GetBoosterCount(CandyBoosterType::Bomb), stock + 1);
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(IsOpen(UIFormType::BuyBoosterDialog));

    // Too few diamonds: nothing but the shortage shown.
    dialog = Open<BuyBoosterDialog>(UIFormType::BuyBoosterDialog, framework::UserData(data));
    // The balance is 0 after the first purchase, so this press must change nothing but the notice.
    dialog->OnBuyButtonPressed();
    Frames(3);
    EXPECT_TRUE(IsOpen(UIFormType::BuyBoosterDialog));
    EXPECT_TRUE(dialog->noDiamondText->ActiveSelf());
    EXPECT_EQ(BoosterInventory::GetBoosterCount(CandyBoosterType::Bomb), stock + 1);

    // An advert gives the booster and takes the level's free gift of it; a board booster has no such gift.
    ReadyAdvert();
    // The dialog is still open from the refused purchase, and the advert is the way out for a
    // player without diamonds.
    dialog->OnAdButtonPressed();
    Frames(8);
    EXPECT_EQ(BoosterInventory::GetBoosterCount(CandyBoosterType::Bomb), stock + 2);
    EXPECT_TRUE(ProxyManager::Get<Pombrel::Game::Common::ThreeMatchProxy>()->HasGotFreeBooster(
        9, CandyBoosterType::Bomb));
    data.boosterType = CandyBoosterType::BoardRoundBomb;
    dialog = Open<BuyBoosterDialog>(UIFormType::BuyBoosterDialog, framework::UserData(data));
    // The advert's key follows the kind of booster: one key for boosters used in the level,
    // another for those placed on the board beforehand.
    EXPECT_EQ(dialog->adTuKey, "zest_level_get_external_tool_R");
    // The ads manager is already running, so ReadyAdvert is not repeated: time is let pass and
    // only the next show is queued.
    Frames(40);
    Ads().QueueShows(sdk::ads::AdFormat::Rewarded, {sdk::ads::ShowScript{sdk::ads::ShowAction::Watch}});
    dialog->OnAdButtonPressed();
    Frames(8);
    EXPECT_EQ(BoosterInventory::GetBoosterCount(CandyBoosterType::BoardRoundBomb), 1);
}

TEST_F(Game_LevelDialogs, ARefillSpendsTheDiamondsAndFillsTheLivesOrDoesNeither)
{
    StoreLives(1);
    // One short of the price of 900, the closest balance that must still be refused.
    SetDiamonds(899);
    RefillLiveDialogData data;
    int plays = 0;
    data.PlayAction = [&plays] { ++plays; };
    auto* dialog = Open<RefillLiveDialog>(UIFormType::RefillLiveDialog, framework::UserData(data));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->refillButton->ActiveSelf());
    EXPECT_FALSE(dialog->playButton->ActiveSelf());
    EXPECT_EQ(dialog->liveText->text, "1");
    dialog->OnRefillClick();
    Frames(3);
    EXPECT_EQ(User().Diamond(), 899);
    EXPECT_EQ(Player().LiveCount(), 1);

    SetDiamonds(2000);
    dialog->OnRefillClick();
    dialog->OnRefillClick();
    Frames(3);
    // 2000 - 900 = 1100. Had the second press paid as well, 200 would be left.
    EXPECT_EQ(User().Diamond(), 1100) << "one flight, one payment";
    EXPECT_EQ(Player().LiveCount(), 5);
    // Full lives leave only Play.
    EXPECT_FALSE(dialog->refillButton->ActiveSelf());
    EXPECT_TRUE(dialog->playButton->ActiveSelf());

    // An advert gives one life and plays on.
    StoreLives(0);
    // StoreLives has swapped the proxy under an open dialog, so the dialog is told to read the
    // lives again.
    dialog->UpdateContent();
    ReadyAdvert();
    dialog->OnAdClick();
    Frames(8);
    // One life and not a full set, unlike the refill for diamonds; the play action then runs and
    // the dialog closes without another press.
    EXPECT_EQ(Player().LiveCount(), 1);
    EXPECT_EQ(plays, 1);
    EXPECT_FALSE(IsOpen(UIFormType::RefillLiveDialog));
}

TEST_F(Game_LevelDialogs, NoLivesRefillOverTimeAsTheLivesTimerSays)
{
    StoreLives(0);
    LiveCDManager* lives = LiveCDManager::Instance();
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(lives->CountDownType(), LiveCDManager::CDTYPE_NO_FULL);
    // 905 seconds in steps of five. One life every 900 seconds fits both checks: one is back by
    // now, and after 3610 more, at 4515, the fifth is due at 4500.
    Frames(905, 5);
    EXPECT_EQ(Player().LiveCount(), 1);
    Frames(3610, 5);
    EXPECT_EQ(Player().LiveCount(), 5);
    EXPECT_EQ(lives->CountDownType(), LiveCDManager::CDTYPE_NONE);
    // The manager is a singleton with a timer, so it is dropped here and does not carry over into
    // the next test.
    LiveCDManager::DestoryInstance();
}

TEST_F(Game_LevelDialogs, TheGoalDialogShowsTheLevelAndStartsItWithTheChosenBoosters)
{
    PuzzleMatchManager::SetCurrentLevel(9);
    // Two in stock, so the choice below rests on owned boosters and needs no purchase.
    BoosterInventory::AddBooster(CandyBoosterType::BoardRoundBomb, 2, "test", false);
    LevelGoalDialogData data;
    data.levelNum = 9;
    int plays = 0, closes = 0;
    data.playAction = [&plays] { ++plays; };
    data.closeAction = [&closes] { ++closes; };
    auto* dialog = Open<LevelGoalDialog>(UIFormType::LevelGoalDialog, framework::UserData(data));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->CurrentLevelData);
    // Comparing the child count with the level's goals catches both a missing goal and one left
    // over.
    EXPECT_EQ(dialog->goalGroup->GetChildCount(), static_cast<int>(dialog->CurrentLevelData->goals.size()));
    EXPECT_EQ(dialog->levelText->text, Quindle::GameText::Get(Quindle::TextId{20051}) + " 9");
    // Board boosters are offered from level 8; the round bomb in stock can be chosen, the others bought.
    ASSERT_EQ(dialog->boardBoosters.size(), 3u);
    EXPECT_EQ(dialog->boardBoosters[1]->Status, BoardBoosterBtnStatus::BoardBoosterBtnStatusEnoughDeselect);
    EXPECT_EQ(dialog->boardBoosters[0]->Status, BoardBoosterBtnStatus::BoardBoosterBtnStatusNotEnough);
    // The press only marks the booster as chosen; the choice reaches the inventory's selection
    // through Play.
    dialog->boardBoosters[1]->ClickBtn();
    dialog->OnPlayButtonPressed();
    EXPECT_EQ(plays, 0) << "Play runs on the next frame";
    Frames(1);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(BoosterInventory::selectedBoardBoosters,
              std::vector<CandyBoosterType>{CandyBoosterType::BoardRoundBomb});
    EXPECT_FALSE(IsOpen(UIFormType::LevelGoalDialog));

    // Reopened for another level it shows that level's goals only; Close runs the close action.
    data.levelNum = 1;
    dialog = Open<LevelGoalDialog>(UIFormType::LevelGoalDialog, framework::UserData(data));
    // The first opening filled this group with level 9's goals. Were they kept on reopening, the
    // count would be too high.
    EXPECT_EQ(dialog->goalGroup->GetChildCount(), static_cast<int>(dialog->CurrentLevelData->goals.size()));
    EXPECT_EQ(dialog->levelText->text, Quindle::GameText::Get(Quindle::TextId{20051}) + " 1");
    dialog->OnCloseButtonPressed();
    // Close runs its action at once, where Play waited for the next frame.
    EXPECT_EQ(closes, 1);
    std::vector<std::string> actions;
    for (const auto& e : Events("sanxiao_entrance"))
        actions.push_back(e["params"]["action"]);
    // The two openings in order: the first was shown and played, the second shown and cancelled.
    // Each answer leaves one event.
    EXPECT_EQ(actions, (std::vector<std::string>{"show", "play", "show", "cancel"}));
}

TEST_F(Game_LevelDialogs, AgainWithNoLivesOpensTheRefillAndWithUnlimitedLivesDoesNot)
{
    StoreLives(0);
    auto* dialog =
        Open<LevelFailDialog>(UIFormType::LevelFailDialog, framework::UserData(LevelFailDialogData{4}));
    ASSERT_NE(dialog, nullptr);
    // Two presses before any frame runs, so the single record below proves that the second was
    // ignored.
    dialog->OnClickAgainBtn();
    dialog->OnClickAgainBtn();
    Frames(2);
    EXPECT_TRUE(IsOpen(UIFormType::RefillLiveDialog));
    EXPECT_EQ(Events("sanxiao_level_record").size(), 1u) << "one record per answer";
    // Closed by hand, or the last check would find this refill open and not one caused by the
    // second dialog.
    Quindle::UIComponentExtend::CloseUIForm(ui, UIFormType::RefillLiveDialog);

    // The lives are still at 0. Only the running countdown, 900 seconds in which no life is
    // consumed, keeps the refill away this time.
    LiveCDManager::Instance()->StartLifeNotConsumeCountDown(900);
    dialog = Open<LevelFailDialog>(UIFormType::LevelFailDialog, framework::UserData(LevelFailDialogData{4}));
    dialog->OnClickAgainBtn();
    Frames(2);
    EXPECT_FALSE(IsOpen(UIFormType::RefillLiveDialog));
    LiveCDManager::DestoryInstance();
}

TEST_F(Game_LevelDialogs, TheMapTapsThroughOnlyAtTheCurrentStage)
{
    int starts = 0;
    UIMapSelect::Data data;
    data.StartAction = [&starts] { ++starts; };
    auto* map = Open<UIMapSelect>(UIFormType::UIMapSelect, framework::UserData(data));
    ASSERT_NE(map, nullptr);
    ASSERT_GE(map->UIMapSelectLevelItems.size(), 8u) << "a stage for every world level";
    EXPECT_EQ(map->UIMapSelectLevelItems[0]->type, UIMapSelectLevelItemType::Normal);
    // The new player stands at the first stage, so every later one must be locked.
    for (std::size_t i = 1; i < map->UIMapSelectLevelItems.size(); ++i)
        EXPECT_EQ(map->UIMapSelectLevelItems[i]->type, UIMapSelectLevelItemType::Lock);
    // A locked stage carries no handler at all, so the test looks for its absence and does not
    // call it.
    EXPECT_FALSE(map->UIMapSelectLevelItems[1]->onTap);
    map->UIMapSelectLevelItems[0]->onTap();
    EXPECT_EQ(starts, 1);
    // The start action has run inside the tap itself; the map closes within the next frame.
    Frames(1);
    EXPECT_FALSE(IsOpen(UIFormType::UIMapSelect));
    EXPECT_EQ(Events("myhome_map_click").size(), 1u);
}

TEST_F(Game_LevelDialogs, MoreMovesOffersRiseWithTheDiamondsSpent)
{
    int draws = 0;
    // Counts 0, 1, 2 and so on, wrapped to the range asked for, so the drawn boosters are the same
    // on every run.
    const auto random = [&draws](int n) { return draws++ % n; };
    const auto first = MoreMovesOffers::PickContinueStay(5, 0, 0, random);
    EXPECT_EQ(first.StepCount, 5);
    EXPECT_EQ(first.BoosterTypes.size(), 1u);
    EXPECT_EQ(first.DiamondCount, 100);
    // The third argument picks the row: 0 the first, 1 the second, 2 the third. The 7 before it
    // must not, or this would already be a later row.
    const auto third = MoreMovesOffers::PickContinueStay(5, 7, 2, random);
    EXPECT_EQ(third.StepCount, 5);
    EXPECT_EQ(third.BoosterTypes.size(), 2u);
    // Offers taken by advert do not move the row; from the fourth diamond purchase on it stays the last.
    EXPECT_EQ(MoreMovesOffers::PickContinueStay(5, 9, 1, random).StepCount, 3);
    EXPECT_EQ(MoreMovesOffers::PickContinueStay(5, 9, 9, random).BoosterTypes.size(), 2u);
    // Drawn boosters differ and are never the wand.
    for (int i = 0; i < 50; ++i)
    {
        // The engine's own random takes over here, and the draw is repeated fifty times because a
        // single one could miss a pair of equals or a wand by luck.
        const auto drawn =
            MoreMovesOffers::DrawBoosters(2, [](int n) { return engine::Random::Range(0, n); });
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_NE(drawn[0], drawn[1]);
        for (CandyBoosterType t : drawn)
            EXPECT_NE(t, CandyBoosterType::MagicWand);
    }
}

TEST_F(Game_LevelDialogs, TheLevelButtonShowsFromTheThirdWorldLevelOrOnceIntroducedAndOpensTheGoals)
{
    engine::Preferences::SetString(Quindle::Constant::Setting::ActivateVersion, "6.0.0");
    // The button's visibility depends on this group and on the version stored above, so both are
    // set before the button is created.
    Quindle::ABTestManager::SetDebugABTEST("DIV_CANDY_GAME", 1);
    engine::GameObject* parent = engine::GameObject::Create("MainForm");
    auto& button = CandyGameButton::Create(*parent, {0.5f, 0}, {0, 0});
    Frames(1);
    EXPECT_FALSE(button.GetGameObject().ActiveSelf()) << "world level 1";
    // No refresh is called after the level changes: the button has to follow the player's level by
    // itself.
    User().SetLevel(2);
    EXPECT_FALSE(button.GetGameObject().ActiveSelf()) << "level 2 with one belt and no introduction";
    button.ShowGuideHand();
    EXPECT_TRUE(button.GetGameObject().ActiveSelf());
    // A refresh works out the visibility again, and the introduction must outweigh the level of 2.
    button.RefreshButton({});
    EXPECT_TRUE(button.GetGameObject().ActiveSelf()) << "once introduced it stays";
    User().SetLevel(3);
    EXPECT_TRUE(button.GetGameObject().ActiveSelf());

    // The level is set after the button was made, and the dialog must still open at 4, so it is
    // read at the time of the tap.
    PuzzleMatchManager::SetCurrentLevel(4);
    button.ClickCandyGameButton(CandyGameButton::MainFormSourceType);
    Frames(1);
    auto* goals = Form<LevelGoalDialog>(UIFormType::LevelGoalDialog);
    ASSERT_NE(goals, nullptr);
    ASSERT_TRUE(goals->data);
    EXPECT_EQ(goals->data->levelNum, 4);
    EXPECT_EQ(goals->data->source, "next");
    EXPECT_FALSE(button.GuideHand->ActiveSelf()) << "the hand goes with the tap";
    // The group and the preference are not owned by the test's objects, so they are put back for
    // the tests that follow.
    Quindle::ABTestManager::SetDebugABTEST("DIV_CANDY_GAME", -1);
    engine::Preferences::DeleteKey(Quindle::Constant::Setting::ActivateVersion);
}
