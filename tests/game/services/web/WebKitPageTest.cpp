// The real web view under a display (CI runs it under Xvfb with QUINDLE_WEBKIT_TEST=1): a page shipped with
// the tests sends every bridge message, checks every reply and closes itself.
#include "../ServicesFixture.h"

#include <cstdlib>
#include <thread>

#include "engine/app/NativeWindow.h"
#include "game/core/AssetRoot.h"
#include "game/core/CUtilityTools.h"
#include "game/core/InputManager.h"
#include "game/services/ServiceHub.h"
#include "game/services/web/WebViewController.h"
#include "game/ui/web/WebAddress.h"
#include "sdk/bridge/LocalHostActivity.h"

using namespace Quindle;

TEST(Game_WebKitPage, ARealPageSendsEveryMessageAndChecksEveryReply)
{
    const char* wanted = std::getenv("QUINDLE_WEBKIT_TEST");
    if (!wanted || std::string(wanted) != "1" || !std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs a display and QUINDLE_WEBKIT_TEST=1 (CI runs it under Xvfb)";
    struct Rig : services_test::ServicesTest
    {
        void TestBody() override {}
        using ServicesTest::Frames;
        using ServicesTest::services;
        using ServicesTest::SetUp;
        using ServicesTest::StartServices;
        using ServicesTest::TearDown;
    } rig;
    rig.SetUp();
    rig.StartServices();
    const std::filesystem::path before = AssetRoot::Get();
    // The page is a file of the tests: here it stands for the game's own content.
    AssetRoot::Set(std::string(QUINDLE_SOURCE_DIR) + "/tests/game/services/web");
    engine::NativeWindow::Set([] { return engine::NativeWindow::Geometry{0, 0, 540, 960}; });
    CUtility::Tools::SetNetworkForTests(true);
    InputManager::Instance();
    WebViewController* web = WebViewController::Instance();
    web->openWebView(
        "file://" + std::string(QUINDLE_SOURCE_DIR) + "/tests/game/services/web/bridge-page.html", "");
    ASSERT_TRUE(web->IsOpen());
    ASSERT_EQ(web->View()->Kind(), "webkit");
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (web->IsOpen() && std::chrono::steady_clock::now() < end)
    {
        rig.Frames(0.05, 0.05);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(web->IsOpen()) << "the page closes itself once every reply came";
    ServiceHub::Pump(0);
    const auto& host = rig.services->Host();
    EXPECT_EQ(host.Toasts(), (std::vector<std::string>{"start", "ab ok", "user ok", "redeem ok"}));
    const auto& calls = host.Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "showLoading"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "hideLoading"), calls.end());
    WebViewController::DestoryInstance();
    InputManager::DestoryInstance();
    engine::NativeWindow::Set(nullptr);
    CUtility::Tools::SetNetworkForTests(std::nullopt);
    AssetRoot::Set(before);
    rig.TearDown();
}
