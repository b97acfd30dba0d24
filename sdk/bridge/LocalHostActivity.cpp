// The host activity of a desktop build.
#include "sdk/bridge/LocalHostActivity.h"

#include <cstdio>

namespace sdk::bridge
{

void LocalHostActivity::Update()
{
    // Work queued by the work itself runs on the next frame, as on a real UI thread's next turn.
    std::deque<std::function<void()>> due;
    due.swap(m_queue);
    for (auto& work : due)
        work();
}

void LocalHostActivity::Vibrate(std::int64_t milliseconds, std::int32_t amplitude)
{
    Note("Vibrate " + std::to_string(milliseconds) + " " + std::to_string(amplitude));
}

void LocalHostActivity::RecordInAppPurchase(const std::string& productId, float price,
                                            const std::string& currency)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", price);
    Note("RecordInAppPurchase " + productId + " " + buf + " " + currency);
    if (m_log)
        m_log->Append("host", "RecordInAppPurchase",
                      {{"product", productId}, {"price", buf}, {"currency", currency}});
}

} // namespace sdk::bridge
