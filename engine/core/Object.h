// Base of everything the engine can destroy, and the liveness-checked reference to it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine
{

// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct Liveness
{
    bool alive = true;
};

class Object
{
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    std::int64_t GetInstanceID() const { return m_instanceId; }

    // True until the object is actually destroyed (at the end of the frame it was destroyed in).
    bool IsAlive() const { return m_life->alive; }
    // True once Destroy was asked for, even if the object still lives until the end of the frame.
    bool IsDestroying() const { return m_destroying; }

    const std::shared_ptr<Liveness>& Life() const { return m_life; }

protected:
    void MarkDestroying() { m_destroying = true; }
    void MarkDead() { m_life->alive = false; }

private:
    std::string m_name;
    std::int64_t m_instanceId;
    std::shared_ptr<Liveness> m_life;
    bool m_destroying = false;
};

// A non-owning reference that reads as empty once its target has been destroyed.
template <typename T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target)
    {
        if (target) m_life = static_cast<const Object*>(target)->Life();
    }
    Ref(T& target) : Ref(&target) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get())
    {
    }

    T* Get() const
    {
        auto life = m_life.lock();
        return life && life->alive ? m_target : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { *this = Ref(); }

    template <typename U>
    Ref<U> As() const
    {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    T* m_target = nullptr;
    std::weak_ptr<Liveness> m_life;
};

} // namespace engine
