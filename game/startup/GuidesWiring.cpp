// The tutorials' joins.
#include "game/startup/GuidesWiring.h"

#include "engine/app/RunReport.h"
#include "game/guides/newuser/NewUserGuideManager.h"
#include "game/guides/task/TaskGuideHelper.h"
#include "game/guides/task/TaskGuideProxy.h"
#include "game/guides/task/UITaskGuide.h"
#include "game/match3/levels/Match3Settings.h"
#include "game/meta/levelbutton/CandyGameButton.h"
#include "game/world/GameManager.h"
#include "game/world/WorldMainForm.h"
#include <nlohmann/json.hpp>

namespace Quindle
{

void GuidesWiring::Join()
{
    NewUserGuideManager::Join();
    TaskGuideHelper::Join();
    NewUserGuideManager::Wiring wiring;
    wiring.showCandyGameGuide = []
    {
        const GameManager* gm = GameManager::Instance();
        WorldMainForm* form = gm ? gm->mainform : nullptr;
        MainFormSlot* slot = form ? form->Slot(WorldMainForm::LevelButtonSlot) : nullptr;
        if (!slot) return;
        slot->Show(true);
        if (auto* button = slot->GetComponent<Pombrel::Game::Common::CandyGameButton>())
            button->ShowGuideHand();
    };
    NewUserGuideManager::Wire(std::move(wiring));
    // The run report: the new-user guide's steps, whether the level button's hand has shown, the task shown.
    static const bool reported = []
    {
        engine::RunReport::AddSection(
            "guides",
            []
            {
                nlohmann::json out;
                out["step"] = NewUserGuideManager::currentGuideIndex();
                out["stepsReached"] = NewUserGuideManager::StepsReached();
                out["levelButtonHand"] =
                    Pombrel::Core::Match3Settings::GetInt("DisplayThreeMatchEntrance", 0) > 0;
                if (TaskGuideHelper::HasInstance())
                    if (const UITaskGuide* panel = TaskGuideHelper::Instance()->panel.Get();
                        panel && panel->Shown())
                        out["task"] = {{"id", panel->Shown()->TaskId},
                                       {"type", panel->Shown()->TaskType},
                                       {"done", panel->Shown()->ShowDoneNum},
                                       {"need", panel->Shown()->ShowNeedNum}};
                if (const TaskGuideProxy* proxy = TaskGuideProxy::Get())
                {
                    int claimed = 0;
                    for (const TaskGuideData& d : proxy->taskGuideModel().TaskGuideDataList)
                        claimed += d.IsDone ? 1 : 0;
                    out["tasksFinished"] = claimed;
                }
                return out;
            });
        return true;
    }();
    (void)reported;
}

} // namespace Quindle
