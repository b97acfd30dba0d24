// The belt managers: the magician with his lamp and fairy, the runner with his treadmill, the cheering squad.
// Each stands on the ring of its kind with a bubble over its head while it waits for the player, and the ring
// of its power fills over the head while the power runs.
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
#include "game/world/lines/CBeltCManager.h"
#include "game/world/lines/CBeltManager.h"
#include "game/world/lines/ManagerPowers.h"
#include "game/world/media/WorldAnimations.h"
#include "game/world/media/WorldArt.h"
#include "game/world/media/WorldLayers.h"
#include "game/world/media/WorldVisuals.h"
#include "game/world/player/CharacterRig.h"
#include "game/world/templates/WorldUnitCatalog.h"

namespace Quindle::WorldTemplates
{

namespace
{
using engine::Color;
using engine::GameObject;
using engine::Vector3;
namespace V = WorldVisuals;

// Sets up one burst of `count` particles at time 0 that fade to transparent. The system is
// returned so that a caller can change it afterwards, as BuildCheering does to get a lasting
// stream.
engine::ParticleSystem& Puff(GameObject& go, const char* sprite, Color colour, int count, bool onEnable)
{
    auto& p = go.AddComponent<engine::ParticleSystem>();
    p.sprite = WorldArt::Get(sprite);
    p.playOnEnable = onEnable;
    p.duration = 0.1f;
    // The whole burst comes at the very start, so the short duration of 0.1 cuts nothing off.
    p.bursts = {{0, count}};
    p.startSpeed = {0.6f, 1.6f};
    p.startLifetime = {0.4f, 0.8f};
    p.startSize = {0.35f, 0.7f};
    p.startColor = colour;
    p.endColor = Color(colour.r, colour.g, colour.b, 0);
    p.shape = engine::ParticleShape::Sphere;
    p.radius = 0.3f;
    // Leaves room for two bursts at once: with 14 particles the cap is 28, so a quick restart is
    // not starved by particles still fading.
    p.maxParticles = count * 2;
    p.sortingLayer = WorldLayers::Label;
    return p;
}

// A person of the rig in a look, facing the camera, with the managers' animations.
engine::Animator& Person(GameObject& parent, const std::string& name, const std::string& look,
                         const char* controller, Vector3 at = {})
{
    // The animator and the walking events go on this same object. Callers get just the animator
    // back and reach the person through its GetGameObject or GetTransform.
    GameObject& skin = V::Child(parent, name, at);
    // The body must exist before the search for its CharacterRig below, or there would be no owner
    // to clear and the figure would turn with its object.
    CharacterBody(skin, skin.GetTransform(), look);
    // Managers always face the player, whichever way they turn to their line.
    if (auto* rig = skin.GetComponentInChildren<CharacterRig>(true)) rig->owner.Reset();
    auto& animator = skin.AddComponent<engine::Animator>();
    animator.SetController(WorldAnimations::Get(controller));
    auto& events = skin.AddComponent<ManagerWalkingEvent>();
    events.animator = &animator;
    return animator;
}

// What every manager has: the ring it stands on, the model that grows in, the bubble of its offer, the
// power's ring over the head and the volume the player walks into.
GameObject& Common(GameObject& root, CBeltManager& manager, const char* ring, const char* cue,
                   float headHeight)
{
    // Sorts the manager as one unit. Orders used by the builders, such as -20 for the shadow or 8
    // for the lamp, are therefore relative to this manager's own pictures.
    root.AddComponent<engine::SortingGroup>().sortingLayer = WorldLayers::World;
    V::Flat(root, "Shadow", "shadow", {0, 0.02f, 0}, {1.6f, 0.9f}, WorldLayers::World, -20);
    // Returned to the caller, who hangs the figure and props on it so that they grow in together
    // with the ring. Shadow, head signs and trigger stay on the root and keep their size.
    GameObject& model = V::Child(root, "Model");
    manager.model = &model.GetTransform();
    GameObject& ground = V::Child(model, "Ring");
    V::Flat(ground, "Art", ring, {0, 0.03f, 0}, {2.4f, 2.4f}, WorldLayers::Decal, 0);
    // The cue and the power ring share this point over the head; headHeight differs per manager
    // because the figures and their props do.
    GameObject& head = V::Child(root, "HeadShow", {0, headHeight, 0});
    GameObject& bubble = V::Child(head, "Cue");
    V::Billboard(bubble, "Art", cue, {}, {0.9f, 0.95f}, WorldLayers::Label, 0);
    manager.offerCue = &bubble;
    GameObject& fill = V::Child(head, "Fill", {0, 0.45f, 0});
    V::Billboard(fill, "RingBack", "overseer_ring_back", {}, {0.8f, 0.8f}, WorldLayers::Label, 0);
    // FlatFill makes a ring for lying on the ground, so it needs a FaceCamera of its own to stand
    // up over the head. Its order of 1 puts it in front of the ring behind it.
    engine::FillRenderer& fillRing =
        V::FlatFill(fill, "Ring", "ring_fill_gold", {}, {0.8f, 0.8f}, WorldLayers::Label, 1);
    fillRing.GetGameObject().AddComponent<engine::FaceCamera>();
    manager.FillMeshRender = &fillRing;
    // The trigger is 2.0 wide inside a ring of 2.4, so the player is visibly on the ring when it
    // is touched.
    V::Box(root, {0, 0.6f, 0}, {2.0f, 1.2f, 2.0f}, true);
    return model;
}

void BuildLamp(GameObject& root)
{
    root.SetName("LampManager");
    auto& manager = root.AddComponent<LampManager>();
    GameObject& model = Common(root, manager, "manager_ring_gold", "manager_cue_lamp", 2.6f);
    engine::Animator& animator = Person(model, "Skin", "ManagerLamp", "LampManager");
    // Placed on the animator's own object, next to the ManagerWalkingEvent that Person added
    // there.
    animator.GetGameObject().AddComponent<LampAnimationEvent>();
    manager.animator = &animator;
    GameObject& lamp = V::Child(model, "Lamp", {0.75f, 1.6f, 0});
    V::Billboard(lamp, "Art", "manager_lamp", {}, {0.8f, 0.55f}, WorldLayers::World, 8);
    manager.lampObj = &lamp;
    // The glow has order 7 and the lamp 8, so it shines from behind the lamp. It is larger and
    // sits 0.15 higher.
    GameObject& glow = V::Child(model, "Glow", {0.75f, 1.75f, 0});
    V::Billboard(glow, "Art", "manager_glow_blue", {}, {1.4f, 1.4f}, WorldLayers::World, 7);
    manager.effects_shengdeng_guanghuang_blue = &glow;
    GameObject& fairy = V::Child(model, "Fairy", {0.8f, 1.3f, 0});
    V::Billboard(fairy, "Art", "manager_fairy", {}, {0.7f, 0.8f}, WorldLayers::World, 8);
    manager.fairyObj = &fairy;
    // The smoke hangs on the root, so the model's growing does not scale it. It plays when enabled
    // and is left switched off, so activating the object is what sets off the puff; to repeat it,
    // switch it off first.
    GameObject& smoke = V::Child(root, "Smoke", {0, 1.0f, 0});
    Puff(smoke, "manager_smoke", Color::FromBytes(235, 230, 255), 14, true);
    smoke.SetActive(false);
    manager.effects_shengdeng_smokeObj = &smoke;
    // Works like the smoke above: hidden until needed, and started by being activated.
    GameObject& magic = V::Child(root, "MagicSmoke");
    Puff(magic, "fx_spark", Color::FromBytes(255, 226, 120), 10, true);
    magic.SetActive(false);
    manager.effects_shengdeng_magic_smoke = &magic;
}

void BuildLightning(GameObject& root)
{
    root.SetName("LightningManager");
    auto& manager = root.AddComponent<LightningManager>();
    GameObject& model = Common(root, manager, "manager_ring_blue", "manager_cue_lightning", 2.8f);
    // The treadmill's animator is on this object and the picture is two levels below, so the Belt
    // child can be moved without shifting the treadmill under the runner.
    GameObject& treadmill = V::Child(model, "Treadmill", {0, 0, -0.1f});
    GameObject& belt = V::Child(treadmill, "Belt");
    // The order of -2 draws it behind the lamp-free runner's pieces but in front of the shadow at
    // -20.
    V::Billboard(belt, "Art", "manager_treadmill", {}, {1.5f, 0.82f}, WorldLayers::World, -2);
    auto& treadmillAnim = treadmill.AddComponent<engine::Animator>();
    treadmillAnim.SetController(WorldAnimations::Get("Treadmill"));
    manager.TreadmillAC = &treadmillAnim;
    engine::Animator& animator = Person(model, "Skin", "ManagerLightning", "LightningManager");
    manager.animator = &animator;
    // The runner's own transform, taken from the animator because Person puts both on the same
    // object. It lets the runner be moved apart from the treadmill.
    manager.lightingMan = &animator.GetTransform();
    // Uses the same sprite as the standing ring but is larger (2.6 against 2.4), higher and one
    // order up, so it shows over that ring and past its edge.
    GameObject& ring = V::Child(model, "RingEffect", {0, 0.05f, 0});
    V::Flat(ring, "Art", "manager_ring_blue", {}, {2.6f, 2.6f}, WorldLayers::Decal, 1);
    manager.RingEffect = &ring;
}

void BuildCheering(GameObject& root)
{
    root.SetName("CheeringManager");
    auto& manager = root.AddComponent<CheeringManager>();
    GameObject& model = Common(root, manager, "manager_ring_red", "manager_cue_cheer", 2.4f);
    // The first girl stands in the middle and, with z -0.2 against 0.2, in front of the other two.
    const float xs[] = {0, -0.7f, 0.7f};
    for (int i = 0; i < 3; ++i)
    {
        engine::Animator& girl = Person(model, "Girl" + std::to_string(i + 1), "ManagerCheer", "Manager",
                                        {xs[i], 0, i == 0 ? -0.2f : 0.2f});
        girl.GetTransform().SetLocalScale({0.85f, 0.85f, 0.85f});
        // All three are listed so they can cheer together, while the manager's single animator is
        // the front girl's.
        manager.girlAnimators.emplace_back(&girl);
        if (i == 0) manager.animator = &girl;
    }
    // Pompoms and confetti share this parent, so the whole cheering effect is switched through
    // ActiveObj.
    GameObject& active = V::Child(model, "Active", {0, 1.3f, 0});
    // Runs twice, with side -1 and 1, which mirrors the pompoms to x -0.55 and 0.55.
    for (int side = -1; side <= 1; side += 2)
    {
        GameObject& pom = V::Child(active, side < 0 ? "PompomL" : "PompomR",
                                   {0.55f * static_cast<float>(side), 0.3f, -0.3f});
        V::Billboard(pom, "Art", "manager_pompom", {}, {0.45f, 0.45f}, WorldLayers::World, 9);
    }
    GameObject& cheer = V::Child(active, "Confetti", {0, 0.6f, 0});
    // Turns the single puff into a stream: it loops, lasts one second per round and adds 8
    // particles a second. With the duration of 0.1 from Puff, the opening burst would come ten
    // times a second. The cap stays at 12, from the count of 6.
    auto& confetti = Puff(cheer, "fx_confetti", Color::white(), 6, true);
    confetti.loop = true;
    confetti.duration = 1;
    confetti.rateOverTime = 8;
    manager.ActiveObj = &active;
    // Laid over the standing ring in the same way as RingEffect of the LightningManager.
    GameObject& red = V::Child(model, "RedRing", {0, 0.05f, 0});
    V::Flat(red, "Art", "manager_ring_red", {}, {2.6f, 2.6f}, WorldLayers::Decal, 1);
    manager.RedRingObj = &red;
}

// The line manager: a foreman on a stand-by pad beside his line, cheering while the player stands there.
void BuildLineManager(GameObject& root)
{
    root.SetName("CBeltCManager");
    root.AddComponent<engine::SortingGroup>().sortingLayer = WorldLayers::World;
    auto& manager = root.AddComponent<CBeltCManager>();
    // Smaller than the 1.7 pad, so the trigger starts 0.1 inside its edge.
    V::Box(root, {0, 0.5f, 0}, {1.5f, 1, 1.5f}, true);
    V::Flat(root, "Shadow", "shadow", {0, 0.02f, 0}, {1.2f, 0.7f}, WorldLayers::World, -20);
    V::Flat(root, "Pad", "lvpad", {0, 0.02f, 0}, {1.7f, 1.7f}, WorldLayers::Decal, 3);
    // Built without Common, so this manager has no model to grow, no offer cue and no power ring;
    // the figure hangs directly on the root.
    manager.animator = &Person(root, "Skin", "StaffPro", "Manager");
}

} // namespace

// The three powers get their ids from AssetIdBase plus the value of their CBeltManagerType, so
// renumbering that enum changes the ids. A new kind needs its own entry here. The line manager has
// a separate id of its own.
void Managers(std::vector<WorldUnitEntry>& out)
{
    out.push_back({CBeltCManager::AssetId, "CBeltCManager", 4, false, BuildLineManager});
    out.push_back({CBeltManager::AssetIdBase + static_cast<int>(CBeltManagerType::WonderfulLamp),
                   "LampManager", 1, false, BuildLamp});
    out.push_back({CBeltManager::AssetIdBase + static_cast<int>(CBeltManagerType::LightingMan),
                   "LightningManager", 1, false, BuildLightning});
    out.push_back({CBeltManager::AssetIdBase + static_cast<int>(CBeltManagerType::CheeringSquad),
                   "CheeringManager", 1, false, BuildCheering});
}

} // namespace Quindle::WorldTemplates
