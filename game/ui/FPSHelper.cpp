// Frame-rate readings and their overlay.
#include "game/ui/FPSHelper.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/widgets/FormArt.h"

namespace Quindle
{

namespace
{
// Moves its window by the pointer's movement.
struct DragHandle : engine::Component, engine::ui::IDragHandler, engine::ui::IBeginDragHandler
{
    // Points at the FPSHelper rectangle that LateUpdate places the window from. A drag changes
    // that rectangle, not the transform, which would be overwritten in the same frame.
    FPSHelper::WindowRect* rect = nullptr;
    bool* allow = nullptr;
    void OnBeginDrag(engine::ui::PointerEventData&) override {}
    void OnDrag(engine::ui::PointerEventData& data) override
    {
        if (!rect || (allow && !*allow)) return;
        rect->x += data.delta.x;
        rect->y -= data.delta.y; // the rect counts down from the top
    }
};

// A canvas over everything, one screen pixel a unit.
engine::GameObject* OverlayCanvas(const char* name, int order)
{
    engine::GameObject* canvas = engine::ui::CreateUIObject(name);
    canvas->AddComponent<engine::ui::Canvas>().sortingOrder = order;
    // Drags reach the handles through an event system, so one is made when none is current.
    if (!engine::ui::EventSystem::Current())
        engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    return canvas;
}
} // namespace

engine::Color FPSHelper::HealthColor(float fps)
{
    if (fps >= 30) return engine::Color::green();
    if (fps > 10) return engine::Color::yellow();
    return engine::Color::red();
}

// Anchor and pivot both sit at the top left, and y is negated because the rectangle counts down
// while the UI counts up: {287, 10} lands at (287, -10).
void FPSHelper::Place(engine::GameObject& window, const WindowRect& rect)
{
    auto& rt = engine::ui::RectOf(window);
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetPivot({0, 1});
    rt.SetSizeDelta({rect.width, rect.height});
    rt.SetAnchoredPosition({rect.x, -rect.y});
}

// The handle keeps the addresses of `rect` and allowDrag, so the rectangle passed in must live as
// long as the window; Awake passes members. The label is handed back through the Ref for
// LateUpdate to write to.
engine::GameObject& FPSHelper::MakeWindow(engine::GameObject& canvas, const char* name, WindowRect& rect,
                                          engine::Ref<engine::ui::Text>& label)
{
    engine::GameObject* window = engine::ui::CreateUIObject(name, &canvas.GetTransform());
    Place(*window, rect);
    auto& back = window->AddComponent<RoundedBox>();
    back.color = engine::Color(0.1f, 0.1f, 0.12f, 0.75f);
    back.radius = 8;
    auto& handle = window->AddComponent<DragHandle>();
    handle.rect = &rect;
    handle.allow = &allowDrag;
    engine::GameObject* text = engine::ui::CreateUIObject("Label", &window->GetTransform());
    engine::ui::RectOf(text).SetAnchors({0, 0}, {1, 1});
    engine::ui::RectOf(text).SetSizeDelta({0, 0});
    auto& t = text->AddComponent<engine::ui::Text>();
    t.fontSize = 40;
    t.alignment = engine::ui::TextAnchor::MiddleCenter;
    t.color = engine::Color::white();
    t.horizontalOverflow = true;
    label = &t;
    return *window;
}

void FPSHelper::Awake()
{
    engine::GameObject* canvas = OverlayCanvas("FPS Overlay", OverlayOrder);
    // As a child of the helper, the canvas shares its lifetime and needs no cleanup of its own.
    canvas->GetTransform().SetParent(&GetTransform(), false);
    m_window = &MakeWindow(*canvas, "Window 1s", startRect, m_label);
    m_window60s = &MakeWindow(*canvas, "Window 60s", startRect_60s, m_label60s);
}

// Averages the rates of the single frames rather than dividing frames by time. The interval runs
// in game time: at half speed a one-second reading takes two real seconds. timeLeft starts at 0,
// so the first call already reports, from one frame at most. The caller must reset the counter
// after a true result.
bool FPSHelper::Step(Counter& c, float& fps)
{
    const float dt = engine::Time::DeltaTime();
    c.timeLeft -= dt;
    // A frame that took no game time (the game stands still) says nothing about the frame rate.
    if (dt > 0)
    {
        // Multiplying by the time scale takes it out again: a real frame of 0.02 s at half speed
        // has dt 0.01, and 0.5 / 0.01 gives the true 50.
        c.accum += engine::Time::TimeScale() / dt;
        ++c.frames;
    }
    if (c.timeLeft > 0) return false;
    // No frame may have counted if the first one took no game time; the reading is then 0 instead
    // of a division by zero.
    fps = c.frames > 0 ? c.accum / static_cast<float>(c.frames) : 0.0f;
    return true;
}

void FPSHelper::Update()
{
    float fps = 0;
    if (Step(m_second, fps))
    {
        fpsFormat = engine::Format("{0:F2}FPS", fps);
        color = HealthColor(fps);
        // Logged before the reset below, while the sums of this reading are still there.
        engine::Log::Info(engine::Format("{0}__{1}", m_second.accum, m_second.frames));
        m_second.accum = 0;
        m_second.frames = 0;
        // Starts a full interval again; the time by which the last frame overran is not carried
        // over.
        m_second.timeLeft = m_second.interval;
    }
    if (Step(m_minute, fps))
    {
        fpsFormat_60s = engine::Format("{0:F2}FPS(60s)", fps);
        color_60s = HealthColor(fps);
        m_minute.accum = 0;
        m_minute.frames = 0;
        m_minute.timeLeft = m_minute.interval;
    }
}

void FPSHelper::LateUpdate()
{
    // Drawing: the windows where their rectangles are (a drag moves them), their readings in their colours.
    if (engine::GameObject* w = m_window.Get()) Place(*w, startRect);
    if (engine::GameObject* w = m_window60s.Get()) Place(*w, startRect_60s);
    if (engine::ui::Text* t = m_label.Get())
    {
        t->text = fpsFormat;
        // With updateColor off the reading is drawn white, though Update goes on keeping the
        // health colour.
        t->color = updateColor ? color : engine::Color::white();
    }
    if (engine::ui::Text* t = m_label60s.Get())
    {
        t->text = fpsFormat_60s;
        t->color = updateColor ? color_60s : engine::Color::white();
    }
}

void ShowFPS::Awake()
{
    // One order below the FPSHelper overlay, so its windows draw over these labels where they
    // meet.
    engine::GameObject* canvas = OverlayCanvas("ShowFPS Overlay", FPSHelper::OverlayOrder - 1);
    m_canvas = canvas;
    auto label = [&](const char* name, float width, float right, float top)
    {
        engine::GameObject* go = engine::ui::CreateUIObject(name, &canvas->GetTransform());
        auto& rt = engine::ui::RectOf(go);
        rt.SetAnchors({1, 1}, {1, 1});
        rt.SetPivot({1, 1});
        rt.SetSizeDelta({width, 100});
        // The labels hang from the top right corner, so `right` and `top` are distances inwards
        // and both turn negative.
        rt.SetAnchoredPosition({-right, -top});
        auto& t = go->AddComponent<engine::ui::Text>();
        t.fontSize = 24;
        t.alignment = engine::ui::TextAnchor::UpperRight;
        t.color = engine::Color::white();
        return &t;
    };
    m_label = label("FPS", 150, 10, 30);
    m_delay = label("Delay", 1000, 0, 50);
}

void ShowFPS::Start()
{
    // Without this the first sample would be measured from time 0 and spread its few frames over
    // the whole time since startup.
    lastFrame = engine::Time::RealtimeSinceStartup();
}

void ShowFPS::Update()
{
    mFramer += 1;
    const double now = engine::Time::RealtimeSinceStartup();
    if (now > lastFrame + FrameInternal)
    {
        // Divides by the time that really passed, not by the nominal half second: 33 frames in
        // 0.55 s read as 60.
        fps = static_cast<float>(mFramer / (now - lastFrame));
        mFramer = 0;
        lastFrame = now;
    }
    // The cast cuts the fraction off, so 59.9 shows as 59. Between samples the last value stays
    // up.
    if (engine::ui::Text* t = m_label.Get()) t->text = "FPS:" + std::to_string(static_cast<int>(fps));
    if (engine::ui::Text* t = m_delay.Get()) t->text = isShowUDPDelay ? udpDelayText : std::string();
}

const std::string& ShowFPS::Label() const
{
    // Static, so that the returned reference stays valid when the label is gone.
    static const std::string none;
    const engine::ui::Text* t = m_label.Get();
    return t ? t->text : none;
}

void ShowFPS::OnDestroy()
{
    // The canvas was made without a parent, so it would outlive this component if it were not
    // destroyed here.
    if (engine::GameObject* canvas = m_canvas.Get()) engine::Destroy(canvas);
}

} // namespace Quindle
