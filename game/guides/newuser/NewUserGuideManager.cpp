// The new-user guide's steps, its answers to the first floors' unlocks, and its smaller arrows.
#include "game/guides/newuser/NewUserGuideManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "framework/event/EventManager.h"
#include "framework/ui/UIFormEvents.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/core/GameEntry.h"
#include "game/core/GuideProgress.h"
#include "game/core/PrefsTool.h"
#include "game/core/ProxyManager.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/MathTool.h"
#include "game/economy/UserProxy.h"
#include "game/guides/newuser/UINormalGuide.h"
#include "game/services/ABTestManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/agents/aiporter/AiPorterPlatform.h"
#include "game/world/boosts/AdPriceFloor.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldSeat.h"
#include "game/world/level/GameManager.h"
#include "game/world/lifts/LiftBase.h"
#include "game/world/lines/CBeltLevUpFloor.h"
#include "game/world/lines/ClientOrder.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/GearSettlementPart.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/lines/SettlementClerk.h"
#include "game/world/lines/Treasury.h"
#include "game/world/pads/PriceFloor.h"
#include "game/world/stores/BaseStore.h"
#include "game/world/stores/StoreGuide.h"
#include "game/world/stores/StoreLevelUpFloor.h"

namespace Quindle
{

namespace
{
// Runs the tutorial from the saved step index and from the world's events. Join hands the world
// its calls; NextGuide advances the index, and SetGuide takes old arrows away and shows the new
// one, or leaves it to Update until its place and the overlay exist. An unlocked pad is looked up
// in UnlockRows, and its rows are answered in turn by routines, many of which hold the game in the
// Guide state, turn the camera and then give play back. Steps and tours share UINormalGuide's
// points, and several tours clear them all first.
int PlayerLevel()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 1;
}

// A missing world counts as not playing, which also keeps the car tour waiting.
bool WorldPlaying()
{
    const World* gm = WorldSeat::Standing();
    return gm && gm->gameState() == GameState::Playing;
}

void SetState(GameState state)
{
    if (World* gm = WorldSeat::Standing()) gm->SetGameState(state);
}

// A null target leaves the camera where it is, so callers can pass the result of a Ref straight
// in.
void LookAt(engine::Transform* target)
{
    if (World* gm = WorldSeat::Standing(); gm && target) gm->SetTarget(target, E_CameLook::CenterSetting);
}

// Gives the origin when there is no world or no such pad. The seat guides look the pad up first so
// that they do not point there.
engine::Vector3 FloorPosition(int floorId)
{
    const World* gm = WorldSeat::Standing();
    const PriceFloor* floor = gm ? gm->GetPriceFloorByID(floorId) : nullptr;
    return floor ? floor->GetTransform().GetPosition() : engine::Vector3{};
}
} // namespace

// ---- Wiring and joining

NewUserGuideManager::Wiring& NewUserGuideManager::WiredRef()
{
    // One set of hooks for the whole program, made at first use. A hook may be empty, so each call
    // through Wired tests it first.
    static Wiring wiring;
    return wiring;
}

const NewUserGuideManager::Wiring& NewUserGuideManager::Wired()
{
    return WiredRef();
}

void NewUserGuideManager::Join()
{
    GuideProgress::Answers answers;
    // The answers ask for Instance() when they are called, not while joining, so no pointer to the
    // manager is kept in them.
    answers.init = [] { Instance()->Init(); };
    answers.showStepAgain = []
    {
        NewUserGuideManager* m = Instance();
        const int index = currentGuideIndex();
        const Step step = StepOf(index);
        // Steps 3 to 7, for example, have no arrow, so there is nothing to put back.
        if (!step.show) return;
        // The overlay still lists the point the world took away until its next frame: it goes first.
        UINormalGuide::RemoveGuidePointS(*step.show);
        // Calls ShowStep and not SetGuide, so putting an arrow back does not send the step's
        // analytics record a second time.
        m->ShowStep(index, *step.show);
    };
    answers.nextGuide = [](int step) { Instance()->NextGuide(step); };
    answers.setTimerTryPriceFloorGuide = [] { Instance()->SetTimerTryPriceFloorGuide(); };
    answers.onCreateWork = [](int id) { Instance()->OnCreateWork(id); };
    answers.guideAutoCollectCash = [](engine::Transform* t) { Instance()->GuideAutoCollectCash(t); };
    answers.checkGuideToLift = [] { Instance()->CheckGuideToLift(); };
    answers.cancelGuideToLift = [] { Instance()->CancelGuideToLift(); };
    answers.checkFinishPlantGuide = [] { Instance()->CheckFinishPlantGuide(); };
    answers.guideToStore = [](int type, engine::Vector3 pos)
    { Instance()->GuideToStore(static_cast<GuideType>(type), pos); };
    answers.startLineGuide = [](int type)
    { UINormalGuide::StartLineGuideS(static_cast<ItemCollectType>(type)); };
    answers.stopLineGuide = [] { UINormalGuide::StopLineGuideS(); };
    answers.setUIArrowActive = [](bool active) { UINormalGuide::SetUIArrowActive(active); };
    // The task guide answers its own counts (it joins after this).
    answers.tryDoneTaskGuide = GuideProgress::Get().tryDoneTaskGuide;
    GuideProgress::Join(std::move(answers));
}

