// Switches between the idle world and a match-3 level behind the covering form 10049.
#pragma once

#include <functional>
#include <string>

#include "engine/time/Routine.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/SceneState.h"

namespace Quindle
{

// A persistent object (it survives the scene change it causes).
class SceneTransition : public MonoSingleton<SceneTransition>
{
public:
    static constexpr float CoverSeconds = 0.5f;

    // From the world into a level ("Scene.CandyGameScene") or back ("Scene.SuccessScene"): opens the cover,
    // waits 0.5 s, switches, waits for the target procedure and 0.5 s more, then closes the cover. Any
    // other switch happens at once without the cover. `middleDelay` is not used.
    void PerformTransition(const std::string& sceneConfig, float middleDelay);

private:
    engine::Routine Transition(std::string sceneConfig);
};

} // namespace Quindle
