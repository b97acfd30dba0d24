// While the player is idle: every swap that would match or set off a combo, the hint among them, and what a
// board without any move gets (a tappable special pointed at, a reshuffle, or the fail dialog).
#include "game/match3/scene/HintFinder.h"

#include <algorithm>
#include <bit>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/StripedCandy.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/LineMatch.h"

namespace Pombrel::Game::Scenes
{

using namespace Common;

float HintFinder::timeBetweenCheckingRegeneration() const
{
    return m_scene.TestMode ? 3.5f : 0.8f;
}

void HintFinder::Tick(float dt)
{
    // Notes and shoes still in the air change the board when they land: it is not idle yet, and the check
    // for a board without moves waits for them.
    if (m_scene.GetFlag(Flag::OnCandyGuide) || m_scene.GetFlag(Flag::OnBoosterMode) ||
        m_scene.GetFlag(Flag::ExplodeColorBombWithBomb) || m_scene.GetFlag(Flag::DropTile) ||
        m_scene.GetFlag(Flag::StartFlyTile) || m_scene.GetFlag(Flag::FlyMusicalNote) ||
        m_scene.GetFlag(Flag::FlyShoe))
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

namespace
{
// Line colours: a candy's colour where it may take part in a line, or one of these.
constexpr std::int8_t NoLine = -1;
// A piece on a cell that keeps it out of lines: whether it could take part elsewhere is not known here.
constexpr std::int8_t Unknown = -2;

// What the swap finder's snapshot knows of a cell.
enum CellFlag : std::uint8_t
{
    HasPiece = 1,   // a piece on a cell that lets it into lines or combos
    TakesLines = 2, // a piece moved here may take part in a line
    Combines = 4,   // the piece takes part in combos
    OpenRight = 8,  // a neighbour on the right with no border between
    OpenDown = 16   // a neighbour below with no border between
};

// Where the line colours of `colors` (width w, height h) make three or more in a row through (x, y): what
// a line match there needs. The row is looked at first, as the line rule does.
enum class Line
{
    None,
    Row,
    Column
};
Line LineOfThree(const std::int8_t* colors, int w, int h, int x, int y)
{
    const std::int8_t c = colors[x + y * w];
    if (c < 0) return Line::None;
    int run = 1;
    for (int i = x - 1; i >= 0 && run < 3 && colors[i + y * w] == c; --i)
        ++run;
    for (int i = x + 1; i < w && run < 3 && colors[i + y * w] == c; ++i)
        ++run;
    if (run >= 3) return Line::Row;
    run = 1;
    for (int j = y - 1; j >= 0 && run < 3 && colors[x + j * w] == c; --j)
        ++run;
    for (int j = y + 1; j < h && run < 3 && colors[x + j * w] == c; ++j)
        ++run;
    return run >= 3 ? Line::Column : Line::None;
}

// A board of fewer than 128 cells as bits (bit x + y * width): the swaps worth trying are found for all
// cells at once, and only those are tried one by one. A larger board, or a colour past the first
// eight, tries every pair.
using Cells = unsigned __int128;
constexpr std::size_t MaskedCells = 127;
constexpr int MaskedColors = 8;

struct CellMasks
{
    Cells all = 0, firstColumn = 0, lastColumn = 0;
    int width = 0;
    // Bit i where cell i + 1 (to the right, same row), i - 1, i + width (below), i - width is in `m`.
    Cells Right(Cells m) const { return (m >> 1) & ~lastColumn; }
    Cells Left(Cells m) const { return (m << 1) & ~firstColumn & all; }
    Cells Down(Cells m) const { return m >> width; }
    Cells Up(Cells m) const { return (m << width) & all; }
    // The cells where a piece of the colour of `m`, moved in from the right, from the left, from below or
    // from above, makes a line of three with two of `m` (the cell it leaves no longer counts).
    struct Centres
    {
        Cells fromRight, fromLeft, fromBelow, fromAbove;
    };
    Centres LineCentres(Cells m) const
    {
        const Cells l = Left(m), r = Right(m), u = Up(m), d = Down(m);
        const Cells twoLeft = l & Left(l), twoRight = r & Right(r), across = l & r;
        const Cells twoUp = u & Up(u), twoDown = d & Down(d), upright = u & d;
        const Cells rows = twoLeft | twoRight | across, columns = twoUp | twoDown | upright;
        return {twoLeft | columns, twoRight | columns, rows | twoUp, rows | twoDown};
    }
};

int LowestCell(Cells m)
{
    const auto low = static_cast<std::uint64_t>(m);
    return low ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(m >> 64));
}
} // namespace

std::vector<Swap> HintFinder::DetectPossibleSwaps()
{
    std::vector<Swap> swaps;
    CandyBoard& board = m_scene.board;
    const MatchHandler& matches = m_scene.matches;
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
    bool masked = n <= MaskedCells;
    CellMasks cells;
    cells.width = width;
    Cells ofColor[MaskedColors] = {};
    Cells pieces = 0, takes = 0, combines = 0, unknown = 0, right = 0, down = 0;
    const std::size_t held = board.tiles.size();
    Cells nextBit = 1;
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
            const Cells bit = nextBit;
            nextBit <<= 1;
            if (!masked) continue;
            if (x == 0) cells.firstColumn |= bit;
            if (x + 1 == width) cells.lastColumn |= bit;
            if (flags & HasPiece) pieces |= bit;
            if (flags & TakesLines) takes |= bit;
            if (flags & Combines) combines |= bit;
            if (flags & OpenRight) right |= bit;
            if (flags & OpenDown) down |= bit;
            if (color == Unknown)
                unknown |= bit;
            else if (color >= MaskedColors)
                masked = false;
            else if (color >= 0)
                ofColor[color] |= bit;
        }
    // The pairs worth trying, by the cell on the left or on top: a combo, a piece whose lines only the
    // board can tell, or a colour moved next to two of its own. Every other pair makes nothing.
    Cells toRight = 0, toBottom = 0;
    if (masked)
    {
        cells.all = (Cells{1} << n) - 1;
        toRight = combines | cells.Right(combines) | (takes & cells.Right(unknown)) |
                  (cells.Right(takes) & unknown);
        toBottom =
            combines | cells.Down(combines) | (takes & cells.Down(unknown)) | (cells.Down(takes) & unknown);
        for (const Cells m : ofColor)
        {
            if (!m) continue;
            // Pieces of other colours swapped: the colour moved onto a makes a line there, or the colour
            // moved onto b. Two of one colour swapped leave the board as it was: tried where either
            // cell could be in a line.
            const CellMasks::Centres c = cells.LineCentres(m);
            toRight |= (c.fromRight & takes & cells.Right(m)) | (cells.Right(c.fromLeft & takes) & m);
            toBottom |= (c.fromBelow & takes & cells.Down(m)) | (cells.Down(c.fromAbove & takes) & m);
            const Cells any = (c.fromRight | c.fromBelow) & takes;
            toRight |= m & cells.Right(m) & (any | cells.Right(any));
            toBottom |= m & cells.Down(m) & (any | cells.Down(any));
        }
        toRight &= pieces & cells.Right(pieces) & right;
        toBottom &= pieces & cells.Down(pieces) & down;
    }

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
        return line == Line::Row ? LineMatch(width, height, x, y, row, found, m_crossing, priority)
                                 : LineMatch(height, width, y, x, column, found, m_crossing, priority);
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
    if (masked)
        for (Cells rest = toRight | toBottom; rest; rest &= rest - 1)
        {
            const int a = LowestCell(rest);
            const Cells bit = Cells{1} << a;
            if (toRight & bit) tryPair(static_cast<std::size_t>(a), a % width, a / width, true);
            if (toBottom & bit) tryPair(static_cast<std::size_t>(a), a % width, a / width, false);
        }
    else
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const auto a = static_cast<std::size_t>(x + y * width);
                tryPair(a, x, y, true);
                tryPair(a, x, y, false);
            }
    return swaps;
}

