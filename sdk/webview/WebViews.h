// Makes the web views: WebKitGTK over the desktop window when the run has one and the module loads, the
// recording stand-in otherwise (headless runs, tests, a machine without WebKitGTK).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/webview/IWebView.h"

namespace sdk::webview
{

class WebViews
{
public:
    using Factory = std::function<std::unique_ptr<IWebView>()>;

    static std::unique_ptr<IWebView> Create();
    // Tests put their own maker here; an empty one goes back to the usual choice.
    static void SetFactory(Factory factory);
    // The real view over a window, or nothing (with `error` set) when WebKitGTK cannot be had.
    static std::unique_ptr<IWebView> CreateWebKit(std::string* error = nullptr);
    // Where the WebKitGTK module is looked for.
    static std::string ModulePath();
};

} // namespace sdk::webview
