// The mega overseer's two looks (the office's green uniform and the gold one of the best buyers) and, beside
// them, the client order's visitor with its speech bubbles.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/world/UnitRegistry.h"
#include "game/world/WorldAnimations.h"
#include "game/world/WorldArt.h"
#include "game/world/WorldLayers.h"
#include "game/world/agents/megaoverseer/MegaOverseer.h"
#include "game/world/lines/SlapHelper.h"
#include "game/world/templates/WorldUnitCatalog.h"
#include "game/world/templates/WorldVisuals.h"

namespace Quindle::WorldTemplates
{

namespace
{
using engine::GameObject;

void BuildMegaOverseer(GameObject& root, const std::string& look, engine::Color shout)
{
    root.SetName(look);
    auto& mega = root.AddComponent<MegaOverseer>();
    root.AddComponent<engine::SortingGroup>().sortingLayer = WorldLayers::World;
    WorldVisuals::Flat(root, "Shadow", "shadow", {0, 0.02f, 0}, {1.2f, 0.7f}, WorldLayers::World, -20);
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.speed = mega.baseSpeed;
    agent.acceleration = 12;
    agent.angularSpeed = 540;
    mega.navMeshAgentOverseer = &agent;
    root.AddComponent<SlapHelper>();
    GameObject& skin = WorldVisuals::Child(root, "Skin");
    // A head taller than the plain overseer: the megaphone's owner.
    skin.GetTransform().SetLocalScale({1.12f, 1.12f, 1.12f});
    CharacterBody(skin, root.GetTransform(), look);
    auto& animator = skin.AddComponent<engine::Animator>();
    animator.SetController(WorldAnimations::Get("Boss"));
    mega.animator = &animator;
    GameObject& horn = WorldVisuals::Child(root, "Megaphone", {0.55f, 1.35f, 0.1f});
    WorldVisuals::Billboard(horn, "Art", "mega_megaphone", {}, {0.62f, 0.42f}, WorldLayers::World, 6);
    GameObject& badge = WorldVisuals::Child(root, "Badge", {0, 2.75f, 0});
    WorldVisuals::Billboard(badge, "Art", look == "MegaOverseerGold" ? "mega_badge_gold" : "mega_badge", {}, {0.6f, 0.6f},
                            WorldLayers::Label, 0);
    GameObject& shoes = WorldVisuals::Child(root, "Shoes", {0, 0.05f, 0});
    GameObject& left = WorldVisuals::Child(shoes, "ShoeLeft", {-0.18f, 0, 0});
    WorldVisuals::Billboard(left, "Art", "overseer_shoe", {}, {0.36f, 0.24f}, WorldLayers::World, 5);
    GameObject& right = WorldVisuals::Child(shoes, "ShoeRight", {0.18f, 0, 0});
    WorldVisuals::Billboard(right, "Art", "overseer_shoe", {}, {0.36f, 0.24f}, WorldLayers::World, 5);
    mega.shoeLeftObj = &left;
    mega.shoeRightObj = &right;
    GameObject& shoutAt = WorldVisuals::Child(root, "Shout", {0.8f, 1.5f, 0.3f});
    auto& burst = shoutAt.AddComponent<engine::ParticleSystem>();
    burst.sprite = WorldArt::Get("mega_shout_wave");
    burst.playOnEnable = false;
    burst.duration = 0.1f;
    burst.bursts = {{0, 6}};
    burst.startSpeed = {2.5f, 4.5f};
    burst.startLifetime = {0.35f, 0.6f};
    burst.startSize = {0.3f, 0.5f};
    burst.startColor = shout;
    burst.endColor = engine::Color(shout.r, shout.g, shout.b, 0);
    burst.sortingLayer = WorldLayers::Label;
    mega.shoutParticleSystem = &burst;
}
} // namespace

void Mega(std::vector<WorldUnitEntry>& out)
{
    out.push_back({MegaOverseer::AssetId, "MegaOverseer", 3, false, [](GameObject& root) {
                       BuildMegaOverseer(root, "MegaOverseer", engine::Color::FromBytes(150, 255, 170));
                   }});
    out.push_back({MegaOverseer::GoldAssetId, "MegaOverseerGold", 2, false, [](GameObject& root) {
                       BuildMegaOverseer(root, "MegaOverseerGold", engine::Color::FromBytes(255, 226, 110));
                   }});
}

void DefineMegaKinds()
{
    UnitKinds::Define<OverseerBase>("OverseerBase");
    UnitKinds::Define<MegaOverseer>("MegaOverseer");
}

} // namespace Quindle::WorldTemplates