const Swap* HintFinder::GetBestSwap(const std::vector<Swap>& swapList)
{
    if (swapList.empty()) return nullptr;
    if (!m_scene.TestMode)
        return &swapList[static_cast<std::size_t>(
            m_scene.random.Range(0, static_cast<int>(swapList.size())))];
    int best = 0;
    for (const Swap& s : swapList)
        best = std::max(best, static_cast<int>(s.priority));
    std::vector<const Swap*> top;
    for (const Swap& s : swapList)
        if (static_cast<int>(s.priority) == best) top.push_back(&s);
    return top[static_cast<std::size_t>(m_scene.random.Range(0, static_cast<int>(top.size())))];
}

void HintFinder::HighlightRandomMatch(bool highlightMatch, bool mayRegenerateOrFail)
{
    const CandyBoard& board = m_scene.board;
    if (!board.level || !m_scene.CheckProcedure(CandyGameScene::GameProcedure::Playing)) return;
    if (m_scene.GetFlag(Flag::OnCandyGuide) || m_scene.GetFlag(Flag::AwardBooster)) return;
    if (highlightMatch && m_scene.GetFlag(Flag::HighlightingSuggestedMatch)) return;
    if (mayRegenerateOrFail && m_scene.GetFlag(Flag::RegeneratingBoard)) return;
    if (m_scene.CurrentPopUpCount() > 0) return;

    ClearSuggestedMatch();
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
        m_scene.SetFlag(Flag::HighlightingSuggestedMatch, true);
        if (m_scene.listeners.onHintChanged) m_scene.listeners.onHintChanged(true);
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
                m_scene.SetFlag(Flag::HighlightingSuggestedMatch, true);
                break;
            }
        }
    if (!suggestedMatch.empty() && m_scene.listeners.onHintChanged) m_scene.listeners.onHintChanged(true);

    m_scene.CheckEndGame();

    const bool checkOnMoveEnd = m_scene.input.checkOnMoveEnd;
    if (hasCandy || openGenerator || !checkOnMoveEnd || m_scene.GetFlag(Flag::MatchCandy) ||
        m_scene.GetFlag(Flag::AutoMatch) || m_scene.CheckProcedure(CandyGameScene::GameProcedure::End))
    {
        if (hasCandy && !m_scene.GetFlag(Flag::HighlightingSuggestedMatch) &&
            !m_scene.GetFlag(Flag::RegeneratingBoard) && m_scene.frameActionHelper.Count() == 0 &&
            checkOnMoveEnd)
        {
            m_scene.SetFlag(Flag::RegeneratingBoard, true);
            m_scene.popups.OpenPopup("Popups/RegenLevelPopup");
            if (m_scene.listeners.onOpenPopup) m_scene.listeners.onOpenPopup("Popups/RegenLevelPopup");
            m_scene.StartRoutine(RegenerateLevel());
        }
        return;
    }
    // Nothing matchable can ever come: the level is lost. The fail dialog holds the board while it
    // is open; the level ends here so that nothing plays on under it.
    m_scene.EndGame();
    m_scene.OpenForm(Quindle::UIFormType::LevelFailDialog);
    m_scene.AnnounceLevelEnd(LevelResult::Failed);
}

