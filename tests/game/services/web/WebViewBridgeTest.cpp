// The in-game page and its bridge over the recording view: opening (no network, an empty address, a
// refused address), closing (the page, the back key, a load error), every message of the table, who may
// read the player's identity, and the messages that are refused.
#include "../ServicesFixture.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "game/core/AppInfo.h"
#include "game/core/AssetRoot.h"
#include "game/core/CUtilityTools.h"
#include "game/core/InputManager.h"
#include "game/match3/scene/SceneWebLinks.h"
#include "game/services/ServiceHub.h"
#include "game/services/web/WebViewController.h"
#include "game/ui/web/PolicyWebView.h"
#include "game/ui/web/WebPages.h"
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
        assetRoot = AssetRoot::Get();
        AssetRoot::Set(QUINDLE_ASSET_ROOT); // the game's own pages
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
        WebPages::SetSettingsForTests({});
        AssetRoot::Set(assetRoot);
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
    std::filesystem::path assetRoot;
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

TEST_F(Game_WebView, EveryAddressGoesThroughOneRuleForShowingAndOneForTheBridge)
{
    // A page host of the setting beside the identity host; an entry that is not a plain host name never
    // widens into a pattern.
    WebPages::SetSettingsForTests({{WebPages::PageHostsKey, "partner.example.invalid, *.bad.invalid"}});
    const std::string own = WebPages::Feedback();
    ASSERT_TRUE(own.starts_with("file://")) << own;
    const std::string folder = own.substr(0, own.rfind('/'));
    struct Case
    {
        std::string url;
        bool shown;
        bool bridge;
    };
    const Case cases[] = {
        {own, true, true},
        {"https://pages.quindle.example/common/feedback/index.html", true, true},
        {"https://PAGES.quindle.example:443/x", true, true},
        {"http://pages.quindle.example/x", true, false}, // anyone on the way could read a plain page
        {"https://partner.example.invalid/offer", true, false},
        {"https://pages.quindle.example.evil.invalid/x", false, false},
        {"https://pages.quindle.example@evil.invalid/x", false, false},
        {"https://other.example.invalid/x", false, false},
        {"https://x.bad.invalid/x", false, false},
        {"file:///etc/passwd", false, false},
        {folder + "/../../../../../../etc/passwd", false, false},
        {folder + "/%2e%2e/%2e%2e/%2e%2e/%2e%2e/%2e%2e/%2e%2e/etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"data:text/html,<p>hi</p>", false, false},
        {"about:blank", false, false},
        {"blob:https://pages.quindle.example/1", false, false},
        {"mailto:a@pages.quindle.example", false, false},
        {"ftp://pages.quindle.example/x", false, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(WebPages::MayShow(c.url), c.shown) << c.url;
        EXPECT_EQ(WebPages::MayReadIdentity(c.url), c.bridge) << c.url;
    }
    // The view's scope names the same pages: the content folder and the https identity hosts only.
    const sdk::webview::BridgeScope scope = WebPages::BridgeScope();
    EXPECT_EQ(scope.httpsHosts, std::vector<std::string>{"pages.quindle.example"});
    EXPECT_FALSE(scope.contentFolder.empty());
    EXPECT_FALSE(scope.contentFolder.ends_with("/"));

    // A page opens only where a move may go, and its view asks the same rule for every move after.
    EXPECT_EQ(Open("https://other.example.invalid/x"), nullptr);
    RecordingWebView* view = Open("https://partner.example.invalid/offer");
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->bridge.Empty()) << "the scope is set, the page simply lies outside it";
    // The build's version, dots and all, reaches the page in the user agent.
    EXPECT_TRUE(view->application.starts_with("Quindle/") && view->application.find('.') != std::string::npos)
        << view->application;
    WebPages::SetSettingsForTests({});
}

TEST_F(Game_WebView, APageThatMovesOnIsJudgedAsTheAddressItShowsAtEachMessage)
{
    WebPages::SetSettingsForTests({{WebPages::PageHostsKey, "partner.example.invalid"}});
    RecordingWebView* view = Open(WebPages::Feedback());
    ASSERT_TRUE(view);
    view->Deliver(Message("getUserInfo", R"({"callbackId":"cb"})"));
    ASSERT_EQ(view->scripts.size(), 1u);
    EXPECT_TRUE(view->scripts.back().starts_with("cb({\"auth_token\":\"auth_token="));

    // A link to a file outside the content folder, or to a host that is not the game's, goes nowhere.
    const std::string own = view->PageUrl();
    EXPECT_FALSE(view->Navigate("file:///etc/passwd"));
    EXPECT_FALSE(view->Navigate("https://evil.invalid/steal"));
    EXPECT_EQ(view->PageUrl(), own);
    EXPECT_EQ(controller->Refused().navigations, 2);

    // Moved on to a page the game may show but not trust: nothing it sends is read, identity least of all.
    const std::size_t toasts = Host().Toasts().size();
    ASSERT_TRUE(view->Navigate("https://partner.example.invalid/offer"));
    view->Deliver(Message("getUserInfo", R"({"callbackId":"cb"})"));
    view->Deliver(Message("getRedeemInfo", R"({"callbackId":"cb"})"));
    view->Deliver(Message("toast", R"({"text":"hi"})"));
    view->Deliver(Message("close"));
    EXPECT_EQ(view->scripts.size(), 1u) << view->scripts.back();
    EXPECT_EQ(Host().Toasts().size(), toasts);
    EXPECT_TRUE(controller->IsOpen());
    EXPECT_EQ(controller->Refused().noBridge, 4);
    EXPECT_EQ(controller->OpenUrl(), WebPages::Feedback()) << "what was opened stays what was opened";

    // Back on the game's own page, its messages are read again.
    ASSERT_TRUE(view->Navigate(WebPages::Feedback()));
    view->Deliver(Message("getUserInfo", R"({"callbackId":"cb"})"));
    EXPECT_EQ(view->scripts.size(), 2u);
    WebPages::SetSettingsForTests({});
}

TEST_F(Game_WebView, LongMessagesAndFloodsAreRefusedWithOneLineEach)
{
    std::vector<std::string> warnings;
    const int hook = engine::Log::AddHook(
        [&](engine::LogLevel level, std::string_view text, std::string_view)
        {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    RecordingWebView* view = Open(WebPages::Feedback());
    ASSERT_TRUE(view);
    const std::size_t toasts = Host().Toasts().size();
    const std::string longText(WebViewController::MaxMessageBytes, 'x');
    for (int i = 0; i < 3; ++i)
        view->Deliver(Message("toast", R"({"text":")" + longText + "\"}"));
    EXPECT_EQ(Host().Toasts().size(), toasts);
    EXPECT_EQ(controller->Refused().tooLong, 3);
    view->Deliver(Message("toast", R"({"text":"short"})"));
    EXPECT_EQ(Host().Toasts().size(), toasts + 1);

    // 2,000 records at once: the first burst is recorded, the rest refused; the page's other messages
    // have their own, wider rate.
    const std::size_t before = Events("flood").size();
    for (int i = 0; i < 2000; ++i)
        view->Deliver(Message("event_record", R"({"path":"flood","dic":""})"));
    Frames(1);
    EXPECT_EQ(Events("flood").size() - before, static_cast<std::size_t>(WebViewController::RecordBurst));
    EXPECT_EQ(controller->Refused().recordsTooFast + controller->Refused().tooFast,
              2000 - static_cast<int>(WebViewController::RecordBurst));
    EXPECT_GT(controller->Refused().tooFast, 0);
    // Each run of refusals was one line.
    const auto lines = [&](const char* part)
    {
        return std::count_if(warnings.begin(), warnings.end(),
                             [&](const std::string& w) { return w.find(part) != std::string::npos; });
    };
    EXPECT_EQ(lines("bytes: at most"), 1);
    EXPECT_EQ(lines("events a second"), 1);
    EXPECT_EQ(lines("messages a second"), 1);

    // A page that slows down is heard again.
    Frames(5);
    view->Deliver(Message("event_record", R"({"path":"flood","dic":""})"));
    Frames(1);
    EXPECT_EQ(Events("flood").size() - before, static_cast<std::size_t>(WebViewController::RecordBurst) + 1);
    engine::Log::RemoveHook(hook);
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
