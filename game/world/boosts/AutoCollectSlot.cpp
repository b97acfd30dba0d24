// The automatic cash collecting's slot.
#include "game/world/boosts/AutoCollectSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/core/ProxyManager.h"
#include "game/services/ABTestManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/kernel/RewardedPropsManager.h"
#include "game/world/kernel/WorldMainForm.h"

namespace Quindle
{

// Describes a slot of the main screen and drives what belongs to it: a countdown button that
// slides in and out, and an offer created on demand. The build step adds this component and its
// timer to the slot's object, and the init step puts the button away. ShowCountDown and
// HideCountDown share m_shown, so repeating either does nothing. ShowOffer counts its showings in
// a stored setting, which EnterNewLevel sets back to zero.
MainFormSlotDesc AutoCollectSlot::Desc()
{
    MainFormSlotDesc desc;
    desc.name = SlotName;
    desc.place = MainFormPlace::Right;
    desc.row = 3;
    desc.icon = "coin";
    desc.label = TextId{54015};
    desc.top = engine::Color::FromBytes(150, 230, 120);
    desc.bottom = engine::Color::FromBytes(60, 170, 70);
    desc.startsHidden = true;
    desc.build = [](MainFormSlot& slot)
    {
        auto& part = slot.GetGameObject().AddComponent<AutoCollectSlot>();
        auto& timer = slot.GetGameObject().AddComponent<AutoCollectCountDown>();
        if (engine::Transform* name = slot.GetTransform().Find("Name"))
            timer.m_CountText = name->GetGameObject().GetComponent<engine::ui::Text>();
        part.m_timer = &timer;
    };
    desc.onInit = [](MainFormSlot& slot)
    {
        if (AutoCollectSlot* part = slot.GetComponent<AutoCollectSlot>())
        {
            // HideCountDown returns at once while m_shown is false, its starting value, so the
            // flag is raised first to let the hiding run.
            part->m_shown = true;
            part->HideCountDown();
        }
    };
    // The button only counts the collecting's time down.
    desc.onClick = [](MainFormSlot&, int) {};
    return desc;
}

AutoCollectSlot* AutoCollectSlot::Of(WorldMainForm* form)
{
    return form ? form->SlotPart<AutoCollectSlot>() : nullptr;
}

void AutoCollectSlot::ShowOffer()
{
    // An offer still held in m_offer also ends the call, before the count is raised, so two offers
    // do not overlap.
    MainFormSlot* slot = Slot();
    // The offer's panel is a feature of its own; without its template there is nothing to show.
    if (!slot || !slot->Host() || !ABTestManager::IsPartOfRewardPropsCanShow() ||
        !engine::Templates::Exists(AutoCollectCashUI::TemplatePath) || m_offer)
        return;
    framework::SettingManager& settings = ProxyManager::Settings();
    // Raised before it is read below, so the first showing of a level is reported and passed on as
    // 1, the second as 2.
    settings.SetInt(ShowTimeKey, settings.GetInt(ShowTimeKey, 0) + 1);
    AnalyticsEvents::RecordAutoCollectShow(settings.GetInt(ShowTimeKey, 0));
    engine::GameObject* go = engine::Instantiate(AutoCollectCashUI::TemplatePath, &slot->Host()->FormRoot());
    AutoCollectCashUI* offer = go ? go->GetComponent<AutoCollectCashUI>() : nullptr;
    if (!offer) return;
    m_offer = offer;
    offer->Init(settings.GetInt(ShowTimeKey, 0));
}

void AutoCollectSlot::ShowCountDown()
{
    MainFormSlot* slot = Slot();
    if (m_shown || !slot) return;
    m_shown = true;
    // HideCountDown's slide ends by deactivating the button's object, so it has to be shown again
    // before it slides in.
    slot->Show(true);
    if (AutoCollectCountDown* timer = m_timer.Get())
        if (RewardedPropsManager* props = RewardedPropsManager::Instance())
            timer->Init(props->GetTimeForType(RewardedPropsEventType::AutoCollectMoney));
    // Start and end are measured from Home and not from the button's present place, so repeated
    // slides do not add up to a drift.
    MainFormHost::Slide(slot->Rect(), slot->Home() + engine::Vector2{MainFormSlot::SlideOffset, 0},
                        slot->Home(), 0.4f);
}

void AutoCollectSlot::HideCountDown()
{
    MainFormSlot* slot = Slot();
    if (!m_shown || !slot) return;
    m_shown = false;
    // The slide goes on after this method returns, so its end callback holds a Ref and checks that
    // the button still exists.
    const engine::Ref<engine::ui::RectTransform> ref(&slot->Rect());
    MainFormHost::Slide(slot->Rect(), slot->Home(),
                        slot->Home() + engine::Vector2{MainFormSlot::SlideOffset, 0}, 0.3f,
                        [ref]
                        {
                            if (engine::ui::RectTransform* b = ref.Get()) b->GetGameObject().SetActive(false);
                        });
}

void AutoCollectSlot::EnterNewLevel()
{
    ProxyManager::Settings().SetInt(ShowTimeKey, 0);
    HideCountDown();
}

} // namespace Quindle
