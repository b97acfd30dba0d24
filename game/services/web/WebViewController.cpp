// Opening and closing the page, and the bridge's table of messages.
#include "game/services/web/WebViewController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "framework/localization/LocalizationManager.h"
#include "game/core/AppInfo.h"
#include "game/core/CUtilityTools.h"
#include "game/core/GameEntry.h"
#include "game/core/InputManager.h"
#include "game/services/sdk/Ivrel.h"
#include "game/services/sdk/NativeBridge.h"
#include "game/ui/web/WebAddress.h"
#include "game/ui/web/WebPageSurface.h"
#include "game/ui/web/WebPages.h"
#include "sdk/webview/WebViews.h"

#ifndef QUINDLE_VERSION
// Opens one web page at a time over the game and answers the messages its script sends.
// openWebView checks the address, makes the view, hooks its callbacks and loads it; from then on
// Update pumps the view. A message passes OnRawMessage's checks in order, is decoded by Read and
// acted on by HandleMessage, which replies through RunScript. Every way of closing ends in Close,
// which does not destroy the view but parks it in m_retired until the next Update, because the
// call may come from inside that view's own callback.
#define QUINDLE_VERSION "0.0.0"
#endif

namespace Quindle
{

namespace
{
// Turns a version such as "1.2.3" into "123", the form in which UserInfoJson sends both version
// fields.
std::string WithoutDots(std::string text)
{
    std::erase(text, '.');
    return text;
}

} // namespace

// The name is pasted into script text as code, so it has to be one bare name: "onUser_1" passes,
// while "1cb" (leading digit), "a.b" (dot) and an empty name fail. The limit is 128 characters.
bool WebViewController::IsScriptIdentifier(const std::string& name)
{
    if (name.empty() || name.size() > 128) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
    {
        // std::isalpha and std::isdigit are undefined for negative values, which a plain char
        // above 127 can have, hence the cast.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const bool letter = std::isalpha(c) || c == '_' || c == '$';
        if (!letter && (i == 0 || !std::isdigit(c))) return false;
    }
    return true;
}

std::optional<sdk::webview::WebViewMessage> WebViewController::Read(const sdk::webview::RawMessage& raw,
                                                                    std::string* why)
{
    // The size is tested before Decode so that an oversized text costs no parsing. Exactly 16384
    // bytes still pass; 16385 do not.
    if (raw.size() > MaxMessageBytes)
    {
        if (why)
            *why = "a message of " + std::to_string(raw.size()) + " bytes: at most " +
                   std::to_string(MaxMessageBytes) + " are read";
        return std::nullopt;
    }
    return sdk::webview::WebViewMessage::Decode(raw, why);
}

// An empty dic and "{}" both give an empty list, which is a success; nullopt means refused. The
// list comes out sorted by key, not in the page's order: {"b":"2","a":"1"} gives a, then b.
std::optional<std::vector<std::pair<std::string, std::string>>>
WebViewController::RecordValues(const std::string& dic, std::string* why)
{
    std::vector<std::pair<std::string, std::string>> values;
    if (dic.empty()) return values;
    // The false argument turns parse exceptions off, so broken text comes back as a discarded
    // value and is caught by the next test.
    const nlohmann::json json = nlohmann::json::parse(dic, nullptr, false);
    if (json.is_discarded() || !json.is_object())
    {
        if (why) *why = "its \"dic\" is not a JSON object";
        return std::nullopt;
    }
    for (const auto& [key, value] : json.items())
    {
        // One value that is not a text refuses the whole record: {"a":"1","n":3} yields nothing,
        // not just a. Nothing is converted to text on the page's behalf.
        if (!value.is_string())
        {
            if (why) *why = "its \"dic\" holds a value that is not a text: " + key;
            return std::nullopt;
        }
        values.emplace_back(key, value.get<std::string>());
    }
    return values;
}

std::string WebViewController::UserInfoJson(bool withIdentity)
{
    std::string language;
    if (framework::LocalizationManager* localization = GameEntry::Localization())
        language = framework::ToString(localization->GetLanguage());
    // The keys in the table's order: nlohmann's ordered map keeps them as inserted.
    nlohmann::ordered_json info;
    // Only this field depends on withIdentity. Its value carries the "auth_token=" prefix itself,
    // so a page receives name and token in one string.
    info["auth_token"] = withIdentity ? "auth_token=" + Ivrel::Instance().GetUsage().getToken() : "";
    info["server"] = WebPages::PageServer();
    info["version"] = WithoutDots(AppInfo::Version.empty() ? std::string(QUINDLE_VERSION) : AppInfo::Version);
    info["init_version"] = WithoutDots(engine::Preferences::GetString("ActivateVersion"));
    info["language"] = language;
    // A desktop gives no device identifier of its own; the machine's id is not the game's to hand out.
    info["device_id"] = "";
    return info.dump();
}

// Tokens are worked out from the elapsed time at each call, so no timer is needed. With burst 20
// and rate 2, an empty bucket holds 0.5 after a quarter second and refuses; another quarter second
// later it holds 1 and lets one through.
bool WebViewController::Bucket::Take(double burst, double rate)
{
    const double now = engine::Time::UnscaledTime();
    // A negative time marks a bucket not used yet, which starts full. Assigning {} to a bucket
    // brings it back to that state.
    if (at < 0)
        tokens = burst;
    else
        tokens = std::min(burst, tokens + std::max(0.0, now - at) * rate);
    // The time moves on even when the call is refused, as the refill up to now is already in
    // tokens; leaving it would count the same seconds twice.
    at = now;
    if (tokens < 1) return false;
    tokens -= 1;
    return true;
}

// The flag belongs to the caller, which clears it as soon as a message passes that check, so the
// next refusal logs again. The counter rises for every refusal, logged or not.
void WebViewController::Refuse(int& counter, bool& inRun, const std::string& line)
{
    ++counter;
    if (inRun) return;
    inRun = true;
    engine::Log::Warning(line);
}

bool WebViewController::AllowNavigation(const std::string& url)
{
    std::string why;
    if (WebPages::MayShow(url, &why))
    {
        // Forgetting the refused address after a permitted move means that a later try at it is
        // logged afresh.
        m_lastRefusedNavigation.clear();
        return true;
    }
    ++m_refused.navigations;
    // A page that tries the same address over and over is told once.
    if (url != m_lastRefusedNavigation)
        engine::Log::Warning("The page may not go to " + engine::Http::UrlForLog(url) + ": " + why);
    m_lastRefusedNavigation = url;
    return false;
}

// An empty url is allowed and counts as remote: it makes a view with nothing loaded, not shown,
// and without back key or surface. A refused address or a missing network returns before the page
// already open is touched.
void WebViewController::openWebView(const std::string& url, const std::string& sou)
{
    std::string why;
    const WebAddressKind kind = url.empty() ? WebAddressKind::Remote : WebAddress::Classify(url, &why);
    if (kind == WebAddressKind::Refused || (!url.empty() && !WebPages::MayShow(url, &why)))
    {
        engine::Log::Warning("A page was not opened: " + why + ": " + engine::Http::UrlForLog(url));
        return;
    }
    // The game's own pages come with it: only a page on the web needs the network.
    if (kind == WebAddressKind::Remote && !CUtility::Tools::HasNetwork())
    {
        NativeBridge::Instance().showNativeToast(NoInternetText);
        return;
    }
    // Closing first releases the old page's back key and surface; otherwise the back key would be
    // subscribed twice and the old surface lost from m_surface.
    if (m_view) Close();
    m_view = sdk::webview::WebViews::Create();
#ifdef NDEBUG
    m_view->SetWebContentDebugging(false);
#else
    m_view->SetWebContentDebugging(true);
#endif
    m_view->SetSpinnerWhileLoading(true);
    // The callbacks hold a reference to look the controller up with, not a bare this. If it is
    // gone they do nothing, and allowNavigation answers no.
    const engine::Ref<WebViewController> self(this);
    m_view->onMessage = [self](const sdk::webview::RawMessage& raw)
    {
        if (WebViewController* c = self.Get()) c->OnRawMessage(raw);
    };
    m_view->onLoadError = [self](const std::string& error)
    {
        if (WebViewController* c = self.Get()) c->OnLoadError(error);
    };
    m_view->onCloseRequest = [self]
    {
        if (WebViewController* c = self.Get()) c->Close();
    };
    m_view->allowNavigation = [self](const std::string& to)
    {
        WebViewController* c = self.Get();
        return c && c->AllowNavigation(to);
    };
    m_view->SetBridgeScope(WebPages::BridgeScope());
    m_view->SetLanguage(WebPages::LanguageTag());
    m_view->SetZoom(WebPages::Zoom(engine::Screen::Width(), engine::Screen::Height()));
    m_view->SetApplication("Quindle",
                           AppInfo::Version.empty() ? std::string(QUINDLE_VERSION) : AppInfo::Version);
    // Buckets, counters and run flags start over for each page, so one page's flood does not count
    // against the next. This comes before Load, so whatever the load sets off meets fresh limits.
    m_messages = {};
    m_records = {};
    m_refused = {};
    m_tooLongRun = m_tooFastRun = m_recordsRun = m_noBridgeRun = false;
    m_lastRefusedNavigation.clear();
    m_view->SetFrame({0, 0, engine::Screen::Width(), engine::Screen::Height()});
    m_view->SetToolbarHidden(true);
    source = sou;
    m_url = url;
    if (url.empty()) return;
    m_view->Load(url);
    m_view->Show();
    // The delegate is kept in a member because ReleaseBackKey must hand the same one to
    // Unsubscribe.
    m_backKey = Delegate<>::Bind<&WebViewController::Close>(this);
    if (InputManager* input = InputManager::Instance())
    {
        input->escapeClick.Subscribe(m_backKey);
        m_backKeyHeld = true;
    }
    // Drawn in the game's frame over every form: the page's own close and the back key close it.
    m_surface = WebPageSurface::Create(*m_view, PageSortingOrder, {});
    m_screen = {engine::Screen::Width(), engine::Screen::Height()};
}

void WebViewController::ReleaseBackKey()
{
    if (!m_backKeyHeld) return;
    // HasInstance is asked first because this also runs from OnDestroy, when the input manager may
    // already have gone.
    if (InputManager::HasInstance()) InputManager::Instance()->escapeClick.Unsubscribe(m_backKey);
    m_backKeyHeld = false;
}

void WebViewController::ReleaseSurface()
{
    if (engine::GameObject* surface = m_surface.Get())
    {
        WebPageSurface::Release(surface);
        engine::Destroy(surface);
    }
    m_surface = nullptr;
}

// May be called with nothing open: the two releases check their own state, and the rest is skipped
// without a view. The surface was built from the view, so it goes before the view is hidden and
// retired.
void WebViewController::Close()
{
    ReleaseBackKey();
    ReleaseSurface();
    if (!m_view) return;
    m_view->Hide();
    // The view may be closing from inside its own callback: it goes once this frame's work is done.
    std::unique_ptr<sdk::webview::IWebView> closing = std::move(m_view);
    // Emptying the callbacks cuts the retired view off: until it is destroyed it can no longer
    // reach the controller, which may by then show another page.
    closing->onMessage = nullptr;
    closing->onLoadError = nullptr;
    closing->onCloseRequest = nullptr;
    closing->allowNavigation = nullptr;
    m_retired.push_back(std::move(closing));
    m_url.clear();
}

void WebViewController::OnLoadError(const std::string& error)
{
    engine::Log::Warning("A page could not be loaded: " + error);
    Close();
    NativeBridge::Instance().showNativeToast(error);
}

// The checks run from cheap to costly. An oversized message is refused before Take and uses no
// token; a malformed one has already paid for its token, so the rate limit also bounds how often
// its warning is logged.
void WebViewController::OnRawMessage(const sdk::webview::RawMessage& raw)
{
    if (!m_view) return;
    // Who sent it is the page shown now, whatever was opened first: a page that moved on to another
    // address is judged as that address.
    const std::string page = m_view->PageUrl();
    if (!WebPages::MayReadIdentity(page))
        return Refuse(m_refused.noBridge, m_noBridgeRun,
                      "A message from " + engine::Http::UrlForLog(page) +
                          ", a page without the bridge, was refused (and any more from it)");
    m_noBridgeRun = false;
    std::string why;
    if (raw.size() > MaxMessageBytes)
    {
        (void)Read(raw, &why);
        return Refuse(m_refused.tooLong, m_tooLongRun, "A page's message was refused: " + why);
    }
    m_tooLongRun = false;
    if (!m_messages.Take(MessageBurst, MessagesPerSecond))
        return Refuse(m_refused.tooFast, m_tooFastRun,
                      "A page sends more than " + std::to_string(static_cast<int>(MessagesPerSecond)) +
                          " messages a second: they are refused until it slows down");
    m_tooFastRun = false;
    const std::optional<sdk::webview::WebViewMessage> message = Read(raw, &why);
    if (!message)
    {
        engine::Log::Warning("A page's message was refused: " + why);
        return;
    }
    HandleMessage(*message);
}

void WebViewController::RunScript(const std::string& script)
{
    // A message may have closed the page before its answer is sent, in which case the script is
    // dropped.
    if (!m_view) return;
    m_view->EvaluateScript(script,
                           [](const std::string& code, const std::string& result)
                           {
                               if (code == "0") engine::Log::Debug("success = " + result);
                           });
}

void WebViewController::HandleMessage(const sdk::webview::WebViewMessage& message)
{
    const std::string& name = message.name;
    auto refuse = [&](const std::string& why)
    { engine::Log::Warning("The page's \"" + name + "\" was refused: " + why); };
    // Logs the refusal itself when the argument is missing, so callers only have to stop on null.
    // The pointer leads into message and is good only as long as that is.
    auto need = [&](const char* key) -> const std::string*
    {
        const std::string* value = message.Arg(key);
        if (!value) refuse(std::string("it has no \"") + key + "\"");
        return value;
    };
    if (name == "close")
        Close();
    else if (name == "loading")
    {
        if (const std::string* hide = need("ishide"))
        {
            // Anything other than the exact text "true" shows the loading screen, "false" and
            // "True" alike.
            if (*hide == "true")
                NativeBridge::Instance().dismissNativeLoading();
            else
                NativeBridge::Instance().showNativeLoading();
        }
    }
    else if (name == "toast")
    {
        if (const std::string* text = need("text")) NativeBridge::Instance().showNativeToast(*text);
    }
    else if (name == "showRewardAd")
        engine::Log::Info("A page asked for a rewarded advert; pages show none");
    else if (name == "event_record")
    {
        const std::string* path = need("path");
        if (!path) return;
        // Records have their own, tighter bucket on top of the message one. A record without a
        // path costs no token here, but one with a bad dic does, since dic is read afterwards.
        if (!m_records.Take(RecordBurst, RecordsPerSecond))
            return Refuse(m_refused.recordsTooFast, m_recordsRun,
                          "A page records more than " + std::to_string(static_cast<int>(RecordsPerSecond)) +
                              " events a second: they are refused until it slows down");
        m_recordsRun = false;
        const std::string* dic = message.Arg("dic");
        std::string why;
        const auto values = RecordValues(dic ? *dic : std::string(), &why);
        if (!values) return refuse(why);
        Ivrel::Instance().GetUsage().record(*path, *values);
    }
    else if (name == "getUserInfo" || name == "getRedeemInfo")
    {
        const std::string* callback = need("callbackId");
        if (!callback) return;
        if (!IsScriptIdentifier(*callback)) return refuse("its callback is not a plain script name");
        const std::string page = m_view ? m_view->PageUrl() : std::string();
        // Asked again although OnRawMessage has asked already, because HandleMessage is public and
        // can be called without it. The callback still runs, with an empty object, so the page is
        // not left waiting.
        if (!WebPages::MayReadIdentity(page))
        {
            engine::Log::Warning("A page that is not the game's own asked for the player's identity: " +
                                 engine::Http::UrlForLog(page));
            RunScript(*callback + "({});");
            return;
        }
        RunScript(*callback + "(" + UserInfoJson(true) + ");");
        engine::Log::Info("The page " + engine::Http::UrlForLog(page) + " was given the player's details (" +
                          name + ")");
    }
    else if (name == "getABTest")
    {
        // The key must be present but does not affect the answer, which is 0 through a fixed
        // function name.
        if (need("key")) RunScript("getABTestCb(0);");
    }
    else
        engine::Log::Debug("A page's message is not one the game answers: " + name);
}

void WebViewController::Update()
{
    // Views closed since the last Update are destroyed here, before Pump, when no callback started
    // by this method is still running.
    m_retired.clear();
    if (!m_view) return;
    // The page keeps the whole screen when the window changes size.
    if (m_screen.first != engine::Screen::Width() || m_screen.second != engine::Screen::Height())
    {
        m_screen = {engine::Screen::Width(), engine::Screen::Height()};
        m_view->SetFrame({0, 0, m_screen.first, m_screen.second});
    }
    // Pump comes last because a message it delivers may close the page and leave m_view null.
    m_view->Pump();
}

void WebViewController::OnDestroy()
{
    Close();
    // No further Update will empty the list, so the view Close has just retired is destroyed here.
    m_retired.clear();
}

} // namespace Quindle
