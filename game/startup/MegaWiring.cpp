// The mega overseers' and client orders' start-up wiring.
#include "game/startup/MegaWiring.h"

#include <nlohmann/json.hpp>

#include "game/core/GameRegistry.h"
#include "game/datatables/DRItem.h"
#include "game/world/WorldWiring.h"
#include "game/world/agents/forms/UICommonUpgradeItem.h"
#include "game/world/agents/megaoverseer/MegaOverseer.h"
#include "game/world/boosts/Recruitment.h"
#include "game/world/kernel/WorldServices.h"
#include "game/world/level/GameManager.h"
#include "game/world/lines/ClientOrder.h"

namespace Quindle
{

namespace
{
Recruitment* Office()
{
    GameManager* gm = GameManager::Instance();
    return gm ? gm->Registry().Single<Recruitment>() : nullptr;
}
} // namespace

void MegaWiring::Wire(WorldWiring& wiring)
{
    // The hiring upgrade brings one more mega overseer out in front of the leader; the speed upgrade dresses
    // every overseer of the world at once.
    wiring.AddLeaderOverseer = []
    {
        if (Recruitment* office = Office()) office->AddMegaOverseer(false, true, false, false);
    };
    wiring.RefreshOverseers = []
    {
        GameManager* gm = GameManager::Instance();
        if (!gm) return;
        for (OverseerBase* o : gm->Registry().Units<OverseerBase>())
            o->FreshWearShoesAndSpeed();
    };
}

void MegaWiring::Report(GameRegistry& registry)
{
    WorldServices& services = registry.Get<WorldServices>();
    services.report["mega"] = [](const World& world)
    {
        nlohmann::json out;
        const World* gm = &world;
        const std::vector<MegaOverseer*> megas =
            gm ? gm->Registry().Units<MegaOverseer>() : std::vector<MegaOverseer*>{};
        int slaps = 0;
        for (const MegaOverseer* m : megas)
            slaps += m->slapWorkerCount;
        out["megaOverseers"] = megas.size();
        out["megaOverseerSlaps"] = slaps;
        return out;
    };
    // The floor's client order: what its visitor is doing, what it wants and what it has.
    services.report["clientOrder"] = [](const World& world)
    {
        nlohmann::json out;
        const World* gm = &world;
        const ClientOrder* order = gm ? gm->Registry().Single<ClientOrder>() : nullptr;
        out["placed"] = order != nullptr;
        if (!order) return out;
        out["phase"] = order->Phase();
        nlohmann::json goods = nlohmann::json::array();
        for (std::size_t i = 0; i < order->orderGoods.size(); ++i)
            goods.push_back({{"item", order->orderGoods[i]->Id()},
                             {"delivered", order->orderCounts[i]},
                             {"wanted", order->orderTotal[i]}});
        out["goods"] = goods;
        out["secondsLeft"] = order->orderTime;
        out["rewardTaken"] = order->RewardTaken();
        return out;
    };
}

} // namespace Quindle