// ---- The step list

NewUserGuideManager::Step NewUserGuideManager::StepOf(int index)
{
    // Each entry gives the arrows to take away, the arrow to show and the number to record, where
    // 0 records nothing. Entering step 1, for example, removes arrow 0, shows arrow 1 and records
    // 2. An arrow shown by one step is listed for removal in the next; without that it would stay
    // up until something else removed it.
    switch (index)
    {
    case 0:
        return {{}, 0, 0};
    case 1:
        return {{0}, 1, 2};
    case 2:
        return {{1}, 2, 3};
    case 3:
        return {{2}, std::nullopt, 0};
    // These steps leave the arrows alone, but the saved index still passes through them one at a
    // time.
    case 4:
    case 5:
    case 6:
    case 7:
        return {};
    case 8:
        return {{}, Key(GuideType::CarMakingPartUnlock), 0};
    case 9:
        return {{Key(GuideType::CarMakingPartUnlock)}, std::nullopt, 0};
    case 10:
        return {{}, Key(GuideType::CarMakingPartPickGear), 0};
    case 11:
        return {{Key(GuideType::CarMakingPartPickGear)}, Key(GuideType::CarMakingPartPlaceGear), 0};
    // Covers step 12, which takes the last arrow away, and any index past it, so a finished guide
    // shows nothing more.
    default:
        return {{Key(GuideType::CarMakingPartPlaceGear)}, std::nullopt, 0};
    }
}

int NewUserGuideManager::currentGuideIndex()
{
    // Settings without the key start at step 0.
    return ProxyManager::Settings().GetInt(CurrentGuideIndexKey, 0);
}

void NewUserGuideManager::SetCurrentGuideIndex(int index)
{
    ProxyManager::Settings().SetInt(CurrentGuideIndexKey, index);
}

void NewUserGuideManager::Init()
{
    // A second Init starts the delay over instead of letting SetGuide run twice.
    if (m_initTimer) m_initTimer->Cancel();
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    engine::TimerService::Options options;
    options.owner = this;
    // The timer may fire when the manager is already gone. The callback therefore goes through a
    // Ref and tests it, where a plain pointer would dangle.
    const engine::Ref<NewUserGuideManager> self(this);
    m_initTimer = e->Timers().Register(
        InitDelay,
        [self]
        {
            if (NewUserGuideManager* m = self.Get()) m->SetGuide();
        },
        options);
}

void NewUserGuideManager::NextGuide(int indexCheck)
{
    const int index = currentGuideIndex();
    // The caller names the step it has finished, and a report for any other step is ignored. At
    // index 1, NextGuide(1) leads to step 2, while a late NextGuide(0) changes nothing, so a
    // repeated report cannot skip a step.
    if (indexCheck != index) return;
    // Must come before SetGuide, which reads the index back from the settings.
    SetCurrentGuideIndex(index + 1);
    SetGuide();
}

void NewUserGuideManager::SetGuide()
{
    const int index = currentGuideIndex();
    const Step step = StepOf(index);
    // Running the same step again adds no second entry in a row.
    if (ReachedRef().empty() || ReachedRef().back() != index) ReachedRef().push_back(index);
    // An arrow left waiting by an earlier call is dropped; ShowStep sets the wait anew if this
    // step needs one.
    m_waitingKey.reset();
    for (int key : step.remove)
        UINormalGuide::RemoveGuidePointS(key);
    if (step.show) ShowStep(index, *step.show);
    if (step.novice) AnalyticsEvents::RecordNoviceLevel1(step.novice);
}

