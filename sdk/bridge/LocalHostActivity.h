// The host activity of a desktop build: its UI thread is a queue drained once a frame; it records what it
// is asked to do (vibrations, spinner, toasts, store page, purchase records) for the report and tests, and
// hands its toasts to whoever shows them to the player.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "sdk/analytics/EventLog.h"
#include "sdk/bridge/HostActivity.h"

namespace sdk::bridge
{

class LocalHostActivity final : public IHostActivity
{
public:
    explicit LocalHostActivity(analytics::EventLog* log = nullptr) : m_log(log) {}

    // Runs the queued UI-thread work.
    void Update();

    void runOnUiThread(std::function<void()> work) override { m_queue.push_back(std::move(work)); }
    void Vibrate(std::int64_t milliseconds, std::int32_t amplitude) override;
    void showLoading() override
    {
        m_loading = true;
        Note("showLoading");
    }
    void hideLoading() override
    {
        m_loading = false;
        Note("hideLoading");
    }
    void RecordInAppPurchase(const std::string& productId, float price, const std::string& currency) override;
    void JumpToGPStore() override
    {
        ++m_storePages;
        Note("JumpToGPStore");
    }
    void ShowToast(const std::string& message) override
    {
        m_toasts.push_back(message);
        Note("toast");
        if (onToast) onToast(message);
    }
    void querySkuDetailsAndSave(const std::string& productId) override
    {
        Note("querySkuDetailsAndSave " + productId);
    }

    // Shows a toast to the player, as the phone's system would: the game draws it as its own toast.
    std::function<void(const std::string& message)> onToast;

    bool LoadingShown() const { return m_loading; }
    int StorePageOpens() const { return m_storePages; }
    const std::vector<std::string>& Toasts() const { return m_toasts; }
    const std::vector<std::string>& Calls() const { return m_calls; }
    std::size_t Queued() const { return m_queue.size(); }

private:
    void Note(std::string call) { m_calls.push_back(std::move(call)); }

    analytics::EventLog* m_log;
    std::deque<std::function<void()>> m_queue;
    bool m_loading = false;
    int m_storePages = 0;
    std::vector<std::string> m_toasts;
    std::vector<std::string> m_calls;
};

} // namespace sdk::bridge
