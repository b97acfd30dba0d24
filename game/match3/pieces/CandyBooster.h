// A booster the player aims at one board cell: each kind is a class, made for one use by its type.
#pragma once

#include <memory>

#include "game/match3/model/CandyBoosterType.h"

namespace Pombrel::Game::Scenes
{
class Board;
}

namespace Pombrel::Game::Common
{

class Tile;

class CandyBooster
{
public:
    // Seconds a rocket takes to cross the screen.
    static constexpr float RocketTime = 1.3f;

    virtual ~CandyBooster() = default;
    // Uses the booster on the tapped piece; false when it did nothing (the booster is then not spent).
    virtual bool Resolve(Scenes::Board& scene, Tile& tile) = 0;
    // Whether the booster's blast may take a piece: not a collectable, and destructable.
    virtual bool CanExplodeTile(const Tile* tile) const;

    // The booster object of a type; nothing for the types that have none (five extra moves).
    static std::unique_ptr<CandyBooster> Create(CandyBoosterType type);
};

// The bomb booster: a wrapped candy's blast at the tapped cell.
class BombBooster : public CandyBooster
{
public:
    bool Resolve(Scenes::Board& scene, Tile& tile) override;
};

// The magic wand: one cell struck 0.76 s after the tap.
class LollipopBooster : public CandyBooster
{
public:
    static constexpr float StrikeSeconds = 0.76f;
    bool Resolve(Scenes::Board& scene, Tile& tile) override;
};

// A board booster: the tapped piece becomes a special of the booster's kind.
class BoardItemBooster : public CandyBooster
{
public:
    explicit BoardItemBooster(CandyBoosterType type) : boosterType(type) {}
    bool Resolve(Scenes::Board& scene, Tile& tile) override;

    CandyBoosterType boosterType;
};

} // namespace Pombrel::Game::Common
