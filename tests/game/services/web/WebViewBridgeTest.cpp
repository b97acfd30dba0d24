// The in-game page and its bridge over the recording view: opening (no network, an empty address, a
// refused address), closing (the page, the back key, a load error), every message of the table, who may
// read the player's identity, and the messages that are refused.
#include "../ServicesFixture.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "game/core/AppInfo.h"
#include "game/core/CUtilityTools.h"
#include "game/core/InputManager.h"
#include "game/match3/scene/SceneWebLinks.h"
#include "game/services/ServiceHub.h"
#include "game/services/web/WebViewController.h"
#include "game/ui/web/PolicyWebView.h"
#include "sdk/bridge/LocalHostActivity.h"
#include "sdk/webview/RecordingWebView.h"
#include "sdk/webview/WebViewMessage.h"

using namespace Quindle;
using sdk::webview::RecordingWebView;

namespace
{
class Game_WebView : public services_test::ServicesTest
{
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        StartServices();
        CUtility::Tools::SetNetworkForTests(true);
        controller = WebViewController::Instance();
        InputManager::Instance();
    }
    void TearDown() override
    {
        WebViewController::DestoryInstance();
        PolicyWebView::DestoryInstance();
        InputManager::DestoryInstance();
        CUtility::Tools::SetNetworkForTests(std::nullopt);
        ServicesTest::TearDown();
    }
    // What the host activity was asked to do, once its UI thread has run.
    sdk::bridge::LocalHostActivity& Host()
    {
        ServiceHub::Pump(0);
        return services->Host();
    }
    int Calls(const std::string& name)
    {
        const auto& calls = Host().Calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
    RecordingWebView* Open(const std::string& url)
    {
        controller->openWebView(url, "");
        return dynamic_cast<RecordingWebView*>(controller->View());
    }
    static std::string Message(const std::string& name, const std::string& args = "{}")
    {
        return R"({"name":")" + name + R"(","args":)" + args + "}";
    }

    WebViewController* controller = nullptr;
};
} // namespace

TEST_F(Game_WebView, APageOpensFullScreenAndClosesByItsMessageOrTheBackKey)
{
    engine::Screen::SetSize(540, 960);
    RecordingWebView* view = Open("https://pages.quindle.example/common/feedback/index.html");
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->shown);
    EXPECT_EQ(view->frame.width, 540);
    EXPECT_EQ(view->frame.height, 960);
    EXPECT_TRUE(view->spinner);
    EXPECT_TRUE(view->toolbarHidden);
#ifdef NDEBUG
    EXPECT_FALSE(view->debugging) << "web-content debugging is for debug builds only";
#endif
    EXPECT_TRUE(controller->HoldsBackKey());
    view->Deliver(Message("close"));
    EXPECT_FALSE(controller->IsOpen());
    EXPECT_FALSE(controller->HoldsBackKey());

    ASSERT_TRUE(Open("https://pages.quindle.example/a.html"));
    engine::Input::Inject({engine::InputEvent::Kind::KeyDown, 0, {}, engine::KeyCode::Escape});
    Frames(2);
    EXPECT_FALSE(controller->IsOpen());
}

TEST_F(Game_WebView, WithoutANetworkOnlyTheToastShowsAndAnEmptyAddressShowsNothing)
{
    CUtility::Tools::SetNetworkForTests(false);
    controller->openWebView("https://pages.quindle.example/a.html", "");
    EXPECT_FALSE(controller->IsOpen());
    ASSERT_FALSE(Host().Toasts().empty());
    EXPECT_EQ(Host().Toasts().back(), WebViewController::NoInternetText);

    CUtility::Tools::SetNetworkForTests(true);
    RecordingWebView* view = Open("");
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->loaded.empty());
    EXPECT_FALSE(view->shown);
    EXPECT_FALSE(controller->HoldsBackKey());
    // An address that is neither on the web nor a page of the game opens nothing at all.
    controller->hideWebView();
    EXPECT_EQ(Open("javascript:alert(1)"), nullptr);
    EXPECT_EQ(Open("file:///etc/passwd"), nullptr);
}

TEST_F(Game_WebView, ALoadErrorClosesThePageShowsTheErrorAndLeavesTheBackKey)
{
    RecordingWebView* view = Open("https://pages.quindle.example/a.html");
    view->FailLoad("Could not connect");
    EXPECT_FALSE(controller->IsOpen());
    EXPECT_FALSE(controller->HoldsBackKey());
    EXPECT_EQ(Host().Toasts().back(), "Could not connect");
}

