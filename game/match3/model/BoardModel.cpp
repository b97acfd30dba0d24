// A turn on the compact board: the swap, the matches and their specials, the clears, the fall round by
// round with the refill, and the cascades, in the order the scene resolves them and drawing the board's
// random numbers in the same order.
#include "game/match3/model/BoardModel.h"

#include <algorithm>

#include "game/match3/model/ComboRules.h"
#include "game/match3/model/LineMatch.h"
#include "game/match3/model/SwapCandidates.h"

namespace Pombrel::Game::Model
{

using Common::CandyColor;
using Common::GeneratorType;
using Common::MatchSpecial;
using Common::WeightedCandyColor;

namespace
{
// Plays a swap or a tap on plain data and writes each change, in order, into the caller's
// TurnResult. Swap and Tap clear their first pieces through ResolveMatches, Sweep, Blast or
// ClearColor, then hand over to FallAndCascade, which alternates Fall and ResolveMatches until no
// match stands. Setting `turn.unplayed` is the stop signal: the loops that could go on test it,
// and the board stays as it was at that moment. `m_moved` belongs to the latest Fall, while
// `m_protected` collects the specials made since the turn began and is read by Sweep. Random
// numbers are drawn even where the result is dropped, because the number and order of draws decide
// all later refills.
PieceKind KindOf(MatchSpecial special)
{
    switch (special)
    {
    case MatchSpecial::HorizontalStriped:
        return PieceKind::HorizontalStriped;
    case MatchSpecial::VerticalStriped:
        return PieceKind::VerticalStriped;
    case MatchSpecial::Wrapped:
        return PieceKind::Wrapped;
    case MatchSpecial::ColorBomb:
        return PieceKind::ColorBomb;
    case MatchSpecial::Fly:
        return PieceKind::Fly;
    case MatchSpecial::None:
        break;
    }
    return PieceKind::None;
}

bool Contains(const std::vector<int>& cells, int cell)
{
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}
} // namespace

// Rewrites one shared buffer on each call, so the pointer shows the board as it was at the call
// and must be fetched again after pieces change. Specials and empty cells are written as -1, even
// a striped or wrapped candy that keeps a colour in its piece. The buffer is mutable, so two
// threads must not ask the same board at once.
const std::int8_t* BoardModel::Colors() const
{
    const std::size_t n = pieces.size();
    m_colors.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        m_colors[i] = pieces[i].kind == PieceKind::Candy ? pieces[i].color : std::int8_t{-1};
    return m_colors.data();
}

std::vector<CellMatch> BoardModel::Matches() const
{
    const std::int8_t* colors = Colors();
    // Each cell is marked as able to match, so the colours alone decide what lines up.
    m_canMatch.assign(pieces.size(), 1);
    return DetectAllCellMatches({width, height, colors, m_canMatch.data()});
}

TurnResult BoardModel::Swap(int selected, int target)
{
    TurnResult turn;
    const int n = width * height;
    // Nothing has been touched yet, so a bad index or a cell swapped with itself returns an empty
    // result. Whether the two cells are neighbours is not tested here; that is the caller's part.
    if (selected < 0 || target < 0 || selected >= n || target >= n || selected == target) return turn;
    // These references name the cells, not the pieces: after the swap below, `a` is whatever now
    // stands on `selected`.
    ModelPiece& a = pieces[static_cast<std::size_t>(selected)];
    ModelPiece& b = pieces[static_cast<std::size_t>(target)];
    if (a.kind == PieceKind::None || b.kind == PieceKind::None) return turn;
    // The list holds cell numbers, which mean nothing once pieces have moved in an earlier turn,
    // so each turn starts it afresh.
    m_protected.clear();
    if (a.kind != PieceKind::Candy || b.kind != PieceKind::Candy)
    {
        const auto striped = [](PieceKind k)
        { return k == PieceKind::HorizontalStriped || k == PieceKind::VerticalStriped; };
        Common::SwapPriority priority = Common::SwapPriority::NormalSwap;
        const Common::ComboKind combo = ClassifyPair(b.kind, a.kind, priority);
        // This test comes before the swap, so a pair the model does not play leaves the pieces as
        // they were, with `made` false and `unplayed` set.
        if (combo != Common::ComboKind::Striped && combo != Common::ComboKind::Wrapped &&
            combo != Common::ComboKind::ColorBombWithCandy)
        {
            turn.unplayed = "a swap with a special";
            return turn;
        }
        // The swap stands; a line the moved candy makes goes first, then the stripes: both through the
        // selected piece's new cell when both are striped, else the one striped candy's own line.
        const bool both = a.kind == b.kind || (striped(a.kind) && striped(b.kind));
        std::swap(a, b);
        turn.made = true;
        turn.events.push_back(
            {EventKind::Swapped, static_cast<std::int16_t>(selected), static_cast<std::int16_t>(target)});
        // The colour a bomb takes is its partner's, read before a line takes the partner away.
        const bool bombMoved = pieces[static_cast<std::size_t>(target)].kind == PieceKind::ColorBomb;
        const int bombCell = bombMoved ? target : selected;
        const std::int8_t partnerColor =
            pieces[static_cast<std::size_t>(bombMoved ? selected : target)].color;
        ResolveMatches(Matches(), true, target, selected, turn);
        if (combo == Common::ComboKind::ColorBombWithCandy)
            ClearColor(bombCell, partnerColor, turn);
        else if (combo == Common::ComboKind::Wrapped)
        {
            // A pair of wrapped candies is one larger blast on the selected piece's new cell, its partner
            // spent in it.
            const bool moved = pieces[static_cast<std::size_t>(target)].kind == PieceKind::Wrapped;
            if (both)
            {
                // The cell is emptied directly instead of through Remove, so Spent is its only
                // event. The blast covers this cell, and a second wrapped candy still standing
                // there would stop the turn in Clear.
                pieces[static_cast<std::size_t>(selected)] = {};
                turn.events.push_back({EventKind::Spent, static_cast<std::int16_t>(selected)});
            }
            Blast(moved ? target : selected, both, turn);
        }
        else if (both)
        {
            // The column goes first, then the row, both through `target`. The first sweep empties
            // the centre, so the second finds nothing there and passes on. The partner on
            // `selected` lies in one of the two lines, and naming it as `spent` lets it go without
            // stopping the turn.
            Sweep(target, false, selected, turn);
            if (!turn.unplayed) Sweep(target, true, selected, turn);
        }
        else
        {
            const int one = striped(pieces[static_cast<std::size_t>(target)].kind) ? target : selected;
            Sweep(one, pieces[static_cast<std::size_t>(one)].kind == PieceKind::HorizontalStriped, -1, turn);
        }
        FallAndCascade(turn);
        return turn;
    }
    std::swap(a, b);
    // The colours must be read after the trial swap. Only the two swapped cells can have gained a
    // line, so only those two are tested.
    const std::int8_t* colors = Colors();
    const int tx = target % width, ty = target / width, sx = selected % width, sy = selected / width;
    if (LineOfThree(colors, width, height, tx, ty) == Line::None &&
        LineOfThree(colors, width, height, sx, sy) == Line::None)
    {
        // The trial is undone before any event is written or random number drawn, so a refused
        // swap does not shift the refills of later turns.
        std::swap(a, b);
        return turn;
    }
    turn.made = true;
    turn.events.push_back(
        {EventKind::Swapped, static_cast<std::int16_t>(selected), static_cast<std::int16_t>(target)});
    // `target` is passed as the selected cell because the piece the player picked up now stands
    // there. That gives it first claim on the place of a special when one match holds both swapped
    // cells.
    ResolveMatches(Matches(), true, target, selected, turn);
    FallAndCascade(turn);
    return turn;
}

// Each pass lets the board settle first and looks for matches afterwards, so the clears before the
// first pass need no fall of their own. The loop ends on a quiet board or on `unplayed`, and
// `cascades` counts only the passes whose matches were resolved.
void BoardModel::FallAndCascade(TurnResult& turn)
{
    while (!turn.unplayed)
    {
        if (!Fall(turn)) break;
        const std::vector<CellMatch> matches = Matches();
        if (matches.empty()) break;
        // A line of pieces that the fall did not move would be found while the others still fall, and
        // the scene's order then hangs on the frames.
        for (const CellMatch& m : matches)
            if (std::none_of(m.cells.begin(), m.cells.end(),
                             [&](int c) { return m_moved[static_cast<std::size_t>(c)] != 0; }))
                turn.unplayed = "a line that stood through a fall";
        if (turn.unplayed) break;
        ResolveMatches(matches, false, -1, -1, turn);
        ++turn.cascades;
    }
}

TurnResult BoardModel::Tap(int cell)
{
    TurnResult turn;
    if (cell < 0 || cell >= width * height) return turn;
    const PieceKind kind = pieces[static_cast<std::size_t>(cell)].kind;
    const bool striped = kind == PieceKind::HorizontalStriped || kind == PieceKind::VerticalStriped;
    if (!striped && kind != PieceKind::Wrapped)
    {
        // An empty cell or a plain candy is simply no move, while any other special is reported
        // through `unplayed` so the caller can tell the two apart.
        if (kind != PieceKind::None && kind != PieceKind::Candy) turn.unplayed = "a tap on a special";
        return turn;
    }
    turn.made = true;
    m_protected.clear();
    if (striped)
        Sweep(cell, kind == PieceKind::HorizontalStriped, -1, turn);
    else
        Blast(cell, false, turn);
    FallAndCascade(turn);
    return turn;
}

void BoardModel::ClearColor(int bomb, std::int8_t color, TurnResult& turn)
{
    // The lightning to the candies is drawn twice in a random order of the board's cells.
    const int n = width * height;
    // Each pass makes the draws of one shuffle and drops the results. On a board of 9 cells
    // `index` runs from 8 down to 1, which is 8 draws a pass and 16 in all. Leaving them out would
    // change every number drawn afterwards.
    for (int draw = 0; draw < 2; ++draw)
        for (int index = n - 1; index > 0; --index)
            random.Range(0, index + 1);
    // The bomb leaves its cell unexploded, then every candy of the colour goes.
    pieces[static_cast<std::size_t>(bomb)] = {};
    turn.events.push_back({EventKind::Spent, static_cast<std::int16_t>(bomb)});
    // The test asks for a plain candy, so striped and wrapped pieces of the same colour stay and
    // Clear cannot stop the turn here. `color` comes from the caller because the bomb's partner
    // may already have gone in a line.
    for (int c = 0; c < n; ++c)
        if (const ModelPiece& p = pieces[static_cast<std::size_t>(c)];
            p.kind == PieceKind::Candy && p.color == color)
            Clear(c, turn);
}

void BoardModel::Blast(int cell, bool twice, TurnResult& turn)
{
    const int x = cell % width, y = cell / width;
    // Ring by ring: the nine cells around the centre first, then the rest of the area (the cells within
    // `reach` either way and `limit` steps of the centre).
    const auto ring = [&](int reach, int limit, int inside, int insideLimit)
    {
        for (int dx = -reach; dx <= reach && !turn.unplayed; ++dx)
            for (int dy = -reach; dy <= reach && !turn.unplayed; ++dy)
            {
                const int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
                // `limit` cuts the corners off the square, and the second half of the test skips
                // cells an earlier ring has covered. With reach 2 and limit 3, the offset (2, 2)
                // adds up to 4 and is left out, while (2, 1) adds up to 3 and is hit.
                if (adx + ady > limit || (adx <= inside && ady <= inside && adx + ady <= insideLimit))
                    continue;
                if (!OnBoard(x + dx, y + dy)) continue;
                const int c = Index(x + dx, y + dy);
                // The centre is the blasting candy itself. Clear would take it for a special being
                // set off and stop the turn, so it goes through Remove.
                if (c == cell)
                    Remove(c, turn);
                else
                    Clear(c, turn);
            }
    };
    // An inside of -1 excludes nothing, since no distance is below zero, so all nine cells are
    // taken, the centre among them.
    ring(1, 2, -1, -1);
    // The single blast adds 12 cells to the first nine: the 5 by 5 square has 25, less its 4
    // corners and the 9 already hit. That makes 21 where the whole area is on the board.
    if (!twice)
        ring(2, 3, 1, 2);
    else
    {
        // The larger blast fills the 5 by 5 square with 16 more cells, then adds 44 from the 9 by
        // 9 square, whose corners lose 3 cells each. The whole area is 69 cells, less those off
        // the board.
        ring(2, 4, 1, 2);
        ring(4, 6, 2, 4);
    }
}

void BoardModel::Sweep(int cell, bool row, int spent, TurnResult& turn)
{
    const int x = cell % width, y = cell / width;
    // The centre goes first, then the line a pair at a time outwards, the near side first.
    const auto hit = [&](int c)
    {
        const ModelPiece& p = pieces[static_cast<std::size_t>(c)];
        // Empty cells must be passed over here because Remove does not look for a piece: it would
        // break ice and report a clear where nothing stood.
        if (p.kind == PieceKind::None || Contains(m_protected, c)) return;
        if (c == cell || c == spent)
            Remove(c, turn);
        else
            Clear(c, turn);
    };
    hit(cell);
    const int length = row ? width : height;
    // The distance runs up to the full length on both sides, and OnBoard drops what overshoots. In
    // a row of 9 swept from x = 2 the order is 2, 1, 3, 0, 4, 5, 6, 7, 8.
    for (int i = 1; i < length && !turn.unplayed; ++i)
        for (const int side : {-1, 1})
        {
            const int cx = row ? x + side * i : x, cy = row ? y : y + side * i;
            // The stop is tested again here, so that a special met on the near side also spares
            // the cell on the far side at the same distance.
            if (OnBoard(cx, cy) && !turn.unplayed) hit(Index(cx, cy));
        }
}

// Works in three passes: choose the specials while the pieces still stand, clear all matches, then
// place the specials. Choosing later would find colours and landing times already wiped, and
// placing earlier would let the clears run into the new specials.
void BoardModel::ResolveMatches(const std::vector<CellMatch>& matches, bool player, int selected, int other,
                                TurnResult& turn)
{
    turn.matches += static_cast<int>(matches.size());
    struct Made
    {
        int cell;
        PieceKind kind;
        std::int8_t color;
    };
    std::vector<Made> made;
    const std::int8_t selectedColor = player ? pieces[static_cast<std::size_t>(selected)].color : -1;
    const std::int8_t otherColor = player ? pieces[static_cast<std::size_t>(other)].color : -1;
    for (const CellMatch& m : matches)
    {
        turn.events.push_back({EventKind::Matched, static_cast<std::int16_t>(m.cells.front()), -1,
                               PieceKind::None, -1, static_cast<std::int16_t>(m.cells.size())});
        // One draw is made for each match, even when a swapped cell decides the place or no
        // special comes of it, so the sequence does not depend on the outcome.
        const int drawn =
            m.cells[static_cast<std::size_t>(random.Range(0, static_cast<int>(m.cells.size())))];
        std::int8_t color = pieces[static_cast<std::size_t>(drawn)].color;
        int at = -1;
        if (player)
        {
            if (Contains(m.cells, selected))
            {
                at = selected;
                color = selectedColor;
            }
            else if (Contains(m.cells, other))
            {
                at = other;
                color = otherColor;
            }
        }
        else
        {
            // The piece that came to rest last gives the place. All pieces of one fall share the
            // same `restedAt`, so ties are common, and the strict comparison keeps the first of
            // them: times 4, 7, 7 choose the second cell.
            int last = -1;
            for (const int c : m.cells)
            {
                const ModelPiece& p = pieces[static_cast<std::size_t>(c)];
                if (p.fell && (last < 0 || p.restedAt > pieces[static_cast<std::size_t>(last)].restedAt))
                    last = c;
            }
            at = last >= 0 ? last : drawn;
        }
        // A match in a player's swap that holds neither swapped cell makes no special, but its
        // pieces are still cleared below.
        if (at < 0) continue;
        const PieceKind kind = KindOf(Common::SpecialForMatch(m.type, m.cells.size()));
        if (kind == PieceKind::None) continue;
        made.push_back(
            {at, kind, kind == PieceKind::ColorBomb || kind == PieceKind::Fly ? std::int8_t{-1} : color});
    }
    // Matches may share a cell. The second Clear finds it empty and returns, so the candy is
    // counted once and only one strength of ice breaks.
    for (const CellMatch& m : matches)
        for (const int c : m.cells)
            Clear(c, turn);
    for (const Made& m : made)
    {
        ModelPiece& p = pieces[static_cast<std::size_t>(m.cell)];
        p = {m.kind, m.color, false, 0};
        // A special just made is not set off by the blasts of its own turn until it has fallen.
        m_protected.push_back(m.cell);
        turn.events.push_back(
            {EventKind::SpecialMade, static_cast<std::int16_t>(m.cell), -1, m.kind, m.color});
    }
}

void BoardModel::Clear(int cell, TurnResult& turn)
{
    ModelPiece& p = pieces[static_cast<std::size_t>(cell)];
    if (p.kind == PieceKind::None) return;
    if (p.kind != PieceKind::Candy)
    {
        turn.unplayed = "a special set off";
        return;
    }
    // The count has to come before Remove, which resets the piece `p` refers to and its colour
    // with it.
    ++collected[static_cast<std::size_t>(p.color)];
    Remove(cell, turn);
}

void BoardModel::Remove(int cell, TurnResult& turn)
{
    ModelCell& c = cells[static_cast<std::size_t>(cell)];
    // One removal breaks one strength: ice 2 becomes 1 and needs another piece cleared above it.
    // The IceBroken event is written ahead of Cleared for the same cell.
    if (c.ice > 0)
    {
        --c.ice;
        turn.events.push_back({EventKind::IceBroken, static_cast<std::int16_t>(cell)});
    }
    pieces[static_cast<std::size_t>(cell)] = {};
    turn.events.push_back({EventKind::Cleared, static_cast<std::int16_t>(cell)});
}

// --- The swaps on offer ---------------------------------------------------------------------------

std::vector<ModelSwap> BoardModel::PossibleSwaps(std::vector<std::int16_t>* matched) const
{
    SwapFinder& finder = m_swapFinder;
    finder.Reset(width, height);
    // Without a usable width there is nothing to fill in or search. `matched` is emptied too, so
    // the caller does not read cells left from an earlier call.
    if (finder.Width() <= 0)
    {
        if (matched) matched->clear();
        return {};
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const int i = Index(x, y);
            const auto at = static_cast<std::size_t>(i);
            const ModelPiece& p = pieces[at];
            const ModelCell& cell = cells[at];
            // Every cell the model plays lets its piece into lines.
            std::uint8_t f = TakesLines;
            if (p.kind != PieceKind::None) f |= HasPiece;
            if (TakesPartInCombos(p.kind)) f |= Combines;
            if (x + 1 < width)
            {
                const ModelCell& next = cells[at + 1];
                // Two neighbours share one edge, and a border drawn from either side closes it. A
                // border counts only when its own cell is on the board, so a hole's borders close
                // nothing.
                if (!(cell.onBoard && cell.rightBorder) && !(next.onBoard && next.leftBorder)) f |= OpenRight;
            }
            if (y + 1 < height)
            {
                const ModelCell& next = cells[at + static_cast<std::size_t>(width)];
                if (!(cell.onBoard && cell.bottomBorder) && !(next.onBoard && next.topBorder)) f |= OpenDown;
            }
            finder.kinds[at] = p.kind;
            finder.colors[at] = p.kind == PieceKind::Candy ? p.color : NoLine;
            finder.flags[at] = f;
        }
    return finder.Find(matched);
}

// --- The fall ----------------------------------------------------------------------------------------

int BoardModel::MoveDownIndex(int x, int y) const
{
    if (PieceAt(Index(x, y)).kind == PieceKind::None) return -1;
    const ModelCell* cell = CellAt(x, y);
    if (cell && cell->bottomBorder) return -1;
    if (y + 1 >= height) return -1;
    const ModelCell* below = CellAt(x, y + 1);
    // A hole has no cell to fall into; pieces pass it by diagonally like any obstacle.
    if (below)
    {
        if (below->topBorder) return -1;
        if (PieceAt(Index(x, y + 1)).kind == PieceKind::None) return Index(x, y + 1);
    }
    for (const int side : {-1, 1})
    {
        const int sx = x + side, sy = y + 1;
        if (sx < 0 || sx >= width) continue;
        const ModelCell* diag = CellAt(sx, sy);
        // An empty generator cell is no place to slide into, since it is filled by its own deal or
        // from above.
        if (!diag || PieceAt(Index(sx, sy)).kind != PieceKind::None || diag->generator) continue;
        if (below)
        {
            if (side < 0 && (diag->rightBorder || below->leftBorder)) continue;
            if (side > 0 && (diag->leftBorder || below->rightBorder)) continue;
        }
        // The side is taken only when nothing can fall into it from straight above.
        bool take = false;
        // Climbs the side column from the piece's own row. A piece or a generator found first will
        // fill the gap, so the slide is refused; a hole, a border or the top of the board means
        // nothing can come, so it is allowed. For a piece at (2, 3) looking at (1, 4), a piece at
        // (1, 2) over an empty (1, 3) refuses the slide.
        for (int cy = y;; --cy)
        {
            if (cy < 0)
            {
                take = true;
                break;
            }
            const ModelCell* up = CellAt(sx, cy);
            const ModelCell* under = CellAt(sx, cy + 1);
            if (!up || up->bottomBorder || (under && under->topBorder))
            {
                take = true;
                break;
            }
            if (up->generator || PieceAt(Index(sx, cy)).kind != PieceKind::None) break;
        }
        if (take) return Index(sx, sy);
    }
    return -1;
}

bool BoardModel::FallRound(TurnResult& turn)
{
    bool moved = false;
    // Going from the bottom row up lets a whole column step down in one round: the piece on row 3
    // leaves for row 4, then the one on row 2 takes its place. A moved piece lands in a row
    // already visited, so no piece moves twice in a round.
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
        {
            const int target = MoveDownIndex(x, y);
            if (target < 0) continue;
            const int from = Index(x, y);
            pieces[static_cast<std::size_t>(target)] = pieces[static_cast<std::size_t>(from)];
            pieces[static_cast<std::size_t>(from)] = {};
            // The mark travels with the piece. The cell left behind is unmarked until something
            // else falls or is dealt into it.
            m_moved[static_cast<std::size_t>(from)] = 0;
            m_moved[static_cast<std::size_t>(target)] = 1;
            turn.events.push_back(
                {EventKind::Fell, static_cast<std::int16_t>(from), static_cast<std::int16_t>(target)});
            moved = true;
        }
    return moved;
}

// `color` is written only when the answer is true; otherwise it keeps its earlier value.
bool BoardModel::SameColorCandies(int x1, int y1, int x2, int y2, std::int8_t& color) const
{
    if (!OnBoard(x1, y1) || !OnBoard(x2, y2)) return false;
    const ModelPiece& a = PieceAt(Index(x1, y1));
    const ModelPiece& b = PieceAt(Index(x2, y2));
    if (a.kind != PieceKind::Candy || b.kind != PieceKind::Candy || a.color != b.color) return false;
    color = a.color;
    return true;
}

ModelPiece BoardModel::Deal(int x, int y)
{
    // Every kind a generator here deals is a random candy; the draw is made all the same.
    const std::size_t i = static_cast<std::size_t>(Index(x, y));
    if (i < deals.size() && !deals[i].empty()) Common::WeightedGeneratorList::Random(deals[i], random);
    // A colour that would not complete a line with the two pieces to the left or the two above.
    const int roll = random.Range(0, 100);
    std::vector<WeightedCandyColor> candidates = levelColors;
    const auto remove = [&](std::int8_t c)
    {
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [c](const WeightedCandyColor& e)
                                        { return static_cast<int>(e.color) == c; }),
                         candidates.end());
    };
    std::int8_t pair = -1;
    if (SameColorCandies(x - 1, y, x - 2, y, pair)) remove(pair);
    if (SameColorCandies(x, y - 1, x, y - 2, pair)) remove(pair);
    std::vector<WeightedCandyColor> preferred;
    if (!candyGoals.empty() && roll <= goalCreateExtraRate)
        for (const CandyGoalCount& goal : candyGoals)
        {
            const auto entry =
                std::find_if(candidates.begin(), candidates.end(),
                             [&](const WeightedCandyColor& e) { return e.color == goal.color; });
            if (entry == candidates.end()) continue;
            // A goal already met adds nothing and a single unmet one adds its colour once. Two
            // unmet goals of the same colour each count 2, so together they add 4 entries and
            // weigh that much more in the draw.
            const int unmet = static_cast<int>(std::count_if(
                candyGoals.begin(), candyGoals.end(),
                [&](const CandyGoalCount& g) {
                    return g.color == goal.color && collected[static_cast<std::size_t>(g.color)] < g.amount;
                }));
            preferred.insert(preferred.end(), static_cast<std::size_t>(unmet), *entry);
        }
    // The preferred list stays empty when the roll misses, the goals are met or their colours were
    // ruled out; the draw then falls back to all remaining candidates. If it yields no entry, the
    // candy is blue, so a dealt cell is still filled.
    const WeightedCandyColor* pick = !preferred.empty()
                                         ? Common::WeightedColorList::Random(preferred, random)
                                         : Common::WeightedColorList::Random(candidates, random);
    return {PieceKind::Candy, static_cast<std::int8_t>(pick ? pick->color : CandyColor::Blue)};
}

