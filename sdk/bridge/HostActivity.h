// The app's host activity on the native side: work handed to its UI thread, vibration, its loading spinner,
// the system toast, the store page, the purchase record and the billing helper's product query.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace sdk::bridge
{

class IHostActivity
{
public:
    virtual ~IHostActivity() = default;
    // Runs `work` later on the activity's UI thread, in the order of the calls.
    virtual void runOnUiThread(std::function<void()> work) = 0;
    // The methods below are called from work run on the UI thread.
    virtual void Vibrate(std::int64_t milliseconds, std::int32_t amplitude) = 0;
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
    virtual void RecordInAppPurchase(const std::string& productId, float price,
                                     const std::string& currency) = 0;
    virtual void JumpToGPStore() = 0;
    virtual void ShowToast(const std::string& message) = 0;
    virtual void querySkuDetailsAndSave(const std::string& productId) = 0;
};

} // namespace sdk::bridge
