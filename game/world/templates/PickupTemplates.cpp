// Cash and diamond pickups, the "+amount" label, the workers' drops and every goods item of the item table.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRItem.h"
#include "game/world/kernel/ResourceItem.h"
#include "game/world/media/WorldArt.h"
#include "game/world/media/WorldLayers.h"
#include "game/world/media/WorldVisuals.h"
#include "game/world/player/DropItem.h"
#include "game/world/player/ReceiveItem.h"
#include "game/world/templates/WorldUnitCatalog.h"

namespace Quindle::WorldTemplates
{

namespace
{
using engine::GameObject;

// Carried goods draw over the carrier's body.
constexpr int CarriedOrder = 20;

// Builds a pickup that rests on the floor at its pivot: art and trigger are both raised by half
// the height. The coin's size.y of 0.6 gives a sphere of radius 0.3 centred at 0.3, reaching from
// 0 to 0.6. The width plays no part in the trigger.
template <typename T>
T& Pickup(GameObject& root, const std::string& name, const std::string& sprite, engine::Vector2 size)
{
    root.SetName(name);
    auto& unit = root.AddComponent<T>();
    auto& art = WorldVisuals::Billboard(root, "Art", sprite, {0, size.y * 0.5f, 0}, size, WorldLayers::World,
                                        CarriedOrder);
    (void)art;
    auto& sphere = root.AddComponent<engine::SphereCollider>();
    sphere.radius = size.y * 0.5f;
    sphere.center = {0, size.y * 0.5f, 0};
    sphere.isTrigger = true;
    return unit;
}

// Drops differ only in component, name and picture. Their trigger is fixed and wider than the art:
// radius 0.6 reaches 0.6 to each side of the centre, while the picture is 0.6 wide in all.
template <typename T> void Drop(GameObject& root, const std::string& name, const std::string& sprite)
{
    root.SetName(name);
    root.AddComponent<T>();
    WorldVisuals::Flat(root, "Shadow", "shadow", {0, 0.02f, 0}, {0.7f, 0.4f}, WorldLayers::Decal, 0);
    WorldVisuals::Billboard(root, "Art", sprite, {0, 0.35f, 0}, {0.6f, 0.6f}, WorldLayers::World, 0);
    auto& sphere = root.AddComponent<engine::SphereCollider>();
    sphere.radius = 0.6f;
    sphere.center = {0, 0.4f, 0};
    sphere.isTrigger = true;
}

} // namespace

// Appends to out and leaves what is already there. A null items table only drops the goods; coins,
// diamonds, label and drops are still registered.
void Pickups(std::vector<WorldUnitEntry>& out, const framework::DataTable<DRItem>* items)
{
    out.push_back({WorldUnitCatalog::Coin, "Coin", 40, true, [](GameObject& root) {
                       Pickup<Coin>(root, "Coin", "coin_world", {0.84f, 0.6f});
                   }});
    // The gold coin carries the same Coin component as the plain one, so code that works with Coin
    // meets both; only name, picture and size differ.
    out.push_back({WorldUnitCatalog::GoldCoin, "GoldCoin", 10, false, [](GameObject& root) {
                       Pickup<Coin>(root, "GoldCoin", "coin_gold", {0.55f, 0.55f});
                   }});
    out.push_back({WorldUnitCatalog::Diamond, "Diamond", 10, false, [](GameObject& root) {
                       Pickup<Diamond>(root, "Diamond", "diamond_world", {0.55f, 0.55f});
                   }});
    // A label and nothing more: it gets no collider, and cashText gives AniCoin the text to write
    // the amount into.
    out.push_back({WorldUnitCatalog::AniCoin, "AniCoin", 4, true,
                   [](GameObject& root)
                   {
                       root.SetName("AniCoin");
                       auto& label = root.AddComponent<AniCoin>();
                       auto& text = WorldVisuals::Label(root, "Text", {0, 0, 0}, 0.55f,
                                                        engine::Color::white(), WorldLayers::Label, 0);
                       label.cashText = &text;
                   }});
    out.push_back({WorldUnitCatalog::DropCoin, "DropCoin", 4, false,
                   [](GameObject& root) { Drop<DropCoin>(root, "DropCoin", "coin_world"); }});
    out.push_back({WorldUnitCatalog::DropGold, "DropGold", 2, false,
                   [](GameObject& root) { Drop<DropGold>(root, "DropGold", "coin_gold"); }});
    out.push_back({WorldUnitCatalog::DropDiamond, "DropDiamond", 2, false,
                   [](GameObject& root) { Drop<DropDiamond>(root, "DropDiamond", "diamond_world"); }});
    out.push_back({WorldUnitCatalog::DropGood, "DropGood", 2, false,
                   [](GameObject& root) { Drop<DropGood>(root, "DropGood", "item_crate"); }});
    // Goods: one unit per item row of the goods kinds (the item's world asset is 30000 + its id).
    if (items)
        for (int i = 0; i < items->Count(); ++i)
        {
            const DRItem& row = items->At(i);
            // Rows of type 1 get no unit here; a row of any other type does, whether or not the
            // stores have a shelf for it.
            if (row.Type() == 1) continue;
            const int id = row.Id();
            // A row without a positive y size gets a height of 0.3, which keeps the collider from
            // being flat.
            const float height = row.ItemSize().y > 0 ? row.ItemSize().y : 0.3f;
            // The builder can run long after this loop, so it captures id and height by value and
            // does not hold on to the row.
            out.push_back({row.ItemAssetId(), "Goods_" + std::to_string(id), 4, false,
                           [id, height](GameObject& root)
                           {
                               root.SetName("Goods_" + std::to_string(id));
                               root.AddComponent<ResourceItem>();
                               // The art is square, 1.6 times the height but never under 0.55, so
                               // that flat goods stay visible: height 0.3 gives 0.48 and is raised
                               // to 0.55, height 0.5 gives 0.8. The collider keeps the real height
                               // on a fixed 0.6 by 0.6 footprint.
                               const float size = std::max(0.55f, height * 1.6f);
                               WorldVisuals::Billboard(root, "Art", WorldArt::GoodsSprite(id),
                                                       {0, height * 0.5f, 0}, {size, size},
                                                       WorldLayers::World, CarriedOrder);
                               auto& box = root.AddComponent<engine::BoxCollider>();
                               box.size = {0.6f, height, 0.6f};
                               box.center = {0, height * 0.5f, 0};
                               box.isTrigger = true;
                           }});
        }
}

} // namespace Quindle::WorldTemplates
