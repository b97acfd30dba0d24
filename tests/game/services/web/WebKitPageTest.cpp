// The real web view under a display (CI runs it under Xvfb with QUINDLE_WEBKIT_TEST=1): a page shipped with
// the tests sends every bridge message, checks every reply and closes itself; another tries what a hostile
// page would, and moves on to a page of a loopback server that must find no bridge.
#include "../ServicesFixture.h"

#include <httplib.h>

#include <cstdlib>
#include <mutex>
#include <thread>

#include "engine/app/NativeWindow.h"
#include "engine/input/Input.h"
#include "game/core/AssetRoot.h"
#include "game/core/CUtilityTools.h"
#include "game/core/InputManager.h"
#include "game/services/ServiceHub.h"
#include "game/services/web/WebViewController.h"
#include "game/ui/web/WebAddress.h"
#include "game/ui/web/WebPageSurface.h"
#include "game/ui/web/WebPages.h"
#include "sdk/bridge/LocalHostActivity.h"

using namespace Quindle;

namespace
{
bool Wanted()
{
    const char* wanted = std::getenv("QUINDLE_WEBKIT_TEST");
    return wanted && std::string(wanted) == "1" && std::getenv("DISPLAY");
}

// The services and a window's geometry, the test folder standing for the game's content.
struct Rig : services_test::ServicesTest
{
    void TestBody() override {}
    using ServicesTest::Events;
    using ServicesTest::Frames;
    using ServicesTest::services;
    void Begin()
    {
        SetUp();
        StartServices();
        before = AssetRoot::Get();
        AssetRoot::Set(Folder());
        engine::NativeWindow::Set([] { return engine::NativeWindow::Geometry{0, 0, 540, 960}; });
        CUtility::Tools::SetNetworkForTests(true);
        InputManager::Instance();
    }
    void End()
    {
        WebViewController::DestoryInstance();
        InputManager::DestoryInstance();
        engine::NativeWindow::Set(nullptr);
        CUtility::Tools::SetNetworkForTests(std::nullopt);
        WebPages::SetSettingsForTests({});
        AssetRoot::Set(before);
        TearDown();
    }
    static std::string Folder() { return std::string(QUINDLE_SOURCE_DIR) + "/tests/game/services/web"; }
    // Frames until `done` or a minute has gone.
    template <typename Done> void RunUntil(Done done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < end)
        {
            Frames(0.05, 0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    std::filesystem::path before;
};
} // namespace

TEST(Game_WebKitPage, ARealPageSendsEveryMessageAndChecksEveryReply)
{
    if (!Wanted()) GTEST_SKIP() << "needs a display and QUINDLE_WEBKIT_TEST=1 (CI runs it under Xvfb)";
    Rig rig;
    rig.Begin();
    WebViewController* web = WebViewController::Instance();
    web->openWebView("file://" + Rig::Folder() + "/bridge-page.html", "");
    ASSERT_TRUE(web->IsOpen());
    ASSERT_EQ(web->View()->Kind(), "webkit");
    rig.RunUntil([&] { return !web->IsOpen(); });
    EXPECT_FALSE(web->IsOpen()) << "the page closes itself once every reply came";
    ServiceHub::Pump(0);
    const auto& host = rig.services->Host();
    EXPECT_EQ(host.Toasts(), (std::vector<std::string>{"start", "ab ok", "user ok", "redeem ok"}));
    const auto& calls = host.Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "showLoading"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "hideLoading"), calls.end());
    rig.End();
}

