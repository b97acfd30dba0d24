// The board as plain data: a compact grid of cells and pieces on which a player's swap is played out in
// full (the matches, the specials they make, the clears, the fall with its diagonal slides, the refill from
// the board's own random numbers, and every cascade until the board is quiet) and told back as a list of
// events. It holds no scene, no engine object and no animation, so a bot or a level sweep can play many
// turns while the scene plays one.
//
// The model plays what it knows: plain candies and the specials that matches make (which lie still until a
// swap, a tap or a blast sets them off), holes, borders, generators dealing random candies, three
// strengths of ice, and candy goals (which steer the refill). Of the specials it sets off the striped and
// the wrapped candies: tapped, or swapped with a candy (a striped candy's line swept from it outwards, a
// wrapped candy's blast ring by ring) or with another of their kind (a row and a column; one larger blast),
// and a colour bomb swapped with a candy (every candy of its colour); a special made in the turn is passed by
// a sweep until it has fallen. A turn that sets off any other special (a fly candy, a pair of bombs, a mixed
// pair, a special a sweep or a blast meets) or meets anything else stops with `unplayed` naming it, and the
// caller plays that turn on the scene instead.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/match3/model/BoardRandom.h"
#include "game/match3/model/CellMatches.h"
#include "game/match3/model/PieceKind.h"
#include "game/match3/model/PieceKinds.h"
#include "game/match3/model/SwapFinder.h"
#include "game/match3/model/SwapPriority.h"
#include "game/match3/model/WeightedCandyColor.h"
#include "game/match3/model/WeightedGeneratorType.h"

namespace Pombrel::Game::Model
{

struct ModelPiece
{
    PieceKind kind = PieceKind::None;
    // The candy colour (a `CandyColor`); -1 for a colour bomb and a fly candy.
    std::int8_t color = -1;
    // Whether the piece has fallen since it was made, and when it last came to rest (later is larger):
    // a cascade's special stands where its last piece came to rest.
    bool fell = false;
    std::int64_t restedAt = 0;

    bool operator==(const ModelPiece&) const = default;
};

struct ModelCell
{
    bool onBoard = false;
    bool generator = false;
    bool topBorder = false;
    bool bottomBorder = false;
    bool leftBorder = false;
    bool rightBorder = false;
    // Strengths of ice under the piece, 0 to 3.
    std::uint8_t ice = 0;
};

struct CandyGoalCount
{
    Common::CandyColor color = Common::CandyColor::Blue;
    int amount = 0;
};

enum class EventKind : std::uint8_t
{
    Swapped,     // `cell` and `to` traded pieces
    Matched,     // a match of `count` pieces through `cell`, the first of them
    SpecialMade, // `piece` of `color` made on `cell`
    Cleared,     // the piece on `cell` went
    IceBroken,   // a strength of ice on `cell` broke
    Fell,        // the piece on `cell` moved to `to`
    Dealt,       // a generator on `cell` dealt a candy of `color`
    Rested,      // every piece in the air came to rest: one fall is over
    Spent,       // the special on `cell` went into its partner's blast without going off
};

struct BoardEvent
{
    EventKind kind = EventKind::Cleared;
    std::int16_t cell = -1;
    std::int16_t to = -1;
    PieceKind piece = PieceKind::None;
    std::int8_t color = -1;
    std::int16_t count = 0;
};

struct TurnResult
{
    // The swap made a line and was played; a swap that makes none leaves the board as it was.
    bool made = false;
    // What the model met that it does not play, or nullptr. The board is then left part-way through the
    // turn and must be taken from the scene again.
    const char* unplayed = nullptr;
    int matches = 0;
    int cascades = 0;
    std::vector<BoardEvent> events;

