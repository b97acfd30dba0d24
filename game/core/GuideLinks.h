// What the tutorials and the features they point at ask of each other without including each other (the two
// stand on one step of the order): the side that owns the thing adds its action under a name from its own
// Register (`GameRegistry::Get<GuideLinks>()`), and the other side takes it by that name in a step at
// `StartupMoment::ScenesRegistered`, once every feature has registered. Example: the rank adds "rank button"
// (its slot's guide), and the new-user guide calls it when its step comes.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Quindle
{

class GuideLinks
{
public:
    // The action of a name; a second one of the same name takes its place.
    template <class Signature> void Add(const std::string& name, std::function<Signature> action)
    {
        m_links[name] = std::move(action);
    }
    // The action of that name: empty when no feature added it, or when it was added with another signature
    // (that is a mistake of the code, logged).
    template <class Signature> std::function<Signature> Find(const std::string& name) const
    {
        const auto it = m_links.find(name);
        if (it == m_links.end()) return {};
        if (const auto* action = std::any_cast<std::function<Signature>>(&it->second)) return *action;
        Mismatch(name);
        return {};
    }
    std::vector<std::string> Names() const;

private:
    static void Mismatch(const std::string& name);
    std::map<std::string, std::any> m_links;
};

} // namespace Quindle
