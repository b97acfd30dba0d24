// The player's character in each of its looks, and the vehicles it rides: a drawn rig of parts that faces
// the camera, its contact volume, its carry stack and its animations.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/world/media/WorldAnimations.h"
#include "game/world/media/WorldArt.h"
#include "game/world/media/WorldLayers.h"
#include "game/world/media/WorldVisuals.h"
#include "game/world/player/Boss.h"
#include "game/world/player/BossContorl.h"
#include "game/world/player/CarryItemHelper.h"
#include "game/world/player/CharacterRig.h"
#include "game/world/player/Suitcase.h"
#include "game/world/player/Transportation.h"
#include "game/world/templates/WorldUnitCatalog.h"

namespace Quindle::WorldTemplates
{

namespace
{
using engine::GameObject;
using engine::Vector3;

// One look of the player or one vehicle. The name does double duty: it labels the unit and is
// pasted into sprite names, so it must match the art letter for letter.
struct Look
{
    int propId;
    const char* name;
};

// By props id: the prop's unit is asset 24000 + its id.
constexpr Look kSkins[] = {{0, "Worker"},    {1, "Chef"},   {2, "Farmer"},  {3, "Pirate"},
                           {4, "Astronaut"}, {5, "Knight"}, {6, "Doctor"},  {7, "Firefighter"},
                           {8, "Detective"}, {9, "Ninja"},  {10, "Wizard"}, {11, "Tycoon"}};
// Carries on from the skins' last id, because both tables share one range of asset ids: Tycoon at
// 11 becomes 24011 and Scooter at 12 becomes 24012. An id used in both tables would give two units
// the same asset.
constexpr Look kVehicles[] = {{12, "Scooter"},  {13, "Bicycle"}, {14, "Skateboard"}, {15, "Hoverboard"},
                              {16, "Wagon"},    {17, "Jetpack"}, {18, "Cloud"},      {19, "GoKart"},
                              {20, "GolfCart"}, {21, "Roadster"}};

// A part of the rig: a sprite in the rig's (screen) plane, pivoted where it joins the body.
engine::SpriteRenderer& Part(GameObject& parent, const std::string& name, const std::string& sprite,
                             Vector3 at, int order)
{
    // Each part is its own child, so it can be turned about its joint without disturbing the
    // others.
    GameObject& go = WorldVisuals::Child(parent, name, at);
    auto& r = go.AddComponent<engine::SpriteRenderer>();
    r.sprite = WorldArt::Get(sprite);
    r.sortingOrder = order;
    return r;
}

} // namespace

// Builds Visual, which carries the rig, then Body with the parts, and returns Body, so that
// callers can hang things that follow the body's motion. The owner is passed apart from the parent
// because they can differ: the overseer's parent is Skin, its owner the root.
GameObject& CharacterBody(GameObject& parent, engine::Transform& owner, const std::string& look)
{
    GameObject& visual = WorldVisuals::Child(parent, "Visual");
    auto& rig = visual.AddComponent<CharacterRig>();
    rig.owner = &owner;
    // The parts' heights count from here: the head at 0.72 stands 1.34 above the parent, and the
    // face 0.26 higher still, at 1.6.
    GameObject& body = WorldVisuals::Child(visual, "Body", {0, 0.62f, 0});
    Part(body, "LegL", "boss_leg_" + look, {-0.17f, 0.02f, 0}, 1);
    Part(body, "LegR", "boss_leg_" + look, {0.17f, 0.02f, 0}, 1);
    Part(body, "Torso", "boss_body_" + look, {0, 0, 0}, 3);
    // The arms lie on either side of the torso in draw order: the left at 2 passes behind it (3),
    // the right at 5 in front of it and of the head (4).
    Part(body, "ArmL", "boss_arm_" + look, {-0.4f, 0.62f, 0}, 2);
    Part(body, "ArmR", "boss_arm_" + look, {0.4f, 0.62f, 0}, 5);
    auto& head = Part(body, "Head", "boss_head_" + look, {0, 0.72f, 0}, 4);
    // Face and back hang under the head, so they follow its nods and turns. The face is shared by
    // all looks; legs, torso, arms, head and back need a sprite for each look.
    auto& face = Part(head.GetGameObject(), "Face", "boss_face", {0, 0.26f, 0}, 6);
    auto& back = Part(head.GetGameObject(), "Back", "boss_back_" + look, {0, 0.0f, 0}, 7);
    rig.frontOnly.emplace_back(&face.GetTransform());
    rig.backOnly.emplace_back(&back.GetTransform());
    // Starts in the front view: the back is off and the face on, matching the two lists just
    // filled.
    back.GetGameObject().SetActive(false);
    return body;
}

namespace
{

// Puts together the player's unit: components first, then the child objects they point to. The
// fields set along the way are the only links between them, so a child that is renamed still
// works, but one that is not assigned is not found.
void BuildBoss(GameObject& root, const std::string& look)
{
    root.SetName("Boss_" + look);
    root.SetTag("Player");
    root.AddComponent<engine::SortingGroup>().sortingLayer = WorldLayers::World;
    root.AddComponent<engine::Rigidbody>();
    // Centred at half its height, the capsule stands on the ground and reaches up to 1.8.
    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule.radius = 0.45f;
    capsule.height = 1.8f;
    capsule.center = {0, 0.9f, 0};
    auto& boss = root.AddComponent<Boss>();
    auto& control = root.AddComponent<BossContorl>();
    auto& carry = root.AddComponent<CarryItemHelper>();
    boss.carryItemHelper = &carry;

    // The shadow on the ground and the running dust.
    auto& shadow =
        WorldVisuals::Flat(root, "Shadow", "shadow", {0, 0.02f, 0}, {1.2f, 0.7f}, WorldLayers::World, -20);
    (void)shadow;
    GameObject& dust = WorldVisuals::Child(root, "Dust", {0, 0.05f, -0.2f});
    auto& puff = dust.AddComponent<engine::ParticleSystem>();
    puff.sprite = WorldArt::Get("fx_dust");
    // The effect loops at a rate of zero, so it runs without giving off dust until something
    // raises the rate. The end colour differs from the start only in its alpha, which makes each
    // puff fade out.
    puff.loop = true;
    puff.rateOverTime = 0;
    puff.startLifetime = {0.35f, 0.5f};
    puff.startSpeed = {0.3f, 0.8f};
    puff.startSize = {0.25f, 0.4f};
    puff.shape = engine::ParticleShape::Hemisphere;
    puff.startColor = engine::Color::FromBytes(235, 225, 205, 200);
    puff.endColor = engine::Color::FromBytes(235, 225, 205, 0);
    puff.maxParticles = 24;
    // Between the shadow at -20 and the body's parts, which start at 1.
    puff.sortingOrder = -15;
    boss.dustEffect = &dust.GetTransform();

    // The drawn body, turned to the camera.
    GameObject& body = CharacterBody(root, root.GetTransform(), look);
    // Hangs under Body, so it sways with the figure. Its orders, 8 and 9, lie above the rig's
    // highest, 7, and keep it in front.
    GameObject& caseRoot = WorldVisuals::Child(body, "Suitcase", {0.52f, 0.18f, 0});
    auto& suitcase = caseRoot.AddComponent<Suitcase>();
    auto& caseArt = Part(caseRoot, "Case", "suitcase", {0, 0, 0}, 8);
    auto& lid = Part(caseRoot, "Lid", "suitcase_lid", {0, 0.2f, 0}, 9);
    suitcase.body = &caseArt.GetTransform();
    suitcase.lid = &lid.GetTransform();
    control.suitcase = &suitcase;
    BossHarvestTools(root, body, control);

    // Where carried goods stand (in front of the chest) and where cash pickups fly to.
    GameObject& lift = WorldVisuals::Child(root, "LiftPoint", {0, 1.15f, 0.35f});
    // The carry stack and the control share this one point; giving them different ones would part
    // the goods from where the control expects them.
    carry.liftPoint = &lift.GetTransform();
    control.transfLiftPoint = &lift.GetTransform();
    GameObject& backPoint = WorldVisuals::Child(root, "BackCarryPoint", {0, 1.0f, -0.4f});
    carry.backCarryPoint = &backPoint.GetTransform();
    GameObject& basket = WorldVisuals::Child(root, "PackBasket", {0, 0.9f, -0.35f});
    WorldVisuals::Billboard(basket, "Art", "basket", {}, {0.7f, 0.6f}, WorldLayers::World, 0);
    // Hidden from the start; the boss keeps its transform to show it later.
    basket.SetActive(false);
    boss.packBasket = &basket.GetTransform();
    GameObject& collect = WorldVisuals::Child(root, "CollectPoint", {0, 1, 0});
    boss.collectPoint = &collect.GetTransform();

    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(WorldAnimations::Get("Boss"));
    control.bossAniamtor = &animator;
}

// Builds a vehicle around a single sprite on a rig like the player's, with no body of its own:
// here it gets a trigger but no rigidbody.
void BuildVehicle(GameObject& root, const std::string& name)
{
    root.SetName("Vehicle_" + name);
    root.AddComponent<engine::SortingGroup>().sortingLayer = WorldLayers::World;
    auto& vehicle = root.AddComponent<Transportation>();
    auto& box = WorldVisuals::Box(root, {0, 0.5f, 0}, {1.2f, 1, 1.6f}, true);
    vehicle.selfCollider = &box;
    WorldVisuals::Flat(root, "Shadow", "shadow", {0, 0.02f, 0}, {1.6f, 0.9f}, WorldLayers::World, -20);
    GameObject& visual = WorldVisuals::Child(root, "Visual");
    auto& rig = visual.AddComponent<CharacterRig>();
    rig.owner = &root.GetTransform();
    Part(visual, "Body", "vehicle_" + name, {0, 0.45f, 0}, -2);
    // The seat and the basket point hang on the root, not under Visual, so they keep their place
    // on the vehicle when the rig turns its picture to the camera.
    GameObject& seat = WorldVisuals::Child(root, "Seat", {0, 0.35f, 0});
    vehicle.mountPoint = &seat.GetTransform();
    GameObject& basket = WorldVisuals::Child(root, "BasketPoint", {0, 0.8f, -0.6f});
    vehicle.packBasketPoint = &basket.GetTransform();
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(WorldAnimations::Get("Vehicle"));
    vehicle.animator = &animator;
}
} // namespace

void Characters(std::vector<WorldUnitEntry>& out)
{
    for (const Look& s : kSkins)
        out.push_back({24000 + s.propId, std::string("Boss_") + s.name, 1, true,
                       [look = std::string(s.name)](GameObject& root) { BuildBoss(root, look); }});
    for (const Look& v : kVehicles)
        out.push_back({24000 + v.propId, std::string("Vehicle_") + v.name, 1, false,
                       [name = std::string(v.name)](GameObject& root) { BuildVehicle(root, name); }});
}

} // namespace Quindle::WorldTemplates
