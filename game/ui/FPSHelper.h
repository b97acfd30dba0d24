// Diagnostic frame-rate overlays: two draggable readings (the last second and the last minute) and a corner
// label.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Text.h"
#include "game/core/MonoSingleton.h"

namespace Quindle
{

// Drawn on a canvas of its own above everything, in screen pixels; it stays across scenes once made.
class FPSHelper : public MonoSingleton<FPSHelper>
{
public:
    static constexpr int OverlayOrder = 32000;

    // GUI pixels from the top left of the screen.
    struct WindowRect
    {
        float x, y, width, height;
    };
    WindowRect startRect{287, 10, 225, 100};
    WindowRect startRect_60s{512, 10, 308, 100};
    bool updateColor = true;
    bool allowDrag = true;
    engine::Color color = engine::Color::white();
    engine::Color color_60s = engine::Color::white();

    // Only makes sure the overlay exists.
    void Init() {}

    const std::string& Reading() const { return fpsFormat; }
    const std::string& Reading60s() const { return fpsFormat_60s; }
    // Green from 30 on, yellow above 10, red otherwise.
    static engine::Color HealthColor(float fps);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct Counter
    {
        float interval;
        float accum = 0;
        int frames = 0;
        float timeLeft = 0;
    };
    // Adds this frame; true when a reading is due, with its frames per second.
    static bool Step(Counter& c, float& fps);
    engine::GameObject& MakeWindow(engine::GameObject& canvas, const char* name, WindowRect& rect,
                                   engine::Ref<engine::ui::Text>& label);
    void Place(engine::GameObject& window, const WindowRect& rect);

    Counter m_second{1.0f};
    Counter m_minute{60.0f};
    std::string fpsFormat;
    std::string fpsFormat_60s;
    engine::Ref<engine::GameObject> m_window, m_window60s;
    engine::Ref<engine::ui::Text> m_label, m_label60s;
};

// A frame-rate label in the top right corner of a scene, sampled every half second of real time, with an
// optional second line below it.
class ShowFPS : public engine::Component
{
public:
    static constexpr float FrameInternal = 0.5f;

    bool isShowUDPDelay = false;
    std::string udpDelayText;

    float Fps() const { return fps; }
    const std::string& Label() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float fps = 0;
    float mFramer = 0;
    double lastFrame = 0;
    engine::Ref<engine::GameObject> m_canvas;
    engine::Ref<engine::ui::Text> m_label, m_delay;
};

} // namespace Quindle
