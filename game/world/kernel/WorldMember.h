// What lives in a world: a unit, or a part of the level that is no unit (an arrival, the environment).
// Whoever makes it hands it the world as it is made, so it asks its own world rather than a global, and one
// made outside any world (a test's, a preview) finds none.
#pragma once

#include "engine/core/Object.h"

namespace engine
{
class Component;
class GameObject;
} // namespace engine

namespace Quindle
{

class World;

class WorldMember
{
public:
    // None outside a world, or once that world is gone.
    World* world() const { return m_world.Get(); }
    // The same, for a callback that may run after the member is gone.
    engine::Ref<World> worldRef() const { return m_world; }
    void EnterWorld(World& world);

protected:
    ~WorldMember() = default;

private:
    engine::Ref<World> m_world;
};

// Hands `world` to every member on the object and below it (a unit's template may hold units and parts of
// its own).
void HandWorld(engine::GameObject& made, World& world);
// The world of the member a part belongs to: the nearest member on the part's object or above it, or the
// level's world itself when the part stands under it; none outside any.
World* WorldOf(const engine::Component& part);

} // namespace Quindle
