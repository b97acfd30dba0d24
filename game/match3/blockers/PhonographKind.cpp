// Phonographs and their musical notes.
#include "game/match3/blockers/PhonographKind.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/match3/blockers/BlockerSteps.h"
#include "game/match3/blockers/CandyBoard.h"
#include "game/match3/model/CandyLevelTile.h"
#include "game/match3/pieces/Board.h"

namespace Pombrel::Game::Common
{

// --- Phonograph ----------------------------------------------------------------------------------

void Phonograph::Init()
{
    SpecialBlock::Init();
    IsSpawningShoes = false;
    SetCurrentLayerFacade();
}

void Phonograph::SetCurrentLayerFacade()
{
    // Full, and switched off, show the quiet machine; each hit shows the next one playing louder.
    const int layer = currentLayer();
    // With three layers, 3 and the switched-off 4 give the plain picture, while 2, 1 and 0 give
    // PhonographNew2, New3 and New4. Only layers below full shake, so re-arming is still.
    if (layer >= Layers || layer < 0)
        spriteName = "CandyGame/PhonographNew";
    else
        spriteName = "CandyGame/PhonographNew" + std::to_string(Layers - layer + 1);
    RefreshSprite();
    if (layer < Layers) BlockerSteps::Shake(*this);
}

void Phonograph::ChangeCurrenyLayer(int layer)
{
    // Switching off is final as far as this method goes. SpawnMusicalNotes depends on that: its
    // delayed re-arm can arrive after the switch-off and must not undo it.
    if (IsSwitchedOff())
    {
        engine::Log::Info("Phonograph " + GetGameObject().GetName() + " is switched off; the new layers " +
                          std::to_string(layer) + " are ignored");
        return;
    }
    SetCurrentLayer(layer);
    SetCurrentLayerFacade();
}

void Phonograph::DestroyBlockInternal(ExplosionType, bool, Tile*)
{
    Scenes::Board* s = scene();
    // At layer 0 further hits are neither counted nor shown; the phonograph is waiting for the
    // board to settle.
    if (!s || currentLayer() <= 0 || IsSwitchedOff()) return;
    UpdateGameState(s->Counters().gameState);
    SetCurrentLayer(currentLayer() - 1);
    SetCurrentLayerFacade();
    // Going from 3 to 2 plays the first sound and from 2 to 1 the second. The hit that reaches 0
    // has none here, as the third sound belongs to the throw.
    if (currentLayer() == 2) PlaySound("Phonograph1");
    if (currentLayer() == 1) PlaySound("Phonograph2");
}

void Phonograph::OnTerminusGravityEnd(OperationType operationType)
{
    SpecialBlock::OnTerminusGravityEnd(operationType);
    // The flag goes up before the throw, so another settling of the board while the layer is still
    // 0 does not throw twice.
    if (currentLayer() != 0 || IsSpawningShoes) return;
    IsSpawningShoes = true;
    SpawnMusicalNotes();
}

void Phonograph::SpawnMusicalNotes()
{
    Scenes::Board* s = scene();
    if (!s) return;
    const CandyLevelTile* cell = s->GetCandyLevelTile(x, y);
    if (!cell || cell->Class() != LevelTileClass::SpecialBlock) return;
    // The number of notes comes from the level's record for this cell, not from the piece, and the
    // class test above makes the cast valid.
    const int notes = static_cast<const SpecialBlockTile*>(cell)->MusicalNoteNum;
    if (notes < 1) return;
    BlockerSteps::Settle(*this);
    PlaySound("Phonograph3");
    const bool allSent = s->SpawnMusicalNotes(*this, notes);
    // Once the throw is over the phonograph shows its layers again.
    const engine::Ref<Tile> self(this);
    // The piece may be gone after the delay, so it is looked up again through its Ref.
    s->DelayAction(0.15f,
                   [self]
                   {
                       if (auto* p = dynamic_cast<Phonograph*>(self.Get())) p->ChangeCurrenyLayer(p->Layers);
                   });
    if (!allSent) return;
    // Every note the goal needs is out: no phonograph plays again.
    for (const auto& ref : s->Cells().tiles)
        if (auto* phonograph = dynamic_cast<Phonograph*>(ref.Get()))
            phonograph->ChangeCurrenyLayer(SwitchedOff);
}

// --- Musical note --------------------------------------------------------------------------------

void MusicalNote::Init()
{
    MovableBlock::Init();
    // Raising the counter makes a delayed picture change from before this Init stale, so it cannot
    // touch a reused note.
    ++m_hits;
    ShowLayer();
}

void MusicalNote::ShowLayer()
{
    // A full note of two layers shows New2 and a hit one New1. Any other layer keeps the present
    // picture.
    if (currentLayer() == 1)
        spriteName = "CandyGame/MusicalNoteNew1";
    else if (currentLayer() == 2)
        spriteName = "CandyGame/MusicalNoteNew2";
    else
        return;
    RefreshSprite();
}

void MusicalNote::DestroyBlockInternal(ExplosionType, bool, Tile*)
{
    Scenes::Board* s = scene();
    if (!s || currentLayer() < 1) return;
    SetCurrentLayer(currentLayer() - 1);
    // The slot is looked up before TargetAction is handed the note, and the position is read ahead
    // of it too, so both describe where the note was hit.
    const int index = s->Cells().IndexOf(this);
    if (currentLayer() == 1)
    {
        PlaySound("MusicalNote1");
        BlockerSteps::Swell(*this);
        const std::uint32_t hit = ++m_hits;
        // The layer drops at once but the picture follows 0.4 seconds later, after the swell. The
        // change is skipped if the counter has moved on meanwhile.
        After(0.4f,
              [this, hit]
              {
                  if (hit != m_hits) return;
                  ShowFx("MusicalNote", CellPosition());
                  ShowLayer();
              });
        return;
    }
    // Only the hit that takes the last layer counts, so a note adds to its goal once although it
    // takes two hits.
    UpdateGameState(s->Counters().gameState);
    const engine::Vector3 at = CellPosition();
    s->TargetAction(this, false);
    if (index >= 0) s->Cells().tiles[static_cast<std::size_t>(index)].Reset();
    PlaySound("MusicalNote2");
    ShowFx("MusicalNote", at);
}

} // namespace Pombrel::Game::Common
