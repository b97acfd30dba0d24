// A callback with an identity, so that the event buses can find it again to remove it.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace Quindle
{

// Two delegates are equal when they run the same operation on the same object: a member function bound
// to an object, or a callable of one type declared as belonging to an object. A plain callable is equal
// only to copies of itself. A delegate bound to an engine object goes quiet once that object is
// destroyed: the buses skip it rather than call into freed memory.
template <typename... Args> class Delegate
{
public:
    Delegate() = default;

    // A plain callable; keep the delegate to remove it later.
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                                      std::is_invocable_v<std::decay_t<F>&, Args...>>>
    Delegate(F&& f)
    {
        auto callable = std::make_shared<std::decay_t<F>>(std::forward<F>(f));
        m_data = callable.get();
        m_target = callable.get();
        m_thunk = &CallableThunk<std::decay_t<F>>;
        m_operation = &OperationTag<std::decay_t<F>>::id;
        m_callable = std::move(callable);
    }

    // `Delegate::Bind<&CurrencyCell::OnCurrencyChange>(this)`
    template <auto Method, typename C> static Delegate Bind(C* object)
    {
        Delegate d;
        if (!object) return d;
        d.m_data = const_cast<std::remove_const_t<C>*>(object);
        d.m_target = object;
        d.m_thunk = &MemberThunk<Method, std::remove_const_t<C>>;
        d.m_operation = &OperationTag<MethodTag<Method>>::id;
        d.TrackLife(object);
        return d;
    }

    // A callable that only depends on `target` (a lambda capturing `this`); equal to any other callable
    // of the same type declared for the same target.
    template <typename C, typename F> static Delegate From(C* target, F&& f)
    {
        Delegate d(std::forward<F>(f));
        d.m_target = target;
        d.TrackLife(target);
        return d;
    }

    explicit operator bool() const { return m_thunk != nullptr; }
    // False once the engine object it is bound to has been destroyed.
    bool IsTargetAlive() const { return !m_life || m_life.Alive(); }
    // Set and its target still alive: what the buses are willing to call.
    bool IsCallable() const { return m_thunk && IsTargetAlive(); }

    void operator()(Args... args) const
    {
        if (IsCallable()) m_thunk(m_data, std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& o) const
    {
        return m_operation == o.m_operation && m_target == o.m_target;
    }

    // For the buses: the call split in two, so that a listener removing itself cannot pull the
    // delegate out from under its own call.
    using Thunk = void (*)(void*, Args...);
    Thunk GetThunk() const { return m_thunk; }
    void* GetData() const { return m_data; }

private:
    // One address per operation; function addresses alone could be folded together by the optimiser.
    template <typename Tag> struct OperationTag
    {
        static inline const char id = 0;
    };
    template <auto Method> struct MethodTag
    {
    };

    template <auto Method, typename C> static void MemberThunk(void* data, Args... args)
    {
        (static_cast<C*>(data)->*Method)(std::forward<Args>(args)...);
    }
    template <typename F> static void CallableThunk(void* data, Args... args)
    {
        (*static_cast<F*>(data))(std::forward<Args>(args)...);
    }
    template <typename C> void TrackLife(C* object)
    {
        if constexpr (std::is_base_of_v<engine::Object, std::remove_const_t<C>>)
            if (object) m_life = static_cast<const engine::Object*>(object)->Life();
    }

    Thunk m_thunk = nullptr;
    const char* m_operation = nullptr;
    void* m_data = nullptr;
    const void* m_target = nullptr;
    std::shared_ptr<void> m_callable;
    engine::LifeToken m_life;
};

} // namespace Quindle
