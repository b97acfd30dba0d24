// Match detection and match handling: whether a cell makes a line, every match on the board resolved with
// the special it earns, and the cascades of a move.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/match3/model/SwapPriority.h"
#include "game/match3/pieces/ComboDetector.h"
#include "game/match3/pieces/LineMatchDetector.h"
#include "game/match3/pieces/Match.h"
#include "game/match3/pieces/ShapeMatchDetector.h"

namespace Pombrel::Game::Scenes
{

class TurnContext;

class MatchHandler
{
public:
    explicit MatchHandler(TurnContext& turn) : m_turn(turn) {}

    // Every detector over one snapshot, merged in the order T, L, horizontal, vertical, horizontal-3,
    // vertical-3 (squares are counted only); later matches sharing a piece drop out.
    std::vector<Common::Match> DetectAllMatches() const;
    // Appends each match unless a match already kept shares a piece with it.
    static void AddMatches(std::vector<Common::Match>& matches, std::vector<Common::Match>&& matchesToAdd);
    // A line of three or more through the cell; `tiles` receives the pieces it would take with it and
    // `priority` the special it would make.
    bool HasMatch(int x, int y, std::vector<engine::Ref<Common::Tile>>& tiles,
                  Common::SwapPriority& priority) const;
    bool HasHorizontalMatch(int x, int y, std::vector<engine::Ref<Common::Tile>>& tiles,
                            Common::SwapPriority& priority) const;
    bool HasVerticalMatch(int x, int y, std::vector<engine::Ref<Common::Tile>>& tiles,
                          Common::SwapPriority& priority) const;
    // One line through (x, y), along the rows or the columns, with the lines that cross it.
    bool HasLineMatch(int x, int y, bool vertical, std::vector<engine::Ref<Common::Tile>>& tiles,
                      Common::SwapPriority& priority) const;
    // Resolves every match on the board; true when any was found.
    bool HandleMatches(bool isPlayerMatch, bool fromUpdate, bool hasGravity);

    Common::HorizontalMatchDetector horizontalMatchDetector;
    Common::VerticalMatchDetector verticalMatchDetector;
    Common::TshapedMatchDetector tShapedMatchDetector;
    Common::LshapedMatchDetector lShapedMatchDetector;
    Common::OshapedMatchDetector oshapedMatchDetector;
    Common::Horizontal3MatchDetector horizontal3MatchDetector;
    Common::Vertical3MatchDetector vertical3MatchDetector;
    // Detects combos of two specials.
    Common::ComboDetector comboDetector;
    // Cascades in the current move.
    int consecutiveCascades = 0;

private:
    static void SetNewCandyProtected(Common::Tile* tile, bool value);

    TurnContext& m_turn;
};

} // namespace Pombrel::Game::Scenes
