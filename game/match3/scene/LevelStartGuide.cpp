// The goal showcase and the tutorial hand-over at the start of a level, and the rules that hold the board to
// the tutorial's step while it runs.
#include "game/match3/scene/LevelStartGuide.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/match3/model/LevelTutorial.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/model/PuzzleMatchManager.h"
#include "game/match3/pieces/Blank.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/scene/TurnContext.h"

namespace Pombrel::Game::Scenes
{

using Common::LevelTutorial;

// The start runs as a chain: the showcase, OnShowcaseClosed, the level guide, OnGuidePlayEnd.
// OnCandyGuide goes up here and comes down in the last link, so each listener has to call back or
// the board stays held. Where a listener is not set, the next link is called directly.
void LevelStartGuide::Try2GuidePlay()
{
    Core::Match3Settings::SetInt(GuideSaveParam, 1);
    if (m_turn.level.InTestMode())
    {
        bottomButtonsEnabled = true;
        return;
    }
    m_turn.flags.Set(Flag::OnCandyGuide, true);
    if (!m_turn.listeners.onGoalShowcase)
    {
        OnShowcaseClosed();
        return;
    }
    // The callback may come long after this call, so it keeps a handle it can test, not `this`,
    // and the serial that tells this board from a later one.
    TurnHandle scene = m_turn.Handle();
    const unsigned board = m_turn.level.BoardSerial();
    m_turn.listeners.onGoalShowcase(
        [scene, board]
        {
            // A showcase that outlives its board (a restart) hands over nothing.
            if (scene && scene->level.BoardSerial() == board) scene->guide.OnShowcaseClosed();
        });
}

void LevelStartGuide::OnShowcaseClosed()
{
    // The buttons open before the tutorial does, so from here on AllowsBooster is what holds them
    // to its step.
    bottomButtonsEnabled = true;
    switch (m_turn.level.LevelNumber())
    {
    case 7:
        Common::PuzzleMatchManager::SetHavePlayLevel8(1);
        break;
    case 9:
        Common::PuzzleMatchManager::SetHavePlayLevel10(1);
        break;
    case 13:
        Common::PuzzleMatchManager::SetHavePlayLevel13(1);
        break;
    default:
        break;
    }
    if (!m_turn.listeners.onLevelGuide)
    {
        OnGuidePlayEnd(false);
        return;
    }
    TurnHandle scene = m_turn.Handle();
    const unsigned board = m_turn.level.BoardSerial();
    m_turn.listeners.onLevelGuide(
        [scene, board](bool shown)
        {
            if (scene && scene->level.BoardSerial() == board) scene->guide.OnGuidePlayEnd(shown);
        });
}

void LevelStartGuide::OnGuidePlayEnd(bool hasShowGuide)
{
    // Lowered before the extras are asked for, so Guided already answers Free when they come.
    m_turn.flags.Set(Flag::OnCandyGuide, false);
    engine::Log::Info("on guide play end");
    m_turn.props.CheeckAndShowExtra(hasShowGuide ? 0.5f : 0.0f);
}

void LevelStartGuide::Reset()
{
    bottomButtonsEnabled = false;
    if (const LevelTutorial& tutorial = LevelTutorial::Get(); tutorial.abandon) tutorial.abandon();
}

// --- What the tutorial lets the player do ---------------------------------------------------------

LevelStartGuide::Move LevelStartGuide::Guided() const
{
    Move move;
    if (!m_turn.flags.Get(Flag::OnCandyGuide)) return move;
    // With the flag up the answer is Wait until a step proves otherwise, so each early return
    // below holds the board.
    move.kind = Move::Kind::Wait;
    // Between steps, and until a step's overlay has come up, nothing on the board is asked for.
    const LevelTutorial& tutorial = LevelTutorial::Get();
    const LevelTutorial::Shown shown = tutorial.shown ? tutorial.shown() : LevelTutorial::Shown{};
    if (!shown.guide || !shown.step) return move;
    const Common::GuideStepData& step = *shown.step;
    if (shown.guide->showItemGuide != Common::ItemGuideKind::NotGuide)
    {
        move.kind = Move::Kind::Booster;
        move.booster = Common::BoosterOfGuide(shown.guide->showItemGuide);
        // With no tile named, `a` stays -1, which AllowsBoosterAim takes as leave to aim anywhere.
        if (step.swapTileIndexA > 0) move.a = step.swapTileIndexA;
        return move;
    }
    // Board index 0 is never a guided tile (the Part's rule: 0 means no guided move).
    if (step.swapTileIndexA == 0 || step.swapTileIndexB == 0) return move;
    move.a = step.swapTileIndexA;
    move.b = step.swapTileIndexB;
    // A step naming one cell twice means a tap: 12 and 12 give Tap, 12 and 13 give Swap.
    move.kind = move.a == move.b ? Move::Kind::Tap : Move::Kind::Swap;
    return move;
}

bool LevelStartGuide::AllowsPress(int index) const
{
    const Move move = Guided();
    switch (move.kind)
    {
    case Move::Kind::Free:
        return true;
    case Move::Kind::Swap:
    case Move::Kind::Tap:
        // Both pieces of a swap can be pressed first, so the tutorial is asked about the tile, not
        // `a` alone. Its isGuidingTile hook is called untested and must be set whenever `shown`
        // gives a step.
        return LevelTutorial::Get().isGuidingTile(index);
    default:
        return false;
    }
}

bool LevelStartGuide::AllowsSwap(int indexA, int indexB) const
{
    const Move move = Guided();
    if (move.kind == Move::Kind::Free) return true;
    if (move.kind != Move::Kind::Swap || indexA == indexB) return false;
    const LevelTutorial& tutorial = LevelTutorial::Get();
    // Each index is asked about by itself, so the swap is allowed in either direction.
    return tutorial.isGuidingTile(indexA) && tutorial.isGuidingTile(indexB);
}

bool LevelStartGuide::AllowsTap(int index) const
{
    const Move move = Guided();
    return move.kind == Move::Kind::Free || (move.kind == Move::Kind::Tap && index == move.a);
}

bool LevelStartGuide::AllowsBooster(Common::CandyBoosterType type) const
{
    // The goals' showcase holds the booster buttons by itself (they take no presses before it has gone).
    const LevelTutorial& tutorial = LevelTutorial::Get();
    if (!tutorial.running || !tutorial.running()) return true;
    const Move move = Guided();
    return move.kind == Move::Kind::Free || (move.kind == Move::Kind::Booster && move.booster == type);
}

bool LevelStartGuide::AllowsBoosterAim(int index) const
{
    const Move move = Guided();
    return move.kind == Move::Kind::Free ||
           (move.kind == Move::Kind::Booster && (move.a < 0 || move.a == index));
}

void LevelStartGuide::OnMoveMade()
{
    // The step is read again here, so the call has to come while the step that asked for the move
    // is still shown. Under Wait no move was asked for, and the step stays.
    const Move move = Guided();
    if (move.kind == Move::Kind::Free || move.kind == Move::Kind::Wait) return;
    LevelTutorial::Get().nextStep();
}

// --- The board and the step -----------------------------------------------------------------------

bool LevelStartGuide::BoardQuiet() const
{
    // The level is tested first: without one the board is never quiet, and the later terms are not
    // reached.
    return m_turn.board.level && m_turn.level.CheckProcedure(GameProcedure::Playing) &&
           m_turn.level.Result() == LevelResult::None && !m_turn.flags.Any(TurnFlags::BlockUserInputFlags) &&
           !m_turn.flags.Get(Flag::DropTile) && !m_turn.flags.Get(Flag::MatchCandy) &&
           !m_turn.flags.Get(Flag::MatchTileCreatingBooster) && !m_turn.flags.Get(Flag::RegeneratingBoard) &&
           !m_turn.flags.Get(Flag::AwardBooster) && !m_turn.gravity.AnyTileFalling();
}

bool LevelStartGuide::StepFits(const Common::GuideStepData& step, Common::ItemGuideKind booster) const
{
    const CandyBoard& board = m_turn.board;
    if (!board.level) return false;
    const int cells = board.level->width * board.level->height;
    const auto onBoard = [&](int index) { return index >= 0 && index < cells && board.GetTileAt(index); };
    // A highlighted cell only has to lie on the board and may be empty, while `onBoard` also wants
    // a piece in it.
    for (const int t : step.highlightTiles)
        if (t < 0 || t >= cells) return false;
    const int a = step.swapTileIndexA, b = step.swapTileIndexB;
    const int width = board.level->width;
    // A booster step without a target fits any board, and its second index is not looked at.
    if (booster != Common::ItemGuideKind::NotGuide) return a <= 0 || onBoard(a);
    // The same rule as in Guided: a zero index asks for no move, so there is nothing that could
    // fail to fit.
    if (a == 0 || b == 0) return true;
    // The index runs row by row: on a board 9 wide, 23 is column 5, row 2.
    if (!onBoard(a) || board.IsCoveredTile(a % width, a / width)) return false;
    if (a == b)
    {
        const Common::Candy* candy = board.GetTileAt(a)->AsCandy();
        return candy && candy->CanClickExplode();
    }
    // Only the range is tested for `b`, since a piece may also be moved into an empty cell.
    if (b < 0 || b >= cells) return false;
    // The board's own list of the swaps it would take.
    for (const Swap& s : m_turn.hints.DetectPossibleSwaps())
    {
        // The finder's own list is walked without a copy, which holds as long as nothing in this
        // loop calls DetectPossibleSwaps again.
        const int sa = s.tileA ? board.IndexOf(s.tileA.Get()) : -1;
        int sb = s.tileB ? board.IndexOf(s.tileB.Get()) : -1;
        // A move into an empty cell names the cell's blank marker.
        if (sb < 0 && s.tileB)
            for (std::size_t i = 0; i < board.blanks.size(); ++i)
                if (static_cast<const Common::Tile*>(board.blanks[i].Get()) == s.tileB.Get())
                    sb = static_cast<int>(i);
        // The finder puts the piece that moves into the match first, while a step may name the
        // pair the other way round.
        if ((sa == a && sb == b) || (sa == b && sb == a)) return true;
    }
    return false;
}

} // namespace Pombrel::Game::Scenes
