// Booster mode: arming, aiming at a cell with the checks of what a booster may take, and the stock.
#include "game/match3/scene/BoosterMode.h"

#include "engine/input/Input.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/match3/pieces/Blank.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/CandyBooster.h"
#include "game/match3/scene/TurnContext.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

bool BoosterMode::Armed() const
{
    // Booster mode lives only in this flag; currentBooster keeps its last value after the mode
    // ends, so it says nothing by itself.
    return m_turn.flags.Get(Flag::OnBoosterMode);
}

bool BoosterMode::OnBoosterButtonPressed(CandyBoosterType type)
{
    if (m_turn.flags.Get(Flag::AwardBooster) || m_turn.flags.Get(Flag::AddBoardBooster)) return false;
    // While a tutorial runs, only the booster it teaches.
    if (!m_turn.guide.AllowsBooster(type)) return false;
    // Only the armed type toggles off. Another type's button falls through and, if in stock,
    // replaces the armed one without leaving the mode.
    if (Armed() && currentBooster == type)
    {
        // The same button again puts the booster away.
        DisableBoosterMode();
        return false;
    }
    if (BoosterInventory::GetBoosterCount(type) != 0)
    {
        EnableBoosterMode(type);
        return true;
    }
    // Set before the form opens, so the dialog can already read which booster to offer.
    // currentBooster stays as it was.
    wantedBooster = type;
    m_turn.level.OpenForm(Quindle::UIFormType::BuyBoosterDialog);
    return false;
}

void BoosterMode::EnableBoosterMode(CandyBoosterType type)
{
    m_turn.flags.Set(Flag::OnBoosterMode, true);
    m_turn.input.selectedTile.Reset();
    m_turn.input.HideSelection();
    currentBooster = type;
    m_turn.hints.ClearSuggestedMatch();
    if (m_turn.listeners.onBoosterMode) m_turn.listeners.onBoosterMode(true);
}

void BoosterMode::DisableBoosterMode()
{
    m_turn.flags.Set(Flag::OnBoosterMode, false);
    m_turn.input.selectedTile.Reset();
    m_turn.input.HideSelection();
    if (m_turn.listeners.onBoosterMode) m_turn.listeners.onBoosterMode(false);
}

void BoosterMode::PlayAddBoosterAnimation(std::vector<CandyBoosterType> types, std::function<void()> action)
{
    // Held until `landed` runs; OnBoosterButtonPressed refuses presses meanwhile. A listener that
    // takes the callback has to call it, or the flag stays set.
    m_turn.flags.Set(Flag::AddBoardBooster, true);
    ThreeMatchSoundManager::PlaySound("huodedaoju");
    TurnHandle scene = m_turn.Handle();
    auto landed = [scene, action = std::move(action)]
    {
        // The flight can outlast the scene, so the handle is tested before the action or the flag
        // is touched.
        if (!scene) return;
        if (action) action();
        scene->flags.Set(Flag::AddBoardBooster, false);
    };
    if (m_turn.listeners.onBoosterReceived)
        m_turn.listeners.onBoosterReceived(types, std::move(landed));
    else
        landed();
}

void BoosterMode::ConsumeBooster(CandyBoosterType type)
{
    BoosterInventory::AddBooster(type, -1, "level", true);
    ++usedBoosters;
    m_turn.counters.hasConsumedBooster = true;
    ++m_turn.counters.usePerform;
}

void BoosterMode::HandleBoosterInput()
{
    if (m_turn.flags.Get(Flag::FlyShoe) || m_turn.flags.Get(Flag::FlyMusicalNote)) return;
    if (!engine::Input::GetMouseButtonDown(0)) return;
    Tile* hit = m_turn.input.GetRaycastTile();
    if (!hit) return;
    const CandyBoard& board = m_turn.board;
    int cell = board.IndexOf(hit);
    // A press on bare floor hits a blank rather than a piece. A blank's position in the list is
    // its cell index, so that becomes the cell, and Aim gets whatever tile stands there, possibly
    // null.
    if (cell < 0)
        for (std::size_t i = 0; i < board.blanks.size(); ++i)
            if (board.blanks[i].Get() == hit) cell = static_cast<int>(i);
    if (cell < 0) return;
    Aim(board.GetTileAt(cell), cell);
}

BoosterMode::TapResult BoosterMode::TapCell(int x, int y)
{
    const int cell = m_turn.board.GetTileIndex(x, y);
    if (!Armed() || cell < 0) return TapResult::Ignored;
    return Aim(m_turn.board.GetTileAt(cell), cell);
}

BoosterMode::TapResult BoosterMode::Aim(Tile* hitTile, int cell)
{
    const CandyBoard& board = m_turn.board;
    // Ignored returns leave the booster armed for another tap; Refused ones disarm it first.
    // Neither takes anything from the stock.
    if (hitTile && hitTile->IsCollectable()) return TapResult::Ignored;
    // A booster tutorial aims at its cell.
    if (!m_turn.guide.AllowsBoosterAim(cell)) return TapResult::Ignored;
    if (board.IsTileCoverCurtain(cell))
    {
        DisableBoosterMode();
        return TapResult::Refused;
    }
    const bool colorBomb = currentBooster == CandyBoosterType::ColorBomb;
    // Blockers are ignored when they can't be destroyed; the colour bomb ignores even the
    // destructible ones, since it needs a candy.
    if (hitTile && (hitTile->IsSpecialBlock() || hitTile->GetMovableBlockType()) &&
        (!hitTile->destructable || colorBomb))
        return TapResult::Ignored;
    const int width = board.level->width;
    if (CandyBoard::IsEmptyBlock(board.level->Cell(cell))) return TapResult::Ignored;
    // Cells are numbered row by row: with width 9, cell 20 is x 2, y 2.
    if (colorBomb && board.IsCoveredTile(cell % width, cell / width)) return TapResult::Ignored;
    if (colorBomb)
    {
        const Candy* candy = hitTile ? hitTile->AsCandy() : nullptr;
        if (!candy || !candy->CanHorizontalOrVerticalMatch())
        {
            DisableBoosterMode();
            return TapResult::Refused;
        }
    }
    std::unique_ptr<CandyBooster> booster = CandyBooster::Create(currentBooster);
    // A playable cell with no tile on it ends here, for the boosters that got past the colour
    // bomb's candy check.
    if (!booster || !hitTile)
    {
        DisableBoosterMode();
        return TapResult::Refused;
    }
    const CandyBoosterType type = currentBooster;
    const bool used = booster->Resolve(m_turn.pieces, *hitTile);
    if (used)
    {
        m_turn.input.operaType = OperationType::Booster;
        // The enum's order matters: types up to and including MagicWand are taken from the stock,
        // and any placed after it go off without being counted.
        if (static_cast<int>(type) <= static_cast<int>(CandyBoosterType::MagicWand)) ConsumeBooster(type);
    }
    DisableBoosterMode();
    // Told only after the mode is off, so the guide sees the board disarmed, and only when the
    // booster really went off.
    if (used) m_turn.guide.OnMoveMade();
    return used ? TapResult::Used : TapResult::Refused;
}

} // namespace Pombrel::Game::Scenes
