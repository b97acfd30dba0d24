// The analytics event catalogue: one record operation per event the game reports, each with its fixed keys
// in a fixed order, its values taken from the arguments and from the player's state at that moment.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/Decimal.h"
#include "game/services/analytics/TransferTypes.h"

namespace Quindle
{

// Gives game code one typed static call per reported moment, so a caller needs no instance and
// spells no event name or key. The class declares no data members: a call works from its arguments
// and from player state held elsewhere. The queue's EventParams carries texts only, so numbers and
// flags passed here have to become text on the way. Related calls follow one dialog or feature
// from show to click, result and close, yet they don't always order their arguments alike. Many
// arguments are neighbouring ints or strings, so a swapped pair compiles and reports wrong
// figures.
class AnalyticsEvents
{
public:
    // Called when a new world level is entered; reports nothing.
    static void OnNewLevelEntered() {}

    static void RecordProductLineUpgradeEnter(const std::string& lineproduct);
    static void RecordHomePageShow();
    static void RecordGameSettlement(int levelTime);
    static void RecordLineMachineUnlock(int ID);
    static void RecordLineStaffUnlock(int ID, int staff_first);
    static void RecordNoviceLevel1(int num);
    static void RecordPorterUpShow();
    static void RecordPorterUpClick(int porter_id, int porter_type, int porter_level, int unlock_type);
    static void RecordOverseerUnlock(bool isUseDiamond);
    static void RecordBossUpShow();
    static void RecordBossUpClick(int factory_type, int factory_level, int unlock_type);
    static void RecordFactoryNewUpShow();
    static void RecordFactoryNewUpClick(int factory_type, int factory_level, int unlock_type);
    static void RecordUpgradePanelShowPorter();
    // Four ints in a row, which the compiler can't tell apart: item, level, status, type. The
    // order has to be checked at each call site.
    static void RecordUpgradePanelClick(int item, int level, int status, int type);
    static void RecordUpgradePanelShowOverseer();
    static void RecordUpgradePanelClose();
    static void RecordManagerFlashShow();
    static void RecordManagerFlashClick();
    static void RecordManagerRooterShow();
    static void RecordManagerRooterClick();
    static void RecordManagerLampShow();
    static void RecordManagerLampClick();
    // This call and the next two end in playTime, transport_ID. Only the first argument differs:
    // an int line id here, then a bool, then a Decimal amount.
    static void RecordGetGoods(int flowLineId, int playTime, int transport_ID);
    static void RecordSaleGoods(bool isFull, int playTime, int transport_ID);
    static void RecordGetMoney(const engine::Decimal& money, int playTime, int transport_ID);
    // Argument order changes along the product and price steps. For level 2, machine 5 and product
    // 9, this call takes (2, 5), the select and price-select calls take (9, 5, 2), and the confirm
    // dialog's calls take (2, 5, 9, price). A copied argument list can therefore compile and still
    // be wrong.
    static void RecordProductSelectPanelShow(int level, int machine_id);
    static void RecordProductSelectPanelSelect(int product, int machine_id, int level);
    static void RecordProductPriceSelectShow(int product, int machine_id, int level);
    // isMult comes before price, and bool and int convert to each other silently. Passing (30,
    // true) for the last two compiles and arrives as isMult true, price 1.
    static void RecordProductPriceSelectDrawClick(int product, int machine_id, int level, bool isMult,
                                                  int price);
    static void RecordProductPriceConfirmPopShow(int level, int machine_id, int product, int price);
    static void RecordProductPriceConfirmPopDrawClick(int level, int machine_id, int product, int price);
    static void RecordProductPriceConfirmPopStartClick(int level, int machine_id, int product, int price);
    static void RecordStageSelectPanelShow();
    static void RecordGameDuration(int duration);
    static void RecordSuccessOrderNpcShow(int reward, int real_show);
    // The three texts at the end are one per button, in the order line, porter, overseer, while
    // porter_level and overseer_level stand before them as ints.
    static void RecordProductLineUpgradePop(const std::string& lineproduct, int line_level, int workernum,
                                            const std::string& from, bool change, int porter_level,
                                            int overseer_level, const std::string& line_btn,
                                            const std::string& porter_btn, const std::string& overseer_btn);
    // Unlike the pop call, this one puts next_level and enoughDiamond between line_level and
    // workernum, and moves from to the very end. An int passed as enoughDiamond turns into true
    // for any value but 0.
    static void RecordProductLineUpgradePopClick(const std::string& lineproduct, int line_level,
                                                 int next_level, bool enoughDiamond, int workernum,
                                                 const std::string& click, const engine::Decimal& num,
                                                 int porter_level, int overseer_level,
                                                 const std::string& kind, const std::string& from);
    // Has both from, in fourth place, and source, in last place; they are separate values of the
    // same type. Here num is the fifth argument, while in the click call it is the seventh.
    static void RecordProductLineUpgradeSuccess(const std::string& lineproduct, int line_level, int workernum,
                                                const std::string& from, const engine::Decimal& num,
                                                int porter_level, int overseer_level, const std::string& kind,
                                                const std::string& source);
    // Takes task first, whereas the popup's show call takes reward first and task second; both are
    // ints, so a mix-up compiles.
    static void RecordSuccessOrderNpcLeave(int task, int get_reward, int time);
    static void RecordSuccessOrderPopupShow(int reward, int task);
    // type is a bool here but a text in the result call below. A string literal passed for it
    // still compiles, because a pointer converts to bool, and it always arrives as true.
    static void RecordSuccessOrderPopClick(int reward, bool type, const std::string& btn);
    // btn comes before type, the reverse of the click call, and both are strings, so nothing but
    // the order separates them.
    static void RecordSuccessOrderPopClickResult(int reward, const std::string& btn, const std::string& type);
    static void RecordProductLineUpgradeChange(int change);
    static void RecordProductLineUpgradeHome();
    static void RecordProductLineUpgradeHomeClick(int num);
    static void RecordAutoCollectShow(int time);
    static void RecordAutoCollectClick(int time);
    static void RecordAutoCollectPopShow(int time);
    static void RecordAutoCollectPopClick(int time, const std::string& btn, bool isfree);
    // Two neighbouring bools: isfree first, issuccess second. A free collection that failed is
    // (time, true, false).
    static void RecordAutoCollectResult(int time, bool isfree, bool issuccess);
    static void RecordElevatorPageShow(int floor);
    static void RecordElevatorNewFloorUnlock(int floor);
    // The floor being left comes first: a ride from floor 2 to floor 5 is (2, 5).
    static void RecordElevatorFloorButtonClick(int currentFloor, int targetFloor);
    static void RecordElevatorAutoCollectClick(int floor, int collectFloor);
    static void RecordWelcomePagePlayClick();
    static void RecordStoreLineUnlockPop(int id, const std::string& click);
    static void RecordStoreLineUpgradeSuccess(int id, int targetLevel, const std::string& upgradeType,
                                              const engine::Decimal& cost);
    // goods and goodsNum are two lists whose lengths the types don't tie together, so a caller
    // that pairs a name with a number must build both in step. orderFinishTime and chairId follow
    // as plain ints.
    static void RecordStoreCustomerStatus(const std::vector<std::string>& goods,
                                          const std::vector<int>& goodsNum, int orderFinishTime, int chairId);
    static void RecordRestaurantGuide(int guideId);
    static void RecordTreasuryAdd1();
    static void RecordTreasuryAdd2();
    // `action` and `star` are left out when absent.
    static void RecordRateShow(int record, const std::optional<std::string>& action,
                               const std::optional<std::string>& star);
    static void RecordOpenTreasureChest(const std::string& action, int level, int time);
    static void RecordRewardEntrance(int level, int source, int type, const std::string& action);
    static void RecordRewardGame(int level, int type, const std::string& click_record);
    static void RecordUnlimitedEnterShow();
    static void RecordUnlimitedCapacityShow(const std::string& type, const std::string& hasAd);
    static void RecordDiamondAddShow();
    static void RecordDiamondAddClick();
    static void RecordCoinAddShow(const std::string& from);
    static void RecordCoinAddClick(const std::string& from);
    // from leads in this group, but the result call further down takes coin first and a text
    // second. Here a mix-up doesn't compile, since an int and a string don't convert to each
    // other.
    static void RecordCoinAddPopShow(const std::string& from, int coin);
    static void RecordCoinAddPopClick(const std::string& from, int coin);
    static void RecordCoinAddPopClickSuccess(const std::string& from, int coin);
    static void RecordCoinAddPopClose(const std::string& from, int coin);
    static void RecordCoinAddPopClickResult(int coin, const std::string& action);
    // coin is 64 bits wide in the three offline calls, so a sum such as 3000000000 passes whole.
    // The coin of the RecordCoinAdd calls is an int, which ends at 2147483647 where int has 32
    // bits; a sum must not be routed through those. time is already a text here, so the caller
    // chooses its format.
    static void RecordOfflinePopShow(int num, const std::string& time, std::int64_t coin);
    static void RecordOfflinePopClick(int num, const std::string& btn, std::int64_t coin);
    static void RecordOfflinePopClickResult(int num, const std::string& btn, std::int64_t coin,
                                            const std::string& type);
    // The show and toast calls take a bool isfree, while the click between them takes a status
    // text. A literal status passed to either of the other two would compile and become true.
    static void RecordMultiplicityEarningShow(const std::string& from, bool isfree);
    static void RecordMultiplicityEarningClick(const std::string& from, const std::string& status);
    static void RecordMultiplicityEarningToastShow(const std::string& from, bool isfree);
    static void RecordPassGuideShow();
    static void RecordCheckInPopShow(int day, const std::string& reward, int money, const std::string& from);
    static void RecordCheckInPopButtonClick(int day, const std::string& reward, int money,
                                            const std::string& from, bool byAd);
    static void RecordDailyTaskCardShow(int task_id, int status);
    static void RecordDailyTaskCardClick(int task_id, int status);
    static void RecordDailyTaskGetPopShow(int task_id, int num);
    static void RecordSuccessTreasureShow(int playtime, int leveltime, int kind, int real_show);
    static void RecordSuccessTreasureGetPopShow(int kind);
    static void RecordSuccessTreasureGetPopClick(int kind);
    static void RecordSuccessTreasureGetPopClose(int kind);
    static void RecordSuccessTreasureDisappear(int kind, int get_reward, int touch);
    static void RecordMyHomeStorySceneStart(int scene);
    static void RecordMyHomeStorySceneFinish(int scene);
    static void RecordMyHomeStorySkip(int scene, int line);
    static void RecordMyHomeMapShow(int level);
    static void RecordMyHomeMapClick(int level, int level_next);
    static void RecordMyHomeGuide(int guide);
    // Seven ints in one fixed order, shared with RecordMyHomeLeave, so a caller can fill both from
    // the same values. The upgrade and diamond calls between them share only the first three:
    // level, star balance, diamond balance.
    static void RecordMyHomeMainShow(int level, int star_balance, int diamond_balance, int house, int man,
                                     int car, int diamond_reward);
    static void RecordMyHomeUpgrade(int level, int star_balance, int diamond_balance, int content,
                                    int upgrade_level);
    static void RecordMyHomeDiamondClick(int level, int star_balance, int diamond_balance, int diamond_num);
    static void RecordMyHomeLeave(int level, int star_balance, int diamond_balance, int house, int man,
                                  int car, int diamond_reward);
    static void RecordPlatformBoxShow();
    static void RecordPlatformBoxOpen();
    static void RecordPlatformBoxPopShow(const std::string& reward);
    static void RecordPlatformBoxPopClick(const std::string& reward);
    static void RecordAdTicketGuidePopShow();
    static void RecordAdTicketGuidePopClick();
    static void RecordHomeAdTicketTransferClick();
    // time is an int in the two free-cash calls but a text in the two free-box entrance calls that
    // follow, where the caller must format it.
    static void RecordFreeCashShow(int time, int cash);
    static void RecordFreeCashGet(int time, int cash, int get);
    static void RecordFreeBoxEnterShow(const std::string& time);
    static void RecordFreeBoxEnterClick(const std::string& time);
    static void RecordFreeBoxPageShow();
    static void RecordFreeBoxPageClick(const std::string& btn);
    static void RecordFreeBoxResultShow(const std::string& type, int num);
    static void RecordFreeBoxResultClick();
    static void RecordLeaderboardEnterClick();
    static void RecordLeaderboardPageShow(int num);
    static void RecordTitlePageShow(int num);
    static void RecordEquipGuide(int guideId);
    static void RecordEquipPopShow();
    // The number behind gachaType is also the draw's price in diamonds, so the kind tells the
    // price too: Normal is 50 and Advanced is 150. Renumbering the enum would change both.
    static void RecordEquipBoxClick(const std::vector<int>& propsList, GachaType gachaType);
    static void RecordEquipPopShowForItem(int slot, int propsId, int clickType);
    static void RecordMatch3Entrance(int sourceType, const std::string& action);
    // isFirst sits among the ints, between selfBooster and diamondValue. Leaving out one int
    // before it and adding one after it still compiles, with the figures shifted and one of them
    // squeezed to true or false.
    static void RecordMatch3LevelRecord(int status, int step, int leftStep, int extraStep3, int extraStep5,
                                        int selfBooster, bool isFirst, int diamondValue, int duration);
    // Five strings with the same order in the impression and the click: id, type, name, target
    // app, link. Keeping the two signatures alike lets a caller pass one set of values to both.
    static void RecordSelfAdImpression(const std::string& ad_id, const std::string& ad_type,
                                       const std::string& ad_name, const std::string& ad_target_app,
                                       const std::string& ad_link);
    static void RecordSelfAdClick(const std::string& ad_id, const std::string& ad_type,
                                  const std::string& ad_name, const std::string& ad_target_app,
                                  const std::string& ad_link);
    static void RecordIapStoreShow();
    static void RecordIapStoreClick(const std::string& product_ID);
    // The ad break calls this after asking for the no-ads purchase, and also when there is no
    // purchase manager to ask, so it counts taps and not purchases.
    static void RecordIapNoAdPopupClick();
    // num is a float: 19.99 is held as the nearest float, which reads 19.989999771 once widened to
    // double. Its text has to be made from the float itself, as FloatText does, to read 19.99.
    static void RecordIapPayment(float num, int payment_status, const std::string& purchase_fail,
                                 int source_type, const std::string& product_ID,
                                 const std::string& transactionID);
    static void RecordVipPopupImpression();
    static void RecordVipPopupClick();
    static void RecordVipPopupPayment(int payment_status, const std::string& purchase_fail,
                                      const std::string& transactionID);
    static void RecordFirstDayLevelMilestone();
    static void RecordFirstDayAdImpressionMilestone(int adShowNum);
    static void RecordEarlyDaysAdImpressionMilestone(bool interOrReward);
    // The three transfer calls each take their own scoped enum, so a source from the wrong list
    // doesn't compile. The lists number the same idea differently: SignIn is 25 for coins, 5 for
    // diamonds and 22 for tickets. A raw number therefore means nothing without knowing which call
    // sent it.
    static void RecordCoinTransfer(CoinTransferType coinTransferType, int num);
    static void RecordDiamondTransfer(DiamondTransferType diamondTransferType, int num);
    static void RecordAdTicketTransfer(VideoTicketTransferType videoTicketTransferType, int num);
    static void RecordVipNoAdsPopUpShow();
    static void RecordVipNoAdsPopUpClick();
    static void RecordVipNoAdsPopUpClose();
    static void RecordAdDuration(int duration);
    static void RecordEngineException(const std::string& condition, const std::string& stackTrace);
    static void RecordEngineError(const std::string& condition, const std::string& stackTrace);
    static void RecordNonBreakPopShow();
    static void RecordNonBreakNoAdClick();
    // The text forms the backend receives: integers plainly, floats in their shortest round-trip form.
    static std::string FloatText(float value);
};

} // namespace Quindle
