// Board props: the quiet-board check, the distinct candies, and the drop of each prop onto its candy.
#include "game/match3/scene/BoardProps.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/CandyColorBomb.h"
#include "game/match3/scene/TurnContext.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

void BoardProps::Reset()
{
    // A check still waiting from before would otherwise wake up on the reset board. Clearing
    // HasAddBoardBooster lets the chosen boosters be placed once more.
    m_check.Stop();
    m_queue.clear();
    HasAddBoardBooster = false;
}

void BoardProps::CheeckAndShowExtra(float delaySec)
{
    // At most one check is pending: a new request replaces the one still waiting.
    m_check.Stop();
    m_check = m_turn.level.RunRoutine(DelayCheckExtraPropAfterMatchFinish(delaySec));
    m_turn.hints.ClearSuggestedMatch();
}

engine::Routine BoardProps::DelayCheckExtraPropAfterMatchFinish(float delaySec)
{
    // Nothing to add: the board is not held at all.
    if (!ShouldShowBoardBooster() && m_queue.empty()) co_return;
    // The delay acts as a switch: any positive value, 0.1 as much as 3, holds the board for the
    // same half second, and zero goes straight to the wait below.
    if (delaySec > 0)
    {
        m_turn.flags.Set(Flag::AddBoardBooster, true);
        co_await engine::WaitForSeconds(0.5);
        m_turn.flags.Set(Flag::AddBoardBooster, false);
    }
    // The board may have changed during the wait, which is why CheckAndShowExtraPropOnBoard asks
    // ShouldShowBoardBooster again.
    co_await engine::WaitWhile([this] { return m_turn.flags.Any(TurnFlags::BlockExtraPropFlags); });
    CheckAndShowExtraPropOnBoard();
}

bool BoardProps::ShouldShowBoardBooster() const
{
    if (m_turn.level.IsBonusLevel() || HasAddBoardBooster || m_turn.flags.Get(Flag::OnCandyGuide))
        return false;
    const auto& chosen = BoosterInventory::selectedBoardBoosters;
    if (chosen.empty()) return false;
    // All chosen boosters must fit at once. With three chosen and two candies the answer is no and
    // nothing is consumed, so a later check can still place them.
    return m_turn.board.GetNormalCandyList(-1).size() >= chosen.size();
}

void BoardProps::CheckAndShowExtraPropOnBoard()
{
    if (ShouldShowBoardBooster())
    {
        m_queue.emplace_back([this] { AddBoardBooster(); });
        // Raised as soon as the job is queued, so the check that follows the placing does not add
        // the same boosters again.
        HasAddBoardBooster = true;
    }
    if (m_queue.empty()) return;
    // One job runs per call, and it leaves the queue before it starts. Any others wait for the
    // check that PlayAddExtraBoardProp requests when it finishes.
    std::function<void()> next = std::move(m_queue.front());
    m_queue.pop_front();
    next();
}

bool BoardProps::AddBoardBooster()
{
    // Works on a copy, because the selection is consumed below while the placing still runs over
    // several frames.
    std::vector<CandyBoosterType> boosters = BoosterInventory::selectedBoardBoosters;
    std::vector<Candy*> targets = AddThreeExtraProp(m_turn.board.GetNormalCandyList(-1), boosters.size());
    // Trims the boosters to the candies drawn, so that each booster has a target at the same
    // index.
    boosters.resize(targets.size());
    PlayAddExtraBoardProp(std::move(targets), std::move(boosters));
    BoosterInventory::ConsumeSelectedBoardBoosters();
    return true;
}

bool BoardProps::AddBoardBoosterExp()
{
    std::vector<CandyBoosterType> boosters = BoosterInventory::pendingBoardBoosters;
    // Emptied at once, so a second call does not place the same boosters again.
    BoosterInventory::pendingBoardBoosters.clear();
    std::vector<Candy*> targets = AddThreeExtraProp(m_turn.board.GetNormalCandyList(-1), boosters.size());
    boosters.resize(targets.size());
    PlayAddExtraBoardProp(std::move(targets), std::move(boosters));
    return true;
}

