// The leaderboard's slot.
#include "game/meta/rank/RankSlot.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/FormBuilder.h"

namespace Quindle
{

using namespace FormLayout;

namespace
{
// Describes the leaderboard's entry to the main form and runs its one-time guide. Desc hands over
// Wanted as the test for showing the slot, and a build step that attaches this component with its
// hidden hand. GuideTo stores a flag that Wanted also reads, so the flag has to be set before the
// slot is refreshed. HandRoutine then waits for the slot to become active and points the hand,
// which a click on the slot hides again.
int MaxLevel()
{
    const UserProxy* u = ProxyManager::Get<UserProxy>();
    return u ? u->MaxLevel() : 1;
}

} // namespace

bool RankSlot::Wanted()
{
    const int max = MaxLevel();
    // Level 4 and up passes outright; level 3 passes only with the flag stored by GuideTo. Without
    // a UserProxy the level counts as 1, so the slot stays hidden.
    return max >= 4 || (max == 3 && ProxyManager::Settings().GetBool(GuidedRankKey));
}

MainFormSlotDesc RankSlot::Desc()
{
    MainFormSlotDesc desc;
    desc.name = SlotName;
    desc.place = MainFormPlace::MoreList;
    desc.row = 1;
    desc.icon = "crown";
    desc.label = TextId{54017};
    desc.top = Color::FromBytes(255, 214, 90);
    desc.bottom = Color::FromBytes(230, 160, 30);
    desc.shown = &RankSlot::Wanted;
    desc.build = [](MainFormSlot& slot)
    {
        GameObject& hand = B::Child(slot.GetGameObject(), "RankHand");
        B::Place(hand, B::Top, {12, -24}, {70, 70});
        B::Picture(hand, "Hand", "arrow_up", B::Centre, {0, 0}, {64, 64});
        hand.SetActive(false);
        slot.GetGameObject().AddComponent<RankSlot>().hand = &engine::ui::RectOf(hand);
    };
    desc.onClick = [](MainFormSlot& slot, int)
    {
        if (RankSlot* rank = slot.GetComponent<RankSlot>())
            if (engine::ui::RectTransform* hand = rank->hand.Get())
            {
                // The pointing tween is stopped before the hand is hidden, so that it does not go
                // on moving a hidden object.
                engine::Tweens::Kill(*hand);
                hand->GetGameObject().SetActive(false);
            }
        if (MainFormHost* host = slot.Host())
        {
            host->OpenOrSoon(RankForm);
            host->FoldList();
        }
        AnalyticsEvents::RecordLeaderboardEnterClick();
    };
    return desc;
}

void RankSlot::GuideTo()
{
    framework::SettingManager& settings = ProxyManager::Settings();
    if (settings.GetBool(GuidedRankKey)) return;
    settings.SetBool(GuidedRankKey, true);
    MainFormSlot* slot = GetComponent<MainFormSlot>();
    if (slot && slot->Host()) slot->Host()->PointAtList();
    // The routine holds a Ref rather than a bare this, as the slot may be destroyed while it
    // waits.
    if (slot && slot->Host()) slot->Host()->Run(HandRoutine(engine::Ref<RankSlot>(this)));
    if (slot) slot->Refresh();
}

engine::Routine RankSlot::HandRoutine(engine::Ref<RankSlot> self)
{
    while (self && !self->GetGameObject().ActiveInHierarchy())
        co_await engine::WaitForEndOfFrame{};
    if (self)
        if (engine::ui::RectTransform* h = self->hand.Get()) MainFormHost::PointHand(*h);
}

} // namespace Quindle
