/*
 * Builds one JSON snapshot of the production lines by walking the world's belts, storages, clerks
 * and belt managers in turn. Each list becomes an array of small objects under its own key, and a
 * list without units still appears as an empty array. Some keys are written only when their data
 * exists, so a reader has to test for them.
 */
#include "game/world/lines/LineReport.h"

#include "game/core/ProxyManager.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/CBeltManager.h"
#include "game/world/lines/CBeltUpgradeHelper.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/ManagerPowers.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/lines/Treasury.h"
#include "game/world/lines/Worker.h"

namespace Quindle
{

nlohmann::json LineReport::Build(const World& gm)
{
    // Starting from an explicit array matters: a default-constructed json is null, and a world
    // without belts would then report null instead of an empty list.
    nlohmann::json belts = nlohmann::json::array();
    CBeltLevelProxy* levels = ProxyManager::Get<CBeltLevelProxy>();
    for (const ConveyorBelt* belt : LineKinds::Belts(gm))
    {
        nlohmann::json b = {{"id", belt->buildingId},
                            {"onBelt", belt->itemsOnBelt.size()},
                            {"paused", belt->pausing()},
                            {"workers", belt->WorkerCount()},
                            {"product", belt->TrueProductOfLine()}};
        // The three upgrade keys appear together or not at all; a belt without upgrades, or a run
        // without the level proxy, leaves them out.
        if (levels && CBeltUpgradeHelper::Instance().HasCBeltUpgrade(belt->buildingId))
        {
            b["level"] = levels->GetCurrentUpgradeLevel(belt->buildingId);
            b["max"] = CBeltUpgradeHelper::Instance().IsLevelMax(belt->buildingId);
            // The price goes out as text, not as a JSON number.
            b["nextPrice"] =
                CBeltUpgradeHelper::Instance().UpgradePrice(belt->buildingId, belt->ProductID).ToString();
        }
        belts.push_back(std::move(b));
    }
    nlohmann::json storages = nlohmann::json::array();
    for (const GoodsStorage* storage : LineKinds::Storages(gm))
        storages.push_back({{"id", storage->buildingId},
                            {"count", storage->Count()},
                            {"capacity", storage->capacity()},
                            {"full", storage->IsFullIconShown()}});
    nlohmann::json clerks = nlohmann::json::array();
    for (const SettlementClerk* clerk : LineKinds::Clerks(gm))
    {
        nlohmann::json c = {{"id", clerk->buildingId},
                            {"truckLoaded", clerk->LoadedCount()},
                            {"truckCapacity", clerk->FillMaxNum()},
                            {"truckTrips", clerk->TruckTrips()}};
        // A clerk without a cash pile has neither key, which differs from a pile that holds
        // nothing.
        if (const Treasury* pile = clerk->treasury.Get())
        {
            c["pile"] = pile->Amount().ToString();
            c["collected"] = pile->CollectedTotal().ToString();
        }
        clerks.push_back(std::move(c));
    }
    // The belt managers in the world: their kind, line and state, and their power while it runs.
    nlohmann::json managers = nlohmann::json::array();
    for (const CBeltManager* m : gm.Registry().Units<CBeltManager>())
    {
        // Recycled managers are passed over, so this array can be shorter than the registry's
        // list.
        if (m->recyled) continue;
        // The kind is the enum's integer value, so renumbering the enum changes the report; a belt
        // of -1 marks a manager without a line.
        nlohmann::json j = {{"kind", static_cast<int>(m->GetCBeltManagerType())},
                            {"state", CBeltManagerStateName(m->CBeltManagerCurrentState())},
                            {"belt", m->conveyorBeltOwner() ? m->conveyorBeltOwner()->buildingId : -1},
                            {"power", m->PowerRunning()},
                            {"ring", m->FillFraction()}};
        if (const auto* lamp = dynamic_cast<const LampManager*>(m)) j["thrown"] = lamp->ThrownCount();
        managers.push_back(std::move(j));
    }
    return {{"belts", belts}, {"storages", storages}, {"settlements", clerks}, {"managers", managers}};
}

} // namespace Quindle
