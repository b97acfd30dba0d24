// The advert floor: its look by the way it will be paid, its ring, and its payment.
#include "game/world/boosts/AdPriceFloor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/FillRenderer.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/services/ads/AdFloorPayment.h"
#include "game/world/kernel/World.h"
#include "game/world/player/Boss.h"

namespace Quindle
{

namespace
{
// Runs a price floor that is paid by standing on it until its ring is full. Init takes over the
// price, and InitFill draws the look that AdFloorPayment gives for it, again on each purchase or
// ticket event while the floor is spawned. TriggerEnter starts a tween sequence that ends in
// OnComplete, and TriggerExit kills it. SpotOf builds the same description for the look and for
// the payment, so both follow the floor's current fields. A successful payment sets isEnough,
// which stops further fills and payments.
AdFloorPayment::Spot SpotOf(const AdPriceFloor& floor)
{
    AdFloorPayment::Spot spot;
    spot.placement = floor.placement;
    spot.videoTicketTransferType = floor.videoTicketTransferType;
    spot.CostDiamond = floor.CostDiamond;
    // A price beyond the int range is capped before it is narrowed: 3,000,000,000 becomes
    // 2,147,483,647 instead of a wrapped value.
    spot.price = static_cast<int>(std::min<std::int64_t>(floor.price, INT32_MAX));
    return spot;
}
} // namespace

void AdPriceFloor::OnInit(PrefabPoolManager& ppm)
{
    PriceFloor::OnInit(ppm);
    // Kept in a member so that OnDeSpawn removes the same delegate that OnSpawn added.
    m_refresh = EventManager::EventDelegate::Bind<&AdPriceFloor::InitFill>(this);
}

void AdPriceFloor::OnSpawn(PrefabPoolManager& ppm)
{
    PriceFloor::OnSpawn(ppm);
    EventManager::Instance().AddEventListener(Constant::Event::OnPurchaseSuccess, m_refresh);
    EventManager::Instance().AddEventListener(Constant::Event::VideoTicketChange, m_refresh);
}

void AdPriceFloor::OnDeSpawn(PrefabPoolManager& ppm)
{
    EventManager::Instance().RemoveEventListener(Constant::Event::OnPurchaseSuccess, m_refresh);
    EventManager::Instance().RemoveEventListener(Constant::Event::VideoTicketChange, m_refresh);
    // Stops a fill that is still running, so it does not go on to OnComplete after the floor was
    // despawned.
    m_fill.Kill();
    PriceFloor::OnDeSpawn(ppm);
}

void AdPriceFloor::Init(const PriceFloorPoolTransform& config, const UnlockBuildingData& record)
{
    priceFloorPoolTransform = config;
    unlockBuildingData = record;
    unlockItemId = record.id;
    // A floor object can be used again after it was paid; with the old flag left set, TriggerEnter
    // would ignore the player.
    isEnough = false;
    SetAngle(0);
    if (engine::FillRenderer* ring = RenderFillpercentage.Get())
        ring->GetTransform().SetLocalScale({0.8f, 0.8f, 0.8f});
    // The layout's price is the diamond price here: no cash counter, no price factor and no puzzle gate.
    price = config.Price;
    paid = 0;
    // Has to follow the price assignment, because the diamond text is made from price.
    InitFill();
}

void AdPriceFloor::InitFill(const EventArgList&)
{
    const AdFloorPayment::Spot spot = SpotOf(*this);
    isCostDiamond = AdFloorPayment::IsCostDiamond(spot);
    const AdFloorPayment::Look look = AdFloorPayment::LookOf(spot);
    if (engine::FillRenderer* ring = RenderFillpercentage.Get()) ring->color = look.ring;
    if (engine::GameObject* d = diamondPlace.Get())
        d->SetActive(look.marker == AdFloorPayment::Marker::Diamond);
    if (engine::GameObject* a = AdPlace.Get()) a->SetActive(look.marker == AdFloorPayment::Marker::Ad);
    if (engine::GameObject* t = TicketPlace.Get())
        t->SetActive(look.marker == AdFloorPayment::Marker::Ticket);
    if (engine::TextRenderer2D* text = diamondText.Get()) text->text = std::to_string(spot.price);
}

void AdPriceFloor::SetAngle(float degrees)
{
    if (engine::FillRenderer* ring = RenderFillpercentage.Get())
        ring->GetMaterial().SetFloat(engine::FillRenderer::AngleProperty, degrees);
}

void AdPriceFloor::SetAdProcessBarActive(bool isTrue)
{
    if (engine::FillRenderer* ring = RenderFillpercentage.Get()) ring->GetGameObject().SetActive(isTrue);
    // The collider is switched with the ring, so a floor whose ring is hidden cannot be filled by
    // stepping on it.
    if (engine::Collider* c = GetComponent<engine::Collider>()) c->SetEnabled(isTrue);
}

void AdPriceFloor::TriggerEnter(engine::Collider& other)
{
    if (!Boss::Of(other) || isEnough) return;
    SetAngle(0);
    // m_fill may still hold the shrinking that TriggerExit started, which would pull the ring's
    // scale against the growing below.
    m_fill.Kill();
    engine::FillRenderer* ring = RenderFillpercentage.Get();
    const engine::Ref<AdPriceFloor> self(this);
    m_fill = engine::Tweens::Sequence();
    if (ring) m_fill.Append(engine::DOScale(ring->GetTransform(), 1, 0.5f));
    // Appended after the scaling, so a floor with a ring is paid after 0.5 + 1 = 1.5 seconds of
    // standing, and one without a ring after 1 second.
    m_fill.Append(engine::Tweens::Float(0, 360, 1,
                                        [self](float v)
                                        {
                                            if (AdPriceFloor* f = self.Get()) f->SetAngle(v);
                                        })
                      .SetEase(engine::Ease::Linear));
    m_fill.AppendCallback(
        [self]
        {
            if (AdPriceFloor* f = self.Get()) f->OnComplete();
        });
    m_fill.SetTarget(*this);
}

void AdPriceFloor::TriggerExit(engine::Collider& other)
{
    if (!Boss::Of(other)) return;
    // Leaving before the sequence ends cancels the payment, since OnComplete is called by its last
    // step.
    m_fill.Kill();
    if (engine::FillRenderer* ring = RenderFillpercentage.Get())
        m_fill = engine::Tweens::Sequence().Append(engine::DOScale(ring->GetTransform(), 0.8f, 0.5f));
    SetAngle(0);
}

void AdPriceFloor::OnComplete()
{
    if (isEnough) return;
    const engine::Ref<AdPriceFloor> self(this);
    // A payment that does not happen (no ticket, too few diamonds, an advert without its reward) leaves the
    // floor unpaid with its ring full; the player steps off and on again to retry.
    AdFloorPayment::Pay(
        SpotOf(*this),
        [self]
        {
            AdPriceFloor* f = self.Get();
            // The answer can come after the floor was destroyed, paid or recycled; in each case it
            // is dropped, so nothing is unlocked twice.
            if (!f || f->isEnough || f->recyled) return;
            f->isEnough = true;
            f->CheckCanCreateBuilding();
        },
        [self, home = worldRef()]
        {
            AdPriceFloor* f = self.Get();
            World* gm = home.Get();
            if (f && gm)
                if (Boss* boss = gm->boss()) boss->ThrowSomeDiamondsTo(f->GetTransform().GetPosition());
        });
}

} // namespace Quindle
