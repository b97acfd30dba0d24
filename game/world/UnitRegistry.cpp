// Kind declarations and the per-controller lists.
#include "game/world/UnitRegistry.h"

#include <algorithm>

namespace Quindle
{

namespace
{
std::vector<UnitKind>& Declared()
{
    // Built on first use, so a declaration made during static initialisation elsewhere still finds
    // a live list.
    static std::vector<UnitKind> kinds;
    return kinds;
}
} // namespace

void UnitKinds::Define(UnitKind kind)
{
    auto& kinds = Declared();
    // A later declaration of a name replaces the earlier one (templates register again per test).
    for (UnitKind& k : kinds)
        if (k.name == kind.name)
        {
            // Replaced in place, so the kind keeps its position; registries that have already been
            // reset hold their own copy of the old declaration.
            k = std::move(kind);
            return;
        }
    kinds.push_back(std::move(kind));
}

const std::vector<UnitKind>& UnitKinds::All()
{
    return Declared();
}

// Copies the declarations and drops all members. A kind defined afterwards is not tracked here
// until the next reset.
void UnitRegistry::Reset()
{
    m_entries.clear();
    for (const UnitKind& k : UnitKinds::All())
        m_entries.push_back({k, {}});
}

// Works in two passes: the unit is filed under every matching kind before the first arrival step
// runs, so a step that queries the registry sees complete lists. A unit matching entries 0 and 2
// is in both before entry 0's step is called.
void UnitRegistry::Add(TUnit& unit, GameManager& gm)
{
    std::vector<std::size_t> arrived;
    for (std::size_t i = 0; i < m_entries.size(); ++i)
    {
        Entry& e = m_entries[i];
        if (!e.kind.is || !e.kind.is(unit)) continue;
        if (e.kind.single) e.members.clear();
        e.members.emplace_back(&unit);
        arrived.push_back(i);
    }
    // An arrival step may destroy the unit; this reference then tests false and the remaining
    // steps are skipped.
    engine::Ref<TUnit> self(&unit);
    for (std::size_t i : arrived)
        if (m_entries[i].kind.onCreate && self) m_entries[i].kind.onCreate(gm, unit);
}

void UnitRegistry::Remove(TUnit& unit)
{
    // Also sweeps out references whose unit is already gone.
    for (Entry& e : m_entries)
        std::erase_if(e.members, [&unit](const engine::Ref<TUnit>& r) { return !r || r.Get() == &unit; });
}

void UnitRegistry::Clear()
{
    for (Entry& e : m_entries)
        e.members.clear();
}

const UnitRegistry::Entry* UnitRegistry::Find(const std::string& kind) const
{
    for (const Entry& e : m_entries)
        if (e.kind.name == kind) return &e;
    return nullptr;
}

int UnitRegistry::Count(const std::string& kind) const
{
    const Entry* e = Find(kind);
    if (!e) return 0;
    // Dead references can linger until the next removal, so three members with one destroyed count
    // as 2.
    return static_cast<int>(std::count_if(e->members.begin(), e->members.end(),
                                          [](const auto& r) { return static_cast<bool>(r); }));
}

TUnit* UnitRegistry::Single(const std::string& kind) const
{
    const Entry* e = Find(kind);
    // The newest member, even for a list kind; null if that one is gone, though older ones may
    // live.
    return e && !e->members.empty() ? e->members.back().Get() : nullptr;
}

} // namespace Quindle
