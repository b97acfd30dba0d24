// Lets several listeners share the engine's single scene-loaded callback.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"

namespace Quindle
{

// Chains `listener` in front of whatever the scene manager called before. Once `owner` is destroyed the
// link only passes the call on, so nothing needs undoing and later links are never cut off.
void ListenSceneLoaded(engine::SceneManager& scenes, engine::Ref<engine::Object> owner,
                       std::function<void(engine::Scene&, engine::LoadSceneMode)> listener);

} // namespace Quindle
