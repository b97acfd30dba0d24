// The web view over the desktop window: WebKitGTK in an undecorated GTK window kept over the game's
// window at the view's frame. Pages of the view's bridge scope talk to the game through `quindle.send(name,
// args)` and a message handler of the bridge's own script world; the game's replies run as page script of
// those pages only. Every navigation goes through the game's address rules (allowNavigation).
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "sdk/webview/IWebView.h"

namespace
{

using sdk::webview::IWebView;
using sdk::webview::WebViewFrame;
using sdk::webview::WebViewMargins;

constexpr const char* HandlerName = "quindle";
// The bridge lives in a script world of its own: the message handler exists only there, so a page's own
// script cannot reach it, and WebKit puts the world's script only into pages of the view's bridge scope.
// The page's `quindle.send(name, args)` hands its message to that world as a DOM event, and the game's
// replies come back the same way; a page without the bridge has neither end.
constexpr const char* BridgeWorld = "quindle";
constexpr const char* WorldScript = R"JS(
(function () {
  var handler = window.webkit.messageHandlers.quindle;
  var limit = %LIMIT%;
  window.__quindleBridge = {
    run: function (script) {
      document.dispatchEvent(new CustomEvent("quindle:run", { detail: script }));
      return "";
    }
  };
  document.addEventListener("quindle:send", function (event) {
    var text = event.detail;
    if (typeof text !== "string") return;
    handler.postMessage(text.length > limit ? text.slice(0, limit + 1) : text);
  });
})();
)JS";
constexpr const char* PageScript = R"JS(
(function () {
  if (window.quindle) return;
  var send = function (name, args) {
    var text = JSON.stringify({ name: String(name), args: args || {} });
    document.dispatchEvent(new CustomEvent("quindle:send", { detail: text }));
  };
  document.addEventListener("quindle:run", function (event) {
    if (typeof event.detail === "string") (0, eval)(event.detail);
  });
  Object.defineProperty(window, "quindle", { value: Object.freeze({ send: send }) });
})();
)JS";

// The script text as a JavaScript string literal.
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const unsigned char c : text)
    {
        if (c == '"' || c == '\\')
        {
            out += '\\';
            out += static_cast<char>(c);
        }
        else if (c < 0x20)
        {
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
        else
            out += static_cast<char>(c);
    }
    return out + "\"";
}

// A path as the file address WebKit shows it: the unreserved characters kept, the rest escaped.
std::string FileAddress(const std::string& path)
{
    std::string out = "file://";
    for (const unsigned char c : path)
    {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            out += static_cast<char>(c);
        else
        {
            static constexpr char hex[] = "0123456789ABCDEF";
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// WebKit's and GTK's messages in this process go to the game's log with their level, not to stderr. The
// game hands its log over when it loads the module; a message from another thread waits for the next pump,
// since the game's log is the main thread's.
using LogFn = void (*)(int level, const char* text);
LogFn g_gameLog = nullptr;
std::thread::id g_mainThread;
std::mutex g_pendingMutex;
std::vector<std::pair<int, std::string>> g_pending;

GLogWriterOutput WriteToGameLog(GLogLevelFlags flags, const GLogField* fields, gsize count, gpointer)
{
    if (!g_gameLog) return g_log_writer_default(flags, fields, count, nullptr);
    const char* domain = nullptr;
    const char* message = nullptr;
    for (gsize i = 0; i < count; ++i)
    {
        if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0)
            domain = static_cast<const char*>(fields[i].value);
        if (std::strcmp(fields[i].key, "MESSAGE") == 0) message = static_cast<const char*>(fields[i].value);
    }
    // Debug and info lines stay as quiet as GLib keeps them (G_MESSAGES_DEBUG names the domains to hear).
    if (g_log_writer_default_would_drop(flags, domain)) return G_LOG_WRITER_HANDLED;
    // The game's levels: 0 debug, 1 info, 2 warning, 3 error.
    const int level = (flags & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL)) ? 3
                      : (flags & G_LOG_LEVEL_WARNING)                      ? 2
                      : (flags & (G_LOG_LEVEL_MESSAGE | G_LOG_LEVEL_INFO)) ? 1
                                                                           : 0;
    std::string text = "WebKit";
    if (domain && *domain) text.append(" (").append(domain).append(")");
    text.append(": ").append(message ? message : "");
    if (std::this_thread::get_id() == g_mainThread)
        g_gameLog(level, text.c_str());
    else
    {
        std::lock_guard lock(g_pendingMutex);
        if (g_pending.size() < 256) g_pending.emplace_back(level, std::move(text));
    }
    return G_LOG_WRITER_HANDLED;
}

void FlushLog()
{
    std::vector<std::pair<int, std::string>> lines;
    {
        std::lock_guard lock(g_pendingMutex);
        lines.swap(g_pending);
    }
    if (g_gameLog)
        for (const auto& [level, text] : lines)
            g_gameLog(level, text.c_str());
}

bool StartGtk()
{
    static int started = -1;
    if (started < 0)
    {
        g_mainThread = std::this_thread::get_id();
        g_log_set_writer_func(WriteToGameLog, nullptr, nullptr);
        // No GPU is assumed (CI draws under Xvfb): WebKit composites in software then.
        setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 0);
        setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", 0);
        started = gtk_init_check(nullptr, nullptr) ? 1 : 0;
    }
    return started == 1;
}

