// The list of the game's features. Adding a feature adds its line here; its Register says the rest.
#include "game/startup/GameFeatures.h"

#include "game/economy/EconomyFeature.h"
#include "game/guides/GuidesFeature.h"
#include "game/match3/Match3Feature.h"
#include "game/meta/debug/DebugFeature.h"
#include "game/meta/freecash/FreeCashFeature.h"
#include "game/meta/freetrial/FreeTrialFeature.h"
#include "game/meta/homeland/HomeLandFeature.h"
#include "game/meta/levelbutton/LevelButtonFeature.h"
#include "game/meta/minigames/MinigamesFeature.h"
#include "game/meta/props/PropsFeature.h"
#include "game/meta/rank/RankFeature.h"
#include "game/meta/rewards/RewardsFeature.h"
#include "game/meta/signin/SignInFeature.h"
#include "game/meta/stories/StoriesFeature.h"
#include "game/meta/tickets/TicketsFeature.h"
#include "game/meta/treasurebox/TreasureBoxFeature.h"
#include "game/meta/vip/VipFeature.h"
#include "game/startup/PlayerAccountWiring.h"
#include "game/startup/TestHooks.h"
#include "game/world/WorldFeature.h"
#include "game/world/kernel/WorldServices.h"

namespace Quindle
{

namespace
{
GameRegistry Make()
{
    GameRegistry registry;
    // Start-up's own join first: the services reach the player through the account, which reads the proxies.
    registry.At(StartupMoment::ProxiesRegistered, "player account", &JoinPlayerAccount);
    TestHooks::Register(registry);
    // The economy's proxies come before every feature's, which read them as they are built; the sign-in, the
    // free trials and the home land start their managers in this order.
    for (void (*reg)(GameRegistry&) : {
             &EconomyFeature::Register,
             &Match3Feature::Register,
             &WorldFeature::Register,
             &SignInFeature::Register,
             &FreeTrialFeature::Register,
             &HomeLandFeature::Register,
             &FreeCashFeature::Register,
             &RewardsFeature::Register,
             &RankFeature::Register,
             &PropsFeature::Register,
             &DebugFeature::Register,
             &GuidesFeature::Register,
             &StoriesFeature::Register,
             &MinigamesFeature::Register,
             &TicketsFeature::Register,
             &TreasureBoxFeature::Register,
             &VipFeature::Register,
             &LevelButtonFeature::Register,
         })
        reg(registry);
    return registry;
}
} // namespace

const GameRegistry& GameFeatures::Registry()
{
    static const GameRegistry registry = Make();
    return registry;
}

const WorldServices& GameFeatures::Services()
{
    static const WorldServices none;
    const WorldServices* served = Registry().Find<WorldServices>();
    return served ? *served : none;
}

void GameFeatures::InitProxies(ProxyContext context)
{
    ProxyManager::InitProxy(std::move(context), Registry());
    Registry().Run(StartupMoment::ProxiesRegistered);
}

} // namespace Quindle
