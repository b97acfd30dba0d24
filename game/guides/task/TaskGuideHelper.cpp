// Counting the second floor's tasks and pointing at where each is done.
#include "game/guides/task/TaskGuideHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRTaskGuideConfig.h"
#include "game/economy/UserProxy.h"
#include "game/guides/newuser/GuideType.h"
#include "game/guides/newuser/UINormalGuide.h"
#include "game/guides/task/UITaskGuide.h"
#include "game/guides/treasure/GuideTreasureBox.h"
#include "game/world/boosts/AdPriceFloor.h"
#include "game/world/boosts/BoxOfDiamond.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldSeat.h"
#include "game/world/lifts/LiftBase.h"
#include "game/world/lifts/UpDownLift.h"
#include "game/world/lines/CBeltUpgradeHelper.h"
#include "game/world/lines/CBeltUpgradeSlot.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/GearSettlementPart.h"
#include "game/world/lines/ItemConverter.h"
#include "game/world/lines/Worker.h"
#include "game/world/pads/PriceFloor.h"
#include "game/world/stores/BaseStore.h"
#include "game/world/stores/Restaurant.h"
#include "game/world/stores/StoreAgents.h"
#include "game/world/stores/StoreSeat.h"

namespace Quindle
{

namespace
{
// Turns world events into task counts and a tap on the panel into a pointer or a screen. Events
// arrive through the listeners set in Awake or the callbacks set in Join, and end in
// TryDoneTaskGuide, which raises the counts in TaskGuideProxy and refreshes the panel. A tap goes
// to GuideTask, which either opens the screen where the task is done or calls Point, whose routine
// holds the game in its guide state for a moment. The world, the main screen and the proxy can
// each be absent, so they are looked up at each use and not kept.
constexpr int SkinChooseForm = 10035;
constexpr int StoreUpgradeForm = 10042;
constexpr int PropsForm = 10045;
// The second floor's restaurant pad.
constexpr int RestaurantUnlockId = 1102;

// Null both when no world stands and when the world has no main screen, so callers need one check
// for the two cases.
WorldMainForm* MainForm()
{
    const World* gm = WorldSeat::Standing();
    return gm ? gm->mainform : nullptr;
}

void OpenOrSoon(int formId)
{
    if (WorldMainForm* form = MainForm()) form->OpenOrSoon(formId);
}

// The production-line screen for the first line of `lines`, else the main screen's line button.
void OpenLineScreen(const std::vector<ConveyorBelt*>& lines, CBeltUpgradeRedPointGuideType kind)
{
    // The lists hold the lines on which the wanted action is possible. Only the first is used, and
    // only its building id is passed on; an empty list falls through to the main screen's button,
    // so the tap still leads somewhere.
    if (!lines.empty())
    {
        CBeltUpgradeHelper::Instance().OpenUpgradeDialog(lines.front()->buildingId,
                                                         ProductLineUpgradeFromType::home, kind);
        return;
    }
    if (WorldMainForm* form = MainForm()) form->PressSlot(CBeltUpgradeSlot::SlotName);
}
} // namespace

void TaskGuideHelper::Join()
{
    // Works on the answers already joined and changes two of them, so whatever other parts of the
    // game have set is handed back along with these.
    GuideProgress::Answers answers = GuideProgress::Get();
    answers.tryDoneTaskGuide = [](int type) { Instance()->TryDoneTaskGuide(type); };
    answers.checkTaskDone = [](int taskId)
    {
        // The proxy is looked up when the question is asked, so joining may come before it is
        // registered. Until then a task counts as not done.
        TaskGuideProxy* proxy = TaskGuideProxy::Get();
        return proxy && proxy->CheckTaskDone(taskId);
    };
    GuideProgress::Join(std::move(answers));
}

int TaskGuideHelper::Level()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    // Without a user the level is 1, which makes the event handlers below ignore reports, since
    // they count on level 2 only.
    return user ? user->Level() : 1;
}

