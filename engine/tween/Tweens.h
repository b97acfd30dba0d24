// The game's entry to tweening: makes tweens and sequences on the current manager, kills and completes.
#pragma once

#include <string_view>

#include "engine/tween/TweenManager.h"

namespace engine
{

// Static shortcuts to one manager: a process-wide one unless another is made current.
class Tweens
{
public:
    template <typename T> using Getter = TweenManager::Getter<T>;
    template <typename T> using Setter = TweenManager::Setter<T>;

    // Looked up again by every shortcut below, so a change of manager takes effect from the next
    // call. SetManager stores just the pointer: the caller keeps the manager alive for as long as
    // it is current.
    static TweenManager& Manager();
    // Makes `manager` current (nullptr goes back to the process-wide one).
    static void SetManager(TweenManager* manager);

    // The getter and setter are taken by value and moved on, so the caller's own copies are
    // untouched.
    template <typename T> static Tween To(Getter<T> getter, Setter<T> setter, T end, float duration)
    {
        return Manager().To<T>(std::move(getter), std::move(setter), end, duration);
    }
    static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate)
    {
        return Manager().Float(from, to, duration, std::move(onUpdate));
    }
    // The return type is qualified because this function's name hides the type of the same name
    // inside the class.
    static engine::Sequence Sequence() { return Manager().NewSequence(); }

    // Passes time to the current manager alone; one that was replaced gets none from here.
    static void Update(float deltaTime, float unscaledDeltaTime)
    {
        Manager().Update(deltaTime, unscaledDeltaTime);
    }
    // The kill and complete shortcuts hand back the manager's own result and ask only the manager
    // that is current at the call, so switch back before addressing tweens made on another one.
    static int Kill(int id, bool complete = false) { return Manager().Kill(id, complete); }
    static int Kill(std::string_view id, bool complete = false) { return Manager().Kill(id, complete); }
    static int Kill(const Object& target, bool complete = false) { return Manager().Kill(target, complete); }
    static int KillAll(bool complete = false) { return Manager().KillAll(complete); }
    static int Complete(int id) { return Manager().Complete(id); }
    static int Complete(std::string_view id) { return Manager().Complete(id); }
    static int Complete(const Object& target) { return Manager().Complete(target); }
    static bool IsTweening(const Object& target, bool alsoPlaying = false)
    {
        return Manager().IsTweening(target, alsoPlaying);
    }
    static bool IsTweening(int id, bool alsoPlaying = false) { return Manager().IsTweening(id, alsoPlaying); }
    static bool IsTweening(std::string_view id, bool alsoPlaying = false)
    {
        return Manager().IsTweening(id, alsoPlaying);
    }
    static std::size_t ActiveCount() { return Manager().ActiveCount(); }
    static std::size_t PlayingCount() { return Manager().PlayingCount(); }
};

} // namespace engine