void HintFinder::ClearSuggestedMatch()
{
    const bool had = !suggestedMatch.empty();
    suggestedMatch.clear();
    suggestedPartner.Reset();
    m_scene.SetFlag(Flag::HighlightingSuggestedMatch, false);
    accSuggestedMatchTime = 0;
    if (had && m_scene.listeners.onHintChanged) m_scene.listeners.onHintChanged(false);
}

// --- The stuck board -----------------------------------------------------------------------------

engine::Routine HintFinder::RegenerateLevel()
{
    co_await engine::WaitForSeconds(1.0);
    CandyBoard& board = m_scene.board;
    TileFactory& factory = m_scene.factory;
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
        const int i = plainCells[static_cast<std::size_t>(
            m_scene.random.Range(0, static_cast<int>(plainCells.size())))];
        factory.ReturnObjectIndex(i);
        board.tiles[static_cast<std::size_t>(i)].Reset();
        const std::vector<GeneratorType> wrapped{GeneratorType::RandomWrapped};
        factory.CreateTile(i % width, i / width, true, &wrapped);
    }
    co_await engine::WaitForSeconds(0.1);
    m_scene.SetFlag(Flag::RegeneratingBoard, false);
    // A shuffle can come out without a move as well; the no-move check must look again.
    accCheckRegeneratingTime = 0;
}

} // namespace Pombrel::Game::Scenes
