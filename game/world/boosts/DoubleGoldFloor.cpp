// The double-revenue floor at the cash desks.
#include "game/world/boosts/DoubleGoldFloor.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/world/boosts/DoubleRevenueSlot.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/media/WorldLayers.h"
#include "game/world/media/WorldVisuals.h"

namespace Quindle
{

// Builds the whole floor in code and hands its ring and icons to the component. The ring lies at
// 0.03 over the pad's 0.02 and one sorting step higher, so the fill shows above the pad. The
// advert and ticket icons share one place, which works because RefreshIcons never shows both.
DoubleGoldFloor& DoubleGoldFloor::Build(engine::GameObject& parent, engine::Vector3 localPosition)
{
    engine::GameObject& root = WorldVisuals::Child(parent, "DoubleGoldFloor", localPosition);
    auto& floor = root.AddComponent<DoubleGoldFloor>();
    WorldVisuals::Flat(root, "Pad", "pad_double", {0, 0.02f, 0}, {1.7f, 1.7f}, WorldLayers::Decal, 0);
    floor.fill.ring = &WorldVisuals::FlatFill(root, "Fill", "ring_fill_gold", {0, 0.03f, 0}, {1.7f, 1.7f},
                                              WorldLayers::Decal, 1);
    engine::GameObject& ad = WorldVisuals::Child(root, "Ad", {0, 0.9f, 0});
    WorldVisuals::Billboard(ad, "Icon", "mark_ad", {}, {0.7f, 0.7f}, WorldLayers::Label, 0);
    floor.m_AdObj = &ad;
    engine::GameObject& ticket = WorldVisuals::Child(root, "Ticket", {0, 0.9f, 0});
    WorldVisuals::Billboard(ticket, "Icon", "mark_ticket", {}, {0.7f, 0.7f}, WorldLayers::Label, 0);
    floor.m_Ticketobj = &ticket;
    WorldVisuals::Box(root, {0, 0.5f, 0}, {1.4f, 1, 1.4f}, true);
    return floor;
}

void DoubleGoldFloor::Awake()
{
    // Bound once here and kept, so that OnEnable and OnDisable add and remove the same delegate
    // however often the floor is switched.
    m_ticketChange = EventManager::EventDelegate::Bind<&DoubleGoldFloor::RefreshIcons>(this);
}

void DoubleGoldFloor::OnEnable()
{
    const engine::Ref<DoubleGoldFloor> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    // The floor lies square to the building, whatever the desk it stands by.
    m_turnTimer = engine::Engine::Current()->Timers().Register(
        0.1f,
        [self]
        {
            DoubleGoldFloor* floor = self.Get();
            World* gm = floor ? WorldOf(*floor) : nullptr;
            if (floor && gm && gm->buildingRoot)
                floor->GetTransform().SetRotation(gm->buildingRoot->GetRotation());
        },
        options);
    // Ticket changes were not heard while the floor was disabled, so the icons are brought up to
    // date at once.
    RefreshIcons();
    fill.Reset();
    if (!m_listening)
        EventManager::Instance().AddEventListener(Constant::Event::VideoTicketChange, m_ticketChange);
    m_listening = true;
}

void DoubleGoldFloor::OnDisable()
{
    if (m_listening)
        EventManager::Instance().RemoveEventListener(Constant::Event::VideoTicketChange, m_ticketChange);
    m_listening = false;
    // A floor hidden within the first 0.1 seconds must not be turned afterwards, and a fill under
    // way must not complete on a disabled floor.
    if (m_turnTimer) m_turnTimer->Cancel();
    fill.Cancel();
}

void DoubleGoldFloor::RefreshIcons(const EventArgList&)
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    // There are three cases: one ticket or more shows the ticket; none shows the advert; none with
    // the first double revenue still to come shows neither.
    const bool tickets = user && user->VideoTicket() >= 1;
    if (engine::GameObject* t = m_Ticketobj.Get()) t->SetActive(tickets);
    if (engine::GameObject* a = m_AdObj.Get())
        a->SetActive(!tickets && !DoubleRevenueButton::isFirstDoubleRevenue());
}

void DoubleGoldFloor::Update()
{
    // The fill has no update of its own here and is driven by this call each frame.
    fill.Tick(engine::Time::DeltaTime());
}

void DoubleGoldFloor::OnTriggerEnter(engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag("Player")) return;
    const engine::Ref<DoubleGoldFloor> self(this);
    // The callback checks its reference again, as the floor may be gone when the fill ends.
    fill.Begin(this,
               [self]
               {
                   if (DoubleGoldFloor* floor = self.Get()) floor->Complete();
               });
}

void DoubleGoldFloor::OnTriggerExit(engine::Collider& other)
{
    if (other.GetGameObject().CompareTag("Player")) fill.Cancel();
    fill.Reset();
}

// Hands the full stand over to the main form's double-revenue button, which does the rest. Without
// a form or slot nothing follows; with a slot but no button the slot is only shown.
void DoubleGoldFloor::Complete()
{
    fill.Full();
    World* gm = WorldOf(*this);
    DoubleRevenueSlot* slot = DoubleRevenueSlot::Of(gm ? gm->mainform : nullptr);
    if (!slot) return;
    if (DoubleRevenueButton* button = slot->Button())
    {
        // The callback holds a reference to the world and not to this floor, since what it does is
        // hide the floors, this one among them.
        button->UseDoubleRevenue("frame", [world = engine::Ref<World>(gm)]
                                 { DoubleRevenueSlot::ShowDoubleGoldFloors(world.Get(), false); });
        // Read right after the request, so it keeps the button's state at that moment and isn't
        // updated by the callback.
        doubleRevenueButtonState = button->State();
    }
    slot->Show();
}

} // namespace Quindle
