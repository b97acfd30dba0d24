// The props button.
#include "game/meta/props/PropsButton.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/meta/props/PropsProxy.h"
#include "game/meta/props/forms/UIProps.h"
#include "game/ui/FormBuilder.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldSeat.h"

namespace Quindle
{

// Describes the props button as a slot of the main screen and runs the hand that guides the player
// to it. The slot's shown and badge callbacks read saved settings and the pending guides of
// UIProps afresh at each call, so a change in either appears only once the slot is refreshed.
// ShowGuide starts the hand when a guide is waiting; Click hands the waiting guides to the props
// screen, stops the hand and refreshes the slot.
MainFormSlotDesc PropsButton::Desc()
{
    MainFormSlotDesc desc;
    desc.name = SlotName;
    desc.place = MainFormPlace::MoreList;
    desc.row = 3;
    desc.icon = "star";
    desc.label = TextId{54019};
    desc.top = engine::Color::FromBytes(170, 150, 255);
    desc.bottom = engine::Color::FromBytes(110, 80, 220);
    desc.shown = []
    {
        // Without a user proxy the level counts as 1, so only the treasure box flag can show the
        // button.
        const UserProxy* u = ProxyManager::Get<UserProxy>();
        return (u ? u->MaxLevel() : 1) >= 3 || ProxyManager::Settings().GetBool(UsedTreasureBoxKey);
    };
    // Lit while something came in or can be upgraded, or a guide waits behind the button.
    desc.badge = []
    { return ProxyManager::Settings().GetBool(PropsProxy::RedDotKey) || !UIProps::PendingGuides().empty(); };
    desc.build = [](MainFormSlot& slot)
    {
        using B = FormBuilder;
        engine::GameObject& hand = B::Child(slot.GetGameObject(), "GuideHand");
        B::Place(hand, B::Top, {23, -23}, {90, 90});
        B::Picture(hand, "Hand", "hand", B::Centre, {0, 0}, {90, 90});
        hand.SetActive(false);
        slot.GetGameObject().AddComponent<PropsButtonHand>().hand = &engine::ui::RectOf(hand);
    };
    desc.onClick = [](MainFormSlot& slot, int) { Click(slot); };
    return desc;
}

void PropsButton::ShowGuide()
{
    World* gm = WorldSeat::Standing();
    WorldMainForm* form = gm ? gm->mainform : nullptr;
    // Guides must be queued before this call, since with none pending it does nothing.
    if (!form || UIProps::PendingGuides().empty()) return;
    form->RefreshSlot(SlotName);
    // A hand that already points is left alone, so repeated calls don't restart its swing.
    if (PropsButtonHand* part = form->SlotPart<PropsButtonHand>(); part && !part->Pointing())
    {
        form->PointAtList();
        part->Point();
    }
}

bool PropsButtonHand::Pointing() const
{
    const engine::ui::RectTransform* h = hand.Get();
    return h && h->GetGameObject().ActiveSelf();
}

void PropsButtonHand::Point()
{
    engine::ui::RectTransform* h = hand.Get();
    if (!h) return;
    // Seen once the "more" list has folded the button out.
    h->GetGameObject().SetActive(true);
    // Ends any earlier swing and puts the hand back at its start, as the new tween loops without
    // end and would otherwise run alongside the old one. Each leg takes 0.5 s.
    engine::Tweens::Kill(*h);
    h->SetAnchoredPosition({23, -23});
    engine::DOAnchorPos(*h, {9, -9}, 0.5f)
        .SetEase(engine::Ease::InSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(*h);
}

void PropsButtonHand::Hide()
{
    if (engine::ui::RectTransform* h = hand.Get())
    {
        engine::Tweens::Kill(*h);
        h->GetGameObject().SetActive(false);
    }
}

void PropsButton::Click(MainFormSlot& slot)
{
    // Only while the player walks the world (not during a tour or a level's end).
    const auto* form = dynamic_cast<const WorldMainForm*>(slot.Host());
    // Returns before the guides are taken, so a tap at the wrong moment leaves them waiting.
    if (const World* gm = form ? form->world() : nullptr; gm && gm->gameState() != GameState::Playing) return;
    std::vector<PropsGuide> guides;
    // The swap empties the pending list, so each guide is handed over once and the refresh below
    // finds none waiting.
    guides.swap(UIProps::PendingGuides());
    UIProps::Show(std::move(guides));
    if (PropsButtonHand* part = slot.GetComponent<PropsButtonHand>()) part->Hide();
    slot.Refresh();
}

} // namespace Quindle
