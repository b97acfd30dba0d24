// Scene objects: name, tag, layer, activity, components and the owned child hierarchy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine
{

class Scene;
class Transform;
struct Template;

class GameObject : public Object
{
public:
    // Creates an active object under `parent`, or as a root of the active scene.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Same, with a transform of a derived kind (rect transforms of the UI).
    static GameObject* Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);

    ~GameObject() override;

    Transform& GetTransform() const { return *m_transform; }
    Scene* GetScene() const { return m_scene; }

    const std::string& GetTag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return m_tag == tag; }
    int GetLayer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    template <typename T, typename... Args> T& AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component), ComponentPhases::Of<T>());
        return ref;
    }

    template <typename T> T* GetComponent() const
    {
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T> T& GetOrAddComponent()
    {
        if (T* t = GetComponent<T>()) return *t;
        return AddComponent<T>();
    }
    template <typename T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    // Grows whenever a component is added to or taken from any object: what was learnt of objects'
    // components holds while it stands still.
    static std::uint64_t ComponentsEpoch() { return s_componentsEpoch; }

    // Marks for the one cache that is built by walking part of the hierarchy and kept across frames (the
    // UI's hit order). The walk marks every object it reads; a change on a marked object (its activity, its
    // components or their enabled flags, its children, its parent, its destruction) moves WatchedChanges()
    // on, and a new walk forgets the old marks.
    static void ForgetWatches() { ++s_watchGeneration; }
    void Watch() const { m_watch = s_watchGeneration; }
    bool Watched() const { return m_watch == s_watchGeneration; }
    static std::uint64_t WatchedChanges() { return s_watchedChanges; }

    // The template this object was made from, if any (so that it can be cloned).
    const std::shared_ptr<const Template>& SourceTemplate() const { return m_template; }
    void SetSourceTemplate(std::shared_ptr<const Template> t) { m_template = std::move(t); }

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend void DontDestroyOnLoad(GameObject*);

    struct Key
    {
    };

public:
    GameObject(Key, std::string name);

private:
    void Attach(std::unique_ptr<Component> component, std::uint8_t phases);
    void UpdateActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(Scene* scene);
    void NoteChange() const
    {
        if (Watched()) ++s_watchedChanges;
    }

    Transform* m_transform = nullptr; // owned as the first component
    GameObject* m_parent = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    static inline std::uint64_t s_componentsEpoch = 0;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::shared_ptr<const Template> m_template;
    Scene* m_scene = nullptr;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    mutable std::uint64_t m_watch = 0;
    static inline std::uint64_t s_watchGeneration = 1;
    static inline std::uint64_t s_watchedChanges = 0;
};

// Destroys an object or component at the end of the current frame.
void Destroy(Object* object);
inline void Destroy(Object& object)
{
    Destroy(&object);
}
// Destroys at once, with the disable and destroy callbacks; for pools and tools, not for game logic.
void DestroyImmediate(Object* object);
// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

} // namespace engine

#include "engine/core/GameObject.inl"
