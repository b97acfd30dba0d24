// The small world pieces that shape where characters walk: floor sections with an invisible wall that opens
// once the section's buildings stand, barriers that close part of a level until a price floor opens them,
// and the rectangles customers and porters pick places in.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/world/kernel/Building.h"

namespace Quindle
{

class Floor : public Building
{
public:
    engine::Ref<engine::Transform> airWall;
    void OnRelativeBuildingsEnough() override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
};

class AreaBlock : public Building
{
public:
    static constexpr int AssetId = 21020;
    // The level's price floor opened the area: the record goes from the saved world and the block recycles.
    virtual void HideAreaBlock();
};

class RandomArea : public engine::Component
{
public:
    engine::Color Color = engine::Color::red();
    // A random world point of the rectangle: centred here, half-extents the local x and z scale, turned
    // with the object.
    engine::Vector3 GetPosition() const;
};

} // namespace Quindle