    bool Played() const { return made && !unplayed; }
};

class BoardModel
{
public:
    // Cell x + y * width.
    int width = 0;
    int height = 0;
    std::vector<ModelCell> cells;
    std::vector<ModelPiece> pieces;
    // What each generator deals, with its weights, by cell (empty elsewhere).
    std::vector<std::vector<Common::WeightedGeneratorType>> deals;
    // The level's colours as the refill weighs them.
    std::vector<Common::WeightedCandyColor> levelColors;
    // The candy goals in the level's order, and the candies of each colour collected so far.
    std::vector<CandyGoalCount> candyGoals;
    std::array<std::int32_t, Common::CandyColorCount> collected{};
    Core::BoardRandom random;
    // Later than every `restedAt` on the board.
    std::int64_t clock = 0;

    // Share of refills that favour the colours of unmet candy goals, in percent.
    static constexpr int goalCreateExtraRate = 30;

    int Index(int x, int y) const { return x + y * width; }
    bool OnBoard(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    const ModelCell* CellAt(int x, int y) const
    {
        if (!OnBoard(x, y)) return nullptr;
        const ModelCell& c = cells[static_cast<std::size_t>(Index(x, y))];
        return c.onBoard ? &c : nullptr;
    }
    const ModelPiece& PieceAt(int i) const { return pieces[static_cast<std::size_t>(i)]; }

    // Plays the swap of the piece on `selected` onto the neighbouring cell `target` and everything it sets
    // off. Refuses (made = false, nothing changed) a swap that makes no line and sets off no combo.
    TurnResult Swap(int selected, int target);
    // Plays the tap on the special on `cell` and everything it sets off: a striped candy sweeps its line
    // from itself outwards, a wrapped candy blasts its area. The tap on any other piece is not played (a
    // plain candy, made = false) or left to the scene (unplayed).
    TurnResult Tap(int cell);
    // Every swap that would match or set off a combo, cell by cell, the pair to the right before the pair
    // below, as the board's swap finder gives them; `matched`, when given, is filled with the cells each
    // swap would match with (ModelSwap::matchedFirst).
    std::vector<ModelSwap> PossibleSwaps(std::vector<std::int16_t>* matched = nullptr) const;
    // The matches standing on the board now.
    std::vector<CellMatch> Matches() const;

private:
    // The line colour of each cell.
    const std::int8_t* Colors() const;
    // The matches resolved: the specials they make, their pieces cleared.
    void ResolveMatches(const std::vector<CellMatch>& matches, bool player, int selected, int other,
                        TurnResult& turn);
    // The candy on the cell counted and cleared; a special there would be set off, which is left to the
    // scene.
    void Clear(int cell, TurnResult& turn);
    // The piece on the cell goes, breaking a strength of ice under it; no candy is counted (a special's own
    // piece, which counts as none).
    void Remove(int cell, TurnResult& turn);
    // The turn after its first clears: the falls and every cascade.
    void FallAndCascade(TurnResult& turn);
    // A striped candy's sweep of its row (`row`) or column through `cell`, from the centre outwards;
    // `spent` is a striped candy the sweep clears without setting it off (the other of a striped pair).
    void Sweep(int cell, bool row, int spent, TurnResult& turn);
    // A wrapped candy's blast on `cell` (`twice` the larger blast of a pair).
    void Blast(int cell, bool twice, TurnResult& turn);
    // A colour bomb on `bomb` set off with a candy of `color`: every candy of the colour cleared.
    void ClearColor(int bomb, std::int8_t color, TurnResult& turn);
    // One fall to rest; false when the rounds do not settle.
    bool Fall(TurnResult& turn);
    int MoveDownIndex(int x, int y) const;
    bool FallRound(TurnResult& turn);
    bool DealRound(TurnResult& turn);
    ModelPiece Deal(int x, int y);
    bool SameColorCandies(int x1, int y1, int x2, int y2, std::int8_t& color) const;

    mutable std::vector<std::int8_t> m_colors;
    mutable std::vector<std::uint8_t> m_canMatch;
    std::vector<std::uint8_t> m_moved;
    // The specials made this turn, which its blasts pass by.
    std::vector<int> m_protected;
    mutable SwapFinder m_swapFinder;
};

} // namespace Pombrel::Game::Model
