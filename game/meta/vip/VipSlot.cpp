// The VIP offer's slot: its day's countdown, the trigger on the third floor and the automatic offer.
#include "game/meta/vip/VipSlot.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/ProxyManager.h"
#include "game/core/TimeTool.h"
#include "game/core/UIFormType.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/economy/UserProxy.h"
#include "game/meta/signin/SignInSlot.h"
#include "game/meta/vip/VipEntrance.h"
#include "game/services/ABTestManager.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/purchases/IAPManager.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
// Drives the VIP button through the hooks in its slot description: building adds the component and
// its countdown, set-up makes it listen, and the first opening schedules the automatic offer. Init
// is the one place that decides whether the button shows; it runs after that opening, after a
// purchase and when the trigger floor is bought. The offer's day itself is kept in the settings
// through VipEntrance, while the component holds only a copy of the start time, from which Update
// counts down.
int MaxLevel()
{
    const UserProxy* u = ProxyManager::Get<UserProxy>();
    return u ? u->MaxLevel() : 1;
}

// Without user data the level counts as 1, which neither starts the offer's day nor passes the VIP
// offer's level test.
int CurrentLevel()
{
    const UserProxy* u = ProxyManager::Get<UserProxy>();
    return u ? u->Level() : 1;
}

// The whole text must be a number: "12x" and empty text both give ok = false, and the caller then
// offers nothing.
std::int64_t ReadSeconds(const std::string& text, bool& ok)
{
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    ok = ec == std::errc() && end == text.data() + text.size();
    return value;
}

// The day's countdown in a pill across the foot of the crown.
void Build(MainFormSlot& slot)
{
    // Added before the button is asked for, so the slot's hooks find the component even when there
    // is no button to carry a countdown.
    auto& part = slot.GetGameObject().AddComponent<VipSlot>();
    engine::ui::Button* button = slot.Button();
    if (!button) return;
    const float size = MainFormSlot::ButtonSize;
    RoundedBox& bar = B::Box(button->GetGameObject(), "CountDownBar", B::Bottom, {0, -6}, {size + 30, 50},
                             Color::FromBytes(200, 40, 60), Color::FromBytes(150, 20, 40), 25);
    bar.borderWidth = 4;
    bar.borderColor = Color::FromBytes(255, 255, 255);
    bar.raycastTarget = false;
    engine::ui::Text& count =
        B::Title(bar.GetGameObject(), "CountText", LabelText::None(), 32, B::Centre, {0, 2}, {size + 20, 46});
    count.raycastTarget = false;
    B::FitOneLine(count);
    part.countText = &count;
}
} // namespace

struct VipSlotSpec
{
    // The first opening's offer waits for the other slots' openings: the daily sign-in, when it opens by
    // itself, goes first and the VIP offer waits for another day.
    static void Open(MainFormSlot& slot)
    {
        VipSlot* vip = slot.GetComponent<VipSlot>();
        // Only the first opening goes on; later ones stop at m_opened. A slot without a host is
        // not marked, so a later opening can still try.
        if (!vip || vip->m_opened || !slot.Host()) return;
        vip->m_opened = true;
        // The delayed call holds a Ref and asks it again when it runs, since the component may
        // have been destroyed in between.
        const engine::Ref<VipSlot> self(vip);
        slot.Host()->After(0,
                           [self]
                           {
                               VipSlot* v = self.Get();
                               if (!v) return;
                               if (!SignInSlot::OpenedByItself()) VipSlot::OfferRule();
                               // The flag alone does not show the button: Init checks the day and
                               // the VIP status again.
                               if (MaxLevel() > 2 && ProxyManager::Settings().GetBool(VipEntrance::ShowKey))
                                   v->Init();
                           });
    }
};

MainFormSlotDesc VipSlot::Desc()
{
    MainFormSlotDesc desc;
    desc.name = SlotName;
    desc.place = MainFormPlace::Right;
    desc.row = 4;
    desc.icon = "crown";
    desc.label = TextId{52033};
    desc.top = engine::Color::FromBytes(255, 214, 90);
    desc.bottom = engine::Color::FromBytes(200, 120, 20);
    desc.startsHidden = true;
    desc.build = &Build;
    // It listens while hidden too: a purchase or the third floor's pad may show it.
    desc.onInit = [](MainFormSlot& slot)
    {
        if (VipSlot* vip = slot.GetComponent<VipSlot>()) vip->Listen();
    };
    desc.onOpen = &VipSlotSpec::Open;
    desc.onClick = [](MainFormSlot& slot, int)
    {
        if (VipSlot* vip = slot.GetComponent<VipSlot>()) vip->OnClick();
    };
    return desc;
}

// The guard keeps a repeated set-up from registering the two handlers twice, which would run them
// twice for one event.
void VipSlot::Listen()
{
    if (m_listening) return;
    m_listening = true;
    EventManager& events = EventManager::Instance();
    // Init reads no arguments and simply decides anew, so a purchase that makes the player a full
    // VIP hides the button.
    events.AddEventListener(Constant::Event::OnPurchaseSuccess,
                            EventManager::EventDelegate::Bind<&VipSlot::Init>(this));
    events.AddEventListener(Constant::Event::OnUnlockAnItem,
                            EventManager::EventDelegate::Bind<&VipSlot::OnUnlockAnItem>(this));
}

