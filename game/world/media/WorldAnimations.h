// The animator controllers of the world's units, read from "Animations/<name>.json" of the built-in
// resources and kept for the run.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace Quindle
{

class WorldAnimations
{
public:
    // Null (and logged once with the place of the fault) when the controller cannot be read.
    static std::shared_ptr<const engine::AnimatorController> Get(const std::string& name);
    static std::string PathOf(const std::string& name);
    static void Forget();
};

} // namespace Quindle
