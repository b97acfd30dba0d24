// The runner's loop: clock, window events, input scripts, drawing, and the files written at exit.
#include "engine/app/Application.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/app/RunReport.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/storage/Preferences.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace engine
{

Application::Application(RunOptions options) : m_options(std::move(options)) {}

Application::~Application()
{
    for (int id : m_reportSections) RunReport::RemoveSection(id);
    if (m_engine) m_engine->Quit();
    m_engine.reset();
    m_renderer.reset();
    Http::Shutdown();
    Preferences::Close();
}

std::string Application::DefaultDataDir()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/quindle";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/quindle";
    return "quindle-data";
}

bool Application::Open(std::string& error)
{
    m_dataDir = m_options.dataDir.empty() ? DefaultDataDir() : m_options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(m_dataDir, ec);
    if (ec)
    {
        error = "cannot create the data folder " + m_dataDir + ": " + ec.message();
        return false;
    }
    if (m_options.headless)
    {
        m_renderer = render::SdlRenderBackend::CreateOffscreen(m_options.width, m_options.height, &error);
    }
    else
    {
        // SDL falls back to its offscreen driver when nothing can show a window; that is no display.
        const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        {
            const char* driver = SDL_GetCurrentVideoDriver();
            const std::string name = driver ? driver : "";
            const bool asked = wanted && name == wanted;
            if (!asked && (name == "offscreen" || name == "dummy" || name == "evdev"))
            {
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
                error = "no display was found; run with --headless to draw offscreen";
                return false;
            }
        }
        render::WindowOptions w;
        w.width = m_options.width;
        w.height = m_options.height;
        auto window = render::SdlRenderBackend::CreateWindowed(w, &error);
        if (!window)
        {
            error = "no display could be opened (" + error + "); run with --headless to draw offscreen";
            return false;
        }
        window->SetKeepLastFrame(!m_options.screenshot.empty());
        // The game lays out for the window's size; the drawable may be larger on high-DPI screens.
        window->SetLogicalSize(m_options.width, m_options.height);
        m_renderer = std::move(window);
        m_windowed = true;
    }
    if (!m_renderer) return false;
    Screen::SetSize(m_options.width, m_options.height);

    if (!m_options.inputFile.empty())
    {
        if (!InputScript::Load(m_options.inputFile, m_options.height, m_script, error)) return false;
        m_hasScript = true;
    }

    // A store that cannot be opened is reported by the store itself; the game then keeps its
    // preferences in memory for this run rather than refusing to start.
    if (!Preferences::Open(m_dataDir)) Log::Warning("Preferences are kept in memory only for this run");

    m_engine = std::make_unique<Engine>();
    m_engine->AddHook(FramePhase::BeforeFrame, [] { Http::Pump(); });
    m_engine->AddHook(FramePhase::Draw, [this] { Draw(); });
    m_reportSections.push_back(RunReport::AddSection("frames", [this] { return nlohmann::json(m_frames); }));
    m_reportSections.push_back(RunReport::AddSection("scenes", [this] {
        nlohmann::json scenes = nlohmann::json::array();
        if (m_engine)
            for (int i = 0; i < m_engine->Scenes().SceneCount(); ++i)
                scenes.push_back(m_engine->Scenes().GetSceneAt(i)->GetName());
        return scenes;
    }));
    return true;
}

void Application::Draw()
{
    Camera* camera = Camera::Main();
    m_renderer->BeginFrame(camera ? camera->backgroundColor : Color::black());
    DrawWorld(*m_renderer);
    if (drawOverlay) drawOverlay(*m_renderer);
    m_renderer->EndFrame();
}

bool Application::PumpWindowEvents()
{
    SDL_Event e;
    auto toScreen = [this](int x, int y) {
        return Vector2{static_cast<float>(x), static_cast<float>(m_options.height - y)};
    };
    while (SDL_PollEvent(&e))
    {
        switch (e.type)
        {
        case SDL_QUIT: return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                Input::Inject({e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
                               0, toScreen(e.button.x, e.button.y)});
            break;
        case SDL_MOUSEMOTION: Input::Inject({InputEvent::Kind::PointerMove, 0, toScreen(e.motion.x, e.motion.y)}); break;
        case SDL_MOUSEWHEEL:
        {
            InputEvent ev{InputEvent::Kind::Scroll};
            ev.scroll = static_cast<float>(e.wheel.y);
            Input::Inject(ev);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        {
            if (e.key.repeat) break;
            const SDL_Keycode k = e.key.keysym.sym;
            KeyCode code = KeyCode::None;
            if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) code = KeyCode::Escape;
            else if (k == SDLK_RETURN) code = KeyCode::Return;
            else if (k == SDLK_SPACE) code = KeyCode::Space;
            else if (k == SDLK_BACKSPACE) code = KeyCode::Backspace;
            else if (k == SDLK_F1) code = KeyCode::F1;
            else if (k >= SDLK_a && k <= SDLK_z) code = static_cast<KeyCode>(k);
            else if (k >= SDLK_0 && k <= SDLK_9) code = static_cast<KeyCode>(k);
            if (code != KeyCode::None)
                Input::Inject({e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, 0, {}, code});
            break;
        }
        case SDL_TEXTINPUT:
        {
            InputEvent ev{InputEvent::Kind::Text};
            ev.text = e.text.text;
            Input::Inject(ev);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) m_engine->SetApplicationFocus(true);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) m_engine->SetApplicationFocus(false);
            else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) m_engine->SetApplicationPaused(true);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED && m_engine->IsApplicationPaused())
                m_engine->SetApplicationPaused(false);
            break;
        default: break;
        }
    }
    return true;
}

int Application::Run()
{
    using Clock = std::chrono::steady_clock;
    const double fixedDt = m_options.dt > 0 ? m_options.dt : (m_windowed ? 0.0 : 1.0 / 60.0);
    auto last = Clock::now();
    while (m_options.frames < 0 || m_frames < m_options.frames)
    {
        if (m_windowed && !PumpWindowEvents()) break;
        double dt = fixedDt;
        if (dt <= 0)
        {
            const auto now = Clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
            if (m_frames == 0 || dt <= 0) dt = 1.0 / 60.0;
        }
        if (m_hasScript) m_script.Play(m_engine->GetTime().realtimeSinceStartup + dt);
        m_engine->Step(dt);
        ++m_frames;
        if (m_engine->QuitRequested()) break;
    }
    int status = 0;
    if (!m_options.screenshot.empty())
    {
        std::filesystem::path p(m_options.screenshot);
        if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
        if (!m_renderer->SavePNG(m_options.screenshot))
        {
            Log::Error("The screenshot could not be written to " + m_options.screenshot);
            status = 1;
        }
    }
    if (!m_options.reportFile.empty())
    {
        std::string error;
        if (!RunReport::Write(m_options.reportFile, error))
        {
            Log::Error(error);
            status = 1;
        }
    }
    m_engine->Quit();
    return status;
}

} // namespace engine
