// The runner's loop: clock, window events, input scripts, drawing, and the files written at exit.
#include "engine/app/Application.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <SDL.h>

#include "engine/app/NativeWindow.h"
#include "engine/app/RunReport.h"
#include "engine/app/SdlPlatform.h"
#include "engine/app/Url.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/ImageDecodeQueue.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Calendar.h"
#include "engine/ui/UISystem.h"

namespace engine
{

Application::Application(RunOptions options) : m_options(std::move(options)) {}

Application::~Application()
{
    for (int id : m_reportSections)
        RunReport::RemoveSection(id);
    if (m_options.headless) Url::SetOpener(nullptr);
    if (m_engine) m_engine->Quit();
    if (m_options.gameClock) Calendar::SetClock(nullptr);
    m_engine.reset();
    m_audio.reset();
    NativeWindow::Set(nullptr);
    m_renderer.reset();
    Http::Shutdown();
    // A picture still being decoded is finished before the libraries it uses are torn down with the process.
    render::ImageDecodeQueue::Shutdown();
    Preferences::Close();
}

std::string Application::DefaultDataDir()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/quindle";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/quindle";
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
        // Nobody sits at a headless run: a tapped link must not start a browser on the machine running it.
        Url::SetOpener(
            [](const std::string& url)
            {
                Log::Info("Headless run: the address " + url + " is not opened");
                return false;
            });
    }
    else
    {
        std::string reason;
        if (!SdlPlatform::DisplayAvailable(&reason))
        {
            error = "no display was found (" + reason + "); run with --headless to draw offscreen";
            return false;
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
        SDL_Window* sdlWindow = window->GetWindow();
        NativeWindow::Set(
            [sdlWindow]
            {
                NativeWindow::Geometry g;
                SDL_GetWindowPosition(sdlWindow, &g.x, &g.y);
                SDL_GetWindowSize(sdlWindow, &g.width, &g.height);
                return g;
            });
        m_renderer = std::move(window);
        m_platform = std::make_unique<SdlPlatform>();
        m_windowed = true;
        m_window = sdlWindow;
        if (m_options.fullscreen) SetFullscreen(true);
    }
    if (!m_renderer) return false;
    if (!m_options.headless)
    {
        std::string audioError;
        m_audio = audio::SdlAudioBackend::Create({}, &audioError);
        // A machine without a sound device still plays, silently.
        if (!m_audio) Log::Warning("No sound: " + audioError);
    }
    if (!m_audio) m_audio = std::make_unique<audio::NullAudioBackend>();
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
    if (m_options.gameClock)
    {
        // From a whole second, so that two runs of the same frames cross each second at the same frame.
        const std::int64_t start = Calendar::DeviceUnixMilliseconds() / 1000 * 1000;
        Calendar::SetClock(
            [this, start] {
                return start + static_cast<std::int64_t>(
                                   std::llround(m_engine->GetTime().realtimeSinceStartup * 1000));
            });
    }
    m_engine->AddHook(FramePhase::BeforeFrame,
                      [this]
                      {
                          Http::Pump();
                          m_audio->Update(m_engine->GetTime().unscaledDeltaTime);
                      });
    m_engine->AddHook(FramePhase::Draw, [this] { Draw(); });
    m_reportSections.push_back(RunReport::AddSection("frames", [this] { return nlohmann::json(m_frames); }));
    m_reportSections.push_back(
        RunReport::AddSection("preferences",
                              []
                              {
                                  const PreferenceStore& store = Preferences::Current();
                                  return nlohmann::json{{"file", store.Path().string()},
                                                        {"inMemoryOnly", !store.IsOpen()},
                                                        {"readOnly", store.ReadOnly()},
                                                        {"problem", store.Problem()},
                                                        {"notice", store.Notice()},
                                                        {"saveFailures", store.SaveFailures()},
                                                        {"lastSaveProblem", store.LastSaveProblem()}};
                              }));
    m_reportSections.push_back(
        RunReport::AddSection("scenes",
                              [this]
                              {
                                  nlohmann::json scenes = nlohmann::json::array();
                                  if (m_engine)
                                      for (int i = 0; i < m_engine->Scenes().SceneCount(); ++i)
                                          scenes.push_back(m_engine->Scenes().GetSceneAt(i)->GetName());
                                  return scenes;
                              }));
    return true;
}

