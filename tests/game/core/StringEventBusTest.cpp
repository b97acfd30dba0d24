// The string-keyed event bus and the shared center that owns the game's one instance.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/StringEventCenter.h"

using namespace Quindle;

namespace
{
using Bus = StringEventBus<engine::Object*>;
using Handler = Bus::Handler;

struct ElapsedArgs : StringEventArgs
{
    double seconds = 0;
};

struct Hud
{
    std::vector<std::string>* log = nullptr;
    void OnActive(engine::Object* sender, const StringEventArgs* args)
    {
        log->push_back(std::string(sender ? "sender" : "no sender") + (args ? "+args" : ""));
    }
};

class Game_StringEventBus : public ::testing::Test
{
protected:
    Handler Logger(const std::string& name)
    {
        return Handler([this, name](engine::Object*, const StringEventArgs*) { log.push_back(name); });
    }
    Bus bus;
    std::vector<std::string> log;
};
} // namespace

TEST_F(Game_StringEventBus, HandlersRunInSubscriptionOrderAndTwiceWhenSubscribedTwice)
{
    const Handler a = Logger("a");
    bus.Subscribe("UpdateGamePage", a);
    bus.Subscribe("UpdateGamePage", Logger("b"));
    bus.Subscribe("UpdateGamePage", a);
    bus.Subscribe("updategamepage", Logger("other case"));
    bus.Dispatch("UpdateGamePage", nullptr, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));

    // The last occurrence goes first.
    log.clear();
    bus.Unsubscribe("UpdateGamePage", a);
    bus.Dispatch("UpdateGamePage", nullptr, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(Game_StringEventBus, NamesExistOnlyWhileSomethingIsSubscribed)
{
    bus.Dispatch("CloseNativeAd", nullptr, nullptr);
    EXPECT_FALSE(bus.HasEvent("CloseNativeAd"));

    const Handler a = Logger("a");
    bus.Subscribe("CloseNativeAd", a);
    bus.Unsubscribe("CloseNativeAd", Logger("never subscribed"));
    bus.Unsubscribe("NoSuchName", a);
    EXPECT_TRUE(bus.HasEvent("CloseNativeAd"));
    bus.Unsubscribe("CloseNativeAd", a);
    EXPECT_FALSE(bus.HasEvent("CloseNativeAd"));
    bus.Dispatch("CloseNativeAd", nullptr, nullptr);
    EXPECT_TRUE(log.empty());

    bus.Subscribe("CloseNativeAd", Logger("fresh"));
    bus.Dispatch("CloseNativeAd", nullptr, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"fresh"}));
}

TEST_F(Game_StringEventBus, SenderAndArgumentsMayBeAbsent)
{
    engine::Engine engine;
    engine::GameObject* tracker = engine::GameObject::Create("tracker");
    Hud hud{&log};
    bus.Subscribe(StringEventNames::GameSceneActive, Handler::Bind<&Hud::OnActive>(&hud));
    bus.Dispatch(StringEventNames::GameSceneActive, nullptr, nullptr);

    ElapsedArgs elapsed;
    elapsed.seconds = 90;
    double received = 0;
    bus.Subscribe(StringEventNames::OfflineTimesNoticeEvent,
                  Handler(
                      [&](engine::Object* sender, const StringEventArgs* args)
                      {
                          if (auto* e = dynamic_cast<const ElapsedArgs*>(args); e && sender == tracker)
                              received = e->seconds;
                      }));
    bus.Dispatch(StringEventNames::OfflineTimesNoticeEvent, tracker, &elapsed);
    EXPECT_EQ(log, (std::vector<std::string>{"no sender"}));
    EXPECT_EQ(received, 90);
}

TEST_F(Game_StringEventBus, ADispatchRunsTheHandlersItStartedWith)
{
    const Handler late = Logger("late");
    Handler second = Logger("second");
    bus.Subscribe("E", Handler(
                           [&](engine::Object*, const StringEventArgs*)
                           {
                               log.push_back("first");
                               bus.Unsubscribe("E", second);
                               bus.Subscribe("E", late);
                           }));
    bus.Subscribe("E", second);
    bus.Dispatch("E", nullptr, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    bus.Dispatch("E", nullptr, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST_F(Game_StringEventBus, HandlerExceptionStopsTheRest)
{
    bus.Subscribe("E",
                  Handler([](engine::Object*, const StringEventArgs*) { throw std::runtime_error("x"); }));
    bus.Subscribe("E", Logger("after"));
    EXPECT_THROW(bus.Dispatch("E", nullptr, nullptr), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

TEST_F(Game_StringEventBus, TheCenterIsOneSharedBusAndDisposeDropsEverything)
{
    StringEventCenter& center = StringEventCenter::Instance();
    EXPECT_EQ(&center, &StringEventCenter::Instance());

    center.Subscribe("UpdateGamePage", Logger("page"));
    center.Subscribe("CloseNativeAd", Logger("ad"));
    center.Dispatch("UpdateGamePage", nullptr, nullptr);
    center.Dispose();
    center.Dispatch("UpdateGamePage", nullptr, nullptr);
    center.Dispatch("CloseNativeAd", nullptr, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"page"}));
    EXPECT_FALSE(center.HasEvent("UpdateGamePage"));

    center.Subscribe("CloseNativeAd", Logger("again"));
    center.Dispatch("CloseNativeAd", nullptr, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"page", "again"}));
    center.Dispose();
}

TEST_F(Game_StringEventBus, TheTableHoldsTwentyExactDistinctNames)
{
    const std::vector<std::string> expected = {
        "UpdateGamePage",
        "LoginByWeiXinFinish",
        "WithDrawInfoFinish",
        "Withdraw::GetVersion",
        "WelfareInfoFinish",
        "ShowWelfareIconRedDot",
        "LevelGuideAnimFinish",
        "WithDrawGradeRewardUpdate",
        "GetWithDraw230PlusVersion",
        "GetGoodsInfoFinish",
        "WithDrawBackGuide",
        "CloseNativeAd",
        "LevelBtnNeedRefresh",
        "SeedRefresh",
        "GameSceneActive",
        "LevelSceneActive",
        "AD::ADVideoComplete",
        "AD::ADShow",
        "AD::ADClose",
        "NormalEvent::OfflineTimesNoticeEvent",
    };
    const std::vector<std::string> names(std::begin(StringEventNames::All), std::end(StringEventNames::All));
    EXPECT_EQ(names, expected);
    EXPECT_EQ(std::string(StringEventNames::WithdrawGetVersion).size(), 20u);
    EXPECT_EQ(std::string(StringEventNames::OfflineTimesNoticeEvent).size(), 36u);

    // Names are compared exactly: a listener of one name hears no other spelling of it.
    bus.Subscribe(StringEventNames::UpdateGamePage, Logger("page"));
    bus.Dispatch("updategamepage", nullptr, nullptr);
    bus.Dispatch("UpdateGamePage ", nullptr, nullptr);
    EXPECT_TRUE(log.empty());
    bus.Dispatch(StringEventNames::UpdateGamePage, nullptr, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"page"}));
}
