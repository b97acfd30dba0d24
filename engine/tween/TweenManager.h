// Owns, pools and advances tweens; finds them by id or target to kill or complete them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenTypes.h"

namespace engine
{

namespace detail
{
struct TweenCore;
class TweenPlugin;
} // namespace detail

class TweenManager
{
public:
    template <typename T> using Getter = std::type_identity_t<std::function<T()>>;
    template <typename T> using Setter = std::type_identity_t<std::function<void(T)>>;

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Advances every playing tween, once per frame. Tweens made during this call (in callbacks) first
    // advance on the next call.
    void Update(float deltaTime, float unscaledDeltaTime);

    // A tween of any value through a getter and a setter, from the value at its start to `end`.
    // T is float, int, Vector2, Vector3, Color or Quaternion, taken from `end`.
    template <typename T> Tween To(Getter<T> getter, Setter<T> setter, T end, float duration);
    // A float from `from` to `to`, handed to `onUpdate` on every step.
    Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    // A rotation to `endEuler` (degrees) in the given mode.
    Tween Rotate(Getter<Quaternion> getter, Setter<Quaternion> setter, Vector3 endEuler, float duration,
                 RotateMode mode = RotateMode::Fast);
    // A move to `end` that rises by `jumpPower` and lands `numJumps` times on the way.
    Tween Jump(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 end, float jumpPower, int numJumps,
               float duration);
    // A shake around the start value that returns to it; linear unless eased otherwise.
    Tween Shake(Getter<Vector3> getter, Setter<Vector3> setter, float duration, Vector3 strength,
                int vibrato = 10, float randomness = 90, bool fadeOut = true, bool planar = false);
    // A punch towards `punch` that swings back to the start value; linear unless eased otherwise.
    Tween Punch(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 punch, float duration,
                int vibrato = 10, float elasticity = 1);
    // A move from the current value along a path through `waypoints`.
    Tween Path(Getter<Vector3> getter, Setter<Vector3> setter, std::vector<Vector3> waypoints, float duration,
               PathOptions options = {});
    engine::Sequence NewSequence();

    // Each returns the number of tweens it acted on. Only tweens that are not inside a sequence are found.
    int Kill(int id, bool complete = false);
    int Kill(std::string_view id, bool complete = false);
    int Kill(const Object& target, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(int id);
    int Complete(std::string_view id);
    int Complete(const Object& target);
    int CompleteAll();
    bool IsTweening(const Object& target, bool alsoPlaying = false) const;
    bool IsTweening(int id, bool alsoPlaying = false) const;
    bool IsTweening(std::string_view id, bool alsoPlaying = false) const;

    // Tweens and sequences alive (not counting the ones inside sequences), those of them playing, and
    // the spare tween objects kept for reuse.
    std::size_t ActiveCount() const;
    std::size_t PlayingCount() const;
    std::size_t PooledCount() const { return m_free.size(); }

    // Shakes draw their directions from here; tests seed it.
    void SetRandomSeed(std::uint32_t seed) { m_random.seed(seed); }

private:
    friend class TweenHandle;
    friend class Tween;
    friend class Sequence;
    using Core = detail::TweenCore;

    struct Entry
    {
        Core* core;
        std::uint32_t generation;
    };

    // Holds off releasing killed tweens until no callback of the manager is running.
    class Scope
    {
    public:
        explicit Scope(TweenManager& m) : m_manager(m) { ++m_manager.m_depth; }
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TweenManager& m_manager;
    };

    Core* Resolve(std::uint32_t slot, std::uint32_t generation) const;
    Core& Allocate(bool sequence);
    TweenHandle HandleOf(const Core& c);
    Tween MakeTweener(std::unique_ptr<detail::TweenPlugin> plugin, float duration);
    void Release(Core& c);
    void Flush();

    // Time and rendering.
    void Advance(Core& c, float delta);
    bool Startup(Core& c, bool fire);
    bool MoveTo(Core& c, double target, bool fire);
    bool MoveSequence(Core& c, double target, bool fire);
    bool RenderChildren(Core& seq, float from, float to, bool fire, bool includeStart);
    bool Finish(Core& c, bool fire);
    void ApplyValue(Core& c, int cycle, float inCycle);
    float RenderedTime(const Core& c, int cycle, float inCycle) const;
    bool Invoke(Core& c, std::function<void()> Core::*slot, std::uint32_t serial);

    // Controls, as the handles ask for them.
    void KillCore(Core& c, bool complete);
    void KillSilently(Core& c);
    void CompleteCore(Core& c, bool withCallbacks);
    void GotoCore(Core& c, float time, bool andPlay);
    void RewindCore(Core& c, bool includeDelay);
    void PauseCore(Core& c);
    void PlayCore(Core& c);
    void FromCore(Core& c, bool relative);

    // Sequences.
    bool CanChange(const Core& seq) const;
    bool CanNest(const Core& seq, const Core* child) const;
    void InsertCore(Core& seq, float time, Core& child);
    void Shift(Core& seq, float seconds);
    void SetSequenceDelay(Core& seq, float seconds);

    template <typename Match> int KillWhere(Match match, bool complete);
    template <typename Match> int CompleteWhere(Match match);
    template <typename Match> bool AnyWhere(Match match, bool alsoPlaying) const;

    std::vector<std::unique_ptr<Core>> m_slots;
    std::vector<std::uint32_t> m_free;
    std::vector<Entry> m_active;
    std::vector<Core*> m_toRelease;
    int m_depth = 0;
    bool m_flushing = false;
    std::minstd_rand m_random{0x51ed27u};
};

extern template Tween TweenManager::To<float>(Getter<float>, Setter<float>, float, float);
extern template Tween TweenManager::To<int>(Getter<int>, Setter<int>, int, float);
extern template Tween TweenManager::To<Vector2>(Getter<Vector2>, Setter<Vector2>, Vector2, float);
extern template Tween TweenManager::To<Vector3>(Getter<Vector3>, Setter<Vector3>, Vector3, float);
extern template Tween TweenManager::To<Color>(Getter<Color>, Setter<Color>, Color, float);
extern template Tween TweenManager::To<Quaternion>(Getter<Quaternion>, Setter<Quaternion>, Quaternion, float);

} // namespace engine
