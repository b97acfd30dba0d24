// Scene lookups.
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine
{

// A scene owns its roots through unique_ptr and hands out raw pointers, which last only as long as
// the objects do.
Scene::Scene(std::string name, int handle) : m_name(std::move(name)), m_handle(handle) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> out;
    out.reserve(m_roots.size());
    for (const auto& r : m_roots)
        out.push_back(r.get());
    return out;
}

GameObject* Scene::Find(const std::string& path) const
{
    const std::size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (const auto& r : m_roots)
    {
        if (r->GetName() != first) continue;
        if (slash == std::string::npos) return r.get();
        // For "A/B/C" the root is "A" and "B/C" is looked up below it; a miss moves on to the next
        // root of the same name.
        if (Transform* t = r->GetTransform().Find(path.substr(slash + 1))) return &t->GetGameObject();
    }
    return nullptr;
}

} // namespace engine
