// The full-screen in-game page and its script bridge: a page sends named messages (close, loading, toast,
// event_record, getUserInfo, getRedeemInfo, getABTest, showRewardAd) and the game answers by running
// script calls in it. The player's identity goes only to the game's own pages.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/Delegate.h"
#include "game/core/MonoSingleton.h"
#include "sdk/webview/IWebView.h"
#include "sdk/webview/WebViewMessage.h"

namespace Quindle
{

class WebViewController : public MonoSingleton<WebViewController>
{
public:
    static constexpr const char* NoInternetText = "Oops! There is no Internet connection.";

    void openWebView(const std::string& url, const std::string& sou);
    void hideWebView() { Close(); }

    bool IsOpen() const { return m_view != nullptr; }
    const std::string& OpenUrl() const { return m_url; }
    const std::string& Source() const { return source; }
    sdk::webview::IWebView* View() const { return m_view.get(); }
    // Tests check the back key's subscription through this.
    bool HoldsBackKey() const { return m_backKeyHeld; }

    // A decoded message of the open page (the view's messages come here).
    void HandleMessage(const sdk::webview::WebViewMessage& message);
    // The user-info object of the table, compact JSON; the identity keys are empty for a page that may not
    // read them.
    static std::string UserInfoJson(bool withIdentity);
    // A callback name the game will call: a plain script identifier.
    static bool IsScriptIdentifier(const std::string& name);

    void Update() override;
    void OnDestroy() override;

private:
    void Close();
    void OnLoadError(const std::string& error);
    void OnRawMessage(const sdk::webview::RawMessage& raw);
    void RunScript(const std::string& script);
    void ReleaseBackKey();
    void ReleaseScreenshot();

    std::unique_ptr<sdk::webview::IWebView> m_view;
    std::vector<std::unique_ptr<sdk::webview::IWebView>> m_retired;
    std::string source;
    std::string m_url;
    bool m_backKeyHeld = false;
    Delegate<> m_backKey;
    int m_screenshotPainter = 0;
};

} // namespace Quindle
