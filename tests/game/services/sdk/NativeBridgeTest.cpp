// The host activity's requests, handed to its UI thread in call order, and the native side's messages.
#include "../ServicesFixture.h"

#include "engine/core/GameObject.h"
#include "game/core/Constant.h"
#include "game/services/sdk/NativeBridge.h"
#include "sdk/bridge/LocalHostActivity.h"

using namespace Quindle;
using namespace services_test;

namespace
{
// Checks both directions between the game and its host activity. Outgoing requests wait in the
// host's queue and reach its call list when the services update. Incoming messages enter through
// BridgeHelper::ReceiveMessage, whose result tells whether the method is known, and which may set
// a saved flag and raise an event.
class Game_NativeBridge : public ServicesTest
{
};
} // namespace

TEST_F(Game_NativeBridge, RequestsRunOnTheUiThreadLaterAndInCallOrder)
{
    StartServices();
    NativeBridge::WarmUp();
    EXPECT_TRUE(NativeBridge::HasInstance());
    auto& host = services->Host();
    // Calls recorded up to here are skipped below, so the comparison covers this test's five
    // requests alone.
    const std::size_t before = host.Calls().size();
    NativeBridge::Vibrate(500, 10);
    NativeBridge::Vibrate(100, 50);
    NativeBridge::Instance().showNativeLoading();
    NativeBridge::Instance().showNativeToast("");
    NativeBridge::Instance().dismissNativeLoading();
    // Nothing reaches the activity until its UI thread takes its turn.
    EXPECT_EQ(host.Calls().size(), before);
    EXPECT_EQ(host.Queued(), 5u);
    services->Update(0.1);
    const std::vector<std::string> calls(host.Calls().begin() + static_cast<std::ptrdiff_t>(before),
                                         host.Calls().end());
    EXPECT_EQ(calls, (std::vector<std::string>{"Vibrate 500 10", "Vibrate 100 50", "showLoading", "toast",
                                               "hideLoading"}));
    // An empty text is still passed on as a toast rather than dropped.
    EXPECT_EQ(host.Toasts().back(), "");
    // Both loading requests run in the same update, so order decides the end state: hide before
    // show would leave it visible.
    EXPECT_FALSE(host.LoadingShown());

    // Without a host the requests go nowhere and nothing fails.
    services.reset();
    // `host` was obtained from the services, so nothing reads it after the reset.
    NativeBridge::Vibrate(50, 10);
    NativeBridge::Instance().showNativeToast("lost");
    NativeBridge::DestroyInstance();
}

TEST_F(Game_NativeBridge, TheCampaignMessageMarksTheUserEachTimeAndPushTypesChangeNothing)
{
    StartServices();
    engine::GameObject* go = engine::GameObject::Create("Framework");
    auto& bridge = go->AddComponent<BridgeHelper>();
    ASSERT_EQ(BridgeHelper::Instance(), &bridge);
    EXPECT_FALSE(BridgeHelper::isNonOrganic());

    int checked = 0;
    // Kept in a variable because the same delegate is needed again to remove it. It captures
    // `checked` by reference, so it must be removed before the test returns.
    const EventManager::EventDelegate listener = [&](const EventArgList&) { ++checked; };
    EventManager::Instance().AddEventListener(Constant::Event::OnCampaignChecked, listener);
    EXPECT_TRUE(bridge.ReceiveMessage("showRedeemEntrance", ""));
    EXPECT_TRUE(bridge.ReceiveMessage("showRedeemEntrance", ""));
    // The event follows each message, not just the change of the flag: the second one finds the
    // flag already set and still counts.
    EXPECT_EQ(checked, 2);
    EXPECT_TRUE(BridgeHelper::isNonOrganic());
    EXPECT_EQ(engine::Preferences::GetInt("KEY_NON_ORGANIC_CAMPAINUSER", 0), 1);

    // Known push types are taken and lead nowhere; an unknown method is refused.
    EXPECT_TRUE(bridge.ReceiveMessage("HandlePushType", "push_spin"));
    EXPECT_TRUE(bridge.ReceiveMessage("HandlePushType", "push_connectword"));
    EXPECT_EQ(bridge.pushType, "");
    // Method names are matched by case: the same letters in lower case are refused and raise no
    // event, so `checked` stays at 2.
    EXPECT_FALSE(bridge.ReceiveMessage("showredeementrance", ""));
    EXPECT_EQ(checked, 2);
    EventManager::Instance().RemoveEventListener(Constant::Event::OnCampaignChecked, listener);

    BridgeHelper::SetIsNonOrganic(false);
    EXPECT_FALSE(BridgeHelper::isNonOrganic());
    engine::Destroy(go);
    // The instance is checked only after a frame has run since Destroy.
    engine.RunFrames(1, 0.01);
    EXPECT_EQ(BridgeHelper::Instance(), nullptr);
}