void VipSlot::OnDestroy()
{
    // The event manager may already be gone at shutdown, so it is asked for only while it exists.
    if (!m_listening || !EventManager::HasInstance()) return;
    EventManager& events = EventManager::Instance();
    events.RemoveEventListener(Constant::Event::OnPurchaseSuccess,
                               EventManager::EventDelegate::Bind<&VipSlot::Init>(this));
    events.RemoveEventListener(Constant::Event::OnUnlockAnItem,
                               EventManager::EventDelegate::Bind<&VipSlot::OnUnlockAnItem>(this));
}

void VipSlot::Init(const EventArgList&)
{
    MainFormSlot* slot = GetComponent<MainFormSlot>();
    const std::int64_t now = TimeTool::GetNowSeconds();
    const bool show = VipEntrance::Check(now);
    // Read after Check, which has just found the start readable if the button is to show; hidden,
    // the time is reset to 0.
    timestamp = show ? VipEntrance::StoredStart().value_or(0) : 0;
    if (slot) slot->Show(show);
    // Fills the countdown at once instead of a frame later. It must follow Show, because Update
    // does nothing while the object is inactive.
    if (show) Update();
}

void VipSlot::Update()
{
    if (!GetGameObject().ActiveInHierarchy()) return;
    const std::int64_t remaining = VipEntrance::Remaining(timestamp, TimeTool::GetNowSeconds());
    // Zero seconds left are still drawn as "00m 00s"; only below that does the day end and the
    // button hide.
    if (remaining < 0)
    {
        VipEntrance::End();
        if (MainFormSlot* slot = GetComponent<MainFormSlot>()) slot->Show(false);
        return;
    }
    if (engine::ui::Text* t = countText.Get()) t->SetText(VipEntrance::CountDownText(remaining));
}

void VipSlot::OnClick()
{
    // Set before the form opens, because the dialog records its impression while it is being made.
    IAPManager::vip_source_type = FromEntrance;
    UIComponentExtend::OpenIfBuilt(VipForm);
}

// The offer's day starts when the third floor's second line is bought.
void VipSlot::OnUnlockAnItem(const EventArgList& args)
{
    // The empty test must come first, as it protects the read of args[0]. Both the floor and the
    // current level have to match, so other unlocks leave a running day alone.
    if (args.empty() || args[0].AsInt() != VipEntrance::TriggerFloor ||
        CurrentLevel() != VipEntrance::TriggerLevel)
        return;
    VipEntrance::Start(TimeTool::GetNowSeconds());
    Init();
}

// Chooses between two offers, each with its own stored time of last showing. The overseer pack
// comes up only for a player who has a mega overseer, has not bought the pack yet and is in the
// test that offers it; everyone else falls under the VIP branch.
bool VipSlot::OfferRule()
{
    framework::SettingManager& settings = ProxyManager::Settings();
    const RecruitmentProxy* recruitment = ProxyManager::Get<RecruitmentProxy>();
    const bool noMega = !recruitment || recruitment->IAPMegaOverseerNum() < 1;
    const std::int64_t now = TimeTool::GetNowSeconds();
    if (noMega || IAPManager::HasRepurchaseOverseer() || !ABTestManager::HasOverseerRepurchase())
    {
        if (CPAdManager::isFullVip() || CurrentLevel() < 2) return false;
        bool ok = false;
        // With nothing stored the last offer counts as time 0, so the first one is due at once.
        const std::int64_t last = ReadSeconds(settings.GetString(VipIntervalKey, "0"), ok);
        // Six hours must have passed while the offer's flag is set, otherwise a day. After an
        // offer at 100000, the next can come at 121601 with the flag and at 186401 without it.
        const std::int64_t gap = settings.GetBool(VipEntrance::ShowKey) ? 21600 : 86400;
        if (!ok || now - last <= gap) return false;
        IAPManager::vip_source_type = FromAutomaticOffer;
        UIComponentExtend::OpenIfBuilt(VipForm);
        settings.SetString(VipIntervalKey, std::to_string(now));
        return true;
    }
    // Once a day the owner of mega overseers is offered the pack that makes them faster instead.
    bool ok = false;
    const std::int64_t last = ReadSeconds(settings.GetString(RepurchaseIntervalKey, "0"), ok);
    // At least 86401 seconds is the same bound as "more than 86400" in the VIP branch.
    if (!ok || now - last < 86401) return false;
    UIComponentExtend::OpenIfBuilt(UIFormType::OverseerRepurchaseDialog);
    settings.SetString(RepurchaseIntervalKey, std::to_string(now));
    // False even though a dialog was asked for, since true is kept for the VIP offer.
    return false;
}

} // namespace Quindle
