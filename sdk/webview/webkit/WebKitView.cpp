// The web view of a desktop run: WebKitGTK in an offscreen GTK window, its picture handed to the game to
// draw in its own frame and the player's input handed back to it. Pages of the view's bridge scope talk to
// the game through `quindle.send(name, args)` and a message handler of the bridge's own script world; the
// game's replies run as page script of those pages only. Every navigation goes through the game's address
// rules (allowNavigation).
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
    WebKitView(int screenWidth, int screenHeight) : m_screenWidth(screenWidth), m_screenHeight(screenHeight)
    {
        m_frame = {0, 0, screenWidth, screenHeight};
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

        // Drawn offscreen: the game shows the picture inside its own frame, wherever its window is, at any
        // size, on any display server, in its screenshots, and under its own toasts.
        m_window = gtk_offscreen_window_new();
        g_signal_connect(m_window, "damage-event", G_CALLBACK(OnDamage), this);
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
        if (m_picture) cairo_surface_destroy(m_picture);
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
    void SetZoom(double zoom) override { webkit_web_view_set_zoom_level(m_view, zoom); }
    void Load(const std::string& url) override { webkit_web_view_load_uri(m_view, url.c_str()); }
    std::string PageUrl() const override { return m_page; }
    void Show() override
    {
        Place();
        gtk_widget_show(m_window);
        m_shown = true;
        m_damaged = m_wholeDamaged = true;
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

    bool DrawsInGame() const override { return true; }

    // The offscreen window's picture (a surface of the display, read back), in the game's RGBA: only what
    // WebKit drew again since the last picture (a caret's blink, a spinner, a button) is read back and
    // converted, the whole page only when it moved or changed size.
    bool TakePicture(int& width, int& height, std::vector<std::uint8_t>& rgba, WebViewFrame* changed) override
    {
        if (!m_shown || !m_damaged) return false;
        cairo_surface_t* shown = gtk_offscreen_window_get_surface(GTK_OFFSCREEN_WINDOW(m_window));
        const WebViewFrame a = Area();
        if (!shown || a.width <= 0 || a.height <= 0) return false;
        const std::size_t bytes = static_cast<std::size_t>(a.width) * a.height * 4;
        if (!m_picture || cairo_image_surface_get_width(m_picture) != a.width ||
            cairo_image_surface_get_height(m_picture) != a.height)
        {
            if (m_picture) cairo_surface_destroy(m_picture);
            m_picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, a.width, a.height);
            m_wholeDamaged = true;
        }
        if (rgba.size() != bytes)
        {
            rgba.assign(bytes, 0);
            m_wholeDamaged = true;
        }
        int x0 = 0, y0 = 0, x1 = a.width, y1 = a.height;
        if (!m_wholeDamaged)
        {
            x0 = std::clamp(m_damage.x, 0, a.width);
            y0 = std::clamp(m_damage.y, 0, a.height);
            x1 = std::clamp(m_damage.x + m_damage.width, 0, a.width);
            y1 = std::clamp(m_damage.y + m_damage.height, 0, a.height);
        }
        m_damaged = m_wholeDamaged = false;
        m_damage = {0, 0, 0, 0};
        if (x1 <= x0 || y1 <= y0) return false;
        cairo_t* cr = cairo_create(m_picture);
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, shown, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(m_picture);
        width = a.width;
        height = a.height;
        const int stride = cairo_image_surface_get_stride(m_picture);
        const unsigned char* data = cairo_image_surface_get_data(m_picture);
        for (int y = y0; y < y1; ++y)
        {
            const unsigned char* p =
                data + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x0) * 4;
            std::uint8_t* q = &rgba[(static_cast<std::size_t>(y) * width + x0) * 4];
            for (int x = x0; x < x1; ++x, p += 4, q += 4)
            {
                // Cairo's ARGB32 is premultiplied B, G, R, A on this little-endian machine; a page is opaque
                // but for its edges.
                const int alpha = p[3];
                if (alpha == 255)
                {
                    q[0] = p[2];
                    q[1] = p[1];
                    q[2] = p[0];
                }
                else
                {
                    auto un = [alpha](int c)
                    { return alpha ? static_cast<std::uint8_t>(std::min(255, c * 255 / alpha)) : 0; };
                    q[0] = un(p[2]);
                    q[1] = un(p[1]);
                    q[2] = un(p[0]);
                }
                q[3] = static_cast<std::uint8_t>(alpha);
            }
        }
        if (changed) *changed = {x0, y0, x1 - x0, y1 - y0};
        return true;
    }

    void SendClick(int x, int y) override
    {
        for (const GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE})
        {
            GdkEvent* event = NewEvent(type, GdkPointer());
            event->button.x = event->button.x_root = x;
            event->button.y = event->button.y_root = y;
            event->button.button = 1;
            event->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
            Deliver(event);
        }
    }
    void SendScroll(int x, int y, double dx, double dy) override
    {
        GdkEvent* event = NewEvent(GDK_SCROLL, GdkPointer());
        event->scroll.x = event->scroll.x_root = x;
        event->scroll.y = event->scroll.y_root = y;
        event->scroll.direction = GDK_SCROLL_SMOOTH;
        // A smooth scroll's unit is a line of WebKit's, 40 pixels of the page.
        event->scroll.delta_x = dx / 40.0;
        event->scroll.delta_y = dy / 40.0;
        Deliver(event);
    }
    void SendKey(Key key) override
    {
        static constexpr guint keyvals[] = {GDK_KEY_BackSpace, GDK_KEY_Delete,  GDK_KEY_Return,
                                            GDK_KEY_Tab,       GDK_KEY_Left,    GDK_KEY_Right,
                                            GDK_KEY_Up,        GDK_KEY_Down,    GDK_KEY_Home,
                                            GDK_KEY_End,       GDK_KEY_Page_Up, GDK_KEY_Page_Down};
        PressKey(keyvals[static_cast<int>(key)]);
    }
    void SendText(const std::string& utf8) override
    {
        const gchar* end = nullptr;
        if (!g_utf8_validate(utf8.c_str(), static_cast<gssize>(utf8.size()), &end)) return;
        for (const gchar* p = utf8.c_str(); *p; p = g_utf8_next_char(p))
            PressKey(gdk_unicode_to_keyval(g_utf8_get_char(p)));
    }
    void SetScreenSize(int width, int height) override
    {
        if (width == m_screenWidth && height == m_screenHeight) return;
        m_screenWidth = width;
        m_screenHeight = height;
        Place();
    }

    // Where the view stands in the game's screen pixels.
    WebViewFrame Area() const
    {
        if (!m_useMargins) return m_frame;
        return {m_margins.left, m_margins.top, std::max(1, m_screenWidth - m_margins.left - m_margins.right),
                std::max(1, m_screenHeight - m_margins.top - m_margins.bottom)};
    }

