// The recording stand-in.
#include "sdk/webview/RecordingWebView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace sdk::webview
{

namespace
{
// Keeps a list of living views and records what each is asked to do. The constructor and
// destructor keep the list current through plain pointers that own nothing, and Load goes through
// Navigate, so both obey the same navigation rule.
std::vector<RecordingWebView*>& Views()
{
    static std::vector<RecordingWebView*> views;
    return views;
}
} // namespace

RecordingWebView::RecordingWebView()
{
    Views().push_back(this);
}

RecordingWebView::~RecordingWebView()
{
    std::erase(Views(), this);
}

// This is the live list itself: creating or destroying a view while looping over it invalidates
// the loop's iterators.
const std::vector<RecordingWebView*>& RecordingWebView::Alive()
{
    return Views();
}

void RecordingWebView::Load(const std::string& url)
{
    if (!Navigate(url)) return;
    engine::Log::Info("No window to show pages in: the page " + engine::Http::UrlForLog(url) +
                      " is recorded, not shown");
}

bool RecordingWebView::Navigate(const std::string& url)
{
    // With no rule set the address counts as refused, and `page` keeps its old value.
    if (!allowNavigation || !allowNavigation(url))
    {
        refused.push_back(url);
        return false;
    }
    loaded.push_back(url);
    page = url;
    return true;
}

void RecordingWebView::EvaluateScript(const std::string& script,
                                      std::function<void(const std::string&, const std::string&)> done)
{
    scripts.push_back(script);
    // Answers before returning, whereas the WebKit view answers from a later pump.
    if (done) done("0", "");
}

void RecordingWebView::Deliver(const RawMessage& message)
{
    if (onMessage) onMessage(message);
}

void RecordingWebView::FailLoad(const std::string& error)
{
    if (onLoadError) onLoadError(error);
}

void RecordingWebView::RequestClose()
{
    if (onCloseRequest) onCloseRequest();
}

} // namespace sdk::webview
