// The tutorials' joins.
#include "game/startup/GuidesWiring.h"

#include "engine/app/RunReport.h"
#include "engine/ui/UIFactory.h"
#include "game/guides/newuser/NewUserGuideManager.h"
#include "game/guides/newuser/NewUserGuideUI.h"
#include "game/guides/task/TaskGuideHelper.h"
#include "game/guides/task/TaskGuideProxy.h"
#include "game/guides/task/UITaskGuide.h"
#include "game/guides/tips/GuideTip.h"
#include "game/match3/model/Match3Settings.h"
#include "game/meta/homeland/HomeLandDialog.h"
#include "game/meta/levelbutton/CandyGameButton.h"
#include "game/meta/rank/RankSlot.h"
#include "game/meta/signin/SignInV2Manger.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/level/GameManager.h"
#include <iterator>

#include <nlohmann/json.hpp>

namespace Quindle
{

// Hands callbacks to the tutorials and to the screens they point at: the new-user guide gets three
// through one Wiring, the home land dialog gets a pair that shows and closes a step, and the run
// report gets a section on the guides' progress. None of the lambdas captures anything. Each looks
// up the manager, form, slot or panel it needs when it is called, so nothing found at start-up is
// held on to, and most of these lookups end quietly when a link is missing.
void GuidesWiring::Join()
{
    NewUserGuideManager::Join();
    TaskGuideHelper::Join();
    NewUserGuideManager::Wiring wiring;
    wiring.showCandyGameGuide = []
    {
        // Manager, form and slot may each be absent; whichever link is missing, the guide shows
        // nothing.
        const GameManager* gm = GameManager::Instance();
        WorldMainForm* form = gm ? gm->mainform : nullptr;
        MainFormSlot* slot = form ? form->Slot(WorldMainForm::LevelButtonSlot) : nullptr;
        if (!slot) return;
        // The slot is shown ahead of the tip's check below, which wants the button active in the
        // hierarchy. It stays shown even if it carries no button.
        slot->Show(true);
        auto* button = slot->GetComponent<Pombrel::Game::Common::CandyGameButton>();
        if (!button) return;
        button->ShowGuideHand();
        // The tip darkens the world and the form round the level button; a tap on the button goes through.
        if (button->GetGameObject().ActiveInHierarchy())
            Pombrel::Game::Common::GuideTip::Create(form->FormRoot().GetGameObject(),
                                                    engine::ui::RectOf(button->GetGameObject()), "")
                .Open();
    };
    wiring.checkAutoShowSignDialog = [] { SignInV2Manger::Instance()->CheckAutoShowSignDialog(); };
    wiring.guideToRankBtn = []
    {
        const GameManager* gm = GameManager::Instance();
        WorldMainForm* form = gm ? gm->mainform : nullptr;
        // A missing slot and a slot without a RankSlot both leave `rank` null, and the call is
        // skipped.
        MainFormSlot* slot = form ? form->Slot(RankSlot::SlotName) : nullptr;
        if (RankSlot* rank = slot ? slot->GetComponent<RankSlot>() : nullptr) rank->GuideTo();
    };
    // The callbacks are moved out as one set, so each has to be assigned before this line.
    NewUserGuideManager::Wire(std::move(wiring));
    // The home land's tutorial: its steps lie over the home land's form, each ended by its own action there.
    HomeLandDialog::tutorial.ShowStep = [](int step)
    {
        using Show = void (*)();
        // Indexed from zero while the guides count from one: step 0 shows guide 1 and step 5 shows
        // guide 6. A step of -1 or 6 falls outside the table and shows nothing.
        static constexpr Show Steps[] = {
            &NewUserGuideUI::ShowHomelandGuide1, &NewUserGuideUI::ShowHomelandGuide2,
            &NewUserGuideUI::ShowHomelandGuide3, &NewUserGuideUI::ShowHomelandGuide4,
            &NewUserGuideUI::ShowHomelandGuide5, &NewUserGuideUI::ShowHomelandGuide6};
        if (step >= 0 && step < static_cast<int>(std::size(Steps))) Steps[step]();
    };
    HomeLandDialog::tutorial.CloseStep = [](int step)
    {
        NewUserGuideUI::CloseGuide(step, NewUserGuideUI::HomeLandDimen, NewUserGuideUI::HomeLandNextDimen,
                                   false);
    };
    // The run report: the new-user guide's steps, whether the level button's hand has shown, the task shown.
    static const bool reported = []
    {
        // Runs inside the initialiser of a function static, so the section is added once however
        // often Join is called; the assignments above are made again each time.
        engine::RunReport::AddSection(
            "guides",
            []
            {
                nlohmann::json out;
                out["step"] = NewUserGuideManager::currentGuideIndex();
                out["stepsReached"] = NewUserGuideManager::StepsReached();
                // Starts as an array, so with no guide started the report holds an empty list and
                // not null.
                nlohmann::json started = nlohmann::json::array();
                for (const NewUserGuideManager::Started& g : NewUserGuideManager::GuidesStarted())
                    started.push_back({{"pad", g.unlockId}, {"floor", g.level}, {"guide", g.guide}});
                out["unlockGuides"] = started;
                // An unset value reads as 0 and is reported as false.
                out["levelButtonHand"] =
                    Pombrel::Core::Match3Settings::GetInt("DisplayThreeMatchEntrance", 0) > 0;
                // Instance() is reached only when a helper already exists. With no helper, no
                // panel or no task on show, the "task" key is left out.
                if (TaskGuideHelper::HasInstance())
                    if (const UITaskGuide* panel = TaskGuideHelper::Instance()->panel.Get();
                        panel && panel->Shown())
                        out["task"] = {{"id", panel->Shown()->TaskId},
                                       {"type", panel->Shown()->TaskType},
                                       {"done", panel->Shown()->ShowDoneNum},
                                       {"need", panel->Shown()->ShowNeedNum}};
                if (const TaskGuideProxy* proxy = TaskGuideProxy::Get())
                {
                    // Counts the entries marked done: three tasks with two done give 2. Without
                    // the proxy the key is absent, which tells "not known" from 0.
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
