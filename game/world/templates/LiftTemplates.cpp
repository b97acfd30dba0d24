// The lifts between floors, the go-up lift with its price pad, the helicopter pad, the arrivals from below
// and by air, and the level environments that hold them.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/FaceCamera.h"
#include "engine/scene2d/FillRenderer.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/world/kernel/LoadingTrigger.h"
#include "game/world/level/LevelEnvironment.h"
#include "game/world/lifts/ComeFromBase.h"
#include "game/world/lifts/Lift.h"
#include "game/world/lifts/UpDownLift.h"
#include "game/world/media/WorldAnimations.h"
#include "game/world/media/WorldArt.h"
#include "game/world/media/WorldLayers.h"
#include "game/world/media/WorldTexts.h"
#include "game/world/media/WorldVisuals.h"
#include "game/world/templates/WorldUnitCatalog.h"
#include "game/world/widgets/ItemCountUI.h"

namespace Quindle::WorldTemplates
{

namespace
{
using engine::GameObject;
using engine::Vector3;

// The measure for the whole car: cabin, doors, frame and arrow are sized or placed from these two,
// so the parts stay in proportion when they change.
constexpr float ShaftWidth = 2.6f;
constexpr float ShaftHeight = 3.4f;

// Makes a sprite that stands still in the lift's own plane and stretches it to an exact world
// size, whatever the size of the art.
engine::SpriteRenderer& Upright(GameObject& parent, const std::string& name, const std::string& sprite,
                                Vector3 at, engine::Vector2 size, int order)
{
    GameObject& go = WorldVisuals::Child(parent, name, at);
    auto& r = go.AddComponent<engine::SpriteRenderer>();
    r.sprite = WorldArt::Get(sprite);
    r.sortingOrder = order;
    // With no sprite there is no size to measure, and the scale is left alone.
    if (r.sprite)
    {
        const engine::Vector2 own = r.sprite->WorldSize();
        // Scales each axis by wanted over own size: art of 2 by 4 asked to be 2.6 by 3.4 gets 1.3
        // and 0.85. An axis of zero size keeps scale 1, which avoids a division by zero.
        go.GetTransform().SetLocalScale({own.x > 0 ? size.x / own.x : 1, own.y > 0 ? size.y / own.y : 1, 1});
    }
    return r;
}

// A lift car: the back of the shaft, the cabin with its floor and its two doors. The lift stands against a
// wall with its doors facing the building's inside (local -z).
struct Cabin
{
    // Both pointers refer to nodes under the root given to BuildCabin; the struct owns nothing and
    // is only used to wire up a lift.
    engine::Transform* cabin;
    engine::Transform* floor;
};
Cabin BuildCabin(GameObject& root, const std::string& doorSprite)
{
    // Groups the car's pieces, so the orders 0 to 7 below rank them among themselves and the lift
    // sorts as one thing.
    root.AddComponent<engine::SortingGroup>().sortingLayer = WorldLayers::World;
    Upright(root, "Shaft", "lift_shaft", {0, 0, 0.55f}, {ShaftWidth, ShaftHeight}, 0);
    // Back, floor and doors hang under this node and move with it; shaft, frame and arrow hang on
    // the root and stay where they are.
    GameObject& cabin = WorldVisuals::Child(root, "Cabin");
    Upright(cabin, "Back", "lift_cabin", {0, 0, 0.5f}, {ShaftWidth - 0.3f, ShaftHeight - 0.3f}, 1);
    // An empty marker, set between the back wall at 0.5 and the doors at -0.05.
    GameObject& floor = WorldVisuals::Child(cabin, "Floor", {0, 0.05f, 0.3f});
    // The doors are 1.2 wide and placed 1.2 apart, so they meet edge to edge when closed.
    Upright(cabin, "DoorL", doorSprite, {-0.6f, 0, -0.05f}, {1.2f, ShaftHeight - 0.4f}, 5);
    Upright(cabin, "DoorR", doorSprite, {0.6f, 0, -0.05f}, {1.2f, ShaftHeight - 0.4f}, 5);
    // The front is -z, so pieces with a higher order are also set further forward, ending with the
    // arrow at -0.12.
    Upright(root, "Frame", "lift_frame", {0, 0, -0.1f}, {ShaftWidth + 0.4f, ShaftHeight + 0.5f}, 6);
    Upright(root, "Arrow", "lift_arrow", {0, ShaftHeight + 0.15f, -0.12f}, {0.7f, 0.5f}, 7);
    return {&cabin.GetTransform(), &floor.GetTransform()};
}

void BuildUpDownLift(GameObject& root)
{
    root.SetName("UpDownLift");
    auto& lift = root.AddComponent<UpDownLift>();
    const Cabin c = BuildCabin(root, "lift_door");
    lift.floor = c.floor;
    // Inside and Outside mark the two ends of the walk through the doors; the entry pad lies
    // between them.
    GameObject& inside = WorldVisuals::Child(root, "Inside", {0, 0, 0.3f});
    lift.inside = &inside.GetTransform();
    GameObject& outside = WorldVisuals::Child(root, "Outside", {0, 0, -2.4f});
    lift.outside = &outside.GetTransform();
    GameObject& door = WorldVisuals::Child(root, "DoorBlock");
    // A solid box across the whole shaft just in front of the doors. The lift gets the collider as
    // well as its node.
    lift.doorCollider = &WorldVisuals::Box(door, {0, 1, -0.3f}, {ShaftWidth, 2, 0.3f}, false);
    lift.door = &door.GetTransform();
    // The pad in front: stepping on it opens the floor list.
    GameObject& piece = WorldVisuals::Child(root, "EntryPad", {0, 0.02f, -1.2f});
    WorldVisuals::Flat(piece, "Art", "lift_pad", {}, {2.0f, 1.4f}, WorldLayers::Decal, 0);
    // The pad's art rests at 0.92 of its size, about 1.84 by 1.29, which still covers the 1.8 by
    // 1.2 trigger below.
    piece.GetTransform().SetLocalScale({0.92f, 0.92f, 0.92f});
    lift.scalePiece = &piece.GetTransform();
    // The trigger sits on the root and not on the pad, so scaling the pad never changes the area
    // that reacts.
    WorldVisuals::Box(root, {0, 0.5f, -1.2f}, {1.8f, 1, 1.2f}, true);
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(WorldAnimations::Get("UpDownLift"));
    lift.animator = &animator;
}

// The price pad of a go-up lift or a helicopter pad.
void BuildPad(GameObject& root, LiftBase& lift, Vector3 at)
{
    // Takes the shared LiftBase, so the same pad serves both Lift and GoToHelicopter; the caller
    // chooses where it lies.
    GameObject& pad = WorldVisuals::Child(root, "Pad", at);
    WorldVisuals::Flat(pad, "Art", "pad_lift", {0, 0.02f, 0}, {2.0f, 2.0f}, WorldLayers::Decal, 0);
    // The fill is inset in the pad's art, 1.7 against 2.0, leaving a border, and lies just above
    // it in height and order.
    auto& fill =
        WorldVisuals::FlatFill(pad, "Fill", "pad_fill", {0, 0.03f, 0}, {1.7f, 1.7f}, WorldLayers::Decal, 1);
    lift.RenderFillpercentage = &fill;
    lift.placePoint = &pad.GetTransform();
    GameObject& label = WorldVisuals::Child(pad, "CountUI", {0, 1.3f, 0});
    // The whole label turns to the camera as one, so the icon and the amount keep their places on
    // the pill.
    label.AddComponent<engine::FaceCamera>();
    auto& count = label.AddComponent<ItemCountUI>();
    WorldVisuals::Billboard(label, "Bg", "label_pill", {}, {2.1f, 0.75f}, WorldLayers::Label, 0);
    auto& icon = WorldVisuals::Billboard(label, "Icon", "cash_icon", {-0.65f, 0, 0}, {0.52f, 0.52f},
                                         WorldLayers::Label, 1);
    count.itemImage = &icon.GetTransform();
    count.textMeshPro = &WorldVisuals::Label(label, "Amount", {0.22f, 0, 0}, 0.48f, engine::Color::white(),
                                             WorldLayers::Label, 2);
    auto& anim = label.AddComponent<engine::Animator>();
    anim.SetController(WorldAnimations::Get("CountLabel"));
    count.animator = &anim;
    lift.countUI = &count;
    // The padlock stands on the same spot as the price label. Its order of 3 puts it over the
    // label's pieces, which use 0 to 2.
    GameObject& lock = WorldVisuals::Child(pad, "Lock", {0, 1.3f, 0});
    WorldVisuals::Billboard(lock, "Art", "padlock", {}, {0.8f, 0.9f}, WorldLayers::Label, 3);
    lift.lockIcon = &lock.GetTransform();
    lift.liftCollider = &WorldVisuals::Box(pad, {0, 0.5f, 0}, {1.8f, 1, 1.8f}, true);
    // The lift's body carries the pad's trigger, so the lift hears its contacts.
    root.GetOrAddComponent<engine::Rigidbody>().isKinematic = true;
}

// The last floor's box: walking into it says the next floor is still being built.
void BuildComingSoon(GameObject& root, LiftBase& lift)
{
    // Sign and trigger are separate objects, both hidden at first, so the lift can switch either
    // one without the other.
    GameObject& box = WorldVisuals::Child(root, "ComingSoonBox", {0, 0, -1.9f});
    WorldVisuals::Billboard(box, "Sign", "coming_soon", {0, 0, 0}, {2.6f, 1.6f}, WorldLayers::World, 0);
    box.SetActive(false);
    lift.ComingSoonBox = &box.GetTransform();
    GameObject& trigger = WorldVisuals::Child(root, "ComingSoonCollider", {0, 0, -1.9f});
    // The collider and the ComingSoonCollider that answers for it share this object, so hiding it
    // turns off both.
    lift.comingSoonCollider = &WorldVisuals::Box(trigger, {0, 0.5f, 0}, {2.4f, 1, 1.6f}, true);
    trigger.AddComponent<ComingSoonCollider>();
    trigger.SetActive(false);
}

void BuildGoUpLift(GameObject& root)
{
    root.SetName("Lift");
    auto& lift = root.AddComponent<Lift>();
    // The car hangs under Model, while the pad, the crates and the Inside mark stay on the root
    // and don't move with it.
    GameObject& model = WorldVisuals::Child(root, "Model");
    const Cabin c = BuildCabin(model, "lift_door_gold");
    lift.floor = c.floor;
    lift.parent = &model.GetTransform();
    // Gathers the renderers of the fixed parts, leaving out the cabin and doors. The names must
    // match those used in BuildCabin: a part that isn't found is skipped without a word.
    for (const char* part : {"Shaft", "Frame", "Arrow"})
        if (engine::Transform* t = model.GetTransform().Find(part))
            if (auto* r = t->GetGameObject().GetComponent<engine::Renderer2D>())
                lift.liftFrame.emplace_back(r);
    GameObject& box = WorldVisuals::Child(root, "UpDownBox", {1.8f, 0, 0.2f});
    WorldVisuals::Billboard(box, "Art", "deco_crates", {}, {1.2f, 1.1f}, WorldLayers::World, 0);
    lift.UpDownBox = &box.GetTransform();
    GameObject& inside = WorldVisuals::Child(root, "Inside", {0, 0, 0.3f});
    lift.inside = &inside.GetTransform();
    BuildPad(root, lift, {0, 0, -1.9f});
    BuildComingSoon(root, lift);
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(WorldAnimations::Get("Lift"));
    lift.animator = &animator;
}

// The dust blown out under the rotor. It stays still until played.
engine::ParticleSystem& Downdraft(GameObject& parent, const std::string& name)
{
    GameObject& go = WorldVisuals::Child(parent, name, {0, 0.1f, 0});
    auto& p = go.AddComponent<engine::ParticleSystem>();
    p.sprite = WorldArt::Get("fx_dust");
    p.playOnEnable = false;
    p.duration = 1.5f;
    p.rateOverTime = 30;
    p.shape = engine::ParticleShape::Circle;
    p.startSpeed = {2, 4};
    p.startLifetime = {0.5f, 0.8f};
    p.startSize = {0.4f, 0.7f};
    p.startColor = engine::Color(1, 1, 1, 0.7f);
    p.endColor = engine::Color(1, 1, 1, 0);
    // Twice what the rate can keep alive: 30 per second for at most 0.8 seconds is 24.
    p.maxParticles = 48;
    return p;
}

// Builds the helicopter without its Animator and hands back its event component through events.
// The caller must then tell that component which side it serves, leaving or arriving.
GameObject& Helicopter(GameObject& parent, HelicopterAnimationEvent*& events)
{
    GameObject& heli = WorldVisuals::Child(parent, "Helicopter");
    heli.AddComponent<engine::SortingGroup>().sortingLayer = WorldLayers::World;
    WorldVisuals::Flat(heli, "Shadow", "shadow", {0, 0.03f, 0}, {3.2f, 1.6f}, WorldLayers::World, -10);
    // The body is separate from the shadow, so it can rise while the shadow stays on the ground.
    GameObject& body = WorldVisuals::Child(heli, "Body");
    WorldVisuals::Billboard(body, "Art", "helicopter", {0, 0.2f, 0}, {4.0f, 2.6f}, WorldLayers::World, 0);
    events = &heli.AddComponent<HelicopterAnimationEvent>();
    // Two systems with the same settings, each on its own node, so they can be played apart.
    events->qiliu = &Downdraft(heli, "Qiliu");
    events->wind = &Downdraft(heli, "Wind");
    return heli;
}

void BuildHelicopterPad(GameObject& root)
{
    root.SetName("HelicopterPad");
    auto& pad = root.AddComponent<GoToHelicopter>();
    WorldVisuals::Flat(root, "Helipad", "helipad", {0, 0.02f, 0}, {4.5f, 4.5f}, WorldLayers::Decal, 0);
    GameObject& model = WorldVisuals::Child(root, "Model");
    HelicopterAnimationEvent* events = nullptr;
    GameObject& heli = Helicopter(model, events);
    events->goToHelicopter = &pad;
    pad.parent = &model.GetTransform();
    // Only the body's picture goes into liftFrame. The path follows the node names made in
    // Helicopter, so a rename there must be repeated here.
    if (auto* r = heli.GetTransform().Find("Body/Art")->GetGameObject().GetComponent<engine::Renderer2D>())
        pad.liftFrame.emplace_back(r);
    auto& heliAnim = heli.AddComponent<engine::Animator>();
    heliAnim.SetController(WorldAnimations::Get("Helicopter"));
    pad.helicopterAnimator = &heliAnim;
    GameObject& inside = WorldVisuals::Child(root, "Inside", {0.4f, 0, 0});
    pad.inside = &inside.GetTransform();
    // Further out than the lift's pad, to lie clear of the helipad: its near edge is at -2.2,
    // where the helipad's art ends at about -2.25.
    BuildPad(root, pad, {0, 0, -3.2f});
    BuildComingSoon(root, pad);
    auto& doors = root.AddComponent<engine::Animator>();
    doors.SetController(WorldAnimations::Get("HelicopterDoor"));
    // Two animators: animator drives the root's doors here and helicopterAnimator the flight.
    // BuildArrivalHelicopter uses the name animator for the flight instead.
    pad.animator = &doors;
}

void BuildArrivalLift(GameObject& root)
{
    root.SetName("ComeFromLift");
    GameObject& model = WorldVisuals::Child(root, "Model");
    // The same car and door art as the lift between floors, but with no pad, trigger or door
    // block, since it only lets people out.
    const Cabin c = BuildCabin(model, "lift_door");
    auto& arrival = root.AddComponent<ComeFromLift>();
    arrival.floor = c.floor;
    arrival.parent = &model.GetTransform();
    GameObject& outside = WorldVisuals::Child(root, "Outside", {0, 0, -2.4f});
    arrival.outside = &outside.GetTransform();
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(WorldAnimations::Get("ArrivalLift"));
    arrival.animator = &animator;
}

void BuildArrivalHelicopter(GameObject& root)
{
    root.SetName("ComeFromHelicopter");
    WorldVisuals::Flat(root, "Helipad", "helipad", {0, 0.02f, 0}, {4.5f, 4.5f}, WorldLayers::Decal, 0);
    GameObject& model = WorldVisuals::Child(root, "Model");
    HelicopterAnimationEvent* events = nullptr;
    GameObject& heli = Helicopter(model, events);
    auto& arrival = root.AddComponent<ComeFromHelicopter>();
    // The arrival must exist before it can be linked, so this comes after both the helicopter and
    // the component are made.
    events->comeFromHelicopter = &arrival;
    arrival.parent = &model.GetTransform();
    GameObject& onOff = WorldVisuals::Child(root, "OnOffPoint", {0.4f, 0, -0.6f});
    arrival.onOffPoint = &onOff.GetTransform();
    GameObject& outside = WorldVisuals::Child(root, "Outside", {0.4f, 0, -3.4f});
    arrival.outside = &outside.GetTransform();
    auto& heliAnim = heli.AddComponent<engine::Animator>();
    heliAnim.SetController(WorldAnimations::Get("Helicopter"));
    arrival.animator = &heliAnim;
    auto& doors = root.AddComponent<engine::Animator>();
    doors.SetController(WorldAnimations::Get("HelicopterDoor"));
    // Here animator is the flight and liftAnimator the doors, so code can't be carried over from
    // the helicopter pad by field name alone.
    arrival.liftAnimator = &doors;
}
} // namespace

void Lifts(std::vector<WorldUnitEntry>& out)
{
    // These builders need no settings of their own, so plain functions are stored and no lambda is
    // needed.
    out.push_back({WorldUnitCatalog::UpDownLift, "UpDownLift", 1, false, BuildUpDownLift});
    out.push_back({WorldUnitCatalog::GoUpLift, "Lift", 1, false, BuildGoUpLift});
    out.push_back({WorldUnitCatalog::HelicopterPad, "HelicopterPad", 1, false, BuildHelicopterPad});
    out.push_back({WorldUnitCatalog::ArrivalLift, "ComeFromLift", 1, false, BuildArrivalLift});
    out.push_back(
        {WorldUnitCatalog::ArrivalHelicopter, "ComeFromHelicopter", 1, false, BuildArrivalHelicopter});
    // Takes eight ids in a row: level 1 gets FirstEnvironment itself and level 8 gets
    // FirstEnvironment + 7, so no other entry may use that range. The builder captures nothing, so
    // all eight are built alike and the level is known only by the id.
    for (int level = 1; level <= 8; ++level)
        out.push_back({WorldUnitCatalog::FirstEnvironment + level - 1, "Environment", 1, false,
                       [](GameObject& root)
                       {
                           root.SetName("LevelEnvironment");
                           root.AddComponent<LevelEnvironment>();
                       }});
}

} // namespace Quindle::WorldTemplates
