// The rewards and offers in the run report.
#include "game/startup/RewardsReport.h"

#include <nlohmann/json.hpp>

#include "game/core/GameRegistry.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/meta/freecash/FreeCashGiftManager.h"
#include "game/meta/freecash/FreeCashGiftProxy.h"
#include "game/meta/homeland/HomeLandManager.h"
#include "game/meta/homeland/HomeLandProxy.h"
#include "game/meta/rewards/InfiniteStack.h"
#include "game/world/agents/boss/Boss.h"
#include "game/world/kernel/WorldServices.h"
#include "game/world/level/GameManager.h"

namespace Quindle
{

// Adds a "rewards" callback to the report map of WorldServices. The callback captures nothing and
// ignores the World passed to it: at each call it looks up the proxies and managers again and
// builds a new object from their current state. "stars" and "infiniteStack" are written in every
// case, while "homeLand" and "freeCashGift" appear only when their proxy is found, so a reader
// must allow for their absence.
void RewardsReport::Register(GameRegistry& registry)
{
    registry.Get<WorldServices>().report["rewards"] = [](const World&)
    {
        // Starts as JSON null and turns into an object with the first key assigned.
        nlohmann::json out;
        const UserProxy* user = ProxyManager::HasInstance() ? ProxyManager::Get<UserProxy>() : nullptr;
        // 0 means either no stars or no user proxy yet.
        out["stars"] = user ? user->Star() : 0;
        if (const HomeLandProxy* land = HomeLandManager::Proxy())
        {
            const HomelandModel& m = land->Model();
            out["homeLand"] = {{"house", m.HouseItem.Level},
                               {"human", m.HumanItem.Level},
                               {"car", m.CarItem.Level},
                               {"starsSpent", m.TotalSpendStarCount}};
        }
        const GameManager* gm = GameManager::Instance();
        const Boss* boss = gm ? gm->boss() : nullptr;
        // The two values have separate sources: "entered" is a counter read without the boss, so
        // it can be above 0 while "active" is false because no manager or boss exists.
        out["infiniteStack"] = {{"entered", InfiniteStackModesEntered},
                                {"active", boss && boss->IsEnterInfiniteStackMode()}};
        const FreeCashGiftManager* manager =
            FreeCashGiftManager::HasInstance() ? FreeCashGiftManager::Instance() : nullptr;
        // The proxy decides whether this part appears; the manager supplies only "paid", which
        // falls back to 0 without it.
        if (const auto* gifts = ProxyManager::HasInstance()
                                    ? ProxyManager::Instance().RetrieveProxy<FreeCashGiftProxy>(
                                          FreeCashGiftProxy::RegistryName)
                                    : nullptr)
            out["freeCashGift"] = {{"spawned", gifts->Model().CurrenLevelHasSpawnCount},
                                   {"claimed", gifts->Model().CurrentLevelClaimCount},
                                   {"lying", gifts->Model().Gift() != nullptr},
                                   {"paid", manager ? manager->Paid() : 0}};
        return out;
    };
}

} // namespace Quindle
