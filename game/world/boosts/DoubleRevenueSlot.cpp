// The double-revenue offer's slot.
#include "game/world/boosts/DoubleRevenueSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/stores/BaseStore.h"

namespace Quindle
{

// Places the offer's widget in the main form and runs its timetable: Show slides it in and starts
// a timer that slides it out after 30 seconds and frees it for another offer 60 seconds later.
// m_slidIn says where the widget stands, m_canShow whether an offer is allowed, and m_delayHide
// holds the timer of the current round. The cash desks' floors appear as the widget slides in and
// go when an offer passes unused. The button's End state closes the round through HideAndReset.
MainFormSlotDesc DoubleRevenueSlot::Desc()
{
    MainFormSlotDesc desc;
    desc.name = SlotName;
    desc.place = MainFormPlace::Right;
    desc.row = 2;
    desc.widget = [](engine::GameObject& parent, const MainFormSlotDesc& self) -> engine::ui::RectTransform&
    {
        DoubleRevenueButton& button =
            DoubleRevenueButton::Build(parent, {0.5f, 1}, {0, MainFormSlot::ColumnRowY(self.row) - 10});
        return engine::ui::RectOf(button.GetGameObject());
    };
    desc.startsHidden = true;
    desc.build = [](MainFormSlot& slot) { slot.GetGameObject().AddComponent<DoubleRevenueSlot>(); };
    desc.onInit = [](MainFormSlot& slot)
    {
        // m_slidIn starts out true, so this first reset passes SlideOut's guard and the widget
        // really is moved out and made inactive.
        if (DoubleRevenueSlot* d = slot.GetComponent<DoubleRevenueSlot>()) d->HideAndReset();
    };
    // Shown again where it stood: slid out (resting, or its offer gone by) it waits out of sight for its
    // next offer, rather than show at the edge where the slide left it.
    desc.onOpen = [](MainFormSlot& slot)
    {
        const DoubleRevenueSlot* d = slot.GetComponent<DoubleRevenueSlot>();
        slot.Show(ProxyManager::Settings().GetBool(Constant::Setting::HasUnlockedDoubleRevenue) && d &&
                  d->IsSlidIn());
    };
    // The offer's own widget takes the taps.
    desc.onClick = [](MainFormSlot& slot, int)
    {
        if (DoubleRevenueButton* b = slot.GetComponent<DoubleRevenueButton>()) b->OnClick();
    };
    return desc;
}

DoubleRevenueSlot* DoubleRevenueSlot::Of(WorldMainForm* form)
{
    return form ? form->SlotPart<DoubleRevenueSlot>() : nullptr;
}

DoubleRevenueSlot* DoubleRevenueSlot::OfWorld(const World* world)
{
    return world ? Of(world->mainform) : nullptr;
}

void DoubleRevenueSlot::ShowDoubleGoldFloors(const World* gm, bool show)
{
    if (!gm) return;
    for (SettlementClerk* clerk : LineKinds::Clerks(*gm))
        clerk->ShowOrHideDoubleGoldFloor(show);
    if (BaseStore* store = BaseStore::Of(gm)) store->ShowOrHideDoubleGoldFloor(show);
}

void DoubleRevenueSlot::Show()
{
    MainFormSlot* slot = Slot();
    if (!m_canShow || State() != DoubleRevenueButtonState::Start || !slot) return;
    slot->Show(true);
    SlideIn();
    // A timer already held means a round is under way, so showing again doesn't extend the half
    // minute.
    if (m_delayHide || !slot->Host()) return;
    const engine::Ref<DoubleRevenueSlot> self(this);
    MainFormHost* host = slot->Host();
    // Offered at 0 s, an unused widget leaves at 30 s and can be offered again from 90 s.
    m_delayHide = host->After(30,
                              [self, host]
                              {
                                  DoubleRevenueSlot* d = self.Get();
                                  if (!d) return;
                                  // A boost in progress keeps the widget in view; the timer handle
                                  // then stays set until the End state calls HideAndReset.
                                  if (!d->m_slidIn || d->State() == DoubleRevenueButtonState::Using) return;
                                  d->m_canShow = false;
                                  d->SlideOut();
                                  ShowDoubleGoldFloors(WorldOf(*d), false);
                                  d->m_delayHide = host->After(60,
                                                               [self]
                                                               {
                                                                   DoubleRevenueSlot* e = self.Get();
                                                                   if (!e) return;
                                                                   // The end of the rest allows an offer but doesn't
                                                                   // make one: the widget returns with the next call to
                                                                   // Show, which needs the handle cleared to start a
                                                                   // new round.
                                                                   e->m_canShow = true;
                                                                   if (e->m_delayHide)
                                                                       e->m_delayHide->Cancel();
                                                                   e->m_delayHide.reset();
                                                               });
                              });
}

void DoubleRevenueSlot::StartDoubleRevenue()
{
    // Goes straight to Using past UseDoubleRevenue, so no ticket or advert is asked for here; a
    // call while already Using changes nothing.
    if (DoubleRevenueButton* b = Button()) b->ChangeState(DoubleRevenueButtonState::Using);
}

void DoubleRevenueSlot::HideAndReset()
{
    // The cancel below may stop the rest's timer, whose callback would have allowed the next
    // offer, so that is done here.
    m_canShow = true;
    if (m_delayHide) m_delayHide->Cancel();
    m_delayHide.reset();
    SlideOut();
}

void DoubleRevenueSlot::SlideIn()
{
    MainFormSlot* slot = Slot();
    if (m_slidIn || !slot) return;
    // Set as the slide begins, so a second call during the 0.4 s neither restarts it nor records
    // the show twice.
    m_slidIn = true;
    slot->Show(true);
    ShowDoubleGoldFloors(WorldOf(*this), true);
    const bool first = ProxyManager::Settings().GetBool(FirstDoubleRevenueKey, true);
    // The floors and the button come up together, so a show is recorded for both, under the same
    // names UseDoubleRevenue takes as its source.
    AnalyticsEvents::RecordMultiplicityEarningShow("frame", first);
    AnalyticsEvents::RecordMultiplicityEarningShow("icon", first);
    MainFormHost::Slide(slot->Rect(), slot->Home() + engine::Vector2{MainFormSlot::SlideOffset, 0},
                        slot->Home(), 0.4f);
}

void DoubleRevenueSlot::SlideOut()
{
    MainFormSlot* slot = Slot();
    if (!m_slidIn || !slot) return;
    m_slidIn = false;
    const engine::Ref<engine::ui::RectTransform> ref(&slot->Rect());
    MainFormHost::Slide(slot->Rect(), slot->Home(),
                        slot->Home() + engine::Vector2{MainFormSlot::SlideOffset, 0}, 0.3f,
                        [ref]
                        {
                            // Made inactive when the slide ends, so the widget is seen leaving.
                            if (engine::ui::RectTransform* b = ref.Get()) b->GetGameObject().SetActive(false);
                        });
}

} // namespace Quindle
