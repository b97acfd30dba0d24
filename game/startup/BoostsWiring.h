// Where the boosts and the world's side features meet the rest of the game at start-up: the offline notice on
// the entry object, and the hooks that the ads manager's screens call into the world.
#pragma once

namespace engine
{
class GameObject;
}

namespace Quindle
{

class GameRegistry;
struct WorldWiring;

struct BoostsWiring
{
    // The components that live for the whole run, on the entry object.
    static void Entry(engine::GameObject& entry);
    // The hooks, set before the world scene is built.
    static void Wire(WorldWiring& wiring);
    // The boosts' part of the run report, served to every world.
    static void Report(GameRegistry& registry);
};

} // namespace Quindle
