// Object templates: builder functions registered under an asset path, instantiated as fresh copies.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class GameObject;
class Transform;

struct Template
{
    std::string path;
    // Fills the new root object: components, children, their settings.
    std::function<void(GameObject& root)> build;
    // Makes the root's transform when it is of a derived kind (the rect transform of a UI template).
    std::function<std::unique_ptr<Transform>()> rootTransform;
};

class Templates
{
public:
    static void Register(const std::string& path, std::function<void(GameObject& root)> build,
                         std::function<std::unique_ptr<Transform>()> rootTransform = {});
    static std::shared_ptr<const Template> Find(const std::string& path);
    static bool Exists(const std::string& path) { return Find(path) != nullptr; }
    static std::vector<std::string> Paths();
};

// Builds a copy of the template under `parent` (or at the root of the active scene). All its
// components wake up together once the whole hierarchy exists.
GameObject* Instantiate(const std::shared_ptr<const Template>& tmpl, Transform* parent = nullptr);
GameObject* Instantiate(const std::string& templatePath, Transform* parent = nullptr);
// Clones an object made from a template by building the template again; copies name, activity and
// the local transform.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

} // namespace engine
