// A singleton component that may also be placed in a scene, and that removes a second copy of itself.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/TypeName.h"

namespace Common
{

// The live object named `name` in any loaded scene (roots and their children), or null.
engine::GameObject* FindActiveObject(const std::string& name);

// Set the two flags before the component wakes (on an inactive object or in a template): its awake
// decides on them.
template <typename TInstance> class SingletonObj : public engine::Component
{
public:
    // Keep this component's object across scene loads.
    bool IsDontDestroy = false;
    // As a second copy, destroy the whole object rather than the component alone.
    bool IsDestroyGameObject = false;

    // The live instance; otherwise the component on the active object named "@" + the class name,
    // made (object and component) when missing. Never kept across scene loads by this call itself.
    static TInstance* Instance()
    {
        if (s_instance) return s_instance.Get();
        const std::string name = "@" + Quindle::SimpleTypeName(typeid(TInstance));
        engine::GameObject* go = FindActiveObject(name);
        if (!go) go = engine::GameObject::Create(name);
        TInstance* component = &go->GetOrAddComponent<TInstance>();
        s_instance = component;
        return component;
    }

protected:
    // Subclasses that wake up too call this first.
    void Awake() override
    {
        auto* self = static_cast<TInstance*>(this);
        if (!s_instance || s_instance.Get() == self)
            s_instance = self;
        else if (IsDestroyGameObject)
            engine::Destroy(&GetGameObject());
        else
            engine::Destroy(this);
        if (IsDontDestroy) engine::DontDestroyOnLoad(&GetGameObject());
    }

private:
    static inline engine::Ref<TInstance> s_instance;
};

// A SingletonObj with a set-up step of its own.
template <typename TInstance> class MangerBase : public SingletonObj<TInstance>
{
public:
    virtual void Init() {}
};

} // namespace Common
