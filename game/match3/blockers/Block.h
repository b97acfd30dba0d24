// The base of every blocker piece: the layers it has left, the latch that lets it take one hit per fall,
// which neighbour hits it accepts, and the one hit rule every kind goes through.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/math/Vector.h"
#include "game/match3/pieces/Tile.h"

namespace Pombrel::Game::Common
{

class Block : public Tile
{
public:
    enum class NeighbourEffectType : int
    {
        // Every neighbour's hit counts.
        Match1,
        // A neighbour's hit counts only from a match or a colour bomb.
        Match2,
        // Neighbours never hit it.
        None,
    };

    Block* AsBlock() override { return this; }

    // The hit entry point: `explosionType` is what reached the piece, `isNeighbourEffect` says the blast
    // was on a neighbouring cell, set off by `ruinNeighbourTile` (may be nothing). The hit is dropped when
    // the piece cannot be destroyed, has taken its hit of this fall, is covered and hit from beside, does
    // not take that neighbour's hit, or its kind says no; otherwise the piece latches and its kind acts.
    void DestroyBlock(ExplosionType explosionType, bool isNeighbourEffect, Tile* ruinNeighbourTile);

    // A kind's own veto over a hit.
    virtual bool ExtraDestroyLimit(ExplosionType /*explosionType*/, bool /*isNeighbourEffect*/,
                                   Tile* /*ruinNeighbourTile*/)
    {
        return true;
    }
    // What an accepted hit does.
    virtual void DestroyBlockInternal(ExplosionType explosionType, bool isNeighbourEffect,
                                      Tile* ruinNeighbourTile) = 0;
    // The board element this blocker spreads when it breaks; while one stands, that element's goal
    // cannot show as finished.
    virtual ElementType GeneralElementType() const { return ElementType::None; }

    void Init() override;
    void OnGravityEnd() override;
    void OnDeSpawn() override;

    int currentLayer() const { return m_currentLayer; }
    void SetCurrentLayer(int layer) { m_currentLayer = layer; }

    // When set the blocker takes at most one hit between two ends of the fall.
    bool hasBreakLimit = true;
    NeighbourEffectType neighbourEffectType = NeighbourEffectType::Match2;
    bool isBreaking = false;
    // Layers at the start.
    int Layers = 1;

protected:
    void OnEnable() override;

    // Runs `action` after `seconds` of game time while this piece is still the one taken from the pool
    // (a piece returned, or taken out again, drops what it had pending).
    void After(float seconds, std::function<void()> action);
    // The piece's cell in the board's list, or -1.
    int BoardIndex() const;
    // The world position of the piece's cell (its own when it has none).
    engine::Vector3 CellPosition() const;
    // Shows a blocker effect by name at a world position.
    static void ShowFx(std::string_view effect, engine::Vector3 at);
    static void PlaySound(const char* name);

private:
    int m_currentLayer = 1;
    std::uint32_t m_spawnSerial = 0;
};

// Tells the board's effect view to show a named blocker effect; nothing without a running level.
void ShowBlockerFx(std::string_view effect, engine::Vector3 at);

} // namespace Pombrel::Game::Common