void NewUserGuideManager::ShowStep(int index, int key)
{
    const GuideTargets::Anchor* anchor = GuideTargets::Find(StepAnchor(index));
    if (!anchor || !UINormalGuide::Current())
    {
        // The step's place is not in the world yet (or the overlay is closed): it shows when it is.
        m_waitingKey = key;
        m_waitingIndex = index;
        return;
    }
    UINormalGuide::SetGuidePointS(key, anchor->Where(), true);
}

void NewUserGuideManager::Update()
{
    if (!m_waitingKey) return;
    // The guide moved on while the arrow waited, so the arrow would belong to a step that is over.
    if (currentGuideIndex() != m_waitingIndex)
    {
        m_waitingKey.reset();
        return;
    }
    if (!GuideTargets::Has(StepAnchor(m_waitingIndex)) || !UINormalGuide::Current()) return;
    const int key = *m_waitingKey;
    // Cleared before ShowStep, which may set it again if it still cannot show the arrow. Clearing
    // it afterwards would lose that new wait.
    m_waitingKey.reset();
    ShowStep(m_waitingIndex, key);
}

// ---- Saved flags

bool NewUserGuideManager::IsGuideClientOrder()
{
    // False until stored. Answer reads this flag to keep the client order's tour from running
    // again.
    return ProxyManager::Settings().GetBool(GuideClientOrderKey, false);
}

void NewUserGuideManager::SetIsGuideClientOrder(bool value)
{
    ProxyManager::Settings().SetBool(GuideClientOrderKey, value);
}

bool NewUserGuideManager::IsGuideUpGradeLevel1()
{
    return ProxyManager::Settings().GetBool(GuideUpGradeLevel1Key, false);
}

void NewUserGuideManager::SetIsGuideUpGradeLevel1(bool value)
{
    ProxyManager::Settings().SetBool(GuideUpGradeLevel1Key, value);
}

bool NewUserGuideManager::IsHadGuidedRank()
{
    return ProxyManager::Settings().GetBool(HadGuidedRankKey, false);
}

void NewUserGuideManager::SetIsHadGuidedRank(bool value)
{
    ProxyManager::Settings().SetBool(HadGuidedRankKey, value);
}

// ---- Life cycle and events

void NewUserGuideManager::Awake()
{
    // Each listener added here needs its removal in OnDestroy, or the event would go on calling a
    // destroyed object.
    EventManager& events = EventManager::Instance();
    events.AddEventListener(Constant::Event::OnBuildingCreated,
                            EventManager::EventDelegate::Bind<&NewUserGuideManager::OnBuildingCreated>(this));
    events.AddEventListener(Constant::Event::OnUnlockAnItem,
                            EventManager::EventDelegate::Bind<&NewUserGuideManager::OnUnlockAnItem>(this));
    events.AddEventListener(Constant::Event::CurrencyChange,
                            EventManager::EventDelegate::Bind<&NewUserGuideManager::OnCurrencyChange>(this));
    // The framework's events may be missing, so m_subscribed remembers whether there is a
    // subscription to undo.
    if (framework::EventManager* fw = GameEntry::Event())
        m_subscribed = fw->Subscribe(framework::OpenUIFormSuccessEventArgs::EventId(),
                                     {this, &NewUserGuideManager::OnOpenUIFormSuccess});
}

void NewUserGuideManager::OnDestroy()
{
    // The event manager may go before this object does, so it is used here only while it still
    // exists.
    if (EventManager::HasInstance())
    {
        EventManager& events = EventManager::Instance();
        // The delegates given in Awake are not kept. Binding the same method to the same object
        // again is what identifies the listener to remove.
        events.RemoveEventListener(
            Constant::Event::OnBuildingCreated,
            EventManager::EventDelegate::Bind<&NewUserGuideManager::OnBuildingCreated>(this));
        events.RemoveEventListener(
            Constant::Event::OnUnlockAnItem,
            EventManager::EventDelegate::Bind<&NewUserGuideManager::OnUnlockAnItem>(this));
        events.RemoveEventListener(
            Constant::Event::CurrencyChange,
            EventManager::EventDelegate::Bind<&NewUserGuideManager::OnCurrencyChange>(this));
    }
    if (m_subscribed)
        if (framework::EventManager* fw = GameEntry::Event())
            fw->Unsubscribe(framework::OpenUIFormSuccessEventArgs::EventId(),
                            {this, &NewUserGuideManager::OnOpenUIFormSuccess});
    m_subscribed = false;
}

void NewUserGuideManager::OnBuildingCreated(const EventArgList& args)
{
    if (args.empty()) return;
    // Keeps the latest clerk and the latest belt reported, for IESettlementTour to look at later.
    // Other buildings are passed over.
    if (SettlementClerk* clerk = args[0].AsObject<SettlementClerk>())
        settlementClerk = clerk;
    else if (ConveyorBelt* belt = args[0].AsObject<ConveyorBelt>())
        conveyorBelt = belt;
}