void TaskGuideHelper::Awake()
{
    EventManager& events = EventManager::Instance();
    // Each listener added here has its counterpart in OnDestroy; a new one must be added in both
    // places with the same binding.
    events.AddEventListener(Constant::Event::OnBuildingCreated,
                            EventManager::EventDelegate::Bind<&TaskGuideHelper::OnBuildingCreated>(this));
    events.AddEventListener(Constant::Event::OnUnlockAnItem,
                            EventManager::EventDelegate::Bind<&TaskGuideHelper::OnUnlockAnItem>(this));
    events.AddEventListener(Constant::Event::LevelChange,
                            EventManager::EventDelegate::Bind<&TaskGuideHelper::OnLevelChange>(this));
}

// The new level is not taken from the arguments: the proxy asks UserProxy for it. The level must
// therefore already be changed when this event is raised, or the old floor's tasks are loaded
// again.
void TaskGuideHelper::OnLevelChange(const EventArgList&)
{
    // Another floor: its own tasks (and none on most floors).
    if (TaskGuideProxy* proxy = TaskGuideProxy::Get()) proxy->ClearTaskGuideProxyData();
}

void TaskGuideHelper::OnDestroy()
{
    // The event manager may be gone before this object at shutdown, and then there is nothing to
    // unregister from.
    if (!EventManager::HasInstance()) return;
    EventManager& events = EventManager::Instance();
    events.RemoveEventListener(Constant::Event::OnBuildingCreated,
                               EventManager::EventDelegate::Bind<&TaskGuideHelper::OnBuildingCreated>(this));
    events.RemoveEventListener(Constant::Event::OnUnlockAnItem,
                               EventManager::EventDelegate::Bind<&TaskGuideHelper::OnUnlockAnItem>(this));
    events.RemoveEventListener(Constant::Event::LevelChange,
                               EventManager::EventDelegate::Bind<&TaskGuideHelper::OnLevelChange>(this));
}

void TaskGuideHelper::StartShowUITaskGuide()
{
    if (!IsShowTaskGuide()) return;
    // Cancelling the running timer makes the delay count from the latest call: calls at 0 s and
    // 0.3 s give one showing, at 0.8 s.
    if (delayShowTimer) delayShowTimer->Cancel();
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    engine::TimerService::Options options;
    options.owner = this;
    const engine::Ref<TaskGuideHelper> self(this);
    delayShowTimer = e->Timers().Register(
        ShowDelay,
        [self]
        {
            TaskGuideHelper* helper = self.Get();
            // The main screen and its panel can close during the half second, so both are checked
            // when the timer fires, not when it is set.
            if (!helper || !MainForm()) return;
            if (UITaskGuide* ui = helper->panel.Get()) ui->StartUITaskGuide(true);
        },
        options);
}

std::optional<TaskGuideShowData> TaskGuideHelper::GetShowData()
{
    TaskGuideProxy* proxy = TaskGuideProxy::Get();
    if (!IsShowTaskGuide() || !proxy) return std::nullopt;
    for (const DRTaskGuideConfig* row : proxy->CurrentTaskGuideConfigs())
    {
        // Looking up a task that has no entry adds one to the model, so this read can grow the
        // list. The reference is used up before the next lookup, which could move the entries.
        const TaskGuideData& data = proxy->GetTaskGuideData(row->TaskId());
        // The finished flag decides, not the count. A task with 3 of 3 counted is still the one
        // shown until CheckTaskDone has set its flag.
        if (data.IsDone) continue;
        taskGuideShowData =
            TaskGuideShowData::Create(row->TaskId(), row->TaskType(), row->NeedNum(), data.DoneNum,
                                      row->Reward(), row->ShowStr(), row->IconNameStr(), row->ShowStrId());
        return taskGuideShowData;
    }
    return std::nullopt;
}

void TaskGuideHelper::TryDoneTaskGuide(int taskGuideType)
{
    TaskGuideProxy* proxy = TaskGuideProxy::Get();
    if (!IsShowTaskGuide() || !proxy) return;
    // Every task of the level of that kind counts (two of a kind count together).
    std::vector<int> counted;
    // The ids are copied out first because the rows come as a reference to the proxy's own list.
    // The loop below saves and refreshes the panel, and so does not depend on that list staying
    // unchanged.
    for (const DRTaskGuideConfig* row : proxy->CurrentTaskGuideConfigs())
        if (row->TaskType() == taskGuideType) counted.push_back(row->TaskId());
    for (int taskId : counted)
    {
        proxy->AddTaskDoneNum(taskId);
        if (MainForm())
            if (UITaskGuide* ui = panel.Get()) ui->FreshTaskUI(false);
    }
}

