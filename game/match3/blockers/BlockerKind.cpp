// What every kind of blocker does by default: drawn from its type's pool, a layer peeled per hit.
#include "game/match3/blockers/BlockerKind.h"

#include "game/match3/blockers/BlockerRegistry.h"
#include "game/match3/blockers/CandyBoard.h"
#include "game/match3/blockers/TilePool.h"
#include "game/match3/model/CandyLevelTile.h"
#include "game/match3/pieces/Board.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"

namespace Pombrel::Game::Common
{

// Carries out the default life of a kind on a cell: which pool draws it, where its template is
// found, and what one hit does to a layer. Hit drives the rest: it takes the piece off the layer,
// writes the following kind or none into the cell's record, and then counts and sounds the hit.
// The cell's record and the layer's piece list describe the same cell and are changed together
// here.
Core::ObjectPool* BlockerKind::Pool(const TilePool& pools) const
{
    switch (m_type.family)
    {
    case BlockerFamily::Element:
        return pools.GetElementPool(static_cast<ElementType>(m_type.type));
    case BlockerFamily::Cover:
        return pools.GetCoverPool(static_cast<CoverType>(m_type.type));
    case BlockerFamily::SpecialBlock:
        return pools.GetSpecialBlockPool(static_cast<SpecialBlockType>(m_type.type));
    case BlockerFamily::MovableBlock:
        return pools.GetMovableBlockPool(static_cast<MovableBlockType>(m_type.type));
    }
    return nullptr;
}

// The family picks the folder and the enumerator's name the file, so an element named Ice gives
// Prefabs/Match3/Blockers/Element/IceNew. Renaming an enumerator therefore moves its template.
std::string BlockerKind::TemplatePath() const
{
    // Indexed by BlockerFamily, so the order must match that enumeration.
    static constexpr const char* families[] = {"Element", "Cover", "SpecialBlock", "MovableBlock"};
    std::string name;
    switch (m_type.family)
    {
    case BlockerFamily::Element:
        name = EnumName(static_cast<ElementType>(m_type.type));
        break;
    case BlockerFamily::Cover:
        name = EnumName(static_cast<CoverType>(m_type.type));
        break;
    case BlockerFamily::SpecialBlock:
        name = EnumName(static_cast<SpecialBlockType>(m_type.type));
        break;
    case BlockerFamily::MovableBlock:
        name = EnumName(static_cast<MovableBlockType>(m_type.type));
        break;
    }
    return std::string("Prefabs/Match3/Blockers/") + families[static_cast<std::size_t>(m_type.family)] + "/" +
           name + "New";
}

// Must run while the cell's record still holds the old type, because that type is passed on with
// the piece. The slot is cleared before the piece is handed over, so the list no longer points at
// it.
void BlockerKind::RemoveLayerPiece(BlockerHit& hit, CellLayer layer)
{
    Scenes::CellLayers& layers = hit.scene.Cells().layers;
    const auto index = static_cast<std::size_t>(hit.index);
    Tile* piece = layers.At(layer, index);
    layers.Set(layer, index, nullptr);
    // The layer's piece goes to its goal (or just bounces it) and back to its pool.
    if (layer == CellLayer::Cover)
        hit.scene.TargetLayerAction(piece, hit.cell.coverType);
    else
        hit.scene.TargetLayerAction(piece, hit.cell.elementType);
}

// A type from either block family matches neither line and leaves the record as it was.
void BlockerKind::SetCellType(BlockerHit& hit, BlockerType type)
{
    if (type.family == BlockerFamily::Element) hit.cell.elementType = static_cast<ElementType>(type.type);
    if (type.family == BlockerFamily::Cover) hit.cell.coverType = static_cast<CoverType>(type.type);
}

void BlockerKind::CountAndSound(const BlockerKind& kind, BlockerHit& hit)
{
    kind.Count(hit.scene.Counters().gameState);
    // In Hit the record has already changed by now, so a HitSound that reads hit.cell sees what
    // the hit left behind.
    if (const char* sound = kind.HitSound(hit)) Scenes::ThreeMatchSoundManager::PlaySound(sound);
}

void BlockerKind::Hit(BlockerHit& hit) const
{
    const std::optional<CellLayer> layer = m_type.Layer();
    // Block families have no layer, so they leave here without being counted or heard.
    if (!layer) return;
    RemoveLayerPiece(hit, *layer);
    if (const std::optional<BlockerType> next = AfterHit())
    {
        SetCellType(hit, *next);
        // Find and PlaceLayerPiece come after the record is set; a next type without a kind
        // changes the record but places no piece.
        if (const BlockerKind* kind = hit.scene.Cells().blockers->Find(*next))
            hit.scene.PlaceLayerPiece(*kind, hit.x, hit.y);
    }
    else if (m_rules.breaksAfterFall)
        hit.cell.coverBreaking = true;
    else
        SetCellType(hit, m_type.family == BlockerFamily::Cover ? BlockerType(CoverType::None)
                                                               : BlockerType(ElementType::None));
    CountAndSound(*this, hit);
}

} // namespace Pombrel::Game::Common