TEST_F(Game_WebView, EveryMessageOfTheTableDoesItsPart)
{
    RecordingWebView* view = Open("https://pages.quindle.example/a.html");
    const int shown = Calls("showLoading");
    for (const char* value : {"false", "TRUE", "yes"})
        view->Deliver(Message("loading", std::string(R"({"ishide":")") + value + "\"}"));
    EXPECT_EQ(Calls("showLoading"), shown + 3) << "anything but \"true\" shows the spinner";
    const int hidden = Calls("hideLoading");
    view->Deliver(Message("loading", R"({"ishide":"true"})"));
    EXPECT_EQ(Calls("hideLoading"), hidden + 1);
    view->Deliver(Message("toast", R"({"text":"hello"})"));
    EXPECT_EQ(Host().Toasts().back(), "hello");
    view->Deliver(Message("showRewardAd", R"({"tag":"x"})"));
    view->Deliver(Message("getABTest", R"({"key":"never_heard_of"})"));
    ASSERT_FALSE(view->scripts.empty());
    EXPECT_EQ(view->scripts.back(), "getABTestCb(0);");
    view->Deliver(Message("getUserInfo", R"({"callbackId":"onUser"})"));
    const std::string reply = view->scripts.back();
    view->Deliver(Message("getRedeemInfo", R"({"callbackId":"onUser"})"));
    EXPECT_EQ(view->scripts.back(), reply);
    EXPECT_TRUE(reply.starts_with("onUser({\"auth_token\":\"auth_token="));
    EXPECT_TRUE(reply.ends_with("});"));
    // The six keys in their order.
    std::size_t at = 0;
    for (const char* key : {"auth_token", "server", "version", "init_version", "language", "device_id"})
    {
        const std::size_t found = reply.find(std::string("\"") + key + "\"", at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
    EXPECT_NE(reply.find("\"server\":\"pages.quindle.example\""), std::string::npos);
    EXPECT_TRUE(controller->IsOpen());
}

TEST_F(Game_WebView, OnlyTheGamesOwnPagesReadThePlayersIdentity)
{
    struct Case
    {
        const char* url;
        bool identity;
    };
    const Case cases[] = {
        {"https://pages.quindle.example/common/feedback/index.html", true},
        {"https://PAGES.quindle.example:443/x", true},
        {"http://pages.quindle.example/x", false}, // anyone on the way could read a plain page
        {"https://pages.quindle.example.evil.invalid/x", false},
        {"https://other.example.invalid/x", false},
    };
    for (const Case& c : cases)
    {
        RecordingWebView* view = Open(c.url);
        ASSERT_TRUE(view) << c.url;
        view->Deliver(Message("getUserInfo", R"({"callbackId":"cb"})"));
        ASSERT_FALSE(view->scripts.empty()) << c.url;
        EXPECT_EQ(view->scripts.back() == "cb({});", !c.identity) << c.url << ": " << view->scripts.back();
    }
}

TEST_F(Game_WebView, MalformedMessagesAndCallbacksThatAreNotPlainNamesAreRefused)
{
    RecordingWebView* view = Open("https://pages.quindle.example/a.html");
    const char* refused[] = {
        "not json",
        "[1,2]",
        R"({"args":{}})",
        R"({"name":"toast","args":"text"})",
        R"({"name":"toast","args":{}})",
        R"({"name":"loading"})",
        R"({"name":"getUserInfo","args":{"callbackId":"alert(1);x"}})",
        R"({"name":"getUserInfo","args":{"callbackId":"a.b"}})",
        R"({"name":"getUserInfo","args":{}})",
        R"({"name":"getABTest"})",
        R"({"name":"event_record","args":{"path":"p","dic":"[1]"}})",
        R"({"name":"event_record","args":{"path":"p","dic":"{\"n\":1}"}})",
        R"({"name":"event_record","args":{"dic":"{}"}})",
    };
    const std::size_t toasts = Host().Toasts().size();
    for (const char* message : refused)
        view->Deliver(message);
    EXPECT_TRUE(view->scripts.empty());
    EXPECT_EQ(Host().Toasts().size(), toasts);
    EXPECT_TRUE(controller->IsOpen());
    // A record with an empty "dic" goes with an empty map.
    view->Deliver(Message("event_record", R"({"path":"feedback_send","dic":""})"));
    EXPECT_TRUE(WebViewController::IsScriptIdentifier("_cb$1"));
    EXPECT_FALSE(WebViewController::IsScriptIdentifier("1cb"));
}

TEST_F(Game_WebView, ThePolicyPanelInsetsItsPageFromTheTop)
{
    EXPECT_EQ(PolicyWebView::TopMargin(1920), 200);
    EXPECT_EQ(PolicyWebView::TopMargin(1600), 166);
    EXPECT_EQ(PolicyWebView::TopMargin(2340), 243);
    engine::Screen::SetSize(1080, 1920);
    PolicyWebView* panel = PolicyWebView::Instance();
    panel->OpenURL("https://pages.quindle.example/privacy.html");
    auto* view = dynamic_cast<RecordingWebView*>(panel->View());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->margins.top, 200);
    EXPECT_EQ(view->margins.left, 0);
    EXPECT_TRUE(panel->IsOpen());
    view->Deliver(R"({"name":"close"})"); // a plain page has no bridge
    EXPECT_TRUE(panel->IsOpen());
    panel->OnCloseBtnClick();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(panel->View(), nullptr);

    // The match-3 scene's pages open in the same panel; an address no page may have opens nothing.
    Pombrel::Core::SceneWebLinks::OpenUrlByWebView("https://pages.quindle.example/terms.html");
    ASSERT_TRUE(panel->IsOpen());
    view = dynamic_cast<RecordingWebView*>(panel->View());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->loaded, std::vector<std::string>{"https://pages.quindle.example/terms.html"});
    panel->OnCloseBtnClick();
    Pombrel::Core::SceneWebLinks::OpenUrlByWebView("javascript:alert(1)");
    EXPECT_FALSE(panel->IsOpen());
}