void TaskGuideHelper::OnBuildingCreated(const EventArgList& args)
{
    if (args.empty() || Level() != 2) return;
    // A robotic arm is a Worker by type but does not count as an unlocked one; it drops through to
    // the checks below.
    if (const Worker* worker = args[0].AsObject<Worker>(); worker && !dynamic_cast<const RoboticArm*>(worker))
        TryDoneTaskGuide(static_cast<int>(TaskGuideType::Level2_Unlock_workers));
    else if (args[0].AsObject<ConveyorBelt>())
        TryDoneTaskGuide(static_cast<int>(TaskGuideType::Level2_Unlock_the_production_line));
    else if (args[0].AsObject<StoreSeat>())
        TryDoneTaskGuide(static_cast<int>(TaskGuideType::Level2_Ulock_Chairs));
}

void TaskGuideHelper::OnUnlockAnItem(const EventArgList& args)
{
    if (args.empty() || Level() != 2) return;
    if (args[0].AsInt() == RestaurantUnlockId)
        TryDoneTaskGuide(static_cast<int>(TaskGuideType::Level2_Unlock_Restaurant));
}

// Takes the first pad in the world's list that is active and is not an advertisement pad, whatever
// its distance from the player. When none qualifies nothing is pointed at, and another tap can try
// again at once.
void TaskGuideHelper::GuidePriceFloor()
{
    const World* gm = WorldSeat::Standing();
    if (!gm) return;
    for (const auto& ref : gm->PricesFloorList())
    {
        const PriceFloor* floor = ref.Get();
        if (!floor || dynamic_cast<const AdPriceFloor*>(floor) || !floor->GetGameObject().ActiveInHierarchy())
            continue;
        Point(floor->GetTransform().GetPosition(), true);
        return;
    }
}

