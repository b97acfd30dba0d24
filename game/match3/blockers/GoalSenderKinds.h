// Fixed blockers that no hit breaks: each accepted hit, while their goal is open, makes one goal item and
// sends it flying to the goal panel. The camera takes photos for the whole level; the bone cans and the
// tote bags (a puppy in each) all leave the board together the moment their goal is met.
#pragma once

#include <cstdint>
#include <vector>

#include "game/match3/blockers/PieceKind.h"
#include "game/match3/blockers/SpecialBlock.h"
#include "game/match3/model/SceneListeners.h"

namespace Pombrel::Game::Common
{

class CameraBlock : public SpecialBlock
{
public:
    void Init() override;
    void UpdateGameState(CandyGameState& state) override { state.AddObstacle(ObstacleType::Photo); }
    void DestroyBlockInternal(ExplosionType explosionType, bool isNeighbourEffect,
                              Tile* ruinNeighbourTile) override;
    // The photo leaves this long after the flash.
    static constexpr float PhotoDelay = 0.5f;
};

// The bone cans and the tote bag: a hit counts one, queues a flight from the blocker that leaves a moment
// later, and the hit that completes the goal sends every queued flight at once and clears all of them.
class GoalSenderBlock : public SpecialBlock
{
public:
    void DestroyBlockInternal(ExplosionType explosionType, bool isNeighbourEffect,
                              Tile* ruinNeighbourTile) override;

protected:
    virtual ObstacleType Obstacle() const = 0;
    virtual Scenes::GoalFlightStyle Style() const = 0;
    virtual const char* FlashSound() const = 0;
    // The start points waiting to be sent, shared by every blocker of the kind.
    virtual std::vector<engine::Vector3>& Pending() const = 0;
    // Seconds between the hit and its own flight.
    virtual float SendDelay() const { return 0.2f; }
    // Takes every blocker of this kind off the board.
    virtual void DestroyAllSameObj() = 0;
    // One flight: `delayed` is the blocker's own, which takes its own start point off the list; the
    // others take the latest point waiting.
    void Send(int goal, bool delayed);
    bool CheckGoalCompleted() const;
};

class BoneCansBlock : public GoalSenderBlock
{
public:
    void Init() override;
    void UpdateGameState(CandyGameState& state) override { state.AddObstacle(ObstacleType::Bone); }

protected:
    ObstacleType Obstacle() const override { return ObstacleType::Bone; }
    Scenes::GoalFlightStyle Style() const override { return Scenes::GoalFlightStyle::Bone; }
    const char* FlashSound() const override { return "BoneCansFlash"; }
    std::vector<engine::Vector3>& Pending() const override;
    void DestroyAllSameObj() override;
};

class ToteBagBlock : public GoalSenderBlock
{
public:
    void Init() override;
    void UpdateGameState(CandyGameState& state) override { state.AddObstacle(ObstacleType::Dog); }
    // The puppy's idle: a jump four times in ten, a look round otherwise, every 6 s after the first 3.
    void SelectIdelAnimation();
    // 1 to 10, both included: above 4 the puppy idles, else it jumps.
    static bool JumpsFor(int draw) { return draw <= 4; }

protected:
    ObstacleType Obstacle() const override { return ObstacleType::Dog; }
    Scenes::GoalFlightStyle Style() const override { return Scenes::GoalFlightStyle::Puppy; }
    const char* FlashSound() const override { return "xiaogou1"; }
    std::vector<engine::Vector3>& Pending() const override;
    void DestroyAllSameObj() override;
};

template <typename Piece> class FixedKind : public PieceKind<Piece>
{
public:
    explicit FixedKind(SpecialBlockType type) : PieceKind<Piece>(type), m_type(type) {}

protected:
    void Setup(Piece& piece) const override { piece.type = m_type; }

private:
    SpecialBlockType m_type;
};

} // namespace Pombrel::Game::Common
