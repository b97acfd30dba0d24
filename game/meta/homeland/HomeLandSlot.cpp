// The home land's slot.
#include "game/meta/homeland/HomeLandSlot.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/services/ABTestManager.h"
#include "game/ui/FormBuilder.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
// Describes the home land's entry in the main screen as a set of callbacks. The build step creates
// a hidden badge, opening decides by the experiment whether the slot shows and schedules the
// wobble, and a click hides the badge and opens the form. The callbacks share no pointer: NewBadge
// looks the badge up by the child name "New", so that name must stay the same here and in the
// build step.
engine::ui::RectTransform* NewBadge(MainFormSlot& slot)
{
    engine::Transform* badge = slot.GetTransform().Find("New");
    return badge ? &engine::ui::RectOf(badge->GetGameObject()) : nullptr;
}

void Wobble(const engine::Ref<engine::ui::RectTransform>& ref)
{
    // The call comes from a delayed callback, so the badge may be gone by now.
    engine::ui::RectTransform* b = ref.Get();
    if (!b) return;
    engine::Sequence seq = engine::Tweens::Sequence();
    for (int i = 0; i < 2; ++i)
    {
        // Two passes of two turns at 0.2 seconds each make 0.8 seconds in all. The last turn ends
        // at -15 degrees, which is why the callback after it sets the angle back to 0.
        seq.Append(engine::DOLocalRotate(*b, {0, 0, 15}, 0.2f));
        seq.Append(engine::DOLocalRotate(*b, {0, 0, -15}, 0.2f));
    }
    seq.AppendCallback(
        [ref]
        {
            if (engine::ui::RectTransform* x = ref.Get()) x->SetLocalEulerAngles({0, 0, 0});
        });
    seq.SetTarget(*b);
}
} // namespace

MainFormSlotDesc HomeLandSlot::Desc()
{
    MainFormSlotDesc desc;
    desc.name = SlotName;
    desc.place = MainFormPlace::MoreList;
    desc.row = 2;
    desc.icon = "heart";
    desc.label = TextId{54018};
    desc.top = Color::FromBytes(255, 150, 190);
    desc.bottom = Color::FromBytes(230, 80, 140);
    desc.build = [](MainFormSlot& slot)
    {
        GameObject& badge = B::Child(slot.GetGameObject(), "New");
        B::Place(badge, B::Top, {56, -6}, {36, 36});
        RoundedBox& dot = badge.AddComponent<RoundedBox>();
        dot.color = Color::FromBytes(236, 60, 60);
        // Half of the 36 wide box, which makes the dot a full circle.
        dot.radius = 18;
        dot.raycastTarget = false;
        badge.SetActive(false);
    };
    desc.onOpen = [](MainFormSlot& slot)
    {
        slot.Show(ABTestManager::IsV320Homeland());
        if (engine::ui::RectTransform* badge = NewBadge(slot); badge && slot.Host())
        {
            // The delayed call holds a Ref, not the raw pointer, because the badge can be
            // destroyed before the delay is over.
            const engine::Ref<engine::ui::RectTransform> ref(badge);
            slot.Host()->After(
                4, [ref] { Wobble(ref); }, true);
        }
    };
    desc.onClick = [](MainFormSlot& slot, int)
    {
        if (engine::ui::RectTransform* badge = NewBadge(slot)) badge->GetGameObject().SetActive(false);
        if (slot.Host()) slot.Host()->OpenOrSoon(HomeLandForm);
    };
    return desc;
}

} // namespace Quindle
