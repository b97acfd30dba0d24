// Kind declarations and the per-controller lists.
#include "game/world/kernel/UnitRegistry.h"

#include <algorithm>

namespace Quindle
{

namespace
{
std::vector<UnitKind>& Declared()
{
    static std::vector<UnitKind> kinds;
    return kinds;
}

std::map<std::string, UnitKinds::ReportPart>& ReportParts()
{
    static std::map<std::string, UnitKinds::ReportPart> parts;
    return parts;
}
} // namespace

namespace
{
// Puts a step in the kind's list, in place of an earlier one of the same name.
void PutStep(UnitKind& kind, UnitKind::Step step)
{
    for (UnitKind::Step& s : kind.onCreate)
        if (s.who == step.who)
        {
            s = std::move(step);
            return;
        }
    kind.onCreate.push_back(std::move(step));
}

UnitKind* Declared(std::type_index type)
{
    for (UnitKind& k : Declared())
        if (k.type == type) return &k;
    return nullptr;
}
} // namespace

void UnitKinds::Report(std::string name, ReportPart part)
{
    ReportParts()[std::move(name)] = std::move(part);
}

const std::map<std::string, UnitKinds::ReportPart>& UnitKinds::Reports()
{
    return ReportParts();
}

void UnitKinds::Define(UnitKind kind)
{
    // A later declaration of a kind replaces the earlier one (templates register again per test), and keeps
    // the steps other features added to it.
    if (UnitKind* k = Declared(kind.type))
    {
        k->is = std::move(kind.is);
        k->single = kind.single;
        std::erase_if(k->onCreate, [](const UnitKind::Step& s) { return s.who.empty(); });
        for (UnitKind::Step& s : kind.onCreate)
            PutStep(*k, std::move(s));
        return;
    }
    Declared().push_back(std::move(kind));
}

void UnitKinds::AddStep(UnitKind kind)
{
    if (UnitKind* k = Declared(kind.type))
    {
        for (UnitKind::Step& s : kind.onCreate)
            PutStep(*k, std::move(s));
        return;
    }
    Declared().push_back(std::move(kind));
}

const std::vector<UnitKind>& UnitKinds::All()
{
    return Declared();
}

void UnitRegistry::Reset()
{
    m_entries.clear();
    m_kindsOfClass.clear();
    for (const UnitKind& k : UnitKinds::All())
        m_entries.push_back({k, {}});
}

void UnitRegistry::Add(TUnit& unit, World& gm)
{
    // A kind is a class, so which kinds a unit is depends on its class alone: asked once per class (a floor's
    // start files hundreds of coins, each asked of every kind otherwise). A copy, as an arrival step may
    // file more units.
    auto [known, fresh] = m_kindsOfClass.try_emplace(std::type_index(typeid(unit)));
    if (fresh)
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].kind.is && m_entries[i].kind.is(unit)) known->second.push_back(i);
    const std::vector<std::size_t> arrived = known->second;
    for (std::size_t i : arrived)
    {
        Entry& e = m_entries[i];
        if (e.kind.single) e.members.clear();
        e.members.emplace_back(&unit);
    }
    engine::Ref<TUnit> self(&unit);
    for (std::size_t i : arrived)
        for (const UnitKind::Step& step : m_entries[i].kind.onCreate)
            if (step.run && self) step.run(gm, unit);
}

void UnitRegistry::Remove(TUnit& unit)
{
    for (Entry& e : m_entries)
        std::erase_if(e.members, [&unit](const engine::Ref<TUnit>& r) { return !r || r.Get() == &unit; });
}

void UnitRegistry::Clear()
{
    for (Entry& e : m_entries)
        e.members.clear();
}

const UnitRegistry::Entry* UnitRegistry::Find(std::type_index type) const
{
    for (const Entry& e : m_entries)
        if (e.kind.type == type) return &e;
    return nullptr;
}

int UnitRegistry::Count(std::type_index type) const
{
    const Entry* e = Find(type);
    if (!e) return 0;
    return static_cast<int>(std::count_if(e->members.begin(), e->members.end(),
                                          [](const auto& r) { return static_cast<bool>(r); }));
}

TUnit* UnitRegistry::Single(std::type_index type) const
{
    const Entry* e = Find(type);
    return e && !e->members.empty() ? e->members.back().Get() : nullptr;
}

} // namespace Quindle
