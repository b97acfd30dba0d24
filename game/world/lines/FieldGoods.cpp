// The goods thrown out by farm and hunt fields.
#include "game/world/lines/FieldGoods.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/datatables/DRItem.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/player/Boss.h"
#include "game/world/player/CarryItemHelper.h"

namespace Quindle
{

namespace
{
// Sends one piece of goods from a field to the player. Throw creates the unit and chains two jumps
// in one random direction, then Land either stacks it through Take or leaves it lying. A lying
// piece waits for TriggerEnter, which tries Take again. SetOnGround keeps the onGround flag and
// the shared LyingList in step, so both change only there.
engine::Vector3 RandomGroundDirection()
{
    // A direction on the ground; a draw too close to nothing is drawn again.
    for (;;)
    {
        const float x = engine::Random::Range(-1.0f, 1.0f);
        const float z = engine::Random::Range(-1.0f, 1.0f);
        const float length = std::sqrt(x * x + z * z);
        // Scaled to length 1: a draw of x 0.3 and z 0.4 has length 0.5 and gives {0.6, 0, 0.8}.
        if (length > 1e-3f) return {x / length, 0, z / length};
    }
}
} // namespace

bool PlantResourceItem::CanTake(const Boss& boss)
{
    const CarryItemHelper* carry = boss.carryItemHelper.Get();
    return boss.IsEnterInfiniteStackMode() || (carry && !carry->full());
}

PlantResourceItem* PlantResourceItem::Throw(const DRItem& row, engine::Vector3 from)
{
    // The asset id comes from the item id's last three digits: item 1021 gives 26000 + 21 = 26021.
    auto* item = UnitCreator::Instance().CreateUnit<PlantResourceItem>(AssetIdOf(row.Id()), nullptr, from, {},
                                                                       {1, 1, 1}, false, false);
    if (!item) return nullptr;
    item->Init(&row);
    if (item->recyled) return nullptr;
    item->OnCollected();
    const engine::Vector3 d = RandomGroundDirection();
    engine::Transform& t = item->GetTransform();
    // The tween callbacks hold a Ref and check recyled as well, because the unit can be destroyed
    // or go back to the pool in mid-jump.
    const engine::Ref<PlantResourceItem> self(item);
    engine::DOJump(t, from + d * 0.5f, 1, 1, 0.3f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(t)
        .OnComplete(
            [self, from, d]
            {
                PlantResourceItem* it = self.Get();
                if (!it || it->recyled) return;
                engine::Transform& tr = it->GetTransform();
                // Both targets are measured from the starting point: the first jump ends at 0.5
                // along d, this one at 1.
                engine::DOJump(tr, from + d, 0.5f, 1, 0.3f)
                    .SetEase(engine::Ease::Linear)
                    .SetTarget(tr)
                    .OnComplete(
                        [self]
                        {
                            if (PlantResourceItem* landed = self.Get(); landed && !landed->recyled)
                                landed->Land();
                        });
            });
    return item;
}

void PlantResourceItem::Land()
{
    World* gm = world();
    Boss* boss = gm ? gm->boss() : nullptr;
    if (boss && CanTake(*boss))
    {
        Take(*boss);
        // AddItem can refuse even after CanTake agreed. Take then sets onGround, and the piece
        // goes on below to be set up as a pickup.
        if (!onGround) return;
    }
    // No room: it lies where it landed until the player walks over it with room on the stack.
    SetOnGround(true);
    InitInBuilding();
}

void PlantResourceItem::Take(Boss& boss)
{
    if (!boss.AddItem(*this))
    {
        SetOnGround(true);
        return;
    }
    SetOnGround(false);
    OnCollected();
}

void PlantResourceItem::TriggerEnter(engine::Collider& other)
{
    // A piece in flight or on the stack also touches the player; only a lying one may be picked
    // up.
    if (!onGround || recyled || !other.GetGameObject().CompareTag("Player")) return;
    Boss* boss = Boss::Of(other);
    if (boss && CanTake(*boss)) Take(*boss);
}

void PlantResourceItem::OnSpawn(PrefabPoolManager& ppm)
{
    ResourceItem::OnSpawn(ppm);
    SetOnGround(false);
}

void PlantResourceItem::OnDeSpawn(PrefabPoolManager& ppm)
{
    ResourceItem::OnDeSpawn(ppm);
    // A pooled unit must not stay in LyingList, or it would stand for goods that are gone.
    SetOnGround(false);
}

std::vector<engine::Ref<PlantResourceItem>>& PlantResourceItem::LyingList()
{
    static std::vector<engine::Ref<PlantResourceItem>> list;
    return list;
}

void PlantResourceItem::SetOnGround(bool lying)
{
    onGround = lying;
    auto& list = LyingList();
    // Removes dead refs and this unit's own entry before adding it again, so a piece is listed at
    // most once however often it is set down.
    std::erase_if(list, [this](const engine::Ref<PlantResourceItem>& r) { return !r || r.Get() == this; });
    if (lying) list.emplace_back(this);
}

std::vector<PlantResourceItem*> PlantResourceItem::Lying()
{
    std::vector<PlantResourceItem*> out;
    for (const engine::Ref<PlantResourceItem>& r : LyingList())
        if (PlantResourceItem* item = r.Get(); item && item->onGround && !item->recyled) out.push_back(item);
    return out;
}

void Meat::OnSpawn(PrefabPoolManager& ppm)
{
    PlantResourceItem::OnSpawn(ppm);
    if (meats.empty()) return;
    // The upper bound is exclusive, so pick is a valid index; the empty list has already returned.
    const int pick = engine::Random::Range(0, static_cast<int>(meats.size()));
    for (std::size_t i = 0; i < meats.size(); ++i)
        if (engine::GameObject* look = meats[i].Get()) look->SetActive(static_cast<int>(i) == pick);
    currentMeat = meats[static_cast<std::size_t>(pick)];
}

} // namespace Quindle
