// Item converters, their looks, and the robotic arm.
#include "game/world/lines/ItemConverter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRItem.h"
#include "game/economy/ItemProxy.h"
#include "game/resources/EffectBase.h"
#include "game/world/kernel/ResourceItem.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/CBeltUpgradeHelper.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/pads/VectorTool.h"

namespace Quindle
{

namespace
{
// Turns goods passing on a belt into other goods. Goods entering the machine's trigger are queued
// in goodsInSide and the current look starts its show; at the convert moment, an animation event
// or a timer, the look calls back into ItemConverter::Convert, which replaces the queued goods
// still on a belt. The belt's upgrade type picks both the look and, for ordinary goods, the
// product. The robotic arm works apart from this: it makes goods in its hand when cutting ends and
// lays them on the belt at an animation event.
const DRItem* ItemRow(int id)
{
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    return items && items->ItemTables ? items->ItemTables->GetDataRow(id) : nullptr;
}

void Play(const engine::Ref<engine::ParticleSystem>& p)
{
    if (engine::ParticleSystem* s = p.Get()) s->Play();
}
} // namespace

// ---- Looks

void ConvertorItem::Awake()
{
    m_Animator = GetComponent<engine::Animator>();
}

void ConvertorItem::Convert()
{
    if (ItemConverter* c = m_Converter.Get()) c->Convert();
}

void ConvertorItem::TriggerProduce()
{
    SetTrigger("Produce");
}

void ConvertorItem::SetTrigger(const char* name)
{
    if (engine::Animator* a = m_Animator.Get()) a->SetTrigger(name);
}

// Convert is virtual, so the event reaches the look's own version, such as the hammer's, which
// adds its egg shell effect after the goods are converted.
void ConvertorItem::OnAnimationEvent(const engine::AnimationEvent& event)
{
    if (event.function == "Convert") Convert();
}

void ConvertorItemNormal::TriggerProduce()
{
    ConvertorItem::TriggerProduce();
    Play(left);
    Play(right);
}

void ConvertorItemHammer::Convert()
{
    ConvertorItem::Convert();
    Play(eggShell);
}

void ConvertorItemNoAnim::Awake()
{
    ConvertorItem::Awake();
    engine::Transform& t = GetTransform();
    // The light is taken by position: it has to be the first child. Without children the look
    // works with no light.
    if (t.GetChildCount() > 0)
    {
        light = t.GetChild(0);
        light->GetGameObject().SetActive(false);
    }
}

// Hiding the look drops the pending conversion. The handle must be reset as well, because
// TriggerProduce does nothing while one is held.
void ConvertorItemNoAnim::OnDisable()
{
    if (m_timer) m_timer->Cancel();
    m_timer.reset();
}

void ConvertorItemNoAnim::TriggerProduce()
{
    // Goods that enter during a run start no second timer; they join the queue, and the one
    // Convert at the end of the run takes them all.
    if (m_timer) return;
    if (engine::Transform* l = light.Get()) l->GetGameObject().SetActive(true);
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    engine::Ref<ConvertorItemNoAnim> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    m_timer = e->Timers().Register(
        LightSeconds,
        [self]
        {
            ConvertorItemNoAnim* look = self.Get();
            if (!look) return;
            // Cleared before Convert, so goods that enter from here on can start the next run.
            look->m_timer.reset();
            look->Convert();
            if (engine::Transform* l = look->light.Get()) l->GetGameObject().SetActive(false);
        },
        options);
}

// ---- The machine

void ItemConverter::Awake()
{
    Building::Awake();
    ConvertorItems.clear();
    // The order found here fixes the indices used later: look 0 belongs to type 1, look 1 to type
    // 2 and to a machine without a belt.
    for (ConvertorItem* look : GetGameObject().GetComponentsInChildren<ConvertorItem>(true))
    {
        ConvertorItems.emplace_back(look);
        look->m_Converter = this;
        look->GetGameObject().SetActive(false);
    }
    CurConvertorItem.Reset();
}

void ItemConverter::OnDeSpawn(PrefabPoolManager& ppm)
{
    Building::OnDeSpawn(ppm);
    // A machine spawned again must not convert goods queued in its earlier use.
    goodsInSide.clear();
    m_belt.Reset();
}

// Passing null hides all looks and leaves CurConvertorItem empty, which makes TriggerEnter ignore
// goods, so they pass unchanged.
void ItemConverter::ShowOnly(ConvertorItem* look)
{
    for (const auto& ref : ConvertorItems)
        if (ConvertorItem* c = ref.Get()) c->GetGameObject().SetActive(c == look);
    CurConvertorItem = look;
}

void ItemConverter::OnRelativeBuildingsEnough()
{
    Building::OnRelativeBuildingsEnough();
    // Only the first related building is tried as the belt. m_belt has to be set before the skin
    // is chosen, since SetConverterSkin reads it.
    Building* first = relativeBuildings.empty() ? nullptr : relativeBuildings.front().Get();
    if (auto* belt = dynamic_cast<ConveyorBelt*>(first))
    {
        m_belt = belt;
        belt->AddConverter(*this);
        SetConverterSkin(true);
    }
    else
        SetConverterSkin(false);
}

// Types count from 1 and looks from 0: type 1 shows look 0 and type 2 look 1. Type -1 shows none,
// and any other type keeps the look already shown.
void ItemConverter::SetConverterSkin(bool hasConveyorBelt)
{
    const auto look = [this](std::size_t i)
    { return i < ConvertorItems.size() ? ConvertorItems[i].Get() : nullptr; };
    if (!hasConveyorBelt || !m_belt)
    {
        ShowOnly(look(1));
        return;
    }
    switch (CBeltUpgradeHelper::Instance().ConvertorType(m_belt->buildingId))
    {
    case -1:
        ShowOnly(nullptr);
        break;
    case 1:
        ShowOnly(look(0));
        break;
    case 2:
        ShowOnly(look(1));
        break;
    default:
        break;
    }
}

// Without a belt the type is 2, in step with the look 1 that SetConverterSkin shows then.
int ItemConverter::ConverterType() const
{
    return m_belt ? CBeltUpgradeHelper::Instance().ConvertorType(m_belt->buildingId) : 2;
}

void ItemConverter::TriggerEnter(engine::Collider& other)
{
    Building::TriggerEnter(other);
    if (!CurConvertorItem) return;
    auto* goods = other.GetGameObject().GetComponent<ResourceItem>();
    // Goods whose first transform id is -1 are not taken in, so such a product laid back on the
    // belt inside the trigger is not queued again.
    if (!goods || goods->recyled || goods->transformItem1Id() == -1) return;
    // Goods can enter more than once, for instance with several colliders, but are queued once, or
    // they would be converted twice.
    for (const auto& ref : goodsInSide)
        if (ref.Get() == goods) return;
    goodsInSide.emplace_back(goods);
    TriggerProduce();
}

void ItemConverter::TriggerProduce()
{
    if (ConvertorItem* look = CurConvertorItem.Get()) look->TriggerProduce();
}

void ItemConverter::Convert()
{
    // The queue is copied and emptied first: CreateItem lays new goods on the belt, and if they
    // set off the trigger, goodsInSide would grow under the loop.
    const auto inside = goodsInSide;
    goodsInSide.clear();
    for (const auto& ref : inside)
    {
        ResourceItem* goods = ref.Get();
        // Goods taken off the belt meanwhile (by a carrier or the storage) are no longer the machine's.
        if (!goods || goods->recyled || goods->IsInsideProducer() || !goods->conveyorBelt()) continue;
        CreateItem(*goods);
    }
}

// Makes the product where the old goods are and removes these only once it is ready; if any step
// before that fails, the old goods stay on the belt.
void ItemConverter::CreateItem(ResourceItem& goods)
{
    const int t = ConverterType();
    int id = goods.itemId();
    // For these goods the belt's product type picks the target, one step off: type 3 gives
    // transformItem2Id. Types outside 2 to 5, or no belt, keep the id, so the goods are replaced
    // by their own kind. All others follow the converter type directly: 1 gives transformItem1Id
    // and 2 gives transformItem2Id.
    if (CBeltUpgradeHelper::Instance().IsCarUpgradeBelt(goods.itemId()))
    {
        switch (m_belt ? CBeltUpgradeHelper::Instance().CreateProductType(m_belt->buildingId) : 1)
        {
        case 2:
            id = goods.transformItem1Id();
            break;
        case 3:
            id = goods.transformItem2Id();
            break;
        case 4:
            id = goods.transformItem3Id();
            break;
        case 5:
            id = goods.transformItem4Id();
            break;
        default:
            break;
        }
    }
    else if (t == 2)
        id = goods.transformItem2Id();
    else if (t == 1)
        id = goods.transformItem1Id();
    const DRItem* row = ItemRow(id);
    // An id without a row leaves the goods as they are.
    if (!row) return;
    engine::Transform& old = goods.GetTransform();
    auto* made = UnitCreator::Instance().CreateUnit<ResourceItem>(row->ItemAssetId(), old.GetParent(),
                                                                  old.GetPosition(), old.GetEulerAngles());
    if (!made) return;
    made->Init(row, m_belt.Get());
    if (made->recyled) return;
    made->InitInBuilding();
    made->SetGoldenMat(goods.IsGoldenMat);
    // The belt is read from the old goods, so this has to come before they leave it.
    if (auto* belt = dynamic_cast<ConveyorBelt*>(goods.conveyorBelt())) belt->PutOnBeltImediately(*made);
    goods.LeaveConveyorBelt();
    goods.DoRecycle();
}

void ItemConverter::LevUpSetSkin()
{
    const int type = ConverterType();
    ConvertorItem* next = nullptr;
    if (type == 2 && ConvertorItems.size() > 1) next = ConvertorItems[1].Get();
    if (type == 1 && !ConvertorItems.empty()) next = ConvertorItems[0].Get();
    ConvertorItem* current = CurConvertorItem.Get();
    engine::Ref<ItemConverter> self(this);
    engine::Ref<ConvertorItem> nextRef(next);
    // Read before doSwitch sets the look's scale to 0; read later, the growth would end at
    // nothing.
    const engine::Vector3 scale = next ? next->GetTransform().GetLossyScale() : engine::Vector3{1, 1, 1};
    const auto doSwitch = [self, nextRef]
    {
        ItemConverter* c = self.Get();
        if (!c) return;
        c->ShowOnly(nextRef.Get());
        if (ConvertorItem* n = nextRef.Get()) n->GetTransform().SetLocalScale({0, 0, 0});
        if (EffectBase* fx = UnitCreator::Instance().CreateEffect(LevelUpEffectAssetId, nullptr))
            fx->GetTransform().SetPosition(c->GetTransform().GetPosition());
    };
    engine::Sequence seq = engine::Tweens::Sequence();
    if (type == 2 && current && current != next)
        seq.Append(engine::DOScale(current->GetTransform(), 0, 0.5f));
    if (type == 1 || type == 2)
    {
        seq.AppendCallback(doSwitch);
        if (next) seq.Append(engine::DOScale(next->GetTransform(), scale, 0.5f));
    }
    else
    {
        // No look at this level: the one shown shrinks away.
        ShowOnly(nullptr);
        if (current)
        {
            // ShowOnly has just hidden this look and emptied CurConvertorItem, so no more goods
            // are taken in. It is shown again only to be seen shrinking, then hidden for good by
            // the callback.
            current->GetGameObject().SetActive(true);
            engine::Ref<ConvertorItem> was(current);
            seq.Append(engine::DOScale(current->GetTransform(), 0, 0.5f));
            seq.AppendCallback(
                [was]
                {
                    if (ConvertorItem* c = was.Get()) c->GetGameObject().SetActive(false);
                });
        }
        if (EffectBase* fx = UnitCreator::Instance().CreateEffect(LevelUpEffectAssetId, nullptr))
            fx->GetTransform().SetPosition(GetTransform().GetPosition());
    }
    seq.SetTarget(GetTransform());
}

// ---- Robotic arm

void RoboticArm::OnRelativeBuildingsEnough()
{
    Worker::OnRelativeBuildingsEnough();
    ConveyorBelt* belt = conveyorBelt();
    if (!belt) return;
    const engine::Vector3 dir = belt->GetTransform().GetPosition() - GetTransform().GetPosition();
    // The arm's animators are told on which side the belt lies; a result of exactly 0 counts as
    // left.
    const bool left = VectorTool::AngleDir(GetTransform().Forward(), dir, {0, 1, 0}) <= 0;
    for (const auto& ref : workerAnimators)
        if (engine::Animator* a = ref.Get()) a->SetBool("CarryLeft", left);
}

// The goods are tied to the belt by Init but stay in the hand. They are kept in goodsOnBelt only
// when every step has worked, so OnPutOnBelt finds either finished goods or none.
void RoboticArm::OnCuttingFinish()
{
    if (!conveyorBelt()) return;
    ShowBox(false);
    const ItemProxy* items = ProxyManager::Get<ItemProxy>();
    const DRItem* row = items && items->ItemTables ? items->ItemTables->GetDataRow(TrueProductId()) : nullptr;
    engine::Transform* hand = handPoint.Get();
    if (!row || !hand) return;
    auto* goods = UnitCreator::Instance().CreateUnit<ResourceItem>(row->ItemAssetId(), hand, {-0.7f, 0, 0},
                                                                   {-90, -90, 0}, {1, 1, 1}, true);
    if (!goods) return;
    goods->Init(row, conveyorBelt());
    if (goods->recyled) return;
    goods->InitInBuilding();
    goodsOnBelt = goods;
}

void RoboticArm::OnPutOnBelt()
{
    ConveyorBelt* belt = conveyorBelt();
    ResourceItem* goods = goodsOnBelt.Get();
    // Emptied before the checks, so a repeated event cannot lay the same goods down twice.
    goodsOnBelt.Reset();
    if (!belt || !goods) return;
    World* gm = world();
    // The goods leave the hand first, or they would go on following the arm; the true keeps them
    // where they are in the world.
    goods->GetTransform().SetParent(gm ? gm->buildingRoot.Get() : nullptr, true);
    belt->PutOnBelt(*goods, true);
}

// Only the arm's own event is handled here; all others, and this one on another kind of worker, go
// on to WorkerSkin.
void RoboticArmSkin::OnAnimationEvent(const engine::AnimationEvent& event)
{
    auto* arm = dynamic_cast<RoboticArm*>(worker.Get());
    if (arm && event.function == "OnPutOnBelt")
    {
        arm->OnPutOnBelt();
        return;
    }
    WorkerSkin::OnAnimationEvent(event);
}

} // namespace Quindle
