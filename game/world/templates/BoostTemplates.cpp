// The boosts' units: the floor's reward box and its spot, the cash and diamond boxes, the double-revenue
// pickup, the overseer-or-porter box, the advert floor and the recruitment building.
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
#include "game/core/ProxyManager.h"
#include "game/datatables/DRRecruitmentConfig.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/world/agents/aiporter/AiPorterLeader.h"
#include "game/world/agents/aiporter/AiPorterPlatform.h"
#include "game/world/agents/overseer/Overseer.h"
#include "game/world/agents/overseer/OverseerLeader.h"
#include "game/world/agents/overseer/OverseerPlatform.h"
#include "game/world/boosts/AdPriceFloor.h"
#include "game/world/boosts/BoxOfCash.h"
#include "game/world/boosts/BoxOfDiamond.h"
#include "game/world/boosts/BoxOfFloor.h"
#include "game/world/boosts/BoxOfOverseerOrPorter.h"
#include "game/world/boosts/DoubleRevenue.h"
#include "game/world/boosts/Recruitment.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/UnitRegistry.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/SlapHelper.h"
#include "game/world/media/WorldAnimations.h"
#include "game/world/media/WorldArt.h"
#include "game/world/media/WorldLayers.h"
#include "game/world/media/WorldVisuals.h"
#include "game/world/stores/StoreUnits.h"
#include "game/world/templates/WorldUnitCatalog.h"
#include "game/world/widgets/BubbleShowArea.h"

