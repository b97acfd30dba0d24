// Floor that grows: an explosion carrying the floor spreads it onto the cell it hits, and a swap of a
// piece standing on floor with a candy off it spreads it there; the floor goal counts the floor cells.
#pragma once

namespace Pombrel::Game::Common
{
class Tile;
}

namespace Pombrel::Game::Scenes
{

class TurnContext;

class FloorSpread
{
public:
    explicit FloorSpread(TurnContext& turn) : m_turn(turn) {}

    // Makes a cell floor (its piece drawn) and recounts; nothing for a cell that already is, is off the
    // board, or has another element still lying on it.
    void ExtendFloor(int index);
    // Floor spreads from the piece on floor to the candy or colour bomb it was swapped with.
    void ExtendFloorWhenSwappingTile(const Common::Tile* tileA, const Common::Tile* tileB);
    // The floor goal's counter holds the level's floor cells.
    void UpdateFloorGameState();
    bool HasFloor(int x, int y) const;
    bool IsCurrentLevelHasFloorGoal() const;

private:
    TurnContext& m_turn;
};

} // namespace Pombrel::Game::Scenes
