// The board's piece pools, one per kind (per colour for candies), looked up by kind and colour.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "game/match3/model/MultiTileObject.h"
#include "game/match3/model/PieceKinds.h"
#include "game/match3/pieces/ObjectPool.h"

namespace Pombrel::Game::Common
{

class TilePool : public engine::Component
{
public:
    using Pool = engine::Ref<Core::ObjectPool>;

    // Makes a child pool for every piece template the board has, and fills the lookup lists.
    void CreateBoardPools();
    // Returns every piece handed out by any pool under this one.
    void ResetAll();
    // Makes a child pool of a registered template (nothing when there is no such template); the
    // pools of later piece kinds are added the same way.
    Pool MakePool(const std::string& templatePath, int initialSize);

    Core::ObjectPool* GetCandyPool(CandyColor color) const { return At(candies, static_cast<int>(color)); }
    Core::ObjectPool* GetChangeableCandyPool(CandyColor color) const
    {
        return At(changeableCandies, static_cast<int>(color));
    }
    Core::ObjectPool* GetWrappedCandyPool(CandyColor color) const
    {
        return At(wrappedCandies, static_cast<int>(color));
    }
    Core::ObjectPool* GetStripedCandyPool(StripeDirection direction, CandyColor color) const
    {
        return At(direction == StripeDirection::Vertical ? verticalStripedCandies : horizontalStripedCandies,
                  static_cast<int>(color));
    }
    // The three shoe-box stages share one pool.
    Core::ObjectPool* GetSpecialBlockPool(SpecialBlockType type) const;
    Core::ObjectPool* GetCollectablePool(CollectableType type) const
    {
        return At(collectables, static_cast<int>(type));
    }
    Core::ObjectPool* GetElementPool(ElementType type) const { return At(elements, static_cast<int>(type)); }
    Core::ObjectPool* GetCoverPool(CoverType type) const { return At(covers, static_cast<int>(type)); }
    Core::ObjectPool* GetMovableBlockPool(MovableBlockType type) const
    {
        return At(movableBlocks, static_cast<int>(type));
    }
    Core::ObjectPool* GetDroppableBlockPool(DroppableBlockType type) const
    {
        return At(droppableBlocks, static_cast<int>(type));
    }
    // The owners of multi-cell blockers, by the class of their level record.
    Core::ObjectPool* GetOwnerPool(MultiTileClass record) const
    {
        return At(owners, static_cast<int>(record));
    }
    Core::ObjectPool* GetCurtainPool() const { return curtainPool.Get(); }

    Pool colorBombPool;
    Pool flyCandyPool;
    Pool blankPool;

    // Indexed by the kind's number; an empty entry is a kind without pieces yet.
    std::vector<Pool> candies = std::vector<Pool>(CandyColorCount);
    std::vector<Pool> horizontalStripedCandies = std::vector<Pool>(CandyColorCount);
    std::vector<Pool> verticalStripedCandies = std::vector<Pool>(CandyColorCount);
    std::vector<Pool> wrappedCandies = std::vector<Pool>(CandyColorCount);
    std::vector<Pool> changeableCandies = std::vector<Pool>(CandyColorCount);
    std::vector<Pool> specialBlocks = std::vector<Pool>(EnumCount<SpecialBlockType>());
    std::vector<Pool> collectables = std::vector<Pool>(EnumCount<CollectableType>());
    std::vector<Pool> elements = std::vector<Pool>(EnumCount<ElementType>());
    std::vector<Pool> covers = std::vector<Pool>(EnumCount<CoverType>());
    std::vector<Pool> movableBlocks = std::vector<Pool>(EnumCount<MovableBlockType>());
    std::vector<Pool> droppableBlocks = std::vector<Pool>(EnumCount<DroppableBlockType>());
    std::vector<Pool> owners = std::vector<Pool>(static_cast<std::size_t>(MultiTileClass::WineCooler) + 1);
    Pool curtainPool;
    // Perfume closets have no level record: their cells make them.
    Pool perfumeClosetPool;

private:
    static Core::ObjectPool* At(const std::vector<Pool>& list, int index)
    {
        return index >= 0 && index < static_cast<int>(list.size())
                   ? list[static_cast<std::size_t>(index)].Get()
                   : nullptr;
    }
    std::vector<Pool> m_pools;
};

} // namespace Pombrel::Game::Common
