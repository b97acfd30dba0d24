// Base of the managers that are components on a holder object of their own, kept across scene loads.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/TypeName.h"

namespace Quindle
{

// `class CoroutineHelper : public MonoSingleton<CoroutineHelper>`. The first Instance() makes an object
// named after the class (no namespace), keeps it across scene loads and adds the one T to it. If the
// holder is ever destroyed, the next Instance() makes a new holder with a new T; the old state is gone.
// Instance() never looks for a T placed in a scene by hand. Main thread only.
template <typename T> class MonoSingleton : public engine::Component
{
public:
    // Inside T's own awake (while Instance() is making it) this gives null: the holder is stored, the
    // component not yet.
    static T* Instance()
    {
        // A holder left without its T (the component alone destroyed) would hand out nothing forever;
        // it is replaced like a destroyed holder.
        if (!s_holder || (!s_instance && !s_creating))
        {
            DestoryInstance();
            CreateInstance();
        }
        return s_instance.Get();
    }

    // Whether a live T exists now; unlike Instance() it never makes one (for shutdown paths).
    static bool HasInstance() { return s_instance.Get() != nullptr; }

    static T* CreateInstance()
    {
        if (!s_instance && !s_creating)
        {
            engine::GameObject* holder = engine::GameObject::Create(SimpleTypeName(typeid(T)));
            s_holder = holder;
            engine::DontDestroyOnLoad(holder);
            s_creating = true;
            struct Done
            {
                ~Done() { s_creating = false; }
            } done;
            T& component = holder->AddComponent<T>();
            s_instance = &component;
        }
        return s_instance.Get();
    }

    // Destruction follows the engine's rule: the holder goes at the end of the frame.
    static void DestoryInstance()
    {
        s_instance.Reset();
        if (s_holder) engine::Destroy(s_holder.Get());
    }

protected:
    MonoSingleton() = default;

private:
    static inline engine::Ref<T> s_instance;
    static inline engine::Ref<engine::GameObject> s_holder;
    static inline bool s_creating = false;
};

} // namespace Quindle
