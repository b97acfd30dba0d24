// Base of the plain managers that exist once and are made on first use.
#pragma once

#include <memory>

namespace Quindle
{

// `class EventManager : public Singleton<EventManager>`; T needs a public parameterless constructor.
// Main thread only: no lock.
template <typename T> class Singleton
{
public:
    static T& Instance()
    {
        CreateInstance();
        return *s_instance;
    }

    // A constructor that throws leaves nothing stored; the next access tries again.
    static void CreateInstance()
    {
        if (!s_instance) s_instance = std::make_unique<T>();
    }

    // The next Instance() builds a fresh T. Nobody may hold on to the old one.
    static void DestroyInstance() { s_instance.reset(); }

    static bool HasInstance() { return s_instance != nullptr; }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    static inline std::unique_ptr<T> s_instance;
};

} // namespace Quindle