void NewUserGuideManager::OnCurrencyChange(const EventArgList&)
{
    // A change of money can bring the lift within reach or put it out of reach, so the check both
    // shows and removes the arrow.
    CheckGuideToLift();
}

void NewUserGuideManager::OnOpenUIFormSuccess(const void*, const framework::GameEventArgs& e)
{
    const auto* opened = dynamic_cast<const framework::OpenUIFormSuccessEventArgs*>(&e);
    // The money may have been there before the overlay opened, with no further change to trigger
    // the check.
    if (opened && dynamic_cast<UINormalGuide*>(opened->uiForm.Get())) CheckGuideToLift();
}

// ---- The smaller arrows

void NewUserGuideManager::CheckGuideToLift()
{
    World* gm = WorldSeat::Standing();
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    ItemProxy* items = ProxyManager::Get<ItemProxy>();
    // Leaving early, here or at the level check below, does not remove the arrow: it stays as the
    // last full check left it.
    if (!gm || !user || !items) return;
    const LevelConfig* config = gm->currentLevelConfig();
    const int level = user->Level();
    // The level is used as an index into the paid sums next, so it must lie inside that list.
    if (!config || level < 0 || level >= static_cast<int>(user->AllLevelSuccessPaid().size())) return;
    const std::int64_t paid = user->AllLevelSuccessPaid()[static_cast<std::size_t>(level)];
    const std::int64_t price = MathTool::GetPrice(config->SuccessItemCount, level);
    // With a price of 500 and 200 paid, 300 remain: cash of 300 shows the arrow and 299.5 removes
    // it. A lift paid in full has 0 remaining and gets no arrow.
    const std::int64_t remaining = price - paid;
    const double cash = items->ItemDecimalCount(ItemProxy::CashId).ToDouble();
    LiftBase* lift = gm->goUpLift.Get();
    if (lift && !lift->CheckLocking() && remaining >= 1 && cash >= static_cast<double>(remaining) &&
        level < LevelConfig::LevelCount())
    {
        // The arrow goes to the spot inside the lift when there is one, else to the lift's own
        // position.
        engine::Transform* inside = lift->inside.Get();
        UINormalGuide::SetGuidePointS(Key(GuideType::EnoughCoinToLift),
                                      inside ? inside->GetPosition() : lift->GetTransform().GetPosition(),
                                      true);
        return;
    }
    CancelGuideToLift();
}

void NewUserGuideManager::CancelGuideToLift()
{
    UINormalGuide::RemoveGuidePointS(Key(GuideType::EnoughCoinToLift));
}

void NewUserGuideManager::CheckFinishPlantGuide()
{
    // The plant-field guide has no step of its own yet: its count stays below zero, so nothing is checked.
    if (HarvestCount < 0) return;
}

void NewUserGuideManager::SetTimerTryPriceFloorGuide()
{
    // Each call starts the wait over, so the arrow comes PriceFloorDelay after the latest call.
    if (timerPriceFloor) timerPriceFloor->Cancel();
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    engine::TimerService::Options options;
    options.owner = this;
    const engine::Ref<NewUserGuideManager> self(this);
    timerPriceFloor = e->Timers().Register(
        PriceFloorDelay,
        [self]
        {
            if (NewUserGuideManager* m = self.Get()) m->FirePriceFloorGuide();
        },
        options);
}

void NewUserGuideManager::FirePriceFloorGuide()
{
    const World* gm = WorldSeat::Standing();
    if (!gm) return;
    for (const auto& ref : gm->PricesFloorList())
    {
        const PriceFloor* floor = ref.Get();
        // Ad pads and pads that are not active are skipped. The first pad left in the list's order
        // gets the arrow, and the return below keeps it to that one.
        if (!floor || dynamic_cast<const AdPriceFloor*>(floor) || !floor->GetGameObject().ActiveInHierarchy())
            continue;
        UINormalGuide::SetGuidePointS(Key(GuideType::PriceFloorGuide),
                                      floor->GetTransform().GetPosition() + engine::Vector3{0, -2, 0}, true);
        return;
    }
}

