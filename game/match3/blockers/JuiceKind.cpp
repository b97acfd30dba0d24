// Juice cans: a shake that opens a full can, and the hit that empties an open one.
#include "game/match3/blockers/JuiceKind.h"

#include "game/match3/blockers/BlockerSteps.h"
#include "game/match3/blockers/CandyBoard.h"
#include "game/match3/pieces/Board.h"

namespace Pombrel::Game::Common
{

// Keeps a can as one piece through two stages, with type telling what the next hit does. A hit on
// Juice1 only starts Shake, whose timer turns it into Juice2 after 0.6 seconds; a hit on Juice2
// counts it and empties the cell. Init restores typeForInit before the base set-up and raises
// m_shake, so a reused can starts from its own stage and ignores old timers.
void Juice::Init()
{
    type = typeForInit;
    MovableBlock::Init();
    ++m_shake;
    ShowSkin();
}

void Juice::ShowSkin()
{
    spriteName = type == MovableBlockType::Juice2 ? "CandyGame/JuiceNew2" : "CandyGame/JuiceNew";
    RefreshSprite();
}

void Juice::Shake()
{
    BlockerSteps::Shake(*this);
    const std::uint32_t shake = ++m_shake;
    After(ShakeEventSeconds,
          [this, shake]
          {
              if (shake == m_shake) ShowFx("Juice1", GetTransform().GetPosition());
          });
    // A hit during the shake starts it over: with hits at 0 and 0.4 seconds, the timer due at 0.6
    // is dropped and the can opens at 1.0.
    After(ShakeSeconds,
          [this, shake]
          {
              if (shake != m_shake || type != MovableBlockType::Juice1) return;
              SetCurrentLayer(currentLayer() - 1);
              type = MovableBlockType::Juice2;
              ShowSkin();
          });
}

void Juice::DestroyBlockInternal(ExplosionType, bool, Tile*)
{
    Scenes::Board* s = scene();
    if (!s) return;
    if (type == MovableBlockType::Juice1)
    {
        // Nothing counts until the can is emptied.
        Shake();
        PlaySound("yilaguan2");
        return;
    }
    const int index = s->Cells().IndexOf(this);
    ShowFx("Juice2", GetTransform().GetPosition());
    s->Counters().gameState.AddMovableBlock(MovableBlockType::Juice2);
    if (s->Listeners().onGoalsChanged) s->Listeners().onGoalsChanged();
    PlaySound("yilaguan1");
    s->ReturnObject(this);
    if (index >= 0) s->Cells().tiles[static_cast<std::size_t>(index)].Reset();
}

} // namespace Pombrel::Game::Common
