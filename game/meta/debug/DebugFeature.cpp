// The developer panel's steps.
#include "game/meta/debug/DebugFeature.h"

#include "game/core/GameRegistry.h"
#include "game/meta/debug/DebugHandler.h"

namespace Quindle
{

void DebugFeature::Register(GameRegistry& registry)
{
    registry.At(StartupMoment::PreloadLeft, "developer panel",
                [] { DebugHandler::Instance().RequestConfig(); });
}

} // namespace Quindle
