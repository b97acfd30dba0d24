// Which of the game's scenes runs now: the idle world, a match-3 level or neither (start-up, loading). The
// game's procedures say so as they enter and leave, so that whatever outlives a scene (the boosts' timers,
// the floors' income, the scene transition's cover) asks here rather than reaching up into start-up.
#pragma once

#include <string>

namespace Quindle
{

// What the scene state and the transition need of the game's procedures; the scene procedures implement it.
class ISceneProcedure
{
public:
    enum class Kind
    {
        IdleWorld,
        Match3,
        Other,
    };
    virtual ~ISceneProcedure() = default;
    virtual Kind SceneKind() const = 0;
    // Switches to the scene named by a key of the global configuration.
    virtual void SwitchScene(const std::string& sceneConfig, bool withLoading) = 0;
};

class SceneState
{
public:
    // The procedure running now when it is one of the game's, else null.
    static ISceneProcedure* Current();
    // Whether the player is in a match-3 level now.
    static bool InMatch3();

    // A procedure enters: it runs from now on, as the procedure machine has just made it its current one.
    static void Entered(ISceneProcedure& procedure);
    // A procedure is shut down or goes away: nothing of ours runs any more if it was the one running.
    static void Left(const ISceneProcedure& procedure);
    // The procedure machine's owner shuts down.
    static void Clear();
};

} // namespace Quindle
