// The level's standing pieces: floor sections, area barriers, the price pads, the starting coin pile, the
// factory improvement spot, scenery, the unlock bubble and the coming-soon notice.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/FaceCamera.h"
#include "engine/scene2d/FillRenderer.h"
#include "engine/scene2d/ScrollingSurfaceRenderer.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/world/kernel/Building.h"
#include "game/world/kernel/Floor.h"
#include "game/world/kernel/LoadingTrigger.h"
#include "game/world/level/FactoryImprovement.h"
#include "game/world/level/InitCoinPlace.h"
#include "game/world/media/WorldAnimations.h"
#include "game/world/media/WorldArt.h"
#include "game/world/media/WorldLayers.h"
#include "game/world/media/WorldTexts.h"
#include "game/world/media/WorldVisuals.h"
#include "game/world/pads/PriceFloor.h"
#include "game/world/templates/WorldUnitCatalog.h"
#include "game/world/widgets/BubbleShowArea.h"
#include "game/world/widgets/ItemCountUI.h"

namespace Quindle::WorldTemplates
{

namespace
{
using engine::GameObject;
using engine::Vector3;

// A floor section: a unit square of the world scaled by its placement, tiled with the section's floor.
void BuildFloor(GameObject& root, const char* sprite)
{
    root.SetName("Floor");
    auto& floor = root.AddComponent<Floor>();
    auto& tiles = WorldVisuals::Tiled(root, "Tiles", sprite, {0, 0.01f, 0}, {1, 1}, {1, 1}, true,
                                      WorldLayers::Ground, 2);
    // A built section's floor lies on the ground for good: it joins the floor layer's tiles.
    tiles.inFloorLayer = true;
    GameObject& wall = WorldVisuals::Child(root, "AirWall");
    WorldVisuals::Box(wall, {0, 1, 0.5f}, {1, 2, 0.05f}, false);
    floor.airWall = &wall.GetTransform();
}

// A tiled surface keeps its tile's size in world units whatever the placement's scale: lying on the ground
// its second axis is the placement's depth (z), standing up its height (y).
class FloorTiling : public engine::Component
{
public:
    engine::Vector2 tile{2, 2};
    bool upright = false;

protected:
    void LateUpdate() override
    {
        auto* tiles = GetComponent<engine::ScrollingSurfaceRenderer>();
        const engine::Transform* placement = GetTransform().GetParent();
        if (!tiles || !placement) return;
        const Vector3 s = placement->GetLossyScale();
        const float across = s.x, other = upright ? s.y : s.z;
        tiles->tileSize = {across > 0 ? tile.x / across : tile.x, other > 0 ? tile.y / other : tile.y};
    }
};

} // namespace

void AreaBlockLook(GameObject& root)
{
    // A fence across the opening, as long as the placement's x scale.
    auto& fence = WorldVisuals::Tiled(root, "Fence", "fence", {0, 0.55f, 0}, {1, 1.1f}, {0.5f, 1.1f}, false,
                                      WorldLayers::World, 0);
    auto& tiling = fence.GetGameObject().AddComponent<FloorTiling>();
    tiling.tile = {0.5f, 1.1f};
    tiling.upright = true;
    auto& tape = WorldVisuals::Flat(root, "Stripes", "hazard_stripes", {0, 0.015f, -0.35f}, {1, 0.3f},
                                    WorldLayers::Decal, 0);
    (void)tape;
    WorldVisuals::Box(root, {0, 1, 0}, {1, 2, 0.4f}, false);
}

void PriceFloorLook(GameObject& root, PriceFloor& floor)
{
    // A player out of cash on the floor is offered a box of cash beside it (from the second floor on).
    floor.showCash = true;
    // The pad on the ground: a unit square, scaled by the placement.
    WorldVisuals::Flat(root, "Pad", "pad", {0, 0.02f, 0}, {1, 1}, WorldLayers::Decal, 0);
    auto& fill = WorldVisuals::FlatFill(root, "Fill", "pad_fill", {0, 0.03f, 0}, {0.86f, 0.86f},
                                        WorldLayers::Decal, 1);
    floor.RenderFillpercentage = &fill;
    GameObject& place = WorldVisuals::Child(root, "PlacePoint", {0, 0.1f, 0});
    floor.placePoint = &place.GetTransform();
    // The label above: a pill with the cash icon and the amount left to pay, facing the camera.
    GameObject& label = WorldVisuals::Child(root, "CountUI", {0, 1.25f, 0});
    label.AddComponent<engine::FaceCamera>();
    auto& count = label.AddComponent<ItemCountUI>();
    auto& pill =
        WorldVisuals::Billboard(label, "Bg", "label_pill", {0, 0, 0}, {1.9f, 0.72f}, WorldLayers::Label, 0);
    count.textBg = &pill.GetTransform();
    auto& icon = WorldVisuals::Billboard(label, "Icon", "cash_icon", {-0.58f, 0, 0}, {0.5f, 0.5f},
                                         WorldLayers::Label, 1);
    count.itemImage = &icon.GetTransform();
    auto& amount = WorldVisuals::Label(label, "Amount", {0.2f, 0, 0}, 0.46f, engine::Color::white(),
                                       WorldLayers::Label, 2);
    count.textMeshPro = &amount;
    GameObject& puzzle = WorldVisuals::Child(label, "ThreeMatch");
    WorldVisuals::Billboard(puzzle, "Badge", "puzzle_badge", {-0.58f, 0, 0}, {0.55f, 0.55f},
                            WorldLayers::Label, 1);
    auto& puzzleLevel = WorldVisuals::Label(puzzle, "Level", {0.2f, 0, 0}, 0.46f,
                                            engine::Color::FromBytes(255, 240, 120), WorldLayers::Label, 2);
    count.threeMatch = &puzzle.GetTransform();
    count.threeMatchLevel = &puzzleLevel;
    puzzle.SetActive(false);
    GameObject& star = WorldVisuals::Child(label, "Star", {0.95f, 0.3f, 0});
    WorldVisuals::Billboard(star, "Art", "star_small", {}, {0.4f, 0.4f}, WorldLayers::Label, 3);
    count.star = &star.GetTransform();
    star.SetActive(false);
    auto& labelAnim = label.AddComponent<engine::Animator>();
    labelAnim.SetController(WorldAnimations::Get("CountLabel"));
    count.animator = &labelAnim;
    floor.countUI = &count;
    // Stepping on the pad pays; coming near shows the bubble of what it builds.
    WorldVisuals::Box(root, {0, 0.5f, 0}, {0.9f, 1, 0.9f}, true);
    GameObject& near = WorldVisuals::Child(root, "BubbleArea");
    WorldVisuals::Box(near, {0, 0.5f, 0}, {3, 1, 3}, true);
    near.AddComponent<BubbleShowArea>();
}

namespace
{
void BuildAreaBlock(GameObject& root)
{
    root.SetName("AreaBlock");
    root.AddComponent<AreaBlock>();
    AreaBlockLook(root);
}

void BuildPriceFloor(GameObject& root)
{
    root.SetName("PriceFloor");
    PriceFloorLook(root, root.AddComponent<PriceFloor>());
}

void BuildCoinPlace(GameObject& root)
{
    root.SetName("InitCoinPlace");
    auto& place = root.AddComponent<InitCoinPlace>();
    // Five bundles across and six deep a layer; the mat lies under the middle of the pile.
    place.restoreArea = {5, 6};
    const engine::Vector3 middle{-0.425f, 0.02f, -0.275f};
    WorldVisuals::Flat(root, "Mat", "coin_mat", middle, {4.9f, 3.9f}, WorldLayers::Decal, 0);
    WorldVisuals::Box(root, {middle.x, 0.5f, middle.z}, {4.4f, 1, 3.4f}, true);
}

void BuildFactoryImprovement(GameObject& root)
{
    root.SetName("FactoryImprovement");
    auto& spot = root.AddComponent<FactoryImprovement>();
    GameObject& visual = WorldVisuals::Child(root, "Visual");
    WorldVisuals::Flat(visual, "Pad", "pad_upgrade", {0, 0.02f, 0}, {1.6f, 1.6f}, WorldLayers::Decal, 0);
    spot.parent = &visual.GetTransform();
    // The player steps off towards the far end, the side the spots face.
    GameObject& exit = WorldVisuals::Child(root, "ExitPoint", {0, 0, 2.2f});
    spot.ExitPoint = &exit.GetTransform();
    WorldVisuals::Box(root, {0, 0.5f, 0}, {1.4f, 1, 1.4f}, true);
}

struct Decoration
{
    const char* name;
    const char* sprite;
    float width, height;
    bool flat;
    float depth; // the solid footprint's depth (0: none)
};
constexpr Decoration kDecorations[] = {
    {"PlantPot", "deco_plant", 1.0f, 1.5f, false, 0.7f},
    {"Bench", "deco_bench", 2.0f, 1.1f, false, 0.7f},
    {"Crates", "deco_crates", 1.6f, 1.5f, false, 1.0f},
    {"Lamp", "deco_lamp", 0.6f, 2.6f, false, 0.4f},
    {"Rug", "deco_rug", 3.0f, 2.0f, true, 0.0f},
    {"Vending", "deco_vending", 1.2f, 2.2f, false, 0.8f},
    {"Sofa", "deco_sofa", 2.2f, 1.2f, false, 0.9f},
    {"Counter", "deco_counter", 2.4f, 1.3f, false, 1.0f},
    {"WaterCooler", "deco_cooler", 0.7f, 1.6f, false, 0.6f},
    {"Shelf", "deco_shelf", 2.0f, 2.2f, false, 0.7f},
    {"Barrels", "deco_barrels", 1.4f, 1.3f, false, 1.0f},
    {"Palm", "deco_palm", 1.4f, 2.6f, false, 0.8f},
};

void BuildDecoration(GameObject& root, const Decoration& d)
{
    root.SetName(d.name);
    root.AddComponent<Building>();
    if (d.flat)
        WorldVisuals::Flat(root, "Art", d.sprite, {0, 0.015f, 0}, {d.width, d.height}, WorldLayers::Decal, 0);
    else
    {
        WorldVisuals::Flat(root, "Shadow", "shadow", {0, 0.02f, 0},
                           {d.width * 1.05f, std::max(d.depth, 0.5f)}, WorldLayers::Decal, -1);
        auto& art = WorldVisuals::Billboard(root, "Art", d.sprite, {0, 0, 0}, {d.width, d.height},
                                            WorldLayers::World, 0);
        (void)art;
    }
    if (d.depth > 0) WorldVisuals::Box(root, {0, 0.6f, 0}, {d.width * 0.9f, 1.2f, d.depth}, false);
}
} // namespace

void Buildings(std::vector<WorldUnitEntry>& out)
{
    out.push_back({WorldUnitCatalog::Floor, "Floor_Wood", 4, false,
                   [](GameObject& root)
                   {
                       BuildFloor(root, "floor_wood");
                       root.GetTransform().Find("Tiles")->GetGameObject().AddComponent<FloorTiling>();
                   }});
    out.push_back({WorldUnitCatalog::FloorTiles, "Floor_Tiles", 4, false,
                   [](GameObject& root)
                   {
                       BuildFloor(root, "floor_tile");
                       root.GetTransform().Find("Tiles")->GetGameObject().AddComponent<FloorTiling>();
                   }});
    out.push_back({WorldUnitCatalog::FloorCarpet, "Floor_Carpet", 2, false,
                   [](GameObject& root)
                   {
                       BuildFloor(root, "floor_carpet");
                       root.GetTransform().Find("Tiles")->GetGameObject().AddComponent<FloorTiling>();
                   }});
    out.push_back({WorldUnitCatalog::AreaBlock, "AreaBlock", 2, false, BuildAreaBlock});
    out.push_back({WorldUnitCatalog::PriceFloorPad, "PriceFloor", 4, false, BuildPriceFloor});
    out.push_back({WorldUnitCatalog::InitCoinPlace, "InitCoinPlace", 2, false, BuildCoinPlace});
    out.push_back(
        {WorldUnitCatalog::FactoryImprovement, "FactoryImprovement", 1, false, BuildFactoryImprovement});
    int id = WorldUnitCatalog::FirstDecoration;
    for (const Decoration& d : kDecorations)
    {
        const Decoration deco = d;
        out.push_back({id++, std::string("Deco_") + d.name, 2, false,
                       [deco](GameObject& root) { BuildDecoration(root, deco); }});
    }
    out.push_back(
        {WorldUnitCatalog::Bubble, "BuildingRenderBubble", 1, true,
         [](GameObject& root)
         {
             root.SetName("BuildingRenderBubble");
             auto& bubble = root.AddComponent<BuildingRenderBubble>();
             WorldVisuals::Billboard(root, "Bubble", "bubble", {0, 0, 0}, {4, 3.4f}, WorldLayers::Bubble, 0);
             // The staged buildings draw over the bubble as one group.
             GameObject& stage = WorldVisuals::Child(root, "Stage", {0, -0.45f, 0});
             auto& group = stage.AddComponent<engine::SortingGroup>();
             group.sortingLayer = WorldLayers::Bubble;
             group.sortingOrder = 1;
             bubble.stage = &stage.GetTransform();
         }});
    out.push_back(
        {WorldUnitCatalog::ComingSoon, "ComingSoonUI", 1, true,
         [](GameObject& root)
         {
             root.SetName("ComingSoonUI");
             root.AddComponent<ComingSoonUI>();
             WorldVisuals::Billboard(root, "Bg", "label_pill", {}, {4.2f, 1.0f}, WorldLayers::Bubble, 0);
             auto& text =
                 WorldVisuals::Label(root, "Text", {}, 0.55f, engine::Color::white(), WorldLayers::Bubble, 1);
             text.text = WorldTexts::Get(TextId{53002});
         }});
}

} // namespace Quindle::WorldTemplates
