// Wine coolers: glasses, the changing wine, and the colour rule for neighbours' hits.
#include "game/match3/blockers/WineCoolerKind.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Common
{

// Runs a rack of wine glasses shared by several cells. A hit on a WineCoolerSmallBlock goes to its
// owner's ExplodeOneTime, which lowers the layer and counts the goal at once, while a timer later
// empties the glass on screen through RemoveLastGlass. The end of the fall after a move starts
// ChangeColor, which hides the wine, waits, and shows the next colour. Layers count hits left, and
// glassOrder turns the number of hits taken into a glass number. IsBreaking and isChangingColor
// turn hits away while either is set.
void WineCoolerBigBlock::BuildTemplate(engine::GameObject& root)
{
    auto& c = root.AddComponent<WineCoolerBigBlock>();
    c.Layers = MaxGlasses;
    c.cabinet = &AddSprite(root, "Cabinet", 12);
    for (int g = 0; g < MaxGlasses; ++g)
    {
        c.wines[static_cast<std::size_t>(g)] = &AddSprite(root, "Wine", 13);
        c.glasses[static_cast<std::size_t>(g)] = &AddSprite(root, "Glass", 14);
    }
}

void WineCoolerBigBlock::Init()
{
    MultiTile::Init();
    // A cooler can hold no more glasses than its rack has.
    Layers = std::clamp(Layers, 1, MaxGlasses);
    SetCurrentLayer(Layers);
    // Read back after SetCurrentLayer so that both start equal; the hits taken are later worked
    // out as initialLayers minus the current layer.
    initialLayers = currentLayer();
    isChangingColor = false;
    // Makes a colour timer started before this Init out of date, so its callback leaves the reused
    // cooler alone.
    ++m_change;
    cabinet->sprite = Tile::LoadSprite("CandyGame/WineCoolerNew");
    for (int g = 0; g < MaxGlasses; ++g)
    {
        glasses[static_cast<std::size_t>(g)]->sprite = Tile::LoadSprite("CandyGame/WineGlassNew");
        wines[static_cast<std::size_t>(g)]->sprite = Tile::LoadSprite("CandyGame/WineRedNew");
    }
}

void WineCoolerBigBlock::CalculateTransform()
{
    GetTransform().SetPosition(MeanPosition());
    FitOver(*cabinet, 1.0f);
    // Two rows of four glasses: glasses 1 to 4 on the top shelf, 5 to 8 below.
    const engine::Vector2 cells = CellsSize();
    for (int g = 0; g < MaxGlasses; ++g)
    {
        // g % 4 minus 1.5 gives -1.5, -0.5, 0.5 and 1.5, a row centred on the cabinet. With
        // cells.x at 4 the glasses stand at -1.26, -0.42, 0.42 and 1.26.
        const float gx = (static_cast<float>(g % 4) - 1.5f) * cells.x * 0.21f;
        const float gy = g < 4 ? cells.y * 0.2f : -cells.y * 0.22f;
        for (auto* r : {glasses[static_cast<std::size_t>(g)].Get(), wines[static_cast<std::size_t>(g)].Get()})
        {
            // Dividing side by the sprite's own size gives glass and wine the same square whatever
            // their pictures measure; a missing sprite counts as 1 by 1.
            const engine::Vector2 size = r->sprite ? r->sprite->WorldSize() : engine::Vector2{1, 1};
            const float side = std::min(cells.x * 0.2f, cells.y * 0.36f);
            r->GetTransform().SetLocalScale({side / size.x, side / size.y, 1});
            r->GetTransform().SetLocalPosition({gx, gy, 0});
        }
    }
}

void WineCoolerBigBlock::PostProcess()
{
    MultiTile::PostProcess();
    // The data is null when the record is not a WineCoolerData. It is then logged and the view
    // left as it was, since there is no colour to show.
    const WineCoolerData* data = GetCoolerData();
    if (!data || data->colors.empty())
    {
        engine::Log::Error("WineCooler: the level gives the cooler no wine colours");
        return;
    }
    colorIndex = 0;
    RefreshView(true);
}

CandyColor WineCoolerBigBlock::GetCurrentColor() const
{
    const WineCoolerData* data = GetCoolerData();
    if (!data || data->colors.empty()) return CandyColor::Red;
    // colorIndex only grows after PostProcess sets it to 0, and is wrapped here: with three
    // colours, index 4 gives entry 1. The empty list is turned away above, so the remainder never
    // divides by zero.
    return data->colors[static_cast<std::size_t>(colorIndex) % data->colors.size()];
}

std::vector<int> WineCoolerBigBlock::StandingGlasses() const
{
    std::vector<int> out;
    // With 5 layers at the start and 3 left, hits is 2 and the loop takes entries 2 to 4 of
    // glassOrder: glasses 3, 7 and 2.
    const int hits = initialLayers - currentLayer();
    // A cooler of fewer than eight glasses shows the first of the emptying order, one glass for every hit
    // it takes (not only the glasses numbered up to its count, which would show fewer glasses than hits).
    for (int i = std::max(hits, 0); i < initialLayers && i < MaxGlasses; ++i)
        out.push_back(glassOrder[static_cast<std::size_t>(i)]);
    return out;
}

void WineCoolerBigBlock::RefreshView(bool hasWater)
{
    if (!GetGameObject().ActiveInHierarchy()) return;
    const std::vector<int> standing = StandingGlasses();
    const std::string wine = "CandyGame/Wine" + std::string(EnumName(GetCurrentColor())) + "New";
    for (int g = 1; g <= MaxGlasses; ++g)
    {
        const bool stands = std::find(standing.begin(), standing.end(), g) != standing.end();
        // Glass numbers start at 1 and the arrays at 0, hence g - 1 here and wherever a glass
        // number is used.
        glasses[static_cast<std::size_t>(g - 1)]->GetGameObject().SetActive(stands);
        engine::SpriteRenderer& w = *wines[static_cast<std::size_t>(g - 1)];
        w.GetGameObject().SetActive(stands && hasWater);
        if (stands && hasWater) w.sprite = Tile::LoadSprite(wine);
    }
}

void WineCoolerBigBlock::OnTerminusGravityEnd(OperationType operationType)
{
    if (operationType == OperationType::None) return;
    ChangeColor();
}

void WineCoolerBigBlock::ChangeColor()
{
    Scenes::Board* s = scene();
    if (isChangingColor || !GetGameObject().ActiveInHierarchy() || !s) return;
    // One cell under a curtain is enough to hold the colour. This stands before the index moves,
    // so a held change skips no colour.
    if (BigObjData)
        for (const int index : BigObjData->tiles)
            if (s->IsTileCoverCurtain(index)) return;
    // Moved on at the start of the change, so the effects below already show the new colour;
    // isChangingColor keeps hits from being judged by it until the wine is back.
    ++colorIndex;
    const std::vector<int> standing = StandingGlasses();
    for (const int g : standing)
        ShowBlockerFx("WineWater" + std::string(EnumName(GetCurrentColor())),
                      glasses[static_cast<std::size_t>(g - 1)]->GetTransform().GetPosition());
    // With no glass standing there is nothing to pour, so no timer is started.
    if (standing.empty())
    {
        isChangingColor = false;
        RefreshView(true);
        return;
    }
    isChangingColor = true;
    RefreshView(false);
    // The callback compares this number with m_change, so a timer overtaken by a later Init or
    // change does not end the newer one early.
    const std::uint32_t change = ++m_change;
    const engine::Ref<WineCoolerBigBlock> self(this);
    if (engine::Engine* e = engine::Engine::Current())
        e->Timers().Register(
            changeColorDuration,
            [self, change]
            {
                if (!self || self->m_change != change) return;
                self->isChangingColor = false;
                self->RefreshView(true);
            },
            engine::TimerService::Options{.owner = this});
}

void WineCoolerBigBlock::ExplodeOneTime(bool neighbor, CandyColor color)
{
    // Only a neighbour's hit has to match the colour. A hit that is turned away is dropped, not
    // kept for later: no layer is lost and no goal counted.
    if (IsBreaking || (neighbor && color != GetCurrentColor()) || isChangingColor) return;
    IsBreaking = true;
    // Lowered now rather than in the timer, because RemoveLastGlass works out which glass to empty
    // from the layer after the hit.
    SetCurrentLayer(currentLayer() - 1);
    RefreshGoal();
    engine::DOShakeRotation(cabinet->GetTransform(), 0.4f, engine::Vector3{0, 0, 3}, 10, 0, true);
    // The glass empties part-way through the shake.
    const engine::Ref<WineCoolerBigBlock> self(this);
    if (engine::Engine* e = engine::Engine::Current())
        e->Timers().Register(
            ShakeEventSeconds,
            [self]
            {
                if (self && self->GetGameObject().ActiveInHierarchy()) self->RemoveLastGlass();
            },
            engine::TimerService::Options{.owner = this});
}

void WineCoolerBigBlock::RemoveLastGlass()
{
    // After the first hit on 8 layers the layer is 7, so i is 0 and glass 4 goes; after the second
    // i is 1 and glass 8 goes. An i outside the order gives 0, which stands for no glass.
    const int i = initialLayers - 1 - currentLayer();
    const int g = i >= 0 && i < MaxGlasses ? glassOrder[static_cast<std::size_t>(i)] : 0;
    if (g >= 1 && g <= MaxGlasses)
    {
        glasses[static_cast<std::size_t>(g - 1)]->GetGameObject().SetActive(false);
        wines[static_cast<std::size_t>(g - 1)]->GetGameObject().SetActive(false);
        ShowBlockerFx("Wine" + std::string(EnumName(GetCurrentColor())),
                      glasses[static_cast<std::size_t>(g - 1)]->GetTransform().GetPosition());
    }
    if (currentLayer() == 0)
    {
        ExplodeLastCupAndBox();
        Scenes::ThreeMatchSoundManager::PlaySound("jiugui2");
    }
    else
        Scenes::ThreeMatchSoundManager::PlaySound("jiugui1");
}

void WineCoolerBigBlock::ExplodeLastCupAndBox()
{
    Scenes::Board* s = scene();
    // The board and the position are taken before the cooler is handed back, so the effect and the
    // gravity call do not read them from a returned object.
    const engine::Vector3 at = GetTransform().GetPosition();
    ReturnParts();
    ReturnObj();
    ShowBlockerFx("WineCooler", at);
    if (s) s->ApplyGravityLater();
}

void WineCoolerBigBlock::RefreshGoal()
{
    Scenes::Board* s = scene();
    if (!s) return;
    // Each hit counts one Wine whatever its colour; the colour only chooses the picture that flies
    // to the goal.
    s->Counters().gameState.AddObstacle(ObstacleType::Wine);
    s->FlyToGoal(s->GoalFor(ObstacleType::Wine),
                 "CandyGame/Wine" + std::string(EnumName(GetCurrentColor())) + "New",
                 GetTransform().GetPosition());
    if (s->Listeners().onGoalsChanged) s->Listeners().onGoalsChanged();
}

void WineCoolerSmallBlock::DestroyBlockInternal(ExplosionType, bool isNeighbourEffect,
                                                Tile* ruinNeighbourTile)
{
    WineCoolerBigBlock* owner = OwnerOf();
    if (!owner) return;
    if (isNeighbourEffect)
    {
        const Candy* candy = ruinNeighbourTile ? ruinNeighbourTile->AsCandy() : nullptr;
        // A neighbour that is not a candy has no colour to compare, so its hit does nothing.
        if (!candy) return;
        owner->ExplodeOneTime(true, candy->color);
        return;
    }
    // Blue is only a filler: ExplodeOneTime looks at the colour for neighbours' hits alone.
    owner->ExplodeOneTime(false, CandyColor::Blue);
}

} // namespace Pombrel::Game::Common
