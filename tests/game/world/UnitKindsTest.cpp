// The world's unit kinds: a kind is a unit class, looked up by that class; another feature's step on the
// arrival of a kind's units outlives the kind declared again (the templates register once per world), and
// each step runs once per unit.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/world/kernel/UnitRegistry.h"
#include "game/world/level/GameManager.h"

using namespace Quindle;

namespace
{
struct Crate : TUnit
{
};
struct BigCrate : Crate
{
};
struct Barrel : TUnit
{
};

template <typename T> T& Make(const char* name)
{
    return engine::GameObject::Create(name)->AddComponent<T>();
}
} // namespace

TEST(Game_UnitKinds, AKindIsItsClassAndAnotherFeaturesStepOutlivesTheKindDeclaredAgain)
{
    engine::Engine engine;
    std::map<std::string, int> ran;
    // Another feature adds its step before the kind is declared, and the kind is declared once per world.
    UnitKinds::OnCreate<Crate>("labels", [&](World&, Crate&) { ++ran["labels"]; });
    for (int world = 0; world < 2; ++world)
    {
        UnitKinds::Define<Crate>(true, [&](World&, Crate&) { ++ran["own"]; });
        UnitKinds::Define<Barrel>();
    }
    UnitKinds::OnCreate<Crate>("stamps", [&](World&, Crate&) { ++ran["stamps"]; });
    UnitKinds::OnCreate<Crate>("stamps", [&](World&, Crate&) { ++ran["stamps again"]; });

    engine::GameObject* host = engine::GameObject::Create("GameManager");
    host->SetActive(false);
    World& gm = host->AddComponent<GameManager>();
    UnitRegistry registry;
    registry.Reset();
    Crate& small = Make<Crate>("small");
    BigCrate& big = Make<BigCrate>("big");
    Barrel& barrel = Make<Barrel>("barrel");
    registry.Add(small, gm);
    registry.Add(big, gm);
    registry.Add(barrel, gm);

    EXPECT_EQ(ran, (std::map<std::string, int>{{"own", 2}, {"labels", 2}, {"stamps again", 2}}))
        << "each step runs once per unit of the kind, a step added again under its name replaces the earlier";
    // A single kind keeps its latest unit; a subclass counts as its kind, not as a kind of its own.
    EXPECT_EQ(registry.Single<Crate>(), &big);
    EXPECT_EQ(registry.Count<Crate>(), 1);
    EXPECT_TRUE(registry.Units<BigCrate>().empty()) << "a class no one declared has no units";
    ASSERT_EQ(registry.Units<Barrel>().size(), 1u);
    EXPECT_EQ(registry.Units<Barrel>().front(), &barrel);

    registry.Remove(barrel);
    EXPECT_EQ(registry.Count<Barrel>(), 0);

    // More units of classes already filed go under the same kinds, their steps run for each.
    BigCrate& bigger = Make<BigCrate>("bigger");
    Barrel& another = Make<Barrel>("another");
    registry.Add(bigger, gm);
    registry.Add(another, gm);
    EXPECT_EQ(ran["own"], 3);
    EXPECT_EQ(registry.Single<Crate>(), &bigger);
    EXPECT_EQ(registry.Count<Barrel>(), 1);
    // A kind declared later is taken at the next reset, for a class filed before it too.
    UnitKinds::Define<BigCrate>();
    registry.Reset();
    registry.Add(bigger, gm);
    ASSERT_EQ(registry.Units<BigCrate>().size(), 1u);
    EXPECT_EQ(registry.Single<Crate>(), &bigger);
}
