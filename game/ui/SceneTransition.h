// Switches between the idle world and a match-3 level behind the covering form 10049.
#pragma once

#include <functional>
#include <string>

#include "engine/time/Routine.h"
#include "game/core/MonoSingleton.h"

namespace Quindle
{

// What the transition needs of the game's procedures; the scene procedures implement it.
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

// A persistent object (it survives the scene change it causes).
class SceneTransition : public MonoSingleton<SceneTransition>
{
public:
    static constexpr float CoverSeconds = 0.5f;

    // The current procedure when it is one of the game's, else null. The procedure machine's owner sets it.
    static void SetCurrentProcedure(std::function<ISceneProcedure*()> currentProcedure);

    // From the world into a level ("Scene.CandyGameScene") or back ("Scene.SuccessScene"): opens the cover,
    // waits 0.5 s, switches, waits for the target procedure and 0.5 s more, then closes the cover. Any
    // other switch happens at once without the cover. `middleDelay` is not used.
    void PerformTransition(const std::string& sceneConfig, float middleDelay);

private:
    engine::Routine Transition(std::string sceneConfig);
};

} // namespace Quindle