void NewUserGuideManager::OnCreateWork(int buildid)
{
    if (buildid != 9 || PlayerLevel() != 1 || ProxyManager::Settings().GetBool(ProductUpgradeShowKey, false))
        return;
    World* gm = WorldSeat::Standing();
    if (!gm) return;
    const std::vector<ConveyorBelt*> belts = gm->Registry().Units<ConveyorBelt>();
    if (belts.empty()) return;
    if (const CBeltLevUpFloor* floor = belts.front()->GetLevelUpFloor())
        UINormalGuide::SetGuidePointS(Key(GuideType::LevUpConveyorBelt), floor->GetTransform().GetPosition(),
                                      false);
}

void NewUserGuideManager::GuideAutoCollectCash(engine::Transform* target)
{
    // The routine holds the target by Ref. If the target is gone when the camera should turn,
    // LookAt gets null and does nothing, and play still comes back after the 2 seconds.
    StartTour(IEAutoCollect(engine::Ref<engine::Transform>(target)));
}

engine::Routine NewUserGuideManager::IEAutoCollect(engine::Ref<engine::Transform> target)
{
    SetState(GameState::Guide);
    LookAt(target.Get());
    co_await engine::WaitForSeconds(2);
    SetState(GameState::Playing);
}

void NewUserGuideManager::StartTour(engine::Routine routine)
{
    StartRoutine(Counted(std::move(routine)));
}

engine::Routine NewUserGuideManager::Counted(engine::Routine routine)
{
    // Counts the tours now running, this one included, so the value is 1 while a tour runs alone.
    // Routines awaited inside a tour do not count again. The car tour reads this number to wait
    // for the others.
    ++m_tours;
    co_await std::move(routine);
    --m_tours;
}

// ---- The unlocks' answers

const std::vector<NewUserGuideManager::UnlockRow>& NewUserGuideManager::UnlockRows()
{
    // The pads of the first floors' layouts that a guide answers. A pad may open what two guides answer: both
    // rows run, one after the other, in this order.
    using G = UnlockGuide;
    // The columns are the pad, the player's level and the guide, then, for guides that need them,
    // the pad to point at and the arrow's key. Opening pad 1100 on level 2 matches two rows: the
    // client order runs to its end, then the second line's tour points at pad 1102. StoreUpgrade
    // carries 0 as its pad because StoreUpgradePad finds the place instead.
    static const std::vector<UnlockRow> rows = {
        // The first floor: its line (the belt and the clerk's truck), the pad before the lift.
        {1000, 1, G::SettlementTour},
        {1004, 1, G::InfiniteStack},
        // The second floor: its first line brings the client order and opens the second line's pad (shown,
        // then the level button); the second line, the car line with its car-making part and the restaurant
        // (the mark the sign-in reads, the car's tour); the first line's third worker (the porters' arrow),
        // the
        // pad before the lift (the sign-in), and the restaurant's seats, each leading to the next and the
        // last
        // to the restaurant's upgrade pad.
        {1100, 2, G::ClientOrder},
        {1100, 2, G::SecondFlowLine, 1102, GuideType::Level_2_second_flowline},
        {1102, 2, G::Line2Marker},
        {1102, 2, G::Level2CarTour},
        {1103, 2, G::AiPorterArrow},
        {1104, 2, G::SignIn},
        {1105, 2, G::StoreSeat1, 1106, GuideType::StoreSeat1},
        {1106, 2, G::StoreSeat2, 1107, GuideType::StoreSeat2},
        {1107, 2, G::StoreUpgrade, 0, GuideType::StoreUpgrade},
        // The next floors' first lines open their second line's pad: its tour; on the third floor the rank
        // button after it, and its last pad ends the car step.
        {1200, 3, G::ThirdFlowLine, 1202, GuideType::Level_2_third_flowline},
        {1200, 3, G::RankButton},
        {1204, 3, G::CarMakingTour},
        {1300, 4, G::FourthFlowLine, 1302, GuideType::Level_2_forth_flowline},
        {1400, 5, G::FifthFlowLine, 1402, GuideType::Level_2_five_flowline},
    };
    return rows;
}

std::vector<const NewUserGuideManager::UnlockRow*> NewUserGuideManager::FindUnlockRows(int unlockId,
                                                                                       int level)
{
    // Pad and level must both match: pad 1100 on level 1 gives an empty list. The pointers lead
    // into the static table and keep its order, which is the order the guides run in.
    std::vector<const UnlockRow*> found;
    for (const UnlockRow& row : UnlockRows())
        if (row.unlockId == unlockId && row.level == level) found.push_back(&row);
    return found;
}

