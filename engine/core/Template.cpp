// The template registry and instantiation through the staging holder.
#include "engine/core/Template.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine
{

namespace
{
// Keeps build functions by path and makes objects by running them. Each new root starts under the
// engine's staging holder, remembers its template, is filled by the build function and only then
// moves to the requested parent. Cloning goes the same way, since it reruns the original's
// template rather than copying its live objects.
std::map<std::string, std::shared_ptr<const Template>>& Registry()
{
    static std::map<std::string, std::shared_ptr<const Template>> registry;
    return registry;
}

std::string Stem(const std::string& path)
{
    // "ui/Panel.view.txt" gives "Panel.view", and ".hidden" stays whole because a dot at position
    // 0 does not start an extension.
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}
} // namespace

void Templates::Register(const std::string& path, std::function<void(GameObject& root)> build,
                         std::function<std::unique_ptr<Transform>()> rootTransform)
{
    // Registering a path again replaces the entry, but a template already handed out by Find lives
    // on for whoever holds it.
    Registry()[path] =
        std::make_shared<const Template>(Template{path, std::move(build), std::move(rootTransform)});
}

std::shared_ptr<const Template> Templates::Find(const std::string& path)
{
    auto it = Registry().find(path);
    return it == Registry().end() ? nullptr : it->second;
}

std::vector<std::string> Templates::Paths()
{
    std::vector<std::string> out;
    for (const auto& [path, t] : Registry())
        out.push_back(path);
    return out;
}

GameObject* Instantiate(const std::shared_ptr<const Template>& tmpl, Transform* parent)
{
    Engine* engine = Engine::Current();
    if (!tmpl || !engine) return nullptr;
    // Built under an inactive holder, so that nothing wakes before the whole hierarchy exists.
    GameObject* root = GameObject::Create(Stem(tmpl->path), &engine->Staging().GetTransform(),
                                          tmpl->rootTransform ? tmpl->rootTransform() : nullptr);
    root->SetSourceTemplate(tmpl);
    if (tmpl->build) tmpl->build(*root);
    // Leaving the holder comes last, as from here on the finished hierarchy can wake.
    root->GetTransform().SetParent(parent, false);
    return root;
}

GameObject* Instantiate(const std::string& templatePath, Transform* parent)
{
    auto tmpl = Templates::Find(templatePath);
    if (!tmpl)
    {
        Log::Error("No template registered at '" + templatePath + "'");
        return nullptr;
    }
    return Instantiate(tmpl, parent);
}

GameObject* Instantiate(const GameObject& original, Transform* parent)
{
    if (!original.SourceTemplate())
    {
        Log::Error("'" + original.GetName() + "' was not made from a template and cannot be cloned");
        return nullptr;
    }
    Engine* engine = Engine::Current();
    const auto& tmpl = original.SourceTemplate();
    GameObject* root = GameObject::Create(original.GetName(), &engine->Staging().GetTransform(),
                                          tmpl->rootTransform ? tmpl->rootTransform() : nullptr);
    root->SetSourceTemplate(tmpl);
    original.SourceTemplate()->build(*root);
    const Transform& from = original.GetTransform();
    // Only the name, the root's local transform and its active flag are read from the original;
    // changes made to its children after it was built are not carried over.
    root->GetTransform().SetLocalPosition(from.GetLocalPosition());
    root->GetTransform().SetLocalRotation(from.GetLocalRotation());
    root->GetTransform().SetLocalScale(from.GetLocalScale());
    // Set while still under the holder, so that a clone of an inactive object does not wake when
    // it is moved out.
    root->SetActive(original.ActiveSelf());
    root->GetTransform().SetParent(parent, false);
    return root;
}

} // namespace engine
