// Perfume closets: put together by their cells, bottles broken by colour, the shake between bottles.
#include "game/match3/blockers/PerfumeClosetKind.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/match3/blockers/CandyBoard.h"
#include "game/match3/blockers/TilePool.h"
#include "game/match3/model/CandyLevelTile.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/ObjectPool.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Common
{

namespace
{
// The enum counts from 1 and the bottle array from 0, so LeftTop (1) maps to slot 0 and
// RightBottom (4) to slot 3. A new position must stay within 1 to 4 unless the array grows with
// it.
std::size_t Slot(PerfumePosition p)
{
    return static_cast<std::size_t>(static_cast<int>(p) - 1);
}
} // namespace

// --- The closet ----------------------------------------------------------------------------------

void PerfumeCloset::BuildTemplate(engine::GameObject& root)
{
    auto& c = root.AddComponent<PerfumeCloset>();
    c.closetBg = &AddSprite(root, "Bg", 12);
    // Four bottle renderers are made whatever the closet's real size. UpdatePerfumeUI switches off
    // those whose position holds no colour.
    for (std::size_t i = 0; i < c.bottles.size(); ++i)
        c.bottles[i] = &AddSprite(root, "Bottle", 13);
}

void PerfumeCloset::Init()
{
    MultiTile::Init();
    // The last bottle leaves this flag set, so a closet taken from the pool again would refuse
    // every hit without this line. ColorDict is not cleared here, because Prepare and Add have
    // already filled it by the time ShowCloset calls Init.
    breaking = false;
    closetBg->sprite = Tile::LoadSprite("CandyGame/perfumeClosetNew");
}

void PerfumeCloset::CalculateTransform()
{
    GetTransform().SetPosition(MeanPosition());
    FitOver(*closetBg, 1.0f);
    // Each bottle stands over its own cell.
    const Scenes::Board* s = scene();
    const engine::Vector3 centre = GetTransform().GetPosition();
    // One pitch, tile width plus horizontal gap, is used both across and down. The fixed value
    // stands in when there is no board.
    const float pitch = s ? s->Cells().tileW + s->Cells().horizontalSpacing : 1.28f;
    for (const PerfumePosition p : {PerfumePosition::LeftTop, PerfumePosition::RightTop,
                                    PerfumePosition::LeftBottom, PerfumePosition::RightBottom})
    {
        engine::SpriteRenderer& b = *bottles[Slot(p)];
        const bool right = p == PerfumePosition::RightTop || p == PerfumePosition::RightBottom;
        const bool bottom = p == PerfumePosition::LeftBottom || p == PerfumePosition::RightBottom;
        // Relative to the top-left cell, which is always part of the closet.
        const Tile* leftTop = list.empty() ? nullptr : list.front().Get();
        const engine::Vector3 origin = leftTop ? leftTop->GetTransform().GetPosition() : centre;
        // World y grows upwards, so the bottom row subtracts the pitch. With the origin at (0, 0)
        // and a pitch of 1.28, RightBottom lands at (1.28, -1.28).
        b.GetTransform().SetPosition({origin.x + (right ? pitch : 0), origin.y - (bottom ? pitch : 0), 0});
        const engine::Vector2 size = b.sprite ? b.sprite->WorldSize() : engine::Vector2{1, 1};
        // Each bottle is stretched to a square of 80% of the pitch. At a pitch of 1.28 that is
        // 1.024 units, so a sprite 2 units wide gets a scale of 0.512. A bottle without a sprite
        // counts as 1 x 1.
        b.GetTransform().SetLocalScale({pitch * 0.8f / size.x, pitch * 0.8f / size.y, 1});
    }
}

void PerfumeCloset::PostProcess()
{
    MultiTile::PostProcess();
    // One layer for each joined cell, so a full closet has four. The closet's end is decided by
    // ColorDict running empty, not by this count.
    SetLayer(static_cast<int>(list.size()));
}

// Prepare passes `clean` as true for the first bottle, which drops colours left from the closet's
// previous use; Add passes false to keep those already in. A second bottle at the same position
// replaces the first.
void PerfumeCloset::AddPerfume(PerfumePosition position, CandyColor color, bool clean)
{
    if (clean) ColorDict.clear();
    ColorDict[position] = color;
    // The colour's name is part of the sprite's path: Red gives "CandyGame/PerfumeRedNew".
    // Renaming a colour therefore means renaming its picture.
    bottles[Slot(position)]->sprite =
        Tile::LoadSprite("CandyGame/Perfume" + std::string(EnumName(color)) + "New");
    UpdatePerfumeUI();
}

void PerfumeCloset::UpdatePerfumeUI()
{
    for (const PerfumePosition p : {PerfumePosition::LeftTop, PerfumePosition::RightTop,
                                    PerfumePosition::LeftBottom, PerfumePosition::RightBottom})
        bottles[Slot(p)]->GetGameObject().SetActive(ColorDict.count(p) > 0);
}

// Colours are repeated on purpose, since BreakRandomPerfume draws from this list: with two red
// bottles and one blue, red fills two of the three entries.
std::vector<CandyColor> PerfumeCloset::ColorList() const
{
    std::vector<CandyColor> out;
    for (const auto& [position, color] : ColorDict)
        out.push_back(color);
    return out;
}

bool PerfumeCloset::ContainColor(CandyColor color) const
{
    return std::any_of(ColorDict.begin(), ColorDict.end(),
                       [color](const auto& e) { return e.second == color; });
}

// Callers must check first that the board exists and the colour is present, as BreakPerfume does.
// The flag is raised before those checks and is not lowered here; that is left to what `endAction`
// starts.
void PerfumeCloset::BreakColor(CandyColor color, const std::function<void(int, engine::Vector3)>& endAction)
{
    Scenes::Board* s = scene();
    breaking = true;
    std::vector<PerfumePosition> of;
    for (const auto& [position, c] : ColorDict)
        if (c == color) of.push_back(position);
    if (of.empty() || !s) return;
    const PerfumePosition pick =
        of[static_cast<std::size_t>(s->Random().Range(0, static_cast<int>(of.size())))];
    // The bottle goes before the count is passed on, so breaking one of four reports 3 left. Its
    // renderer is only switched off afterwards, which keeps its position available for the effect
    // and the flight to the goal.
    ColorDict.erase(pick);
    const engine::Vector3 at = bottles[Slot(pick)]->GetTransform().GetPosition();
    ShowBlockerFx("Perfume" + std::string(EnumName(color)), at);
    UpdatePerfumeUI();
    if (endAction) endAction(static_cast<int>(ColorDict.size()), at);
}

void PerfumeCloset::Shake(std::function<void()> endAction)
{
    engine::DOShakeRotation(closetBg->GetTransform(), ShakeSeconds, engine::Vector3{0, 0, 5}, 12, 0, true);
    // The shake always ends, on its clock; hits are taken again from then on.
    const engine::Ref<PerfumeCloset> self(this);
    if (engine::Engine* e = engine::Engine::Current())
        e->Timers().Register(
            ShakeSeconds,
            [self, endAction = std::move(endAction)]
            {
                if (self && endAction) endAction();
            },
            engine::TimerService::Options{.owner = this});
}

// --- The cells -----------------------------------------------------------------------------------

void PerfumeBaseBlock::Prepare(CandyColor color)
{
    // With no board, pool or closet component, the cell simply stays without a closet. Later cells
    // then find the top-left cell, but Add returns at once for them too.
    Scenes::Board* s = scene();
    Core::ObjectPool* pool = s && s->Pools() ? s->Pools()->perfumeClosetPool.Get() : nullptr;
    engine::GameObject* obj = pool ? pool->GetObject() : nullptr;
    PerfumeCloset* closet = obj ? obj->GetComponent<PerfumeCloset>() : nullptr;
    if (!closet) return;
    obj->SetActive(false);
    closet->list.clear();
    // The top-left cell must be the first entry, because CalculateTransform takes list.front() as
    // the origin for the bottles. Add only appends, which keeps this true.
    closet->list.emplace_back(this);
    perfumeCloset = closet;
    closet->AddPerfume(PerfumePosition::LeftTop, color, true);
}

// Called on the top-left cell, with the joining cell as `other`. Both then refer to the same
// closet, so a hit on either reaches the same bottles and the same `breaking` flag.
void PerfumeBaseBlock::Add(PerfumeBaseBlock& other, PerfumePosition position, CandyColor color)
{
    PerfumeCloset* closet = perfumeCloset.Get();
    if (!closet) return;
    other.perfumeCloset = closet;
    closet->list.emplace_back(&other);
    closet->AddPerfume(position, color, false);
}

void PerfumeBaseBlock::ShowCloset()
{
    PerfumeCloset* closet = perfumeCloset.Get();
    Scenes::Board* s = scene();
    if (!closet || !s) return;
    // A closet of fewer cells than usual is still shown (and breaks with its bottles) rather than left
    // hidden over cells no hit could ever free.
    closet->GetGameObject().SetActive(true);
    // AddTiles gets plain pointers, and cells that have gone since they joined are dropped here.
    std::vector<Tile*> cells;
    for (const auto& ref : closet->list)
        if (ref) cells.push_back(ref.Get());
    // The order matters: Init loads the background that CalculateTransform then fits over the
    // cells, and the bottles already have their sprites from AddPerfume when they are scaled.
    closet->Init();
    closet->AddTiles(cells);
    closet->CalculateTransform();
    closet->PostProcess();
    closet->UpdatePerfumeUI();
    s->Cells().multiTiles.emplace_back(closet);
}

// A direct hit is let through. A neighbour's effect needs an uncovered candy that can match; its
// colour is not compared here but in BreakPerfume, so a match of an absent colour passes this test
// and still breaks nothing.
bool PerfumeBaseBlock::ExtraDestroyLimit(ExplosionType, bool isNeighbourEffect, Tile* ruinNeighbourTile)
{
    if (!isNeighbourEffect) return true;
    const Candy* candy = ruinNeighbourTile ? ruinNeighbourTile->AsCandy() : nullptr;
    const Scenes::Board* s = scene();
    return candy && candy->CanHorizontalOrVerticalMatch() && s && !s->IsCoveredTile(candy->x, candy->y);
}

void PerfumeBaseBlock::DestroyBlockInternal(ExplosionType, bool isNeighbourEffect, Tile* ruinNeighbourTile)
{
    const Candy* candy = ruinNeighbourTile ? ruinNeighbourTile->AsCandy() : nullptr;
    if (isNeighbourEffect && candy)
        BreakPerfume(candy->color);
    else
        BreakRandomPerfume();
}

void PerfumeBaseBlock::BreakRandomPerfume()
{
    PerfumeCloset* closet = perfumeCloset.Get();
    Scenes::Board* s = scene();
    if (!closet || !s) return;
    const std::vector<CandyColor> colors = closet->ColorList();
    if (colors.empty()) return;
    // The draw picks a bottle's entry, not a distinct colour, so BreakPerfume is certain to find
    // the colour it is given.
    BreakPerfume(colors[static_cast<std::size_t>(s->Random().Range(0, static_cast<int>(colors.size())))]);
}

void PerfumeBaseBlock::BreakPerfume(CandyColor color)
{
    PerfumeCloset* closet = perfumeCloset.Get();
    Scenes::Board* s = scene();
    // A blast over several cells calls this once for each cell. The first call sets `breaking`
    // through BreakColor and the others stop here, so one blast costs one bottle. Hits are refused
    // for the 0.6 seconds of the shake as well.
    if (!closet || !s || closet->Breaking() || !closet->ContainColor(color)) return;
    // Counted only after the guards and before the break, so the goal listeners called below
    // already see the new total.
    UpdateGameState(s->Counters().gameState);
    const engine::Ref<PerfumeCloset> closetRef(closet);
    // BreakColor runs this callback before it returns, while the shake's own callback comes later
    // and so checks its Ref again. Neither captures `this`, as the hit cell is among those handed
    // back with the last bottle.
    closet->BreakColor(color,
                       [s, closetRef](int left, engine::Vector3 at)
                       {
                           Scenes::ThreeMatchSoundManager::PlaySound("Perfume");
                           s->FlyToGoal(s->GoalFor(ObstacleType::Perfume), "CandyGame/PerfumeRedNew", at);
                           if (s->Listeners().onGoalsChanged) s->Listeners().onGoalsChanged();
                           PerfumeCloset* c = closetRef.Get();
                           if (!c) return;
                           if (left > 0)
                           {
                               // With 3 of 4 bottles left, for example, the closet stays and only
                               // the end of the shake opens it to hits again.
                               c->Shake(
                                   [closetRef]
                                   {
                                       if (closetRef) closetRef->breaking = false;
                                   });
                               return;
                           }
                           // The last bottle: the cells leave, the closet bursts, the board falls.
                           for (const auto& ref : c->list)
                           {
                               Tile* cell = ref.Get();
                               if (!cell) continue;
                               // The board's slot is emptied before the cell is returned, so the
                               // grid does not keep hold of a piece that may be reused elsewhere.
                               if (const int index = s->Cells().IndexOf(cell); index >= 0)
                                   s->Cells().tiles[static_cast<std::size_t>(index)].Reset();
                               s->ReturnObject(cell);
                           }
                           // Both lists are emptied before the closet goes back, so its next use
                           // does not start with these cells.
                           c->list.clear();
                           c->Tiles.clear();
                           ShowBlockerFx("PerfumeCloset", c->GetTransform().GetPosition());
                           c->ReturnObj();
                           s->ApplyGravityLater();
                       });
}

// --- The kind ------------------------------------------------------------------------------------

void PerfumeClosetKind::Placed(Tile& piece, const CandyLevelTile* cell, int x, int y) const
{
    auto* part = dynamic_cast<PerfumeBaseBlock*>(&piece);
    Scenes::Board* s = Tile::scene();
    if (!part || !s || !cell || cell->Class() != LevelTileClass::SpecialBlock) return;
    // The cast relies on the class test just above; the colour and the perfume type exist only on
    // special block records.
    const auto* record = static_cast<const SpecialBlockTile*>(cell);
    part->perfumeType = record->generatorPerfumeType;
    // A reused cell may still refer to its earlier closet. If no top-left cell is found below, it
    // must end up with none.
    part->perfumeCloset.Reset();
    if (part->perfumeType == GeneratorPerfumeType::LeftTop)
    {
        part->Prepare(record->candyColor);
        return;
    }
    // Another cell finds its top-left cell: to the left, above, or up and to the left.
    const auto leftTopAt = [&](int cx, int cy) -> PerfumeBaseBlock*
    {
        auto* other = dynamic_cast<PerfumeBaseBlock*>(s->GetTile(cx, cy));
        return other && other->perfumeType == GeneratorPerfumeType::LeftTop ? other : nullptr;
    };
    // With the top-left cell at (3, 5), the cell at (4, 5) becomes RightTop, (3, 6) LeftBottom and
    // (4, 6) RightBottom. The position follows from where the top-left cell is found, not from the
    // cell's own type. The top-left cell must be placed first, or the others find nothing to join.
    if (PerfumeBaseBlock* lt = leftTopAt(x - 1, y))
        lt->Add(*part, PerfumePosition::RightTop, record->candyColor);
    else if (PerfumeBaseBlock* lt2 = leftTopAt(x, y - 1))
        lt2->Add(*part, PerfumePosition::LeftBottom, record->candyColor);
    else if (PerfumeBaseBlock* lt3 = leftTopAt(x - 1, y - 1))
        lt3->Add(*part, PerfumePosition::RightBottom, record->candyColor);
}

void PerfumeClosetKind::BoardBuilt(Scenes::Board& scene) const
{
    // Going by the top-left cells alone shows each closet once, although up to four cells refer to
    // it.
    for (const auto& ref : scene.Cells().tiles)
        if (auto* part = dynamic_cast<PerfumeBaseBlock*>(ref.Get());
            part && part->perfumeType == GeneratorPerfumeType::LeftTop)
            part->ShowCloset();
}

} // namespace Pombrel::Game::Common
