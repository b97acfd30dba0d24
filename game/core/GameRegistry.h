// What each feature brings to the game, gathered from the features' own Register(GameRegistry&) in the order
// of start-up's one list of them (game/startup/GameFeatures.cpp). A feature adds what it has (its proxies,
// its forms, its steps at start-up's moments, its parts of the seams that live above the core) and the
// registry knows no feature. Start-up reads each part at its own moment, as the game always has: the proxies
// when the saves load, the forms when the form templates register, each moment's steps when it comes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "game/core/BaseProxy.h"
#include "game/core/UIFormType.h"

namespace engine
{
class GameObject;
}

namespace Quindle
{

// The moments of start-up at which the features' steps run, each in the order of the features' list.
enum class StartupMoment
{
    // The form templates are registered (each time they are): what the forms ask of a feature they do not
    // include (the store's draw of the props).
    FormsRegistered,
    // Every proxy is registered: the joins over them (what the grant rows can give, the player's account).
    ProxiesRegistered,
    // The features' managers start from their saves.
    ProxiesReady,
    // The preload is over and the first scene is on its way.
    PreloadLeft,
    // The scenes are registered, before the entry scene loads: the run's own switches (the developer
    // panel's), and the joins over features that know nothing of each other (the tutorials and what they
    // point at).
    ScenesRegistered,
};

class GameRegistry
{
public:
    struct Proxy
    {
        std::type_index type;
        std::function<std::unique_ptr<BaseProxy>()> make;
    };
    struct Form
    {
        UIFormType form;
        std::string assetName; // the row's asset name, "<Name>#<id>"
        std::function<void(engine::GameObject&)> build;
    };
    struct Step
    {
        StartupMoment moment;
        std::string name;
        // Handed the registry that runs it: a join reads the parts every feature added.
        std::function<void(const GameRegistry&)> run;
    };

    // A proxy of the feature, made under its registry name; each may read those added before it while it is
    // built, never those after.
    template <class P> void AddProxy()
    {
        m_proxies.push_back(
            {std::type_index(typeid(P)), [] { return std::make_unique<P>(P::RegistryName); }});
    }
    // A form and the builder of its layout.
    void AddForm(UIFormType form, std::string assetName, std::function<void(engine::GameObject&)> build);
    // A step of the feature's own at a moment of start-up.
    void At(StartupMoment moment, std::string name, std::function<void()> run);
    // A step that reads the parts the features added (each feature's Register has run by then).
    void At(StartupMoment moment, std::string name, std::function<void(const GameRegistry&)> run);

    // Components of the feature's that live for the whole run, on the entry object (they wake in the order of
    // the features' list, after the framework's own and before the forms').
    void AddToEntry(std::function<void(engine::GameObject& entry)> add) { m_entry.push_back(std::move(add)); }
    void BuildEntry(engine::GameObject& entry) const
    {
        for (const auto& add : m_entry)
            if (add) add(entry);
    }

    // The feature's part of a seam that lives above the core (the main form's slots, the test hooks, a port
    // of the world): one Part per registry, made on the first ask.
    template <class Part> Part& Get()
    {
        std::shared_ptr<void>& held = m_parts[std::type_index(typeid(Part))];
        if (!held) held = std::make_shared<Part>();
        return *static_cast<Part*>(held.get());
    }
    // The Part when some feature asked for it, else null.
    template <class Part> const Part* Find() const
    {
        const auto it = m_parts.find(std::type_index(typeid(Part)));
        return it == m_parts.end() ? nullptr : static_cast<const Part*>(it->second.get());
    }

    const std::vector<Proxy>& Proxies() const { return m_proxies; }
    const std::vector<Form>& Forms() const { return m_forms; }
    // Runs the moment's steps in the order they were added.
    void Run(StartupMoment moment) const;
    // The names of the moment's steps, in their order.
    std::vector<std::string> Steps(StartupMoment moment) const;

private:
    std::vector<Proxy> m_proxies;
    std::vector<Form> m_forms;
    std::vector<Step> m_steps;
    std::vector<std::function<void(engine::GameObject&)>> m_entry;
    std::map<std::type_index, std::shared_ptr<void>> m_parts;
};

} // namespace Quindle
