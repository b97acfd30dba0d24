// While the player is idle: every swap that would match or set off a combo, the hint among them, and what a
// board without any move gets (a tappable special pointed at, a reshuffle, or the fail dialog).
#include "game/match3/scene/HintFinder.h"

#include <algorithm>
#include <bit>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/match3/model/CellMatches.h"
#include "game/match3/model/ComboRules.h"
#include "game/match3/model/LineMatch.h"
#include "game/match3/model/SwapCandidates.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/StripedCandy.h"
#include "game/match3/scene/TurnContext.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

float HintFinder::timeBetweenCheckingRegeneration() const
{
    return m_turn.level.InTestMode() ? 3.5f : 0.8f;
}

void HintFinder::Tick(float dt)
{
    // Notes and shoes still in the air change the board when they land: it is not idle yet, and the check
    // for a board without moves waits for them.
    if (m_turn.flags.Get(Flag::OnCandyGuide) || m_turn.flags.Get(Flag::OnBoosterMode) ||
        m_turn.flags.Get(Flag::ExplodeColorBombWithBomb) || m_turn.flags.Get(Flag::DropTile) ||
        m_turn.flags.Get(Flag::StartFlyTile) || m_turn.flags.Get(Flag::FlyMusicalNote) ||
        m_turn.flags.Get(Flag::FlyShoe))
    {
        accSuggestedMatchTime = 0;
        accCheckRegeneratingTime = 0;
        return;
    }
    accSuggestedMatchTime += dt;
    accCheckRegeneratingTime += dt;
    if (accSuggestedMatchTime >= timeBetweenMatchSuggestions)
    {
        accSuggestedMatchTime = 0;
        HighlightRandomMatch(true, false);
    }
    if (accCheckRegeneratingTime >= timeBetweenCheckingRegeneration())
    {
        // Parked far below zero: the check runs once per idle period, until a move resets it.
        accCheckRegeneratingTime = -10000;
        HighlightRandomMatch(false, true);
    }
    if (engine::Input::GetMouseButtonDown(0)) ClearSuggestedMatch();
}

using namespace Model;

bool HintFinder::TakeSwapModel()
{
    const CandyBoard& board = m_turn.board;
    // A candy asks the running scene whether it may stand in a line.
    if (!board.level || Tile::scene() != &m_turn.pieces) return false;
    const CandyLevel& level = *board.level;
    const int width = level.width, height = level.height;
    if (width <= 0 || height <= 0 || width * height > 0x7fff) return false;
    const auto n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    SwapFinder& finder = m_swapFinder;
    finder.Reset(width, height);
    m_tiles.resize(n);
    m_borders.resize(n);
    enum : std::uint8_t
    {
        Left = 1,
        Right = 2,
        Top = 4,
        Bottom = 8
    };
    // One pass over the board through plain pointers (a byte written would otherwise have every array
    // looked up again): each cell's piece and borders, and the pairs with its left and upper neighbours.
    const std::size_t held = std::min(board.tiles.size(), n);
    const engine::Ref<Tile>* const boardTiles = board.tiles.data();
    const std::size_t curtains = std::min(board.tileCurtainTag.size(), n);
    const int* const curtain = board.tileCurtainTag.data();
    const std::size_t records = std::min(level.tiles.size(), n);
    const std::unique_ptr<CandyLevelTile>* const cells = level.tiles.data();
    Tile** const tiles = m_tiles.data();
    std::uint8_t* const borders = m_borders.data();
    PieceKind* const kinds = finder.kinds.data();
    std::int8_t* const colors = finder.colors.data();
    std::uint8_t* const flags = finder.flags.data();
    const auto w = static_cast<std::size_t>(width);
    std::size_t i = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, ++i)
        {
            Tile* tile = i < held ? boardTiles[i].Get() : nullptr;
            tiles[i] = tile;
            const CandyLevelTile* record = i < records ? cells[i].get() : nullptr;
            // A cover that keeps its piece out of lines, or a curtain: what a piece would do there only the
            // board can tell.
            if ((i < curtains && curtain[i] != 0) ||
                (record && record->coverType != CoverType::None && !board.CanMatchCell(record)))
                return false;
            if (!record && tile) return false;
            const std::uint8_t border =
                !record ? 0
                        : static_cast<std::uint8_t>(
                              (record->leftBorder ? Left : 0) | (record->rightBorder ? Right : 0) |
                              (record->topBorder ? Top : 0) | (record->bottomBorder ? Bottom : 0));
            borders[i] = border;
            // The piece as the swap finder sees it: its line colour and its part in combos.
            PieceKind kind = PieceKind::None;
            std::int8_t color = NoLine;
            if (tile) switch (tile->Kind())
                {
                case TileKind::Candy:
                case TileKind::ChangeableCandy:
                    kind = PieceKind::Candy;
                    color = static_cast<std::int8_t>(static_cast<const Candy*>(tile)->color);
                    break;
                case TileKind::Blank:
                    // Swapped with a colour bomb as a candy is, and in no line.
                    kind = PieceKind::Candy;
                    break;
                case TileKind::StripedCandy:
                    kind = static_cast<const StripedCandy*>(tile)->direction == StripeDirection::Vertical
                               ? PieceKind::VerticalStriped
                               : PieceKind::HorizontalStriped;
                    break;
                case TileKind::WrappedCandy:
                    kind = PieceKind::Wrapped;
                    break;
                case TileKind::ColorBomb:
                    kind = PieceKind::ColorBomb;
                    break;
                case TileKind::FlyCandy:
                    kind = PieceKind::Fly;
                    break;
                case TileKind::Element:
                case TileKind::Other:
                    if (tile->AsCandy()) return false;
                    kind = PieceKind::Blocker;
                    break;
                }
            kinds[i] = kind;
            colors[i] = color;
            flags[i] = static_cast<std::uint8_t>(TakesLines | (tile ? HasPiece : 0) |
                                                 (TakesPartInCombos(kind) ? Combines : 0));
            if (x > 0 && !(borders[i - 1] & Right) && !(border & Left)) flags[i - 1] |= OpenRight;
            if (y > 0 && !(borders[i - w] & Bottom) && !(border & Top)) flags[i - w] |= OpenDown;
        }
    return true;
}

