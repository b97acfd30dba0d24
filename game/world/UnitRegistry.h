// The world controller's typed lists of live units: each kind of unit the world looks up (belts, storages,
// stores, the factory improvement spot...) is declared once with how to tell it and what its arrival does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/world/TUnit.h"

namespace Quindle
{

class GameManager;

struct UnitKind
{
    std::string name;
    std::function<bool(TUnit&)> is;
    // One reference (the latest) rather than a list.
    bool single = false;
    // Runs when a unit of the kind is made; the lists are up to date by then.
    std::function<void(GameManager&, TUnit&)> onCreate;
};

// The kinds every world controller keeps; features declare theirs when their unit templates register.
class UnitKinds
{
public:
    static void Define(UnitKind kind);
    template <typename T>
    static void Define(std::string name, bool single = false,
                       std::function<void(GameManager&, T&)> onCreate = {})
    {
        UnitKind k;
        k.name = std::move(name);
        k.is = [](TUnit& u) { return dynamic_cast<T*>(&u) != nullptr; };
        k.single = single;
        if (onCreate)
            k.onCreate = [onCreate](GameManager& gm, TUnit& u) { onCreate(gm, *dynamic_cast<T*>(&u)); };
        Define(std::move(k));
    }
    static const std::vector<UnitKind>& All();
};

class UnitRegistry
{
public:
    // Takes the kinds declared so far.
    void Reset();
    // Files the unit under every kind it is; returns the kinds' arrival steps to run.
    void Add(TUnit& unit, GameManager& gm);
    void Remove(TUnit& unit);
    void Clear();

    int Count(const std::string& kind) const;
    TUnit* Single(const std::string& kind) const;
    template <typename T> std::vector<T*> Units(const std::string& kind) const
    {
        std::vector<T*> out;
        if (const Entry* e = Find(kind))
            for (const auto& ref : e->members)
                if (T* t = dynamic_cast<T*>(ref.Get())) out.push_back(t);
        return out;
    }
    template <typename T> T* SingleAs(const std::string& kind) const
    {
        return dynamic_cast<T*>(Single(kind));
    }

private:
    struct Entry
    {
        UnitKind kind;
        std::vector<engine::Ref<TUnit>> members;
    };
    const Entry* Find(const std::string& kind) const;

    std::vector<Entry> m_entries;
};

} // namespace Quindle
