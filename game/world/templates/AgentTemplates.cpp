// The lines' hired agents: a belt's own porter (five looks by level, carts from level 10) and its overseer
// (five looks, a shout and a cooldown ring), and the hired AI porter of the porter platforms.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/FaceCamera.h"
#include "engine/scene2d/FillRenderer.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/world/agents/aiporter/AIPorter.h"
#include "game/world/agents/aiporter/AiPorterLeader.h"
#include "game/world/agents/aiporter/AiPorterPlatform.h"
#include "game/world/agents/aiporter/CBeltAIPorter.h"
#include "game/world/agents/aiporter/CBeltOverseer.h"
#include "game/world/lines/SlapHelper.h"
#include "game/world/media/WorldAnimations.h"
#include "game/world/media/WorldArt.h"
#include "game/world/media/WorldLayers.h"
#include "game/world/media/WorldVisuals.h"
#include "game/world/player/CarryItemHelper.h"
#include "game/world/stores/StoreUnits.h"
#include "game/world/templates/WorldUnitCatalog.h"
#include "game/world/widgets/ItemCountUI.h"

namespace Quindle::WorldTemplates
{

namespace
{
using engine::GameObject;
using engine::Vector3;
namespace V = WorldVisuals;

// A porter pad's cash floor stands at the pad's own scale, so its price pill is sized for its amount: a
// six-figure price ("100.0k", about 2.1 units at this height) fits between the cash icon and the pill's end.
constexpr float PorterPriceHeight = 0.38f;
constexpr float PorterPillWidth = 2.8f;
// A porter pad's name: on the line of its cash floor's price, 1.25 high, its right end a little left of the
// pill ("PORTER 1" is about 2.6 units at its height).
constexpr float PorterNameHeight = 1.25f;
constexpr float PorterNameSize = 0.3f;
constexpr float PorterNameGap = PorterPillWidth / 2 + 0.2f + 1.3f;

const char* const HaulerLooks[] = {"Hauler1", "Hauler2", "Hauler3", "Hauler2", "Hauler3"};
const char* const ForemanLooks[] = {"Foreman1", "Foreman2", "Foreman3", "Foreman2", "Foreman3"};

engine::Animator& Look(GameObject& root, const std::string& name, const std::string& look,
                       const char* controller)
{
    GameObject& skin = V::Child(root, name);
    CharacterBody(skin, root.GetTransform(), look);
    auto& animator = skin.AddComponent<engine::Animator>();
    animator.SetController(WorldAnimations::Get(controller));
    return animator;
}

// The body every AI porter shares: tag, volume, walker, cart stack and the cart.
void PorterBody(GameObject& root, AIPorter& porter)
{
    root.SetTag("AIPorter");
    root.AddComponent<engine::SortingGroup>().sortingLayer = WorldLayers::World;
    root.AddComponent<engine::Rigidbody>();
    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule.radius = 0.4f;
    capsule.height = 1.7f;
    capsule.center = {0, 0.85f, 0};
    porter.bodyCollider = &capsule;
    V::Flat(root, "Shadow", "shadow", {0, 0.02f, 0}, {1.1f, 0.65f}, WorldLayers::World, -20);
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.speed = AIPorter::AiporterBaseSpeed;
    agent.acceleration = 8;
    agent.angularSpeed = 360;
    porter.navMeshAgentPorter = &agent;
    auto& carry = root.AddComponent<AICarryItemHelper>();
    carry.liftPoint = &V::Child(root, "LiftPoint", {0, 1.1f, 0.35f}).GetTransform();
    carry.backCarryPoint = &V::Child(root, "CartPoint", {0, 0.75f, 0.75f}).GetTransform();
    porter.carryItemHelper = &carry;
    porter.aiCarry = &carry;
    porter.collectPoint = &V::Child(root, "CollectPoint", {0, 1, 0}).GetTransform();
}

GameObject& Cart(GameObject& root, const std::string& name)
{
    GameObject& cart = V::Child(root, name, {0, 0, 0.75f});
    V::Billboard(cart, "Art", "push_cart", {}, {1.3f, 0.98f}, WorldLayers::World, -1);
    cart.SetActive(false);
    return cart;
}

void BuildBeltPorter(GameObject& root)
{
    root.SetName("CBeltAIPorter");
    auto& porter = root.AddComponent<CBeltAIPorter>();
    PorterBody(root, porter);
    for (int i = 0; i < 5; ++i)
    {
        engine::Animator& a = Look(root, "Level" + std::to_string(i + 1), HaulerLooks[i], "AIPorter");
        porter.levelObjs.emplace_back(&a);
        if (i > 0) a.GetGameObject().SetActive(false);
    }
    porter.aniamtor = porter.levelObjs.front();
    for (int i = 0; i < 3; ++i)
        porter.levelCarObjs.emplace_back(&Cart(root, "Cart" + std::to_string(i + 1)));
}

void BuildPlatformPorter(GameObject& root)
{
    root.SetName("AIPorter");
    auto& porter = root.AddComponent<AIPorter>();
    PorterBody(root, porter);
    porter.aniamtor = &Look(root, "Body", "Hauler1", "AIPorter");
    porter.pushCartObj = &Cart(root, "PushCart");
}

void BuildBeltOverseer(GameObject& root)
{
    root.SetName("CBeltOverseer");
    root.AddComponent<engine::SortingGroup>().sortingLayer = WorldLayers::World;
    auto& overseer = root.AddComponent<CBeltOverseer>();
    root.AddComponent<SlapHelper>();
    GameObject& solid = V::Child(root, "Solid");
    V::Box(solid, {0, 0.8f, 0}, {0.7f, 1.6f, 0.7f}, false);
    V::Flat(root, "Shadow", "shadow", {0, 0.02f, 0}, {1.2f, 0.7f}, WorldLayers::World, -20);
    for (int i = 0; i < 5; ++i)
    {
        engine::Animator& a = Look(root, "Level" + std::to_string(i + 1), ForemanLooks[i], "Overseer");
        overseer.LevelObj.emplace_back(&a);
        if (i > 0) a.GetGameObject().SetActive(false);
    }
    // The cooldown ring at its feet and the shout's burst over its head.
    auto& ring =
        V::FlatFill(root, "Cooldown", "lvpad_ring", {0, 0.03f, 0}, {1.4f, 1.4f}, WorldLayers::Decal, 4);
    ring.GetMaterial().SetFloat(engine::FillRenderer::AngleProperty, 0);
    ring.GetGameObject().SetActive(false);
    overseer.FillMeshRender = &ring;
    GameObject& shout = V::Child(root, "Shout", {0, 2.1f, 0});
    auto& fx = shout.AddComponent<engine::ParticleSystem>();
    fx.sprite = WorldArt::Get("fx_spark");
    fx.loop = false;
    fx.rateOverTime = 0;
    fx.bursts.push_back({0, 8});
    fx.startLifetime = {0.4f, 0.7f};
    fx.startSpeed = {1.5f, 2.5f};
    fx.startSize = {0.2f, 0.35f};
    fx.shape = engine::ParticleShape::Hemisphere;
    fx.maxParticles = 16;
    overseer.shoutParticleSystem = &fx;
}

// The hiring pad of an AI porter: the porter's spot, the advert ring, the signs, and the cash floor beside
// it.
void BuildPorterPlatform(GameObject& root)
{
    root.SetName("AiPorterPlatform");
    auto& platform = root.AddComponent<AiPorterPlatform>();
    auto& pad = V::Box(root, {0, 0.5f, 0}, {1.6f, 1, 1.6f}, true);
    platform.padCollider = &pad;
    V::Flat(root, "Pad", "lvpad", {0, 0.02f, 0}, {2.0f, 2.0f}, WorldLayers::Decal, 3);
    auto& ring = V::FlatFill(root, "Ring", "lvpad_ring", {0, 0.03f, 0}, {2.0f, 2.0f}, WorldLayers::Decal, 4);
    ring.GetMaterial().SetFloat(engine::FillRenderer::AngleProperty, 0);
    platform.fillpercentageRender = &ring;
    platform.AiPorterTransf = &V::Child(root, "PorterSpot", {0, 0, 0.2f}).GetTransform();
    // The name reads on the line of the cash floor's price, at its left: the pads of a floor stand in a
    // diagonal row, and a name above the price lay over the price of the pad behind.
    GameObject& nameTag = V::Child(root, "NameTag", {0, PorterNameHeight, -1.9f});
    nameTag.AddComponent<engine::FaceCamera>();
    for (int i = 0; i < 2; ++i)
    {
        auto& name = V::Label(nameTag, "Name" + std::to_string(i + 1),
                              {-PorterNameGap, 0.01f * static_cast<float>(i), 0}, PorterNameSize,
                              engine::Color::white(), WorldLayers::Label, 3 + i);
        name.text = "PORTER";
        platform.TextMeshName.emplace_back(&name);
    }
    GameObject& ad = V::Child(root, "AdOffer", {0, 2.05f, 0});
    ad.AddComponent<engine::FaceCamera>();
    platform.AdConObj = &ad;
    GameObject& adNormal = V::Child(ad, "Advert");
    V::Billboard(adNormal, "Bg", "label_pill", {}, {1.3f, 0.55f}, WorldLayers::Label, 0);
    V::Billboard(adNormal, "Icon", "mark_ad", {}, {0.45f, 0.45f}, WorldLayers::Label, 1);
    platform.AdNormalConObj = &adNormal;
    GameObject& adDiamond = V::Child(ad, "Diamonds");
    V::Billboard(adDiamond, "Bg", "label_pill", {}, {1.3f, 0.55f}, WorldLayers::Label, 0);
    V::Billboard(adDiamond, "Icon", "diamond_world", {-0.35f, 0, 0}, {0.4f, 0.4f}, WorldLayers::Label, 1);
    auto& diamonds =
        V::Label(adDiamond, "Count", {0.2f, 0, 0}, 0.34f, engine::Color::white(), WorldLayers::Label, 2);
    platform.DiamondTxt = &diamonds;
    adDiamond.SetActive(false);
    GameObject& cart = V::Child(root, "CartOffer", {0.9f, 1.4f, 0});
    V::Billboard(cart, "Art", "push_cart", {}, {0.7f, 0.53f}, WorldLayers::Label, 0);
    platform.CapacityConObj = &cart;
    GameObject& shoes = V::Child(root, "ShoesOffer", {0.9f, 1.4f, 0});
    V::Billboard(shoes, "Art", "boss_leg_Hauler1", {}, {0.3f, 0.6f}, WorldLayers::Label, 0);
    platform.ShoesConObj = &shoes;
    // The cash floor in front of the pad.
    GameObject& cash = V::Child(root, "CashFloor", {0, 0, -1.9f});
    platform.PriceConObj = &cash;
    auto& floor = cash.AddComponent<AiPorterPlatformPriceFloor>();
    platform.aiPorterPlatformPriceFloor = &floor;
    V::Flat(cash, "Pad", "pad", {0, 0.02f, 0}, {1.6f, 1.6f}, WorldLayers::Decal, 0);
    floor.RenderFillpercentage =
        &V::FlatFill(cash, "Fill", "pad_fill", {0, 0.03f, 0}, {1.38f, 1.38f}, WorldLayers::Decal, 1);
    floor.placePoint = &V::Child(cash, "PlacePoint", {0, 0.1f, 0}).GetTransform();
    V::Box(cash, {0, 0.5f, 0}, {1.4f, 1, 1.4f}, true);
    GameObject& label = V::Child(cash, "CountUI", {0, 1.25f, 0});
    label.AddComponent<engine::FaceCamera>();
    auto& count = label.AddComponent<ItemCountUI>();
    count.textBg =
        &V::Billboard(label, "Bg", "label_pill", {}, {PorterPillWidth, 0.72f}, WorldLayers::Label, 0)
             .GetTransform();
    count.itemImage = &V::Billboard(label, "Icon", "cash_icon", {-PorterPillWidth / 2 + 0.35f, 0, 0},
                                    {0.5f, 0.5f}, WorldLayers::Label, 1)
                           .GetTransform();
    count.textMeshPro = &V::Label(label, "Amount", {0.32f, 0, 0}, PorterPriceHeight, engine::Color::white(),
                                  WorldLayers::Label, 2);
    floor.countUI = &count;
}

// The porters' leader: a figure with a stand-by volume that opens the porter upgrade screen.
void BuildPorterLeader(GameObject& root)
{
    root.SetName("AiPorterLeader");
    root.AddComponent<engine::SortingGroup>().sortingLayer = WorldLayers::World;
    auto& leader = root.AddComponent<AiPorterLeader>();
    V::Box(root, {0, 0.5f, -1.2f}, {1.6f, 1, 1.4f}, true);
    V::Box(V::Child(root, "Solid"), {0, 0.8f, 0}, {0.7f, 1.6f, 0.7f}, false);
    V::Flat(root, "Shadow", "shadow", {0, 0.02f, 0}, {1.2f, 0.7f}, WorldLayers::World, -20);
    V::Flat(root, "Pad", "lvpad", {0, 0.02f, -1.2f}, {1.5f, 1.5f}, WorldLayers::Decal, 3);
    leader.animator = &Look(root, "Body", "Hauler3", "AIPorter");
}
} // namespace

void Agents(std::vector<WorldUnitEntry>& out)
{
    out.push_back({StoreUnits::BeltAIPorter, "CBeltAIPorter", 4, false, BuildBeltPorter});
    out.push_back({StoreUnits::BeltOverseer, "CBeltOverseer", 4, false, BuildBeltOverseer});
    out.push_back({StoreUnits::AIPorter, "AIPorter", 4, false, BuildPlatformPorter});
    out.push_back({StoreUnits::PorterPlatform, "AiPorterPlatform", 3, false, BuildPorterPlatform});
    out.push_back({StoreUnits::PorterLeader, "AiPorterLeader", 1, false, BuildPorterLeader});
}

} // namespace Quindle::WorldTemplates