void PumpGtk()
{
    for (int i = 0; i < 200 && g_main_context_iteration(nullptr, FALSE); ++i)
    {
    }
    FlushLog();
}

class WebKitView final : public IWebView
{
public:
    WebKitView(int hostX, int hostY, int hostWidth, int hostHeight)
        : m_hostX(hostX), m_hostY(hostY), m_hostWidth(hostWidth), m_hostHeight(hostHeight)
    {
        m_frame = {0, 0, hostWidth, hostHeight};
        m_content = webkit_user_content_manager_new();
        g_signal_connect(m_content, "script-message-received::quindle", G_CALLBACK(OnScriptMessage), this);
        m_view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_user_content_manager(m_content));
        g_signal_connect(m_view, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
        WebKitSettings* settings = webkit_web_view_get_settings(m_view);
        webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
        webkit_settings_set_enable_developer_extras(settings, FALSE);
        // Local pages may not read other files of the machine.
        webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
        webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
        g_signal_connect(m_view, "load-failed", G_CALLBACK(OnLoadFailed), this);
        g_signal_connect(m_view, "load-changed", G_CALLBACK(OnLoadChanged), this);
        g_signal_connect(m_view, "close", G_CALLBACK(OnClose), this);
        g_signal_connect(m_view, "web-process-terminated", G_CALLBACK(OnProcessGone), this);

        m_window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_decorated(GTK_WINDOW(m_window), FALSE);
        gtk_window_set_skip_taskbar_hint(GTK_WINDOW(m_window), TRUE);
        gtk_window_set_keep_above(GTK_WINDOW(m_window), TRUE);
        g_signal_connect(m_window, "delete-event", G_CALLBACK(OnDelete), this);
        g_signal_connect(m_window, "key-press-event", G_CALLBACK(OnKey), this);
        m_overlay = gtk_overlay_new();
        gtk_container_add(GTK_CONTAINER(m_overlay), GTK_WIDGET(m_view));
        m_spinner = gtk_spinner_new();
        gtk_widget_set_halign(m_spinner, GTK_ALIGN_CENTER);
        gtk_widget_set_valign(m_spinner, GTK_ALIGN_CENTER);
        gtk_widget_set_size_request(m_spinner, 48, 48);
        gtk_overlay_add_overlay(GTK_OVERLAY(m_overlay), m_spinner);
        gtk_container_add(GTK_CONTAINER(m_window), m_overlay);
        gtk_widget_show(m_overlay);
        gtk_widget_show(GTK_WIDGET(m_view));
        Place();
    }

