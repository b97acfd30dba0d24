// The stores' units: the shop of each world level (desk, cashier, cash pile, door and porter posts), a shelf
// for every kind of goods, the store porters and the shoppers.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/FaceCamera.h"
#include "engine/scene2d/FillRenderer.h"
#include "engine/scene2d/LineRenderer.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "framework/datatable/DataTable.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRConveyoProduct.h"
#include "game/datatables/DRItem.h"
#include "game/economy/ItemProxy.h"
#include "game/world/agents/restaurantcustomer/RestaurantCustomer.h"
#include "game/world/agents/restaurantporter/RestaurantPorter.h"
#include "game/world/agents/storecustomer/StoreCustomer.h"
#include "game/world/agents/storeporter/StorePorter.h"
#include "game/world/boosts/DoubleGoldFloor.h"
#include "game/world/kernel/Floor.h"
#include "game/world/lines/Treasury.h"
#include "game/world/media/WorldAnimations.h"
#include "game/world/media/WorldArt.h"
#include "game/world/media/WorldLayers.h"
#include "game/world/media/WorldVisuals.h"
#include "game/world/stores/NormalStore.h"
#include "game/world/stores/Restaurant.h"
#include "game/world/stores/StoreBlock.h"
#include "game/world/stores/StoreLevelUpFloor.h"
#include "game/world/stores/StorePriceFloor.h"
#include "game/world/stores/StoreSeat.h"
#include "game/world/stores/StoreShelf.h"
#include "game/world/stores/StoreUnits.h"
#include "game/world/templates/WorldUnitCatalog.h"

