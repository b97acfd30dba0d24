// The mega overseer's two looks (the office's green uniform and the gold one of the best buyers) and, beside
// them, the client order's visitor with its speech bubbles.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/world/agents/megaoverseer/MegaOverseer.h"
#include "game/world/kernel/UnitRegistry.h"
#include "game/world/lines/ClientOrder.h"
#include "game/world/lines/SlapHelper.h"
#include "game/world/media/WorldAnimations.h"
#include "game/world/media/WorldArt.h"
#include "game/world/media/WorldLayers.h"
#include "game/world/media/WorldVisuals.h"
#include "game/world/templates/WorldUnitCatalog.h"

namespace Quindle::WorldTemplates
{

namespace
{
using engine::GameObject;

// The look string does three jobs: it names the root, is handed to CharacterBody for the body and
// decides the badge. The shout colour only tints the particles. The references from AddComponent
// are still written to after many later AddComponent calls, so a component must keep its address
// while the object grows.
void BuildMegaOverseer(GameObject& root, const std::string& look, engine::Color shout)
{
    root.SetName(look);
    auto& mega = root.AddComponent<MegaOverseer>();
    root.AddComponent<engine::SortingGroup>().sortingLayer = WorldLayers::World;
    WorldVisuals::Flat(root, "Shadow", "shadow", {0, 0.02f, 0}, {1.2f, 0.7f}, WorldLayers::World, -20);
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    // The agent's pace is read from the component's own baseSpeed, so MegaOverseer has to be added
    // before this line.
    agent.speed = mega.baseSpeed;
    agent.acceleration = 12;
    agent.angularSpeed = 540;
    mega.navMeshAgentOverseer = &agent;
    root.AddComponent<SlapHelper>();
    GameObject& skin = WorldVisuals::Child(root, "Skin");
    // A head taller than the plain overseer: the megaphone's owner.
    skin.GetTransform().SetLocalScale({1.12f, 1.12f, 1.12f});
    // Only the skin is scaled by 1.12. Megaphone, badge, shoes and shout point hang from the root,
    // so a change of the skin's scale does not move them and their offsets have to be adjusted by
    // hand.
    CharacterBody(skin, root.GetTransform(), look);
    auto& animator = skin.AddComponent<engine::Animator>();
    animator.SetController(WorldAnimations::Get("Boss"));
    mega.animator = &animator;
    GameObject& horn = WorldVisuals::Child(root, "Megaphone", {0.55f, 1.35f, 0.1f});
    WorldVisuals::Billboard(horn, "Art", "mega_megaphone", {}, {0.62f, 0.42f}, WorldLayers::World, 6);
    GameObject& badge = WorldVisuals::Child(root, "Badge", {0, 2.75f, 0});
    // An exact match of the name picks the gold badge; any other look falls back to the plain one.
    WorldVisuals::Billboard(badge, "Art", look == "MegaOverseerGold" ? "mega_badge_gold" : "mega_badge", {},
                            {0.6f, 0.6f}, WorldLayers::Label, 0);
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
    // Same red, green and blue with alpha 0, so the waves fade out without changing their tint.
    burst.endColor = engine::Color(shout.r, shout.g, shout.b, 0);
    burst.sortingLayer = WorldLayers::Label;
    mega.shoutParticleSystem = &burst;
}
// The goods bubble for `kinds` kinds: its background and, for each line, the product's icon and its count
// (handed to the order's lines).
void GoodsBackground(GameObject& bubble, ClientOrder& order, int kinds)
{
    // Both tables are read at kinds - 1, so kinds has to be 1, 2 or 3. A fourth size needs an
    // entry in each of them and room in the order's goodsbg, goodsIcon and goodsText.
    static const char* const backs[] = {"client_bubble", "client_bubble_tall", "client_bubble_tallest"};
    static const float heights[] = {1.12f, 2.08f, 2.96f};
    GameObject& bg = WorldVisuals::Child(bubble, "Goods" + std::to_string(kinds));
    WorldVisuals::Billboard(bg, "Back", backs[kinds - 1], {}, {2.4f, heights[kinds - 1]}, WorldLayers::Label,
                            10);
    order.goodsbg[static_cast<std::size_t>(kinds - 1)] = &bg;
    // Lines are placed from the top down: the first sits 0.62 under the top edge and each next one
    // 0.86 lower. For three kinds top is 2.96 - 0.62 = 2.34 and the lines stand at 2.34, 1.48 and
    // 0.62; for one kind the only line is at 0.5.
    const float top = heights[kinds - 1] - 0.62f;
    for (int line = 0; line < kinds; ++line)
    {
        const float y = top - 0.86f * static_cast<float>(line);
        GameObject& row = WorldVisuals::Child(bg, "Line" + std::to_string(line + 1), {0, y, 0});
        engine::BillboardRenderer& icon = WorldVisuals::Billboard(row, "Icon", "item_crate", {-0.55f, 0, 0},
                                                                  {0.72f, 0.72f}, WorldLayers::Label, 12);
        engine::TextRenderer2D& text =
            WorldVisuals::Label(row, "Count", {0.38f, 0, 0}, 0.42f, engine::Color::FromBytes(0, 168, 255),
                                WorldLayers::Label, 13);
        text.outlineWidth = 2;
        text.outlineColor = engine::Color::white();
        order.goodsIcon[static_cast<std::size_t>(line)].emplace_back(&icon);
        order.goodsText[static_cast<std::size_t>(line)].emplace_back(&text);
    }
}

// The parts that come and go are built active, handed to ClientOrder by pointer and switched off
// at the end. The trigger box sits on the root beside ClientOrder, not on the mat, so hiding the
// mat does not take the trigger away.
void BuildClientOrder(GameObject& root)
{
    root.SetName("ClientOrder");
    auto& order = root.AddComponent<ClientOrder>();
    root.AddComponent<engine::SortingGroup>().sortingLayer = WorldLayers::World;
    // The mat the visitor waits on: the order's trigger.
    GameObject& land = WorldVisuals::Child(root, "Land");
    WorldVisuals::Flat(land, "Mat", "client_mat", {0, 0.02f, 0}, {2.8f, 1.75f}, WorldLayers::Decal, 0);
    order.landObject = &land;
    WorldVisuals::Box(root, {0, 0.5f, 0}, {2.6f, 1, 2.2f}, true);

    // The visitor faces the player's side of the floor.
    GameObject& npc = WorldVisuals::Child(root, "Visitor");
    npc.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
    order.clientNPC = &npc;
    GameObject& rig = WorldVisuals::Child(npc, "Rig");
    WorldVisuals::Flat(npc, "Shadow", "shadow", {0, 0.03f, 0}, {1.1f, 0.65f}, WorldLayers::World, -20);
    CharacterBody(rig, npc.GetTransform(), "Visitor");
    auto& animator = npc.AddComponent<engine::Animator>();
    animator.SetController(WorldAnimations::Get("Visitor"));
    order.clientAnimator = &animator;
    // The visitor is turned by 180 degrees, so offsets below it are mirrored in x and z: -0.45 and
    // 0.05 put the balloons at x 0.45, z -0.05 of the root. The bubbles hang from the root and are
    // not turned.
    GameObject& air = WorldVisuals::Child(rig, "Balloons", {-0.45f, 1.9f, 0.05f});
    WorldVisuals::Billboard(air, "Art", "client_balloons", {}, {1.3f, 1.7f}, WorldLayers::World, 8);
    order.airObject = &air;

    // Over the visitor: the reward it pays, the goods still wanted, or the tick of a complete order.
    GameObject& reward = WorldVisuals::Child(root, "RewardBubble", {0, 2.75f, 0});
    WorldVisuals::Billboard(reward, "Back", "client_bubble", {}, {2.4f, 1.12f}, WorldLayers::Label, 10);
    WorldVisuals::Billboard(reward, "Cash", "cash_icon", {-0.6f, 0.55f, 0}, {0.62f, 0.62f},
                            WorldLayers::Label, 12);
    engine::TextRenderer2D& cash =
        WorldVisuals::Label(reward, "Amount", {0.3f, 0.55f, 0}, 0.44f, engine::Color::FromBytes(46, 150, 60),
                            WorldLayers::Label, 13);
    cash.outlineWidth = 2;
    cash.outlineColor = engine::Color::white();
    order.cashText = &cash;
    order.rewardBubble = &reward;
    GameObject& goods = WorldVisuals::Child(root, "GoodsBubble", {0, 2.75f, 0});
    for (int kinds = 1; kinds <= 3; ++kinds)
        GoodsBackground(goods, order, kinds);
    order.goodsBubble = &goods;
    GameObject& done = WorldVisuals::Child(root, "CompleteBubble", {0, 3.1f, 0});
    WorldVisuals::Billboard(done, "Art", "client_done", {}, {1.05f, 1.05f}, WorldLayers::Label, 10);
    order.complteBubble = &done;
    GameObject& jump = WorldVisuals::Child(root, "GoodsJumpPoint", {0, 1.1f, 0.1f});
    order.goodsJumpPoint = &jump.GetTransform();

    // A wider ring around the mat opens the dialog from a step away; a wider one still takes the guide's
    // pointer at the order off the screen.
    GameObject& dialogArea = WorldVisuals::Child(root, "OrderDialogArea");
    // Compared with the 2.6 by 2.2 trigger on the root this box reaches 0.4 further on each side;
    // the 6 by 6 one below reaches 1.7 further in x and 1.9 in z. Keep the three nested in this
    // order when resizing one.
    WorldVisuals::Box(dialogArea, {0, 0.5f, 0}, {3.4f, 1, 3.0f}, true);
    dialogArea.AddComponent<OrderDialogArea>().clientOrder = &order;
    GameObject& tipArea = WorldVisuals::Child(root, "OrderTipArea");
    WorldVisuals::Box(tipArea, {0, 0.5f, 0}, {6, 1, 6}, true);
    tipArea.AddComponent<OrderTipArea>();
    // The unit starts with no mat, visitor or bubble in sight. The root and the two areas stay
    // active, triggers included.
    land.SetActive(false);
    npc.SetActive(false);
    reward.SetActive(false);
    goods.SetActive(false);
    done.SetActive(false);
}
} // namespace

void Mega(std::vector<WorldUnitEntry>& out)
{
    // The two looks are one build with other arguments, hence the lambdas that carry the name and
    // the shout colour; the order's builder needs no extra arguments and is passed as it is.
    out.push_back({MegaOverseer::AssetId, "MegaOverseer", 3, false, [](GameObject& root) {
                       BuildMegaOverseer(root, "MegaOverseer", engine::Color::FromBytes(150, 255, 170));
                   }});
    out.push_back({MegaOverseer::GoldAssetId, "MegaOverseerGold", 2, false, [](GameObject& root) {
                       BuildMegaOverseer(root, "MegaOverseerGold", engine::Color::FromBytes(255, 226, 110));
                   }});
    out.push_back({ClientOrder::AssetId, "ClientOrder", 1, false, BuildClientOrder});
}

void DefineMegaKinds()
{
    // Kinds are defined by component type, not by look: both overseer looks carry MegaOverseer, so
    // one definition covers them.
    UnitKinds::Define<OverseerBase>();
    UnitKinds::Define<MegaOverseer>();
    UnitKinds::Define<ClientOrder>(true);
}

} // namespace Quindle::WorldTemplates