bool BoardModel::DealRound(TurnResult& turn)
{
    bool created = false;
    // Columns from left to right, each from the top down: this order decides which cell gets which
    // random numbers.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
        {
            const int i = Index(x, y);
            const ModelCell& cell = cells[static_cast<std::size_t>(i)];
            if (!cell.onBoard || !cell.generator || PieceAt(i).kind != PieceKind::None) continue;
            if (!cell.topBorder && y != 0)
                if (const ModelCell* above = CellAt(x, y - 1); above && !above->bottomBorder)
                {
                    const bool abovePiece = PieceAt(Index(x, y - 1)).kind != PieceKind::None;
                    // A generator open to the cell above waits if a piece there can drop in or
                    // another generator will feed it. With generators on rows 0 and 1 of an open
                    // column, row 0 deals and row 1 is filled by the fall.
                    if (abovePiece || above->generator) continue;
                }
            ModelPiece& p = pieces[static_cast<std::size_t>(i)];
            p = Deal(x, y);
            // Dealt candies count as moved, so they land with the rest and a line that includes
            // one passes the cascade's test for standing lines.
            m_moved[static_cast<std::size_t>(i)] = 1;
            turn.events.push_back({EventKind::Dealt, static_cast<std::int16_t>(i), -1, p.kind, p.color});
            created = true;
        }
    return created;
}

bool BoardModel::Fall(TurnResult& turn)
{
    m_moved.assign(pieces.size(), 0);
    // Every round moves or makes at least one piece; the rounds are capped as the scene caps them.
    const int maxRounds = 4 * static_cast<int>(pieces.size()) + 4;
    int round = 0;
    for (; round < maxRounds; ++round)
    {
        // Both steps run in every round, the fall first, so that a generator whose candy has just
        // dropped away can deal again in the same round.
        const bool moved = FallRound(turn);
        const bool created = DealRound(turn);
        if (!moved && !created) break;
    }
    // A settled fall leaves the loop by the break, with `round` below the cap. On a board of 81
    // cells the cap is 328 rounds.
    if (round == maxRounds)
    {
        turn.unplayed = "a fall that does not settle";
        return false;
    }
    // Everything in the air lands together.
    const std::int64_t now = ++clock;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (m_moved[i])
        {
            pieces[i].fell = true;
            pieces[i].restedAt = now;
        }
    turn.events.push_back({EventKind::Rested});
    return true;
}

} // namespace Pombrel::Game::Model