    ~WebKitView() override
    {
        m_closing = true;
        if (m_window) gtk_widget_destroy(m_window);
        if (m_content) g_object_unref(m_content);
        PumpGtk();
    }

    void SetFrame(const WebViewFrame& frame) override
    {
        m_frame = frame;
        m_useMargins = false;
        Place();
    }
    void SetMargins(const WebViewMargins& margins) override
    {
        m_margins = margins;
        m_useMargins = true;
        Place();
    }
    void SetToolbarHidden(bool) override {} // this view has no toolbar
    void SetSpinnerWhileLoading(bool on) override { m_spinnerOn = on; }
    void SetWebContentDebugging(bool on) override
    {
        webkit_settings_set_enable_developer_extras(webkit_web_view_get_settings(m_view), on);
    }
    void SetBridgeScope(const sdk::webview::BridgeScope& scope) override
    {
        webkit_user_content_manager_remove_all_scripts(m_content);
        if (m_handler)
            webkit_user_content_manager_unregister_script_message_handler_in_world(m_content, HandlerName,
                                                                                   BridgeWorld);
        m_handler = false;
        if (scope.Empty()) return;
        // WebKit's own address patterns: it decides, page by page as each starts, which get the scripts.
        std::vector<std::string> patterns;
        if (!scope.contentFolder.empty()) patterns.push_back(FileAddress(scope.contentFolder) + "/*");
        for (const std::string& host : scope.httpsHosts)
            patterns.push_back("https://" + host + "/*");
        std::vector<const gchar*> allow;
        for (const std::string& pattern : patterns)
            allow.push_back(pattern.c_str());
        allow.push_back(nullptr);
        std::string world = WorldScript;
        world.replace(world.find("%LIMIT%"), 7, std::to_string(scope.maxMessageBytes));
        WebKitUserScript* inWorld = webkit_user_script_new_for_world(
            world.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
            BridgeWorld, allow.data(), nullptr);
        WebKitUserScript* inPage =
            webkit_user_script_new(PageScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow.data(), nullptr);
        webkit_user_content_manager_add_script(m_content, inWorld);
        webkit_user_content_manager_add_script(m_content, inPage);
        webkit_user_script_unref(inWorld);
        webkit_user_script_unref(inPage);
        m_handler = webkit_user_content_manager_register_script_message_handler_in_world(
            m_content, HandlerName, BridgeWorld);
    }
    void SetApplication(const std::string& name, const std::string& version) override
    {
        webkit_settings_set_user_agent_with_application_details(webkit_web_view_get_settings(m_view),
                                                                name.c_str(), version.c_str());
    }
    void SetLanguage(const std::string& tag) override
    {
        const gchar* languages[] = {tag.c_str(), nullptr};
        webkit_web_context_set_preferred_languages(webkit_web_view_get_context(m_view), languages);
    }
    void Load(const std::string& url) override { webkit_web_view_load_uri(m_view, url.c_str()); }
    std::string PageUrl() const override { return m_page; }
    void Show() override
    {
        Place();
        gtk_widget_show(m_window);
        m_shown = true;
    }
    void Hide() override
    {
        gtk_widget_hide(m_window);
        m_shown = false;
    }
    bool IsShown() const override { return m_shown; }

    void EvaluateScript(const std::string& script,
                        std::function<void(const std::string&, const std::string&)> done) override
    {
        auto* pending = new std::function<void(const std::string&, const std::string&)>(std::move(done));
        // Through the bridge's world: in a page that has no bridge (it moved on meanwhile) the script finds
        // no `__quindleBridge` and never runs.
        const std::string relay =
            "if (!window.__quindleBridge) throw new Error(\"the page shown has no bridge\");"
            "window.__quindleBridge.run(" +
            Quoted(script) + ");";
        webkit_web_view_evaluate_javascript(m_view, relay.c_str(), static_cast<gssize>(relay.size()),
                                            BridgeWorld, nullptr, nullptr, OnScriptDone, pending);
    }

    void Pump() override
    {
        Place();
        PumpGtk();
    }

