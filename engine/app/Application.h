// The desktop application: window or offscreen frame, the frame loop, input, screenshot and report.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/app/InputScript.h"
#include "engine/app/PlatformEvent.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderBackend.h"

struct SDL_Window;

namespace engine
{

class SdlPlatform;

class Application
{
public:
    explicit Application(RunOptions options);
    ~Application();

    // Opens the window (or the offscreen frame) and the data folder. False, with a message, when it cannot.
    bool Open(std::string& error);
    // Runs frames until the window closes, the game quits or --frames are done; returns the exit status.
    int Run();

    Engine& GetEngine() { return *m_engine; }
    render::RenderBackend& Renderer() { return *m_renderer; }
    audio::AudioBackend& Audio() { return *m_audio; }
    const RunOptions& Options() const { return m_options; }
    const std::string& DataDir() const { return m_dataDir; }

    // The window on the whole screen, or back in its frame; the game keeps its size and shape, with bars
    // where the screen's shape differs. Nothing happens without a window.
    void SetFullscreen(bool fullscreen);
    bool Fullscreen() const;

    // Drawn after the world, each frame (the UI).
    std::function<void(render::RenderBackend&)> drawOverlay;

    // The folder for saves and logs when --data-dir is not given.
    static std::string DefaultDataDir();

private:
    bool PumpWindowEvents();
    // The last frame drawn into a PNG file, with any native view over the window painted on.
    bool SaveScreenshot(const std::string& file);
    void Draw();

    RunOptions m_options;
    std::string m_dataDir;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<render::RenderBackend> m_renderer;
    std::unique_ptr<SdlPlatform> m_platform;
    std::unique_ptr<audio::AudioBackend> m_audio;
    std::vector<PlatformEvent> m_events;
    InputScript m_script;
    bool m_hasScript = false;
    bool m_windowed = false;
    SDL_Window* m_window = nullptr;
    bool m_drawAnyway = false;
    std::size_t m_nextShot = 0; // the next of the options' earlier screenshots
    bool ShotDue(int frame) const;
    bool SaveShot(const std::string& file);
    std::vector<int> m_reportSections;
    int m_frames = 0;
};

} // namespace engine
