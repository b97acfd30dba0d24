// Leads a new player through the first floors with the overlay's world arrows. One saved counter, the guide
// index, walks a fixed list of twelve steps; each step shows, moves or takes away an arrow, and the world
// says when the player has done a step's action (NextGuide with the index the action completes; any other
// index is ignored). Beside the list: the camera tours and arrows that answer the unlocks of the first
// floors, the lift arrow once the lift can be paid, the delayed price-floor arrow, the belt-upgrade arrow,
// the auto-collect pan, and the saved flags of the guides already shown.
//
// Where a step points is the level's data: the world puts the step's anchor ("guide step <n>", the pile of
// notes, a guide pad, the car part's gear and treasury) when the object is there, and a step shows its arrow
// once its anchor is there.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "engine/time/TimerService.h"
#include "game/core/EventArg.h"
#include "game/core/GuideTargets.h"
#include "game/core/MonoSingleton.h"
#include "game/guides/newuser/GuideType.h"

namespace engine
{
class Transform;
}

namespace framework
{
class GameEventArgs;
}

namespace Quindle
{

class ConveyorBelt;
class SettlementClerk;
class StoreLevelUpFloor;

class NewUserGuideManager : public MonoSingleton<NewUserGuideManager>
{
public:
    static constexpr const char* CurrentGuideIndexKey = "kCurrentGuideIndex";
    static constexpr const char* GuideClientOrderKey = "GMData_IsGuideClientOrder";
    static constexpr const char* GuideUpGradeLevel1Key = "GMData_IsGuideUpGradeLevel1";
    static constexpr const char* HadGuidedRankKey = "GMData_IsHadGuidedRank";
    static constexpr const char* ProductUpgradeShowKey = "Product_Upgrate_Show";
    static constexpr const char* UnlockLv2Line2Key = "kHasUnlockLv2Line2";
    static constexpr int StepCount = 12;
    static constexpr float InitDelay = 0.5f;
    static constexpr float PriceFloorDelay = 60;
    // The longest a guide waits for the tours its pad started elsewhere.
    static constexpr double OtherToursWaitSeconds = 30;

    // What the guides ask of the features beside them (start-up fills it; an empty answer is skipped).
    struct Wiring
    {
        // The sign-in dialog opens by itself when its day is due.
        std::function<void()> checkAutoShowSignDialog;
        // The level button's hand: the button shows from now on.
        std::function<void()> showCandyGameGuide;
        // The main screen's rank button guide.
        std::function<void()> guideToRankBtn;
    };
    static void Wire(Wiring wiring) { WiredRef() = std::move(wiring); }
    static const Wiring& Wired();

    // One step of the list: the keys taken away, the key shown (at its anchor), the novice record.
    struct Step
    {
        std::vector<int> remove;
        std::optional<int> show;
        int novice = 0;
    };
    static Step StepOf(int index);
    // The anchor the arrow of the step at `index` stands at (the world puts it): "guide step <index>".
    static std::string StepAnchor(int index) { return GuideTargets::StepName(index); }
    // One row of the unlock answers: the unlock id, the floor it is paid on and what it starts.
    enum class UnlockGuide
    {
        SettlementTour,
        InfiniteStack,
        AiPorterArrow,
        SignIn,
        SecondFlowLine,
        Line2Marker,
        ThirdFlowLine,
        ClientOrder,
        FourthFlowLine,
        Level2CarTour,
        FifthFlowLine,
        RankButton,
        CarMakingTour,
        StoreSeat1,
        StoreUpgrade,
        StoreSeat2,
    };
    struct UnlockRow
    {
        int unlockId;
        int level;
        UnlockGuide guide;
        // The price floor the tour pans to (flow-line tours, store guides).
        int floorId = 0;
        GuideType key = GuideType::Recruitment;
    };
    static const std::vector<UnlockRow>& UnlockRows();
    // Every row that answers a pad paid on a floor, in order (one of this game's pads may open what two rows
    // answer: the second runs when the first has ended).
    static std::vector<const UnlockRow*> FindUnlockRows(int unlockId, int level);
    static const char* GuideName(UnlockGuide guide);
    // Starts what a row answers.
    void Dispatch(const UnlockRow& row);
    // The answers this run started, in order: the pad, the floor, the guide's name (the run report lists
    // them).
    struct Started
    {
        int unlockId;
        int level;
        std::string guide;
    };
    static const std::vector<Started>& GuidesStarted() { return StartedRef(); }
    // The number the restaurant-guide record gives the restaurant's upgrade pad.
    static constexpr int RestaurantUpgradeGuide = 4;