void TaskGuideHelper::GuideTask(const TaskGuideShowData& shown)
{
    // While the pointing routine runs, further taps are ignored. The branches that open a screen
    // do not set this flag, so they can be repeated freely.
    if (!IsShowTaskGuide() || isGuiding) return;
    World* gm = WorldSeat::Standing();
    if (!gm) return;
    CBeltUpgradeHelper& lines = CBeltUpgradeHelper::Instance();
    using T = TaskGuideType;
    // The kind is a plain number from the table; one without a case here does nothing.
    switch (static_cast<T>(shown.TaskType))
    {
    case T::Level2_Unlock_workers:
    case T::Level2_Unlock_the_production_line:
    case T::Level2_Unlock_Restaurant:
    case T::Level2_Ulock_Chairs:
        GuidePriceFloor();
        break;
    case T::Level2_Hire_AiPorter:
        OpenLineScreen(lines.GetCanHireAiporter(gm), CBeltUpgradeRedPointGuideType::Aiporter);
        break;
    case T::Level2_Upgrade_AiPorter:
        OpenLineScreen(lines.GetCanUpgradeAiporter(gm), CBeltUpgradeRedPointGuideType::Aiporter);
        break;
    case T::Level2_Hire_Overseer:
        OpenLineScreen(lines.GetCanHireOverseeBelt(gm), CBeltUpgradeRedPointGuideType::Overseer);
        break;
    case T::Level2_Upgrade_Overseer:
        OpenLineScreen(lines.GetCanUpgradeOverseeBelt(gm), CBeltUpgradeRedPointGuideType::Overseer);
        break;
    case T::Level2_Upgrade_the_production_line:
        if (WorldMainForm* form = MainForm()) form->PressSlot(CBeltUpgradeSlot::SlotName);
        break;
    case T::Level2_Make_Car:
        // The car line's making part, where this floor has one.
        if (const CarMakingPart* part = gm->Registry().Single<CarMakingPart>())
            Point(part->GetTransform().GetPosition(), true);
        break;
    case T::Level2_Buy_Transport:
    case T::Level2_Buy_Skin:
        OpenOrSoon(SkinChooseForm);
        break;
    case T::Level2_Unlock_the_next_level:
        // The up-down lift is preferred, and the lift going up is used only when there is none.
        // Both are pointed at one unit above their position, with the height kept: a door at
        // height 0 gives a target at height 1.
        if (const UpDownLift* lift = gm->upDownLift.Get())
        {
            const engine::Transform* door = lift->door ? lift->door.Get() : &lift->GetTransform();
            Point(door->GetPosition() + engine::Vector3{0, 1, 0}, false);
        }
        else if (const LiftBase* up = gm->goUpLift.Get())
            Point(up->GetTransform().GetPosition() + engine::Vector3{0, 1, 0}, false);
        break;
    case T::Level2_Hire_Waiters:
    case T::Level2_Upgrade_Restaurant:
    case T::Level2_Upgrade_Waiters:
        OpenOrSoon(StoreUpgradeForm);
        break;
    case T::Level2_Serve_Customers:
        // The cast gives null when the floor's store is not a restaurant. Otherwise the first
        // diner waiting for an order is chosen, and the point stays where that diner is now, as
        // only the position is passed.
        if (auto* restaurant = dynamic_cast<Restaurant*>(BaseStore::Of(WorldSeat::Standing())))
            for (const auto& ref : restaurant->GetCustomers())
                if (const Diner* c = ref.Get(); c && c->WaitingForOrder())
                {
                    Point(c->Unit().GetTransform().GetPosition(), false);
                    break;
                }
        break;
    case T::Level2_Use_TreasureBox:
        // The tutorial's treasure box, which is what the task asks to open, while it stands; else the box of
        // diamonds.
        if (const GuideTreasureBox* chest = gm->Registry().Single<GuideTreasureBox>();
            chest && !chest->recyled)
            Point(chest->GetTransform().GetPosition(), false);
        else if (gm->buildingRoot)
            if (const BoxOfDiamond* box =
                    gm->buildingRoot->GetGameObject().GetComponentInChildren<BoxOfDiamond>())
                Point(box->GetTransform().GetPosition(), false);
        break;
    case T::Level2_Upgrade_Skin:
        OpenOrSoon(PropsForm);
        break;
    }
}

void TaskGuideHelper::Point(engine::Vector3 target, bool onGround)
{
    // GuidePriceFloor can be called from outside and does not check isGuiding, so a routine may
    // still be waiting here. Stopping it drops its ending, which would otherwise put the game back
    // to playing in the middle of the new pointing. The new routine sets the state again and ends
    // it itself.
    StopRoutine(m_pointing);
    m_pointing = StartRoutine(PointRoutine(target, onGround));
}

engine::Routine TaskGuideHelper::PointRoutine(engine::Vector3 target, bool onGround)
{
    // Other requests are cleared first, because the overlay shows one point at a time and this one
    // should be it.
    UINormalGuide::RemoveAllGuidePointS();
    if (World* gm = WorldSeat::Standing()) gm->SetGameState(GameState::Guide);
    isGuiding = true;
    // Only the height is replaced: a pad at (4, 0.5, 7) is pointed at as (4, -2, 7).
    if (onGround) target.y = -2;
    UINormalGuide::SetGuidePointS(Key(GuideType::TaskGuide), target, true);
    // The camera follows the overlay's arrow, so it is turned only when the overlay is open.
    // Without it the game state still changes and is restored after the wait.
    if (UINormalGuide* form = UINormalGuide::Current())
        if (World* gm = WorldSeat::Standing())
            gm->SetTarget(form->GetGuideSceneTransf(), E_CameLook::CenterSetting);
    // The world is looked up again after the wait, as it may have gone or changed meanwhile. The
    // flag is cleared in either case, or later taps would stay blocked. The point itself is not
    // removed here: the arrow may outlast the camera's look and goes by the overlay's own rules.
    co_await engine::WaitForSeconds(PointSeconds);
    if (World* gm = WorldSeat::Standing()) gm->SetGameState(GameState::Playing);
    isGuiding = false;
}

} // namespace Quindle
