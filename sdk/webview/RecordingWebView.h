// The web view of headless runs and tests: it loads nothing and keeps what it would show, and a test (or
// a headless input) hands it the messages a page would send.
#pragma once

#include <string>
#include <vector>

#include "sdk/webview/IWebView.h"

namespace sdk::webview
{

class RecordingWebView : public IWebView
{
public:
    RecordingWebView();
    ~RecordingWebView() override;

    void SetFrame(const WebViewFrame& f) override { frame = f; }
    void SetMargins(const WebViewMargins& m) override { margins = m; }
    void SetToolbarHidden(bool hidden) override { toolbarHidden = hidden; }
    void SetSpinnerWhileLoading(bool on) override { spinner = on; }
    void SetWebContentDebugging(bool on) override { debugging = on; }
    void SetBridgeScope(const BridgeScope& scope) override { bridge = scope; }
    void SetApplication(const std::string& name, const std::string& version) override
    {
        application = name + "/" + version;
    }
    void SetLanguage(const std::string& tag) override { language = tag; }
    void SetZoom(double z) override { zoom = z; }
    void Load(const std::string& url) override;
    std::string PageUrl() const override { return page; }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    bool IsShown() const override { return shown; }
    void EvaluateScript(const std::string& script,
                        std::function<void(const std::string&, const std::string&)> done) override;
    void Pump() override {}
    std::string Kind() const override { return "recording"; }

    // What a page would do. Navigate asks the view's navigation rule as the real view does and says
    // whether the page moved.
    bool Navigate(const std::string& url);
    void Deliver(const RawMessage& message);
    void FailLoad(const std::string& error);
    void RequestClose();

    WebViewFrame frame;
    WebViewMargins margins;
    bool toolbarHidden = false;
    bool spinner = false;
    bool debugging = false;
    bool shown = false;
    BridgeScope bridge;
    std::string application;
    std::string language;
    double zoom = 1;
    std::string page;
    std::vector<std::string> loaded;
    std::vector<std::string> refused;
    std::vector<std::string> scripts;

    // The views alive now, newest last (tests and the headless run find the page shown through it).
    static const std::vector<RecordingWebView*>& Alive();
};

} // namespace sdk::webview