    // Installs the answers of the world's reports (GuideProgress) and of the levels; start-up calls it.
    static void Join();

    // Life cycle and steps.
    void Init();
    void NextGuide(int indexCheck);
    static int currentGuideIndex();
    static void SetCurrentGuideIndex(int index);
    // The steps this run has stood at, in order (the run report lists them).
    static const std::vector<int>& StepsReached() { return ReachedRef(); }
    // The step shown now waits for its anchor (the world has not put it yet).
    bool IsWaitingForAnchor() const { return m_waitingKey.has_value(); }

    // Saved flags.
    static bool IsGuideClientOrder();
    static void SetIsGuideClientOrder(bool value);
    static bool IsGuideUpGradeLevel1();
    static void SetIsGuideUpGradeLevel1(bool value);
    static bool IsHadGuidedRank();
    static void SetIsHadGuidedRank(bool value);

    // From the world.
    void GuideToStore(GuideType guideType, engine::Vector3 pos);
    void OnCreateWork(int buildid);
    void GuideAutoCollectCash(engine::Transform* target);
    void CheckGuideToLift();
    void CancelGuideToLift();
    void CheckFinishPlantGuide();
    void SetTimerTryPriceFloorGuide();

    // The event handlers.
    void OnBuildingCreated(const EventArgList& args);
    void OnUnlockAnItem(const EventArgList& args);
    void OnCurrencyChange(const EventArgList& args);

    int HarvestCount = -1;
    engine::Ref<SettlementClerk> settlementClerk;
    engine::Ref<ConveyorBelt> conveyorBelt;
    // Tours running now (a tour started meanwhile runs beside it).
    int RunningTours() const { return m_tours; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void SetGuide();
    void ShowStep(int index, int key);
    void FirePriceFloorGuide();
    void OnOpenUIFormSuccess(const void* sender, const framework::GameEventArgs& e);
    void StartTour(engine::Routine routine);
    engine::Routine Counted(engine::Routine routine);
    engine::Routine AnswerInTurn(std::vector<const UnlockRow*> rows);
    // What a row answers; it ends when its guide has ended (at once for one that only marks or points).
    engine::Routine Answer(const UnlockRow& row);
    static const StoreLevelUpFloor* StoreUpgradePad();

    engine::Routine IEAutoCollect(engine::Ref<engine::Transform> target);
    engine::Routine IESettlementTour();
    engine::Routine IEInfiniteStackGuide();
    // The position tour of the flow lines (`onGround`: the arrow at the floors' common height) and of the
    // store guide; `candyGuide` shows the level button's hand after it.
    engine::Routine IENorPosGuide(GuideType guideType, engine::Vector3 pos, bool isArrowGuide, bool onGround,
                                  bool candyGuide);
    engine::Routine IEClientOrderGuide();
    engine::Routine IECarTour(bool level3);
    // The store's guide: every point taken away, then the position tour at the point as it is.
    engine::Routine IStoreGuide(GuideType guideType, engine::Vector3 pos);

    static Wiring& WiredRef();
    static std::vector<int>& ReachedRef()
    {
        static std::vector<int> reached;
        return reached;
    }
    static std::vector<Started>& StartedRef()
    {
        static std::vector<Started> started;
        return started;
    }

    engine::TimerHandle m_initTimer;
    engine::TimerHandle timerPriceFloor;
    std::optional<int> m_waitingKey;
    int m_waitingIndex = 0;
    bool m_subscribed = false;
    int m_tours = 0;
};

} // namespace Quindle
