// The world controller's typed lists of live units: each kind of unit the world looks up (belts, storages,
// stores, the factory improvement spot...) is declared once with how to tell it and what its arrival does.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "game/world/kernel/TUnit.h"

namespace Quindle
{

class World;

// A kind is a unit class: the world looks its units up by that class, as the board looks blockers up by their
// element type, so a look-up names a type the compiler checks rather than a string.
struct UnitKind
{
    std::type_index type = typeid(void);
    std::function<bool(TUnit&)> is;
    // One reference (the latest) rather than a list.
    bool single = false;
    // Run when a unit of the kind is made, in the order they were added; the lists are up to date by then.
    // The kind's own step has no name; another feature adds its step to the kind under its own name.
    struct Step
    {
        std::string who;
        std::function<void(World&, TUnit&)> run;
    };
    std::vector<Step> onCreate;
};

// The kinds every world controller keeps; features declare theirs when their unit templates register.
class UnitKinds
{
public:
    static void Define(UnitKind kind);
    template <typename T>
    static void Define(bool single = false, std::function<void(World&, T&)> onCreate = {})
    {
        UnitKind k;
        k.type = typeid(T);
        k.is = [](TUnit& u) { return dynamic_cast<T*>(&u) != nullptr; };
        k.single = single;
        if (onCreate) k.onCreate.push_back({"", Cast(std::move(onCreate))});
        Define(std::move(k));
    }
    // A step of another feature on the arrival of a kind's units (the kind keeps its own declaration).
    template <typename T> static void OnCreate(std::string who, std::function<void(World&, T&)> step)
    {
        UnitKind k;
        k.type = typeid(T);
        k.is = [](TUnit& u) { return dynamic_cast<T*>(&u) != nullptr; };
        k.onCreate.push_back({std::move(who), Cast(std::move(step))});
        AddStep(std::move(k));
    }
    static const std::vector<UnitKind>& All();

    // The world's own parts of the run report, declared with their kinds by name (a later one of a name
    // replaces the earlier), each asked of the world the report is about.
    using ReportPart = std::function<nlohmann::json(const World&)>;
    static void Report(std::string name, ReportPart part);
    static const std::map<std::string, ReportPart>& Reports();

private:
    static void AddStep(UnitKind kind);
    template <typename T> static std::function<void(World&, TUnit&)> Cast(std::function<void(World&, T&)> f)
    {
        return [f = std::move(f)](World& gm, TUnit& u) { f(gm, *dynamic_cast<T*>(&u)); };
    }
};

class UnitRegistry
{
public:
    // Takes the kinds declared so far.
    void Reset();
    // Files the unit under every kind it is; returns the kinds' arrival steps to run.
    void Add(TUnit& unit, World& gm);
    void Remove(TUnit& unit);
    void Clear();

    // The live units of the kind `T` (a class declared with UnitKinds::Define<T>); none for an undeclared
    // one.
    template <typename T> std::vector<T*> Units() const
    {
        std::vector<T*> out;
        if (const Entry* e = Find(typeid(T)))
            for (const auto& ref : e->members)
                if (T* t = dynamic_cast<T*>(ref.Get())) out.push_back(t);
        return out;
    }
    template <typename T> int Count() const { return Count(typeid(T)); }
    // The latest unit of a single kind.
    template <typename T> T* Single() const { return dynamic_cast<T*>(Single(typeid(T))); }

private:
    struct Entry
    {
        UnitKind kind;
        std::vector<engine::Ref<TUnit>> members;
    };
    const Entry* Find(std::type_index type) const;
    int Count(std::type_index type) const;
    TUnit* Single(std::type_index type) const;

    std::vector<Entry> m_entries;
    // The entries whose kind each class of unit filed so far is, by its class.
    std::unordered_map<std::type_index, std::vector<std::size_t>> m_kindsOfClass;
};

} // namespace Quindle
