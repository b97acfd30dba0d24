// The home land's proxy, its dialog, its slot, the start of its manager, its tutorial and its report.
#include "game/meta/homeland/HomeLandFeature.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/core/GameRegistry.h"
#include "game/core/GuideLinks.h"
#include "game/core/TestHookList.h"
#include "game/meta/homeland/HomeLandDialog.h"
#include "game/meta/homeland/HomeLandManager.h"
#include "game/meta/homeland/HomeLandProxy.h"
#include "game/meta/homeland/HomeLandSlot.h"
#include "game/meta/homeland/UIConversationStoryChoice.h"
#include "game/ui/MainFormSlots.h"
#include "game/world/PlayingWorld.h"
#include "game/world/kernel/WorldServices.h"

namespace Quindle
{

namespace
{
// After the rank in the left column's folding list.
constexpr int SlotOrder = 70;

// The tutorial's steps over the home land's form come from the tutorials.
void JoinTutorial(const GameRegistry& registry)
{
    const GuideLinks* links = registry.Find<GuideLinks>();
    HomeLandDialog::tutorial.ShowStep = links ? links->Find<void(int)>("home land step") : nullptr;
    HomeLandDialog::tutorial.CloseStep = links ? links->Find<void(int)>("home land step closed") : nullptr;
}

nlohmann::json Report(const World&)
{
    nlohmann::json out = nlohmann::json::object();
    if (const HomeLandProxy* land = HomeLandManager::Proxy())
    {
        const HomelandModel& m = land->Model();
        out["homeLand"] = {{"house", m.HouseItem.Level},
                           {"human", m.HumanItem.Level},
                           {"car", m.CarItem.Level},
                           {"starsSpent", m.TotalSpendStarCount}};
    }
    return out;
}
} // namespace

void HomeLandFeature::Register(GameRegistry& registry)
{
    registry.AddProxy<HomeLandProxy>();
    // It catches up its time away and keeps producing from here on.
    registry.At(StartupMoment::ProxiesReady, "home land", [] { HomeLandManager::Instance()->Init(); });
    registry.At(StartupMoment::ScenesRegistered, "home land tutorial", &JoinTutorial);
    registry.AddForm(UIFormType::HomeLandDialog, "HomeLandDialog#10083", &HomeLandDialog::BuildLayout);
    registry.Get<MainFormSlotList>().Add(SlotOrder, &HomeLandSlot::Desc);
    registry.Get<WorldServices>().reportEntries["rewards"].push_back(&Report);
    registry.Get<TestHookList>().Once(
        "conversation-story", TestHookGate::World, [] { return PlayingWorld() != nullptr; },
        []
        {
            engine::Log::Info("Test hook: the first floor's story plays");
            UIConversationStoryChoice::TryOpenUIConversationStory({}, 1, UIConversationStoryType::FirstEnter);
        });
}

} // namespace Quindle
