// The stores' units: the shop of each world level (desk, cashier, cash pile, door and porter posts), a shelf
// for every kind of goods, the store porters and the shoppers.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "framework/datatable/DataTable.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRConveyoProduct.h"
#include "game/datatables/DRItem.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/Treasury.h"
#include "game/world/Floor.h"
#include "game/world/WorldAnimations.h"
#include "game/world/WorldArt.h"
#include "game/world/WorldLayers.h"
#include "game/world/agents/storecustomer/StoreCustomer.h"
#include "game/world/agents/storeporter/StorePorter.h"
#include "game/world/stores/NormalStore.h"
#include "game/world/stores/StoreShelf.h"
#include "game/world/stores/StoreUnits.h"
#include "game/world/templates/WorldUnitCatalog.h"
#include "game/world/templates/WorldVisuals.h"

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

RandomArea& Area(GameObject& parent, const std::string& name, Vector3 at, Vector3 halfSize)
{
    GameObject& go = V::Child(parent, name, at);
    go.GetTransform().SetLocalScale(halfSize);
    return go.AddComponent<RandomArea>();
}

// ---- The shop

void BuildStore(GameObject& root, const std::vector<std::vector<int>>& porterGoods)
{
    root.SetName("NormalStore");
    auto& store = root.AddComponent<NormalStore>();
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
    GameObject& pile = V::Child(root, "Treasury", {2.3f, 0, 0.5f});
    auto& treasury = pile.AddComponent<Treasury>();
    treasury.coinTransferType = CoinTransferType::Store;
    treasury.insideStore = true;
    BuildCashPile(pile, treasury, {1.8f, 2.0f});
    treasury.clerkPoint = &V::Child(pile, "ClerkPoint", {-2.3f, 1.3f, 0}).GetTransform();
    store.treasury = &treasury;
    for (std::size_t i = 0; i < porterGoods.size(); ++i)
    {
        PorterConfig slot;
        slot.GoodsList = porterGoods[i];
        slot.WaitPos = &Point(root, "PorterPost" + std::to_string(i + 1), {-2.4f, 0, -0.5f - 0.9f * static_cast<float>(i)}, {0, 180, 0});
        store.PorterConfigs.push_back(slot);
    }
}

// ---- Shelves

