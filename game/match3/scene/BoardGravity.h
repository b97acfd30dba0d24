// Gravity and refill: pieces settle on the board round by round while generators make new ones, then play
// their paths as move sequences; the per-frame watch looks for cascades on the way and closes the move once
// everything has landed.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/time/Routine.h"
#include "game/match3/model/PieceKinds.h"
#include "game/match3/scene/TilePath.h"

namespace Pombrel::Game::Scenes
{

class TurnContext;

class BoardGravity
{
public:
    // Refill fall speed at the first step, and what each further step adds.
    static constexpr float fallingSpeed = 10.8f;
    static constexpr float fallingAcceleratedSpeed = 2.16f;
    // Time factors of a diagonal slide and of a teleport step.
    static constexpr float moveLeftOrRightTimeMultiple = 1.4f;
    static constexpr float teleportTimeMultiple = 0.8f;

    explicit BoardGravity(TurnContext& turn) : m_turn(turn) {}

    // Sets "MatchCandy" and "OnRoundPlay" and starts a fall of the whole board.
    void ApplyGravity();
    // The same, the fall itself from the next frame on: for blockers that leave the board in the middle of
    // an explosion, whose other cells are still being resolved (a fall then would move pieces the
    // explosion is about to take).
    void ApplyGravityLater();
    // The cell a piece falls into (straight, diagonal or through a teleport), or -1.
    int GetMoveDownIndex(int x, int y, bool checkTileEmpty) const;
    // One round of falling and one of refilling; true when anything moved or was made.
    bool ApplyGravityInternal(int round);
    bool CreateTilesInternal(int round);
    // Paths still playing take the steps appended to them.
    void UpdatePlayingTilePath();
    // Every frame: starts new paths, looks for cascades while pieces fall, closes the move at rest.
    void UpdateTileMove();
    void OnTileMoveEnd(Common::Tile* tile);
    void OnTileGravityEnd(bool terminus);
    // The same for the owners of the multi-cell blockers.
    void OnMultiTileGravityEnd(bool terminus, Common::OperationType operation);
    // Covers broken during the fall leave their cells' records.
    void OnTileDataGravityEnd();

    // Some piece is still on its way down.
    bool AnyTileFalling() const;
    // A path may start over: the board is no longer known to be at rest, and the path is looked at again.
    void NoteFallMayStart(const TilePath& path)
    {
        m_atRest = false;
        m_moving.push_back(&path);
    }
    const TilePath* FindTilePath(const Common::Tile* tile) const;
    TilePath* FindTilePath(const Common::Tile* tile);
    // The path of a piece, made on its first fall.
    TilePath& PathFor(Common::Tile* tile);
    // A piece that leaves the board stops on its way.
    void FinishPath(const Common::Tile* tile);
    // The ids of the paths still playing, in the table's own order (the order the frames have always
    // started and asked them in). The table keeps a path for each piece that ever fell, and only a few of
    // them fall at once: the ones that may be playing are those started since they were last looked at,
    // placed in the table's order by where a walk of the table last found them. A walk is taken again when
    // the table may have moved its entries (it grew or shrank, or rehashed) or a path is one the last walk
    // did not see. Entries come only through PathFor and go only with ClearPaths; one put in or taken out
    // by hand changes the table's size before the paths are next asked for.
    void MovingPaths(std::vector<std::int64_t>& ids) const;
    // Every path stopped and forgotten.
    void ClearPaths();
    // Back to a board at rest: no path, no fall to close.
    void Reset();

    // Keyed by the piece's instance id.
    std::unordered_map<std::int64_t, TilePath> tilePathDic;
    std::unordered_map<std::int64_t, float> tileAnimTimeDic;
    std::shared_ptr<const engine::AnimationCurve> tileDropCurve;
    // A fall has started that the per-frame watch has not closed yet.
    bool needCheckFinish = false;
    // The board has had time to settle after the last move of the level.
    bool hasHandleMatches = false;
    float updateTimer = 0;
    float updateEndTime = 0;

private:
    engine::Routine GravityRoutine();
    engine::Routine GravityNextFrame();

    // Every path had landed when the paths were last looked at, and none has been made or started over
    // since: a quiet board's frames then skip walking every piece's path, which the level keeps for each
    // piece that ever fell. A path only leaves its landing through PathFor or TilePath::Reset, and each
    // says so; a path put in the table some other way changes its size.
    bool AtRest() const { return m_atRest && m_restSize == tilePathDic.size(); }
    void WalkPaths(std::vector<std::int64_t>& ids) const;

    TurnContext& m_turn;
    std::vector<std::int64_t> m_pathKeys;
    mutable bool m_atRest = false;
    mutable std::size_t m_restSize = 0;
    // Paths that may be playing: each still playing at the last look, and each started since.
    mutable std::vector<const TilePath*> m_moving;
    // The last walk of the table (each path keeps where it found it), and the table's size and buckets then.
    mutable std::uint64_t m_walk = 0;
    mutable std::size_t m_walkedSize = ~std::size_t{0};
    mutable std::size_t m_walkedBuckets = 0;
    mutable std::vector<const TilePath*> m_found;
    mutable std::vector<std::int64_t> m_fallingScratch;
};

} // namespace Pombrel::Game::Scenes
