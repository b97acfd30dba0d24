// What blockers hand out onto the board: lawn and cotton that spread round a broken bush or cushion, and a
// cloud growing into a free cell once a turn. (Thrown notes and shoes are GoodsThrows'.)
#pragma once

namespace Pombrel::Game::Common
{
class Tile;
} // namespace Pombrel::Game::Common

namespace Pombrel::Game::Scenes
{

class TurnContext;

class SpawnedGoods
{
public:
    explicit SpawnedGoods(TurnContext& turn) : m_turn(turn) {}

    // Lawn over a rectangle of cells, each cell a moment later the farther it lies from the centre.
    void CreateLawn(int startX, int startY, int endX, int endY, float centerX, float centerY);
    // Cotton over the cells of a rectangle.
    void CreateCotton(int startX, int startY, int endX, int endY, float centerX, float centerY);
    // A cloud piece in a cell, in place of whatever the caller has taken away.
    Common::Tile* CreateCloud(int x, int y);
    // Once a settled turn in which no cloud was hit: one cloud or cloud maker grows into a free
    // neighbouring cell.
    void ExpandCloud();

private:
    void SpreadLawnAt(int x, int y);
    void SpreadCottonAt(int x, int y);

    TurnContext& m_turn;
};

} // namespace Pombrel::Game::Scenes