namespace
{
// A hold on `tile`, taken again only when `ref` holds another piece (or one no longer alive).
void Hold(engine::Ref<Tile>& ref, Tile* tile)
{
    if (ref.Get() != tile) ref = tile;
}
} // namespace

const std::vector<Swap>& HintFinder::DetectPossibleSwaps()
{
    m_foundOnModel = TakeSwapModel();
    if (!m_foundOnModel)
    {
        m_swaps = DetectPossibleSwapsOnScene();
        return m_swaps;
    }
    m_swapFinder.Find(m_modelSwaps, &m_matched);
    Tile* const* const tiles = m_tiles.data();
    const std::int16_t* const matched = m_matched.data();
    // Each swap written over the last call's: a steady board takes no allocation and no new hold.
    m_swaps.resize(m_modelSwaps.size());
    Swap* swap = m_swaps.data();
    for (const ModelSwap& s : m_modelSwaps)
    {
        Hold(swap->tileA, tiles[s.from]);
        Hold(swap->tileB, tiles[s.to]);
        swap->priority = s.priority;
        std::vector<engine::Ref<Tile>>& list = swap->matchTileList;
        list.resize(static_cast<std::size_t>(s.matchedCount));
        const std::int16_t* m = matched + s.matchedFirst;
        for (engine::Ref<Tile>& piece : list)
            Hold(piece, tiles[*m++]);
        ++swap;
    }
    return m_swaps;
}

