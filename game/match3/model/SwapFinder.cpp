// The pairs worth trying come from the masks; each is tried on the colours with the pair swapped, and a line
// through either cell is followed out with the board's line rule for the special it would make.
#include "game/match3/model/SwapFinder.h"

#include "game/match3/model/CellMatches.h"
#include "game/match3/model/ComboRules.h"
#include "game/match3/model/LineMatch.h"

namespace Pombrel::Game::Model
{

void SwapFinder::Reset(int width, int height)
{
    m_width = width > 0 && height > 0 ? width : 0;
    m_height = m_width > 0 ? height : 0;
    const std::size_t n = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    kinds.resize(n);
    colors.resize(n);
    flags.resize(n);
}

std::vector<ModelSwap> SwapFinder::Find(std::vector<std::int16_t>* matched)
{
    std::vector<ModelSwap> swaps;
    Find(swaps, matched);
    return swaps;
}

void SwapFinder::Find(std::vector<ModelSwap>& swaps, std::vector<std::int16_t>* matched)
{
    swaps.clear();
    if (matched) matched->clear();
    const int width = m_width, height = m_height;
    if (width <= 0) return;
    swaps.reserve(32);
    std::int8_t* const color = colors.data();
    const std::uint8_t* const flag = flags.data();
    const PieceKind* const kind = kinds.data();
    SwapCandidates candidates(width, height);
    candidates.AddAll(flag, color);
    // The special a line of three through (x, y) would make, as the board's line rule ranks it.
    const auto rank =
        [&](Line line, int x, int y, std::vector<const std::int8_t*>& found, Common::SwapPriority& priority)
    {
        const std::int8_t c = color[x + y * width];
        const auto pick = [&](int i) { return color[i] == c ? &color[i] : nullptr; };
        const auto row = [&](int m, int k) { return pick(m + k * width); };
        const auto column = [&](int m, int k) { return pick(k + m * width); };
        return line == Line::Row ? LineMatch(width, height, x, y, row, found, priority)
                                 : LineMatch(height, width, y, x, column, found, priority);
    };
    const auto tryPair = [&](int a, int x, int y, bool toTheRight)
    {
        const std::uint8_t open = toTheRight ? OpenRight : OpenDown;
        if (!(flag[a] & HasPiece) || !(flag[a] & open)) return;
        const int nx = toTheRight ? x + 1 : x, ny = toTheRight ? y : y + 1;
        const int b = nx + ny * width;
        if (!(flag[b] & HasPiece)) return;
        Common::SwapPriority priority = Common::SwapPriority::NormalSwap;
        if (((flag[a] | flag[b]) & Combines) &&
            ClassifyPair(kind[a], kind[b], priority) != Common::ComboKind::None)
        {
            swaps.push_back({a, b, priority});
            return;
        }
        const std::int8_t colorA = color[a], colorB = color[b];
        color[a] = colorB;
        color[b] = colorA;
        const Line lineA = LineOfThree(color, width, height, x, y);
        const Line lineB = LineOfThree(color, width, height, nx, ny);
        Common::SwapPriority p1 = Common::SwapPriority::NormalSwap, p2 = Common::SwapPriority::NormalSwap;
        const bool m1 = lineA != Line::None && rank(lineA, x, y, m_found, p1);
        const bool m2 = lineB != Line::None && rank(lineB, nx, ny, m_foundOther, p2);
        color[a] = colorA;
        color[b] = colorB;
        const auto add =
            [&](int from, int to, Common::SwapPriority p, const std::vector<const std::int8_t*>& found)
        {
            ModelSwap& s = swaps.emplace_back(ModelSwap{from, to, p});
            if (!matched) return;
            s.matchedFirst = static_cast<int>(matched->size());
            s.matchedCount = static_cast<int>(found.size());
            // The line was followed on the swapped board: the other of a pair of one colour is taken from
            // the cell it left.
            for (const std::int8_t* piece : found)
            {
                int cell = static_cast<int>(piece - color);
                cell = cell == a ? b : cell == b ? a : cell;
                matched->push_back(static_cast<std::int16_t>(cell));
            }
        };
        if (m1 && (!m2 || static_cast<int>(p1) >= static_cast<int>(p2)))
            add(b, a, p1, m_found);
        else if (m2)
            add(a, b, p2, m_foundOther);
    };
    // Cell by cell, the pair to the right before the pair below, as the scene's swap finder.
    candidates.ForEach(tryPair);
}

} // namespace Pombrel::Game::Model
