// The treasure box's slot.
#include "game/meta/treasurebox/TreasureBoxSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/meta/treasurebox/TreasureBoxButton.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/effects/LoopTweens.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldSeat.h"
#include "game/world/lines/LineKinds.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
// The button's two looks: dimmed under its time left while it counts down, a breathing golden ring once
// ready. It starts counting.
void Build(MainFormSlot& slot)
{
    // Describes the treasure box's slot and builds its two looks. Build makes the ring, the
    // dimming disc and the time bar, and hands them to a TreasureBoxButton whose SetCountingLook
    // switches between them. The hooks in Desc find that part on the slot: onClick passes taps on,
    // and onRefresh arms it. A slot without a button gets no part, which is why the hooks check
    // for null.
    engine::ui::Button* button = slot.Button();
    if (!button) return;
    GameObject& disc = button->GetGameObject();
    const float size = MainFormSlot::ButtonSize;
    // A golden disc just behind the button, seen as a ring round it.
    GameObject& holder =
        disc.GetTransform().GetParent() ? disc.GetTransform().GetParent()->GetGameObject() : disc;
    // The disc is 26 larger than the button, so 13 shows on each side, and a corner radius of half
    // its size makes it round.
    RoundedBox& ring =
        B::Box(holder, "Frame", B::Top, {0, 13}, {size + 26, size + 26}, Color::FromBytes(255, 236, 120),
               Color::FromBytes(255, 170, 40), (size + 26) / 2);
    ring.raycastTarget = false;
    ring.GetTransform().SetAsFirstSibling();
    auto& breathe = ring.GetGameObject().AddComponent<TweenScale>();
    breathe.startValue = 1;
    breathe.endValue = 1.08f;
    breathe.duration = 0.6f;
    breathe.ease = engine::Ease::InOutSine;
    // The ring is off while the dimming and the bar stay on, matching m_CanUseBox, which starts
    // false.
    ring.GetGameObject().SetActive(false);
    RoundedBox& dim = B::Box(disc, "CountDownBg", B::Centre, {0, 0}, {size, size},
                             Color(0.1f, 0.08f, 0.2f, 0.45f), Color(0.1f, 0.08f, 0.2f, 0.45f), size / 2);
    // The overlays take no raycasts, so a tap during the countdown still reaches the button and
    // OnClick can tell the time left.
    dim.raycastTarget = false;
    RoundedBox& bar = B::Box(disc, "CountDownBar", B::Bottom, {0, -6}, {size + 10, 50},
                             Color::FromBytes(70, 40, 120), Color::FromBytes(40, 20, 80), 25);
    bar.borderWidth = 4;
    bar.borderColor = Color::FromBytes(255, 255, 255);
    bar.raycastTarget = false;
    engine::ui::Text& count =
        B::Title(bar.GetGameObject(), "CountText", LabelText::None(), 36, B::Centre, {0, 2}, {size, 46});
    count.raycastTarget = false;
    // Reads 02:00 until BeginCountDown writes the manager's own time.
    count.SetText(TreasureBoxButton::CountDownText(120));
    // Added to the slot's object, not the disc, because the hooks look it up there. It is not
    // armed yet, so no countdown can start before the refs below are set.
    auto& part = slot.GetGameObject().AddComponent<TreasureBoxButton>();
    part.m_UIFrame = &ring.GetGameObject();
    part.m_CountDownBg = &dim.GetGameObject();
    part.m_CountDownBar = &bar.GetGameObject();
    part.m_CountText = &count;
}
} // namespace

MainFormSlotDesc TreasureBoxSlot::Desc()
{
    MainFormSlotDesc desc;
    desc.name = SlotName;
    desc.place = MainFormPlace::Left;
    desc.row = 2;
    desc.icon = "chest";
    desc.label = TextId{54026};
    desc.top = engine::Color::FromBytes(255, 190, 120);
    desc.bottom = engine::Color::FromBytes(220, 120, 50);
    desc.build = &Build;
    desc.onClick = [](MainFormSlot& slot, int)
    {
        if (TreasureBoxButton* part = slot.GetComponent<TreasureBoxButton>()) part->OnClick();
    };
    desc.onRefresh = [](MainFormSlot& slot)
    {
        if (TreasureBoxButton* part = slot.GetComponent<TreasureBoxButton>()) part->Arm(slot.IsShown());
    };
    desc.shown = []
    {
        // No user proxy counts as level 1 and hides the slot. A highest level of 2 also needs a
        // standing world with at least one clerk; from 3 on the slot shows even without a world.
        const UserProxy* u = ProxyManager::Get<UserProxy>();
        const int max = u ? u->MaxLevel() : 1;
        World* gm = WorldSeat::Standing();
        const bool clerk = gm && !LineKinds::Clerks(*gm).empty();
        return (max == 2 && clerk) || max > 2;
    };
    return desc;
}

} // namespace Quindle