std::vector<Swap> HintFinder::DetectPossibleSwapsOnScene()
{
    std::vector<Swap> swaps;
    CandyBoard& board = m_turn.board;
    const MatchHandler& matches = m_turn.matches;
    if (!board.level) return swaps;
    const CandyLevel& level = *board.level;
    const int width = level.width, height = level.height;
    if (width <= 0 || height <= 0) return swaps;
    const auto n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    swaps.reserve(32);
    // The board once, as plain arrays: its pieces, line colours and what each cell allows. Whether a cell
    // lets its piece into lines is kept apart, for the piece that moves there.
    m_tiles.resize(n);
    m_colors.resize(n);
    m_flags.resize(n);
    SwapCandidates candidates(width, height);
    const std::size_t held = board.tiles.size();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const auto i = static_cast<std::size_t>(x + y * width);
            Tile* tile = i < held ? board.tiles[i].Get() : nullptr;
            const CandyLevelTile* cell = level.Cell(static_cast<int>(i));
            const bool canMatch = board.CanMatchCell(cell);
            const bool takesLines = canMatch && !board.IsTileCoverCurtain(static_cast<int>(i));
            std::uint8_t flags = 0;
            if (tile && canMatch) flags |= HasPiece;
            if (takesLines) flags |= TakesLines;
            if (ComboDetector::TakesPartInCombos(tile)) flags |= Combines;
            if (x + 1 < width)
            {
                const CandyLevelTile* next = level.Cell(static_cast<int>(i) + 1);
                if (!(cell && cell->rightBorder) && !(next && next->leftBorder)) flags |= OpenRight;
            }
            if (y + 1 < height)
            {
                const CandyLevelTile* next = level.Cell(static_cast<int>(i) + width);
                if (!(cell && cell->bottomBorder) && !(next && next->topBorder)) flags |= OpenDown;
            }
            // What board.GetCandy(x, y) gives, with the cell's rule already at hand.
            std::int8_t color = NoLine;
            const Candy* candy = canMatch && tile ? tile->AsCandy() : nullptr;
            if (candy && candy->CanHorizontalOrVerticalMatch())
                color = static_cast<std::int8_t>(candy->color);
            else if (!takesLines && tile)
                color = Unknown;
            m_tiles[i] = tile;
            m_colors[i] = color;
            m_flags[i] = flags;
        }
    candidates.AddAll(m_flags.data(), m_colors.data());
    // HasMatch on the arrays: the same line rule over the same pieces, run only along a line of three
    // (HasMatch tries the row, then the column; a line that is not there gives false either way).
    // The pieces and the special of a line of three that LineOfThree found through (x, y).
    const auto matchAt =
        [&](Line line, int x, int y, std::vector<engine::Ref<Tile>>& found, SwapPriority& priority)
    {
        const std::int8_t color = m_colors[static_cast<std::size_t>(x + y * width)];
        const auto pick = [&](std::size_t i) { return m_colors[i] == color ? m_tiles[i] : nullptr; };
        const auto row = [&](int m, int k) { return pick(static_cast<std::size_t>(m + k * width)); };
        const auto column = [&](int m, int k) { return pick(static_cast<std::size_t>(k + m * width)); };
        return line == Line::Row ? Model::LineMatch(width, height, x, y, row, found, priority)
                                 : Model::LineMatch(height, width, y, x, column, found, priority);
    };
    std::vector<engine::Ref<Tile>>& first = m_first;
    std::vector<engine::Ref<Tile>>& second = m_second;
    // The arrays through plain pointers: the pairs below read them.
    Tile** const tiles = m_tiles.data();
    std::int8_t* const colors = m_colors.data();
    const std::uint8_t* const flags = m_flags.data();
    // The swap of the piece at a = (x, y) with its neighbour to the right or below.
    const auto tryPair = [&](std::size_t a, int x, int y, bool toTheRight)
    {
        const std::uint8_t open = toTheRight ? OpenRight : OpenDown;
        if (!(flags[a] & HasPiece) || !(flags[a] & open)) return;
        const int nx = toTheRight ? x + 1 : x, ny = toTheRight ? y : y + 1;
        const auto b = static_cast<std::size_t>(nx + ny * width);
        if (!(flags[b] & HasPiece)) return;
        Tile* piece = tiles[a];
        Tile* neighbour = tiles[b];
        SwapPriority priority = SwapPriority::NormalSwap;
        if (((flags[a] | flags[b]) & Combines) &&
            ComboDetector::Classify(piece, neighbour, priority) != ComboKind::None)
        {
            swaps.push_back({piece, neighbour, {}, priority});
            return;
        }
        // Each piece as it would stand on the other's cell.
        const std::int8_t colorA = colors[a], colorB = colors[b];
        const std::int8_t movedToA = (flags[a] & TakesLines) ? colorB : NoLine;
        const std::int8_t movedToB = (flags[b] & TakesLines) ? colorA : NoLine;
        SwapPriority p1 = SwapPriority::NormalSwap, p2 = SwapPriority::NormalSwap;
        bool m1 = false, m2 = false;
        if (movedToA == Unknown || movedToB == Unknown)
        {
            // A piece from a cell that keeps it out of lines: asked of the board itself.
            board.SetTile(neighbour, x, y);
            board.SetTile(piece, nx, ny);
            m1 = matches.HasMatch(x, y, first, p1);
            m2 = matches.HasMatch(nx, ny, second, p2);
            board.SetTile(piece, x, y);
            board.SetTile(neighbour, nx, ny);
        }
        else
        {
            colors[a] = movedToA;
            colors[b] = movedToB;
            // Most swaps make no line, which three cells either way tell; only a line is followed out
            // with the pieces it takes.
            const Line lineA = LineOfThree(colors, width, height, x, y);
            const Line lineB = LineOfThree(colors, width, height, nx, ny);
            if (lineA != Line::None || lineB != Line::None)
            {
                tiles[a] = neighbour;
                tiles[b] = piece;
                m1 = lineA != Line::None && matchAt(lineA, x, y, first, p1);
                m2 = lineB != Line::None && matchAt(lineB, nx, ny, second, p2);
                tiles[a] = piece;
                tiles[b] = neighbour;
            }
            colors[a] = colorA;
            colors[b] = colorB;
        }
        if (m1 && (!m2 || static_cast<int>(p1) >= static_cast<int>(p2)))
            swaps.push_back(
                {neighbour, piece, first, p1}); // one exact allocation; the scratch keeps its room
        else if (m2)
            swaps.push_back({piece, neighbour, second, p2});
    };
    // Cell by cell, the pair to the right before the pair below: the order the hint's draw counts on.
    candidates.ForEach([&](int a, int x, int y, bool toTheRight)
                       { tryPair(static_cast<std::size_t>(a), x, y, toTheRight); });
    return swaps;
}

