// Buildings: the saved record, and the wait for the buildings a building depends on.
#include "game/world/kernel/Building.h"

#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/economy/BuildingProxy.h"
#include "game/world/kernel/World.h"

namespace Quindle
{

// Gives access to a building's record and gathers the buildings its placement names. Init must
// come first, as it sets the id and the list of wanted buildings. SetRelativeBuildings counts
// those already in the world and, if some are still to come, listens for new ones until the list
// is filled. OnRelativeBuildingsEnough then runs, and despawning ends the wait.
BuildingData& Building::buildingData()
{
    if (BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>(); proxy && proxy->Buildings)
        for (BuildingData& d : *proxy->Buildings)
            if (d.id == buildingId) return d;
    return m_ownData;
}

void Building::Init(const BuildingData& data, const BuildingPoolTransform& placement)
{
    m_ownData = data;
    buildingPoolTransform = placement;
    buildingId = data.id;
}

void Building::OnRelativeBuildingAdd(Building& b)
{
    relativeBuildings.emplace_back(&b);
}

void Building::SetRelativeBuildings()
{
    const std::vector<int>& wanted = buildingPoolTransform.RelativeBuildings;
    if (World* gm = world())
        for (const engine::Ref<Building>& ref : gm->buildings())
        {
            Building* other = ref.Get();
            if (!other) continue;
            for (int r : wanted)
            {
                // A -1 ends the search at once: no more matching, no completion, no listening.
                if (r == -1) return;
                if (r == other->buildingId) OnRelativeBuildingAdd(*other);
            }
        }
    // An empty list is enough at once. With 3 and 7 wanted and only 3 standing, one of two is
    // found, and the building listens until 7 is created.
    if (Enough())
    {
        OnRelativeBuildingsEnough();
        return;
    }
    if (!addedEventListener)
    {
        EventManager::Instance().AddEventListener(
            Constant::Event::OnBuildingCreated,
            EventManager::EventDelegate::Bind<&Building::OnBuildingCreated>(this));
        addedEventListener = true;
    }
}

void Building::OnBuildingCreated(const EventArgList& args)
{
    Building* b = args[0].AsObject<Building>();
    if (!b) return;
    for (int r : buildingPoolTransform.RelativeBuildings)
        if (r == b->buildingId) OnRelativeBuildingAdd(*b);
    if (Enough())
    {
        // Stops before the hook runs, so that later creations cannot call it a second time.
        StopListening();
        OnRelativeBuildingsEnough();
    }
}

void Building::StopListening()
{
    if (!addedEventListener) return;
    addedEventListener = false;
    EventManager::Instance().RemoveEventListener(
        Constant::Event::OnBuildingCreated,
        EventManager::EventDelegate::Bind<&Building::OnBuildingCreated>(this));
}

void Building::OnSpawn(PrefabPoolManager& ppm)
{
    TUnit::OnSpawn(ppm);
    // A unit back from the pool must not count buildings found in its earlier life.
    relativeBuildings.clear();
}

void Building::OnDeSpawn(PrefabPoolManager& ppm)
{
    TUnit::OnDeSpawn(ppm);
    relativeBuildings.clear();
    // The listener is bound to this object, so a despawned building would otherwise go on being
    // told of new ones.
    StopListening();
}

} // namespace Quindle
