// The host activity's requests and the native side's messages.
#include "game/services/sdk/NativeBridge.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/services/ServiceHub.h"
#include "sdk/bridge/HostActivity.h"

namespace Quindle
{

namespace
{
// The work runs later on the activity's UI thread; the activity is looked up again there, so a request made
// just before the host went away does nothing rather than reach a gone activity.
template <typename Work> void OnUiThread(Work work)
{
    sdk::bridge::IHostActivity* activity = ServiceHub::Host();
    if (!activity) return;
    activity->runOnUiThread(
        [work = std::move(work)]
        {
            if (sdk::bridge::IHostActivity* current = ServiceHub::Host()) work(*current);
        });
}
} // namespace

void NativeBridge::Vibrate(std::int64_t milliseconds, std::int32_t amplitude)
{
    OnUiThread([milliseconds, amplitude](sdk::bridge::IHostActivity& a)
               { a.Vibrate(milliseconds, amplitude); });
}

void NativeBridge::showNativeToast(const std::string& msg)
{
    OnUiThread([msg](sdk::bridge::IHostActivity& a) { a.ShowToast(msg); });
}

void NativeBridge::showNativeLoading()
{
    OnUiThread([](sdk::bridge::IHostActivity& a) { a.showLoading(); });
}

void NativeBridge::dismissNativeLoading()
{
    OnUiThread([](sdk::bridge::IHostActivity& a) { a.hideLoading(); });
}

bool BridgeHelper::isNonOrganic()
{
    return engine::Preferences::GetInt(Constant::ConstValue::KEY_NON_ORGANIC_CAMPAINUSER, 0) == 1;
}

void BridgeHelper::SetIsNonOrganic(bool value)
{
    engine::Preferences::SetInt(Constant::ConstValue::KEY_NON_ORGANIC_CAMPAINUSER, value ? 1 : 0);
}

void BridgeHelper::Awake()
{
    s_instance = engine::Ref<BridgeHelper>(this);
}

void BridgeHelper::OnDestroy()
{
    if (s_instance.Get() == this) s_instance.Reset();
}

void BridgeHelper::showRedeemEntrance()
{
    SetIsNonOrganic(true);
    EventManager::Instance().NotifyEvent(Constant::Event::OnCampaignChecked, EventArgList::None());
}

void BridgeHelper::HandlePushType(const std::string& type)
{
    // Both known kinds are recognised; neither leads anywhere yet.
    if (type == "push_spin" || type == "push_connectword") return;
}

bool BridgeHelper::ReceiveMessage(const std::string& method, const std::string& argument)
{
    if (method == "showRedeemEntrance")
    {
        showRedeemEntrance();
        return true;
    }
    if (method == "HandlePushType")
    {
        HandlePushType(argument);
        return true;
    }
    engine::Log::Warning("The native side sent '" + method + "', which the game does not answer.");
    return false;
}

} // namespace Quindle
