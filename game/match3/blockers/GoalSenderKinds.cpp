// The camera's photos, the bone cans' bones and the tote bags' puppies.
#include "game/match3/blockers/GoalSenderKinds.h"

#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/match3/blockers/BlockerSteps.h"
#include "game/match3/blockers/CandyBoard.h"
#include "game/match3/pieces/Board.h"

namespace Pombrel::Game::Common
{

// --- Camera --------------------------------------------------------------------------------------

void CameraBlock::Init()
{
    SpecialBlock::Init();
    spriteName = "CandyGame/CameraNew";
    RefreshSprite();
}

void CameraBlock::DestroyBlockInternal(ExplosionType, bool, Tile*)
{
    Scenes::Board* s = scene();
    if (!s) return;
    const int goal = s->GoalFor(ObstacleType::Photo);
    // Without an open photo goal the hit has no effect, not even the flash.
    if (goal < 0 || s->GoalComplete(goal)) return;
    // Counted at the hit and not when the photo leaves. If one photo is missing, a second hit
    // within the half second already finds the goal complete and sends nothing.
    UpdateGameState(s->Counters().gameState);
    PlaySound("Camera");
    ShowFx("CameraFlash", GetTransform().GetPosition());
    BlockerSteps::Swell(*this, 1.2f, 0.3f);
    After(PhotoDelay,
          [this, goal]
          {
              // The scene is asked for again, because it may be gone by the time the delay is
              // over.
              if (Scenes::Board* live = scene())
                  live->FlyToGoal(goal, "CandyGame/PhotoNew", GetTransform().GetPosition(),
                                  Scenes::GoalFlightStyle::Photo);
          });
}

// --- Bone cans and tote bags ---------------------------------------------------------------------

bool GoalSenderBlock::CheckGoalCompleted() const
{
    const Scenes::Board* s = scene();
    if (!s || !s->Cells().level) return false;
    // The class is tested before the cast, which relies on it, and the obstacle type picks this
    // blocker's own goal.
    for (const auto& goal : s->Cells().level->goals)
        if (goal && goal->Class() == GoalClass::CollectObstacle &&
            static_cast<const CollectObstacleGoal&>(*goal).obstacleType == Obstacle() &&
            goal->IsComplete(s->Counters().gameState))
            return true;
    return false;
}

// A delayed call flies from the blocker itself and only strikes its point off the list. Any other
// call takes the newest waiting point as its start, or the blocker's position when none waits.
void GoalSenderBlock::Send(int goal, bool delayed)
{
    Scenes::Board* s = scene();
    if (!s) return;
    std::vector<engine::Vector3>& pending = Pending();
    engine::Vector3 from = GetTransform().GetPosition();
    if (delayed)
    {
        // Points match when they are less than 0.001 apart. Two quick hits on one blocker leave
        // the same point twice, so the search stops after removing one.
        for (auto it = pending.begin(); it != pending.end(); ++it)
            if ((*it - from).SqrMagnitude() < 1e-6f)
            {
                pending.erase(it);
                break;
            }
    }
    else if (!pending.empty())
    {
        from = pending.back();
        pending.pop_back();
    }
    const char* sprite = Obstacle() == ObstacleType::Dog ? "CandyGame/PuppyNew" : "CandyGame/BoneNew";
    s->FlyToGoal(goal, sprite, from, Style());
}

// The hit is counted first, then its start point is queued, and only then is the goal tested, so
// the hit that completes the goal has its own flight among those sent at once. Later hits stop at
// the check for a complete goal.
void GoalSenderBlock::DestroyBlockInternal(ExplosionType, bool, Tile*)
{
    Scenes::Board* s = scene();
    if (!s) return;
    const int goal = s->GoalFor(Obstacle());
    if (goal < 0 || s->GoalComplete(goal)) return;
    UpdateGameState(s->Counters().gameState);
    BlockerSteps::Swell(*this, 1.15f, 0.3f);
    PlaySound(FlashSound());
    Pending().push_back(GetTransform().GetPosition());
    After(SendDelay(), [this, goal] { Send(goal, true); });
    if (CheckGoalCompleted())
    {
        // Fixed before the loop because Send removes a point each time. Tested against the
        // shrinking list, three points would give only two flights.
        const std::size_t waiting = Pending().size();
        for (std::size_t i = 0; i < waiting; ++i)
            Send(goal, false);
        Pending().clear();
        // Comes last, since it clears this blocker's own cell too.
        DestroyAllSameObj();
    }
}

void BoneCansBlock::Init()
{
    SpecialBlock::Init();
    spriteName = "CandyGame/BoneCansNew";
    RefreshSprite();
}

std::vector<engine::Vector3>& BoneCansBlock::Pending() const
{
    // Needs a scene; the callers here check for one first.
    return scene()->BoneGoalStarts();
}

// Clears the cans from the whole board, not just the one that was hit. Empty cells and other
// pieces fail the cast and are skipped.
void BoneCansBlock::DestroyAllSameObj()
{
    Scenes::Board* s = scene();
    if (!s) return;
    for (std::size_t i = 0; i < s->Cells().tiles.size(); ++i)
    {
        auto* can = dynamic_cast<BoneCansBlock*>(s->Cells().tiles[i].Get());
        if (!can) continue;
        // Read before the cell lets go of the can, as the second effect still needs the place
        // afterwards.
        const engine::Vector3 at = can->CellPosition();
        ShowFx("BoneCansOpen", at);
        s->TargetAction(can, false);
        s->Cells().tiles[i].Reset();
        PlaySound("BoneCansBroken");
        if (s->Listeners().onGoalsChanged) s->Listeners().onGoalsChanged();
        ShowFx("Lipstick", at);
    }
}

void ToteBagBlock::Init()
{
    SpecialBlock::Init();
    spriteName = "CandyGame/ToteBagNew";
    RefreshSprite();
    // The first idle comes after 3 s, and each one books the next 6 s later: at 3, 9, 15 s and so
    // on.
    After(3.0f, [this] { SelectIdelAnimation(); });
}

void ToteBagBlock::SelectIdelAnimation()
{
    // A look of its own: the board's random numbers decide the play and stay the same whatever the puppy
    // does.
    static std::minstd_rand idle(20240611u);
    const int draw = std::uniform_int_distribution<int>(1, 10)(idle);
    if (mainTrans)
    {
        if (JumpsFor(draw))
            engine::DOPunchPosition(*mainTrans, {0, 0.12f, 0}, 0.5f, 2, 0.5f);
        else
            engine::DOPunchRotation(*mainTrans, {0, 0, 8}, 0.6f, 3, 0.5f);
    }
    // Booked even when there is no mainTrans to move, so the idle carries on once there is one.
    After(6.0f, [this] { SelectIdelAnimation(); });
}

std::vector<engine::Vector3>& ToteBagBlock::Pending() const
{
    return scene()->ToteBagGoalStarts();
}

// Works like the cans' removal, but plays no sound for the bags.
void ToteBagBlock::DestroyAllSameObj()
{
    Scenes::Board* s = scene();
    if (!s) return;
    for (std::size_t i = 0; i < s->Cells().tiles.size(); ++i)
    {
        auto* bag = dynamic_cast<ToteBagBlock*>(s->Cells().tiles[i].Get());
        if (!bag) continue;
        const engine::Vector3 at = bag->CellPosition();
        ShowFx("ToteBag", at);
        s->TargetAction(bag, false);
        s->Cells().tiles[i].Reset();
        if (s->Listeners().onGoalsChanged) s->Listeners().onGoalsChanged();
        ShowFx("Lipstick", at);
    }
}

} // namespace Pombrel::Game::Common
