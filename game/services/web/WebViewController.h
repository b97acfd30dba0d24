// The full-screen in-game page and its script bridge: a page sends named messages (close, loading, toast,
// event_record, getUserInfo, getRedeemInfo, getABTest, showRewardAd) and the game answers by running
// script calls in it. Every navigation of the page goes through the address rules of WebPages; only the
// game's own pages have the bridge, and that is decided again at each message from the page shown then.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/Delegate.h"
#include "game/core/MonoSingleton.h"
#include "game/core/TextId.h"
#include "sdk/webview/IWebView.h"
#include "sdk/webview/WebViewMessage.h"

namespace Quindle
{

class WebViewController : public MonoSingleton<WebViewController>
{
public:
    static constexpr const char* NoInternetText = "Oops! There is no Internet connection.";
    // The same words in the player's language, where the host shows them as the game's own toast.
    static constexpr TextId NoInternetTextId{52049};
    // What a page may send: a message over MaxMessageBytes is refused unread; messages and records over
    // their rates are refused (a burst of Burst, then PerSecond a second).
    static constexpr std::size_t MaxMessageBytes = 16 * 1024;
    static constexpr double MessageBurst = 100, MessagesPerSecond = 50;
    static constexpr double RecordBurst = 20, RecordsPerSecond = 2;
    // A full-screen page covers everything the game draws, the vendors' stand-in screens (the banner among
    // them, 32000) too, as a page over the window did; the policy panel (32600) stays over it.
    static constexpr int PageSortingOrder = 32500;

    // What the open page had refused, by why (counted from its opening).
    struct Refusals
    {
        int tooLong = 0;
        int tooFast = 0;
        int recordsTooFast = 0;
        int noBridge = 0;
        int navigations = 0;
    };

    void openWebView(const std::string& url, const std::string& sou);
    void hideWebView() { Close(); }

    bool IsOpen() const { return m_view != nullptr; }
    const std::string& OpenUrl() const { return m_url; }
    const std::string& Source() const { return source; }
    sdk::webview::IWebView* View() const { return m_view.get(); }
    // The page's picture in the game's frame, when the view draws one.
    engine::GameObject* Surface() const { return m_surface.Get(); }
    // Tests check the back key's subscription through this.
    bool HoldsBackKey() const { return m_backKeyHeld; }
    const Refusals& Refused() const { return m_refused; }

    // A decoded message of the open page (the view's messages come here).
    void HandleMessage(const sdk::webview::WebViewMessage& message);
    // The user-info object of the table, compact JSON; the identity keys are empty for a page that may not
    // read them.
    static std::string UserInfoJson(bool withIdentity);
    // A callback name the game will call: a plain script identifier.
    static bool IsScriptIdentifier(const std::string& name);
    // A page's message as text, read: refused (with `why`) when longer than MaxMessageBytes or malformed.
    static std::optional<sdk::webview::WebViewMessage> Read(const sdk::webview::RawMessage& raw,
                                                            std::string* why = nullptr);
    // An "event_record"'s "dic": empty, or a JSON object of texts (by key).
    static std::optional<std::vector<std::pair<std::string, std::string>>>
    RecordValues(const std::string& dic, std::string* why = nullptr);

    void Update() override;
    void OnDestroy() override;

private:
    void Close();
    void OnLoadError(const std::string& error);
    void OnRawMessage(const sdk::webview::RawMessage& raw);
    void RunScript(const std::string& script);
    bool AllowNavigation(const std::string& url);
    // A refusal logs one line when a run of them starts; the rest of the run is only counted.
    void Refuse(int& counter, bool& inRun, const std::string& line);
    void ReleaseBackKey();
    void ReleaseSurface();

    std::unique_ptr<sdk::webview::IWebView> m_view;
    std::vector<std::unique_ptr<sdk::webview::IWebView>> m_retired;
    std::string source;
    std::string m_url;
    bool m_backKeyHeld = false;
    Delegate<> m_backKey;
    engine::Ref<engine::GameObject> m_surface;
    std::pair<int, int> m_screen{0, 0};

    // A token bucket: `tokens` refilled at `rate` a second up to `burst`, by the game's unscaled clock.
    struct Bucket
    {
        double tokens = 0;
        double at = -1;
        bool Take(double burst, double rate);
    };
    Bucket m_messages;
    Bucket m_records;
    Refusals m_refused;
    bool m_tooLongRun = false, m_tooFastRun = false, m_recordsRun = false, m_noBridgeRun = false;
    std::string m_lastRefusedNavigation;
};

} // namespace Quindle