const Swap* HintFinder::GetBestSwap(const std::vector<Swap>& swapList)
{
    if (swapList.empty()) return nullptr;
    if (!m_turn.level.InTestMode())
        return &swapList[static_cast<std::size_t>(m_turn.random.Range(0, static_cast<int>(swapList.size())))];
    int best = 0;
    for (const Swap& s : swapList)
        best = std::max(best, static_cast<int>(s.priority));
    std::vector<const Swap*> top;
    for (const Swap& s : swapList)
        if (static_cast<int>(s.priority) == best) top.push_back(&s);
    return top[static_cast<std::size_t>(m_turn.random.Range(0, static_cast<int>(top.size())))];
}

void HintFinder::HighlightRandomMatch(bool highlightMatch, bool mayRegenerateOrFail)
{
    const CandyBoard& board = m_turn.board;
    if (!board.level || !m_turn.level.CheckProcedure(GameProcedure::Playing)) return;
    if (m_turn.flags.Get(Flag::OnCandyGuide) || m_turn.flags.Get(Flag::AwardBooster)) return;
    if (highlightMatch && m_turn.flags.Get(Flag::HighlightingSuggestedMatch)) return;
    if (mayRegenerateOrFail && m_turn.flags.Get(Flag::RegeneratingBoard)) return;
    if (m_turn.level.CurrentPopUpCount() > 0) return;

    ClearSuggestedMatch();
    // A copy: the hint is drawn from the swaps a finger may take.
    std::vector<Swap> swaps = DetectPossibleSwaps();
    swaps.erase(std::remove_if(swaps.begin(), swaps.end(),
                               [&board](const Swap& s)
                               {
                                   const Tile* a = s.tileA.Get();
                                   const Tile* b = s.tileB.Get();
                                   return !a || !b || board.IsCoveredTile(a->x, a->y) ||
                                          board.IsCoveredTile(b->x, b->y) || a->IsSpecialBlock() ||
                                          b->IsSpecialBlock();
                               }),
                swaps.end());

    if (!swaps.empty())
    {
        if (!highlightMatch) return;
        const Swap* swap = GetBestSwap(swaps);
        suggestedMatch.push_back(swap->tileA);
        suggestedPartner = swap->tileB;
        for (const engine::Ref<Tile>& t : swap->matchTileList)
            suggestedMatch.push_back(t);
        m_turn.flags.Set(Flag::HighlightingSuggestedMatch, true);
        if (m_turn.listeners.onHintChanged) m_turn.listeners.onHintChanged(true);
        return;
    }
    if (!mayRegenerateOrFail) return;

    bool hasCandy = false;
    bool openGenerator = false;
    for (int y = 0; y < board.level->height; ++y)
        for (int x = 0; x < board.level->width; ++x)
        {
            Tile* piece = board.GetTile(x, y);
            if (!piece || !board.CanMatchTile(x, y)) continue;
            const std::size_t i = static_cast<std::size_t>(x + board.level->width * y);
            if (board.HasCoverPiece(i) || (i < board.tileCurtainTag.size() && board.tileCurtainTag[i] == 1))
                continue;
            const CandyLevelTile* cell = board.GetCandyLevelTile(x, y);
            if (cell && cell->isGenerator && !piece->IsSpecialBlock() &&
                (cell->coverType == CoverType::None || cell->coverBreaking))
                openGenerator = true;
            const Candy* candy = piece->AsCandy();
            if (!candy) continue;
            hasCandy = true;
            // A special that a tap sets off is a move of its own; the board points at it.
            if (candy->CanClickExplode() && candy->Kind() == TileKind::StripedCandy)
            {
                suggestedMatch.emplace_back(piece);
                m_turn.flags.Set(Flag::HighlightingSuggestedMatch, true);
                break;
            }
        }
    if (!suggestedMatch.empty() && m_turn.listeners.onHintChanged) m_turn.listeners.onHintChanged(true);

    m_turn.level.CheckEndGame();

    const bool checkOnMoveEnd = m_turn.input.checkOnMoveEnd;
    if (hasCandy || openGenerator || !checkOnMoveEnd || m_turn.flags.Get(Flag::MatchCandy) ||
        m_turn.flags.Get(Flag::AutoMatch) || m_turn.level.CheckProcedure(GameProcedure::End))
    {
        if (hasCandy && !m_turn.flags.Get(Flag::HighlightingSuggestedMatch) &&
            !m_turn.flags.Get(Flag::RegeneratingBoard) && m_turn.frameActions.Count() == 0 && checkOnMoveEnd)
        {
            m_turn.flags.Set(Flag::RegeneratingBoard, true);
            m_turn.popups.OpenPopup("Popups/RegenLevelPopup");
            if (m_turn.listeners.onOpenPopup) m_turn.listeners.onOpenPopup("Popups/RegenLevelPopup");
            m_turn.level.RunRoutine(RegenerateLevel());
        }
        return;
    }
    // Nothing matchable can ever come: the level is lost. The fail dialog holds the board while it
    // is open; the level ends here so that nothing plays on under it.
    m_turn.level.EndGame();
    m_turn.level.OpenForm(Quindle::UIFormType::LevelFailDialog);
    m_turn.level.AnnounceLevelEnd(LevelResult::Failed);
}

