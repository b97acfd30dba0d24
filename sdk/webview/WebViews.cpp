// The view factory. WebKitGTK brings GTK and a few hundred libraries with it: it lives in a module of its
// own that only a run which opens a page in a window loads.
#include "sdk/webview/WebViews.h"

#include <cstdlib>
#include <dlfcn.h>

#include "engine/app/NativeWindow.h"
#include "engine/core/Log.h"
#include "engine/core/ProgramFolders.h"
#include "engine/input/Input.h"
#include "sdk/webview/RecordingWebView.h"

#ifndef QUINDLE_MODULE_DIR
// Chooses which view a caller gets: an installed factory comes first, then the WebKit module if a
// native window exists, then the recording view. The module is opened on first need and stays
// loaded, and its log is connected before any view is created. This folder is the fallback when
// the build defines none.
#define QUINDLE_MODULE_DIR "."
#endif

namespace sdk::webview
{

namespace
{
WebViews::Factory& Override()
{
    static WebViews::Factory factory;
    return factory;
}

using CreateFn = IWebView* (*)(int screenWidth, int screenHeight);
using SetLogFn = void (*)(void (*)(int level, const char* text));

// The module's messages (WebKit's, GTK's) in the game's log at their level.
void ModuleLog(int level, const char* text)
{
    const engine::LogLevel levels[] = {engine::LogLevel::Debug, engine::LogLevel::Info,
                                       engine::LogLevel::Warning, engine::LogLevel::Error};
    // Levels outside the table are clamped, so -1 logs as Debug and 7 as Error.
    engine::Log::Write(levels[level < 0 ? 0 : level > 3 ? 3 : level], text ? text : "");
}
} // namespace

std::string WebViews::ModulePath()
{
    return engine::ProgramFolders::ModuleDir(QUINDLE_MODULE_DIR) + "/libquindle_webkit.so";
}

void WebViews::SetFactory(Factory factory)
{
    Override() = std::move(factory);
}

std::unique_ptr<IWebView> WebViews::CreateWebKit(std::string* error)
{
    static void* module = nullptr;
    static std::string loadError;
    // One attempt per run: a failure leaves loadError filled, and later calls return that same
    // text without trying again.
    if (!module && loadError.empty())
    {
        // RTLD_NOW resolves the module's functions here, so a missing one fails the load rather
        // than a later call.
        module = ::dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module)
        {
            const char* why = ::dlerror();
            // The fallback text keeps loadError from being empty, which the check above relies on.
            loadError = why ? why : "cannot open " + ModulePath();
        }
        else if (auto setLog = reinterpret_cast<SetLogFn>(::dlsym(module, "QuindleSetWebKitLog")))
            setLog(ModuleLog);
    }
    if (!module)
    {
        if (error) *error = loadError;
        return nullptr;
    }
    auto create = reinterpret_cast<CreateFn>(::dlsym(module, "QuindleCreateWebKitView"));
    if (!create)
    {
        if (error) *error = "the WebKitGTK module has no QuindleCreateWebKitView";
        return nullptr;
    }
    IWebView* view = create(engine::Screen::Width(), engine::Screen::Height());
    if (!view && error) *error = "WebKitGTK could not start (no display for GTK?)";
    // The caller takes ownership; a null view becomes an empty pointer, which Create treats as
    // failure.
    return std::unique_ptr<IWebView>(view);
}

std::unique_ptr<IWebView> WebViews::Create()
{
    // The factory's result is returned as it is, even when null, with no fallback to the views
    // below.
    if (Override()) return Override()();
    if (engine::NativeWindow::Exists())
    {
        std::string error;
        if (auto view = CreateWebKit(&error)) return view;
        engine::Log::Warning("Pages are not shown in the window: " + error);
    }
    return std::make_unique<RecordingWebView>();
}

} // namespace sdk::webview