    std::string Kind() const override { return "webkit"; }

    // The page as shown; false when WebKit gives no picture in time.
    bool Snapshot(int& width, int& height, std::vector<std::uint8_t>& rgba, WebViewFrame& area) override
    {
        area = Area();
        struct Wait
        {
            bool done = false;
            cairo_surface_t* surface = nullptr;
        } wait;
        webkit_web_view_get_snapshot(
            m_view, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, nullptr,
            [](GObject* source, GAsyncResult* result, gpointer data)
            {
                auto* w = static_cast<Wait*>(data);
                w->surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, nullptr);
                w->done = true;
            },
            &wait);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!wait.done && std::chrono::steady_clock::now() < end)
            g_main_context_iteration(nullptr, FALSE);
        if (!wait.surface) return false;
        cairo_surface_flush(wait.surface);
        width = cairo_image_surface_get_width(wait.surface);
        height = cairo_image_surface_get_height(wait.surface);
        const int stride = cairo_image_surface_get_stride(wait.surface);
        const unsigned char* data = cairo_image_surface_get_data(wait.surface);
        rgba.resize(static_cast<std::size_t>(width) * height * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                // Cairo's ARGB32 is premultiplied, stored as B, G, R, A on this little-endian machine.
                const unsigned char* p = data + y * stride + x * 4;
                std::uint8_t* q = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                const int a = p[3];
                auto un = [a](int c)
                { return a ? static_cast<std::uint8_t>(std::min(255, c * 255 / a)) : 0; };
                q[0] = un(p[2]);
                q[1] = un(p[1]);
                q[2] = un(p[0]);
                q[3] = static_cast<std::uint8_t>(a);
            }
        cairo_surface_destroy(wait.surface);
        return true;
    }

    // Where the view stands in window pixels.
    WebViewFrame Area() const
    {
        if (!m_useMargins) return m_frame;
        return {m_margins.left, m_margins.top, std::max(1, m_hostWidth - m_margins.left - m_margins.right),
                std::max(1, m_hostHeight - m_margins.top - m_margins.bottom)};
    }