const char* NewUserGuideManager::GuideName(UnlockGuide guide)
{
    // These names label the entries in the list of started guides; a value outside the enum gives
    // an empty name.
    switch (guide)
    {
    case UnlockGuide::SettlementTour:
        return "settlement tour";
    case UnlockGuide::InfiniteStack:
        return "infinite stack";
    case UnlockGuide::AiPorterArrow:
        return "porter arrow";
    case UnlockGuide::SignIn:
        return "sign-in";
    case UnlockGuide::SecondFlowLine:
        return "second line tour";
    case UnlockGuide::Line2Marker:
        return "second line mark";
    case UnlockGuide::ThirdFlowLine:
        return "third line tour";
    case UnlockGuide::ClientOrder:
        return "client order";
    case UnlockGuide::FourthFlowLine:
        return "fourth line tour";
    case UnlockGuide::Level2CarTour:
        return "car tour";
    case UnlockGuide::FifthFlowLine:
        return "fifth line tour";
    case UnlockGuide::RankButton:
        return "rank button";
    case UnlockGuide::CarMakingTour:
        return "car-making tour";
    case UnlockGuide::StoreSeat1:
        return "first seat";
    case UnlockGuide::StoreUpgrade:
        return "restaurant upgrade";
    case UnlockGuide::StoreSeat2:
        return "second seat";
    }
    return "";
}

void NewUserGuideManager::OnUnlockAnItem(const EventArgList& args)
{
    if (args.empty()) return;
    const int unlockId = args[0].AsInt();
    // The level is read at the moment of the unlock, not when a row's turn comes, so a later
    // change of level does not alter the choice.
    const int level = PlayerLevel();
    std::vector<const UnlockRow*> rows = FindUnlockRows(unlockId, level);
    if (rows.empty()) return;
    // The rows are listed as started before they run. An answer may still show nothing, as the
    // client order does when its flag is already set.
    for (const UnlockRow* row : rows)
        StartedRef().push_back({unlockId, level, GuideName(row->guide)});
    // The rows share one tour so that they follow each other. As separate tours they would compete
    // for the camera and the game state.
    StartTour(AnswerInTurn(std::move(rows)));
}

void NewUserGuideManager::Dispatch(const UnlockRow& row)
{
    // Runs a single row as its own tour, with no match on pad or level and no entry in the started
    // list.
    StartTour(Answer(row));
}

// Takes the list by value, so the routine owns it across its waits. Each answer, with the waits
// inside it, ends before the next begins.
engine::Routine NewUserGuideManager::AnswerInTurn(std::vector<const UnlockRow*> rows)
{
    // The rows are static: the pointers outlive the routine.
    for (const UnlockRow* row : rows)
        co_await Answer(*row);
}

