// Placing goods on the shelf's slots, taking them off, the bubbles and the saved contents.
#include "game/world/stores/StoreShelf.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/BillboardRenderer.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "framework/datatable/DataTable.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/core/TransformUtility.h"
#include "game/datatables/DRItem.h"
#include "game/datatables/DRStoreLevelConfig.h"
#include "game/economy/BuildingProxy.h"
#include "game/world/kernel/Floor.h"
#include "game/world/kernel/ResourceItem.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/player/Boss.h"
#include "game/world/player/Porter.h"
#include "game/world/stores/BaseStore.h"
#include "game/world/stores/StoreRows.h"

namespace Quindle
{

namespace
{
// Keeps a shelf's contents in two forms: item ids in the building record, which Count and the full
// and empty tests read, and the live items in DisplayedGoods, which are what is seen and taken.
// Init builds the items from the saved ids; Place and RemoveByCustomer then change both lists at
// the back and save the records. Porters and the player's character both add goods through Place,
// and Upgrade moves the goods to the places of the new model.
void SaveRecords()
{
    if (BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>()) proxy->SaveBuildingData();
}
} // namespace

// Finds a place through two checked steps, first the model and then the point: ModelIndex 2 with
// index 0 reads PositionsOnShelf[1].GoodsPoints[0]. Outside either range the result is null, which
// callers must expect.
engine::Transform* StoreShelf::Slot(int index) const
{
    const int model = ModelIndex - 1;
    if (model < 0 || model >= static_cast<int>(PositionsOnShelf.size())) return nullptr;
    const auto& points = PositionsOnShelf[static_cast<std::size_t>(model)].GoodsPoints;
    if (index < 0 || index >= static_cast<int>(points.size())) return nullptr;
    return points[static_cast<std::size_t>(index)].Get();
}

void StoreShelf::OnSpawn(PrefabPoolManager& ppm)
{
    Building::OnSpawn(ppm);
    for (const auto& m : Models)
        if (engine::GameObject* go = m.Get()) go->SetActive(false);
    // Sets ModelIndex, by which Slot chooses its set of places.
    Upgrade(StoreRows::CurrentStoreLevel());
    // Guards against a second registration if the shelf is spawned again before it was despawned.
    if (!m_listening)
    {
        EventManager::Instance().AddEventListener(
            Constant::Event::BeltUpgraded,
            EventManager::EventDelegate::Bind<&StoreShelf::OnBeltUpgraded>(this));
        m_listening = true;
    }
}

void StoreShelf::Init(const BuildingData& data, const BuildingPoolTransform& placement)
{
    Building::Init(data, placement);
    BuildingData& record = buildingData();
    const auto* items = ProxyManager::Table<DRItem>();
    DisplayedGoods.clear();
    for (std::size_t i = 0; i < record.resourceType.size(); ++i)
    {
        const DRItem* row = items ? items->GetDataRow(record.resourceType[i]) : nullptr;
        // An id without an item row shows nothing but stays in the record.
        if (!row) continue;
        // The place is the number of items shown so far, not i, so a skipped id leaves no gap: if
        // the second of three ids has no row, the third stands at place 1.
        engine::Transform* slot = Slot(static_cast<int>(DisplayedGoods.size()));
        const engine::Vector3 pos = slot ? slot->GetLocalPosition() : engine::Vector3{};
        const engine::Vector3 rot = slot ? slot->GetLocalEulerAngles() : engine::Vector3{};
        const engine::Vector3 scale = slot ? slot->GetLocalScale() : engine::Vector3{1, 1, 1};
        auto* item = UnitCreator::Instance().CreateUnit<ResourceItem>(row->ItemAssetId(), &GetTransform(),
                                                                      pos, rot, scale, true);
        if (!item) continue;
        item->Init(row, nullptr);
        DisplayedGoods.emplace_back(item);
    }
    if (engine::GameObject* icon = IconBubble.Get()) icon->SetActive(DisplayedGoods.empty());
    if (engine::BillboardRenderer* r = GoodsIcon.Get())
        r->sprite = BaseStore::GetStoreGoodsImage(world(), GoodsList);
    // The count starts out hidden; it grows when the player's character steps up to a stocked
    // shelf.
    if (engine::Transform* bubble = NumBubble.Get()) bubble->SetLocalScale({0, 0, 0});
    SetText();
    for (engine::Transform* t : {IconBubble ? &IconBubble->GetTransform() : nullptr, NumBubble.Get()})
        if (t)
            if (auto* look = t->GetGameObject().GetComponent<LookAtCamera>()) look->Refresh();
}

void StoreShelf::OnDeSpawn(PrefabPoolManager& ppm)
{
    Building::OnDeSpawn(ppm);
    // Only the live items are recycled. The ids in the record are not touched here, so the
    // contents are not lost with the objects.
    for (const auto& ref : DisplayedGoods)
        if (ResourceItem* item = ref.Get()) item->DoRecycle();
    DisplayedGoods.clear();
    if (m_listening)
        EventManager::Instance().RemoveEventListener(
            Constant::Event::BeltUpgraded,
            EventManager::EventDelegate::Bind<&StoreShelf::OnBeltUpgraded>(this));
    m_listening = false;
}

void StoreShelf::Upgrade(int storeLevel)
{
    // Without a row the shelf keeps its last model.
    if (const DRStoreLevelConfig* row = StoreRows::Store(storeLevel)) ModelIndex = row->Model();
    for (std::size_t i = 0; i < Models.size(); ++i)
        if (engine::GameObject* go = Models[i].Get())
        {
            const bool on = static_cast<int>(i) == ModelIndex - 1;
            if (!on)
                go->SetActive(false);
            else if (!go->ActiveInHierarchy())
                go->SetActive(true);
        }
    for (std::size_t i = 0; i < DisplayedGoods.size(); ++i)
    {
        ResourceItem* item = DisplayedGoods[i].Get();
        engine::Transform* slot = Slot(static_cast<int>(i));
        if (!item || !slot) continue;
        engine::Transform& t = item->GetTransform();
        // A jump still running from Place aims at the old model's point and would pull the item
        // away from its new place.
        engine::DOKill(t);
        t.SetLocalPosition(slot->GetLocalPosition());
        t.SetLocalRotation(slot->GetLocalRotation());
        t.SetLocalScale(slot->GetLocalScale());
    }
}

void StoreShelf::OnBeltUpgraded(const EventArgList&)
{
    // The picture is chosen again because a belt upgrade may change which form of the goods it
    // should show.
    if (engine::BillboardRenderer* r = GoodsIcon.Get())
        r->sprite = BaseStore::GetStoreGoodsImage(world(), GoodsList);
}

int StoreShelf::Count()
{
    return static_cast<int>(buildingData().resourceType.size());
}
bool StoreShelf::IsFull()
{
    // With a capacity of 6 this is true from 6 upwards, so a longer saved record also counts as
    // full.
    return Count() > Capacity - 1;
}
bool StoreShelf::IsEmpty()
{
    return Count() == 0;
}

int StoreShelf::GetGoodsSpace(const std::vector<int>& porterGoods)
{
    if (IsFull()) return 0;
    // One shared id is enough: with 4 goods on the shelf and a match the answer is 2. The full
    // test above keeps the result from going below 1 here.
    for (int id : GoodsList)
        for (int wanted : porterGoods)
            if (id == wanted) return Capacity - Count();
    return 0;
}

void StoreShelf::PutOnByPorter(Porter& porter)
{
    // A porter with nothing to give changes nothing. Room is not checked here or in Place, so the
    // caller asks GetGoodsSpace or IsFull first.
    if (ResourceItem* item = porter.ReduceStackItem(ItemCollectType::Stack)) Place(*item);
}

void StoreShelf::Place(ResourceItem& item)
{
    // Taken before the id is added, so it is the index of the next place: with 2 goods on the
    // shelf the new one goes to index 2, the third place.
    const int n = Count();
    engine::Transform* slot = Slot(n);
    buildingData().resourceType.push_back(item.itemId());
    DisplayedGoods.emplace_back(&item);
    SetText();
    engine::Transform& t = item.GetTransform();
    // Comes before the scale and the tweens, since those set local values that count relative to
    // the parent.
    t.SetParent(&GetTransform(), true);
    // Without a place the item gets no move, but it is still counted and saved.
    if (slot)
    {
        t.SetLocalScale(slot->GetLocalScale());
        engine::DOLocalJump(t, slot->GetLocalPosition(), 2, 1, 0.5f);
        engine::DOLocalRotate(t, slot->GetLocalEulerAngles(), 0.5f);
    }
    SaveRecords();
    // The first item on an empty shelf swaps the goods icon for the count; RemoveByCustomer swaps
    // them back after the last one.
    if (n + 1 == 1)
    {
        if (engine::GameObject* icon = IconBubble.Get()) icon->SetActive(false);
        if (engine::Transform* bubble = NumBubble.Get())
        {
            engine::DOKill(*bubble);
            bubble->SetLocalScale({1, 1, 1});
        }
    }
}

ResourceItem* StoreShelf::RemoveByCustomer()
{
    // Drops references whose item is gone, so that back() below yields a live item.
    while (!DisplayedGoods.empty() && !DisplayedGoods.back())
        DisplayedGoods.pop_back();
    if (DisplayedGoods.empty()) return nullptr;
    ResourceItem* item = DisplayedGoods.back().Get();
    engine::Transform& t = item->GetTransform();
    // The item may still be jumping to its place; the tween has to end before the item leaves the
    // shelf, or it would go on moving it.
    engine::DOKill(t);
    t.SetLocalEulerAngles({0, 0, 0});
    // From here the shelf holds no link to the item once it is popped, and the caller takes charge
    // of it.
    t.SetParent(nullptr, true);
    DisplayedGoods.pop_back();
    auto& ids = buildingData().resourceType;
    if (!ids.empty()) ids.pop_back();
    SetText();
    SaveRecords();
    if (IsEmpty())
    {
        if (engine::GameObject* icon = IconBubble.Get()) icon->SetActive(true);
        if (engine::Transform* bubble = NumBubble.Get())
        {
            engine::DOKill(*bubble);
            bubble->SetLocalScale({0, 0, 0});
        }
    }
    return item;
}

void StoreShelf::SetText()
{
    if (engine::TextRenderer2D* text = BubbleText.Get())
        text->text = std::to_string(Count()) + "/" + std::to_string(Capacity);
}

engine::Vector3 StoreShelf::InteractivePoint() const
{
    // Without an area, users of the shelf are sent to its own position.
    if (const RandomArea* area = InteractiveArea.Get()) return area->GetPosition();
    return GetTransform().GetPosition();
}

void StoreShelf::TriggerEnter(engine::Collider& other)
{
    if (!Boss::Of(other) || DisplayedGoods.empty()) return;
    if (engine::Transform* bubble = NumBubble.Get())
    {
        // Ends a shrink left over from TriggerExit, so that leaving and quickly returning does not
        // set two tweens against each other.
        engine::DOKill(*bubble);
        bubble->SetLocalScale({0, 0, 0});
        engine::DOScale(*bubble, 1.0f, 0.3f);
    }
}

void StoreShelf::TriggerStay(engine::Collider& other)
{
    Boss* boss = Boss::Of(other);
    if (!boss || IsFull()) return;
    const auto* items = ProxyManager::Table<DRItem>();
    if (!items) return;
    // The ids become item rows because the carried stack is searched by row; ids without a row are
    // passed over. At most one item moves per call, and the full test runs again before the next.
    std::vector<const DRItem*> rows;
    for (int id : GoodsList)
        if (const DRItem* row = items->GetDataRow(id)) rows.push_back(row);
    if (ResourceItem* item = boss->RemoveOrderItemById(rows)) Place(*item);
}

void StoreShelf::TriggerExit(engine::Collider& other)
{
    if (!Boss::Of(other)) return;
    if (engine::Transform* bubble = NumBubble.Get())
    {
        // Leaving during the 0.3 second growth shrinks the count from whatever size it had
        // reached.
        engine::DOKill(*bubble);
        engine::DOScale(*bubble, 0.0f, 0.3f);
    }
}

} // namespace Quindle