std::vector<Candy*> BoardProps::AddThreeExtraProp(std::vector<Candy*> candies, std::size_t boosters)
{
    // A draw among the candies not yet drawn: it always ends, with as many as there are.
    std::vector<Candy*> drawn;
    // With five boosters and three candies it draws three and stops. Erasing each drawn entry
    // keeps it from being drawn twice.
    while (drawn.size() < boosters && !candies.empty())
    {
        const int i = m_turn.random.Range(0, static_cast<int>(candies.size()));
        drawn.push_back(candies[static_cast<std::size_t>(i)]);
        candies.erase(candies.begin() + i);
    }
    return drawn;
}

void BoardProps::PlayAddExtraBoardProp(std::vector<Candy*> targets, std::vector<CandyBoosterType> boosters,
                                       std::function<void()> completion)
{
    // Held until the last prop is placed. The completion lowers it first, then calls the caller
    // back, and then starts a new check for the next queued job.
    m_turn.flags.Set(Flag::AddBoardBooster, true);
    std::vector<engine::Ref<Tile>> refs;
    for (Candy* c : targets)
        refs.emplace_back(c);
    m_turn.level.RunRoutine(PlaceRoutine(std::move(refs), std::move(boosters),
                                         [this, completion = std::move(completion)]
                                         {
                                             m_turn.flags.Set(Flag::AddBoardBooster, false);
                                             if (completion) completion();
                                             CheeckAndShowExtra(0);
                                         }));
}

Tile* BoardProps::CreateProp(CandyBoosterType type, int x, int y)
{
    Tile* made = nullptr;
    switch (type)
    {
    case CandyBoosterType::BoardHorizontalBomb:
        made = m_turn.factory.CreateHorizontalStripedTile(x, y, CandyColor::Blue, false, false);
        break;
    case CandyBoosterType::BoardVerticalBomb:
        made = m_turn.factory.CreateVerticalStripedTile(x, y, CandyColor::Blue, false, false);
        break;
    case CandyBoosterType::BoardRoundBomb:
        made = m_turn.factory.CreateWrappedTile(x, y, CandyColor::Blue, false, false);
        break;
    case CandyBoosterType::BoardColorBomb:
        made = m_turn.factory.CreateColorBomb(x, y, false, false);
        break;
    default:
        break;
    }
    // This mark is what BoardInput::RecordBoosterUse looks for when the piece is used. An unlisted
    // type makes nothing and returns null.
    if (made) made->generateByReward = true;
    return made;
}

engine::Routine BoardProps::PlaceRoutine(std::vector<engine::Ref<Tile>> targets,
                                         std::vector<CandyBoosterType> boosters,
                                         std::function<void()> completion)
{
    TurnContext& scene = m_turn;
    for (std::size_t i = 0; i < boosters.size() && i < targets.size(); ++i)
    {
        Tile* target = targets[i].Get();
        if (!target) continue;
        // The cell is noted before the waits, since the candy may have left it by the time the
        // prop is due.
        const int x = target->x, y = target->y;
        const engine::Vector3 at = target->GetTransform().GetPosition();
        ThreeMatchSoundManager::PlaySound("shengchengdaoju");
        scene.ShowEffect(BoardEffect::BoardBooster, at);
        co_await engine::WaitForSeconds(0.6);
        // The candy gives way; its cell is empty for a moment, then holds the prop.
        if (Tile* candy = targets[i].Get(); candy && scene.board.GetTile(x, y) == candy)
        {
            if (const Candy* c = candy->AsCandy(); c && c->CanHorizontalOrVerticalMatch())
                candy->AsCandy()->OnDestroyCandy();
            scene.factory.ReturnObject(candy);
            scene.board.RemoveFromTiles(candy);
            scene.explosions.BuzzRootObject(0.3f);
        }
        co_await engine::WaitForSeconds(0.05);
        // If another piece has taken the cell meanwhile, no prop is made, so nothing is
        // overwritten.
        if (!scene.board.GetTile(x, y)) CreateProp(boosters[i], x, y);
        // 0.6 and 0.05 seconds have already passed, so each placed prop takes PlaceSeconds in
        // total.
        co_await engine::WaitForSeconds(PlaceSeconds - 0.65);
    }
    // Even with no targets the completion comes a frame later, not inside the call that started
    // the routine.
    co_await engine::NextFrame();
    if (completion) completion();
}

} // namespace Pombrel::Game::Scenes
