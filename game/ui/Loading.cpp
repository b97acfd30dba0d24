// Straight into the match-3 scene.
#include "game/ui/Loading.h"

#include "engine/core/Engine.h"

namespace Quindle
{

void Loading::Start()
{
    if (engine::Engine* e = engine::Engine::Current()) e->Scenes().LoadScene(SceneName);
}

} // namespace Quindle
