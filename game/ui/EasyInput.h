// Feeds the first touch to the world's listeners while the UI keeps the touches that land on it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/ITouchListener.h"
#include "game/core/MonoSingleton.h"

namespace Quindle
{

// A touch on a UI object declared ignored counts as a touch on the world. A completed tap reaches the world
// only while the main screen's group ("Default-0") holds at most one form, and so does the start of a touch
// that lands on the UI: dialogs block taps on the world.
class EasyInput : public MonoSingleton<EasyInput>
{
public:
    static constexpr const char* WorldGroupName = "Default-0";

    // No duplicates; dispatch follows registration order. A listener that is an engine object is dropped
    // once it is destroyed.
    void Register(ITouchListener* listener);
    void UnRegister(ITouchListener* listener);
    void AddIgnoreUI(engine::GameObject* click);
    void RemoveIgnoreUI(engine::GameObject* click);
    bool IsIgnored(const engine::GameObject* go) const;
    int ListenerCount() const { return static_cast<int>(listeners.size()); }
    bool IsPressed() const { return isPressed; }

    // True when nothing of the UI is under the pointer or the topmost hit is ignored.
    bool IsTopHitIgnored() const;

    // The dispatcher if it exists already (for objects going away, which must not make one).
    static EasyInput* Existing() { return s_live.Get(); }

protected:
    void Awake() override { s_live = this; }
    void Update() override;

private:
    struct Entry
    {
        ITouchListener* listener;
        engine::LifeToken life; // empty for listeners that are not engine objects
        bool tracked;
    };
    int WorldFormCount() const;
    template <typename F> void Dispatch(F&& call);

    std::vector<Entry> listeners;
    std::unordered_map<std::int64_t, engine::Ref<engine::GameObject>> ignoreUIs;
    bool isPressed = false;
    static inline engine::Ref<EasyInput> s_live;
};

} // namespace Quindle
