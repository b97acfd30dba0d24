// A unit's world is handed to it, not looked up: every member of a made object hears of the world, a part
// finds the world of the unit it stands on (or of the level it stands under), and what stands outside any
// world finds none.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/world/kernel/TUnit.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/level/GameManager.h"

using namespace Quindle;

namespace
{
struct Cart : TUnit
{
};
struct Wheel : TUnit
{
};
struct Paint : engine::Component
{
};

World& MakeWorld(const char* name)
{
    engine::GameObject* host = engine::GameObject::Create(name);
    host->SetActive(false);
    return host->AddComponent<GameManager>();
}
} // namespace

TEST(Game_WorldMember, AMadeObjectsMembersHearOfTheWorldAndItsPartsFindTheNearestOne)
{
    engine::Engine engine;
    World& level = MakeWorld("Level");
    World& other = MakeWorld("Other");

    // A cart whose template holds a wheel of its own (a unit inside a unit), and paint on the wheel.
    engine::GameObject* cart = engine::GameObject::Create("Cart");
    Cart& body = cart->AddComponent<Cart>();
    engine::GameObject* axle = engine::GameObject::Create("Axle", &cart->GetTransform());
    Wheel& wheel = axle->AddComponent<Wheel>();
    Paint& paint = engine::GameObject::Create("Paint", &axle->GetTransform())->AddComponent<Paint>();
    EXPECT_EQ(body.world(), nullptr) << "made outside any world";
    EXPECT_EQ(WorldOf(paint), nullptr);

    HandWorld(*cart, level);
    EXPECT_EQ(body.world(), &level);
    EXPECT_EQ(wheel.world(), &level) << "the unit inside the cart's template lives in the cart's world";
    EXPECT_EQ(WorldOf(paint), &level);

    // The nearest member decides: a wheel handed another world takes its paint with it.
    wheel.EnterWorld(other);
    EXPECT_EQ(WorldOf(paint), &other);
    EXPECT_EQ(body.world(), &level);

    // A part standing under the level's own object lives in that world without any unit between.
    Paint& sign = engine::GameObject::Create("Sign", &level.GetTransform())->AddComponent<Paint>();
    EXPECT_EQ(WorldOf(sign), &level);
}
