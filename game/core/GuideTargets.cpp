// The named anchors of the tutorials.
#include "game/core/GuideTargets.h"

#include <iterator>

#include "engine/ui/RectTransform.h"

namespace Quindle
{

engine::ui::RectTransform* GuideTargets::Anchor::Rect() const
{
    // The cast gives null both for a null node and for a node that is a plain Transform, so
    // callers must check the result.
    return dynamic_cast<engine::ui::RectTransform*>(node.Get());
}

std::map<std::string, GuideTargets::Entry>& GuideTargets::Anchors()
{
    static std::map<std::string, Entry> anchors;
    return anchors;
}

void GuideTargets::Put(const std::string& name, Anchor anchor)
{
    // Read before the anchor is moved from on the next line. The flag remembers that there was a
    // node at all, which lets Gone() tell a lost node from an anchor that only had a position.
    const bool follows = static_cast<bool>(anchor.node);
    Anchors()[name] = Entry{std::move(anchor), follows};
}

// A lookup may change the map, because an entry whose node has died is erased here. The returned
// pointer leads into the map, so use it at once: removing that name leaves it dangling, and a Put
// of the same name overwrites what it shows.
const GuideTargets::Anchor* GuideTargets::Find(const std::string& name)
{
    auto& anchors = Anchors();
    const auto it = anchors.find(name);
    if (it == anchors.end()) return nullptr;
    if (it->second.Gone())
    {
        anchors.erase(it);
        return nullptr;
    }
    return &it->second.anchor;
}

std::vector<std::string> GuideTargets::Named(Kind kind)
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : Anchors())
        if (entry.anchor.kind == kind && !entry.Gone()) names.push_back(name);
    return names;
}

void GuideTargets::RemoveAll(Kind kind)
{
    auto& anchors = Anchors();
    // Erasing invalidates the iterator, so the loop continues from the one erase returns.
    for (auto it = anchors.begin(); it != anchors.end();)
        it = it->second.anchor.kind == kind ? anchors.erase(it) : std::next(it);
}

void GuideTargets::RemovePrefixed(const std::string& prefix)
{
    auto& anchors = Anchors();
    for (auto it = anchors.begin(); it != anchors.end();)
        it = it->first.compare(0, prefix.size(), prefix) == 0 ? anchors.erase(it) : std::next(it);
}

void GuideTargets::RemoveAllSteps()
{
    // StepName(0) is "guide step 0"; without its last character it is the prefix "guide step ",
    // which also matches "guide step 12". Taking it from StepName keeps the two in agreement.
    RemovePrefixed(StepName(0).substr(0, StepName(0).size() - 1));
}

void GuideTargets::RemoveAllPoints()
{
    RemovePrefixed(PointName(0).substr(0, PointName(0).size() - 1));
}

} // namespace Quindle
