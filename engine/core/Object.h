// Base of everything the engine can destroy, and the liveness-checked reference to it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine
{

// Shared between an object and every Ref to it; cleared when the object is destroyed, freed with the
// last holder. The engine is single-threaded, so its count is a plain integer.
struct Liveness
{
    bool alive = true;
    std::uint32_t holders = 0;
};

// A counted hold on an object's Liveness: it tells whether the object still lives, without owning it.
class LifeToken
{
public:
    LifeToken() = default;
    LifeToken(const LifeToken& other) : m_life(other.m_life)
    {
        if (m_life) ++m_life->holders;
    }
    LifeToken(LifeToken&& other) noexcept : m_life(other.m_life) { other.m_life = nullptr; }
    LifeToken& operator=(const LifeToken& other)
    {
        LifeToken(other).Swap(*this);
        return *this;
    }
    LifeToken& operator=(LifeToken&& other) noexcept
    {
        LifeToken(std::move(other)).Swap(*this);
        return *this;
    }
    LifeToken& operator=(std::nullptr_t)
    {
        Reset();
        return *this;
    }
    ~LifeToken() { Release(); }

    // Holds a token, and its object has not been destroyed.
    bool Alive() const { return m_life && m_life->alive; }
    explicit operator bool() const { return m_life != nullptr; }
    const Liveness* operator->() const { return m_life; }
    bool operator==(const LifeToken& other) const { return m_life == other.m_life; }
    void Reset()
    {
        Release();
        m_life = nullptr;
    }
    void Swap(LifeToken& other) noexcept { std::swap(m_life, other.m_life); }

private:
    friend class Object;

    // A new block that this token holds: the object's own.
    static LifeToken Make()
    {
        LifeToken token;
        token.m_life = new Liveness;
        token.m_life->holders = 1;
        return token;
    }
    void Expire() { m_life->alive = false; }
    void Release()
    {
        if (m_life && --m_life->holders == 0) Free(m_life);
    }
    static void Free(Liveness* life); // out of line: the rare path

    Liveness* m_life = nullptr;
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
    bool IsAlive() const { return m_life.Alive(); }
    // True once Destroy was asked for, even if the object still lives until the end of the frame.
    bool IsDestroying() const { return m_destroying; }

    const LifeToken& Life() const { return m_life; }

protected:
    void MarkDestroying() { m_destroying = true; }
    void MarkDead() { m_life.Expire(); }

private:
    std::string m_name;
    std::int64_t m_instanceId;
    LifeToken m_life;
    bool m_destroying = false;
};

// A non-owning reference that reads as empty once its target has been destroyed.
template <typename T> class Ref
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

    T* Get() const { return m_life.Alive() ? m_target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { *this = Ref(); }

    template <typename U> Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

private:
    T* m_target = nullptr;
    LifeToken m_life;
};

} // namespace engine
