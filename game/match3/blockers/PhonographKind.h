// The phonograph: a fixed blocker of three layers that each hit counts once; with none left it stays,
// silent, until the board settles after a move, then has the board turn candies into musical notes and
// plays again. Once the note goal's notes are all out, every phonograph switches off for good. A musical
// note falls like a candy and leaves in two hits, collected for its goal.
#pragma once

#include <cstdint>

#include "game/match3/blockers/MovableBlock.h"
#include "game/match3/blockers/PieceKind.h"
#include "game/match3/blockers/SpecialBlock.h"

namespace Pombrel::Game::Common
{

class Phonograph : public SpecialBlock
{
public:
    // The layer above `Layers` that marks a switched-off phonograph.
    static constexpr int SwitchedOff = 4;

    void Init() override;
    void DestroyBlockInternal(ExplosionType explosionType, bool isNeighbourEffect,
                              Tile* ruinNeighbourTile) override;
    void OnTerminusGravityEnd(OperationType operationType) override;

    // Re-arms (or switches off) the phonograph; a switched-off one keeps its state and logs the request.
    void ChangeCurrenyLayer(int layer);
    // Asks the board for the notes of its cell.
    void SpawnMusicalNotes();
    bool IsSwitchedOff() const { return currentLayer() > Layers; }

private:
    void SetCurrentLayerFacade();
};

class MusicalNote : public MovableBlock
{
public:
    void Init() override;
    void DestroyBlockInternal(ExplosionType explosionType, bool isNeighbourEffect,
                              Tile* ruinNeighbourTile) override;

private:
    void ShowLayer();
    std::uint32_t m_hits = 0;
};

class PhonographKind : public PieceKind<Phonograph>
{
public:
    PhonographKind() : PieceKind(SpecialBlockType::Phonograph) {}

protected:
    void Setup(Phonograph& piece) const override
    {
        piece.type = SpecialBlockType::Phonograph;
        piece.Layers = 3;
    }
};

class MusicalNoteKind : public PieceKind<MusicalNote>
{
public:
    MusicalNoteKind() : PieceKind(MovableBlockType::MusicalNote) {}

protected:
    void Setup(MusicalNote& piece) const override
    {
        piece.type = MovableBlockType::MusicalNote;
        piece.Layers = 2;
    }
};

} // namespace Pombrel::Game::Common
