// The layer numbers behind the layer names of the shared constants.
#include "game/core/Constant.h"

#include <array>
#include <utility>

namespace Quindle::Constant::Layer
{

namespace
{
// The game's layer table: the engine's built-in layers keep their usual numbers, the world's own
// layers follow from 8. One place to change once the engine keeps a layer table of its own.
constexpr std::array<std::pair<std::string_view, int>, 6> kLayers{{
    {"Default", 0},
    {"TransparentFX", 1},
    {"UI", 5},
    {"Building", 8},
    {"Plant", 9},
    {"Prey", 10},
}};

struct Ids
{
    int defaultId = NameToLayer(DefaultLayerName);
    int ui = NameToLayer(UILayerName);
    int fx = NameToLayer(FXLayerName);
    int building = NameToLayer(BuildingLayerName);
    int plant = NameToLayer(PlantLayerName);
    int prey = NameToLayer(PreyLayerName);
};

const Ids& GetIds()
{
    static const Ids ids;
    return ids;
}
} // namespace

int NameToLayer(std::string_view name)
{
    for (const auto& [layerName, id] : kLayers)
        if (layerName == name) return id;
    return -1;
}

int DefaultLayerId()
{
    return GetIds().defaultId;
}
int UILayerId()
{
    return GetIds().ui;
}
int FXLayerId()
{
    return GetIds().fx;
}
int BuildingLayerId()
{
    return GetIds().building;
}
int PlantLayerId()
{
    return GetIds().plant;
}
int PreyLayerId()
{
    return GetIds().prey;
}

} // namespace Quindle::Constant::Layer
