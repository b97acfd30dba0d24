// The line rule the board and the swap finder share: a line of three or more through one cell, along the
// rows or the columns, with the lines of three or more that cross it.
#pragma once

#include <algorithm>
#include <vector>

#include "game/match3/model/SwapPriority.h"

namespace Pombrel::Game::Model
{

// `same(m, k)` is the piece (a pointer) at position m along the line and k across it when it is a candy of
// the line's colour, else nullptr; (m0, k0) is the cell the line goes through. `found` receives the pieces
// the line would take with it (the cell's own not included), `priority` the special it would make.
template <typename Same, typename Found>
bool LineMatch(int lineLength, int crossLength, int m0, int k0, Same same, Found& found,
               Common::SwapPriority& priority)
{
    using Common::SwapPriority;
    priority = SwapPriority::NormalSwap;
    found.clear();
    // The crossing line through (m, k0): its candies on the far side, then on the near side, until the
    // first that is not one. Most crossings are too short to count: they are measured before any is taken.
    const auto cross = [&](int m, int longest)
    {
        int far = k0 + 1, near = k0 - 1;
        while (far < crossLength && same(m, far))
            ++far;
        while (near >= 0 && same(m, near))
            --near;
        const int len = far - near - 1;
        if (len < 3) return longest;
        for (int k = k0 + 1; k < far; ++k)
            found.emplace_back(same(m, k));
        for (int k = k0 - 1; k > near; --k)
            found.emplace_back(same(m, k));
        return std::max(longest, len);
    };

    int run = 1;
    int longestCross = 1;
    for (int m = m0;; --m)
    {
        longestCross = cross(m, longestCross);
        auto* next = m - 1 >= 0 ? same(m - 1, k0) : nullptr;
        if (!next) break;
        found.emplace_back(next);
        ++run;
    }
    for (int m = m0 + 1; m < lineLength; ++m)
    {
        auto* next = same(m, k0);
        if (!next) break;
        found.emplace_back(next);
        longestCross = cross(m, longestCross);
        ++run;
    }
    if (run >= 5)
        priority = SwapPriority::WillMerge5;
    else if (longestCross >= 3)
        priority = SwapPriority::WillMergeTOrL;
    else if (run >= 4)
        priority = SwapPriority::WillMerge4;
    return run >= 3;
}

} // namespace Pombrel::Game::Model
