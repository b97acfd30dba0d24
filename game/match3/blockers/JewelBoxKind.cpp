// Jewel boxes: opening and closing with the player's moves, and breaking open.
#include "game/match3/blockers/JewelBoxKind.h"

#include "game/match3/blockers/BlockerSteps.h"
#include "game/match3/blockers/CandyBoard.h"
#include "game/match3/pieces/Board.h"

namespace Pombrel::Game::Common
{

namespace
{
// Runs a jewel box through closed, opening, open and closing, and lets its jewel go when it is
// hit. runtimeType decides whether a hit counts and changes at once, while state follows the
// picture and reaches its idle value 0.4 seconds later through SettleIn. A swap or tap switches
// the box once gravity has ended, and JewelOpen opens it directly. m_turn numbers the changes, so
// a timer from an older one can't settle the box.
constexpr float SwitchSeconds = 0.4f;
} // namespace

void JewelBoxOpenBlock::Init()
{
    MovableBlock::Init();
    // type keeps the kind the box was made as, so a reused box starts from it again, whatever
    // runtimeType had become.
    runtimeType = type;
    // Outdates any settle timer still waiting from an earlier use.
    ++m_turn;
    SetState(type == MovableBlockType::JewelBoxOpen ? JewelState::Idle_open : JewelState::Idle_close);
}

void JewelBoxOpenBlock::SetState(JewelState next)
{
    state = next;
    const bool open = next == JewelState::Idle_open || next == JewelState::Open;
    spriteName = open ? "CandyGame/JewelBoxOpenNew" : "CandyGame/JewelBoxCloseNew";
    RefreshSprite();
    if (next == JewelState::Open || next == JewelState::Close)
        BlockerSteps::Swell(*this, 1.12f, SwitchSeconds);
}

void JewelBoxOpenBlock::SettleIn(JewelState idle, bool clearsFlyFlag)
{
    const std::uint32_t turn = ++m_turn;
    After(SwitchSeconds,
          [this, turn, idle, clearsFlyFlag]
          {
              if (turn == m_turn) SetState(idle);
              // Sits outside the turn check: even when a newer change has outdated this timer, the
              // flag raised by JewelOpen has to come down.
              if (clearsFlyFlag)
                  if (Scenes::Board* s = scene()) s->SetFlag(Scenes::Flag::StartFlyTile, false);
          });
}

void JewelBoxOpenBlock::SwitchMovableBlockType()
{
    if (runtimeType == MovableBlockType::JewelBoxClose)
    {
        runtimeType = MovableBlockType::JewelBoxOpen;
        SetState(JewelState::Open);
        PlaySound("JewelOpen");
        SettleIn(JewelState::Idle_open, false);
    }
    else
    {
        runtimeType = MovableBlockType::JewelBoxClose;
        SetState(JewelState::Close);
        SettleIn(JewelState::Idle_close, false);
    }
}

void JewelBoxOpenBlock::JewelOpen()
{
    Scenes::Board* s = scene();
    if (s) s->SetFlag(Scenes::Flag::StartFlyTile, true);
    runtimeType = MovableBlockType::JewelBoxOpen;
    SetState(JewelState::Open);
    PlaySound("JewelOpen");
    SettleIn(JewelState::Idle_open, true);
}

void JewelBoxOpenBlock::OnTerminusGravityEnd(OperationType operationType)
{
    MovableBlock::OnTerminusGravityEnd(operationType);
    // A booster leaves the boxes as they are.
    if (operationType == OperationType::Swap || operationType == OperationType::Click)
        SwitchMovableBlockType();
}

bool JewelBoxOpenBlock::ExtraDestroyLimit(ExplosionType, bool, Tile*)
{
    return runtimeType == MovableBlockType::JewelBoxOpen;
}

void JewelBoxOpenBlock::DestroyBlockInternal(ExplosionType, bool, Tile*)
{
    Scenes::Board* s = scene();
    if (!s) return;
    const int index = s->Cells().IndexOf(this);
    const int goal = s->GoalFor(ObstacleType::Jewel);
    // Without a jewel goal, or once it is complete, the box still breaks but nothing is counted or
    // flown.
    if (goal >= 0 && !s->GoalComplete(goal))
    {
        UpdateGameState(s->Counters().gameState);
        s->FlyToGoal(goal, spriteName, GetTransform().GetPosition());
    }
    s->ReturnObject(this);
    if (index >= 0) s->Cells().tiles[static_cast<std::size_t>(index)].Reset();
    PlaySound("JewelBroken");
}

} // namespace Pombrel::Game::Common