TEST(Game_WebKitPage, APageThatMovesOnToAnotherHostHasNoBridgeAndNoLinkLeavesTheRules)
{
    if (!Wanted()) GTEST_SKIP() << "needs a display and QUINDLE_WEBKIT_TEST=1 (CI runs it under Xvfb)";
    // The loopback server's pages may be shown (its host is a page host here) but are not the game's own:
    // its page reports what it found to the server. "localhost" is no page host: a redirect there stops.
    httplib::Server server;
    std::mutex mutex;
    std::vector<std::string> requests;
    const std::string foreign = R"(<!doctype html><html><body><p>Another host</p><script>
var report = function (what) { var i = new Image(); i.src = "/report?" + what; document.body.appendChild(i); };
var handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.quindle;
report("quindle=" + typeof window.quindle + "&handler=" + (handler ? "yes" : "no") +
       "&relay=" + typeof window.__quindleBridge);
window.cb = function (info) { report("identity=" + encodeURIComponent(JSON.stringify(info))); };
var ask = JSON.stringify({ name: "getUserInfo", args: { callbackId: "cb" } });
try { window.quindle.send("getUserInfo", { callbackId: "cb" }); } catch (e) {}
try { handler.postMessage(ask); } catch (e) {}
document.dispatchEvent(new CustomEvent("quindle:send", { detail: ask }));
document.dispatchEvent(new CustomEvent("quindle:send",
  { detail: JSON.stringify({ name: "toast", args: { text: "foreign" } }) }));
setTimeout(function () { location.href = "/redirect"; }, 300);
setTimeout(function () { report("done"); }, 1500);
</script></body></html>)";
    int port = 0;
    server.Get(".*",
               [&](const httplib::Request& req, httplib::Response& res)
               {
                   {
                       std::lock_guard lock(mutex);
                       requests.push_back(req.target);
                   }
                   if (req.path == "/foreign.html")
                       res.set_content(foreign, "text/html");
                   else if (req.path == "/redirect")
                       res.set_redirect("http://localhost:" + std::to_string(port) + "/elsewhere");
                   else
                       res.set_content("", "text/plain");
               });
    port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    const auto seen = [&](const std::string& part)
    {
        std::lock_guard lock(mutex);
        return std::any_of(requests.begin(), requests.end(),
                           [&](const std::string& r) { return r.find(part) != std::string::npos; });
    };

    Rig rig;
    rig.Begin();
    WebPages::SetSettingsForTests({{WebPages::PageHostsKey, "127.0.0.1"}});
    WebViewController* web = WebViewController::Instance();
    web->openWebView("file://" + Rig::Folder() + "/moving-page.html?port=" + std::to_string(port), "");
    ASSERT_TRUE(web->IsOpen());
    ASSERT_EQ(web->View()->Kind(), "webkit");
    rig.RunUntil([&] { return seen("/report?done"); });
    ServiceHub::Pump(0);

    EXPECT_TRUE(seen("/report?quindle=undefined&handler=no&relay=undefined"))
        << "the page of another host has no bridge of any kind";
    EXPECT_FALSE(seen("identity=")) << "its every way of asking got no answer";
    EXPECT_FALSE(seen("auth_token"));
    EXPECT_TRUE(seen("/redirect"));
    EXPECT_FALSE(seen("/elsewhere")) << "the redirect to a host that is not the game's was stopped";
    ASSERT_TRUE(web->IsOpen());
    EXPECT_EQ(web->View()->PageUrl(), "http://127.0.0.1:" + std::to_string(port) + "/foreign.html");
    // The game's own page was heard, the link and the script's move to files of the machine were not
    // followed, and its long message and its flood were cut off.
    EXPECT_EQ(rig.services->Host().Toasts(), (std::vector<std::string>{"start", "user ok", "still here"}));
    const WebViewController::Refusals& refused = web->Refused();
    EXPECT_GE(refused.navigations, 3) << "the link, the script's move and the redirect";
    EXPECT_EQ(refused.tooLong, 1);
    EXPECT_GT(refused.recordsTooFast + refused.tooFast, 0);
    EXPECT_EQ(rig.Events("moving_flood").size(), static_cast<std::size_t>(WebViewController::RecordBurst));
    rig.End();
    server.stop();
    thread.join();
}

