// Blockers that cover several cells: one owner drawn over the cells, and one part piece per cell that
// stands in the board like any fixed blocker and hands its hits to the owner. The owner is a scene object
// of its own, kept in the board's list of multi-cell blockers.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/match3/blockers/SpecialBlock.h"
#include "game/match3/model/MultiTileObject.h"

namespace engine
{
class SpriteRenderer;
}

namespace Pombrel::Game::Scenes
{
class Board;
}

namespace Pombrel::Game::Common
{

class MultiTile;
class TilePool;

// The part pieces of a multi-cell blocker.
class MultiTilePart
{
public:
    virtual ~MultiTilePart() = default;
    // Keeps the owner when it is of the part's owner class, else none.
    virtual void SetOwner(MultiTile* owner) = 0;
    virtual MultiTile* GetOwner() const = 0;
};

class MultiTile : public engine::Component
{
public:
    // Clears the parts; the layers start full and the latch open.
    virtual void Init();
    // Places and sizes the owner over its cells.
    virtual void CalculateTransform() = 0;
    // Once the parts are known: the layers again, now reaching every part.
    virtual void PostProcess();
    virtual void OnGravityEnd() { IsBreaking = false; }
    virtual void OnTerminusGravityEnd(OperationType /*operationType*/) {}
    // Whether a fly candy aimed at one of its cells flies to the owner's centre instead.
    virtual bool HasCenterPoint() const { return true; }
    virtual engine::Vector3 CenterPointPos() const;

    void AddTile(Tile* tile);
    void AddTiles(const std::vector<Tile*>& tiles);
    // Setting the layers left sets them on every part that is a blocker too.
    int currentLayer() const { return m_currentLayer; }
    void SetCurrentLayer(int layer);
    // Back to the pool the owner came from.
    void ReturnObj();

    // The part pieces, in the order of the record's cells.
    std::vector<engine::Ref<Tile>> Tiles;
    // The level record the owner was made from (the level keeps it).
    const MultiTileObject* BigObjData = nullptr;
    // One hit per fall for the whole owner, however many of its cells are reached.
    bool IsBreaking = false;
    int Layers = 1;

protected:
    static Scenes::Board* scene();
    // The mean world position of the parts.
    engine::Vector3 MeanPosition() const;
    // Takes a part out of the board's list (where found) and back to its pool.
    static void ReturnPart(Tile* part);
    // Every part off the board, the parts forgotten.
    void ReturnParts();
    // The cells' extent in world units (width and height of the box round them).
    engine::Vector2 CellsSize() const;
    // Scales a renderer's sprite to cover the cells (times `share`).
    void FitOver(engine::SpriteRenderer& renderer, float share = 1.0f) const;
    // A child of the owner with a renderer on the pieces' layer, over the parts at `order`.
    static engine::SpriteRenderer& AddSprite(engine::GameObject& parent, const char* name, int order = 12);

private:
    int m_currentLayer = 1;
};

// A part piece: a fixed blocker that shows nothing and counts nothing itself, and hands its hits to its
// owner of class `Owner`.
template <typename Owner> class MultiTilePartBlock : public SpecialBlock, public MultiTilePart
{
public:
    void SetOwner(MultiTile* owner) override
    {
        Owner* o = dynamic_cast<Owner*>(owner);
        m_owner = o ? engine::Ref<Owner>(o) : engine::Ref<Owner>();
    }
    MultiTile* GetOwner() const override { return m_owner.Get(); }
    Owner* OwnerOf() const { return m_owner.Get(); }
    void UpdateGameState(CandyGameState&) override {}

private:
    engine::Ref<Owner> m_owner;
};

struct MultiTileFactory
{
    // The owner of a level record over the parts already on its cells; nothing for a record without an
    // owner kind or pool.
    static MultiTile* Create(const TilePool& tilePool, const MultiTileObject& data,
                             const std::vector<Tile*>& tiles);
    // Set-up in the order every owner relies on: Init, the parts, CalculateTransform, PostProcess.
    static void InitData(MultiTile& owner, const std::vector<Tile*>& tiles);
};

// The part piece of a cell as a part of a multi-cell blocker, or nothing.
MultiTilePart* AsMultiTilePart(Tile* tile);

} // namespace Pombrel::Game::Common

#include "game/match3/blockers/PieceKind.h"

namespace Pombrel::Game::Common
{

// The kind of a multi-cell blocker: its part pieces by their cell type, and its owner made from the level
// record class `record` (each owner class builds its own template).
template <typename Part, typename Owner> class OwnerKind : public PieceKind<Part>
{
public:
    OwnerKind(SpecialBlockType type, std::optional<MultiTileClass> record)
        : PieceKind<Part>(type), m_type(type), m_record(record)
    {
    }
    std::optional<MultiTileClass> OwnerRecord() const override { return m_record; }
    void BuildOwner(engine::GameObject& root) const override { Owner::BuildTemplate(root); }

protected:
    void Setup(Part& part) const override
    {
        part.type = m_type;
        // The owner draws; the part holds the cell.
        part.spriteName.clear();
    }

private:
    SpecialBlockType m_type;
    std::optional<MultiTileClass> m_record;
};

} // namespace Pombrel::Game::Common
