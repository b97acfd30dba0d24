// Base of the managers that are made and read under a lock of their own type.
#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "game/core/TypeName.h"

namespace Quindle
{

// T must not be constructible from outside: its only constructor takes the base's Token, which only
// the base can make:
//     class Registry : public LockedSingleton<Registry> { public: explicit Registry(Token) {} };
// Copying is ruled out by the base. Every access takes the lock; there is no lock-free fast path.
template <typename T> class LockedSingleton
{
public:
    static T& Instance()
    {
        std::lock_guard<std::mutex> guard(s_lock);
        if (!s_instance)
        {
            if constexpr (std::is_default_constructible_v<T> || std::is_copy_constructible_v<T> ||
                          std::is_move_constructible_v<T>)
            {
                throw std::logic_error(SimpleTypeName(typeid(T)) +
                                       " has at least one accesible ctor making it impossible to enforce "
                                       "singleton behaviour");
            }
            else
            {
                // A throwing constructor leaves nothing stored; the next access tries again.
                s_instance = std::make_unique<T>(Token{});
            }
        }
        return *s_instance;
    }

protected:
    class Token
    {
        friend class LockedSingleton<T>;
        Token() = default;
    };

    LockedSingleton() = default;
    ~LockedSingleton() = default;
    LockedSingleton(const LockedSingleton&) = delete;
    LockedSingleton& operator=(const LockedSingleton&) = delete;

private:
    static inline std::mutex s_lock;
    static inline std::unique_ptr<T> s_instance;
};

} // namespace Quindle
