// The farm and hunt fields: a bed of plants that grow through their stages, a pen of animals with its gates,
// the goods they throw out, and the player's harvest reach with its sickle and net.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/core/Constant.h"
#include "game/world/lines/FarmField.h"
#include "game/world/lines/FieldGoods.h"
#include "game/world/lines/FieldUnits.h"
#include "game/world/lines/HarvestCollider.h"
#include "game/world/lines/HuntField.h"
#include "game/world/media/WorldAnimations.h"
#include "game/world/media/WorldArt.h"
#include "game/world/media/WorldLayers.h"
#include "game/world/media/WorldVisuals.h"
#include "game/world/player/BossContorl.h"
#include "game/world/templates/WorldUnitCatalog.h"

namespace Quindle::WorldTemplates
{

namespace
{
using engine::Color;
using engine::GameObject;
using engine::Vector3;

// A short burst of bits where a plant is cut or an animal comes back.
engine::ParticleSystem& Burst(GameObject& parent, const std::string& name, const char* sprite, Vector3 at,
                              Color start, int count)
{
    // The system lives on a child of its own, so it goes away with the parent, and the caller
    // keeps the returned reference to play it later.
    GameObject& go = WorldVisuals::Child(parent, name, at);
    auto& p = go.AddComponent<engine::ParticleSystem>();
    p.sprite = WorldArt::Get(sprite);
    // Stays quiet when the plant or animal is built or switched on; it has to be played by whoever
    // holds it.
    p.playOnEnable = false;
    p.loop = false;
    p.duration = 0.1f;
    p.bursts = {{0, count}};
    p.startSpeed = {1.2f, 2.4f};
    p.startLifetime = {0.35f, 0.6f};
    p.startSize = {0.12f, 0.24f};
    p.startRotation = {0, 360};
    p.angularVelocity = {-240, 240};
    p.shape = engine::ParticleShape::Hemisphere;
    p.gravity = 5;
    p.startColor = start;
    // Same colour at alpha 0, so the bits fade without changing hue.
    p.endColor = Color{start.r, start.g, start.b, 0};
    // Room for two bursts at once, for when one is played again before the last has faded: 8 bits
    // give a cap of 16.
    p.maxParticles = count * 2;
    p.sortingLayer = WorldLayers::Label;
    return p;
}

// One plant: its three stages stand on the same spot; the grow animation shows one at a time.
void BuildPlant(GameObject& bed, int index, Vector3 at, const FieldUnits::Farm& farm, FarmField& field)
{
    GameObject& go = WorldVisuals::Child(bed, "Plant_" + std::to_string(index), at);
    go.SetLayer(Constant::Layer::PlantLayerId());
    auto& box = WorldVisuals::Box(go, {0, 0.5f, 0}, {0.8f, 1, 0.8f}, true);
    // A new plant takes no contacts until this box is enabled at run time.
    box.SetEnabled(false);
    const std::string crop = farm.crop;
    const float h = farm.height;
    for (const char* stage : {"Sprout", "Young", "Ripe"})
    {
        GameObject& s = WorldVisuals::Child(go, stage);
        const std::string name = std::string(stage) == "Sprout"  ? "sprout"
                                 : std::string(stage) == "Young" ? "young"
                                                                 : "ripe";
        // Each stage is square and sized from the ripe height: a crop of height 2 shows at 0.9,
        // then 1.5, then 2.
        const float size = name == "sprout" ? h * 0.45f : name == "young" ? h * 0.75f : h;
        WorldVisuals::Billboard(s, "Art", crop + "_" + name, {}, {size, size}, WorldLayers::World, 0);
        // All three begin hidden, so no stage shows until one is switched on.
        s.SetActive(false);
    }
    auto& animator = go.AddComponent<engine::Animator>();
    animator.SetController(WorldAnimations::Get("Plant"));
    auto& plant = go.AddComponent<Plant>();
    plant.harvestItemId = farm.itemId;
    plant.growTime = FieldUnits::GrowSeconds;
    // The effect hangs under the plant itself, so the pointer stays good for as long as the plant
    // does.
    plant.harvestEffect = &Burst(go, "Cut", "fx_straw", {0, 0.5f, 0}, farm.bits, 8);
    field.plants.emplace_back(&plant);
}

void BuildFarmField(GameObject& root, const FieldUnits::Farm& farm)
{
    root.SetName(farm.name);
    auto& field = root.AddComponent<FarmField>();
    // size.y is the depth along z. Each plant owns a full spacing, which leaves half a spacing
    // between the outer plants and the edge.
    field.size = {FieldUnits::FarmColumns * FieldUnits::PlantSpacing,
                  FieldUnits::FarmRows * FieldUnits::PlantSpacing};
    // The soil reaches 0.25 past the plants' area on each side. The rim and shadow below widen
    // these same figures, so they follow any change in rows, columns or spacing.
    const float w = field.size.x + 0.5f, d = field.size.y + 0.5f;
    // Shadow, soil and rim lie almost in one plane; their heights and their orders rise together
    // to keep them stacked in that sequence.
    WorldVisuals::Flat(root, "Shadow", "shadow", {0, 0.01f, 0}, {w + 0.5f, d + 0.5f}, WorldLayers::Decal, -2);
    WorldVisuals::Tiled(root, "Soil", "field_soil", {0, 0.02f, 0}, {w, d}, {1, 1}, true, WorldLayers::Decal,
                        -1);
    WorldVisuals::Flat(root, "Rim", "field_rim", {0, 0.025f, 0}, {w + 0.3f, d + 0.3f}, WorldLayers::Decal, 0);
    GameObject& bed = WorldVisuals::Child(root, "Plants");
    field.plantParent = &bed.GetTransform();
    int index = 0;
    for (int r = 0; r < FieldUnits::FarmRows; ++r)
        for (int c = 0; c < FieldUnits::FarmColumns; ++c)
        {
            // Centres the grid on the root. With 4 columns at a spacing of 1, for example, x runs
            // -1.5, -0.5, 0.5, 1.5.
            const float x = (c - (FieldUnits::FarmColumns - 1) * 0.5f) * FieldUnits::PlantSpacing;
            const float z = (r - (FieldUnits::FarmRows - 1) * 0.5f) * FieldUnits::PlantSpacing;
            // Plants are numbered and added to field.plants row by row from the front (-z), so
            // Plant_n is entry n of the list.
            BuildPlant(bed, index++, {x, 0.03f, z}, farm, field);
        }
    // The sign at the field's front corner names nothing: its picture says what grows here.
    GameObject& sign = WorldVisuals::Child(root, "Sign", {-w * 0.5f - 0.1f, 0, -d * 0.5f - 0.1f});
    WorldVisuals::Billboard(sign, "Art", std::string("field_sign_") + farm.crop, {}, {1.0f, 1.2f},
                            WorldLayers::World, 2);
}

// Fills in one animal. BuildHuntField hands it to the field as preyPrefab, so it runs on an object
// the caller has already made.
void BuildPrey(GameObject& prefab, const FieldUnits::Hunt& hunt)
{
    prefab.SetLayer(Constant::Layer::PreyLayerId());
    WorldVisuals::Box(prefab, {0, 0.3f, 0}, {0.8f, 0.6f, 0.8f}, true);
    // Drawn in the World layer, not with the ground decals, at an order far below the animal's own
    // picture.
    WorldVisuals::Flat(prefab, "Shadow", "shadow", {0, 0.02f, 0}, {0.8f, 0.45f}, WorldLayers::World, -20);
    // A node around the picture, so the animal can be moved or turned in place while its shadow
    // and box stay put.
    GameObject& art = WorldVisuals::Child(prefab, "Art");
    WorldVisuals::Billboard(art, "Art", hunt.animal, {}, {hunt.size, hunt.size}, WorldLayers::World, 0);
    auto& animator = prefab.AddComponent<engine::Animator>();
    animator.SetController(WorldAnimations::Get("Prey"));
    auto& prey = prefab.AddComponent<Prey>();
    prey.animator = &animator;
    prey.harvestItemId = hunt.itemId;
    prey.ReviveTime = FieldUnits::ReviveSeconds;
    prey.speed = hunt.speed;
    prey.ReviveEff = &Burst(prefab, "Revive", "fx_spark", {0, 0.3f, 0}, Color::FromBytes(255, 245, 200), 10);
}

void BuildHuntField(GameObject& root, const FieldUnits::Hunt& hunt)
{
    root.SetName(hunt.name);
    auto& field = root.AddComponent<HuntField>();
    // The pen is centred on the root, with its back at +d/2 and its front at -d/2 along z.
    const float w = FieldUnits::PenWidth, d = FieldUnits::PenDepth;
    WorldVisuals::Tiled(root, "Ground", hunt.ground, {0, 0.02f, 0}, {w, d}, {2, 2}, true, WorldLayers::Decal,
                        -1);
    // Fences on three sides; the front is the gate, two wings that swing open when the animals are let out.
    const auto fence = [&root](const std::string& name, Vector3 at, float length, float yaw)
    {
        GameObject& side = WorldVisuals::Child(root, name, at);
        // A fence is built along local x and then turned: yaw 90 makes the side fences run along
        // z. The picture and the box are children, so both turn together.
        side.GetTransform().SetLocalEulerAngles({0, yaw, 0});
        WorldVisuals::Tiled(side, "Fence", "pen_fence", {0, 0.4f, 0}, {length, 0.8f}, {0.5f, 0.8f}, false,
                            WorldLayers::World, 0);
        // A solid box, unlike the trigger on the animals. It is 1 high, a little more than the 0.8
        // of the picture.
        WorldVisuals::Box(side, {0, 0.5f, 0}, {length, 1, 0.2f}, false);
    };
    fence("Back", {0, 0, d * 0.5f}, w, 0);
    fence("Left", {-w * 0.5f, 0, 0}, d, 90);
    fence("Right", {w * 0.5f, 0, 0}, d, 90);
    const float gate = FieldUnits::GateWidth;
    // Whatever the gate leaves of the front is split evenly. With w 10 and a gate of 4, each wing
    // is 3 long and centred at 3.5, so it runs from 2 to 5 and meets the gate's edge. The gate
    // must be narrower than the pen.
    const float wing = (w - gate) * 0.5f;
    fence("FrontLeft", {-(gate + wing) * 0.5f, 0, -d * 0.5f}, wing, 0);
    fence("FrontRight", {(gate + wing) * 0.5f, 0, -d * 0.5f}, wing, 0);
    for (int side = 0; side < 2; ++side)
    {
        // Each wing turns about its post at the gate's edge.
        const float post = side == 0 ? -gate * 0.5f : gate * 0.5f;
        GameObject& hinge =
            WorldVisuals::Child(root, side == 0 ? "DoorLeft" : "DoorRight", {post, 0, -d * 0.5f});
        // The leaf is half a gate wide and sits a quarter gate inward from its hinge. For a gate
        // of 4 the left hinge is at -2 and its leaf covers -2 to 0, meeting the right one in the
        // middle. Turning the hinge swings the leaf about the post.
        GameObject& leaf =
            WorldVisuals::Child(hinge, "Leaf", {side == 0 ? gate * 0.25f : -gate * 0.25f, 0, 0});
        WorldVisuals::Tiled(leaf, "Gate", "pen_gate", {0, 0.4f, 0}, {gate * 0.5f, 0.8f}, {gate * 0.5f, 0.8f},
                            false, WorldLayers::World, 1);
        // The left hinge goes in first, then the right; code that opens them by index relies on
        // that.
        field.doors.emplace_back(&hinge.GetTransform());
    }
    GameObject& places = WorldVisuals::Child(root, "SpawnPositions");
    for (int r = 0; r < FieldUnits::PenRows; ++r)
        for (int c = 0; c < FieldUnits::PenColumns; ++c)
        {
            // Spreads the columns evenly and keeps the outer ones 0.7 off the side fences; the
            // rows keep 0.8 off front and back. A pen 10 wide with 3 columns gives -4.3, 0 and
            // 4.3. Both counts must be at least 2, since each divides by its count less one.
            const float x =
                (c - (FieldUnits::PenColumns - 1) * 0.5f) * (w - 1.4f) / (FieldUnits::PenColumns - 1);
            const float z = (r - (FieldUnits::PenRows - 1) * 0.5f) * (d - 1.6f) / (FieldUnits::PenRows - 1);
            GameObject& p = WorldVisuals::Child(
                places, "Spawn_" + std::to_string(r * FieldUnits::PenColumns + c), {x, 0, z});
            field.preySpawnPositions.emplace_back(&p.GetTransform());
        }
    GameObject& live = WorldVisuals::Child(root, "Preys");
    // Animals are kept under their own node, apart from the fences and spawn points.
    field.parent = &live.GetTransform();
    field.preyCount = hunt.count;
    // Copies hunt, because the field keeps this builder after the reference passed in here may be
    // gone.
    field.preyPrefab = [hunt](GameObject& prey) { BuildPrey(prey, hunt); };
}

void BuildFieldGoods(GameObject& root, int itemId, bool meat)
{
    root.SetName("FieldGoods_" + std::to_string(itemId));
    // Sets the box's height and, halved, the height of the pictures, so goods rest on their
    // origin: the box runs from 0 to 0.3.
    const float height = 0.3f;
    if (meat)
    {
        // Caught game comes in two looks: the goods' own picture, and a pair of them in a net.
        auto& item = root.AddComponent<Meat>();
        GameObject& one = WorldVisuals::Child(root, "One");
        WorldVisuals::Billboard(one, "Art", WorldArt::GoodsSprite(itemId), {0, height * 0.5f, 0},
                                {0.55f, 0.55f}, WorldLayers::World, 30);
        GameObject& catchNet = WorldVisuals::Child(root, "Net");
        WorldVisuals::Billboard(catchNet, "Art", "catch_net", {0, height * 0.5f, 0}, {0.6f, 0.6f},
                                WorldLayers::World, 30);
        // The goods' picture is entry 0 and the net entry 1.
        item.meats = {&one, &catchNet};
    }
    else
    {
        root.AddComponent<PlantResourceItem>();
        WorldVisuals::Billboard(root, "Art", WorldArt::GoodsSprite(itemId), {0, height * 0.5f, 0},
                                {0.55f, 0.55f}, WorldLayers::World, 30);
    }
    auto& box = root.AddComponent<engine::BoxCollider>();
    box.size = {0.6f, height, 0.6f};
    box.center = {0, height * 0.5f, 0};
    // A trigger, so goods lying about don't block anyone's way.
    box.isTrigger = true;
}
} // namespace

// Call it once the body has its arms, as the tools are hung on ArmR. It fills in the control's
// four tool pointers, and all the swings made here share one HarvestCollider.
void BossHarvestTools(GameObject& root, GameObject& body, BossContorl& control)
{
    // The reach stays at the character's feet (a vehicle's seat moves it back down).
    GameObject& reach = WorldVisuals::Child(root, "HarvestCollider");
    auto& harvest = reach.AddComponent<HarvestCollider>();
    // The body's own harvest swing calls the reach at the blade's pass.
    root.AddComponent<Sickle>().harvestCollider = &harvest;
    engine::Transform* arm = body.GetTransform().Find("ArmR");
    // A body without that arm holds the tools itself.
    GameObject& hand = arm ? arm->GetGameObject() : body;
    const auto tool = [](GameObject& parent, const std::string& name, const char* sprite, Vector3 at,
                         int order) -> GameObject&
    {
        GameObject& go = WorldVisuals::Child(parent, name, at);
        auto& r = go.AddComponent<engine::SpriteRenderer>();
        r.sprite = WorldArt::Get(sprite);
        r.sortingOrder = order;
        // Tools are made hidden, ready to be shown when a harvest starts.
        go.SetActive(false);
        return go;
    };
    control.sickle = &tool(hand, "Sickle", "tool_sickle", {0, -0.47f, 0}, 6).GetTransform();
    // control.ax and control.axAnimator hold the net, whatever their names say.
    control.ax = &tool(hand, "Net", "tool_net", {0, -0.47f, 0}, 6).GetTransform();
    // Over a carried stack the arms are busy: the tool swings by itself at the side.
    for (const bool isSickle : {true, false})
    {
        GameObject& swing =
            WorldVisuals::Child(body, isSickle ? "SickleSwing" : "NetSwing", {0.62f, 0.5f, 0});
        // tool() hides what it makes, so the picture is switched back on here; from then on the
        // swing node alone decides whether it shows.
        tool(swing, "Art", isSickle ? "tool_sickle" : "tool_net", {}, 9).SetActive(true);
        auto& animator = swing.AddComponent<engine::Animator>();
        animator.SetController(WorldAnimations::Get("ToolSwing"));
        swing.AddComponent<Sickle>().harvestCollider = &harvest;
        // Hidden until called for. The two fields assigned next are named for animators but
        // receive the swing's transform; the Animator is a component on that same object.
        swing.SetActive(false);
        (isSickle ? control.sickleAnimator : control.axAnimator) = &swing.GetTransform();
    }
}

void Fields(std::vector<WorldUnitEntry>& out)
{
    // Each farm gives two entries, the field and the goods it yields. The builders hold copies, so
    // they don't depend on the loop variable.
    for (const FieldUnits::Farm& farm : FieldUnits::Farms)
    {
        out.push_back(
            {farm.assetId, farm.name, 1, false, [farm](GameObject& root) { BuildFarmField(root, farm); }});
        out.push_back({PlantResourceItem::AssetIdOf(farm.itemId), "FieldGoods_" + std::to_string(farm.itemId),
                       8, false, [id = farm.itemId](GameObject& root) { BuildFieldGoods(root, id, false); }});
    }
    for (const FieldUnits::Hunt& hunt : FieldUnits::Hunts)
    {
        out.push_back(
            {hunt.assetId, hunt.name, 1, false, [hunt](GameObject& root) { BuildHuntField(root, hunt); }});
        // Meat takes its asset id from the same function as plant goods, so an item id used by
        // both a farm and a hunt would be entered twice. The last argument, true, picks the Meat
        // build.
        out.push_back({PlantResourceItem::AssetIdOf(hunt.itemId), "FieldGoods_" + std::to_string(hunt.itemId),
                       8, false, [id = hunt.itemId](GameObject& root) { BuildFieldGoods(root, id, true); }});
    }
}

} // namespace Quindle::WorldTemplates
