// Multi-cell blockers: the owner's layers and parts, and their set-up from a level record.
#include "game/match3/blockers/MultiTile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"

#include "game/match3/blockers/CandyBoard.h"
#include "game/match3/blockers/TilePool.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/pieces/ObjectPool.h"
#include <algorithm>

namespace Pombrel::Game::Common
{

// Ties one owner object to the part pieces on its cells, and layers, measures and returns them
// together. Create takes an owner from the pool for its record's class, hands it the record and
// runs InitData, which adds the parts between Init and the placing. Tiles is the shared list:
// layers, bounds and mean position are worked out from it, and ReturnParts empties it. The board
// is looked up at each use, and the helpers allow for there being none.
Scenes::Board* MultiTile::scene()
{
    return Scenes::Board::Live();
}

void MultiTile::Init()
{
    // Dropped first, so that setting the layers below can't reach parts from an earlier use.
    Tiles.clear();
    SetCurrentLayer(Layers);
    IsBreaking = false;
}

void MultiTile::PostProcess()
{
    SetCurrentLayer(Layers);
}

engine::Vector3 MultiTile::CenterPointPos() const
{
    return GetTransform().GetPosition();
}

void MultiTile::AddTile(Tile* tile)
{
    if (!tile) return;
    Tiles.emplace_back(tile);
    // Parts pass their hits on through this link; any other tile is kept in the list without one.
    if (MultiTilePart* part = AsMultiTilePart(tile)) part->SetOwner(this);
}

void MultiTile::AddTiles(const std::vector<Tile*>& tiles)
{
    for (Tile* t : tiles)
        AddTile(t);
}

void MultiTile::SetCurrentLayer(int layer)
{
    m_currentLayer = layer;
    for (const auto& ref : Tiles)
        if (Block* block = ref ? ref->AsBlock() : nullptr) block->SetCurrentLayer(layer);
}

void MultiTile::ReturnObj()
{
    engine::GameObject& obj = GetGameObject();
    if (auto* pooled = obj.GetComponent<Core::PooledObject>(); pooled && pooled->pool)
        pooled->pool->ReturnObject(&obj);
    else
        obj.SetActive(false);
}

engine::Vector3 MultiTile::MeanPosition() const
{
    engine::Vector3 sum{};
    int n = 0;
    for (const auto& ref : Tiles)
        if (ref)
        {
            sum = sum + ref->GetTransform().GetPosition();
            ++n;
        }
    // Without a live part the owner's own position stands in, which also avoids dividing by zero.
    return n ? sum * (1.0f / static_cast<float>(n)) : GetTransform().GetPosition();
}

void MultiTile::ReturnPart(Tile* part)
{
    Scenes::Board* s = scene();
    if (!part || !s) return;
    // A part the board no longer lists is still returned; the lookup only decides whether a cell
    // is emptied.
    if (const int index = s->Cells().IndexOf(part); index >= 0)
        s->Cells().tiles[static_cast<std::size_t>(index)].Reset();
    s->ReturnObject(part);
}

void MultiTile::ReturnParts()
{
    for (const auto& ref : Tiles)
        ReturnPart(ref.Get());
    Tiles.clear();
}

engine::Vector2 MultiTile::CellsSize() const
{
    const Scenes::Board* s = scene();
    const float pitchX = s ? s->Cells().tileW + s->Cells().horizontalSpacing : 1.28f;
    const float pitchY = s ? s->Cells().tileH + s->Cells().verticalSpacing : 1.28f;
    if (Tiles.empty()) return {pitchX, pitchY};
    // The starting bounds give way to the first live part; maxX still at -1 means there was none,
    // and one cell's size is given. Parts from x 2 to 4 in one row give three pitches by one.
    int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
    for (const auto& ref : Tiles)
        if (ref)
        {
            minX = std::min(minX, ref->x);
            maxX = std::max(maxX, ref->x);
            minY = std::min(minY, ref->y);
            maxY = std::max(maxY, ref->y);
        }
    if (maxX < 0) return {pitchX, pitchY};
    return {pitchX * static_cast<float>(maxX - minX + 1), pitchY * static_cast<float>(maxY - minY + 1)};
}

void MultiTile::FitOver(engine::SpriteRenderer& renderer, float share) const
{
    const engine::Vector2 cells = CellsSize();
    const engine::Vector2 size = renderer.sprite ? renderer.sprite->WorldSize() : engine::Vector2{1, 1};
    // The 0.01 floor keeps a sprite without width or height from causing a division by zero.
    renderer.GetTransform().SetLocalScale(
        {cells.x * share / std::max(size.x, 0.01f), cells.y * share / std::max(size.y, 0.01f), 1});
}

engine::SpriteRenderer& MultiTile::AddSprite(engine::GameObject& parent, const char* name, int order)
{
    engine::GameObject* obj = engine::GameObject::Create(name, &parent.GetTransform());
    auto& r = obj->AddComponent<engine::SpriteRenderer>();
    r.sortingLayer = 1;
    r.sortingOrder = order;
    return r;
}

MultiTile* MultiTileFactory::Create(const TilePool& tilePool, const MultiTileObject& data,
                                    const std::vector<Tile*>& tiles)
{
    Core::ObjectPool* pool = tilePool.GetOwnerPool(data.Class());
    engine::GameObject* obj = pool ? pool->GetObject() : nullptr;
    MultiTile* owner = obj ? obj->GetComponent<MultiTile>() : nullptr;
    if (!owner)
    {
        // An object without a MultiTile on it goes back, so the pool doesn't lose it.
        if (obj) pool->ReturnObject(obj);
        return nullptr;
    }
    // Set before InitData, because an owner's placing may read the record. Only the pointer is
    // kept, so the record has to outlive the owner's use of it.
    owner->BigObjData = &data;
    InitData(*owner, tiles);
    return owner;
}

void MultiTileFactory::InitData(MultiTile& owner, const std::vector<Tile*>& tiles)
{
    owner.Init();
    owner.AddTiles(tiles);
    owner.CalculateTransform();
    owner.PostProcess();
}

MultiTilePart* AsMultiTilePart(Tile* tile)
{
    // Tile and MultiTilePart are separate bases, so the cast looks across the real object; a null
    // tile gives null.
    return dynamic_cast<MultiTilePart*>(tile);
}

} // namespace Pombrel::Game::Common
