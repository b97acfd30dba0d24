// Creating objects, attaching components, activity in the hierarchy and destruction requests.
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine
{

// Builds scene objects and keeps their ownership, component lists and effective activity in step.
// Create links a new object under its parent or among the active scene's roots before
// UpdateActiveInHierarchy wakes it, while Attach registers a later component and refreshes it at
// once. Destroy and DestroyImmediate only pass their target to the current engine, and
// DontDestroyOnLoad moves a whole tree by handing its root's owning pointer from one scene to
// another.
GameObject::GameObject(Key, std::string name)
{
    SetName(std::move(name));
}

GameObject::~GameObject()
{
    NoteChange();
    // Children and components go first, while this object is still whole.
    m_children.clear();
    // Points into m_components, so it is cleared before the loop frees the transform.
    m_transform = nullptr;
    // Popping from the back destroys components in reverse order of attachment; the transform,
    // pushed first by Create, goes last.
    while (!m_components.empty())
        m_components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent)
{
    return Create(std::move(name), parent, nullptr);
}

GameObject* GameObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform)
{
    Engine* engine = Engine::Current();
    if (!engine) throw std::logic_error("GameObject::Create needs a running engine");
    auto owned = std::make_unique<GameObject>(Key{}, std::move(name));
    GameObject* go = owned.get();
    if (!transform) transform = std::make_unique<Transform>();
    go->m_transform = transform.get();
    transform->m_gameObject = go;
    transform->m_createdFrame = engine->MadeFrame();
    engine->Register(transform.get());
    go->m_components.push_back(std::move(transform));

    bool parentActive = true;
    if (parent)
    {
        GameObject& p = parent->GetGameObject();
        go->m_parent = &p;
        go->m_scene = p.m_scene;
        parentActive = p.m_activeInHierarchy;
        p.NoteChange();
        p.m_children.push_back(std::move(owned));
    }
    else
    {
        Scene* scene = engine->Scenes().GetActiveScene();
        go->m_scene = scene;
        scene->m_roots.push_back(std::move(owned));
    }
    go->m_transform->OnCreated();
    // Runs once owner, parent and scene are set, since callbacks may look at them. Under an
    // inactive parent the result is false, which equals the initial m_activeInHierarchy, so
    // nothing is refreshed yet.
    go->UpdateActiveInHierarchy(parentActive);
    return go;
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t phases)
{
    Engine* engine = Engine::Current();
    // Taken before the move below empties `component`.
    Component* c = component.get();
    c->m_gameObject = this;
    c->m_phases = phases;
    c->m_createdFrame = engine ? engine->MadeFrame() : 0;
    if (engine) engine->Register(c);
    m_components.push_back(std::move(component));
    ++s_componentsEpoch;
    NoteChange();
    c->Refresh(m_activeInHierarchy);
}

void GameObject::SetActive(bool active)
{
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    NoteChange();
    // A root stands under an active parent only while it has a scene; without one, SetActive(true)
    // changes just m_activeSelf.
    UpdateActiveInHierarchy(m_parent ? m_parent->m_activeInHierarchy : m_scene != nullptr);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive)
{
    const bool now = parentActive && m_activeSelf && !IsDestroying();
    // A new object starts inactive in the hierarchy, so its first activation counts as a change.
    if (now == m_activeInHierarchy) return;
    // Stored before the callbacks run, so they read the new state and a nested call with the same
    // outcome returns early.
    m_activeInHierarchy = now;
    Engine* engine = Engine::Current();
    // Index loops: callbacks may add components or children.
    for (std::size_t i = 0; i < m_components.size(); ++i)
    {
        Component* c = m_components[i].get();
        if (!now && engine) engine->Routines().StopAll(c);
        // Passes the member rather than `now`: if a callback toggles this object, the remaining
        // components get the latest state.
        c->Refresh(m_activeInHierarchy);
    }
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->UpdateActiveInHierarchy(m_activeInHierarchy);
}

void GameObject::SetSceneRecursive(Scene* scene)
{
    m_scene = scene;
    for (auto& child : m_children)
        child->SetSceneRecursive(scene);
}

void Destroy(Object* object)
{
    if (!object) return;
    if (auto* e = Engine::Current()) e->DestroyLater(object);
}

void DestroyImmediate(Object* object)
{
    if (!object) return;
    if (auto* e = Engine::Current()) e->DestroyNow(object);
}

void DontDestroyOnLoad(GameObject* object)
{
    auto* e = Engine::Current();
    if (!object || !e) return;
    // Scenes own only roots, so a call on a nested object carries its whole tree along.
    GameObject* root = &object->GetTransform().Root().GetGameObject();
    Scene& keep = e->Scenes().DontDestroyOnLoadScene();
    if (root->m_scene == &keep) return;
    root->GetTransform().SetParent(nullptr);
    Scene* from = root->m_scene;
    if (!from) return;
    auto it = std::find_if(from->m_roots.begin(), from->m_roots.end(),
                           [root](const std::unique_ptr<GameObject>& p) { return p.get() == root; });
    if (it == from->m_roots.end()) return;
    // Ownership moves out before the erase; erasing first would destroy the object.
    keep.m_roots.push_back(std::move(*it));
    from->m_roots.erase(it);
    root->SetSceneRecursive(&keep);
}

} // namespace engine
