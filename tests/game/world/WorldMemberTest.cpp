// A unit's world is handed to it, not looked up: every member of a made object hears of the world, a part
// finds the world of the unit it stands on (or of the level it stands under), and what stands outside any
// world finds none; a form finds the world its screens are shown over.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/world/kernel/TUnit.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/kernel/WorldScreens.h"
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

TEST(Game_WorldMember, AFormFindsTheWorldItsScreensAreShownOverAndFollowsEachNewLevel)
{
    engine::Engine engine;
    // The forms' root, a group under it and a form with a row of its own, as the UI manager lays them out.
    engine::GameObject* root = engine::GameObject::Create("UIRoot");
    engine::GameObject* group = engine::GameObject::Create("Group", &root->GetTransform());
    engine::GameObject* form = engine::GameObject::Create("Form", &group->GetTransform());
    Paint& row = engine::GameObject::Create("Row", &form->GetTransform())->AddComponent<Paint>();
    EXPECT_EQ(WorldOf(row), nullptr) << "no world has shown its screens yet";
    EXPECT_EQ(ScreensOf(row), nullptr);
    EXPECT_EQ(WorldOverScreens(*root), nullptr);
    const int alive = WorldScreens::Alive();

    World& first = MakeWorld("First");
    ShowScreensOver(*root, first);
    EXPECT_EQ(WorldOf(row), &first);
    WorldScreens* screens = ScreensOf(row);
    ASSERT_NE(screens, nullptr);
    EXPECT_EQ(WorldOverScreens(*root), &first);
    EXPECT_EQ(WorldOverScreens(*group), nullptr) << "only the root holds the screens";

    // The next level's world takes the same root over: a callback that kept the screens asks the new one.
    World& second = MakeWorld("Second");
    ShowScreensOver(*root, second);
    EXPECT_EQ(root->GetComponents<WorldScreens>().size(), 1u);
    EXPECT_EQ(screens->world(), &second);
    EXPECT_EQ(WorldOf(row), &second);

    // With its world gone a form finds none, and skips the world's steps.
    engine::DestroyImmediate(&second.GetGameObject());
    EXPECT_EQ(WorldOf(row), nullptr);
    EXPECT_EQ(screens->world(), nullptr);
    EXPECT_EQ(WorldOverScreens(*root), nullptr);

    // The screens go with their root, and a later root shown over a world is found again.
    engine::DestroyImmediate(root);
    EXPECT_EQ(WorldScreens::Alive(), alive) << "none left: nothing is looked through";
    engine::GameObject* next = engine::GameObject::Create("UIRoot");
    World& third = MakeWorld("Third");
    ShowScreensOver(*next, third);
    EXPECT_EQ(WorldScreens::Alive(), alive + 1);
    EXPECT_EQ(WorldOverScreens(*next), &third);
}
