// Choosing, running and ending the level tutorials.
#include "game/guides/CandyGuideManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/guides/CandyGuideTips.h"
#include "game/match3/levels/LevelConfigManager.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/match3/model/CandyLevelReader.h"
#include "game/match3/model/FileUtils.h"
#include "game/match3/model/LevelTutorial.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/scene/CandyGameScene.h"

namespace Pombrel::Game::Common
{

using Core::Match3Settings;

CandyBoosterType CandyGuideManager::BoosterOf(ItemGuideKind kind)
{
    return BoosterOfGuide(kind);
}

// Registers this class with LevelTutorial as a set of callbacks, so level code can start, query,
// advance and abandon a guide without calling the manager directly. Each callback looks the
// manager up when it is called and holds no pointer to it.
void CandyGuideManager::JoinLevels()
{
    LevelTutorial tutorial;
    tutorial.show = [](LevelType levelType, int level, int guideId, std::function<void(bool)> ended)
    {
        CandyGuideManager* guides = Instance();
        if (!guides)
        {
            // The caller waits on this callback, so a missing manager still has to answer, with
            // false for no guide shown.
            if (ended) ended(false);
            return;
        }
        // The bool result is dropped here because the outcome reaches the caller through ended,
        // which EndGuide calls.
        guides->Try2ShowGuide(levelType, level, guideId, std::move(ended));
    };
    tutorial.hasNormalGuide = [](int guideId) { return HasNormalGuide(guideId); };
    tutorial.running = [] { return HasInstance() && Instance()->inGuide; };
    // Reports the current guide and step only once the tips object exists and is revealed. During
    // the delay or the wait for a still board the answer is an empty Shown, even though a guide is
    // running.
    tutorial.shown = []
    {
        const CandyGuideManager* manager = HasInstance() ? Instance() : nullptr;
        if (!manager || !manager->inGuide || !manager->currentGuideData || !manager->currentStepData)
            return LevelTutorial::Shown{};
        const CandyGuideTips* tips = manager->currentTips.Get();
        if (!tips || !tips->Revealed()) return LevelTutorial::Shown{};
        return LevelTutorial::Shown{manager->currentGuideData, manager->currentStepData};
    };
    tutorial.isGuidingTile = [](int index) { return Instance()->IsGuidingTile(index); };
    tutorial.nextStep = [] { Instance()->NextGuide(); };
    tutorial.abandon = []
    {
        if (HasInstance()) Instance()->Abandon();
    };
    LevelTutorial::Join(std::move(tutorial));
}

void CandyGuideManager::Awake()
{
    std::string text, message;
    if (!Core::FileUtils::LoadTextAsset(GuideTablePath, text, message))
    {
        // A build without the table plays every level without its tutorial.
        engine::Log::Warning("The level guides cannot be read: " + message);
        return;
    }
    LevelReadError error;
    // The table is replaced only after a successful parse; on an error guideDatasNew keeps what it
    // had.
    if (auto table = ReadGuideTable(text, &error, GuideTablePath))
        guideDatasNew = std::move(*table);
    else
        engine::Log::Error("The level guides are broken, no level shows its tutorial: " + error.ToString());
}

// Builds the settings key that marks a level as already asked. A normal level 12 gives the prefix
// plus "12", while bonus levels all share one key whatever their number, so one ended bonus guide
// silences the others.
std::string CandyGuideManager::GuideKey(LevelType levelType, int level)
{
    return std::string(SAVE_GUIDE_PARAM) +
           (levelType == LevelType::Bonus ? std::string(SAVE_GUIDE_FLAG_BONUS) : std::to_string(level));
}

bool CandyGuideManager::HasNormalGuide(int guideId)
{
    const CandyGuideManager* manager = Instance();
    if (!manager) return false;
    for (const GuideData& g : manager->guideDatasNew)
        if (g.id == guideId && g.type == LevelType::Normal) return true;
    return false;
}

// Picks a guide for the level and starts it. The callback can run before this returns, because
// each path without a guide goes through EndGuide(false), which also stores the level's key. True
// means that an entry was chosen; how the guide ended is told by the callback.
bool CandyGuideManager::Try2ShowGuide(LevelType levelType, int level, int guideID, CloseAction onClose)
{
    currentGuideData = nullptr;
    inGuide = false;
    guideLevelType = levelType;
    guideLevel = level;
    onGuideClose = std::move(onClose);
    if (level > LevelConfigManager::RealLevelCircleIndex())
    {
        EndGuide(false);
        return false;
    }
    const GuideData* chosen = nullptr;
    // A nonzero stored value skips the search, leaves chosen null and so ends in the no-guide path
    // below.
    if (Match3Settings::GetInt(GuideKey(levelType, level), 0) == 0)
        for (const GuideData& g : guideDatasNew)
        {
            // A bonus level takes the first bonus entry in the table and ignores guideID; other
            // levels need a Normal entry with exactly that id.
            if (levelType == LevelType::Bonus ? g.type == LevelType::Bonus
                                              : g.type == LevelType::Normal && g.id == guideID)
            {
                chosen = &g;
                break;
            }
        }
    if (!chosen)
    {
        EndGuide(false);
        return false;
    }
    inGuide = true;
    currentGuideData = chosen;
    stepIndex = 0;
    StartGuide();
    return true;
}

// Starts a guide by type and id without looking at the stored key or the level limit, so it can
// show again on a level already asked. EndGuide still stores the key for realIndex afterwards.
bool CandyGuideManager::TryShowGuideByHolidayGift(LevelType levelType, int /*virtualLevel*/, int realIndex,
                                                  int guideID, CloseAction onClose,
                                                  std::vector<int> highlight)
{
    currentGuideData = nullptr;
    inGuide = false;
    guideLevelType = levelType;
    guideLevel = realIndex;
    onGuideClose = std::move(onClose);
    for (GuideData& g : guideDatasNew)
        if (g.type == levelType && g.id == guideID)
        {
            // Writes into the loaded table entry itself, which is why the loop takes non-const
            // references. Only the first step gets the new tiles, and they stay there until
            // another call replaces them.
            if (!g.steps.empty()) g.steps.front().highlightTiles = std::move(highlight);
            inGuide = true;
            currentGuideData = &g;
            stepIndex = 0;
            StartGuide();
            return true;
        }
    EndGuide(false);
    return false;
}

void CandyGuideManager::StartGuide()
{
    if (!currentGuideData) return;
    if (currentGuideData->showItemGuide != ItemGuideKind::NotGuide)
    {
        const CandyBoosterType booster = BoosterOf(currentGuideData->showItemGuide);
        // The guide teaches a booster the player may not have yet: it brings one to use.
        if (BoosterInventory::GetBoosterCount(booster) < 1)
            BoosterInventory::AddBooster(booster, 1, "guide", true);
        // Captures the booster by value and finds the scene at press time, so a press after the
        // scene is gone does nothing.
        boosterPressAction = [booster]
        {
            if (Scenes::CandyGameScene* scene = Scenes::CandyGameScene::Instance())
                scene->boosters.OnBoosterButtonPressed(booster);
        };
        // Without a step to show, the level must not stay locked behind a guide nobody can follow.
        if (currentGuideData->steps.empty())
        {
            EndGuide(false);
            return;
        }
    }
    else
        boosterPressAction = nullptr;
    if (GetGameObject().ActiveInHierarchy()) RunStep(0);
}

// Moves on to the next step. With two steps, the second call makes stepIndex 2, StepRoutine finds
// no step at that index, creates no tips and ends the guide with true.
void CandyGuideManager::NextGuide()
{
    if (!inGuide) return;
    ++stepIndex;
    // currentStepData still points to the step just finished, so the delay is that step's own
    // waitTime2Next.
    if (GetGameObject().ActiveInHierarchy()) RunStep(currentStepData ? currentStepData->waitTime2Next : 0);
}

void CandyGuideManager::RunStep(float waitTime)
{
    // Stopping the previous routine first keeps two steps from creating tips at once, for instance
    // when NextGuide comes during a wait.
    m_step.Stop();
    m_step = StartRoutine(StepRoutine(waitTime));
}

engine::Routine CandyGuideManager::StepRoutine(float waitTime)
{
    if (CandyGuideTips* tips = currentTips.Get()) tips->ShowWait();
    if (waitTime > 0) co_await engine::WaitForSeconds(waitTime);
    // Also empties currentTips, so the check at the end of the routine sees only tips created for
    // this step.
    DestroyTips();
    const GuideData* guide = currentGuideData;
    if (guide && stepIndex >= 0 && stepIndex < static_cast<int>(guide->steps.size()))
    {
        currentStepData = &guide->steps[static_cast<std::size_t>(stepIndex)];
        // Kept to compare with currentStepData after the waits, when another step or guide may
        // have taken over.
        const GuideStepData* step = currentStepData;
        if (!step->guideTemplate.empty())
        {
            // A step shows on a still board: the move before it (the guided one) lands first, and the step is
            // checked against the board it will hold.
            Scenes::CandyGameScene* scene = Scenes::CandyGameScene::Instance();
            if (scene)
            {
                // (No captures in the awaited condition: g++ 12 releases what a co_await temporary holds once
                // too often.)
                co_await engine::NextFrame{};
                co_await engine::WaitUntil(
                    []
                    {
                        const Scenes::CandyGameScene* s = Scenes::CandyGameScene::Instance();
                        // A vanished scene or a decided level also ends the wait, since the board
                        // might then never become quiet.
                        return !s || s->guide.BoardQuiet() || s->levelResult != Scenes::LevelResult::None;
                    });
                // The scene can change while the routine is suspended, so the pointer from before
                // the wait must not be used.
                scene = Scenes::CandyGameScene::Instance();
                // Leaves without EndGuide, because the guide this step belonged to is no longer
                // current and ending here would close the wrong one.
                if (!inGuide || currentStepData != step) co_return;
                if (!scene || scene->levelResult != Scenes::LevelResult::None)
                {
                    // Failing at step 0 reports false, as nothing was shown; failing at step 1 or
                    // later reports true.
                    EndGuide(stepIndex > 0);
                    co_return;
                }
                if (!scene->guide.StepFits(*step, guide->showItemGuide))
                {
                    engine::Log::Warning("Level guide " + std::to_string(guide->id) + ": step " +
                                         std::to_string(stepIndex) +
                                         " does not fit the board; the guide ends");
                    EndGuide(stepIndex > 0);
                    co_return;
                }
            }
            engine::Transform* parent = scene && scene->hudRoot ? scene->hudRoot.Get() : &GetTransform();
            if (CandyGuideTips* tips = CandyGuideTips::Create(step->guideTemplate, *parent))
            {
                currentTips = tips;
                tips->SetData(*step, guide->showItemGuide, boosterPressAction);
            }
        }
    }
    // Reached without tips when the steps have run out, the step has no template or its tips could
    // not be created. In each case the guide ends and reports true.
    if (!currentTips) EndGuide(true);
}

bool CandyGuideManager::IsGuidingTile(int idx) const
{
    if (!currentStepData) return false;
    const int a = currentStepData->swapTileIndexA;
    const int b = currentStepData->swapTileIndexB;
    // Index 0 counts as not set. Tiles 12 and 13 guide both of those indices, but 0 and 13 guide
    // none, not even 13.
    return a != 0 && b != 0 && (idx == a || idx == b);
}

void CandyGuideManager::DestroyTips()
{
    if (CandyGuideTips* tips = currentTips.Get()) engine::Destroy(&tips->GetGameObject());
    currentTips.Reset();
}

// Drops the guide silently: unlike EndGuide it neither stores the level's key nor calls the close
// callback, so the same level can still offer its guide later.
void CandyGuideManager::Abandon()
{
    m_step.Stop();
    DestroyTips();
    inGuide = false;
    currentGuideData = nullptr;
    currentStepData = nullptr;
    stepIndex = 0;
    boosterPressAction = nullptr;
    onGuideClose = nullptr;
}

// The common end of a guide, found or not. It builds the key from guideLevelType and guideLevel,
// so both must be set before any path leads here.
void CandyGuideManager::EndGuide(bool hasShowOneGuide)
{
    // Stored also when no guide was found: a level is asked only once.
    Match3Settings::SetInt(GuideKey(guideLevelType, guideLevel), 1);
    m_step.Stop();
    DestroyTips();
    inGuide = false;
    currentGuideData = nullptr;
    currentStepData = nullptr;
    stepIndex = 0;
    boosterPressAction = nullptr;
    // The callback may start the next guide; it must not find this one's callback in place.
    CloseAction done = std::move(onGuideClose);
    onGuideClose = nullptr;
    // Runs last, after the state is cleared, so that a guide started from the callback is not
    // wiped by this call.
    if (done) done(hasShowOneGuide);
}

} // namespace Pombrel::Game::Common
