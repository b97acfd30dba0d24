// The named anchors of the tutorials.
#include "game/core/GuideTargets.h"

#include <iterator>

namespace Quindle
{

std::map<std::string, GuideTargets::Anchor>& GuideTargets::Anchors()
{
    static std::map<std::string, Anchor> anchors;
    return anchors;
}

const GuideTargets::Anchor* GuideTargets::Find(const std::string& name)
{
    const auto& anchors = Anchors();
    const auto it = anchors.find(name);
    return it == anchors.end() ? nullptr : &it->second;
}

std::vector<std::string> GuideTargets::Named(Kind kind)
{
    std::vector<std::string> names;
    for (const auto& [name, anchor] : Anchors())
        if (anchor.kind == kind) names.push_back(name);
    return names;
}

void GuideTargets::RemoveAllPoints()
{
    const std::string prefix = PointName(0).substr(0, PointName(0).size() - 1);
    auto& anchors = Anchors();
    for (auto it = anchors.begin(); it != anchors.end();)
        it = it->first.compare(0, prefix.size(), prefix) == 0 ? anchors.erase(it) : std::next(it);
}

} // namespace Quindle
