// The free cash gift in the world: its label, its ring, its payment and its leaving.
#include "game/meta/freecash/FreeCashPriceFloorGift.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/core/Constant.h"
#include "game/core/StringTool.h"
#include "game/economy/MathTool.h"
#include "game/meta/freecash/FreeCashGiftManager.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/kernel/World.h"
#include "game/world/player/ReceiveItem.h"

namespace Quindle
{

// Runs one gift from spawn to recycling: standing on it starts the ring, leaving stops it, and a
// full ring pays through FreeCashGiftManager. The unlock of its price floor ends it as well,
// without payment. Both endings share m_claimed, so whichever comes first shuts out the other. The
// saved record belongs to the manager, which is told about either ending.
void FreeCashPriceFloorGift::onInit(std::int64_t amount, int priceFloorId)
{
    PriceFloorId = priceFloorId;
    coin = amount;
    fill.Reset();
    if (engine::TextRenderer2D* t = freeCashText.Get())
    {
        t->GetGameObject().SetActive(true);
        t->text = StringTool::Prefixed("+", MathTool::TranslateNum(amount));
    }
}

void FreeCashPriceFloorGift::OnSpawn(PrefabPoolManager& ppm)
{
    RewardPropsItem::OnSpawn(ppm);
    // Units are pooled, so a reused one may still carry the claimed flag of its last life and
    // would then refuse to be taken.
    m_claimed = false;
    fill.Reset();
    m_unlock = EventManager::EventDelegate::Bind<&FreeCashPriceFloorGift::OnUnlockBuilding>(this);
    EventManager::Instance().AddEventListener(Constant::Event::OnUnlockAnItem, m_unlock);
}

void FreeCashPriceFloorGift::OnDeSpawn(PrefabPoolManager& ppm)
{
    // Pairs with OnSpawn: a gift back in the pool must not react to unlocks with the floor id of
    // its last life.
    EventManager::Instance().RemoveEventListener(Constant::Event::OnUnlockAnItem, m_unlock);
    fill.Cancel();
    fill.Release();
    RewardPropsItem::OnDeSpawn(ppm);
}

void FreeCashPriceFloorGift::OnUpdate(float delta)
{
    RewardPropsItem::OnUpdate(delta);
    fill.Tick(delta);
}

void FreeCashPriceFloorGift::OnUnlockBuilding(const EventArgList& args)
{
    if (args.empty() || m_claimed || IsLeaving()) return;
    // Other unlocks are ignored: a gift for floor 12 stays when item 13 is unlocked. The type is
    // checked first, before the argument is read as an int.
    if (!args[0].Is<int>() || args[0].AsInt() != PriceFloorId) return;
    m_claimed = true;
    DoRecycle();
    if (FreeCashGiftManager* manager = FreeCashGiftManager::Instance()) manager->ClaimFreeCash();
}

void FreeCashPriceFloorGift::TriggerEnter(engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag("Player") || IsLeaving() || m_claimed) return;
    // The ring fills over later frames, so its callback holds a Ref and does nothing if the gift
    // has gone by then.
    const engine::Ref<FreeCashPriceFloorGift> self(this);
    fill.Begin(this,
               [self]
               {
                   if (FreeCashPriceFloorGift* gift = self.Get()) gift->TriggerComplete();
               });
}

void FreeCashPriceFloorGift::TriggerExit(engine::Collider& other)
{
    if (other.GetGameObject().CompareTag("Player")) fill.Cancel();
    // After a claim the ring stays as TriggerComplete left it.
    if (!m_claimed) fill.Reset();
}

void FreeCashPriceFloorGift::TriggerComplete()
{
    if (m_claimed || IsLeaving()) return;
    // Set before anything else is called, so neither a second completion nor an unlock arriving
    // meanwhile can end the gift again.
    m_claimed = true;
    fill.Full();
    fill.Release();
    if (World* shown = world()) shown->StopBossMoving();
    // Paid and saved, with the gift's record gone, before a coin flies: a kill during the burst neither loses
    // the cash nor leaves the gift to be taken again.
    if (FreeCashGiftManager* manager = FreeCashGiftManager::Instance()) manager->PayGift(coin);
    // Read while the gift still stands in its place, before DoRecycle.
    const engine::Vector3 at = GetTransform().GetPosition();
    // The number of coins is fixed and says nothing about the amount, which PayGift has already
    // handled in full.
    for (int i = 0; i < CoinBurst; ++i)
    {
        // One random direction places the coin and a second, independent one turns it. Taking |y|
        // keeps coins from starting below the gift: {0.6, -0.8, 0} becomes an offset of {1.2, 1.6,
        // 0}.
        const engine::Vector3 r = engine::Random::OnUnitSphere();
        const engine::Vector3 s = engine::Random::OnUnitSphere();
        auto* c = UnitCreator::Instance().CreateUnit<ReceiveItem>(
            22001, nullptr, at + engine::Vector3{2 * r.x, 2 * std::fabs(r.y), 2 * r.z},
            {360 * s.x, 360 * s.y, 360 * s.z});
        // A coin that could not be made is skipped; the others still fly and the payment is
        // unaffected.
        if (c) c->FlyToPlayer();
    }
    DoRecycle();
}

} // namespace Quindle