namespace Quindle::WorldTemplates
{

namespace
{
using engine::GameObject;
using engine::Vector3;
namespace V = WorldVisuals;

// The ids a shelf or a porter of one kind of goods takes: the goods and their upgraded forms.
std::vector<int> GoodsForms(const DRItem& row)
{
    // The row's own id comes first, then the transforms with a positive id; 0 or less is skipped.
    // A row 12 with transforms 112 and 0, for example, gives {12, 112}. Shelves and porter posts
    // both use this function, so for the same row they accept the same ids.
    std::vector<int> ids{row.Id()};
    for (int id : {row.TransformItem1Id(), row.TransformItem2Id()})
        if (id > 0) ids.push_back(id);
    return ids;
}

engine::Transform& Point(GameObject& parent, const std::string& name, Vector3 at, Vector3 euler = {})
{
    GameObject& go = V::Child(parent, name, at);
    go.GetTransform().SetLocalEulerAngles(euler);
    return go.GetTransform();
}

// The extents are passed on as the child's scale, not as a field of RandomArea, so anything
// parented under an area would be stretched by them.
RandomArea& Area(GameObject& parent, const std::string& name, Vector3 at, Vector3 halfSize)
{
    GameObject& go = V::Child(parent, name, at);
    go.GetTransform().SetLocalScale(halfSize);
    return go.AddComponent<RandomArea>();
}

// ---- The shop

void BuildCounter(GameObject& root, BaseStore& store, const std::vector<std::vector<int>>& porterGoods)
{
    // Shared by shop and restaurant, so it may fill only what BaseStore has. Positions are local
    // to the root, with the desk at the origin, the customers' side at negative z and the cashier
    // at positive z.
    V::Flat(root, "Mat", "store_mat", {0, 0.015f, -1.25f}, {2.8f, 1.5f}, WorldLayers::Decal, 1);
    GameObject& desk = V::Child(root, "Desk");
    V::Billboard(desk, "Art", "store_desk", {}, {2.6f, 1.73f}, WorldLayers::World, 0);
    V::Box(desk, {0, 0.6f, 0}, {2.6f, 1.2f, 0.8f}, false);
    GameObject& cashier = V::Child(root, "Cashier", {0, 0, 0.85f});
    cashier.AddComponent<engine::SortingGroup>().sortingLayer = WorldLayers::World;
    cashier.GetTransform().SetLocalEulerAngles({0, 180, 0});
    CharacterBody(cashier, cashier.GetTransform(), "Clerk");
    auto& anim = cashier.AddComponent<engine::Animator>();
    anim.SetController(WorldAnimations::Get("Clerk"));
    store.CashierAnim = &anim;
    GameObject& sparkle = V::Child(root, "CashierEffect", {0.6f, 1.5f, 0});
    auto& fx = sparkle.AddComponent<engine::ParticleSystem>();
    fx.sprite = WorldArt::Get("coin_world");
    fx.loop = false;
    fx.rateOverTime = 0;
    fx.bursts.push_back({0, 6});
    fx.startLifetime = {0.4f, 0.6f};
    fx.startSpeed = {1.0f, 2.0f};
    fx.startSize = {0.2f, 0.3f};
    fx.shape = engine::ParticleShape::Hemisphere;
    fx.maxParticles = 12;
    store.CashierEffect = &fx;
    store.PayArea = &Area(root, "PayArea", {0, 0, -1.35f}, {0.9f, 1, 0.25f});
    // The door is at the front right of the desk; people walk in and out over the mat.
    store.CustomerEnterPoint = &Point(root, "CustomerEnterPoint", {3.9f, 0, -2.1f}, {0, -90, 0});
    store.CustomerLeavePoint = &Point(root, "CustomerLeavePoint", {4.1f, 0, -2.5f}, {0, 90, 0});
    store.CashBoxPosition = &Point(root, "CashBoxPosition", {-1.8f, 0, 0.4f});
    // The double-revenue pad in front of the desk, beside the pay area and clear of the upgrade pad: the
    // floor ends not far in front of the desk. Hidden until the offer shows.
    DoubleGoldFloor& twice = DoubleGoldFloor::Build(root, {1.0f, 0, -2.0f});
    store.DoubleGoldFloor = &twice.GetGameObject();
    // Switched off only after Build has finished, so the pad is complete when the offer switches
    // it on.
    twice.GetGameObject().SetActive(false);
    GameObject& pile = V::Child(root, "Treasury", {2.3f, 0, 0.5f});
    auto& treasury = pile.AddComponent<Treasury>();
    treasury.coinTransferType = CoinTransferType::Store;
    treasury.insideStore = true;
    BuildCashPile(pile, treasury, {1.8f, 2.0f});
    // This offset is local to the pile, which stands at (2.3, 0, 0.5): -2.3 in x brings the point
    // back to the middle of the desk, at (0, 1.3, 0.5) of the root. Moving the pile means changing
    // this offset too.
    treasury.clerkPoint = &V::Child(pile, "ClerkPoint", {-2.3f, 1.3f, 0}).GetTransform();
    store.treasury = &treasury;
    for (std::size_t i = 0; i < porterGoods.size(); ++i)
    {
        // One post per list, in list order, in a row at x -3.5: z is -0.2 for the first, -1.1 for
        // the second and -2.0 for the third. The slot is copied into PorterConfigs, while WaitPos
        // points to the marker child. With an empty porterGoods the store has no posts.
        PorterConfig slot;
        slot.GoodsList = porterGoods[i];
        slot.WaitPos = &Point(root, "PorterPost" + std::to_string(i + 1),
                              {-3.5f, 0, -0.2f - 0.9f * static_cast<float>(i)}, {0, 180, 0});
        store.PorterConfigs.push_back(slot);
    }
}

// The pad in front of the desk that opens the store upgrade screen.
void BuildLevelUpFloor(GameObject& root)
{
    // The trigger is 1.4 wide under a picture of 1.7, so it begins 0.15 inside the drawn edge on
    // each side.
    GameObject& pad = V::Child(root, "LevelUpFloor", {-2.0f, 0, -1.9f});
    V::Box(pad, {0, 0.5f, 0}, {1.4f, 1, 1.4f}, true);
    auto& floor = pad.AddComponent<StoreLevelUpFloor>();
    V::Flat(pad, "Pad", "lvpad", {0, 0.02f, 0}, {1.7f, 1.7f}, WorldLayers::Decal, 3);
    auto& ring = V::FlatFill(pad, "Ring", "lvpad_ring", {0, 0.03f, 0}, {1.7f, 1.7f}, WorldLayers::Decal, 4);
    ring.GetMaterial().SetFloat(engine::FillRenderer::AngleProperty, 0);
    floor.RenderFillpercentage = &ring;
    floor.StoreIcon =
        &V::Billboard(pad, "Icon", "store_desk", {0, 0.3f, 0}, {0.8f, 0.53f}, WorldLayers::World, 0);
    auto& level = V::Label(pad, "Level", {0, 1.05f, 0}, 0.3f, engine::Color::white(), WorldLayers::Label, 1);
    level.text = "LV.1";
    floor.textMeshPro = &level;
}

void BuildStore(GameObject& root, const std::vector<std::vector<int>>& porterGoods)
{
    root.SetName("NormalStore");
    BuildCounter(root, root.AddComponent<NormalStore>(), porterGoods);
    BuildLevelUpFloor(root);
}

// ---- The restaurant: the shop's counter, a dining room to wander in and a queue by the door.

void BuildRestaurant(GameObject& root, const std::vector<std::vector<int>>& porterGoods)
{
    // Takes the shop's counter and upgrade pad and adds the parts of a Restaurant. BuildCounter
    // has to run before the door is set, because the door position is a point that it creates.
    root.SetName("Restaurant");
    auto& restaurant = root.AddComponent<Restaurant>();
    BuildCounter(root, restaurant, porterGoods);
    BuildLevelUpFloor(root);
    restaurant.CustomerWanderArea = &Area(root, "WanderArea", {-5.6f, 0, -1.6f}, {2.4f, 1, 0.4f});
    // The queue runs along x at 1.2, 2.1 and 3.0, from the desk towards the door at 3.9, so index
    // 0 is the place nearest the desk. Its yaw of -90 is that of the enter point, so people in
    // line face the way they came in.
    for (int i = 0; i < 3; ++i)
        restaurant.LinePositions.emplace_back(&Point(root, "Line" + std::to_string(i + 1),
                                                     {1.2f + 0.9f * static_cast<float>(i), 0, -2.0f},
                                                     {0, -90, 0}));
    // Door and entry are one and the same transform; moving CustomerEnterPoint moves both.
    restaurant.DoorPosition = restaurant.CustomerEnterPoint;
}

// The seat's trigger spans z -1.4 to -0.2, and ServePosition at -1.1 lies inside it, so whoever
// stands there is within reach. The chair art is set back to z 0.15 with order -1, to be drawn
// behind the diner at SitPosition.
void BuildSeat(GameObject& root)
{
    root.SetName("StoreSeat");
    auto& seat = root.AddComponent<StoreSeat>();
    // The player serves the diner from in front of the seat; the seat itself is not solid, so diners reach
    // it.
    V::Box(root, {0, 0.5f, -0.8f}, {1.4f, 1, 1.2f}, true);
    const engine::Color tints[] = {engine::Color::white(), engine::Color::FromBytes(190, 225, 255),
                                   engine::Color::FromBytes(255, 225, 150)};
    // One picture in three tints, stored in order, so an index into Models picks the look. The
    // loop bound has to match the number of tints. The first is white, which leaves the sprite's
    // own colours.
    for (int m = 0; m < 3; ++m)
    {
        GameObject& model = V::Child(root, "Model" + std::to_string(m + 1));
        V::Billboard(model, "Art", "chair", {0, 0, 0.15f}, {0.9f, 1.12f}, WorldLayers::World, -1).color =
            tints[m];
        seat.Models.emplace_back(&model);
    }
    seat.SitPosition = &Point(root, "SitPosition", {0, 0, 0}, {0, 0, 0});
    seat.ServePosition = &Point(root, "ServePosition", {0, 0, -1.1f});
    seat.EffectPosition = &Point(root, "EffectPosition", {0, 1.5f, 0});
}

void BuildTable(GameObject& root)
{
    root.SetName("StoreTable");
    auto& table = root.AddComponent<StoreTable>();
    // Unlike the seat, the table blocks the way, and it gets no trigger: the player cannot step on
    // it to do anything.
    V::Box(V::Child(root, "Solid"), {0, 0.45f, 0}, {1.3f, 0.9f, 0.9f}, false);
    const engine::Color tints[] = {engine::Color::white(), engine::Color::FromBytes(225, 240, 255),
                                   engine::Color::FromBytes(255, 240, 200)};
    for (int m = 0; m < 3; ++m)
    {
        GameObject& model = V::Child(root, "Model" + std::to_string(m + 1));
        V::Billboard(model, "Art", "table_round", {}, {1.6f, 1.24f}, WorldLayers::World, 0).color = tints[m];
        table.Models.emplace_back(&model);
    }
    table.EffectPosition = &Point(root, "EffectPosition", {0, 1.2f, 0});
}

// ---- Shelves

void BuildShelf(GameObject& root, const std::vector<int>& goods)
{
    root.SetName("StoreShelf");
    auto& shelf = root.AddComponent<StoreShelf>();
    shelf.GoodsList = goods;
    // The player tops it up from in front; the frame itself is solid.
    V::Box(root, {0, 0.5f, -0.9f}, {2.4f, 1, 1.4f}, true);
    // The solid box goes on a child, apart from the trigger on the root. The trigger covers z -1.6
    // to -0.2 and the frame z -0.3 to 0.3; the overlap of 0.1 leaves no dead strip between the
    // place to stand and the shelf.
    V::Box(V::Child(root, "Solid"), {0, 0.8f, 0}, {2.4f, 1.6f, 0.6f}, false);
    V::Flat(root, "Shadow", "shadow", {0, 0.02f, 0}, {2.6f, 0.8f}, WorldLayers::World, -20);
    const engine::Color tints[] = {engine::Color::white(), engine::Color::FromBytes(210, 235, 255),
                                   engine::Color::FromBytes(255, 232, 170)};
    for (int m = 0; m < 3; ++m)
    {
        GameObject& model = V::Child(root, "Model" + std::to_string(m + 1));
        V::Billboard(model, "Art", "store_shelf", {}, {2.4f, 2.08f}, WorldLayers::World, 0).color = tints[m];
        shelf.Models.emplace_back(&model);
        // Each model has its own set of slots, pushed in the same order as Models, so Models[m]
        // and PositionsOnShelf[m] belong together. The slots are children of the model and move or
        // hide with it.
        GoodsPositionOnShelf places;
        for (int i = 0; i < StoreShelf::Capacity; ++i)
        {
            // Slots fill by rising x, lower board first: i of 0, 1, 2 gives x -0.72, 0, 0.72 at y
            // 0.42, and i of 3 to 5 the same x at y 1.22. With two boards only, an i of 6 or more
            // would land on a slot already used, so a Capacity above 6 needs another row here.
            const float x = -0.72f + 0.72f * static_cast<float>(i % 3);
            const float y = i < 3 ? 0.42f : 1.22f;
            engine::Transform& slot = Point(model, "Slot" + std::to_string(i + 1), {x, y, -0.32f});
            slot.SetLocalScale({0.85f, 0.85f, 0.85f});
            places.GoodsPoints.emplace_back(&slot);
        }
        shelf.PositionsOnShelf.push_back(places);
    }
    shelf.InteractiveArea = &Area(root, "InteractiveArea", {0, 0, -1.05f}, {0.7f, 1, 0.15f});
    GameObject& icon = V::Child(root, "IconBubble", {0, 2.35f, 0});
    icon.AddComponent<engine::FaceCamera>();
    V::Billboard(icon, "Bubble", "order_bubble", {}, {1.1f, 0.75f}, WorldLayers::Label, 0);
    shelf.GoodsIcon =
        &V::Billboard(icon, "Icon", "item_crate", {0, 0.36f, 0}, {0.5f, 0.5f}, WorldLayers::Label, 1);
    shelf.IconBubble = &icon;
    GameObject& count = V::Child(root, "NumBubble", {0, 2.5f, 0});
    count.AddComponent<engine::FaceCamera>();
    V::Billboard(count, "Bg", "label_pill", {}, {1.3f, 0.5f}, WorldLayers::Label, 0);
    auto& text = V::Label(count, "Count", {0, 0, 0}, 0.34f, engine::Color::white(), WorldLayers::Label, 1);
    text.text = "0/6";
    shelf.BubbleText = &text;
    shelf.NumBubble = &count.GetTransform();
}

// ---- People

engine::NavMeshAgent& Walker(GameObject& root)
{
    // What all four kinds of store people need to walk. The pace comes from the StoreNPC
    // constants, so one change there reaches porters, waiters, diners and shoppers alike. The
    // agent is only added here; the caller has to store it in its navMeshAgent.
    root.AddComponent<engine::SortingGroup>().sortingLayer = WorldLayers::World;
    V::Flat(root, "Shadow", "shadow", {0, 0.02f, 0}, {1.1f, 0.65f}, WorldLayers::World, -20);
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.speed = StoreNPC::BaseSpeed;
    agent.acceleration = StoreNPC::BaseAcceleration;
    agent.angularSpeed = StoreNPC::BaseAngularSpeed;
    return agent;
}

StoreCarryItemHelper& Hands(GameObject& root, StoreNPC& npc)
{
    // Unlike Walker this writes into the npc itself, so callers can ignore the return value. The
    // carry points are children of the root, not of a skin, so they hold whichever skin is shown.
    auto& carry = root.AddComponent<StoreCarryItemHelper>();
    carry.liftPoint = &V::Child(root, "LiftPoint", {0, 1.1f, 0.35f}).GetTransform();
    carry.backCarryPoint = &V::Child(root, "BackCarryPoint", {0, 1.0f, -0.4f}).GetTransform();
    npc.carryItemHelper = &carry;
    npc.collectPoint = &V::Child(root, "CollectPoint", {0, 1, 0}).GetTransform();
    return carry;
}

engine::Animator& Skin(GameObject& root, const std::string& name, const std::string& look)
{
    // Every skin made here uses the Boss controller, as the mega overseer does, so a change to
    // that controller reaches all of them. Each skin has an Animator of its own, which the caller
    // keeps to drive the skin or to hide it through its object.
    GameObject& skin = V::Child(root, name);
    CharacterBody(skin, root.GetTransform(), look);
    auto& animator = skin.AddComponent<engine::Animator>();
    animator.SetController(WorldAnimations::Get("Boss"));
    return animator;
}

// A customer's order bubble (one line: the goods' picture and the count) and the bill shown once it is
// served.
template <typename Customer> void OrderBubbles(GameObject& root, Customer& c)
{
    // The customer is a template parameter, so it is matched by field names: a type used here
    // needs Bubble, GoodsIcons, GoodsTexts, GoodsBubbles, MoneyText and MoneyBubble.
    GameObject& bubble = V::Child(root, "Bubble", {0, 2.45f, 0});
    bubble.AddComponent<engine::FaceCamera>();
    c.Bubble = &bubble;
    GameObject& line = V::Child(bubble, "Goods1");
    V::Billboard(line, "Bg", "order_bubble", {}, {1.25f, 0.85f}, WorldLayers::Label, 0);
    c.GoodsIcons.push_back({&V::Billboard(line, "Icon", "item_crate", {-0.26f, 0.42f, 0}, {0.46f, 0.46f},
                                          WorldLayers::Label, 1)});
    auto& count = V::Label(line, "Count", {0.24f, 0.44f, 0}, 0.3f, engine::Color::FromBytes(60, 68, 86),
                           WorldLayers::Label, 1);
    count.text = "0/1";
    c.GoodsTexts.push_back({&count});
    c.GoodsBubbles.emplace_back(&line);
    // The line is hidden, not the Bubble around it: the parent stays active, so switching the line
    // on is enough to show the order.
    line.SetActive(false);
    GameObject& money = V::Child(root, "MoneyBubble", {0, 2.55f, 0});
    money.AddComponent<engine::FaceCamera>();
    V::Billboard(money, "Bg", "label_pill", {}, {1.5f, 0.55f}, WorldLayers::Label, 0);
    V::Billboard(money, "Icon", "cash_icon", {-0.5f, 0, 0}, {0.42f, 0.42f}, WorldLayers::Label, 1);
    auto& bill = V::Label(money, "Bill", {0.15f, 0, 0}, 0.34f, engine::Color::white(), WorldLayers::Label, 2);
    bill.text = "0";
    c.MoneyText = &bill;
    c.MoneyBubble = &money;
    money.SetActive(false);
}

void BuildStorePorter(GameObject& root)
{
    root.SetName("StorePorter");
    root.SetTag("StoreNPC");
    auto& porter = root.AddComponent<StorePorter>();
    porter.navMeshAgent = &Walker(root);
    Hands(root, porter);
    // Both skins are built and the first is left showing. NPCList keeps them in order, so the look
    // can be changed by switching one object off and the other on.
    for (int i = 0; i < 2; ++i)
    {
        engine::Animator& a = Skin(root, "Skin" + std::to_string(i + 1), "Porter" + std::to_string(i + 1));
        porter.NPCList.emplace_back(&a);
        if (i > 0) a.GetGameObject().SetActive(false);
    }
    // The plate hangs 0.08 below the lift point at the same z, and its order of 19 is one under
    // the 20 that the goods templates use, so carried goods draw on top of it.
    GameObject& plate = V::Child(root, "Plate", {0, 1.02f, 0.35f});
    V::Billboard(plate, "Art", "porter_plate", {}, {0.7f, 0.25f}, WorldLayers::World, 19);
    plate.SetActive(false);
    porter.Plates.emplace_back(&plate);
}

void BuildWaiter(GameObject& root)
{
    root.SetName("RestaurantPorter");
    root.SetTag("StoreNPC");
    auto& waiter = root.AddComponent<RestaurantPorter>();
    waiter.navMeshAgent = &Walker(root);
    Hands(root, waiter);
    for (int i = 0; i < 2; ++i)
    {
        engine::Animator& a = Skin(root, "Skin" + std::to_string(i + 1), "Waiter" + std::to_string(i + 1));
        waiter.NPCList.emplace_back(&a);
        if (i > 0) a.GetGameObject().SetActive(false);
    }
    // The plate is set up here a second time, not shared with BuildStorePorter, so a change to its
    // place or size has to be made in both.
    GameObject& plate = V::Child(root, "Plate", {0, 1.02f, 0.35f});
    V::Billboard(plate, "Art", "porter_plate", {}, {0.7f, 0.25f}, WorldLayers::World, 19);
    plate.SetActive(false);
    waiter.Plates.emplace_back(&plate);
}

void BuildDiner(GameObject& root)
{
    root.SetName("RestaurantCustomer");
    root.SetTag("StoreNPC");
    auto& diner = root.AddComponent<RestaurantCustomer>();
    diner.navMeshAgent = &Walker(root);
    Hands(root, diner);
    for (int i = 0; i < 4; ++i)
    {
        engine::Animator& a = Skin(root, "Skin" + std::to_string(i + 1), "Shopper" + std::to_string(i + 1));
        diner.Skins.emplace_back(&a);
        // Dish and food are children of the skin, one pair for each of the four, so Skins, Forks
        // and Foods share an index. Orders 22 and 23 put the food over the dish and both over
        // carried goods at 20.
        GameObject& fork = V::Child(a.GetGameObject(), "Fork", {0, 1.0f, 0.45f});
        V::Billboard(fork, "Art", "dish", {}, {0.6f, 0.35f}, WorldLayers::World, 22);
        diner.Forks.emplace_back(&fork);
        GameObject& food = V::Child(a.GetGameObject(), "Food", {0, 1.08f, 0.45f});
        V::Billboard(food, "Art", "item_crate", {}, {0.36f, 0.36f}, WorldLayers::World, 23);
        diner.Foods.emplace_back(&food);
    }
    OrderBubbles(root, diner);
    GameObject& guide = V::Child(root, "GuideLine");
    auto& lineRenderer = guide.AddComponent<engine::LineRenderer>();
    lineRenderer.sortingLayer = WorldLayers::Decal;
    lineRenderer.startWidth = lineRenderer.endWidth = 0.25f;
    lineRenderer.startColor = lineRenderer.endColor = engine::Color::FromBytes(255, 228, 90, 220);
    // Set up but disabled, so no line is drawn until it is switched on through the diner's
    // LineRenderer.
    lineRenderer.SetEnabled(false);
    diner.LineRenderer = &lineRenderer;
}

void BuildStoreCustomer(GameObject& root)
{
    root.SetName("StoreCustomer");
    root.SetTag("StoreNPC");
    auto& customer = root.AddComponent<StoreCustomer>();
    customer.navMeshAgent = &Walker(root);
    Hands(root, customer);
    for (int i = 0; i < 4; ++i)
        customer.NPCList.emplace_back(
            &Skin(root, "Skin" + std::to_string(i + 1), "Shopper" + std::to_string(i + 1)));
    OrderBubbles(root, customer);
}

const DRItem* ItemRow(const framework::DataTable<DRItem>* items, int id)
{
    return items ? items->GetDataRow(id) : nullptr;
}

// ---- The way into the store

// The fence over the locked store area with the shop's sign standing above its middle.
void BuildStoreBlock(GameObject& root)
{
    root.SetName("StoreBlock");
    auto& block = root.AddComponent<StoreBlock>();
    AreaBlockLook(root);
    // The holder stands at the root's origin and the tip is offset below it, so moving the holder
    // carries sign and count along and keeps their offset.
    GameObject& holder = V::Child(root, "TipHolder");
    block.TipHolder = &holder.GetTransform();
    // Over the shop's side of the opening, clear of the settlement that stands before its middle.
    GameObject& tip = V::Child(holder, "Tip", {5, 1.1f, 0});
    block.Tip = &tip.GetTransform();
    V::Billboard(tip, "Sign", "store_sign", {}, {2.6f, 2.3f}, WorldLayers::World, 2);
    block.TipText = &V::Label(tip, "Count", {0, 0.62f, 0}, 0.5f, engine::Color::FromBytes(90, 52, 26),
                              WorldLayers::World, 3);
}

void BuildStorePriceFloor(GameObject& root)
{
    root.SetName("StorePriceFloor");
    PriceFloorLook(root, root.AddComponent<StorePriceFloor>());
}

} // namespace

void Stores(std::vector<WorldUnitEntry>& out, const framework::DataTable<DRItem>* items,
            const framework::DataTable<DRConveyoProduct>* products)
{
    // A shop for every world level: one porter post for every kind of goods its lines make for sale.
    for (int level = StoreUnits::FirstWorldLevel; level <= StoreUnits::LastWorldLevel; ++level)
    {
        // Built anew for each level and captured by value in both builders, since this vector is
        // gone when the loop turns. Without products or items it stays empty, and the two units
        // are still registered, without porter posts.
        std::vector<std::vector<int>> porterGoods;
        if (products)
            for (int i = 0; i < products->Count(); ++i)
            {
                const DRConveyoProduct& row = products->At(i);
                // A row counts for this level only when its TrueProduct is also its
                // DefaultProductID; the others add no post.
                if (row.Level() != level || row.TrueProduct() != row.DefaultProductID()) continue;
                const DRItem* item = ItemRow(items, row.DefaultProductID());
                // The item must exist, be of type 2 and find a post left. Posts go to rows in
                // table order, so once MaxPorterPosts is reached later products get none.
                if (item && item->Type() == 2 && porterGoods.size() < StoreUnits::MaxPorterPosts)
                    porterGoods.push_back(GoodsForms(*item));
            }
        out.push_back({StoreUnits::StoreAsset(level), "NormalStore_" + std::to_string(level), 1, false,
                       [porterGoods](GameObject& root) { BuildStore(root, porterGoods); }});
        out.push_back({StoreUnits::RestaurantAsset(level), "Restaurant_" + std::to_string(level), 1, false,
                       [porterGoods](GameObject& root) { BuildRestaurant(root, porterGoods); }});
    }
    // A shelf for every kind of goods sold in stores.
    if (items)
        for (int i = 0; i < items->Count(); ++i)
        {
            const DRItem& row = items->At(i);
            // Goods with an id of 2000 or more get no shelf of their own: 1999 passes, 2000 does
            // not. Such an id still has a place if a lower row names it as a transform, as
            // GoodsForms then adds it to that row's shelf.
            if (row.Type() != 2 || row.Id() >= 2000) continue;
            const std::vector<int> goods = GoodsForms(row);
            out.push_back({StoreUnits::ShelfAsset(row.Id()), "StoreShelf_" + std::to_string(row.Id()), 2,
                           false, [goods](GameObject& root) { BuildShelf(root, goods); }});
        }
    // From here on nothing depends on the tables or the level, so these units are registered once
    // even when both pointers are null.
    out.push_back({StoreUnits::Block, "StoreBlock", 1, false, BuildStoreBlock});
    out.push_back({StoreUnits::PriceFloor, "StorePriceFloor", 1, false, BuildStorePriceFloor});
    out.push_back({StoreUnits::StorePorter, "StorePorter", 2, false, BuildStorePorter});
    out.push_back({StoreUnits::Seat, "StoreSeat", 4, false, BuildSeat});
    out.push_back({StoreUnits::Table, "StoreTable", 2, false, BuildTable});
    out.push_back({StoreUnits::Waiter, "RestaurantPorter", 2, false, BuildWaiter});
    out.push_back({StoreUnits::Diner, "RestaurantCustomer", 9, false, BuildDiner});
    out.push_back({StoreUnits::StoreCustomer, "StoreCustomer", 6, false, BuildStoreCustomer});
}

} // namespace Quindle::WorldTemplates
