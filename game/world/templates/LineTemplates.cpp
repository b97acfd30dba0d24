// The production lines' units: belts with their level-up pads, the workers of every line, converter
// machines, storages and their full sign, the settlement with its truck and cash pile, the car-making part
// and its car models, and the small units (half-made goods, parcels, the slapping hand, the auto-collect
// marker).
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/FaceCamera.h"
#include "engine/scene2d/FillRenderer.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/scene2d/ScrollingSurfaceRenderer.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/datatables/DRConveyoProduct.h"
#include "game/datatables/DRItem.h"
#include "game/economy/ItemProxy.h"
#include "game/world/boosts/DoubleGoldFloor.h"
#include "game/world/lines/CBeltLevUpFloor.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/GearSettlementPart.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/lines/ItemConverter.h"
#include "game/world/lines/LineUnits.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/lines/SlapHelper.h"
#include "game/world/lines/Treasury.h"
#include "game/world/lines/Worker.h"
#include "game/world/media/WorldAnimations.h"
#include "game/world/media/WorldArt.h"
#include "game/world/media/WorldLayers.h"
#include "game/world/media/WorldVisuals.h"
#include "game/world/templates/WorldUnitCatalog.h"
#include "game/world/widgets/AutoCollectCash.h"

namespace Quindle::WorldTemplates
{

namespace
{
using engine::GameObject;
using engine::Vector3;
namespace V = WorldVisuals;

// Short local name for the shared belt length. The belt's boxes, side picture, surfaces, rails and
// shadow are sized from it, and the level-up pad's place is measured from it, so changing it moves
// them all together.
constexpr float BeltLength = LineUnits::BeltLength;

// Adds a new Animator on every call, so call it once per object. The reference is returned for
// callers that hand the animator to a component; others drop it.
engine::Animator& Animated(GameObject& go, const char* controller)
{
    auto& a = go.AddComponent<engine::Animator>();
    a.SetController(WorldAnimations::Get(controller));
    return a;
}

// A picture standing up in the object's local x-y plane (a face of a machine), `size` world units.
engine::ScrollingSurfaceRenderer& Face(GameObject& root, const std::string& name, const char* sprite,
                                       Vector3 at, Vector3 euler, engine::Vector2 size, engine::Vector2 tile,
                                       int order)
{
    // The rotation is set after Tiled has made the picture and replaces whatever local rotation it
    // had, while the position stays at `at`.
    auto& r = V::Tiled(root, name, sprite, at, size, tile, false, WorldLayers::Machine, order);
    r.GetTransform().SetLocalEulerAngles(euler);
    return r;
}

// ---- The belt and its level-up pad

void BuildLevelUpFloor(GameObject& belt, ConveyorBelt& owner)
{
    // The pad lies beside the belt, 1.3 units in from its negative z end. Its picture is 1.8 wide,
    // so its near edge is at 2.35 - 0.9 = 1.45, clear of the solid frame that ends at 0.75.
    GameObject& root = V::Child(belt, "LevelUpFloor", {2.35f, 0, -BeltLength / 2 + 1.3f});
    auto& floor = root.AddComponent<CBeltLevUpFloor>();
    // The trigger is 1.5 wide under a 1.8 picture, so it begins 0.15 inside the drawn edge.
    V::Box(root, {0, 0.5f, 0}, {1.5f, 1, 1.5f}, true);
    // Pad, ring and glow lie at heights 0.02, 0.03 and 0.04 with orders 3, 4 and 5. Keep both
    // sequences rising together, or the ring can disappear under the pad.
    V::Flat(root, "Pad", "lvpad", {0, 0.02f, 0}, {1.8f, 1.8f}, WorldLayers::Decal, 3);
    auto& ring = V::FlatFill(root, "Ring", "lvpad_ring", {0, 0.03f, 0}, {1.8f, 1.8f}, WorldLayers::Decal, 4);
    // The ring starts with its angle at 0, so a new pad shows no progress. The floor then gets the
    // pointer to this same renderer.
    ring.GetMaterial().SetFloat(engine::FillRenderer::AngleProperty, 0);
    floor.RenderFillpercentage = &ring;
    GameObject& glow = V::Child(root, "Glow");
    V::Flat(glow, "Art", "lvpad_glow", {0, 0.04f, 0}, {2.3f, 2.3f}, WorldLayers::Decal, 5);
    // The floor is given the parent of the glow picture, so switching that one object shows or
    // hides the whole effect. It starts hidden.
    floor.LevelUpParticle = &glow.GetTransform();
    glow.SetActive(false);
    // The crate is a starting picture, the same one GoodsSpriteOf falls back to; the pointer lets
    // the floor reach the icon.
    auto& icon =
        V::Billboard(root, "Icon", "item_crate", {0, 0.35f, 0}, {0.85f, 0.85f}, WorldLayers::World, 0);
    floor.goodsIcon = &icon;
    GameObject& label = V::Child(root, "Label", {0, 1.45f, 0});
    // FaceCamera sits on the parent, so badge and text turn as one and the text keeps its place on
    // the badge.
    label.AddComponent<engine::FaceCamera>();
    V::Billboard(label, "Bg", "lv_badge", {}, {1.25f, 0.53f}, WorldLayers::Label, 0);
    auto& text = V::Label(label, "Level", {0, 0, 0}, 0.36f, engine::Color::white(), WorldLayers::Label, 1);
    text.text = "LV.1";
    floor.textMeshPro = &text;
    // The link is set last, when the floor's own pointers are filled in, so the belt never holds a
    // half-wired pad.
    owner.m_CBeltLevUpFloor = &floor;
}

// Builds one belt around the root's origin, running along z. The root carries the ConveyorBelt,
// the body and the trigger; the solid frame is a child, so the two boxes belong to different
// objects.
void BuildBelt(GameObject& root)
{
    root.SetName("ConveyorBelt");
    auto& belt = root.AddComponent<ConveyorBelt>();
    // Equals the 1.2 tile length of the belt surfaces below. Keep the two equal when either
    // changes.
    belt.tileLength = 1.2f;
    root.AddComponent<engine::Rigidbody>();
    // Goods that fall on the belt are taken along; the frame itself is solid.
    V::Box(root, {0, 0.85f, 0}, {1.3f, 0.5f, BeltLength}, true);
    GameObject& solid = V::Child(root, "Solid");
    // The solid frame reaches from 0 to 0.9 and the trigger above from 0.6 to 1.1. The overlap
    // matters: goods resting on the frame at 0.9 are still inside the trigger.
    V::Box(solid, {0, 0.45f, 0}, {1.5f, 0.9f, BeltLength}, false);
    V::Flat(root, "Shadow", "shadow", {0.2f, 0.02f, 0}, {2.2f, BeltLength + 0.6f}, WorldLayers::Decal, 0);
    // Turned by 90 degrees so that its width of BeltLength runs along z. The height 0.375 is half
    // of 0.75, which stands the picture on the ground with its top just under the running surface
    // at 0.76.
    Face(root, "Side", "belt_side", {0.72f, 0.375f, 0}, {0, -90, 0}, {BeltLength, 0.75f}, {2.67f, 0.75f}, 0);
    Face(root, "End", "belt_end", {0, 0.375f, -BeltLength / 2}, {}, {1.44f, 0.75f}, {1.44f, 0.75f}, 1);
    // The count starts at 1 because the number goes straight into the names: look 2 becomes
    // "Conveyor belt 2" with the sprite "belt_surface_2". Both surfaces share the same place, size
    // and order.
    for (int look = 1; look <= 2; ++look)
    {
        // The surface is one tile wide and repeats every 1.2 units along the belt.
        auto& surface =
            V::Tiled(root, "Conveyor belt " + std::to_string(look), "belt_surface_" + std::to_string(look),
                     {0, 0.76f, 0}, {1.2f, BeltLength}, {1.2f, 1.2f}, true, WorldLayers::Machine, 2);
        (void)surface;
    }
    // Each rail is 0.14 wide around 0.66, so it covers 0.59 to 0.73 and hides the surface's edge
    // at 0.6. It lies higher and has a higher order than the surface for the same reason.
    V::Tiled(root, "RailL", "belt_rail", {-0.66f, 0.79f, 0}, {0.14f, BeltLength}, {0.14f, 1}, true,
             WorldLayers::Machine, 3);
    V::Tiled(root, "RailR", "belt_rail", {0.66f, 0.79f, 0}, {0.14f, BeltLength}, {0.14f, 1}, true,
             WorldLayers::Machine, 3);
    BuildLevelUpFloor(root, belt);
}

// ---- Workers

void BuildWorker(GameObject& root, int itemId)
{
    root.SetName("Worker");
    // The group lets the worker's many pictures sort against the rest of the world as one unit, so
    // a passing character is not drawn between body parts.
    root.AddComponent<engine::SortingGroup>().sortingLayer = WorldLayers::World;
    auto& worker = root.AddComponent<Worker>();
    // The product is fixed per template: Lines registers a separate builder for each product, with
    // its own itemId.
    worker.createItemId = itemId;
    // The volume a passing character touches to slap a sleeper; the body itself is solid.
    auto& reach = root.AddComponent<engine::SphereCollider>();
    // The solid body is 0.35 from centre to side, so a radius of 1.35 leaves about one unit around
    // it in which a character touches the trigger without bumping into the worker.
    reach.radius = 1.35f;
    reach.center = {0, 0.9f, 0};
    reach.isTrigger = true;
    GameObject& solid = V::Child(root, "Solid");
    V::Box(solid, {0, 0.8f, 0}, {0.7f, 1.6f, 0.7f}, false);
    // The shadow uses the World layer here, not Decal, because it is sorted inside the worker's
    // group. The order of -20 keeps it behind the body.
    V::Flat(root, "Shadow", "shadow", {0, 0.02f, 0}, {1.2f, 0.7f}, WorldLayers::World, -20);
    // The position in this list is the index of the look: 0 is "Staff", 1 is "StaffPro". The skin
    // names count from 1, so index 1 is "Skin2".
    const char* looks[] = {"Staff", "StaffPro"};
    for (int i = 0; i < 2; ++i)
    {
        // Each skin is complete, with its own body, sleep sign and animator, so a change of look
        // needs no rebuilding, just switching objects on and off.
        GameObject& skin = V::Child(root, "Skin" + std::to_string(i + 1));
        CharacterBody(skin, root.GetTransform(), looks[i]);
        // The sign hangs on the skin, so it is hidden together with a skin that is switched off.
        // It starts hidden, as a new worker is not shown asleep.
        GameObject& zzz = V::Child(skin, "Zzz", {0.45f, 2.15f, 0});
        V::Billboard(zzz, "Art", "zzz", {}, {0.8f, 0.73f}, WorldLayers::Label, 0);
        zzz.SetActive(false);
        auto& animator = Animated(skin, "Worker");
        // The Worker sits on the root and the animator on the skin, so this component beside the
        // animator carries the pointer back to the one shared Worker.
        skin.AddComponent<WorkerSkin>().worker = &worker;
        // Filled in the order of the looks, so an index into workerAnimators is also the index of
        // the skin.
        worker.workerAnimators.emplace_back(&animator);
        // Just the first skin starts visible. The second is switched off after it is fully built
        // and its animator is already in the list.
        if (i > 0) skin.SetActive(false);
    }
    // The point for the goods in hand is at z 0.55, in front of the solid body that ends at 0.35,
    // so that goods held there do not sink into the worker.
    GameObject& box = V::Child(root, "BoxPoint", {0, 1.0f, 0.55f});
    worker.boxPosition = &box.GetTransform();
}

// The half-made goods in a worker's hands: a tray with the goods on it.
void BuildInitBox(GameObject& root, const std::string& goodsSprite)
{
    root.SetName("GoodsInitBox");
    root.AddComponent<GoodsInitBox>();
    // The tray is wider than the goods (0.85 against 0.55), sits 0.08 lower and has the lower
    // order, so the goods appear to lie on it with the rim showing.
    V::Billboard(root, "Tray", "worker_tray", {0, -0.08f, 0}, {0.85f, 0.43f}, WorldLayers::World, 21);
    V::Billboard(root, "Goods", goodsSprite, {0, 0, 0}, {0.55f, 0.55f}, WorldLayers::World, 22);
}

// ---- Converter machines

void BuildConverter(GameObject& root)
{
    root.SetName("ItemConverter");
    root.AddComponent<ItemConverter>();
    root.AddComponent<engine::Rigidbody>();
    // The trigger spans heights 0.45 to 1.35 and is 1.2 wide, the width of the belt's surface at
    // 0.76, so goods riding a belt through the machine pass inside it.
    V::Box(root, {0, 0.9f, 0}, {1.2f, 0.9f, 0.8f}, true);
    const char* looks[] = {"machine_1", "machine_2"};
    // Both looks are built whole, each with its own component, pictures and animator, under the
    // names "Look1" and "Look2".
    for (int i = 0; i < 2; ++i)
    {
        GameObject& look = V::Child(root, "Look" + std::to_string(i + 1));
        look.AddComponent<ConvertorItemNormal>();
        GameObject& art = V::Child(look, "Art");
        V::Billboard(art, "Arch", looks[i], {}, {2.5f, 2.65f}, WorldLayers::World, 0);
        // The press is an object of its own beside the arch, with its picture as a child, so it
        // can move while the arch stands still.
        GameObject& press = V::Child(art, "Press", {0, 1.15f, 0});
        // The press sprite is named after the arch: "machine_1" gives "machine_1_press". A new
        // look needs both pictures. The temporary string lives until the call ends, which is long
        // enough for c_str here.
        V::Billboard(press, "Art", (std::string(looks[i]) + "_press").c_str(), {}, {0.8f, 0.6f},
                     WorldLayers::World, 1);
        // The animator goes on the look, above Art and Press, so one controller covers both.
        Animated(look, "Converter");
    }
}

// ---- Storage and its sign

void BuildStorage(GameObject& root)
{
    root.SetName("GoodsStorage");
    auto& storage = root.AddComponent<GoodsStorage>();
    root.AddComponent<engine::Rigidbody>();
    storage.baseCapacity = 40;
    storage.restoreArea = {4, 4};
    // Four goods of 0.9 side by side take 3.6 units, which fits inside the 4.2 trigger and the 4.5
    // mat. Check that sum again when changing the item size, the area or the mat.
    storage.ItemSize = {0.9f, 0, 0.9f};
    V::Box(root, {0, 0.8f, 0}, {4.2f, 1.6f, 4.2f}, true);
    V::Flat(root, "Mat", "storage_mat", {0, 0.02f, 0}, {4.5f, 4.5f}, WorldLayers::Machine, 0);
    // The storage point gets no offset, so it lies at the root's origin, the middle of the mat.
    GameObject& start = V::Child(root, "StoragePoint");
    storage.storageStartPoint = &start.GetTransform();
}

// The sign's order of 5 puts it in front of the other labels in this catalogue, which use 0 to 4
// on the same layer.
void BuildFullIcon(GameObject& root)
{
    root.SetName("ProducerFullIcon");
    root.AddComponent<ProducerFullIcon>();
    V::Billboard(root, "Art", "storage_full", {}, {1.45f, 0.87f}, WorldLayers::Label, 5);
}

// ---- The settlement

} // namespace

// Fills a pile the caller has already placed and wires the Treasury's coin point, bubble and
// amount text. It leaves coinTransferType and clerkPoint to the caller, because they depend on
// where the pile stands. It lies outside the unnamed namespace, so other source files can link to
// it.
void BuildCashPile(GameObject& pile, Treasury& treasury, engine::Vector2 matSize)
{
    // The trigger is 0.1 smaller than the mat on every side: a mat of 2.6 by 3.0 gives 2.4 by 2.8.
    // Both sides of matSize must be over 0.2, or the box has no size left.
    V::Box(pile, {0, 0.5f, 0}, {matSize.x - 0.2f, 1, matSize.y - 0.2f}, true);
    V::Flat(pile, "Mat", "cash_mat", {0, 0.02f, 0}, matSize, WorldLayers::Decal, 2);
    // This offset is fixed and does not follow matSize. On a mat of 2.6 by 3.0 it is 0.45 and 0.4
    // inside the corner; a much smaller mat would leave the coins beside it.
    GameObject& coins = V::Child(pile, "StoragePoint", {-0.85f, 0.02f, -1.1f});
    treasury.storagePoint = &coins.GetTransform();
    GameObject& bubble = V::Child(pile, "Bubble", {0, 3, -2.5f});
    // One FaceCamera on the bubble turns background, icon and amount together. The treasury gets
    // the component itself as well as the bubble's transform.
    auto& face = bubble.AddComponent<engine::FaceCamera>();
    treasury.lookAtCamera = &face;
    V::Billboard(bubble, "Bg", "label_pill", {}, {2.1f, 0.8f}, WorldLayers::Label, 0);
    V::Billboard(bubble, "Icon", "cash_icon", {-0.62f, 0, 0}, {0.55f, 0.55f}, WorldLayers::Label, 1);
    auto& text =
        V::Label(bubble, "Amount", {0.22f, 0, 0}, 0.46f, engine::Color::white(), WorldLayers::Label, 2);
    text.text = "0";
    treasury.cashText = &text;
    // Despite its name the field holds the whole bubble, not a single picture, so moving, scaling
    // or hiding it takes the icon and text along.
    treasury.bubbleImage = &bubble.GetTransform();
}

namespace
{

// Places everything around the counter in the root's space: carriers come to negative z, the clerk
// stands at positive z, the truck is at positive x and the cash at negative x. SettlementClerk
// finds its parts through the pointers filled in here, so a moved or renamed child must still be
// assigned.
void BuildSettlement(GameObject& root)
{
    root.SetName("SettlementClerk");
    auto& clerk = root.AddComponent<SettlementClerk>();
    // Where carriers stand to unload, in front of the counter.
    V::Box(root, {0, 0.5f, -1.1f}, {2.6f, 1, 1.8f}, true);
    // Centred on the carriers' trigger in x and z, so the mark shows where to stand. Move both
    // together.
    GameObject& marker = V::Child(root, "PieceMoney", {0, 0.02f, -1.1f});
    V::Flat(marker, "Art", "money_mark", {}, {1.6f, 1.6f}, WorldLayers::Decal, 3);
    clerk.PieceMoneyTrasf = &marker.GetTransform();
    // The scale is on the marker, not on its picture: 1.6 becomes 1.44. Code that animates the
    // marker has to start from 0.9, not from 1.
    marker.GetTransform().SetLocalScale({0.9f, 0.9f, 0.9f});
    GameObject& fence = V::Child(root, "Fence", {0, 0.015f, -0.2f});
    // The stripes cover z -0.35 to -0.05. They are centred on the back edge of the carriers'
    // trigger (-1.1 + 0.9 = -0.2) and end where the solid counter begins (0.35 - 0.4 = -0.05).
    clerk.FenceRender = &V::Flat(fence, "Art", "hazard_stripes", {}, {2.6f, 0.3f}, WorldLayers::Decal, 2);
    // The counter and the clerk behind it.
    GameObject& counter = V::Child(root, "Counter", {0, 0, 0.35f});
    V::Billboard(counter, "Art", "counter", {}, {2.35f, 1.6f}, WorldLayers::World, 0);
    V::Box(counter, {0, 0.6f, 0}, {2.4f, 1.2f, 0.8f}, false);
    GameObject& person = V::Child(root, "Clerk", {0, 0, 1.15f});
    person.AddComponent<engine::SortingGroup>().sortingLayer = WorldLayers::World;
    // Turned half round, so that the clerk looks over the counter towards the carriers at negative
    // z.
    person.GetTransform().SetLocalEulerAngles({0, 180, 0});
    CharacterBody(person, person.GetTransform(), "Clerk");
    clerk.ClerkAnimator = &Animated(person, "Clerk");
    // The truck parks to the right of the counter; it backs in from the open side and drives off forwards.
    GameObject& truck = V::Child(root, "Truck", {4.1f, 0, 0.9f});
    truck.AddComponent<engine::SortingGroup>().sortingLayer = WorldLayers::World;
    // The pictures get an object of their own because two animators are at work: "Truck" on the
    // truck and "TruckShake" on this child. On a single object they would both write the same
    // transform.
    GameObject& truckArt = V::Child(truck, "Visual");
    V::Billboard(truckArt, "Body", "truck", {}, {5.1f, 3.45f}, WorldLayers::World, 0);
    // The cab has the same size and place as the body and the next higher order, so the two
    // pictures lie exactly over each other. The clerk keeps just the cab's renderer.
    clerk.CarRender = &V::Billboard(truckArt, "Cab", "truck_cab", {}, {5.1f, 3.45f}, WorldLayers::World, 1);
    clerk.TruckShakeAnimator = &Animated(truckArt, "TruckShake");
    truckArt.AddComponent<TruckShake>();
    Animated(truck, "Truck");
    V::Box(truck, {-0.6f, 0.9f, 0}, {4.6f, 1.8f, 1.6f}, false);
    // Hangs on the truck and not on Visual, so the load drives along but does not take part in the
    // shaking. Whatever is placed under it inherits the quarter turn and the scale of 0.85.
    GameObject& bed = V::Child(truck, "TruckPiece", {-2.15f, 1.44f, -0.35f});
    bed.GetTransform().SetLocalEulerAngles({0, 90, 0});
    bed.GetTransform().SetLocalScale({0.85f, 0.85f, 0.85f});
    clerk.TruckPiece = &bed.GetTransform();
    clerk.Truck = &truck.GetTransform();
    // Index 0 is where the truck comes from, 1 where it parks and 2 where it leaves to. The
    // parking point repeats the truck's own starting position, so change them together.
    const Vector3 points[] = {{16, 0, 0.9f}, {4.1f, 0, 0.9f}, {18, 0, 0.9f}};
    const char* names[] = {"TruckFrom", "TruckPark", "TruckAway"};
    // The points are children of the root, not of the truck; otherwise they would move along with
    // the truck they are meant to guide.
    for (int i = 0; i < 3; ++i)
        clerk.TruckMovePoints[static_cast<std::size_t>(i)] =
            &V::Child(root, names[i], points[i]).GetTransform();
    // Attached to the truck, so the bubble stays over it while it drives.
    GameObject& duck = V::Child(truck, "DuckBubble", {-0.8f, 3.3f, 0});
    V::Billboard(duck, "Bubble", "duck_bubble", {}, {1.36f, 1.27f}, WorldLayers::Label, 0);
    V::Billboard(duck, "Parcel", "parcel", {0, 0.5f, 0}, {0.62f, 0.56f}, WorldLayers::Label, 1);
    clerk.DuckBubbleObj = &duck.GetTransform();
    // The cash pile to the left of the counter.
    GameObject& pile = V::Child(root, "Treasury", {-3.3f, 0, 0.2f});
    auto& treasury = pile.AddComponent<Treasury>();
    // Tells this pile apart from the one in BuildCarPart, which is built by the same function.
    treasury.coinTransferType = CoinTransferType::SettlementClerk;
    BuildCashPile(pile, treasury, {2.6f, 3.0f});
    // Given in the pile's space: -3.3 + 2.6 = -0.7 and 0.2 + 0.2 = 0.4 in the root's, which is at
    // the counter. If the pile moves, this offset must be changed to match.
    treasury.clerkPoint = &V::Child(pile, "ClerkPoint", {2.6f, 1.3f, 0.2f}).GetTransform();
    clerk.treasury = &treasury;
    // All three points lie inside the carriers' trigger, which spans x -1.3 to 1.3 and z -2.0 to
    // -0.2, so a porter arriving at one of them is already in the unloading area.
    const Vector3 finds[] = {{-0.9f, 0, -1.3f}, {0.9f, 0, -1.3f}, {0, 0, -1.9f}};
    // The points share the name "FindPos", so tell them apart by their index in the list and not
    // by name.
    for (const Vector3& at : finds)
        clerk.AiPorterFindPos.emplace_back(&V::Child(root, "FindPos", at).GetTransform());
    // The overseer's pad right of the counter and its leader beside it, both on the counter's own ground in
    // front of the truck: behind the counter the floor's store may still be walled off.
    clerk.OverseerBornPoint = &V::Child(root, "OverseerBornPoint", {2.6f, 0, -1.2f}).GetTransform();
    clerk.OverseerLeaderPoint = &V::Child(root, "OverseerLeaderPoint", {4.4f, 0, -0.3f}).GetTransform();
    // The double-revenue pad in front of the counter, hidden until the offer shows.
    DoubleGoldFloor& twice = DoubleGoldFloor::Build(root, {2.2f, 0, -3.2f});
    clerk.m_DoubleGoldFloor = &twice.GetTransform();
    twice.GetGameObject().SetActive(false);
    clerk.guideCameraTargetPoint = &V::Child(root, "GuideCameraTarget").GetTransform();
}

// A single flat picture on the World layer, the same sprite as in the truck's duck bubble but a
// little smaller.
void BuildParcel(GameObject& root)
{
    root.SetName("TruckPackageItem");
    root.AddComponent<TruckPackageItem>();
    V::Billboard(root, "Art", "parcel", {}, {0.5f, 0.45f}, WorldLayers::World, 5);
}

// The animator is on the inner Hand, so the swing does not disturb the position of the root that
// carries SlapHand.
void BuildSlapHand(GameObject& root)
{
    root.SetName("SlapHand");
    root.AddComponent<SlapHand>();
    GameObject& hand = V::Child(root, "Hand");
    V::Billboard(hand, "Art", "slap_hand", {}, {1.0f, 1.0f}, WorldLayers::Label, 4);
    Animated(hand, "SlapHand");
}

void BuildAutoCollect(GameObject& root)
{
    root.SetName("AutoCollectCash");
    root.AddComponent<AutoCollectCash>();
    V::Billboard(root, "Art", "autocollect", {}, {1.6f, 2.0f}, WorldLayers::World, 0);
    GameObject& sparks = V::Child(root, "Sparks", {0, 1.6f, 0});
    auto& p = sparks.AddComponent<engine::ParticleSystem>();
    p.sprite = WorldArt::Get("fx_spark");
    // One run of sparks instead of a steady stream; the cap below keeps it to 16 particles at a
    // time.
    p.loop = false;
    p.startLifetime = {0.3f, 0.5f};
    p.startSpeed = {1, 2};
    p.startSize = {0.2f, 0.3f};
    p.shape = engine::ParticleShape::Hemisphere;
    p.startColor = engine::Color::FromBytes(255, 236, 120);
    // The last value is alpha 0, so sparks fade out while turning darker and do not vanish at
    // once.
    p.endColor = engine::Color::FromBytes(255, 200, 40, 0);
    p.maxParticles = 16;
    // Sparks are drawn on the Label layer, in front of the marker itself, which is on World.
    p.sortingLayer = WorldLayers::Label;
}

// ---- The car-making part and its cars

void BuildCarPart(GameObject& root)
{
    root.SetName("CarMakingPart");
    auto& part = root.AddComponent<CarMakingPart>();
    // Everything visible hangs under this one child, together with the delivery trigger and the
    // cash pile. Switching it off removes them all while the CarMakingPart on the root stays
    // active.
    GameObject& visual = V::Child(root, "Parent");
    part.parent = &visual.GetTransform();
    V::Flat(visual, "Pad", "carpart_pad", {-3.25f, 0.02f, 2.25f}, {3.6f, 3.6f}, WorldLayers::Decal, 2);
    GameObject& point = V::Child(visual, "CarPoint", {-3.25f, 0, 2.25f});
    // The group keeps a car's stacked pieces together. BuildCarModel uses orders from -1 to 14,
    // which would otherwise mix with other pictures of the World layer.
    point.AddComponent<engine::SortingGroup>().sortingLayer = WorldLayers::World;
    part.carPoint = &point.GetTransform();
    // An empty holder under the sorted point, so a car model placed in it is sorted within that
    // group.
    part.CarObj = &V::Child(point, "CarObj").GetTransform();
    // The pad covers z 0.45 to 4.05, so the block at 0.1 stands just in front of it.
    GameObject& block = V::Child(visual, "RoadBlock", {-3.25f, 0, 0.1f});
    V::Billboard(block, "Art", "roadblock", {}, {2.36f, 1.09f}, WorldLayers::World, 0);
    part.roadBlock = &block.GetTransform();
    GameObject& bubble = V::Child(visual, "GearBubble", {-3.25f, 3.0f, 2.25f});
    bubble.AddComponent<engine::FaceCamera>();
    V::Billboard(bubble, "Bg", "duck_bubble", {}, {1.36f, 1.27f}, WorldLayers::Label, 0);
    V::Billboard(bubble, "Goods", "item_1012", {0, 0.5f, 0}, {0.7f, 0.7f}, WorldLayers::Label, 1);
    part.gearBubble = &bubble.GetTransform();
    // Where carriers hand the parts over, and the pile the cars are paid into.
    GameObject& delivery = V::Child(visual, "Delivery", {-0.6f, 0, 2.25f});
    auto& trigger = delivery.AddComponent<TreasuryTrigger>();
    // The trigger sits on a child and needs this pointer back to the part it delivers to.
    trigger.gearSettlementPart = &part;
    V::Box(delivery, {0, 0.5f, 0}, {1.8f, 1, 2.2f}, true);
    GameObject& mark = V::Child(delivery, "PieceMoney", {0, 0.02f, 0});
    V::Flat(mark, "Art", "money_mark", {}, {1.5f, 1.5f}, WorldLayers::Decal, 3);
    mark.GetTransform().SetLocalScale({0.9f, 0.9f, 0.9f});
    trigger.PieceMoneyTrasf = &mark.GetTransform();
    GameObject& pile = V::Child(visual, "Treasury", {1.7f, 0, 2.25f});
    auto& treasury = pile.AddComponent<Treasury>();
    treasury.coinTransferType = CoinTransferType::CarMakingPart;
    BuildCashPile(pile, treasury, {2.6f, 3.0f});
    // In the pile's space: 1.7 - 4.9 = -3.2 in the visual's, which is over the car pad at -3.25.
    // It has to change when either the pile or the pad moves.
    treasury.clerkPoint = &V::Child(pile, "ClerkPoint", {-4.9f, 1.2f, 0}).GetTransform();
    // The trigger and the part must share one Treasury, so that the car's money ends up in the
    // pile that shows it.
    trigger.treasury = &treasury;
    part.curTreasury = &treasury;
    // The delivery box begins at z 2.25 - 1.1 = 1.15, so a porter sent here stops 0.15 in front of
    // it, in line with its centre.
    part.aiPorterFindPos.emplace_back(&V::Child(visual, "FindPos", {-0.6f, 0, 1.0f}).GetTransform());
}

// Builds each piece twice: as an invisible ghost under FadeCar and as a hidden finished piece
// under Solid. Both lists are filled in the same pass, so index 1 is the wheels in carRenderers
// and in normalCarParts. Keep that pairing when adding pieces.
void BuildCarModel(GameObject& root, int stage)
{
    root.SetName("CarMakingCar");
    auto& car = root.AddComponent<CarMakingCar>();
    // The list order is also the drawing order from back to front, and the names are parts of the
    // sprite names: stage 2 needs "car2_chassis", "car2_wheels" and so on.
    const char* pieces[] = {"chassis", "wheels", "body", "roof", "glass"};
    GameObject& ghost = V::Child(root, "FadeCar");
    car.fadeCar = &ghost.GetTransform();
    GameObject& solid = V::Child(root, "Solid");
    int order = 0;
    for (const char* piece : pieces)
    {
        const std::string sprite = "car" + std::to_string(stage) + "_" + piece;
        auto& g = V::Billboard(ghost, std::string("Ghost_") + piece, sprite, {}, {3.64f, 2.18f},
                               WorldLayers::World, order);
        // The ghost is active but has alpha 0, so raising the alpha is enough to make it appear.
        g.color = engine::Color(1, 1, 1, 0.0f);
        car.carRenderers.emplace_back(&g);
        GameObject& s = V::Child(solid, std::string("Piece_") + piece);
        // Ghosts use orders 0 to 4 and finished pieces 10 to 14, so a finished piece covers every
        // ghost. The gap of 10 holds for up to ten pieces.
        V::Billboard(s, "Art", sprite, {}, {3.64f, 2.18f}, WorldLayers::World, order + 10);
        s.SetActive(false);
        car.normalCarParts.emplace_back(&s.GetTransform());
        ++order;
    }
    // The whole car as a faint outline while it is built.
    auto& outline = V::Billboard(ghost, "Outline", "car" + std::to_string(stage) + "_body", {},
                                 {3.64f, 2.18f}, WorldLayers::World, -1);
    // The outline is not added to carRenderers, because an extra entry would break the match with
    // normalCarParts. Its order of -1 keeps it behind the pieces.
    outline.color = engine::Color(1, 1, 1, 0.18f);
}

// Item 1012 gives "item_1012" if that picture exists and the crate otherwise, so goods without art
// of their own still show something.
std::string GoodsSpriteOf(int itemId)
{
    const std::string own = "item_" + std::to_string(itemId);
    if (WorldArt::Get(own)) return own;
    return "item_crate";
}
} // namespace

// Appends to `out` and builds nothing yet: an entry holds an id, a name and the function that
// later fills an empty root. Either table may be null; its workers or half-made goods are then
// left out and the fixed units are still registered.
void Lines(std::vector<WorldUnitEntry>& out, const framework::DataTable<DRItem>* items,
           const framework::DataTable<DRConveyoProduct>* products)
{
    out.push_back({LineUnits::Belt, "ConveyorBelt", 4, false, BuildBelt});
    out.push_back({LineUnits::Converter, "ItemConverter", 2, false, BuildConverter});
    out.push_back({LineUnits::Storage, "GoodsStorage", 3, false, BuildStorage});
    out.push_back({ProducerFullIcon::AssetId, "ProducerFullIcon", 2, false, BuildFullIcon});
    out.push_back({LineUnits::Settlement, "SettlementClerk", 1, false, BuildSettlement});
    out.push_back({TruckPackageItem::AssetId, "TruckPackageItem", 24, false, BuildParcel});
    out.push_back({SlapHand::AssetId, "SlapHand", 2, true, BuildSlapHand});
    out.push_back({AutoCollectCash::AssetId, "AutoCollectCash", 1, false, BuildAutoCollect});
    out.push_back({LineUnits::CarPart, "CarMakingPart", 1, false, BuildCarPart});
    // Both loops include their last value. The level changes just the asset id; the builder
    // receives the stage alone, so cars of one stage look the same on every level. The stage is
    // captured by value because the loop variable is gone when the builder runs.
    for (int level = LineUnits::FirstWorldLevel; level <= LineUnits::LastWorldLevel; ++level)
        for (int stage = 1; stage <= 3; ++stage)
            out.push_back({LineUnits::CarModelAsset(level, stage), "CarMakingCar", 1, false,
                           [stage](GameObject& root) { BuildCarModel(root, stage); }});
    // A worker template for every line of the product table (its own product's row), and the half-made goods
    // of every goods item.
    if (products)
        for (int i = 0; i < products->Count(); ++i)
        {
            const DRConveyoProduct& row = products->At(i);
            // A row whose true product is another one is skipped, so it does not register a second
            // worker for that product.
            if (row.TrueProduct() != row.DefaultProductID()) continue;
            // Copied out of the row so that the builder holds a plain number and no reference into
            // the table.
            const int itemId = row.DefaultProductID();
            out.push_back({row.WorkerID(), "Worker_" + std::to_string(itemId), 2, false,
                           [itemId](GameObject& root) { BuildWorker(root, itemId); }});
        }
    if (items)
        for (int i = 0; i < items->Count(); ++i)
        {
            const DRItem& row = items->At(i);
            // Items of type 1 get no half-made goods, so asking for a box id built from such an
            // item finds no entry from here.
            if (row.Type() == 1) continue;
            const int id = row.Id();
            // The item id is shifted by BoxAssetOffset to give the box an asset id of its own;
            // code asking for a box must add the same offset. The sprite is looked up when the box
            // is built, not at registration.
            out.push_back({Worker::BoxAssetOffset + id, "GoodsInitBox_" + std::to_string(id), 2, false,
                           [id](GameObject& root) { BuildInitBox(root, GoodsSpriteOf(id)); }});
        }
}

} // namespace Quindle::WorldTemplates
