// The analytics event catalogue.
#include "game/services/analytics/AnalyticsEvents.h"

#include <charconv>

#include "game/core/ProxyManager.h"
#include "game/core/TimeTool.h"
#include "game/services/PlayerAccount.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/TLogHelper.h"
#include "game/services/purchases/IAPManager.h"

namespace Quindle
{

namespace
{
// Turns moments of play, such as a panel shown, an upgrade made or an advert tapped, into named
// analytics events whose values are all sent as text. A Record method builds one Event, adds its
// keys in a fixed order and passes it to TLogHelper::Send. Values come from the caller or are read
// from PlayerAccount, IAPManager and other game state during the call, so calling before or after
// a change gives different numbers. Since every Event fills the same scratch list, one has to be
// sent before the next is begun.
std::string Int(long long value)
{
    return std::to_string(value);
}

// Read afresh for each event, so an event recorded after a level-up carries the new level and one
// recorded before it the old.
int CurrentLevel()
{
    return PlayerAccount::Get().Level();
}

int Cash()
{
    return PlayerAccount::Get().CashCount();
}

// True at a balance of zero. The platform box events send this as their type, so "true" there says
// that the player holds no ticket, not that one was spent.
bool NoVideoTicket()
{
    return PlayerAccount::Get().VideoTicket() < 1;
}

// One event being built: keys in the order they are added. The map is a scratch one reused by every event,
// which the queue copies.
class Event
{
public:
    // Starting an event empties the shared list. If a second Event were constructed before the
    // first was sent, the first would lose its keys and then go out with those of the second.
    explicit Event(const char* name) : m_name(name) { Scratch().clear(); }
    // Keys are appended without a check for duplicates, so adding the same key twice sends two
    // entries. The value is taken by copy and moved in, which lets callers pass literals,
    // temporaries and references alike.
    void Add(const char* key, std::string value) { Scratch().emplace_back(key, std::move(value)); }
    // The key is a parameter because some events already use "level" for something else;
    // RecordUpgradePanelClick, for one, sends the player's level as "scene_level".
    void Level(const char* key) { Add(key, Int(CurrentLevel())); }
    // Takes PlaySeconds, while LevelSeconds below takes StageSeconds. The events that send both
    // use the keys "playtime" and "leveltime", in that order.
    void PlaySeconds(const char* key) { Add(key, Int(PlayerAccount::Get().PlaySeconds())); }
    void LevelSeconds(const char* key) { Add(key, Int(PlayerAccount::Get().StageSeconds())); }
    // Inside the class the plain name Cash means this method, so the call is qualified to reach
    // the free function above.
    void Cash(const char* key) { Add(key, Int(::Quindle::Cash())); }
    // The queue copies the parameters into a block of their own size; the scratch keeps its room.
    void Send() { TLogHelper::Send(std::move(m_name), EventParams(Scratch())); }

private:
    static EventParams& Scratch()
    {
        // Built on first use and kept until the program ends. Nothing here locks it, so events
        // have to be built by one thread at a time.
        static EventParams scratch;
        return scratch;
    }
    // The event owns its name, so a caller may pass the c_str() of a local string, as the
    // milestone events do. Send moves the name away, so an Event is good for one Send.
    std::string m_name;
};

// Puts the separator between items only: {4, 7, 9} with "/" gives "4/7/9", a single item gives
// just itself, and an empty list gives an empty text, which is still sent under its key.
template <typename T> std::string Join(const std::vector<T>& items, const char* separator)
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        if (i) out += separator;
        // The choice has to be made at compile time, because std::to_string does not accept a
        // std::string and a plain if would not compile for a list of texts.
        if constexpr (std::is_same_v<T, std::string>)
            out += items[i];
        else
            out += std::to_string(items[i]);
    }
    return out;
}
} // namespace

