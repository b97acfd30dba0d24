// The web-view component the game shows pages in: a page at a frame or inside margins (in the game's screen
// pixels), its messages to the game, the script the game runs in it. On a desktop it is WebKitGTK (loaded on
// first use), drawn offscreen into the game's own frame; headless runs and tests get a stand-in that loads
// nothing and records what would be shown.
#pragma once

#include <cstddef>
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

// The pages that get the script bridge (`quindle.send`): files under `contentFolder` (an absolute path) and
// https pages of `httpsHosts` (bare lowercase host names). Any other page, and every page of a view whose
// scope is empty, has no bridge at all: no `quindle`, no message handler, and the game's replies do not run
// in it.
struct BridgeScope
{
    std::string contentFolder;
    std::vector<std::string> httpsHosts;
    // A longer message is cut to one byte over this before it leaves the page, so the game sees it is too
    // long without the page pushing megabytes through.
    std::size_t maxMessageBytes = 16 * 1024;

    bool Empty() const { return contentFolder.empty() && httpsHosts.empty(); }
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
    // Asked before every navigation: the first load, a link, a script's move, a redirect, a frame, a new
    // window. A navigation it refuses does not happen (the page stays as it is); while it is unset every
    // navigation is refused.
    std::function<bool(const std::string& url)> allowNavigation;

    virtual void SetFrame(const WebViewFrame& frame) = 0;
    virtual void SetMargins(const WebViewMargins& margins) = 0;
    virtual void SetToolbarHidden(bool hidden) = 0;
    virtual void SetSpinnerWhileLoading(bool on) = 0;
    virtual void SetWebContentDebugging(bool on) = 0;
    // Set before the first Load; the view starts with an empty scope.
    virtual void SetBridgeScope(const BridgeScope& scope) = 0;
    // The name and version the view adds to its user agent ("Name/1.2.3"), so a page can tell the player
    // which build it talks to.
    virtual void SetApplication(const std::string& name, const std::string& version) = 0;
    // The language pages are asked in (a tag such as "ru" or "pt-PT"): the navigator's language and what the
    // view asks servers for.
    virtual void SetLanguage(const std::string& tag) = 0;
    // How many window pixels a page's CSS pixel takes, so a page keeps its look on larger and smaller screens
    // as the game's own screens do.
    virtual void SetZoom(double zoom) = 0;
    virtual void Load(const std::string& url) = 0;
    // The address of the page shown now (the last one the view committed to), empty before the first.
    virtual std::string PageUrl() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    // Runs a script in the page, only when the page shown has the bridge; `done` (may be empty) hears "0"
    // and the result, or another code and the error.
    virtual void
    EvaluateScript(const std::string& script,
                   std::function<void(const std::string& code, const std::string& result)> done) = 0;
    // Lets the view do its work (its toolkit's events); the game calls it once a frame.
    virtual void Pump() = 0;
    // A view that draws into the game's frame: it hands over its picture and takes the player's input from
    // the game. One that does not (the recording stand-in) shows nothing of its own.
    virtual bool DrawsInGame() const { return false; }
    // The page's picture when it changed since the last call: RGBA rows, `width`×`height` pixels (the size of
    // the view's area). `rgba` is the caller's, kept between calls: while its size still fits only the part
    // that changed is written, and `changed` (when given) says which; otherwise the whole picture.
    virtual bool TakePicture(int& /*width*/, int& /*height*/, std::vector<std::uint8_t>& /*rgba*/,
                             WebViewFrame* /*changed*/ = nullptr)
    {
        return false;
    }
    // The player's input, at pixels of the view's area from its top left: a click (press and release), a
    // scroll by pixels (positive: the page moves up, as a finger dragging up moves it), a key, typed text.
    enum class Key
    {
        Backspace,
        Delete,
        Enter,
        Tab,
        Left,
        Right,
        Up,
        Down,
        Home,
        End,
        PageUp,
        PageDown,
    };
    virtual void SendClick(int /*x*/, int /*y*/) {}
    virtual void SendScroll(int /*x*/, int /*y*/, double /*dx*/, double /*dy*/) {}
    virtual void SendKey(Key /*key*/) {}
    virtual void SendText(const std::string& /*utf8*/) {}
    // The game's screen in pixels, which margins are inside (it changes with the window).
    virtual void SetScreenSize(int /*width*/, int /*height*/) {}
    // The kind of view, for logs and the run report.
    virtual std::string Kind() const = 0;
};

} // namespace sdk::webview