void BuildShelf(GameObject& root, const std::vector<int>& goods)
{
    root.SetName("StoreShelf");
    auto& shelf = root.AddComponent<StoreShelf>();
    shelf.GoodsList = goods;
    // The player tops it up from in front; the frame itself is solid.
    V::Box(root, {0, 0.5f, -0.9f}, {2.4f, 1, 1.4f}, true);
    V::Box(V::Child(root, "Solid"), {0, 0.8f, 0}, {2.4f, 1.6f, 0.6f}, false);
    V::Flat(root, "Shadow", "shadow", {0, 0.02f, 0}, {2.6f, 0.8f}, WorldLayers::World, -20);
    const engine::Color tints[] = {engine::Color::white(), engine::Color::FromBytes(210, 235, 255), engine::Color::FromBytes(255, 232, 170)};
    for (int m = 0; m < 3; ++m)
    {
        GameObject& model = V::Child(root, "Model" + std::to_string(m + 1));
        V::Billboard(model, "Art", "store_shelf", {}, {2.4f, 2.08f}, WorldLayers::World, 0).color = tints[m];
        shelf.Models.emplace_back(&model);
        GoodsPositionOnShelf places;
        for (int i = 0; i < StoreShelf::Capacity; ++i)
        {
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
    V::Billboard(icon, "Bubble", "order_bubble", {}, {1.1f, 0.75f}, WorldLayers::Label, 0);
    shelf.GoodsIcon = &V::Billboard(icon, "Icon", "item_crate", {0, 0.36f, 0}, {0.5f, 0.5f}, WorldLayers::Label, 1);
    shelf.IconBubble = &icon;
    GameObject& count = V::Child(root, "NumBubble", {0, 2.5f, 0});
    V::Billboard(count, "Bg", "label_pill", {}, {1.3f, 0.5f}, WorldLayers::Label, 0);
    auto& text = V::Label(count, "Count", {0, 0, 0}, 0.34f, engine::Color::white(), WorldLayers::Label, 1);
    text.text = "0/6";
    shelf.BubbleText = &text;
    shelf.NumBubble = &count.GetTransform();
}

// ---- People

engine::NavMeshAgent& Walker(GameObject& root)
{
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
    auto& carry = root.AddComponent<StoreCarryItemHelper>();
    carry.liftPoint = &V::Child(root, "LiftPoint", {0, 1.1f, 0.35f}).GetTransform();
    carry.backCarryPoint = &V::Child(root, "BackCarryPoint", {0, 1.0f, -0.4f}).GetTransform();
    npc.carryItemHelper = &carry;
    npc.collectPoint = &V::Child(root, "CollectPoint", {0, 1, 0}).GetTransform();
    return carry;
}

engine::Animator& Skin(GameObject& root, const std::string& name, const std::string& look)
{
    GameObject& skin = V::Child(root, name);
    CharacterBody(skin, root.GetTransform(), look);
    auto& animator = skin.AddComponent<engine::Animator>();
    animator.SetController(WorldAnimations::Get("Boss"));
    return animator;
}

void BuildStorePorter(GameObject& root)
{
    root.SetName("StorePorter");
    root.SetTag("StoreNPC");
    auto& porter = root.AddComponent<StorePorter>();
    porter.navMeshAgent = &Walker(root);
    Hands(root, porter);
    for (int i = 0; i < 2; ++i)
    {
        engine::Animator& a = Skin(root, "Skin" + std::to_string(i + 1), "Porter" + std::to_string(i + 1));
        porter.NPCList.emplace_back(&a);
        if (i > 0) a.GetGameObject().SetActive(false);
    }
    GameObject& plate = V::Child(root, "Plate", {0, 1.02f, 0.35f});
    V::Billboard(plate, "Art", "porter_plate", {}, {0.7f, 0.25f}, WorldLayers::World, 19);
    plate.SetActive(false);
    porter.Plates.emplace_back(&plate);
}

void BuildStoreCustomer(GameObject& root)
{
    root.SetName("StoreCustomer");
    root.SetTag("StoreNPC");
    auto& customer = root.AddComponent<StoreCustomer>();
    customer.navMeshAgent = &Walker(root);
    Hands(root, customer);
    for (int i = 0; i < 4; ++i)
        customer.NPCList.emplace_back(&Skin(root, "Skin" + std::to_string(i + 1), "Shopper" + std::to_string(i + 1)));
    GameObject& bubble = V::Child(root, "Bubble", {0, 2.45f, 0});
    customer.Bubble = &bubble;
    GameObject& line = V::Child(bubble, "Goods1");
    V::Billboard(line, "Bg", "order_bubble", {}, {1.25f, 0.85f}, WorldLayers::Label, 0);
    customer.GoodsIcons.push_back({&V::Billboard(line, "Icon", "item_crate", {-0.26f, 0.42f, 0}, {0.46f, 0.46f}, WorldLayers::Label, 1)});
    auto& count = V::Label(line, "Count", {0.24f, 0.44f, 0}, 0.3f, engine::Color::FromBytes(60, 68, 86), WorldLayers::Label, 1);
    count.text = "0/1";
    customer.GoodsTexts.push_back({&count});
    customer.GoodsBubbles.emplace_back(&line);
    line.SetActive(false);
    GameObject& money = V::Child(root, "MoneyBubble", {0, 2.55f, 0});
    V::Billboard(money, "Bg", "label_pill", {}, {1.5f, 0.55f}, WorldLayers::Label, 0);
    V::Billboard(money, "Icon", "cash_icon", {-0.5f, 0, 0}, {0.42f, 0.42f}, WorldLayers::Label, 1);
    auto& bill = V::Label(money, "Bill", {0.15f, 0, 0}, 0.34f, engine::Color::white(), WorldLayers::Label, 2);
    bill.text = "0";
    customer.MoneyText = &bill;
    customer.MoneyBubble = &money;
    money.SetActive(false);
}

const DRItem* ItemRow(const framework::DataTable<DRItem>* items, int id) { return items ? items->GetDataRow(id) : nullptr; }

} // namespace

void Stores(std::vector<WorldUnitEntry>& out, const framework::DataTable<DRItem>* items,
            const framework::DataTable<DRConveyoProduct>* products)
{
    // A shop for every world level: one porter post for every kind of goods its lines make for sale.
    for (int level = StoreUnits::FirstWorldLevel; level <= StoreUnits::LastWorldLevel; ++level)
    {
        std::vector<std::vector<int>> porterGoods;
        if (products)
            for (int i = 0; i < products->Count(); ++i)
            {
                const DRConveyoProduct& row = products->At(i);
                if (row.Level() != level || row.TrueProduct() != row.DefaultProductID()) continue;
                const DRItem* item = ItemRow(items, row.DefaultProductID());
                if (item && item->Type() == 2 && porterGoods.size() < StoreUnits::MaxPorterPosts) porterGoods.push_back(GoodsForms(*item));
            }
        out.push_back({StoreUnits::StoreAsset(level), "NormalStore_" + std::to_string(level), 1, false,
                       [porterGoods](GameObject& root) { BuildStore(root, porterGoods); }});
    }
    // A shelf for every kind of goods sold in stores.
    if (items)
        for (int i = 0; i < items->Count(); ++i)
        {
            const DRItem& row = items->At(i);
            if (row.Type() != 2 || row.Id() >= 2000) continue;
            const std::vector<int> goods = GoodsForms(row);
            out.push_back({StoreUnits::ShelfAsset(row.Id()), "StoreShelf_" + std::to_string(row.Id()), 2, false,
                           [goods](GameObject& root) { BuildShelf(root, goods); }});
        }
    out.push_back({StoreUnits::StorePorter, "StorePorter", 2, false, BuildStorePorter});
    out.push_back({StoreUnits::StoreCustomer, "StoreCustomer", 6, false, BuildStoreCustomer});
}

} // namespace Quindle::WorldTemplates
