// The tutorials' proxy, forms, slot and joins: what they point at in the features they know only by name.
#include "game/guides/GuidesFeature.h"

#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/app/RunReport.h"
#include "engine/core/Log.h"
#include "engine/ui/UIFactory.h"
#include "game/core/GameRegistry.h"
#include "game/core/GuideLinks.h"
#include "game/core/TestHookList.h"
#include "game/guides/CandyGuideManager.h"
#include "game/guides/hints/FeatureHintPanel.h"
#include "game/guides/newuser/NewUserGuideManager.h"
#include "game/guides/newuser/NewUserGuideUI.h"
#include "game/guides/newuser/UINormalGuide.h"
#include "game/guides/newuser/UIOrderClientGuide.h"
#include "game/guides/newuser/VideoTicketGuideDialog.h"
#include "game/guides/task/TaskGuideHelper.h"
#include "game/guides/task/TaskGuideProxy.h"
#include "game/guides/task/UITaskGuide.h"
#include "game/guides/tips/GuideTip.h"
#include "game/guides/treasure/GuideTreasureBox.h"
#include "game/match3/model/Match3Settings.h"
#include "game/ui/MainFormSlots.h"
#include "game/world/PlayingWorld.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldSeat.h"
#include "game/world/kernel/WorldServices.h"

namespace Quindle
{

namespace
{
// The task guide's panel stands after the sign-in and the VIP offer among the main screen's slots.
constexpr int TaskSlotOrder = 150;

// The tutorials' hint panels, as the world's screens ask for them.
class GuidesServed final : public GuidePort
{
public:
    engine::Transform* BuildPanel(int assetId, engine::Transform& parent) override
    {
        FeatureHintPanel* panel = FeatureHintPanel::CreateUnder(assetId, parent.GetGameObject());
        return panel ? &panel->GetTransform() : nullptr;
    }
    void HidePanelMask(engine::Transform& panel) override
    {
        if (auto* hint = panel.GetGameObject().GetComponent<FeatureHintPanel>()) hint->HideMask();
    }
};

// The run report: the new-user guide's steps, whether the level button's hand has shown, the task shown.
nlohmann::json Report()
{
    nlohmann::json out;
    out["step"] = NewUserGuideManager::currentGuideIndex();
    out["stepsReached"] = NewUserGuideManager::StepsReached();
    nlohmann::json started = nlohmann::json::array();
    for (const NewUserGuideManager::Started& g : NewUserGuideManager::GuidesStarted())
        started.push_back({{"pad", g.unlockId}, {"floor", g.level}, {"guide", g.guide}});
    out["unlockGuides"] = started;
    out["levelButtonHand"] = Pombrel::Core::Match3Settings::GetInt("DisplayThreeMatchEntrance", 0) > 0;
    if (TaskGuideHelper::HasInstance())
        if (const UITaskGuide* panel = TaskGuideHelper::Instance()->panel.Get(); panel && panel->Shown())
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
}

// The tutorials join what they point at, once every feature has said what it offers them.
void Join(const GameRegistry& registry)
{
    static const GuideLinks none;
    const GuideLinks& links = registry.Find<GuideLinks>() ? *registry.Find<GuideLinks>() : none;
    // The levels reach their tutorials through the seam below match-3, the world's reports the new-user
    // guide.
    Pombrel::Game::Common::CandyGuideManager::JoinLevels();
    NewUserGuideManager::Join();
    TaskGuideHelper::Join();
    NewUserGuideManager::Wiring wiring;
    // The level button shows with its hand; the tip darkens the world and the form round it, and a tap on the
    // button goes through.
    wiring.showCandyGameGuide = [hand = links.Find<engine::ui::RectTransform*()>("level button hand")]
    {
        engine::ui::RectTransform* button = hand ? hand() : nullptr;
        const World* gm = WorldSeat::Standing();
        WorldMainForm* form = gm ? gm->mainform : nullptr;
        if (!button || !form) return;
        Pombrel::Game::Common::GuideTip::Create(form->FormRoot().GetGameObject(), *button, "").Open();
    };
    wiring.checkAutoShowSignDialog = links.Find<void()>("sign-in dialog");
    wiring.guideToRankBtn = links.Find<void()>("rank button");
    NewUserGuideManager::Wire(std::move(wiring));
    static const bool reported = []
    {
        engine::RunReport::AddSection("guides", &Report);
        return true;
    }();
    (void)reported;
}

// The home land's tutorial: its steps lie over the home land's form, each ended by its own action there.
void ShowHomeLandStep(int step)
{
    using Show = void (*)();
    static constexpr Show Steps[] = {
        &NewUserGuideUI::ShowHomelandGuide1, &NewUserGuideUI::ShowHomelandGuide2,
        &NewUserGuideUI::ShowHomelandGuide3, &NewUserGuideUI::ShowHomelandGuide4,
        &NewUserGuideUI::ShowHomelandGuide5, &NewUserGuideUI::ShowHomelandGuide6};
    if (step >= 0 && step < static_cast<int>(std::size(Steps))) Steps[step]();
}

void CloseHomeLandStep(int step)
{
    NewUserGuideUI::CloseGuide(step, NewUserGuideUI::HomeLandDimen, NewUserGuideUI::HomeLandNextDimen, false);
}
} // namespace

void GuidesFeature::Register(GameRegistry& registry)
{
    registry.AddProxy<TaskGuideProxy>();
    registry.AddForm(UIFormType::UINormalGuide, "UINormalGuide#10007", &UINormalGuide::BuildLayout);
    registry.AddForm(UIFormType::UIClientGuide, "UIClientGuide#10033", &UIOrderClientGuide::BuildLayout);
    registry.AddForm(UIFormType::NewUserGuideUI, "NewUserGuideUI#10086", &NewUserGuideUI::BuildLayout);
    registry.AddForm(UIFormType::VideoTicketGuideDialog, "VideoTicketGuideDialog#10096",
                     &VideoTicketGuideDialog::BuildLayout);
    registry.Get<MainFormSlotList>().Add(TaskSlotOrder, &UITaskGuide::Desc);
    registry.At(StartupMoment::ScenesRegistered, "tutorials", &Join);
    GuideLinks& links = registry.Get<GuideLinks>();
    links.Add<void(int)>("home land step", &ShowHomeLandStep);
    links.Add<void(int)>("home land step closed", &CloseHomeLandStep);
    links.Add<void()>("task guide old save",
                      []
                      {
                          if (TaskGuideProxy* proxy = TaskGuideProxy::Get()) proxy->CheckAndCreateOldSave();
                      });
    WorldServices& world = registry.Get<WorldServices>();
    world.guides = std::make_shared<GuidesServed>();
    world.units["guide treasure box"] = &GuideTreasureBox::AddUnit;
    registry.Get<TestHookList>().Once(
        "level-button-guide", TestHookGate::World, [] { return PlayingWorld() != nullptr; },
        []
        {
            engine::Log::Info("Test hook: the level button's guide shows");
            if (NewUserGuideManager::Wired().showCandyGameGuide)
                NewUserGuideManager::Wired().showCandyGameGuide();
        });
}

} // namespace Quindle