void HintFinder::ClearSuggestedMatch()
{
    const bool had = !suggestedMatch.empty();
    suggestedMatch.clear();
    suggestedPartner.Reset();
    m_turn.flags.Set(Flag::HighlightingSuggestedMatch, false);
    accSuggestedMatchTime = 0;
    if (had && m_turn.listeners.onHintChanged) m_turn.listeners.onHintChanged(false);
}

// --- The stuck board -----------------------------------------------------------------------------

engine::Routine HintFinder::RegenerateLevel()
{
    co_await engine::WaitForSeconds(1.0);
    CandyBoard& board = m_turn.board;
    TileFactory& factory = m_turn.factory;
    if (!board.level) co_return;
    std::vector<int> plainCells;
    const int width = board.level->width;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < board.level->height; ++y)
        {
            Tile* piece = board.GetTile(x, y);
            const Candy* candy = piece ? piece->AsCandy() : nullptr;
            if (!candy || board.IsTileCoverCurtain(x, y)) continue;
            std::vector<GeneratorType> kind;
            switch (piece->Kind())
            {
            case TileKind::StripedCandy:
                kind.push_back(static_cast<const StripedCandy*>(piece)->direction == StripeDirection::Vertical
                                   ? GeneratorType::RandomVerticalStriped
                                   : GeneratorType::RandomHorizontalStriped);
                break;
            case TileKind::WrappedCandy:
                kind.push_back(GeneratorType::RandomWrapped);
                break;
            case TileKind::ChangeableCandy:
                kind.push_back(GeneratorType::Changeable);
                break;
            case TileKind::FlyCandy:
                continue;
            default:
                break;
            }
            const std::size_t i = static_cast<std::size_t>(x + width * y);
            const bool plain = kind.empty();
            // The new piece takes the cell; the old one goes back to its pool.
            factory.ReturnObject(piece);
            board.tiles[i].Reset();
            factory.CreateTile(x, y, true, plain ? nullptr : &kind);
            if (plain && !board.HasCoverPiece(i) &&
                !(i < board.tileCurtainTag.size() && board.tileCurtainTag[i] != 0))
                plainCells.push_back(static_cast<int>(i));
        }
    if (!plainCells.empty())
    {
        const int i =
            plainCells[static_cast<std::size_t>(m_turn.random.Range(0, static_cast<int>(plainCells.size())))];
        factory.ReturnObjectIndex(i);
        board.tiles[static_cast<std::size_t>(i)].Reset();
        const std::vector<GeneratorType> wrapped{GeneratorType::RandomWrapped};
        factory.CreateTile(i % width, i / width, true, &wrapped);
    }
    co_await engine::WaitForSeconds(0.1);
    m_turn.flags.Set(Flag::RegeneratingBoard, false);
    // A shuffle can come out without a move as well; the no-move check must look again.
    accCheckRegeneratingTime = 0;
}

} // namespace Pombrel::Game::Scenes
