// A lower part of the world keeps a unit above it by the role it needs of it: the kept role reads as empty
// once the unit is gone, as a reference to the unit itself would, and leads back to the unit that plays it.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/world/kernel/TUnit.h"
#include "game/world/kernel/UnitRole.h"

using namespace Quindle;

namespace
{
class Guest : public UnitRole
{
public:
    virtual int Number() const = 0;
};

// The role is not the unit's first base: the kept pointer must still lead back to the whole unit.
struct Visitor : TUnit, Guest
{
    int number = 7;
    int Number() const override { return number; }
};
} // namespace

TEST(Game_UnitRole, AKeptRoleLeadsToItsUnitAndEmptiesWhenTheUnitGoes)
{
    engine::Engine engine;
    engine::GameObject* host = engine::GameObject::Create("Visitor");
    Visitor& visitor = host->AddComponent<Visitor>();

    RoleRef<Guest> byRole(&visitor);
    const engine::Ref<Visitor> ref(&visitor);
    RoleRef<Guest> byRef(ref);
    RoleRef<Guest> none;
    ASSERT_EQ(byRole.Get(), static_cast<Guest*>(&visitor));
    EXPECT_TRUE(byRef == byRole);
    EXPECT_EQ(byRole->Number(), 7);
    EXPECT_EQ(&byRole->Unit(), static_cast<TUnit*>(&visitor));
    EXPECT_FALSE(none);

    engine::DestroyImmediate(host);
    EXPECT_FALSE(byRole) << "the unit is gone";
    EXPECT_EQ(byRef.Get(), nullptr);
}
