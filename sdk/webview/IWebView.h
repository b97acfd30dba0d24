// The web-view component the game shows pages in: a page at a frame or inside margins, its messages to
// the game, the script the game runs in it. On a desktop window it is WebKitGTK (loaded on first use);
// headless runs and tests get a stand-in that loads nothing and records what would be shown.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sdk::webview
{

// A message a page sent, as the view received it: a JSON text, decoded by WebViewMessage.
using RawMessage = std::string;

struct WebViewFrame
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct WebViewMargins
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class IWebView
{
public:
    virtual ~IWebView() = default;

    // Called on the main thread while the game pumps the view.
    std::function<void(const RawMessage&)> onMessage;
    std::function<void(const std::string& error)> onLoadError;
    // The view asks to be closed (its own close control, the window going away).
    std::function<void()> onCloseRequest;

    virtual void SetFrame(const WebViewFrame& frame) = 0;
    virtual void SetMargins(const WebViewMargins& margins) = 0;
    virtual void SetToolbarHidden(bool hidden) = 0;
    virtual void SetSpinnerWhileLoading(bool on) = 0;
    virtual void SetWebContentDebugging(bool on) = 0;
    virtual void Load(const std::string& url) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    // Runs a script in the page; `done` (may be empty) hears "0" and the result, or another code and
    // the error.
    virtual void
    EvaluateScript(const std::string& script,
                   std::function<void(const std::string& code, const std::string& result)> done) = 0;
    // Lets the view do its work (its toolkit's events); the game calls it once a frame.
    virtual void Pump() = 0;
    // The page as shown (RGBA rows) and where it stands in window pixels, for the screenshot; false when
    // the view draws nothing of its own.
    virtual bool Snapshot(int& /*width*/, int& /*height*/, std::vector<std::uint8_t>& /*rgba*/,
                          WebViewFrame& /*area*/)
    {
        return false;
    }
    // The kind of view, for logs and the run report.
    virtual std::string Kind() const = 0;
};

} // namespace sdk::webview