namespace Quindle::WorldTemplates
{

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Lays two flat sprites of the same size one above the other. The ring sits 0.01 higher and one
// draw order up, so it covers the pad wherever both have pixels. Only the ring comes back, because
// the caller must hand it to its component as the fill to drive; the pad stays as plain
// decoration.
engine::FillRenderer& RingPad(GameObject& root, float size, const char* pad)
{
    WorldVisuals::Flat(root, "Pad", pad, {0, 0.02f, 0}, {size, size}, WorldLayers::Decal, 0);
    return WorldVisuals::FlatFill(root, "Ring", "ring_fill", {0, 0.03f, 0}, {size, size}, WorldLayers::Decal,
                                  1);
}

// Splits a pickup in two: the shadow hangs on the root, the art on a Model child raised by 0.5.
// The item field is pointed at Model here, so whatever moves or scales the item carries the art
// and leaves the shadow on the ground. Callers need not set item themselves.
GameObject& PickupModel(GameObject& root, const char* sprite, float size, RewardPropsItem& pickup)
{
    // The shadow follows the art's size: a 1.3 wide cash box gets a shadow of 1.17 by 0.65.
    WorldVisuals::Flat(root, "Shadow", "shadow", {0, 0.02f, 0}, {size * 0.9f, size * 0.5f},
                       WorldLayers::Decal, 0);
    GameObject& model = WorldVisuals::Child(root, "Model", {0, 0.5f, 0});
    WorldVisuals::Billboard(model, "Art", sprite, {}, {size, size}, WorldLayers::World, 0);
    pickup.item = &model.GetTransform();
    return model;
}

namespace
{

// A mark floating over a spot: the advert's film, the ticket, the diamond price.
GameObject& Mark(GameObject& root, const std::string& name, const char* sprite, float height)
{
    // The icon hangs under a holder of its own, and the holder is what callers keep. Switching or
    // moving it takes the icon along, while the icon's own offset stays zero.
    GameObject& mark = WorldVisuals::Child(root, name, {0, height, 0});
    WorldVisuals::Billboard(mark, "Icon", sprite, {}, {0.75f, 0.75f}, WorldLayers::Label, 2);
    return mark;
}

void BuildBoxOfFloor(GameObject& root)
{
    root.SetName("BoxOfFloor");
    auto& box = root.AddComponent<BoxOfFloor>();
    box.fill.ring = &RingPad(root, 2.2f);
    WorldVisuals::Billboard(root, "Box", "gift_box", {0, 0.05f, 0}, {1.4f, 1.4f}, WorldLayers::World, 0);
    // Both marks stand at the same point with the same draw order, so only one of them can be read
    // at a time. Each goes into its own field so that they can be switched separately.
    box.m_AdObj = &Mark(root, "Ad", "mark_ad", 1.9f);
    box.m_TicketObj = &Mark(root, "Ticket", "mark_ticket", 1.9f);
    // The arrow gets its own child, so the transform given to the box can be moved without
    // dragging the gift box or its marks along.
    GameObject& pointer = WorldVisuals::Child(root, "GuidePointer", {0, 2, 0});
    WorldVisuals::Billboard(pointer, "Arrow", "guide_arrow", {}, {0.9f, 0.9f}, WorldLayers::Label, 3);
    box.GuideSceneTransf = &pointer.GetTransform();
    // The last argument makes this a trigger, so the box can be walked into. Centred at 0.5 with a
    // height of 1, it stands exactly on the ground.
    WorldVisuals::Box(root, {0, 0.5f, 0}, {1.6f, 1, 1.6f}, true);
}

void BuildBoxOfCash(GameObject& root)
{
    root.SetName("BoxOfCash");
    auto& box = root.AddComponent<BoxOfCash>();
    box.fill.ring = &RingPad(root, 2.0f);
    // Also fills box.item, so the box needs no separate line for its moving part.
    PickupModel(root, "cash_box", 1.3f, box);
    // Set 0.15 to the right of the middle, which leaves room for the advert or ticket mark on its
    // left. The free amount below is centred instead, as no mark stands beside it.
    box.cashText =
        &WorldVisuals::Label(root, "Cash", {0.15f, 2.0f, 0}, 0.5f, Color::white(), WorldLayers::Label, 3);
    box.freeCashText = &WorldVisuals::Label(root, "FreeCash", {0, 2.0f, 0}, 0.55f,
                                            Color::FromBytes(255, 236, 120), WorldLayers::Label, 3);
    box.adImg = &Mark(root, "Ad", "mark_ad", 2.05f);
    // Mark takes only a height and centres its holder, so the position is set again here: 0.75 to
    // the left, with y repeated as 2.05 because the whole vector is replaced. The ticket below
    // gets the same spot, since the two stand in for each other.
    box.adImg->GetTransform().SetLocalPosition({-0.75f, 2.05f, 0});
    box.ticketImg = &Mark(root, "Ticket", "mark_ticket", 2.05f);
    box.ticketImg->GetTransform().SetLocalPosition({-0.75f, 2.05f, 0});
    WorldVisuals::Box(root, {0, 0.5f, 0}, {1.5f, 1, 1.5f}, true);
}

// Builds the unit for two asset ids, the ordinary box and the given one, so a change here shows in
// both. The component has to tell them apart by other means than its parts.
void BuildBoxOfDiamond(GameObject& root)
{
    root.SetName("BoxOfDiamond");
    auto& box = root.AddComponent<BoxOfDiamond>();
    // The glow is a sibling of Model, not a child of it, so it can be switched on its own and does
    // not follow the item's motion. Order -1 keeps it behind the chest, which draws at 0.
    GameObject& glow = WorldVisuals::Child(root, "Glow", {0, 0.9f, 0});
    WorldVisuals::Billboard(glow, "Art", "pickup_glow", {}, {2.2f, 2.2f}, WorldLayers::World, -1);
    box.EffectObj = &glow;
    GameObject& model = PickupModel(root, "diamond_chest", 1.4f, box);
    // Model and item lead to the same child: PickupModel has already stored its transform, and
    // this keeps the object itself.
    box.Model = &model;
    // A sphere of radius 0.9 centred at 0.6 reaches from -0.3 to 1.5, so it cuts the ground. At
    // ground level its radius is about 0.67 (the root of 0.81 - 0.36), a little narrower than at
    // its middle.
    auto& sphere = root.AddComponent<engine::SphereCollider>();
    sphere.radius = 0.9f;
    sphere.center = {0, 0.6f, 0};
    sphere.isTrigger = true;
}

void BuildDoubleRevenue(GameObject& root)
{
    root.SetName("DoubleRevenue");
    auto& pickup = root.AddComponent<DoubleRevenue>();
    // Unlike the diamond box's glow, this one is not handed to the component: it belongs to the
    // root and goes wherever the root goes.
    GameObject& glow = WorldVisuals::Child(root, "Glow", {0, 0.9f, 0});
    WorldVisuals::Billboard(glow, "Art", "pickup_glow", {}, {2.0f, 2.0f}, WorldLayers::World, -1);
    PickupModel(root, "double_revenue", 1.3f, pickup);
    WorldVisuals::Box(root, {0, 0.6f, 0}, {1.4f, 1.2f, 1.4f}, true);
}

// Does by hand what PickupModel does, because its Model holds two pictures instead of one. Both
// hang under the item's transform, so they move together whichever is showing.
void BuildBoxOfOverseerOrPorter(GameObject& root)
{
    root.SetName("BoxOfOverseerOrPorter");
    auto& box = root.AddComponent<BoxOfOverseerOrPorter>();
    WorldVisuals::Flat(root, "Shadow", "shadow", {0, 0.02f, 0}, {1.3f, 0.7f}, WorldLayers::Decal, 0);
    GameObject& model = WorldVisuals::Child(root, "Model", {0, 0.5f, 0});
    box.item = &model.GetTransform();
    GameObject& overseer = WorldVisuals::Child(model, "Overseer");
    WorldVisuals::Billboard(overseer, "Art", "reward_box_overseer", {}, {1.5f, 1.5f}, WorldLayers::World, 0);
    GameObject& porter = WorldVisuals::Child(model, "Porter");
    WorldVisuals::Billboard(porter, "Art", "reward_box_porter", {}, {1.5f, 1.5f}, WorldLayers::World, 0);
    // The index is the contract with the component: 0 is the overseer's picture, 1 the porter's.
    // Swapping these lines would show the wrong reward.
    box.ShowObjs[0] = &overseer;
    box.ShowObjs[1] = &porter;
    WorldVisuals::Box(root, {0, 0.6f, 0}, {1.4f, 1.2f, 1.4f}, true);
}

// Shared by the plain advert floor and the store's one. The pad is a unit square, so its size in
// the world comes from the scale of its placement, and the fill, marks and both volumes scale with
// it.
void BuildAdPriceFloor(GameObject& root)
{
    root.SetName("AdPriceFloor");
    auto& floor = root.AddComponent<AdPriceFloor>();
    WorldVisuals::Flat(root, "Pad", "pad_ad", {0, 0.02f, 0}, {1, 1}, WorldLayers::Decal, 0);
    // At 0.9 of the pad's width the fill leaves a border of 0.05 on each side, so the pad's edge
    // stays visible when the fill is full.
    floor.RenderFillpercentage = &WorldVisuals::FlatFill(root, "Fill", "ring_fill", {0, 0.03f, 0},
                                                         {0.9f, 0.9f}, WorldLayers::Decal, 1);
    GameObject& place = WorldVisuals::Child(root, "PlacePoint", {0, 0.1f, 0});
    floor.placePoint = &place.GetTransform();
    // Three alternatives share this one point: a diamond price, an advert and a ticket. Each is
    // its own child with its own field, so one can be shown while the others are hidden.
    GameObject& marks = WorldVisuals::Child(root, "Marks", {0, 1.25f, 0});
    GameObject& diamond = WorldVisuals::Child(marks, "Diamond");
    WorldVisuals::Billboard(diamond, "Bg", "label_pill", {}, {1.6f, 0.66f}, WorldLayers::Label, 0);
    WorldVisuals::Billboard(diamond, "Icon", "diamond_world", {-0.45f, 0, 0}, {0.5f, 0.5f},
                            WorldLayers::Label, 1);
    // Only the text object is handed over; no amount is written here, so the component has to set
    // it.
    floor.diamondText =
        &WorldVisuals::Label(diamond, "Price", {0.2f, 0, 0}, 0.44f, Color::white(), WorldLayers::Label, 2);
    floor.diamondPlace = &diamond;
    GameObject& ad = WorldVisuals::Child(marks, "Ad");
    WorldVisuals::Billboard(ad, "Icon", "mark_ad", {}, {0.8f, 0.8f}, WorldLayers::Label, 1);
    floor.AdPlace = &ad;
    GameObject& ticket = WorldVisuals::Child(marks, "Ticket");
    WorldVisuals::Billboard(ticket, "Icon", "mark_ticket", {}, {0.8f, 0.8f}, WorldLayers::Label, 1);
    floor.TicketPlace = &ticket;
    WorldVisuals::Box(root, {0, 0.5f, 0}, {0.9f, 1, 0.9f}, true);
    // The wide volume sits on a child with its own component, apart from the pad's trigger on the
    // root. On one object the two contacts would mix, and coming near, up to 1.5 from the middle,
    // could pass for stepping on the pad, which reaches 0.45.
    GameObject& near = WorldVisuals::Child(root, "BubbleArea");
    WorldVisuals::Box(near, {0, 0.5f, 0}, {3, 1, 3}, true);
    near.AddComponent<BubbleShowArea>();
}

void BuildRecruitment(GameObject& root)
{
    root.SetName("Recruitment");
    auto& building = root.AddComponent<Recruitment>();
    WorldVisuals::Flat(root, "Shadow", "shadow", {0, 0.02f, 0}, {3.6f, 1.6f}, WorldLayers::Decal, -1);
    WorldVisuals::Billboard(root, "Art", "recruitment_office", {0, 0, 0}, {3.4f, 3.0f}, WorldLayers::World,
                            0);
    // An empty child at the building's origin, given to the component as a parent of its own, so
    // what is put under it stays apart from the building's art.
    GameObject& place = WorldVisuals::Child(root, "Parent");
    building.parent = &place.GetTransform();
    // This one is solid, not a trigger. It is 3.0 wide under art of 3.4, so a character can pass
    // 0.2 inside the drawn edge on either side before it is stopped.
    WorldVisuals::Box(root, {0, 1, 0}, {3.0f, 2, 1.4f}, false);
}

void BuildOverseerPlatform(GameObject& root)
{
    root.SetName("OverseerPlatform");
    auto& platform = root.AddComponent<OverseerPlatform>();
    WorldVisuals::Flat(root, "Pad", "pad_overseer", {0, 0.02f, 0}, {1.9f, 1.9f}, WorldLayers::Decal, 0);
    // The fill is wider than the pad, 2.1 against 1.9, so the ring shows 0.1 beyond the pad's edge
    // all round.
    platform.fillpercentageRender = &WorldVisuals::FlatFill(root, "Fill", "ring_fill", {0, 0.03f, 0},
                                                            {2.1f, 2.1f}, WorldLayers::Decal, 1);
    // The marks form a two-step choice: Free or Paid, and within Paid an advert or a diamond
    // price. Hiding Paid hides both of its children whatever their own state, so the inner choice
    // can be made without touching the outer one.
    GameObject& marks = WorldVisuals::Child(root, "Marks", {0.9f, 2.5f, 0});
    GameObject& free = WorldVisuals::Child(marks, "Free");
    WorldVisuals::Billboard(free, "Icon", "mark_free", {}, {0.75f, 0.75f}, WorldLayers::Label, 2);
    platform.freeConObj = &free;
    GameObject& paid = WorldVisuals::Child(marks, "Paid");
    platform.adConObj = &paid;
    GameObject& ad = WorldVisuals::Child(paid, "Ad");
    WorldVisuals::Billboard(ad, "Icon", "mark_ad", {}, {0.75f, 0.75f}, WorldLayers::Label, 2);
    platform.AdNormalConObj = &ad;
    GameObject& diamond = WorldVisuals::Child(paid, "Diamond");
    WorldVisuals::Billboard(diamond, "Bg", "label_pill", {}, {1.3f, 0.56f}, WorldLayers::Label, 1);
    WorldVisuals::Billboard(diamond, "Icon", "diamond_world", {-0.36f, 0, 0}, {0.42f, 0.42f},
                            WorldLayers::Label, 2);
    // The price is written once, from the constant, and the label is not handed to the platform. A
    // price that changed during play would not show here.
    WorldVisuals::Label(diamond, "Price", {0.16f, 0, 0}, 0.38f, Color::white(), WorldLayers::Label, 3).text =
        std::to_string(OverseerPlatform::DiamondPrice);
    platform.AdChangeDiamondConObj = &diamond;
    WorldVisuals::Box(root, {0, 0.5f, 0}, {1.6f, 1, 1.6f}, true);
}

void BuildOverseer(GameObject& root)
{
    root.SetName("Overseer");
    auto& overseer = root.AddComponent<Overseer>();
    // The group makes the figure sort as one piece. The orders below, such as -20 for the shadow
    // and 5 for the shoes, are compared only within this overseer, so two overlapping figures do
    // not mix their parts.
    root.AddComponent<engine::SortingGroup>().sortingLayer = WorldLayers::World;
    WorldVisuals::Flat(root, "Shadow", "shadow", {0, 0.02f, 0}, {1.1f, 0.65f}, WorldLayers::World, -20);
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    // The speed is read from the component's default, so the component must be added before the
    // agent is set up. Later changes to baseSpeed do not reach the agent by themselves.
    agent.speed = overseer.baseSpeed;
    agent.acceleration = 12;
    agent.angularSpeed = 540;
    overseer.navMeshAgentOverseer = &agent;
    root.AddComponent<SlapHelper>();
    GameObject& skin = WorldVisuals::Child(root, "Skin");
    // The look's name picks the art, such as boss_body_Overseer. The owner is the root, not Skin,
    // so the rig follows the object that the agent moves.
    CharacterBody(skin, root.GetTransform(), "Overseer");
    auto& animator = skin.AddComponent<engine::Animator>();
    // Shares the player's controller. The animator sits on Skin because CharacterBody builds its
    // Visual there, so the path below it is Visual/Body, just as it is below the player's root.
    animator.SetController(WorldAnimations::Get("Boss"));
    overseer.animator = &animator;
    GameObject& shoes = WorldVisuals::Child(root, "Shoes", {0, 0.05f, 0});
    GameObject& left = WorldVisuals::Child(shoes, "ShoeLeft", {-0.16f, 0, 0});
    WorldVisuals::Billboard(left, "Art", "overseer_shoe", {}, {0.34f, 0.22f}, WorldLayers::World, 5);
    GameObject& right = WorldVisuals::Child(shoes, "ShoeRight", {0.16f, 0, 0});
    WorldVisuals::Billboard(right, "Art", "overseer_shoe", {}, {0.34f, 0.22f}, WorldLayers::World, 5);
    overseer.shoeLeftObj = &left;
    overseer.shoeRightObj = &right;
    // Over the head: the launch's ring, or the cue while it waits on its pad.
    GameObject& head = WorldVisuals::Child(root, "HeadShow", {0, 2.55f, 0});
    WorldVisuals::Billboard(head, "RingBack", "overseer_ring_back", {}, {0.8f, 0.8f}, WorldLayers::Label, 0);
    // The ring faces the camera over the head, as the billboards do.
    engine::FillRenderer& ring =
        WorldVisuals::FlatFill(head, "Ring", "ring_fill_gold", {}, {0.8f, 0.8f}, WorldLayers::Label, 1);
    ring.GetGameObject().AddComponent<engine::FaceCamera>();
    overseer.FillMeshRender = &ring;
    GameObject& cue = WorldVisuals::Child(head, "Cue");
    WorldVisuals::Billboard(cue, "Art", "overseer_cue", {}, {0.7f, 0.7f}, WorldLayers::Label, 0);
    overseer.CueBgObj = &cue;
    GameObject& shout = WorldVisuals::Child(root, "Shout", {0, 1.8f, 0.4f});
    auto& burst = shout.AddComponent<engine::ParticleSystem>();
    burst.sprite = WorldArt::Get("fx_spark");
    // Nothing plays when the unit appears; the component has to start the burst. Ten sparks leave
    // at time 0 and live 0.3 to 0.6, so they outlast the 0.1 duration.
    burst.playOnEnable = false;
    burst.duration = 0.1f;
    burst.bursts = {{0, 10}};
    burst.startSpeed = {2, 4};
    burst.startLifetime = {0.3f, 0.6f};
    burst.startSize = {0.15f, 0.3f};
    burst.startColor = engine::Color::FromBytes(255, 220, 90);
    burst.sortingLayer = WorldLayers::Label;
    overseer.shoutParticleSystem = &burst;
}

// The overseers' leader: the overseer's figure with a stand-by volume in front of it; it stands in the
// settlement's busy corner, so it blocks no one's way.
void BuildOverseerLeader(GameObject& root)
{
    root.SetName("OverseerLeader");
    root.AddComponent<engine::SortingGroup>().sortingLayer = WorldLayers::World;
    auto& leader = root.AddComponent<OverseerLeader>();
    // The trigger runs from z -1.9 to -0.5, so the leader's own position lies outside it. The pad
    // below is drawn at the same z of -1.2 to mark where to stand; move both together.
    WorldVisuals::Box(root, {0, 0.5f, -1.2f}, {1.6f, 1, 1.4f}, true);
    WorldVisuals::Flat(root, "Shadow", "shadow", {0, 0.02f, 0}, {1.2f, 0.7f}, WorldLayers::World, -20);
    WorldVisuals::Flat(root, "Pad", "lvpad", {0, 0.02f, -1.2f}, {1.5f, 1.5f}, WorldLayers::Decal, 3);
    GameObject& skin = WorldVisuals::Child(root, "Skin");
    CharacterBody(skin, root.GetTransform(), "Overseer");
    auto& animator = skin.AddComponent<engine::Animator>();
    animator.SetController(WorldAnimations::Get("Boss"));
    leader.animator = &animator;
}
} // namespace

// Only adds entries to the list: nothing is built here, as each entry stores its builder to be run
// later. The list is not cleared, so entries already in it stay.
void Boosts(std::vector<WorldUnitEntry>& out)
{
    out.push_back({BoxOfFloor::AssetId, "BoxOfFloor", 1, false, BuildBoxOfFloor});
    out.push_back({InitBoxOfFloor::AssetId, "InitBoxOfFloor", 1, false,
                   [](GameObject& root)
                   {
                       root.SetName("InitBoxOfFloor");
                       // The spot has no art and no collider, just its component.
                       root.AddComponent<InitBoxOfFloor>();
                   }});
    out.push_back({BoxOfCash::AssetId, "BoxOfCash", 2, false, BuildBoxOfCash});
    out.push_back({BoxOfDiamond::AssetId, "BoxOfDiamond", 1, false, BuildBoxOfDiamond});
    // Same builder as the line above, under a second id.
    out.push_back({BoxOfDiamond::GivenAssetId, "BoxOfDiamondGiven", 1, false, BuildBoxOfDiamond});
    out.push_back({DoubleRevenue::AssetId, "DoubleRevenue", 1, false, BuildDoubleRevenue});
    out.push_back(
        {Recruitment::RewardBoxAssetId, "BoxOfOverseerOrPorter", 1, false, BuildBoxOfOverseerOrPorter});
    out.push_back({AdPriceFloor::AssetId, "AdPriceFloor", 2, false, BuildAdPriceFloor});
    out.push_back({AdPriceFloor::StoreAssetId, "StoreAdPriceFloor", 1, false, BuildAdPriceFloor});
    out.push_back({Recruitment::AssetId, "Recruitment", 1, false, BuildRecruitment});
    out.push_back({OverseerPlatform::AssetId, "OverseerPlatform", 2, false, BuildOverseerPlatform});
    out.push_back({Overseer::AssetId, "Overseer", 2, false, BuildOverseer});
    out.push_back({OverseerLeader::AssetId, "OverseerLeader", 2, false, BuildOverseerLeader});
}

// Registers what must happen when a recruitment building is created, then defines the kinds of the
// boost units.
void DefineBoostKinds()
{
    // The recruitment building brings the floor's porter platforms: one per porter of its recruitment rows.
    UnitKinds::OnCreate<Recruitment>(
        "porter platforms",
        [](World& gm, Recruitment& building)
        {
            // The old platforms and leader go first. Without this, creating the building again
            // would leave a second set standing beside the new one.
            for (AiPorterPlatform* old : gm.Registry().Units<AiPorterPlatform>())
                old->DoRecycle();
            for (AiPorterLeader* old : gm.Registry().Units<AiPorterLeader>())
                old->DoRecycle();
            // The porters' leader stands in front of the building.
            const engine::Transform& front = building.GetTransform();
            // The offset is in the building's own space, so it turns with it: for an unturned,
            // unscaled building at (10, 0, 5) the leader stands at (12.5, 0, 3). He is placed
            // before the proxy is looked up.
            UnitCreator::Instance().CreateUnit(StoreUnits::PorterLeader, gm.buildingRoot.Get(),
                                               front.TransformPoint({2.5f, 0, -2.0f}),
                                               front.GetEulerAngles());
            RecruitmentProxy* proxy = ProxyManager::Get<RecruitmentProxy>();
            // Without the proxy the floor has its leader but no platforms, the old ones being
            // already recycled.
            if (!proxy) return;
            // The rows of every floor are in the table: only this floor's porters get a platform.
            const int stage = proxy->CurrentStage();
            for (const DRRecruitmentConfig* row : proxy->RecruitmentConfigArray)
            {
                if (!row || row->CardLevelId() != stage) continue;
                // Placed by the building but not under it: a pooled unit must not ride inside another one.
                const engine::Transform& at = building.GetTransform();
                // With buildingRoot as the parent, the row's local position has to be turned into
                // a world one here. The angles are added axis by axis: a building turned 90 about
                // y and a row of 90 give 180.
                auto* platform = UnitCreator::Instance().CreateUnit<AiPorterPlatform>(
                    StoreUnits::PorterPlatform, gm.buildingRoot.Get(), at.TransformPoint(row->InitPosition()),
                    at.GetEulerAngles() + row->InitEular());
                // The porter's id is what ties a platform to its row. Creation can yield null, and
                // then the row is passed over and the loop goes on.
                if (platform) platform->AiPorterPlatformInit(row->PorterId());
            }
        });
    UnitKinds::Define<InitBoxOfFloor>(true);
    UnitKinds::Define<Recruitment>(true);
    UnitKinds::Define<DoubleRevenue>(true);
    UnitKinds::Define<BoxOfCash>();
}

} // namespace Quindle::WorldTemplates
