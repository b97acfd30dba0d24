// Records of the pools: a placed pooled object of a level layout, the per-level pool lists, preload items.
#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "framework/resource/Asset.h"

namespace Quindle
{

// One pooled object placed by a level layout.
struct PoolTransform
{
    int AssetId = 0;
    engine::Vector3 LocalPos{0, 0, 0};
    engine::Quaternion LocalRotation = engine::Quaternion::identity();
    engine::Vector3 LocalScale{1, 1, 1};
    int Index = 0;

    PoolTransform Clone() const { return *this; }
};

// The asset ids whose pools one world level needs.
struct PrefabConfig
{
    std::vector<int> assestIds;
};

// One PrefabConfig per world level, at index level - 1.
struct LevelPrefabConfig
{
    std::vector<PrefabConfig> prefabConfigs;
};

// An asset the preload puts into the resource cache, and the kind to load it as.
struct PreloadData
{
    int AssetId = 0;
    framework::AssetType AssetType = framework::AssetType::Any;
};

} // namespace Quindle