engine::Routine NewUserGuideManager::Answer(const UnlockRow& unlock)
{
    // A copy, so the code after a wait does not depend on the caller's reference.
    const UnlockRow row = unlock;
    // The cases use this pointer before their first wait and not after it, since the world may
    // have changed by then. New code that needs the world after a wait should ask WorldSeat again.
    World* gm = WorldSeat::Standing();
    switch (row.guide)
    {
    case UnlockGuide::SettlementTour:
        // IESettlementTour gives play back at its end but does not take it at its start, so the
        // Guide state is set here.
        SetState(GameState::Guide);
        AnalyticsEvents::RecordNoviceLevel1(4);
        co_await IESettlementTour();
        break;
    case UnlockGuide::InfiniteStack:
        co_await IEInfiniteStackGuide();
        break;
    case UnlockGuide::AiPorterArrow:
    {
        // The other arrows go even when there is no porter platform to point at.
        UINormalGuide::RemoveAllGuidePointS();
        const std::vector<AiPorterPlatform*> platforms =
            gm ? gm->Registry().Units<AiPorterPlatform>() : std::vector<AiPorterPlatform*>{};
        if (!platforms.empty())
            UINormalGuide::SetGuidePointS(Key(GuideType::Level_2_aiporter),
                                          platforms.front()->GetTransform().GetPosition(), false);
        break;
    }
    case UnlockGuide::SignIn:
        if (Wired().checkAutoShowSignDialog) Wired().checkAutoShowSignDialog();
        break;
    case UnlockGuide::Line2Marker:
        PrefsTool::SetInt(UnlockLv2Line2Key, 1);
        break;
    case UnlockGuide::SecondFlowLine:
    case UnlockGuide::ThirdFlowLine:
    case UnlockGuide::FourthFlowLine:
    case UnlockGuide::FifthFlowLine:
        // The second line's row follows the client order on the same pad. Its last argument below
        // is true for it alone, which brings the level button's guide once its tour is over.
        if (row.guide != UnlockGuide::SecondFlowLine) UINormalGuide::RemoveAllGuidePointS();
        co_await IENorPosGuide(row.key, FloorPosition(row.floorId), true, true,
                               row.guide == UnlockGuide::SecondFlowLine);
        break;
    case UnlockGuide::ClientOrder:
        if (IsGuideClientOrder()) break;
        // Stored before the tour starts, so a tour that is cut short does not come again. When the
        // flag is already set, the break ends this row alone and the next row still runs.
        SetIsGuideClientOrder(true);
        UINormalGuide::RemoveAllGuidePointS();
        co_await IEClientOrderGuide();
        break;
    // This tour is already in m_tours, so a value above 1 means that another one runs. The loop
    // adds up frame time and ends after OtherToursWaitSeconds at the latest, even if play has not
    // been given back, so the car tour cannot wait forever.
    case UnlockGuide::Level2CarTour:
        // The pad that brings the car opens the restaurant too, whose own tours show it first: the car waits
        // until the player is given back.
        for (double waited = 0;
             waited < OtherToursWaitSeconds && (m_tours > 1 || StoreGuide::Running() || !WorldPlaying());
             waited += engine::Time::DeltaTime())
            co_await engine::NextFrame{};
        UINormalGuide::RemoveAllGuidePointS();
        co_await IECarTour(false);
        break;
    case UnlockGuide::RankButton:
        if (Wired().guideToRankBtn) Wired().guideToRankBtn();
        break;
    case UnlockGuide::CarMakingTour:
        // The group without the car-making floor has no tour: the car step then waits for the floor's lift.
        if (!ABTestManager::IsV330NewLevel3()) co_await IECarTour(true);
        break;
    case UnlockGuide::StoreSeat1:
    case UnlockGuide::StoreSeat2:
        // Without this test a missing pad would send the arrow and the camera to the origin, which
        // is what FloorPosition gives then.
        if (gm && gm->GetPriceFloorByID(row.floorId))
            co_await IStoreGuide(row.key, FloorPosition(row.floorId));
        break;
    case UnlockGuide::StoreUpgrade:
        // The analytics record and the tour both depend on the pad being found; without one the
        // row ends quietly.
        if (const StoreLevelUpFloor* pad = StoreUpgradePad())
        {
            // Taken before the tour's waits, which then no longer need the pad itself.
            const engine::Vector3 at = pad->GetTransform().GetPosition();
            AnalyticsEvents::RecordRestaurantGuide(RestaurantUpgradeGuide);
            co_await IStoreGuide(row.key, at);
        }
        break;
    }
}

const StoreLevelUpFloor* NewUserGuideManager::StoreUpgradePad()
{
    // Null when the world has no store or the store has no upgrade pad below it; the caller tests
    // for that.
    const BaseStore* store = BaseStore::Of(WorldSeat::Standing());
    return store ? store->GetGameObject().GetComponentInChildren<StoreLevelUpFloor>() : nullptr;
}

engine::Routine NewUserGuideManager::IESettlementTour()
{
    // The belt is shown for 2 seconds and the clerk for 3. A part that is missing is skipped
    // together with its wait, so with neither of them play comes back at once.
    if (ConveyorBelt* belt = conveyorBelt.Get())
    {
        LookAt(&belt->GetTransform());
        co_await engine::WaitForSeconds(2);
    }
    if (SettlementClerk* clerk = settlementClerk.Get())
    {
        // The clerk may have a camera point of its own; otherwise the camera looks at the clerk.
        LookAt(clerk->guideCameraTargetPoint ? clerk->guideCameraTargetPoint.Get() : &clerk->GetTransform());
        clerk->PlayGuideAnim();
        co_await engine::WaitForSeconds(3);
    }
    SetState(GameState::Playing);
}

engine::Routine NewUserGuideManager::IEInfiniteStackGuide()
{
    co_await engine::WaitForSeconds(0.01);
    if (World* gm = WorldSeat::Standing())
    {
        const std::vector<GoodsStorage*> storages = gm->Registry().Units<GoodsStorage>();
        OfferPort* offers = gm->Offers();
        // Without a storage or an offer port nothing is offered. Otherwise the offer lies 3 units
        // to the right of the first storage.
        if (!storages.empty() && offers)
        {
            const engine::Transform& t = storages.front()->GetTransform();
            // The guide's own offer: it opens at once, full stack or not, and its close leaves the pickup.
            offers->OfferInfiniteStack(t.GetPosition() + t.Right() * 3, true);
        }
    }
}

