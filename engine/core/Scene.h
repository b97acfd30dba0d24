// A loaded scene: its name and the root objects it owns.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine
{

class GameObject;

class Scene
{
public:
    Scene(std::string name, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return m_name; }
    int GetHandle() const { return m_handle; }
    bool IsLoaded() const { return m_loaded; }
    int RootCount() const { return static_cast<int>(m_roots.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;
    // Finds a root object by name, then walks a "Child/Grandchild" path below it.
    GameObject* Find(const std::string& path) const;

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    friend void DontDestroyOnLoad(GameObject*);

    std::string m_name;
    int m_handle;
    bool m_loaded = false;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

} // namespace engine
