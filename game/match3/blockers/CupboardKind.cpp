// Cupboards: the doors, then the plates one by one.
#include "game/match3/blockers/CupboardKind.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Common
{

// Runs a cupboard from its template to its removal: the first hit opens the doors, later hits take
// the plates from the highest index down, and the last plate returns the parts and the cupboard.
// Hits arrive at CupboardTile, which passes them to BreakOne on the shared owner. doorBreak and
// plateNum hold the progress, and RefreshPlates turns them into visible sprites. doorBreaking
// holds back further hits from the opening of the doors until OnGravityEnd.
void Cupboard::BuildTemplate(engine::GameObject& root)
{
    auto& c = root.AddComponent<Cupboard>();
    c.cupboard = &AddSprite(root, "Cabinet", 12);
    for (int i = 0; i < MaxPlates; ++i)
        c.plates.emplace_back(&AddSprite(root, "Plate", 13));
    c.leftDoor = &AddSprite(root, "LeftDoor", 14);
    c.rightDoor = &AddSprite(root, "RightDoor", 14);
}

void Cupboard::Init()
{
    MultiTile::Init();
    // The template has only MaxPlates plate renderers, so a level that asks for 12 plates gets 10.
    // Without cupboard data plateNum keeps the value it had.
    if (const auto* data = dynamic_cast<const CupboardData*>(BigObjData))
        plateNum = std::clamp(data->plateNum, 0, MaxPlates);
    cupboard->sprite = Tile::LoadSprite("CandyGame/NailCabinetNew");
    leftDoor->sprite = Tile::LoadSprite("CandyGame/leftNew");
    rightDoor->sprite = Tile::LoadSprite("CandyGame/rightNew");
    for (const auto& plate : plates)
        plate->sprite = Tile::LoadSprite("CandyGame/NailNew");
    doorBreak = doorBreaking = false;
    status = CupboardStatus::Idle;
    // Raising the number makes a shake timer still pending from before this set-up miss its match,
    // so it cannot change the fresh status.
    ++m_shake;
    cupboard->GetTransform().SetLocalRotation(engine::Quaternion::identity());
    leftDoor->GetGameObject().SetActive(true);
    rightDoor->GetGameObject().SetActive(true);
    RefreshPlates();
}

void Cupboard::CalculateTransform()
{
    GetTransform().SetPosition(MeanPosition());
    LayOut();
}

void Cupboard::LayOut()
{
    FitOver(*cupboard, 1.0f);
    const engine::Vector2 cells = CellsSize();
    // Each door covers half the cabinet; the plates stand in two rows behind them.
    for (auto* door : {leftDoor.Get(), rightDoor.Get()})
    {
        const engine::Vector2 size = door->sprite ? door->sprite->WorldSize() : engine::Vector2{1, 1};
        // Over cells 2 units wide each door is 0.96 wide and centred 0.49 from the middle, which
        // leaves a gap of 0.02 between the doors. A missing sprite counts as 1 by 1, which keeps
        // the division valid.
        door->GetTransform().SetLocalScale({cells.x * 0.48f / size.x, cells.y * 0.94f / size.y, 1});
    }
    leftDoor->GetTransform().SetLocalPosition({-cells.x * 0.245f, 0, -0.01f});
    rightDoor->GetTransform().SetLocalPosition({cells.x * 0.245f, 0, -0.01f});
    // Ten plates make five columns in two rows. Plate 7 falls in row 1, column 2, which is the
    // middle of the lower row.
    const int columns = (MaxPlates + 1) / 2;
    for (int i = 0; i < MaxPlates; ++i)
    {
        engine::SpriteRenderer& plate = *plates[static_cast<std::size_t>(i)];
        const engine::Vector2 size = plate.sprite ? plate.sprite->WorldSize() : engine::Vector2{1, 1};
        const float side = std::min(cells.x / static_cast<float>(columns), cells.y * 0.5f) * 0.9f;
        plate.GetTransform().SetLocalScale({side / size.x, side / size.y, 1});
        const int row = i / columns, col = i % columns;
        plate.GetTransform().SetLocalPosition(
            {(static_cast<float>(col) - (columns - 1) * 0.5f) * cells.x / static_cast<float>(columns),
             cells.y * (row == 0 ? 0.22f : -0.22f), 0});
    }
}

void Cupboard::PostProcess()
{
    MultiTile::PostProcess();
    // The doors count as one layer on top of the plates, so ten plates give eleven layers.
    // BreakOne takes one layer for the doors and one for each plate.
    Layers = plateNum + 1;
    SetCurrentLayer(Layers);
}

void Cupboard::OnGravityEnd()
{
    MultiTile::OnGravityEnd();
    doorBreaking = false;
}

void Cupboard::RefreshPlates()
{
    // With plateNum 3, plates 0 to 2 are shown. BreakOne relies on this order when it takes the
    // last visible plate.
    for (int i = 0; i < static_cast<int>(plates.size()); ++i)
        plates[static_cast<std::size_t>(i)]->GetGameObject().SetActive(plateNum >= i + 1);
    leftDoor->GetGameObject().SetActive(!doorBreak);
    rightDoor->GetGameObject().SetActive(!doorBreak);
}

void Cupboard::BreakOne()
{
    Scenes::Board* s = scene();
    // One explosion may reach several cells of the cupboard. While the doors are opening, the
    // extra hits stop here and cost neither a layer nor a plate.
    if (doorBreaking || !s) return;
    SetCurrentLayer(currentLayer() - 1);
    if (!doorBreak)
    {
        status = CupboardStatus::Open;
        doorBreak = doorBreaking = true;
        ShowBlockerFx("CupboardDoors", GetTransform().GetPosition());
        RefreshPlates();
        Scenes::ThreeMatchSoundManager::PlaySound("Cupboard");
        return;
    }
    if (plateNum <= 0) return;
    --plateNum;
    RefreshPlates();
    // After the decrement plateNum is the index of the plate just broken: from 3 it drops to 2,
    // and plates[2] is the one that was hidden. Its position can still be read while it is
    // inactive.
    const engine::Vector3 plateAt = plates[static_cast<std::size_t>(plateNum)]->GetTransform().GetPosition();
    ShowBlockerFx("Plate", plateAt);
    s->Counters().gameState.AddObstacle(ObstacleType::Plate);
    s->FlyToGoal(s->GoalFor(ObstacleType::Plate), "CandyGame/NailNew", plateAt);
    if (s->Listeners().onGoalsChanged) s->Listeners().onGoalsChanged();
    if (plateNum > 0)
    {
        status = CupboardStatus::Shake;
        engine::DOShakeRotation(cupboard->GetTransform(), 0.45f, engine::Vector3{0, 0, 4}, 10, 0, true);
        // Each shake has its own number. If a second plate breaks within 0.45 seconds, the first
        // timer finds a newer number and leaves the status at Shake; the second timer sets it back
        // to Open.
        const std::uint32_t shake = ++m_shake;
        const engine::Ref<Cupboard> self(this);
        if (engine::Engine* e = engine::Engine::Current())
            e->Timers().Register(
                0.45f,
                [self, shake]
                {
                    if (self && self->m_shake == shake) self->status = CupboardStatus::Open;
                },
                engine::TimerService::Options{.owner = this});
        Scenes::ThreeMatchSoundManager::PlaySound("CupboardPlateBroken");
        return;
    }
    // The position is read before the cupboard is returned, because the closing effect is shown
    // after that.
    const engine::Vector3 at = GetTransform().GetPosition();
    ReturnParts();
    s->ApplyGravityLater();
    ReturnObj();
    ShowBlockerFx("CupboardBreak", at);
    Scenes::ThreeMatchSoundManager::PlaySound("Cupboard");
}

void CupboardTile::DestroyBlockInternal(ExplosionType, bool, Tile*)
{
    // Every call that gets this far is one step for the shared cupboard, so three parts hit after
    // the doors have opened can take three plates.
    if (Cupboard* owner = OwnerOf())
    {
        owner->IsBreaking = true;
        owner->BreakOne();
    }
}

} // namespace Pombrel::Game::Common