private:
    void Place()
    {
        const WebViewFrame a = Area();
        gtk_window_move(GTK_WINDOW(m_window), m_hostX + a.x, m_hostY + a.y);
        gtk_window_resize(GTK_WINDOW(m_window), std::max(1, a.width), std::max(1, a.height));
        gtk_widget_set_size_request(GTK_WIDGET(m_view), std::max(1, a.width), std::max(1, a.height));
    }

    static void OnScriptMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer self)
    {
        auto* view = static_cast<WebKitView*>(self);
        JSCValue* value = webkit_javascript_result_get_js_value(result);
        gchar* text = jsc_value_is_string(value) ? jsc_value_to_string(value) : jsc_value_to_json(value, 0);
        const std::string raw = text ? text : "";
        g_free(text);
        if (view->onMessage) view->onMessage(raw);
    }
    // Every navigation asks the game's address rules first; what they refuse never starts. A response the
    // view cannot show (a download) is refused too: nothing is saved or handed to another program.
    static gboolean OnDecidePolicy(WebKitWebView* web, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self)
    {
        auto* view = static_cast<WebKitView*>(self);
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE)
        {
            if (webkit_response_policy_decision_is_mime_type_supported(
                    WEBKIT_RESPONSE_POLICY_DECISION(decision)))
                webkit_policy_decision_use(decision);
            else
                webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
            WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        const std::string to = uri ? uri : "";
        if (to.empty() || !view->allowNavigation || !view->allowNavigation(to))
        {
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
        {
            // The game shows one page at a time: an allowed page asked for in a new window opens here.
            webkit_policy_decision_ignore(decision);
            webkit_web_view_load_uri(web, to.c_str());
            return TRUE;
        }
        webkit_policy_decision_use(decision);
        return TRUE;
    }
    static gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer self)
    {
        auto* view = static_cast<WebKitView*>(self);
        const std::string why = error && error->message ? error->message : "the page could not be loaded";
        // A page that is left before it finished is no error of the page, nor is a response refused above.
        if (error && (g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
                      g_error_matches(error, WEBKIT_POLICY_ERROR,
                                      WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE)))
            return FALSE;
        (void)uri;
        if (view->onLoadError) view->onLoadError(why);
        return TRUE;
    }
    static void OnLoadChanged(WebKitWebView* web, WebKitLoadEvent event, gpointer self)
    {
        auto* view = static_cast<WebKitView*>(self);
        // The page shown is the one committed to: until then the page before it is still the one talking.
        if (event == WEBKIT_LOAD_COMMITTED)
        {
            const gchar* uri = webkit_web_view_get_uri(web);
            view->m_page = uri ? uri : "";
        }
        if (!view->m_spinnerOn) return;
        if (event == WEBKIT_LOAD_STARTED)
        {
            gtk_widget_show(view->m_spinner);
            gtk_spinner_start(GTK_SPINNER(view->m_spinner));
        }
        else if (event == WEBKIT_LOAD_FINISHED)
        {
            gtk_spinner_stop(GTK_SPINNER(view->m_spinner));
            gtk_widget_hide(view->m_spinner);
        }
    }
    // The page's process went away (it crashed, or ran out of memory): the page is gone, which the game
    // treats as the page failing to load.
    static void OnProcessGone(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer self)
    {
        auto* view = static_cast<WebKitView*>(self);
        const char* why = reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "the page used too much memory"
                          : reason == WEBKIT_WEB_PROCESS_CRASHED             ? "the page's process crashed"
                                                                             : "the page's process was ended";
        if (g_gameLog) g_gameLog(3, (std::string("WebKit: ") + why).c_str());
        if (!view->m_closing && view->onLoadError) view->onLoadError(why);
    }
    static void OnClose(WebKitWebView*, gpointer self)
    {
        auto* view = static_cast<WebKitView*>(self);
        if (!view->m_closing && view->onCloseRequest) view->onCloseRequest();
    }
    static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer self)
    {
        OnClose(nullptr, self);
        return TRUE;
    }
    // The back key reaches the page's window while it has the keyboard: it closes the page as in the game.
    static gboolean OnKey(GtkWidget*, GdkEventKey* event, gpointer self)
    {
        if (event->keyval != GDK_KEY_Escape) return FALSE;
        OnClose(nullptr, self);
        return TRUE;
    }
    static void OnScriptDone(GObject* source, GAsyncResult* result, gpointer data)
    {
        auto* done = static_cast<std::function<void(const std::string&, const std::string&)>*>(data);
        GError* error = nullptr;
        JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
        if (*done)
        {
            if (value)
            {
                gchar* text = jsc_value_to_string(value);
                (*done)("0", text ? text : "");
                g_free(text);
            }
            else
                (*done)("1", error && error->message ? error->message : "the script failed");
        }
        if (value) g_object_unref(value);
        if (error) g_error_free(error);
        delete done;
    }

    int m_hostX, m_hostY, m_hostWidth, m_hostHeight;
    WebViewFrame m_frame;
    WebViewMargins m_margins;
    bool m_useMargins = false;
    bool m_spinnerOn = false;
    bool m_shown = false;
    bool m_closing = false;
    bool m_handler = false;
    std::string m_page;
    WebKitUserContentManager* m_content = nullptr;
    WebKitWebView* m_view = nullptr;
    GtkWidget* m_window = nullptr;
    GtkWidget* m_overlay = nullptr;
    GtkWidget* m_spinner = nullptr;
};

} // namespace

extern "C" __attribute__((visibility("default"))) void QuindleSetWebKitLog(LogFn log)
{
    g_gameLog = log;
}

extern "C" __attribute__((visibility("default"))) IWebView* QuindleCreateWebKitView(int x, int y, int width,
                                                                                    int height)
{
    if (!StartGtk()) return nullptr;
    return new WebKitView(x, y, width, height);
}
