// The fields in the world controller's lists and in the run report.
#include "game/world/lines/FieldUnits.h"

#include "game/world/kernel/UnitRegistry.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/FarmField.h"
#include "game/world/lines/FieldGoods.h"
#include "game/world/lines/HarvestCollider.h"
#include "game/world/lines/HuntField.h"

namespace Quindle::FieldUnits
{

void Register()
{
    UnitKinds::Define<FarmField>();
    UnitKinds::Define<HuntField>();
    UnitKinds::Report("fields", [](const World& world) { return Report(world); });
}

nlohmann::json Report(const World& gm)
{
    // Each field of the floor: its plants (ripe now) or animals (out now), and what it has given so far.
    nlohmann::json out = nlohmann::json::object();
    nlohmann::json farms = nlohmann::json::array();
    int harvested = 0;
    for (FarmField* field : gm.Registry().Units<FarmField>())
    {
        if (field->recyled) continue;
        harvested += field->harvestCount;
        farms.push_back({{"buildingId", field->buildingId},
                         {"plants", static_cast<int>(field->plants.size())},
                         {"ripe", field->RipeCount()},
                         {"harvested", field->harvestCount}});
    }
    nlohmann::json hunts = nlohmann::json::array();
    int caught = 0;
    for (HuntField* field : gm.Registry().Units<HuntField>())
    {
        if (field->recyled) continue;
        caught += field->catchCount;
        hunts.push_back({{"buildingId", field->buildingId},
                         {"animals", static_cast<int>(field->preys.size())},
                         {"out", field->OutCount()},
                         {"caught", field->catchCount}});
    }
    out["farms"] = farms;
    out["hunts"] = hunts;
    // Plants cut and animals caught on this floor, and the player's swings that reached something.
    out["harvested"] = harvested;
    out["caught"] = caught;
    out["swingsThatReached"] = HarvestCollider::SwingsThatReached;
    out["goodsOnGround"] = static_cast<int>(PlantResourceItem::Lying().size());
    return out;
}

} // namespace Quindle::FieldUnits