TEST(Game_WebKitPage, APageDrawnInTheGamesFrameTakesThePlayersTapsAndTyping)
{
    if (!Wanted()) GTEST_SKIP() << "needs a display and QUINDLE_WEBKIT_TEST=1 (CI runs it under Xvfb)";
    Rig rig;
    rig.Begin();
    engine::Screen::SetSize(540, 960);
    // The game's own feedback page, from the build's assets.
    AssetRoot::Set(QUINDLE_ASSET_ROOT);
    WebViewController* web = WebViewController::Instance();
    web->openWebView(WebPages::Feedback(), "");
    ASSERT_TRUE(web->IsOpen());
    engine::GameObject* surface = web->Surface();
    ASSERT_NE(surface, nullptr) << "the page is drawn in the game's frame";
    auto* page = surface->GetTransform().Find("Page")->GetGameObject().GetComponent<WebPageSurface>();
    ASSERT_NE(page, nullptr);
    const auto& calls = rig.services->Host().Calls();
    rig.RunUntil(
        [&]
        {
            ServiceHub::Pump(0);
            return page->Pictures() > 0 &&
                   std::find(calls.begin(), calls.end(), "hideLoading") != calls.end();
        });
    ASSERT_GT(page->Pictures(), 0) << "the page's picture reached the game";
    EXPECT_EQ(page->PageArea().width, 540);
    EXPECT_EQ(page->PageArea().height, 960);

    // A player taps the message box (the screen's y runs up from the bottom), types, takes a letter back
    // and taps Send: the page records the length of what was typed and closes itself.
    // Each step waits as a player would, so the page's process has taken the one before.
    const auto wait = [&](int ms)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end)
        {
            rig.Frames(0.05, 0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };
    const auto tap = [&](float x, float yFromTop)
    {
        const engine::Vector2 at{x, 960 - yFromTop};
        engine::Input::Inject({engine::InputEvent::Kind::PointerDown, 0, at});
        wait(100);
        engine::Input::Inject({engine::InputEvent::Kind::PointerUp, 0, at});
        wait(300);
    };
    tap(270, 400);
    engine::Input::Inject({engine::InputEvent::Kind::Text, 0, {}, engine::KeyCode::None, "hello"});
    wait(200);
    engine::Input::Inject({engine::InputEvent::Kind::KeyDown, 0, {}, engine::KeyCode::Backspace});
    wait(100);
    engine::Input::Inject({engine::InputEvent::Kind::KeyUp, 0, {}, engine::KeyCode::Backspace});
    wait(200);
    tap(103, 611);
    rig.RunUntil([&] { return !web->IsOpen(); });
    EXPECT_FALSE(web->IsOpen());
    const auto sent = rig.Events("feedback_send");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].dump().find("\"4\""), std::string::npos) << sent[0].dump();
    rig.End();
}

TEST(Game_WebKitPage, ThePrivacyAndLicencePagesCloseByTheirCross)
{
    if (!Wanted()) GTEST_SKIP() << "needs a display and QUINDLE_WEBKIT_TEST=1 (CI runs it under Xvfb)";
    Rig rig;
    rig.Begin();
    engine::Screen::SetSize(540, 960);
    AssetRoot::Set(QUINDLE_ASSET_ROOT);
    WebViewController* web = WebViewController::Instance();
    for (const std::string& url : {WebPages::PrivacyPolicy(), WebPages::UserAgreement()})
    {
        web->openWebView(url, "");
        ASSERT_TRUE(web->IsOpen()) << url;
        auto* page =
            web->Surface()->GetTransform().Find("Page")->GetGameObject().GetComponent<WebPageSurface>();
        rig.RunUntil([&] { return page->Pictures() > 0; });
        // Time for the page's script to wire its close control after its first picture.
        const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        while (std::chrono::steady_clock::now() < settle)
        {
            rig.Frames(0.05, 0.05);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The cross at the top right, where the feedback page has it (the screen's y runs up).
        const engine::Vector2 cross{491, 960 - 48};
        engine::Input::Inject({engine::InputEvent::Kind::PointerDown, 0, cross});
        rig.Frames(0.1, 0.05);
        engine::Input::Inject({engine::InputEvent::Kind::PointerUp, 0, cross});
        rig.RunUntil([&] { return !web->IsOpen(); });
        EXPECT_FALSE(web->IsOpen()) << url << " has a close control that closes it";
        web->hideWebView();
    }
    rig.End();
}