void Application::SetFullscreen(bool fullscreen)
{
    if (!m_window || fullscreen == Fullscreen()) return;
    // The desktop's own mode: no change of the screen's resolution, and the renderer's fixed size
    // letterboxes the game into whatever the window becomes.
    if (SDL_SetWindowFullscreen(m_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("The window could not ") +
                     (fullscreen ? "fill the screen: " : "leave the full screen: ") + SDL_GetError());
}

bool Application::Fullscreen() const
{
    return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool Application::ShotDue(int frame) const
{
    return m_nextShot < m_options.screenshotsAt.size() && m_options.screenshotsAt[m_nextShot].first == frame;
}

bool Application::SaveShot(const std::string& file)
{
    std::filesystem::path p(file);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    if (SaveScreenshot(file)) return true;
    Log::Error("The screenshot could not be written to " + file);
    return false;
}

void Application::Draw()
{
    // Drawing never changes the game, and headless nobody sees a frame but the screenshot: skip the
    // software rasterising of every frame before the last.
    if (m_options.headless && m_options.frames > 0 && m_frames + 1 < m_options.frames && !m_drawAnyway &&
        !ShotDue(m_frames + 1))
        return;
    Camera* camera = Camera::Main();
    m_renderer->BeginFrame(camera ? camera->backgroundColor : Color::black());
    if (!ui::UISystem::HidesWorld()) DrawWorld(*m_renderer);
    ui::UISystem::Draw(*m_renderer);
    if (drawOverlay) drawOverlay(*m_renderer);
    m_renderer->EndFrame();
}

bool Application::SaveScreenshot(const std::string& file)
{
    if (!NativeWindow::HasScreenshotPainters()) return m_renderer->SavePNG(file);
    // A native view over the window (a web page) is not in the renderer's frame: it paints itself on.
    render::Image frame;
    if (!m_renderer->ReadLastFrame(frame)) return false;
    NativeWindow::PaintScreenshot(frame);
    std::string error;
    if (!frame.SavePNG(file, &error))
    {
        Log::Error(error);
        return false;
    }
    return true;
}

bool Application::PumpWindowEvents()
{
    m_events.clear();
    m_platform->SetPointerSpace(m_renderer->GetDrawSize());
    m_platform->PollEvents(m_events);
    // Draw coordinates have y down; input has its origin at the bottom left.
    const float height = static_cast<float>(m_renderer->GetDrawSize().y);
    for (const PlatformEvent& e : m_events)
    {
        InputEvent in;
        in.pointerId = e.pointerId;
        in.position = {e.position.x, height - e.position.y};
        in.key = e.key;
        switch (e.type)
        {
        case PlatformEventType::Quit:
            return false;
        case PlatformEventType::PointerDown:
        case PlatformEventType::PointerUp:
        case PlatformEventType::PointerMove:
            if (e.button != 0) break;
            in.kind = e.type == PlatformEventType::PointerDown ? InputEvent::Kind::PointerDown
                      : e.type == PlatformEventType::PointerUp ? InputEvent::Kind::PointerUp
                                                               : InputEvent::Kind::PointerMove;
            Input::Inject(in);
            break;
        case PlatformEventType::KeyDown:
        case PlatformEventType::KeyUp:
            if (e.repeat) break;
            // F11 belongs to the window, as in every desktop program; the game never sees it.
            if (e.key == KeyCode::F11)
            {
                if (e.type == PlatformEventType::KeyDown) SetFullscreen(!Fullscreen());
                break;
            }
            in.kind =
                e.type == PlatformEventType::KeyDown ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            Input::Inject(in);
            break;
        case PlatformEventType::TextInput:
            in.kind = InputEvent::Kind::Text;
            in.text = e.text;
            Input::Inject(in);
            break;
        case PlatformEventType::FocusGained:
            m_engine->SetApplicationFocus(true);
            break;
        case PlatformEventType::FocusLost:
            m_engine->SetApplicationFocus(false);
            break;
        case PlatformEventType::Paused:
            m_engine->SetApplicationPaused(true);
            break;
        case PlatformEventType::Resumed:
            m_engine->SetApplicationPaused(false);
            break;
        case PlatformEventType::WindowResized:
            break;
        case PlatformEventType::Wheel:
            // The wheel turns where the pointer is: the mouse's last move placed it.
            in.kind = InputEvent::Kind::Scroll;
            in.scroll = e.wheel;
            Input::Inject(in);
            break;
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
        // The screenshots of earlier frames, as the frame just drawn.
        for (; m_nextShot < m_options.screenshotsAt.size() &&
               m_options.screenshotsAt[m_nextShot].first <= m_frames;
             ++m_nextShot)
            if (m_options.screenshotsAt[m_nextShot].first == m_frames)
                SaveShot(m_options.screenshotsAt[m_nextShot].second);
        if (m_engine->QuitRequested()) break;
    }
    int status = m_engine->ExitStatus();
    if (!m_options.screenshot.empty())
    {
        // The game ended before the last frame it was given: draw the frame it ended on.
        if (m_options.headless && m_options.frames > 0 && m_frames < m_options.frames)
        {
            m_drawAnyway = true;
            Draw();
        }
        if (!SaveShot(m_options.screenshot)) status = 1;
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
