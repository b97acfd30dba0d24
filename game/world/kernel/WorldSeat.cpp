// The standing world.
#include "game/world/kernel/WorldSeat.h"

#include "engine/core/Object.h"
#include "game/world/kernel/World.h"

namespace Quindle
{

namespace
{
engine::Ref<World>& Seated()
{
    // Built on the first call, so no other file's static initialisation can reach it too early.
    static engine::Ref<World> seated;
    return seated;
}
} // namespace

World* WorldSeat::Standing()
{
    return Seated().Get();
}

void WorldSeat::Seat(World& world)
{
    // A later world simply replaces the earlier one; there is one seat, not a stack.
    Seated() = engine::Ref<World>(&world);
}

} // namespace Quindle
