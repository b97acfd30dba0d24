// A subscriber of the event pool that can be compared, so the same handler can unsubscribe later.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>

namespace framework
{

class GameEventArgs;

class EventHandler
{
public:
    using Function = std::function<void(const void* sender, const GameEventArgs& e)>;

    EventHandler() = default;

    // A member function of an owner: equal to every handler made from the same owner and method, as in
    // Subscribe(id, {this, &Form::OnOpen}) ... Unsubscribe(id, {this, &Form::OnOpen}).
    template <typename T>
    EventHandler(T* owner, void (T::*method)(const void* sender, const GameEventArgs& e))
        : m_function([owner, method](const void* sender, const GameEventArgs& e)
                     { (owner->*method)(sender, e); }),
          m_owner(owner)
    {
        static_assert(sizeof(method) <= sizeof(m_key),
                      "member function pointer does not fit the handler key");
        std::memcpy(m_key.data(), &method, sizeof(method));
    }

    // Any callable: equal only to copies of this handler, so keep it to unsubscribe.
    explicit EventHandler(Function function);

    void operator()(const void* sender, const GameEventArgs& e) const { m_function(sender, e); }
    explicit operator bool() const { return static_cast<bool>(m_function); }
    bool operator==(const EventHandler& other) const
    {
        return m_owner == other.m_owner && m_key == other.m_key;
    }

private:
    Function m_function;
    const void* m_owner = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> m_key{};
};

} // namespace framework
