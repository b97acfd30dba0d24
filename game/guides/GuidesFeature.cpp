// The tutorials' proxy.
#include "game/guides/GuidesFeature.h"

#include "game/core/GameRegistry.h"
#include "game/guides/task/TaskGuideProxy.h"

namespace Quindle
{

void GuidesFeature::Register(GameRegistry& registry)
{
    registry.AddProxy<TaskGuideProxy>();
}

} // namespace Quindle