private:
    void Place()
    {
        const WebViewFrame a = Area();
        if (a.width == m_placed.width && a.height == m_placed.height) return;
        m_placed = a;
        gtk_widget_set_size_request(GTK_WIDGET(m_view), std::max(1, a.width), std::max(1, a.height));
        gtk_window_resize(GTK_WINDOW(m_window), std::max(1, a.width), std::max(1, a.height));
        m_damaged = m_wholeDamaged = true;
    }

    GdkDevice* GdkPointer() const
    {
        return gdk_seat_get_pointer(gdk_display_get_default_seat(gtk_widget_get_display(m_window)));
    }
    GdkDevice* GdkKeyboard() const
    {
        return gdk_seat_get_keyboard(gdk_display_get_default_seat(gtk_widget_get_display(m_window)));
    }
    // An event of the page's own window, as a device of the display would have sent it.
    GdkEvent* NewEvent(GdkEventType type, GdkDevice* device) const
    {
        GdkEvent* event = gdk_event_new(type);
        event->any.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(m_view))));
        event->any.send_event = TRUE;
        if (device) gdk_event_set_device(event, device);
        return event;
    }
    void Deliver(GdkEvent* event)
    {
        // Event times must move on, or WebKit takes two clicks for a double click.
        const guint32 now = static_cast<guint32>(g_get_monotonic_time() / 1000);
        switch (event->type)
        {
        case GDK_BUTTON_PRESS:
        case GDK_BUTTON_RELEASE:
            event->button.time = now;
            break;
        case GDK_SCROLL:
            event->scroll.time = now;
            break;
        case GDK_KEY_PRESS:
        case GDK_KEY_RELEASE:
            event->key.time = now;
            break;
        default:
            break;
        }
        if (m_shown) gtk_widget_event(GTK_WIDGET(m_view), event);
        gdk_event_free(event);
    }
    void PressKey(guint keyval)
    {
        if (!keyval) return;
        guint16 code = 0;
        GdkKeymapKey* keys = nullptr;
        gint count = 0;
        if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gtk_widget_get_display(m_window)),
                                              keyval, &keys, &count) &&
            count > 0)
            code = static_cast<guint16>(keys[0].keycode);
        g_free(keys);
        for (const GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE})
        {
            GdkEvent* event = NewEvent(type, GdkKeyboard());
            event->key.keyval = keyval;
            event->key.hardware_keycode = code;
            Deliver(event);
        }
    }
    static gboolean OnDamage(GtkWidget*, GdkEvent* event, gpointer self)
    {
        auto* view = static_cast<WebKitView*>(self);
        const GdkRectangle area = event->expose.area;
        if (!view->m_damaged || view->m_damage.width <= 0 || view->m_damage.height <= 0)
            view->m_damage = area;
        else
            gdk_rectangle_union(&view->m_damage, &area, &view->m_damage);
        view->m_damaged = true;
        return FALSE;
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

    int m_screenWidth, m_screenHeight;
    WebViewFrame m_frame;
    WebViewFrame m_placed{0, 0, -1, -1};
    bool m_damaged = true;
    bool m_wholeDamaged = true;
    GdkRectangle m_damage{0, 0, 0, 0};
    cairo_surface_t* m_picture = nullptr;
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

extern "C" __attribute__((visibility("default"))) IWebView* QuindleCreateWebKitView(int screenWidth,
                                                                                    int screenHeight)
{
    if (!StartGtk()) return nullptr;
    return new WebKitView(screenWidth, screenHeight);
}
