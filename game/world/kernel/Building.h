// A placed, saved unit of a world level (floors, area blocks, lines, stores...): it carries its saved record
// and its placement, and waits for the buildings it depends on.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/core/EventArg.h"
#include "game/economy/BuildingModel.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/kernel/TUnit.h"

namespace Quindle
{

class DropItem;

class Building : public TUnit
{
public:
    int buildingId = 0;
    BuildingPoolTransform buildingPoolTransform;
    // The relative buildings found so far.
    std::vector<engine::Ref<Building>> relativeBuildings;
    bool addedEventListener = false;

    // The saved record: the building proxy's record of this building id, so that changes are what gets
    // saved; a building that is not in the saved world (a preview) keeps its own copy.
    BuildingData& buildingData();

    virtual void Init(const BuildingData& data, const BuildingPoolTransform& placement);
    // Called once by the unit factory right after Init, before the building is registered.
    void SetRelativeBuildings();
    virtual void OnRelativeBuildingsEnough() {}
    virtual void OnRelativeBuildingAdd(Building& b);
    // Keeps a preview copy still.
    virtual void StopWorking() {}
    // A pickup the building dropped goes back to its pool: the building forgets it (a worker's drops).
    virtual void ForgetDrop(DropItem& /*drop*/) {}

    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;

private:
    void OnBuildingCreated(const EventArgList& args);
    void StopListening();
    bool Enough() const { return relativeBuildings.size() >= buildingPoolTransform.RelativeBuildings.size(); }

    BuildingData m_ownData;
};

// The bubble that previews what a price floor will build: the buildings stand on its stage, shrunk to fit.
class BuildingRenderBubble : public TUnit
{
public:
    engine::Ref<engine::Transform> stage;
    // The stage's width in world units at the bubble's own scale, and the height its pieces may stand to
    // above the stage's floor without leaving the bubble.
    float stageWidth = 2.6f;
    float stageHeight = 2.2f;
};

} // namespace Quindle