// Holds the player for 3.5 seconds: 1 before the camera turns, 2 while it looks at the place and
// 0.5 once the arrow is back. Since it clears all points first, the client order's arrow ends here
// when the second line's tour follows it.
engine::Routine NewUserGuideManager::IENorPosGuide(GuideType guideType, engine::Vector3 pos,
                                                   bool isArrowGuide, bool onGround, bool candyGuide)
{
    UINormalGuide::RemoveAllGuidePointS();
    SetState(GameState::Guide);
    co_await engine::WaitForSeconds(1);
    // A flow line's arrow stands at the same height over every floor; a store's over its own place.
    if (onGround) pos.y = -2;
    if (isArrowGuide)
    {
        // Shown to give the camera its place, then taken away while the camera pans there.
        UINormalGuide::SetGuidePointS(Key(guideType), pos, true);
        // The camera follows a transform of the overlay, so the point has to be set before this
        // line. With no overlay open the camera stays where it is.
        if (UINormalGuide* form = UINormalGuide::Current()) LookAt(form->GetGuideSceneTransf());
        UINormalGuide::RemoveGuidePointS(Key(guideType));
    }
    co_await engine::WaitForSeconds(2);
    if (isArrowGuide) UINormalGuide::SetGuidePointS(Key(guideType), pos, true);
    co_await engine::WaitForSeconds(0.5);
    SetState(GameState::Playing);
    // Comes after play has been given back, so the level button's guide does not open while the
    // game is still in the Guide state.
    if (candyGuide && Wired().showCandyGameGuide) Wired().showCandyGameGuide();
}

engine::Routine NewUserGuideManager::IEClientOrderGuide()
{
    World* gm = WorldSeat::Standing();
    ClientOrder* order = gm ? gm->Registry().Single<ClientOrder>() : nullptr;
    // Leaves before the state changes, so the player is not held when there is no client order to
    // show.
    if (!order || !ABTestManager::HasClientOrder()) co_return;
    const engine::Ref<ClientOrder> ref(order);
    SetState(GameState::Guide);
    co_await engine::WaitForSeconds(1);
    // The order may be gone after the wait. The arrow and the camera turn are then left out, but
    // play still comes back after the next 3 seconds.
    if (ClientOrder* o = ref.Get())
    {
        UINormalGuide::SetGuidePointS(Key(GuideType::Level_2_orderClient), o->GetTransform().GetPosition(),
                                      true);
        LookAt(&o->GetTransform());
    }
    co_await engine::WaitForSeconds(3);
    SetState(GameState::Playing);
}

engine::Routine NewUserGuideManager::IECarTour(bool level3)
{
    World* gm = WorldSeat::Standing();
    CarMakingPart* part = gm ? gm->Registry().Single<CarMakingPart>() : nullptr;
    // A floor without a car-making part has nothing to show: the player is not held for it, and the car step
    // ends all the same.
    if (part)
    {
        const engine::Ref<CarMakingPart> ref(part);
        SetState(GameState::Guide);
        // The part is hidden first and its unlock effect plays 3 seconds later, when the camera
        // has had a second to turn. The whole tour holds the player for 6 seconds.
        part->Hide();
        co_await engine::WaitForSeconds(2);
        if (CarMakingPart* p = ref.Get())
        {
            // The third floor's tour looks at the part itself, the other one at its treasury.
            // Without a treasury the camera keeps its view.
            if (level3)
                LookAt(&p->GetTransform());
            else if (Treasury* t = p->CurTreasury())
                LookAt(&t->GetTransform());
        }
        co_await engine::WaitForSeconds(1);
        if (CarMakingPart* p = ref.Get()) p->PlayUnlockEffect();
        co_await engine::WaitForSeconds(3);
        SetState(GameState::Playing);
    }
    // Takes effect when the saved index is 9 and moves it to 10, whose arrow has the
    // CarMakingPartPickGear key. At any other index NextGuide ignores it.
    if (level3) NextGuide(9);
}

engine::Routine NewUserGuideManager::IStoreGuide(GuideType guideType, engine::Vector3 pos)
{
    UINormalGuide::RemoveAllGuidePointS();
    // The second flag, onGround, is false here, so the arrow keeps the height of the given place
    // instead of being set to -2.
    co_await IENorPosGuide(guideType, pos, true, false, false);
}

void NewUserGuideManager::GuideToStore(GuideType guideType, engine::Vector3 pos)
{
    // Goes through StartTour so that it is counted among the tours the car tour waits for.
    StartTour(IStoreGuide(guideType, pos));
}

} // namespace Quindle
