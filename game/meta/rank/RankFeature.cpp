// The rank ladder's proxy and screen.
#include "game/meta/rank/RankFeature.h"

#include "game/core/GameRegistry.h"
#include "game/meta/rank/RankProxy.h"
#include "game/meta/rank/RankUI.h"

namespace Quindle
{

void RankFeature::Register(GameRegistry& registry)
{
    registry.AddProxy<RankProxy>();
    registry.AddForm(UIFormType::RankUI, "RankUI#10040", &RankUI::BuildLayout);
}

} // namespace Quindle
