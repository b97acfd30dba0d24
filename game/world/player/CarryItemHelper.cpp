// Carry stacks: taking, landing, leaning, handing out and laying out goods.
#include "game/world/player/CarryItemHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRItem.h"
#include "game/economy/ItemProxy.h"
#include "game/resources/EffectBase.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldClock.h"
#include "game/world/player/Boss.h"
#include "game/world/player/ReceiveItem.h"

namespace Quindle
{

namespace
{
// Keeps the goods a character carries in two lists, front and back, ordered from the bottom up,
// and matches them with the counts in ItemProxy. AddItem counts and lists an item, then sends it
// flying to its slot; inPlace tells when it has landed. Removal goes through Detach, which lowers
// the count, frees the item and starts the pause before the next hand-out. While the character
// moves, the front stack leans, with item 1 holding the angle from which the others are derived.
// The porters' variant has its own slots and flight.
float Signed(float degrees)
{
    const float a = engine::Mathf::Repeat(degrees, 360.0f);
    return a > 180.0f ? a - 360.0f : a;
}

ResourceItem* Live(const engine::Ref<ResourceItem>& r)
{
    return r.Get();
}
} // namespace

// Forgets the goods without recycling them or touching the counts in ItemProxy.
void CarryItemHelper::Init()
{
    resourceItems.clear();
    backResourceItems.clear();
    moving = false;
    leaning = false;
}

// Item 1 is the measure because item k leans k times this angle and item 0 stays upright. A stored
// angle of 350 reads as -10; fewer than two items give 0.
float CarryItemHelper::LeanAngle() const
{
    if (resourceItems.size() < 2) return 0;
    ResourceItem* item = Live(resourceItems[1]);
    return item ? Signed(item->GetTransform().GetLocalEulerAngles().x) : 0.0f;
}

bool CarryItemHelper::AddItem(ResourceItem& item, bool ignoreCapcity)
{
    // ignoreCapcity lifts the count limit only; IsCanAddItem can still refuse.
    if ((resourceCount() >= m_capacity && !ignoreCapcity) || !IsCanAddItem(item)) return false;
    // Must be false before the flight starts, since MoveItem ends at once for an item already in
    // place. The item must also be in its list by then, because its slot comes from its position
    // there.
    item.inPlace = false;
    AddItemInProxy(item);
    engine::Tweens::Kill(item.GetTransform());
    if (item.itemCollectType() == ItemCollectType::BackStack)
        backResourceItems.emplace_back(&item);
    else
        resourceItems.emplace_back(&item);
    MoveItemToPosition(item);
    return true;
}

void CarryItemHelper::AddItemInProxy(ResourceItem& item)
{
    if (ItemProxy* items = ProxyManager::Get<ItemProxy>())
        items->AddItem(item.itemId(), 1, CoinTransferType::Undefine, 0);
    if (item.itemCollectType() == ItemCollectType::Gear)
    {
        // The guide moves on from its car-parts step once the first part is taken.
        GuideProgress::Instance().NextGuide(10);
    }
}

void CarryItemHelper::TakeItemFromProxy(ResourceItem& item)
{
    if (ItemProxy* items = ProxyManager::Get<ItemProxy>())
        items->UseItem(item.itemId(), 1, CoinTransferType::Undefine, 0);
}

// The flight routine of a front item runs on the item itself, so Detach can end it with
// StopAllRoutines.
void CarryItemHelper::MoveItemToPosition(ResourceItem& item)
{
    if (!item.GetGameObject().ActiveSelf()) item.GetGameObject().SetActive(true);
    if (item.itemCollectType() == ItemCollectType::BackStack)
        MoveBackItem(item, static_cast<int>(backResourceItems.size()) - 1);
    else
        item.StartRoutine(MoveItem(engine::Ref<ResourceItem>(&item)));
}

// Builds on the current height of the item below, so slots must be set from the bottom up. An
// index equal to the list's size is allowed and gives the slot for the next item; index 0 is the
// lift point itself.
engine::Vector3 CarryItemHelper::GetResourceItemPosition(int index) const
{
    if (index <= 0 || index > static_cast<int>(resourceItems.size())) return {};
    ResourceItem* below = Live(resourceItems[static_cast<std::size_t>(index - 1)]);
    if (!below) return {};
    const float y = below->GetTransform().GetLocalPosition().y;
    return {0, y + below->GetItemHeight() + itemGapDistance, 0};
}

// Fills columns of backCarryMaxHeight items, each 0.5 further back, and adds up the heights below
// in the same column. With a height of 4, index 9 is in column 2: it rests on item 8 at z -1. The
// height must not be 0.
engine::Vector3 CarryItemHelper::GetBackResourceItemPosition(int index) const
{
    const int column = index / backCarryMaxHeight;
    float y = 0;
    for (int i = column * backCarryMaxHeight; i < index && i < static_cast<int>(backResourceItems.size());
         ++i)
        if (ResourceItem* item = Live(backResourceItems[static_cast<std::size_t>(i)]))
            y += item->GetItemHeight();
    return {0, y, -0.5f * static_cast<float>(column)};
}

engine::Routine CarryItemHelper::MoveItem(engine::Ref<ResourceItem> itemRef)
{
    engine::Ref<CarryItemHelper> self(this);
    for (int guard = 0; guard < 100000; ++guard)
    {
        ResourceItem* item = itemRef.Get();
        engine::Transform* lift = liftPoint.Get();
        if (!item || !self || !lift || item->inPlace) co_return;
        // The index is looked up again at each step, as items may leave the stack during the
        // flight; an item no longer listed stops flying.
        const auto it = std::find(resourceItems.begin(), resourceItems.end(), itemRef);
        if (it == resourceItems.end()) co_return;
        const int index = static_cast<int>(it - resourceItems.begin());
        ResourceItem* below = index > 0 ? Live(resourceItems[static_cast<std::size_t>(index - 1)]) : nullptr;
        engine::Transform& t = item->GetTransform();
        const engine::Vector3 target =
            below ? below->GetTransform().GetPosition() +
                        below->GetTransform().Up() * (below->GetItemHeight() + itemGapDistance)
                  : lift->GetPosition();
        const float distance = (t.GetPosition() - target).Magnitude();
        // A tenth of the way per fixed step, within limits: 20 away moves 2, 3 away moves 0.4, and
        // 60 away moves 5. The target is worked out anew each time, so the item follows a walking
        // character.
        const float step = engine::Mathf::Clamp(distance / 10, 0.4f, 5.0f);
        const float lean = LeanAngle();
        if (distance > step + 0.05f)
        {
            t.SetPosition(t.GetPosition() + (target - t.GetPosition()).Normalized() * step);
            const engine::Vector3 e = lift->GetEulerAngles();
            t.SetEulerAngles({lean * static_cast<float>(index), e.y, e.z});
            co_await engine::WaitForFixedUpdate{};
            continue;
        }
        t.SetPosition(target);
        // Goods land from the bottom up: an item that arrives early stays at its target and waits
        // for the one below.
        if (below && !below->inPlace)
        {
            co_await engine::WaitForFixedUpdate{};
            continue;
        }
        // Landed.
        item->inPlace = true;
        t.SetParent(lift, true);
        t.SetLocalScale({1, 1, 1});
        t.SetLocalEulerAngles({lean * static_cast<float>(index), 0, 0});
        if (EffectBase* fx = UnitCreator::Instance().CreateEffect(LandEffectAssetId, lift))
            if (below) fx->GetTransform().SetPosition(below->GetTransform().GetPosition());
        if (engine::Animator* a = liftPointAnimator.Get()) a->SetTrigger("Collected");
        if (moving)
        {
            m_lean.Stop();
            // The lean per item shrinks as the stack grows, so the top stays under 10 degrees:
            // five items aim at -2 each, and the top one, index 4, at -8. The old lean is stopped
            // first so that two routines don't set the same angles.
            m_lean = StartRoutine(LeanToAngle(-10.0f / static_cast<float>(resourceItems.size())));
        }
        co_return;
    }
}

// The slot is worked out once, at the start. Since it is summed from heights, the items below
// needn't have landed.
void CarryItemHelper::MoveBackItem(ResourceItem& item, int index)
{
    engine::Transform* back = backCarryPoint.Get();
    if (!back) return;
    engine::Transform& t = item.GetTransform();
    t.SetParent(back, true);
    engine::Ref<ResourceItem> ref(&item);
    engine::Ref<engine::Transform> backRef(back);
    engine::DOLocalMove(t, GetBackResourceItemPosition(index), 0.3f);
    // Completion hangs on the rotation, which takes the same 0.3 s as the move. The references let
    // the callback give up when the item or the carry point is gone by then.
    engine::DOLocalRotate(t, {}, 0.3f)
        .OnComplete(
            [ref, backRef]
            {
                ResourceItem* i = ref.Get();
                engine::Transform* b = backRef.Get();
                if (!i || !b) return;
                i->GetTransform().SetRotation(b->GetRotation());
                if (EffectBase* fx = UnitCreator::Instance().CreateEffect(LandEffectAssetId, b))
                    fx->GetTransform().SetPosition(i->GetTransform().GetPosition());
                i->inPlace = true;
            });
}

void CarryItemHelper::Move()
{
    // Repeated calls while walking do nothing, so the swing isn't restarted each time. Stop has
    // the same guard.
    if (moving) return;
    moving = true;
    if (resourceItems.size() >= 3)
    {
        m_lean.Stop();
        m_lean = StartRoutine(LeanFromAngleToAngle(-10.0f / static_cast<float>(resourceItems.size())));
    }
}

void CarryItemHelper::Stop()
{
    if (!moving) return;
    moving = false;
    if (resourceItems.size() >= 3)
    {
        m_lean.Stop();
        m_lean = StartRoutine(LeanFromAngleToAngle(0));
    }
}

// Swings past the target and back with shrinking reach. From 0 to -2 the aims are -4, -1, about
// -2.67, -1.5 and so on, the error falling as 2/n, until within 0.2 degrees a last move goes to
// the target.
engine::Routine CarryItemHelper::LeanFromAngleToAngle(float to)
{
    leaning = true;
    const float start = LeanAngle();
    const float offset = to - start;
    float previous = start;
    for (int n = 1; n < 64; ++n)
    {
        if (std::fabs(previous - to) <= 0.2f)
        {
            co_await LeanToAngle(to);
            break;
        }
        const float aim =
            (n % 2 == 1) ? to + offset / static_cast<float>(n) : to - offset / static_cast<float>(n);
        co_await LeanToAngle(aim);
        previous = aim;
    }
    leaning = false;
}

engine::Routine CarryItemHelper::LeanToAngle(float angle)
{
    if (resourceItems.size() < 2) co_return;
    const float first = LeanAngle();
    const float change = (angle - first) / 1000.0f;
    for (int t = 0; t < 10; ++t)
    {
        // Eases in and out over thousandths of the change: 0, 20, 80, 180, 320, 500, 680, 820,
        // 920, 980. Going from 0 to -2, step 5 is at -1 and the last at -1.96.
        const float p = t <= 5 ? 20.0f * t * t : -1000.0f + 400.0f * t - 20.0f * t * t;
        const float a = first + p * change;
        if (ResourceItem* one = Live(resourceItems[1])) one->GetTransform().SetLocalEulerAngles({a, 0, 0});
        for (std::size_t k = 2; k < resourceItems.size(); ++k)
        {
            ResourceItem* item = Live(resourceItems[k]);
            ResourceItem* below = Live(resourceItems[k - 1]);
            // Items still in flight are skipped because MoveItem is placing them.
            if (!item || !below || !item->inPlace) continue;
            engine::Transform& bt = below->GetTransform();
            engine::Transform* lift = liftPoint.Get();
            // The goods are children of the lift point, so the lower item's up direction is turned
            // into that space before it is used for a local position. Each item thus sits along
            // the tilt of the one below.
            const engine::Vector3 up = lift ? lift->InverseTransformDirection(bt.Up()) : bt.Up();
            item->GetTransform().SetLocalPosition(bt.GetLocalPosition() +
                                                  up * (below->GetItemHeight() + itemGapDistance));
            item->GetTransform().SetLocalEulerAngles({static_cast<float>(k) * a, 0, 0});
        }
        co_await engine::WaitForSeconds(0.01);
    }
}

void CarryItemHelper::Detach(ResourceItem& item)
{
    TakeItemFromProxy(item);
    item.GetTransform().SetParent(nullptr, true);
    // Starts the pause that the hand-out methods test, so taking one item delays the next for all
    // of them.
    startTimeStamp = WorldClock::NowMs();
    item.StopAllRoutines();
}

void CarryItemHelper::LayOut()
{
    // During a swing only the two lowest are placed here; LeanToAngle sets the positions from
    // index 2 up.
    const std::size_t count = leaning ? std::min<std::size_t>(2, resourceItems.size()) : resourceItems.size();
    for (std::size_t i = 0; i < count; ++i)
        if (ResourceItem* item = Live(resourceItems[i]))
            item->GetTransform().SetLocalPosition(GetResourceItemPosition(static_cast<int>(i)));
}

ResourceItem* CarryItemHelper::ReduceStackItem(ItemCollectType collectType)
{
    // At least 100 ms must pass between two goods, so null can mean "too soon" as well as "none of
    // this kind".
    if (WorldClock::NowMs() - startTimeStamp <= 99) return nullptr;
    if (collectType == ItemCollectType::BackStack)
    {
        if (backResourceItems.empty()) return nullptr;
        ResourceItem* item = Live(backResourceItems.back());
        // The entry is dropped even when its item no longer exists; that call returns null and the
        // next one reaches the item below.
        backResourceItems.pop_back();
        if (!item) return nullptr;
        Detach(*item);
        return item;
    }
    // Searches from the top for the kind asked for. The item may come from the middle, hence
    // LayOut to close the gap.
    for (std::size_t i = resourceItems.size(); i-- > 0;)
    {
        ResourceItem* item = Live(resourceItems[i]);
        if (!item || item->itemCollectType() != collectType) continue;
        resourceItems.erase(resourceItems.begin() + static_cast<std::ptrdiff_t>(i));
        Detach(*item);
        LayOut();
        return item;
    }
    return nullptr;
}

// Takes the topmost front item whose id is a row's own or one of its four transform ids. Back
// goods are not searched, and the 100 ms pause is shared with ReduceStackItem.
ResourceItem* CarryItemHelper::RemoveOrderItemById(const std::vector<const DRItem*>& orderItems)
{
    if (WorldClock::NowMs() - startTimeStamp <= 99) return nullptr;
    for (std::size_t i = resourceItems.size(); i-- > 0;)
    {
        ResourceItem* item = Live(resourceItems[i]);
        if (!item) continue;
        const int id = item->itemId();
        for (const DRItem* row : orderItems)
        {
            if (!row) continue;
            if (id == row->Id() || id == row->TransformItem1Id() || id == row->TransformItem2Id() ||
                id == row->TransformItem3Id() || id == row->TransformItem4Id())
            {
                resourceItems.erase(resourceItems.begin() + static_cast<std::ptrdiff_t>(i));
                Detach(*item);
                LayOut();
                return item;
            }
        }
    }
    return nullptr;
}

// Compares only the last three digits, so 1005 and 2005 match. This differs from
// RemoveOrderItemById, which wants a full id, so a true here doesn't promise that a removal finds
// something.
bool CarryItemHelper::HasOrderItem(const std::vector<const DRItem*>& orderItems) const
{
    for (const auto& ref : resourceItems)
        if (const ResourceItem* item = ref.Get())
            for (const DRItem* row : orderItems)
                if (row && item->itemId() % 1000 == row->Id() % 1000) return true;
    return false;
}

// Makes a new unit instead of taking one from the stacks. ItemProxy must hold the item, but its
// count isn't lowered here. The pause is 10 ms, measured from the same time stamp as the others.
ReceiveItem* CarryItemHelper::ReduceReceiveItem(const DRItem& row)
{
    if (WorldClock::NowMs() - startTimeStamp <= 9) return nullptr;
    ItemProxy* items = ProxyManager::Get<ItemProxy>();
    if (!items || !items->HasItem(row.Id())) return nullptr;
    World* gm = WorldOf(*this);
    Boss* boss = gm ? gm->boss() : nullptr;
    const engine::Vector3 at = boss ? boss->CollectPointPosition() : GetTransform().GetPosition();
    auto* cash = UnitCreator::Instance().CreateUnit<ReceiveItem>(row.ItemAssetId(), nullptr, at, {},
                                                                 {0.6f, 0.6f, 0.6f});
    if (!cash) return nullptr;
    cash->Init(&row);
    cash->OnCollected();
    startTimeStamp = WorldClock::NowMs();
    cash->StopAllRoutines();
    return cash;
}

void CarryItemHelper::ClearItems(bool clearData)
{
    if (clearData)
        if (ItemProxy* items = ProxyManager::Get<ItemProxy>()) items->ClearItems();
    // The list is copied and emptied first, so whatever DoRecycle sets off finds no goods in it
    // and can't disturb the loop. Back goods are left as they are.
    const auto front = resourceItems;
    resourceItems.clear();
    for (const auto& ref : front)
        if (ResourceItem* item = ref.Get()) item->DoRecycle();
}

// Rebuilds the stacks from the stored counts. It adds to the lists directly, not through AddItem,
// which would count each item in ItemProxy a second time. Units appear in place, with no flight
// and no capacity test.
void CarryItemHelper::InitItems()
{
    ItemProxy* items = ProxyManager::Get<ItemProxy>();
    if (!items || !items->ItemTables) return;
    for (const Item& stored : items->Model().items)
    {
        const DRItem* row = items->ItemTables->GetDataRow(stored.itemId);
        if (!row || row->Type() == 1 || stored.count <= 0) continue;
        for (int n = 0; n < stored.count; ++n)
        {
            const bool back = row->Type() == static_cast<int>(ItemCollectType::BackStack);
            engine::Transform* parent = back ? backCarryPoint.Get() : liftPoint.Get();
            auto* unit = UnitCreator::Instance().CreateUnit<ResourceItem>(row->ItemAssetId(), parent, {}, {},
                                                                          {1, 1, 1}, true);
            if (!unit) continue;
            unit->Init(row);
            unit->OnCollected();
            unit->inPlace = true;
            if (back)
            {
                unit->GetTransform().SetLocalPosition(
                    GetBackResourceItemPosition(static_cast<int>(backResourceItems.size())));
                backResourceItems.emplace_back(unit);
            }
            else
            {
                // The position is asked for before the item is listed, so the list's size is the
                // index of its slot.
                unit->GetTransform().SetLocalPosition(
                    GetResourceItemPosition(static_cast<int>(resourceItems.size())));
                resourceItems.emplace_back(unit);
            }
        }
    }
}

// ---- The automatic porters' variant

bool AICarryItemHelper::IsResCarItem(const ResourceItem& item)
{
    return item.itemCollectType() == ItemCollectType::Gear;
}

// Car parts and other goods don't mix: the kind last taken, kept in carryType, decides what is
// accepted.
bool AICarryItemHelper::IsCanAddItem(ResourceItem& item)
{
    if (carryType == CarryType::CarItem) return IsResCarItem(item);
    if (carryType == CarryType::OtherItem) return !IsResCarItem(item);
    return true;
}

// A cart holds two columns, even indexes at z 1.6 and odd ones at 0.75, each summing its own
// heights. Index 5 rests on items 1 and 3. Without a cart all the items below count.
engine::Vector3 AICarryItemHelper::GetResourceItemPosition(int index) const
{
    const bool cart = isPushCart && isPushCart();
    float y = 0;
    for (int i = 0; i < index && i < static_cast<int>(resourceItems.size()); ++i)
        if (!cart || i % 2 == index % 2)
            if (ResourceItem* item = resourceItems[static_cast<std::size_t>(i)].Get())
                y += item->GetItemHeight();
    if (!cart) return {0, y, 0};
    return {0, y - 0.57f, index % 2 == 0 ? 1.6f : 0.75f};
}

void AICarryItemHelper::MoveItemToPosition(ResourceItem& item)
{
    carryType = IsResCarItem(item) ? CarryType::CarItem : CarryType::OtherItem;
    engine::Transform* lift = liftPoint.Get();
    if (!lift) return;
    engine::Transform& t = item.GetTransform();
    t.SetParent(lift, true);
    engine::Ref<ResourceItem> ref(&item);
    engine::Ref<engine::Transform> liftRef(lift);
    // AddItem has already listed the item, so its index is the size less one.
    engine::DOLocalMove(t, GetResourceItemPosition(static_cast<int>(resourceItems.size()) - 1), 0.3f);
    engine::DOLocalRotate(t, {}, 0.3f)
        .OnComplete(
            [ref, liftRef]
            {
                ResourceItem* i = ref.Get();
                if (!i) return;
                if (engine::Transform* l = liftRef.Get())
                    if (EffectBase* fx = UnitCreator::Instance().CreateEffect(LandEffectAssetId, l))
                        fx->GetTransform().SetPosition(i->GetTransform().GetPosition());
                i->inPlace = true;
            });
}

// Slots depend on the order of the goods and on isPushCart, so they have to be set again when
// either changes. Items jump there without a tween.
void AICarryItemHelper::ReFreshAllResPos()
{
    for (std::size_t i = 0; i < resourceItems.size(); ++i)
        if (ResourceItem* item = resourceItems[i].Get())
            item->GetTransform().SetLocalPosition(GetResourceItemPosition(static_cast<int>(i)));
}

} // namespace Quindle
