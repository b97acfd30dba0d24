// The primary pointer and the back key as game events: press, release, double click, drags, slides, hold,
// escape.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "game/core/Delegate.h"
#include "game/core/MonoSingleton.h"

namespace Quindle
{

// A multicast event; listeners are called in subscription order. Subscribing and unsubscribing swap the
// list, so they may happen from any thread and during a call.
template <typename... Args> class InputCallbacks
{
public:
    using Callback = Delegate<Args...>;

    void Subscribe(Callback callback)
    {
        std::lock_guard lock(m_mutex);
        auto next = std::make_shared<std::vector<Callback>>(*m_list);
        next->push_back(std::move(callback));
        m_list = std::move(next);
    }
    // Removing one that is not subscribed does nothing.
    void Unsubscribe(const Callback& callback)
    {
        std::lock_guard lock(m_mutex);
        auto next = std::make_shared<std::vector<Callback>>(*m_list);
        for (auto it = next->begin(); it != next->end(); ++it)
            if (*it == callback)
            {
                next->erase(it);
                break;
            }
        m_list = std::move(next);
    }
    void Invoke(Args... args) const
    {
        std::shared_ptr<const std::vector<Callback>> list;
        {
            std::lock_guard lock(m_mutex);
            list = m_list;
        }
        for (const Callback& c : *list)
            c(args...);
    }
    int Count() const
    {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(m_list->size());
    }

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<const std::vector<Callback>> m_list = std::make_shared<std::vector<Callback>>();
};

class InputManager : public MonoSingleton<InputManager>
{
public:
    static constexpr float DoubleClickInterval = 0.35f;
    static constexpr int DoubleClickDistance = 20;
    static constexpr float SlideDistance = 50.0f;

    InputCallbacks<> mouseDown;                 // a press that is neither a double click nor over the UI
    InputCallbacks<> mouseUp;                   // a release
    InputCallbacks<> doubleClick;               // a second press close in time and place
    InputCallbacks<> mouseDragStart;            // the pointer left the slide circle soon after the press
    InputCallbacks<engine::Vector2> mouseDrag;  // movement of this frame, pixels
    InputCallbacks<engine::Vector2> mouseSlide; // unit direction of a quick flick, at release
    InputCallbacks<> mouseHover;                // every frame while held
    InputCallbacks<> escapeClick;               // the back key

    // Switches all events and queries off or on.
    void SetEnable(bool iEnable) { SetEnabled(iEnable); }
    // Only makes sure the manager exists.
    void Init() {}

    bool GetKey(engine::KeyCode iCode) const;
    bool GetKeyDown(engine::KeyCode iCode) const;
    bool GetKeyUp(engine::KeyCode iCode) const;
    // The pointer in screen pixels; (0, 0, 0) while disabled, which also forgets the press position.
    engine::Vector3 mousePosition();
    // The current touches; null while disabled.
    const std::vector<engine::Touch>* touchs() const;
    float mouseScrollWheelAxis() const;
    // Movement of the first touch since the last frame; call it only while there is a touch.
    engine::Vector2 GetMoveDelta() const;

protected:
    void Update() override;
    void LateUpdate() override;

private:
    bool DoubleClickTest();
    bool SlideTest(engine::Vector2& direction) const;
    bool PointerOverUI() const;

    engine::Vector2 pressPosition;
    float lastPressTime = 0;
    engine::Vector2 lastFramePosition;
    bool isDragging = false;
};

} // namespace Quindle