// Writes the shortest text that reads back as the same float, with a point whatever the locale:
// 4.99f gives "4.99" and 0 gives "0". Where the exponent form is shorter it is used, so 100000
// gives "1e+05". The 32 characters are more than a float needs in this form. The buffer is not
// null-terminated, hence the string is built from the two pointers.
std::string AnalyticsEvents::FloatText(float value)
{
    char buf[32];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

// Level, play time and stage time are read from the account here; only the line comes from the
// caller.
void AnalyticsEvents::RecordProductLineUpgradeEnter(const std::string& lineproduct)
{
    Event e("product_line_upgrade_enter");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.LevelSeconds("leveltime");
    e.Add("line", lineproduct);
    e.Send();
}

// "levelTime" is the caller's figure under its own spelling. It is a different key from the
// "leveltime" of other events, which is read from the account.
void AnalyticsEvents::RecordGameSettlement(int levelTime)
{
    Event e("game_settlement");
    e.Level("level");
    e.Cash("coins");
    e.Add("levelTime", Int(levelTime));
    e.Send();
}

// "coins" is the cash held at the moment of the call, so whether it includes the price of the
// unlock depends on whether the caller records before or after paying.
void AnalyticsEvents::RecordLineMachineUnlock(int ID)
{
    Event e("line_machine_unlock");
    e.Add("ID", Int(ID));
    e.Level("level");
    e.Cash("coins");
    e.Send();
}

void AnalyticsEvents::RecordLineStaffUnlock(int ID, int staff_first)
{
    Event e("line_staff_unlock");
    e.Add("ID", Int(ID));
    e.Level("level");
    e.Cash("coins");
    e.Add("staff_first", Int(staff_first));
    e.Send();
}

void AnalyticsEvents::RecordNoviceLevel1(int num)
{
    Event e("novice_level_1");
    e.Add("num", Int(num));
    e.Level("level");
    e.Cash("coins");
    e.Send();
}

void AnalyticsEvents::RecordPorterUpShow()
{
    Event e("porter_up_show");
    e.Level("level");
    e.Send();
}

// Four ints in a row: the compiler cannot notice two of them swapped, so a call has to follow the
// order porter_id, porter_type, porter_level, unlock_type.
void AnalyticsEvents::RecordPorterUpClick(int porter_id, int porter_type, int porter_level, int unlock_type)
{
    Event e("porter_up_click");
    e.Level("level");
    e.Add("porter_id", Int(porter_id));
    e.Add("porter_type", Int(porter_type));
    e.Add("porter_level", Int(porter_level));
    e.Add("unlock_type", Int(unlock_type));
    e.Send();
}

// The event name begins with a capital, unlike most others here. The flag goes out as "1" or "0",
// whereas some other events spell their flags as words.
void AnalyticsEvents::RecordOverseerUnlock(bool isUseDiamond)
{
    Event e("Overseer_unlock");
    e.Level("level");
    e.Add("use_diamond", isUseDiamond ? "1" : "0");
    e.Send();
}

void AnalyticsEvents::RecordBossUpShow()
{
    Event e("boss_up_show");
    e.Level("level");
    e.Send();
}

// The factory's type and level go out under the keys "boss_type" and "boss_level".
// RecordFactoryNewUpClick uses the same two keys, so only the event name tells the two apart.
void AnalyticsEvents::RecordBossUpClick(int factory_type, int factory_level, int unlock_type)
{
    Event e("boss_up_click");
    e.Level("level");
    e.Add("boss_type", Int(factory_type));
    e.Add("boss_level", Int(factory_level));
    e.Add("unlock_type", Int(unlock_type));
    e.Send();
}

void AnalyticsEvents::RecordFactoryNewUpShow()
{
    Event e("factory_new_up_show");
    e.Level("level");
    e.Send();
}

void AnalyticsEvents::RecordFactoryNewUpClick(int factory_type, int factory_level, int unlock_type)
{
    Event e("factory_new_up_click");
    e.Level("level");
    e.Add("boss_type", Int(factory_type));
    e.Add("boss_level", Int(factory_level));
    e.Add("unlock_type", Int(unlock_type));
    e.Send();
}

// Shares the event name "upgrade_panel_show" with RecordUpgradePanelShowOverseer; the type tells
// them apart, "0" for the porter and "1" for the overseer.
void AnalyticsEvents::RecordUpgradePanelShowPorter()
{
    Event e("upgrade_panel_show");
    e.Level("level");
    e.Add("type", "0");
    e.Send();
}

// "level" here is the level the caller passes for the item, so the player's own level moves to
// "scene_level". Elsewhere Level mostly fills "level" itself.
void AnalyticsEvents::RecordUpgradePanelClick(int item, int level, int status, int type)
{
    Event e("upgrade_panel_click");
    e.Level("scene_level");
    e.Add("item", Int(item));
    e.Add("level", Int(level));
    e.Add("status", Int(status));
    e.Add("type", Int(type));
    e.Send();
}

void AnalyticsEvents::RecordUpgradePanelShowOverseer()
{
    Event e("upgrade_panel_show");
    e.Level("level");
    e.Add("type", "1");
    e.Send();
}

void AnalyticsEvents::RecordUpgradePanelClose()
{
    Event e("upgrade_panel_close");
    e.Level("level");
    e.Send();
}

void AnalyticsEvents::RecordManagerFlashShow()
{
    Event e("manager_flash_show");
    e.Level("level");
    e.Send();
}

void AnalyticsEvents::RecordManagerFlashClick()
{
    Event e("manager_flash_click");
    e.Level("level");
    e.Send();
}

void AnalyticsEvents::RecordManagerRooterShow()
{
    Event e("manager_rooter_show");
    e.Level("level");
    e.Send();
}

void AnalyticsEvents::RecordManagerRooterClick()
{
    Event e("manager_rooter_click");
    e.Level("level");
    e.Send();
}

void AnalyticsEvents::RecordManagerLampShow()
{
    Event e("manager_lamp_show");
    e.Level("level");
    e.Send();
}

void AnalyticsEvents::RecordManagerLampClick()
{
    Event e("manager_lamp_click");
    e.Level("level");
    e.Send();
}

// The play time is the caller's number, not the account's PlaySeconds, although it goes out under
// the same key "playtime". RecordSaleGoods and RecordGetMoney do the same.
void AnalyticsEvents::RecordGetGoods(int flowLineId, int playTime, int transport_ID)
{
    Event e("get_goods");
    e.Level("level");
    e.Add("ID", Int(flowLineId));
    e.Add("playtime", Int(playTime));
    e.Add("transport_ID", Int(transport_ID));
    e.Send();
}

// The flag is turned round on its way out: a full load is goods_type "0" and one that is not full
// is "1".
void AnalyticsEvents::RecordSaleGoods(bool isFull, int playTime, int transport_ID)
{
    Event e("sale_goods");
    e.Level("level");
    e.Add("goods_type", isFull ? "0" : "1");
    e.Add("playtime", Int(playTime));
    e.Add("transport_ID", Int(transport_ID));
    e.Send();
}

// The amount is a Decimal and is sent as its own text, so it never has to pass through an integer
// and lose range or fraction.
void AnalyticsEvents::RecordGetMoney(const engine::Decimal& money, int playTime, int transport_ID)
{
    Event e("get_money");
    e.Level("level");
    e.Add("money", money.ToString());
    e.Add("playtime", Int(playTime));
    e.Add("transport_ID", Int(transport_ID));
    e.Send();
}

// The level is the caller's and is not read from the account, and the same holds for the product
// price events that follow. Their parameter orders differ: level comes first here and in the
// confirm events, but last or after machine_id in the select events. All are ints, so a swapped
// pair compiles without a word.
void AnalyticsEvents::RecordProductSelectPanelShow(int level, int machine_id)
{
    Event e("product_select_panel_show");
    e.Add("level", Int(level));
    e.Add("machine_id", Int(machine_id));
    e.Send();
}

void AnalyticsEvents::RecordProductSelectPanelSelect(int product, int machine_id, int level)
{
    Event e("product_select_panel_select");
    e.Add("product", Int(product));
    e.Add("machine_id", Int(machine_id));
    e.Add("level", Int(level));
    e.Send();
}

void AnalyticsEvents::RecordProductPriceSelectShow(int product, int machine_id, int level)
{
    Event e("product_price_select_show");
    e.Add("product", Int(product));
    e.Add("machine_id", Int(machine_id));
    e.Add("level", Int(level));
    e.Send();
}

// The price counts only for the multiplied choice. With isMult true and a price of 5 the event
// says btn "price" and price "5"; with isMult false it says btn "start" and price "0", whatever
// price was passed.
void AnalyticsEvents::RecordProductPriceSelectDrawClick(int product, int machine_id, int level, bool isMult,
                                                        int price)
{
    Event e("product_price_select_draw_click");
    e.Add("product", Int(product));
    e.Add("machine_id", Int(machine_id));
    e.Add("level", Int(level));
    e.Add("btn", isMult ? "price" : "start");
    e.Add("price", isMult ? Int(price) : std::string("0"));
    e.Send();
}

// Shown, draw click and start click of this pop-up send the same four keys in the same order, so
// the three events can be compared field by field. A key added to one belongs in the other two as
// well.
void AnalyticsEvents::RecordProductPriceConfirmPopShow(int level, int machine_id, int product, int price)
{
    Event e("product_price_confirm_pop_show");
    e.Add("level", Int(level));
    e.Add("machine_id", Int(machine_id));
    e.Add("product", Int(product));
    e.Add("price", Int(price));
    e.Send();
}

void AnalyticsEvents::RecordProductPriceConfirmPopDrawClick(int level, int machine_id, int product, int price)
{
    Event e("product_price_confirm_pop_draw_click");
    e.Add("level", Int(level));
    e.Add("machine_id", Int(machine_id));
    e.Add("product", Int(product));
    e.Add("price", Int(price));
    e.Send();
}

void AnalyticsEvents::RecordProductPriceConfirmPopStartClick(int level, int machine_id, int product,
                                                             int price)
{
    Event e("product_price_confirm_pop_start_click");
    e.Add("level", Int(level));
    e.Add("machine_id", Int(machine_id));
    e.Add("product", Int(product));
    e.Add("price", Int(price));
    e.Send();
}

void AnalyticsEvents::RecordStageSelectPanelShow()
{
    Event e("stage_select_panel_show");
    e.Send();
}

void AnalyticsEvents::RecordGameDuration(int duration)
{
    Event e("game_duration");
    e.Level("level");
    e.Add("duration", Int(duration));
    e.Send();
}

// real_show is passed on as a number and not interpreted here, so its meaning rests with the
// caller.
void AnalyticsEvents::RecordSuccessOrderNpcShow(int reward, int real_show)
{
    Event e("success_order_npc_show");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.LevelSeconds("leveltime");
    e.Add("reward", Int(reward));
    e.Add("real_show", Int(real_show));
    e.Send();
}

// The from argument goes out under the key "source". The three button texts are sent as given, and
// an empty one still sends its key. The change flag is written in lower case, "true" or "false".
void AnalyticsEvents::RecordProductLineUpgradePop(const std::string& lineproduct, int line_level,
                                                  int workernum, const std::string& from, bool change,
                                                  int porter_level, int overseer_level,
                                                  const std::string& line_btn, const std::string& porter_btn,
                                                  const std::string& overseer_btn)
{
    Event e("product_line_upgrade_pop");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.LevelSeconds("leveltime");
    e.Add("line", lineproduct);
    e.Add("line_level", Int(line_level));
    e.Add("worker", Int(workernum));
    e.Add("source", from);
    e.Add("change", change ? "true" : "false");
    e.Add("porter_level", Int(porter_level));
    e.Add("overseer_level", Int(overseer_level));
    e.Add("line_btn", line_btn);
    e.Add("porter_btn", porter_btn);
    e.Add("overseer_btn", overseer_btn);
    e.Send();
}

// next_level is accepted but not sent. The diamond flag is written "True" or "False" with a
// capital, unlike the change flag of the pop-up event before it, and num is the text of a Decimal.
void AnalyticsEvents::RecordProductLineUpgradePopClick(const std::string& lineproduct, int line_level,
                                                       int next_level, bool enoughDiamond, int workernum,
                                                       const std::string& click, const engine::Decimal& num,
                                                       int porter_level, int overseer_level,
                                                       const std::string& kind, const std::string& from)
{
    (void)next_level;
    Event e("product_line_upgrade_pop_click");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.LevelSeconds("leveltime");
    e.Add("line", lineproduct);
    e.Add("line_level", Int(line_level));
    e.Add("diamond", enoughDiamond ? "True" : "False");
    e.Add("worker", Int(workernum));
    e.Add("click", click);
    e.Add("num", num.ToString());
    e.Add("porter_level", Int(porter_level));
    e.Add("overseer_level", Int(overseer_level));
    e.Add("kind", kind);
    e.Add("source", from);
    e.Send();
}

// This event has both a "from" and a "source" key, each filled by the argument of that name. In
// the two pop-up events before it the argument called from fills "source" instead, so the same
// variable should not be passed on by name alone.
void AnalyticsEvents::RecordProductLineUpgradeSuccess(const std::string& lineproduct, int line_level,
                                                      int workernum, const std::string& from,
                                                      const engine::Decimal& num, int porter_level,
                                                      int overseer_level, const std::string& kind,
                                                      const std::string& source)
{
    Event e("product_line_upgrade_success");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.LevelSeconds("leveltime");
    e.Add("line", lineproduct);
    e.Add("line_level", Int(line_level));
    e.Add("worker", Int(workernum));
    e.Add("from", from);
    e.Add("num", num.ToString());
    e.Add("porter_level", Int(porter_level));
    e.Add("overseer_level", Int(overseer_level));
    e.Add("kind", kind);
    e.Add("source", source);
    e.Send();
}

// The task is accepted but not reported here; RecordSuccessOrderPopupShow is the order event that
// sends it.
void AnalyticsEvents::RecordSuccessOrderNpcLeave(int task, int get_reward, int time)
{
    (void)task;
    Event e("success_order_npc_leave");
    e.Level("level");
    e.Add("get_reward", Int(get_reward));
    e.Add("time", Int(time));
    e.Send();
}

void AnalyticsEvents::RecordSuccessOrderPopupShow(int reward, int task)
{
    Event e("success_order_popup_show");
    e.Level("level");
    e.Add("reward", Int(reward));
    e.Add("task", Int(task));
    e.Send();
}

// type is a flag here and is sent as "True" or "False". In RecordSuccessOrderPopClickResult the
// key of the same name carries free text from the caller, and the button and type arguments stand
// the other way round.
void AnalyticsEvents::RecordSuccessOrderPopClick(int reward, bool type, const std::string& btn)
{
    Event e("success_order_pop_click");
    e.Level("level");
    e.Add("reward", Int(reward));
    e.Add("type", type ? "True" : "False");
    e.Add("btn", btn);
    e.Send();
}

void AnalyticsEvents::RecordSuccessOrderPopClickResult(int reward, const std::string& btn,
                                                       const std::string& type)
{
    Event e("success_order_pop_click_result");
    e.Level("level");
    e.Add("reward", Int(reward));
    e.Add("btn", btn);
    e.Add("type", type);
    e.Send();
}

void AnalyticsEvents::RecordProductLineUpgradeChange(int change)
{
    Event e("product_line_upgrade_change");
    e.Level("level");
    e.Add("change", Int(change));
    e.Send();
}

void AnalyticsEvents::RecordProductLineUpgradeHome()
{
    Event e("product_line_upgrade_home");
    e.Level("level");
    e.Send();
}

void AnalyticsEvents::RecordProductLineUpgradeHomeClick(int num)
{
    Event e("product_line_upgrade_home_click");
    e.Level("level");
    e.Add("num", Int(num));
    e.Send();
}

void AnalyticsEvents::RecordAutoCollectShow(int time)
{
    Event e("auto_collect_show");
    e.Level("level");
    e.Add("time", Int(time));
    e.Send();
}

void AnalyticsEvents::RecordAutoCollectClick(int time)
{
    Event e("auto_collect_click");
    e.Level("level");
    e.Add("time", Int(time));
    e.Send();
}

void AnalyticsEvents::RecordAutoCollectPopShow(int time)
{
    Event e("auto_collect_pop_show");
    e.Level("level");
    e.Add("time", Int(time));
    e.Send();
}

// The isfree flag goes out under "type" as "True" or "False", in the same way as in
// RecordAutoCollectResult, so a click and its result can be matched on it.
void AnalyticsEvents::RecordAutoCollectPopClick(int time, const std::string& btn, bool isfree)
{
    Event e("auto_collect_pop_click");
    e.Level("level");
    e.Add("time", Int(time));
    e.Add("btn", btn);
    e.Add("type", isfree ? "True" : "False");
    e.Send();
}

// Two bools stand side by side: the first says whether the collection was free and becomes "type",
// the second whether it worked and becomes "result". Swapped, they would still compile.
void AnalyticsEvents::RecordAutoCollectResult(int time, bool isfree, bool issuccess)
{
    Event e("auto_collect_result");
    e.Level("level");
    e.Add("time", Int(time));
    e.Add("type", isfree ? "True" : "False");
    e.Add("result", issuccess ? "success" : "fail");
    e.Send();
}

// The elevator events carry floors only. Neither the player's level nor any time is added, so
// those cannot be read from them.
void AnalyticsEvents::RecordElevatorPageShow(int floor)
{
    Event e("elevator_page_show");
    e.Add("floor", Int(floor));
    e.Send();
}

void AnalyticsEvents::RecordElevatorNewFloorUnlock(int floor)
{
    Event e("elevator_new_floor_unlock");
    e.Add("floor", Int(floor));
    e.Send();
}

// The floor left comes first and the floor chosen second; going from 2 to 5 sends current_floor
// "2" and target_floor "5".
void AnalyticsEvents::RecordElevatorFloorButtonClick(int currentFloor, int targetFloor)
{
    Event e("elevator_floor_button_click");
    e.Add("current_floor", Int(currentFloor));
    e.Add("target_floor", Int(targetFloor));
    e.Send();
}

void AnalyticsEvents::RecordElevatorAutoCollectClick(int floor, int collectFloor)
{
    Event e("elevator_auto_collect_click");
    e.Add("floor", Int(floor));
    e.Add("collect_floor", Int(collectFloor));
    e.Send();
}

void AnalyticsEvents::RecordWelcomePagePlayClick()
{
    Event e("WelcomePage_play_click");
    e.Send();
}

// The id goes out as "ID" here, while RecordStoreLineUpgradeSuccess sends its id as "worker_num".
void AnalyticsEvents::RecordStoreLineUnlockPop(int id, const std::string& click)
{
    Event e("x_line_unlock_pop");
    e.Level("level");
    e.Add("ID", Int(id));
    e.PlaySeconds("playtime");
    e.Add("click", click);
    e.Send();
}

// The argument names and the keys differ: id becomes "worker_num", targetLevel "worker_level",
// upgradeType "from" and cost "num". worker_level is the level passed as the target, not one
// looked up here.
void AnalyticsEvents::RecordStoreLineUpgradeSuccess(int id, int targetLevel, const std::string& upgradeType,
                                                    const engine::Decimal& cost)
{
    Event e("x_line_upgrade_success");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.Add("worker_num", Int(id));
    e.Add("worker_level", Int(targetLevel));
    e.Add("from", upgradeType);
    e.Add("num", cost.ToString());
    e.Send();
}

void AnalyticsEvents::RecordRestaurantGuide(int guideId)
{
    Event e("restaurant_guide");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.Add("num", Int(guideId));
    e.Send();
}

void AnalyticsEvents::RecordTreasuryAdd1()
{
    Event e("treasury_add_1");
    e.Level("level");
    e.Send();
}

void AnalyticsEvents::RecordTreasuryAdd2()
{
    Event e("treasury_add_2");
    e.Level("level");
    e.Send();
}

// Here and in the two reward events below, "level" is whatever the caller passes; the account is
// not asked.
void AnalyticsEvents::RecordOpenTreasureChest(const std::string& action, int level, int time)
{
    Event e("open_treasure_chest");
    e.Add("action", action);
    e.Add("level", Int(level));
    e.Add("time", Int(time));
    e.Send();
}

void AnalyticsEvents::RecordRewardEntrance(int level, int source, int type, const std::string& action)
{
    Event e("reward_entrance");
    e.Add("level", Int(level));
    e.Add("source", Int(source));
    e.Add("type", Int(type));
    e.Add("action", action);
    e.Send();
}

void AnalyticsEvents::RecordRewardGame(int level, int type, const std::string& click_record)
{
    Event e("reward_game");
    e.Add("level", Int(level));
    e.Add("type", Int(type));
    e.Add("click_record", click_record);
    e.Send();
}

void AnalyticsEvents::RecordUnlimitedEnterShow()
{
    Event e("unlimited_enter_show");
    e.Level("level");
    e.Send();
}

// Whether an advert is at hand arrives as text, not as a bool, and is sent unchanged under "ad",
// so the caller decides the spelling.
void AnalyticsEvents::RecordUnlimitedCapacityShow(const std::string& type, const std::string& hasAd)
{
    Event e("unlimited_capacity_show");
    e.Level("level");
    e.Add("type", type);
    e.Add("ad", hasAd);
    e.Send();
}

void AnalyticsEvents::RecordDiamondAddShow()
{
    Event e("diamond_add_show");
    e.Level("level");
    e.Send();
}

void AnalyticsEvents::RecordDiamondAddClick()
{
    Event e("diamond_add_click");
    e.Level("level");
    e.Send();
}

// An empty from is reported as "no_coin", so callers may leave the source blank for that case. The
// coin_add events that send a from all apply the same rule; changing it in one would split the
// same source over two values.
void AnalyticsEvents::RecordCoinAddShow(const std::string& from)
{
    Event e("coin_add_show");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.LevelSeconds("leveltime");
    e.Add("from", from.empty() ? std::string("no_coin") : from);
    e.Send();
}

void AnalyticsEvents::RecordCoinAddClick(const std::string& from)
{
    Event e("coin_add_click");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.LevelSeconds("leveltime");
    e.Add("from", from.empty() ? std::string("no_coin") : from);
    e.Send();
}

// The coin argument is the amount the caller passes. It is not the cash in the account, which
// other events send as "coins".
void AnalyticsEvents::RecordCoinAddPopShow(const std::string& from, int coin)
{
    Event e("coin_add_pop_show");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.LevelSeconds("leveltime");
    e.Add("from", from.empty() ? std::string("no_coin") : from);
    e.Add("coin", Int(coin));
    e.Send();
}

void AnalyticsEvents::RecordCoinAddPopClick(const std::string& from, int coin)
{
    Event e("coin_add_pop_click");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.LevelSeconds("leveltime");
    e.Add("from", from.empty() ? std::string("no_coin") : from);
    e.Add("coin", Int(coin));
    e.Send();
}

// The event name ends in "succ", shorter than the method's own name; a search for the full word
// will not find it.
void AnalyticsEvents::RecordCoinAddPopClickSuccess(const std::string& from, int coin)
{
    Event e("coin_add_pop_click_succ");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.LevelSeconds("leveltime");
    e.Add("from", from.empty() ? std::string("no_coin") : from);
    e.Add("coin", Int(coin));
    e.Send();
}

void AnalyticsEvents::RecordCoinAddPopClose(const std::string& from, int coin)
{
    Event e("coin_add_pop_close");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.LevelSeconds("leveltime");
    e.Add("from", from.empty() ? std::string("no_coin") : from);
    e.Add("coin", Int(coin));
    e.Send();
}

// This one sends neither the source nor the level or times, so it cannot be split by them as the
// other coin_add events can.
void AnalyticsEvents::RecordCoinAddPopClickResult(int coin, const std::string& action)
{
    Event e("coin_add_pop_click_result");
    e.Add("coin", Int(coin));
    e.Add("action", action);
    e.Send();
}

// coin is a 64-bit number and stays one, because Int takes a long long; an amount of 3000000000 is
// sent whole. time is text already formed by the caller. The keys go out as coin, num, time, which
// is not the order of the arguments.
void AnalyticsEvents::RecordOfflinePopShow(int num, const std::string& time, std::int64_t coin)
{
    Event e("offline_pop_show");
    e.Add("coin", Int(coin));
    e.Add("num", Int(num));
    e.Add("time", time);
    e.Send();
}

void AnalyticsEvents::RecordOfflinePopClick(int num, const std::string& btn, std::int64_t coin)
{
    Event e("offline_pop_click");
    e.Add("coin", Int(coin));
    e.Add("num", Int(num));
    e.Add("btn", btn);
    e.Send();
}

// Adds the outcome as "type" to the three keys of the click event. btn and type are both texts but
// stand on either side of coin, which keeps them from being swapped unnoticed.
void AnalyticsEvents::RecordOfflinePopClickResult(int num, const std::string& btn, std::int64_t coin,
                                                  const std::string& type)
{
    Event e("offline_pop_click_result");
    e.Add("coin", Int(coin));
    e.Add("num", Int(num));
    e.Add("btn", btn);
    e.Add("type", type);
    e.Send();
}

// The flag becomes a word: "free" when the boost costs nothing and "video" otherwise.
// RecordMultiplicityEarningClick takes the status as text instead, so its callers have to use the
// same two words for the events to line up.
void AnalyticsEvents::RecordMultiplicityEarningShow(const std::string& from, bool isfree)
{
    Event e("multiplicity_earning_show");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.LevelSeconds("leveltime");
    e.Add("from", from);
    e.Add("status", isfree ? "free" : "video");
    e.Send();
}

void AnalyticsEvents::RecordMultiplicityEarningClick(const std::string& from, const std::string& status)
{
    Event e("multiplicity_earning_click");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.LevelSeconds("leveltime");
    e.Add("from", from);
    e.Add("status", status);
    e.Send();
}

void AnalyticsEvents::RecordMultiplicityEarningToastShow(const std::string& from, bool isfree)
{
    Event e("multiplicity_earning_toast_show");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.LevelSeconds("leveltime");
    e.Add("from", from);
    e.Add("status", isfree ? "free" : "video");
    e.Send();
}

void AnalyticsEvents::RecordPassGuideShow()
{
    Event e("pass_guide_show");
    e.Level("level");
    e.Send();
}

// reward and from are both texts with an int between them, and day and money are both ints, so
// calls should be checked against the order day, reward, money, from.
void AnalyticsEvents::RecordCheckInPopShow(int day, const std::string& reward, int money,
                                           const std::string& from)
{
    Event e("check_in_pop_show");
    e.Level("level");
    e.Add("day", Int(day));
    e.Add("reward", reward);
    e.Add("money", Int(money));
    e.Add("from", from);
    e.Send();
}

// Sends what the show event sends plus a type, "1" when the claim was made by advert and "0"
// otherwise.
void AnalyticsEvents::RecordCheckInPopButtonClick(int day, const std::string& reward, int money,
                                                  const std::string& from, bool byAd)
{
    Event e("check_in_pop_button_click");
    e.Level("level");
    e.Add("day", Int(day));
    e.Add("reward", reward);
    e.Add("money", Int(money));
    e.Add("from", from);
    e.Add("type", byAd ? "1" : "0");
    e.Send();
}

// The keys go out with status before task_id, the reverse of the arguments. Each value still sits
// under its own name, so only the order in the event differs.
void AnalyticsEvents::RecordDailyTaskCardShow(int task_id, int status)
{
    Event e("daily_task_card_show");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.LevelSeconds("leveltime");
    e.Add("status", Int(status));
    e.Add("task_id", Int(task_id));
    e.Send();
}

void AnalyticsEvents::RecordDailyTaskCardClick(int task_id, int status)
{
    Event e("daily_task_card_click");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.LevelSeconds("leveltime");
    e.Add("status", Int(status));
    e.Add("task_id", Int(task_id));
    e.Send();
}

void AnalyticsEvents::RecordDailyTaskGetPopShow(int task_id, int num)
{
    Event e("daily_task_get_pop_show");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.LevelSeconds("leveltime");
    e.Add("num", Int(num));
    e.Add("task_id", Int(task_id));
    e.Send();
}

// The play and stage times come from the caller here and are not read from the account as in most
// events with these keys. Any kind other than 0 is a porter, so 0 gives "overseer" and both 1 and
// 2 give "porter"; the three pop-up events below use the same test.
void AnalyticsEvents::RecordSuccessTreasureShow(int playtime, int leveltime, int kind, int real_show)
{
    Event e("success_treasure_show");
    e.Level("level");
    e.Add("playtime", Int(playtime));
    e.Add("leveltime", Int(leveltime));
    e.Add("kind", kind != 0 ? "porter" : "overseer");
    e.Add("real_show", Int(real_show));
    e.Send();
}

void AnalyticsEvents::RecordSuccessTreasureGetPopShow(int kind)
{
    Event e("success_treasure_get_pop_show");
    e.Level("level");
    e.Add("kind", kind != 0 ? "porter" : "overseer");
    e.Send();
}

void AnalyticsEvents::RecordSuccessTreasureGetPopClick(int kind)
{
    Event e("success_treasure_get_pop_click");
    e.Level("level");
    e.Add("kind", kind != 0 ? "porter" : "overseer");
    e.Send();
}

void AnalyticsEvents::RecordSuccessTreasureGetPopClose(int kind)
{
    Event e("success_treasure_get_pop_close");
    e.Level("level");
    e.Add("kind", kind != 0 ? "porter" : "overseer");
    e.Send();
}

// The kind is taken but not sent, so a disappearance cannot be told apart as porter or overseer
// from this event alone.
void AnalyticsEvents::RecordSuccessTreasureDisappear(int kind, int get_reward, int touch)
{
    (void)kind;
    Event e("success_treasure_disappear");
    e.Level("level");
    e.Add("get_reward", Int(get_reward));
    e.Add("touch", Int(touch));
    e.Send();
}

// The story events read the player's level from the account, whereas the map, main, upgrade,
// diamond and leave events of this family send the level they are given.
void AnalyticsEvents::RecordMyHomeStorySceneStart(int scene)
{
    Event e("myhome_story_scenestart");
    e.Level("level");
    e.Add("scene", Int(scene));
    e.Send();
}

void AnalyticsEvents::RecordMyHomeStorySceneFinish(int scene)
{
    Event e("myhome_story_scenefinish");
    e.Level("level");
    e.Add("scene", Int(scene));
    e.Send();
}

void AnalyticsEvents::RecordMyHomeStorySkip(int scene, int line)
{
    Event e("myhome_story_skip");
    e.Level("level");
    e.Add("scene", Int(scene));
    e.Add("line", Int(line));
    e.Send();
}

void AnalyticsEvents::RecordMyHomeMapShow(int level)
{
    Event e("myhome_map_show");
    e.Add("level", Int(level));
    e.Send();
}

// level is the one the caller passes as current and level_next the one it passes as next; no check
// is made that the second follows the first.
void AnalyticsEvents::RecordMyHomeMapClick(int level, int level_next)
{
    Event e("myhome_map_click");
    e.Add("level", Int(level));
    e.Add("level_next", Int(level_next));
    e.Send();
}

void AnalyticsEvents::RecordMyHomeGuide(int guide)
{
    Event e("myhome_guide");
    e.Add("guide", Int(guide));
    e.Send();
}

// Seven ints in a row, in the same order and under the same keys as in RecordMyHomeLeave, so the
// state on arrival can be set against the state on leaving. The balances are the caller's, not
// read from the account.
void AnalyticsEvents::RecordMyHomeMainShow(int level, int star_balance, int diamond_balance, int house,
                                           int man, int car, int diamond_reward)
{
    Event e("myhome_main_show");
    e.Add("level", Int(level));
    e.Add("star_balance", Int(star_balance));
    e.Add("diamond_balance", Int(diamond_balance));
    e.Add("house", Int(house));
    e.Add("man", Int(man));
    e.Add("car", Int(car));
    e.Add("diamond_reward", Int(diamond_reward));
    e.Send();
}

void AnalyticsEvents::RecordMyHomeUpgrade(int level, int star_balance, int diamond_balance, int content,
                                          int upgrade_level)
{
    Event e("myhome_upgrade");
    e.Add("level", Int(level));
    e.Add("star_balance", Int(star_balance));
    e.Add("diamond_balance", Int(diamond_balance));
    e.Add("content", Int(content));
    e.Add("upgrade_level", Int(upgrade_level));
    e.Send();
}

// diamond_balance and diamond_num are neighbours of the same type: the first is the balance, the
// second the amount tied to this click.
void AnalyticsEvents::RecordMyHomeDiamondClick(int level, int star_balance, int diamond_balance,
                                               int diamond_num)
{
    Event e("myhome_diamond_click");
    e.Add("level", Int(level));
    e.Add("star_balance", Int(star_balance));
    e.Add("diamond_balance", Int(diamond_balance));
    e.Add("diamond_num", Int(diamond_num));
    e.Send();
}

void AnalyticsEvents::RecordMyHomeLeave(int level, int star_balance, int diamond_balance, int house, int man,
                                        int car, int diamond_reward)
{
    Event e("myhome_leave");
    e.Add("level", Int(level));
    e.Add("star_balance", Int(star_balance));
    e.Add("diamond_balance", Int(diamond_balance));
    e.Add("house", Int(house));
    e.Add("man", Int(man));
    e.Add("car", Int(car));
    e.Add("diamond_reward", Int(diamond_reward));
    e.Send();
}

// The ticket balance is read at the time of the call. A player with 1 ticket gives "false" and one
// with 0 gives "true", so a ticket has to be spent after the event is recorded if it should still
// count.
void AnalyticsEvents::RecordPlatformBoxShow()
{
    Event e("platform_box_show");
    e.Level("level");
    e.Add("type", NoVideoTicket() ? "true" : "false");
    e.Send();
}

void AnalyticsEvents::RecordPlatformBoxOpen()
{
    Event e("platform_box_open");
    e.Level("level");
    e.Add("type", NoVideoTicket() ? "true" : "false");
    e.Send();
}

void AnalyticsEvents::RecordPlatformBoxPopShow(const std::string& reward)
{
    Event e("platform_box_pop_show");
    e.Level("level");
    e.Add("type", NoVideoTicket() ? "true" : "false");
    e.Add("reward", reward);
    e.Send();
}

void AnalyticsEvents::RecordPlatformBoxPopClick(const std::string& reward)
{
    Event e("platform_box_pop_click");
    e.Level("level");
    e.Add("type", NoVideoTicket() ? "true" : "false");
    e.Add("reward", reward);
    e.Send();
}

void AnalyticsEvents::RecordAdTicketGuidePopShow()
{
    Event e("ad_ticket_guide_pop_show");
    e.Level("level");
    e.Send();
}

void AnalyticsEvents::RecordAdTicketGuidePopClick()
{
    Event e("ad_ticket_guide_pop_click");
    e.Level("level");
    e.Send();
}

void AnalyticsEvents::RecordHomeAdTicketTransferClick()
{
    Event e("home_ad_ticket_transfer_click");
    e.Level("level");
    e.Send();
}

void AnalyticsEvents::RecordFreeCashShow(int time, int cash)
{
    Event e("free_cash_show");
    e.Level("level");
    e.Add("time", Int(time));
    e.Add("cash", Int(cash));
    e.Send();
}

// Sends the two values of RecordFreeCashShow and adds get, which is passed on as a number.
void AnalyticsEvents::RecordFreeCashGet(int time, int cash, int get)
{
    Event e("free_cash_get");
    e.Level("level");
    e.Add("time", Int(time));
    e.Add("cash", Int(cash));
    e.Add("get", Int(get));
    e.Send();
}

// The time is text made by the caller. The free box events leave out the player's level.
void AnalyticsEvents::RecordFreeBoxEnterShow(const std::string& time)
{
    Event e("free_box_enter_show");
    e.Add("time", time);
    e.Send();
}

void AnalyticsEvents::RecordFreeBoxEnterClick(const std::string& time)
{
    Event e("free_box_enter_click");
    e.Add("time", time);
    e.Send();
}

void AnalyticsEvents::RecordFreeBoxPageShow()
{
    Event e("free_box_page_show");
    e.Send();
}

void AnalyticsEvents::RecordFreeBoxPageClick(const std::string& btn)
{
    Event e("free_box_page_click");
    e.Add("btn", btn);
    e.Send();
}

void AnalyticsEvents::RecordFreeBoxResultShow(const std::string& type, int num)
{
    Event e("free_box_result_show");
    e.Add("type", type);
    e.Add("num", Int(num));
    e.Send();
}

void AnalyticsEvents::RecordFreeBoxResultClick()
{
    Event e("free_box_result_click");
    e.Send();
}

void AnalyticsEvents::RecordLeaderboardEnterClick()
{
    Event e("Leaderboard_enter_click");
    e.Level("level");
    e.Send();
}

// The event name starts with a capital L, as does the enter click, and has to be matched in that
// spelling.
void AnalyticsEvents::RecordLeaderboardPageShow(int num)
{
    Event e("Leaderboard_page_show");
    e.Level("level");
    e.Add("num", Int(num));
    e.Send();
}

void AnalyticsEvents::RecordTitlePageShow(int num)
{
    Event e("title_page_show");
    e.Level("level");
    e.Add("num", Int(num));
    e.Send();
}

void AnalyticsEvents::RecordEquipGuide(int guideId)
{
    Event e("equip_guide");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.Add("num", Int(guideId));
    e.Send();
}

void AnalyticsEvents::RecordEquipPopShow()
{
    Event e("equip_pop_show");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.Send();
}

// Goes out under the same name, "equip_pop_show", as the plain version above; the extra keys
// equip, ID and type show that an item brought the pop-up.
void AnalyticsEvents::RecordEquipPopShowForItem(int slot, int propsId, int clickType)
{
    Event e("equip_pop_show");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.Add("equip", Int(slot));
    e.Add("ID", Int(propsId));
    e.Add("type", Int(clickType));
    e.Send();
}

// One record for a whole match-3 round. "level" is the player's level in the main game, not the
// match-3 level, which RecordMatch3Entrance sends as "sanxiao_level". extraStep3 and extraStep5 go
// out as separate counts, and is_first as "1" or "0".
void AnalyticsEvents::RecordMatch3LevelRecord(int status, int step, int leftStep, int extraStep3,
                                              int extraStep5, int selfBooster, bool isFirst, int diamondValue,
                                              int duration)
{
    Event e("sanxiao_level_record");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.Add("status", Int(status));
    e.Add("step", Int(step));
    e.Add("left_step", Int(leftStep));
    e.Add("extra_step_3", Int(extraStep3));
    e.Add("extra_step_5", Int(extraStep5));
    e.Add("self_booster", Int(selfBooster));
    e.Add("is_first", isFirst ? "1" : "0");
    e.Add("diamond_value", Int(diamondValue));
    e.Add("duration", Int(duration));
    e.Send();
}

// Five texts in a row, so the order of the arguments is the only guard against mixing them up.
// RecordSelfAdClick takes the same five, which lets a click be matched with its impression.
// VideoPlayerUI passes "reward" as the type in both.
void AnalyticsEvents::RecordSelfAdImpression(const std::string& ad_id, const std::string& ad_type,
                                             const std::string& ad_name, const std::string& ad_target_app,
                                             const std::string& ad_link)
{
    Event e("self_ad_impression");
    e.Add("ad_id", ad_id);
    e.Add("ad_type", ad_type);
    e.Add("ad_name", ad_name);
    e.Add("ad_target_app", ad_target_app);
    e.Add("ad_link", ad_link);
    e.Send();
}

void AnalyticsEvents::RecordSelfAdClick(const std::string& ad_id, const std::string& ad_type,
                                        const std::string& ad_name, const std::string& ad_target_app,
                                        const std::string& ad_link)
{
    Event e("self_ad_click");
    e.Add("ad_id", ad_id);
    e.Add("ad_type", ad_type);
    e.Add("ad_name", ad_name);
    e.Add("ad_target_app", ad_target_app);
    e.Add("ad_link", ad_link);
    e.Send();
}

void AnalyticsEvents::RecordIapStoreShow()
{
    Event e("iap_store_show");
    e.Level("level");
    e.Send();
}

void AnalyticsEvents::RecordIapStoreClick(const std::string& product_ID)
{
    Event e("iap_store_click");
    e.Level("level");
    e.Add("product_ID", product_ID);
    e.Send();
}

void AnalyticsEvents::RecordIapNoAdPopupClick()
{
    Event e("iap_no_ad_popup_click");
    e.Level("level");
    e.Send();
}

void AnalyticsEvents::RecordCoinTransfer(CoinTransferType coinTransferType, int num)
{
    // An undefined source is not worth a report.
    if (coinTransferType == CoinTransferType::Undefine) return;
    // The scene is the number behind the enum value, so reordering or renumbering CoinTransferType
    // would change the meaning of reports without any error. The same goes for the diamond and
    // ticket events.
    Event e("coin_transfer");
    e.Level("level");
    e.Add("scene", Int(static_cast<int>(coinTransferType)));
    e.Add("value", Int(num));
    e.Send();
}

// An undefined source is dropped here as it is for coins, before an Event is begun.
void AnalyticsEvents::RecordDiamondTransfer(DiamondTransferType diamondTransferType, int num)
{
    if (diamondTransferType == DiamondTransferType::Undefine) return;
    Event e("diamond_transfer");
    e.Level("level");
    e.Add("scene", Int(static_cast<int>(diamondTransferType)));
    e.Add("value", Int(num));
    e.Send();
}

// Unlike the coin and diamond transfers, this one reports every type it is given, and it sends the
// value before the scene.
void AnalyticsEvents::RecordAdTicketTransfer(VideoTicketTransferType videoTicketTransferType, int num)
{
    Event e("ad_ticket_transfer");
    e.Level("level");
    e.Add("value", Int(num));
    e.Add("scene", Int(static_cast<int>(videoTicketTransferType)));
    e.Send();
}

void AnalyticsEvents::RecordVipNoAdsPopUpShow()
{
    Event e("vip_no_ads_pop_up_show");
    e.Level("level");
    e.Send();
}

void AnalyticsEvents::RecordVipNoAdsPopUpClick()
{
    Event e("vip_no_ads_pop_up_click");
    e.Level("level");
    e.Send();
}

void AnalyticsEvents::RecordVipNoAdsPopUpClose()
{
    Event e("vip_no_ads_pop_up_close");
    e.Level("level");
    e.Send();
}

void AnalyticsEvents::RecordAdDuration(int duration)
{
    Event e("ad_duration");
    e.Level("level");
    e.Add("duration", Int(duration));
    e.Send();
}

// Nothing is read from the account, so the report depends only on its two texts. RecordEngineError
// sends the same two keys under another event name.
void AnalyticsEvents::RecordEngineException(const std::string& condition, const std::string& stackTrace)
{
    Event e("vantu_exception");
    e.Add("condition", condition);
    e.Add("stack_trace", stackTrace);
    e.Send();
}

void AnalyticsEvents::RecordEngineError(const std::string& condition, const std::string& stackTrace)
{
    Event e("vantu_error");
    e.Add("condition", condition);
    e.Add("stack_trace", stackTrace);
    e.Send();
}

void AnalyticsEvents::RecordNonBreakPopShow()
{
    Event e("nonbreak_pop_show");
    e.Level("level");
    e.Send();
}

void AnalyticsEvents::RecordNonBreakNoAdClick()
{
    Event e("nonbreak_noad_click");
    e.Level("level");
    e.Send();
}

// Sends two levels side by side: the account's Level as "level" and its PlayLevel as
// "user_play_level".
void AnalyticsEvents::RecordHomePageShow()
{
    Event e("home_page_show");
    e.Level("level");
    e.Cash("coins");
    e.Add("user_play_level", Int(PlayerAccount::Get().PlayLevel()));
    e.Send();
}

// The goods and their counts travel as two parallel lists: {"tea", "cake"} with {2, 1} gives needs
// "tea_cake" and needs_num "2_1". They are matched by position alone, so the caller has to pass
// both in the same order and of the same length.
void AnalyticsEvents::RecordStoreCustomerStatus(const std::vector<std::string>& goods,
                                                const std::vector<int>& goodsNum, int orderFinishTime,
                                                int chairId)
{
    Event e("x_customer_status");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.Add("needs", Join(goods, "_"));
    e.Add("needs_num", Join(goodsNum, "_"));
    e.Add("leave_time", Int(orderFinishTime));
    // A chair id below 1 stands for no chair: the key is left out altogether instead of being sent
    // as 0.
    if (chairId >= 1) e.Add("ID", Int(chairId));
    e.Send();
}

// An action or star that is not given leaves its key out of the event. An empty text is a
// different case: it is present, so the key is sent with an empty value.
void AnalyticsEvents::RecordRateShow(int record, const std::optional<std::string>& action,
                                     const std::optional<std::string>& star)
{
    Event e("rate_show");
    e.Add("record", Int(record));
    if (action) e.Add("action", *action);
    if (star) e.Add("star", *star);
    e.Send();
}

// The ids are joined in the order given and repeats are kept, so {3, 3, 7} gives "3/3/7".
// "diamond" is the balance during the call, so it shows the price of the box as paid only if the
// caller has already taken it. Any gacha type other than Normal is sent as "1".
void AnalyticsEvents::RecordEquipBoxClick(const std::vector<int>& propsList, GachaType gachaType)
{
    Event e("equip_box_click");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.Add("diamond", Int(PlayerAccount::Get().Diamond()));
    e.Add("ID", Join(propsList, "/"));
    e.Add("type", gachaType == GachaType::Normal ? "0" : "1");
    e.Send();
}

void AnalyticsEvents::RecordMatch3Entrance(int sourceType, const std::string& action)
{
    Event e("sanxiao_entrance");
    e.Level("level");
    e.PlaySeconds("playtime");
    e.Add("source_type", Int(sourceType));
    // One less than the account's MatchLevel is sent, so a MatchLevel of 5 is reported as "4".
    e.Add("sanxiao_level", Int(PlayerAccount::Get().MatchLevel() - 1));
    e.Add("action", action);
    e.Send();
}

// The price goes through FloatText, which keeps 4.99 as "4.99"; std::to_string would pad it to six
// decimals. The fourth argument has no effect on the event, so to change the reported source a
// caller has to go through IAPManager.
void AnalyticsEvents::RecordIapPayment(float num, int payment_status, const std::string& purchase_fail,
                                       int /*source_type: the purchase manager's own is reported*/,
                                       const std::string& product_ID, const std::string& transactionID)
{
    Event e("iap_payment");
    e.Add("num", FloatText(num));
    e.Add("payment_status", Int(payment_status));
    e.Add("purchase_fail", purchase_fail);
    e.Add("source_type", Int(IAPManager::source_type_final()));
    e.Add("product_ID", product_ID);
    e.Level("level");
    e.Add("transactionID", transactionID);
    // A sequence id of 0 counts as none, and the key is then missing from the event.
    if (IAPManager::source_cb_sequence_id != 0)
        e.Add("source_cb_sequence_id", Int(IAPManager::source_cb_sequence_id));
    e.Send();
}

void AnalyticsEvents::RecordVipPopupImpression()
{
    Event e("vip_popup_imp");
    e.Add("source_type", Int(IAPManager::source_type_final()));
    e.Send();
}

// The setting is read with false as the fallback, so a player without it counts as not having it
// and is sent as countdown "1"; a stored true gives "0".
void AnalyticsEvents::RecordVipPopupClick()
{
    Event e("vip_popup_click");
    e.Add("source_type", Int(IAPManager::source_type_final()));
    e.Add("countdown", ProxyManager::Settings().GetBool("VipEntrenceMainFormShow", false) ? "0" : "1");
    e.Send();
}

void AnalyticsEvents::RecordVipPopupPayment(int payment_status, const std::string& purchase_fail,
                                            const std::string& transactionID)
{
    Event e("vip_popup_payment");
    e.Add("source_type", Int(IAPManager::source_type_final()));
    // The price the player paid, as the payment event reports it (the catalogue's one price).
    const IAPManager::CatalogueEntry* vip = IAPManager::Find(IAPManager::kProductIDVip);
    // If the catalogue has no such entry the price is sent as "0", and the payment is still
    // reported.
    e.Add("num", FloatText(vip ? vip->successPrice : 0.0f));
    e.Add("payment_status", Int(payment_status));
    e.Add("purchase_fail", purchase_fail);
    e.Add("product_ID", IAPManager::kProductIDVip);
    e.Level("level");
    e.Add("transactionID", transactionID);
    e.Send();
}

// Gives one event name per level, from "ms_active1_level_2" to "ms_active1_level_4", and only on
// the day of the first login. Nothing here remembers what was sent, so a second call at the same
// level sends the event again; it belongs where the level changes.
void AnalyticsEvents::RecordFirstDayLevelMilestone()
{
    const int level = CurrentLevel();
    if (level < 2 || level > 4 || !TimeTool::IsFirstLoginDay()) return;
    const std::string name = "ms_active1_level_" + Int(level);
    Event e(name.c_str());
    e.Level("level");
    e.Send();
}

// Counts from 8 to 15 give a name each, so the eighth advert sends "ms_active1_ad_imp_8" and the
// seventh or sixteenth sends nothing. The count is the caller's, and the date check comes last,
// after the cheap range tests.
void AnalyticsEvents::RecordFirstDayAdImpressionMilestone(int adShowNum)
{
    if (adShowNum < 8 || adShowNum > 15 || !TimeTool::IsFirstLoginDay()) return;
    const std::string name = "ms_active1_ad_imp_" + Int(adShowNum);
    Event e(name.c_str());
    e.Level("level");
    e.Send();
}

// Reports how many adverts of one kind a new player has seen in a day, with interstitials and
// rewarded ones counted apart; true means interstitial. It relies on the counters in CPAdManager
// and also starts them over when the day changes, so it has a lasting effect even when no event is
// sent.
void AnalyticsEvents::RecordEarlyDaysAdImpressionMilestone(bool interOrReward)
{
    const int day = TimeTool::GetDaysSinceFirstLogin();
    // The counters belong to the stored day. They are set over before being read below, so a count
    // from the day before cannot end up in a name that carries today's number.
    if (day != CPAdManager::NewPlayerSpentDay())
    {
        // The counters' setters come back here; by then the day is stored and they record nothing new. The
        // advert that brought the new day counts as its kind's first; the other kind has none yet (a 1 there
        // would name that kind's first advert of the day its second).
        CPAdManager::SetNewPlayerSpentDay(day);
        // For an interstitial the pair becomes 1 and 0, for a rewarded advert 0 and 1. Either way
        // n below is 1, which is under the lower bound, so the advert that opens a day sends no
        // event.
        CPAdManager::SetAdInterSuccessPlayTime(interOrReward ? 1 : 0);
        CPAdManager::SetAdRewardSuccessPlayTime(interOrReward ? 0 : 1);
    }
    const int n =
        interOrReward ? CPAdManager::AdInterSuccessPlayTime() : CPAdManager::AdRewardSuccessPlayTime();
    // Interstitials are reported up to the twentieth of the day and rewarded adverts up to the
    // tenth, both bounds included.
    const int most = interOrReward ? 20 : 10;
    // The day is tested here and not at the top, so the counters are still kept in step with the
    // day after day 3, when nothing more is sent.
    if (n < 2 || n > most || day > 3) return;
    // The name holds the day, the kind and the count: the second interstitial on day 1 gives
    // "ms_active_d1_F_imp_2", and the tenth rewarded advert on day 3 gives
    // "ms_active_d3_R_imp_10".
    const std::string name = "ms_active_d" + Int(day) + "_" + (interOrReward ? "F" : "R") + "_imp_" + Int(n);
    Event e(name.c_str());
    e.Level("level");
    e.Send();
}

} // namespace Quindle
