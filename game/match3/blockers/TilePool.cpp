// Building the board's pools from the piece templates.
#include "game/match3/blockers/TilePool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/match3/blockers/BlockerRegistry.h"
#include "game/match3/blockers/BoardTemplates.h"
#include "game/match3/blockers/Curtain.h"

namespace Pombrel::Game::Common
{

// Builds the board's object pools from piece templates and files each at its kind's number, so
// that a lookup is a checked index into a list. CreateBoardPools registers the templates, then
// makes candy pools per colour and blocker pools from the registry, all through MakePool. MakePool
// also records every pool it makes in m_pools, the list ResetAll walks.
Core::ObjectPool* TilePool::GetSpecialBlockPool(SpecialBlockType type) const
{
    if (type == SpecialBlockType::ShoesBox2 || type == SpecialBlockType::ShoesBox3)
        type = SpecialBlockType::ShoesBox1;
    return At(specialBlocks, static_cast<int>(type));
}

TilePool::Pool TilePool::MakePool(const std::string& templatePath, int initialSize)
{
    auto tmpl = engine::Templates::Find(templatePath);
    if (!tmpl)
    {
        // A missing template is logged and gives an empty Pool, so the remaining pools are still
        // made and only this slot stays empty.
        engine::Log::Error("TilePool: no piece template at '" + templatePath + "'");
        return {};
    }
    // The name is what follows the last slash: "a/b/Coin" gives "CoinPool". Without a slash, rfind
    // returns npos and npos + 1 wraps to 0, which keeps the whole path.
    engine::GameObject* holder = engine::GameObject::Create(
        templatePath.substr(templatePath.rfind('/') + 1) + "Pool", &GetTransform());
    Pool pool(&holder->AddComponent<Core::ObjectPool>(std::move(tmpl), initialSize));
    // ResetAll reaches a pool only through this list, so a pool made some other way would keep its
    // pieces out.
    m_pools.push_back(pool);
    return pool;
}

void TilePool::CreateBoardPools()
{
    // MakePool finds templates by path, so they must be registered before the first call below.
    BoardTemplates::Register();
    // Enough of each colour for a full board, so a level start makes no new copies.
    constexpr int candyPoolSize = 48;
    constexpr int specialPoolSize = 8;
    for (int c = 0; c < CandyColorCount; ++c)
    {
        const auto color = static_cast<CandyColor>(c);
        candies[c] = MakePool(BoardTemplates::CandyPath(color), candyPoolSize);
        changeableCandies[c] = MakePool(BoardTemplates::ChangeableCandyPath(color), specialPoolSize);
        horizontalStripedCandies[c] =
            MakePool(BoardTemplates::StripedCandyPath(StripeDirection::Horizontal, color), specialPoolSize);
        verticalStripedCandies[c] =
            MakePool(BoardTemplates::StripedCandyPath(StripeDirection::Vertical, color), specialPoolSize);
        wrappedCandies[c] = MakePool(BoardTemplates::WrappedCandyPath(color), specialPoolSize);
    }
    colorBombPool = MakePool(BoardTemplates::ColorBombPath, specialPoolSize);
    flyCandyPool = MakePool(BoardTemplates::FlyCandyPath, specialPoolSize);
    blankPool = MakePool(BoardTemplates::BlankPath, 2 * candyPoolSize);
    for (ElementType e : {ElementType::Ice, ElementType::Ice2, ElementType::Ice3})
        elements[static_cast<int>(e)] = MakePool(BoardTemplates::ElementPath(e), 2 * specialPoolSize);
    // The blockers' pieces, each in the list of its family at its type.
    BlockerRegistry::Instance().ForEach(
        [this](const BlockerKind& kind)
        {
            // Kinds that build no piece have no template to pool here.
            if (!kind.BuildsPiece()) return;
            std::vector<Pool>* list = nullptr;
            switch (kind.Type().family)
            {
            case BlockerFamily::Element:
                list = &elements;
                break;
            case BlockerFamily::Cover:
                list = &covers;
                break;
            case BlockerFamily::SpecialBlock:
                list = &specialBlocks;
                break;
            case BlockerFamily::MovableBlock:
                list = &movableBlocks;
                break;
            }
            const auto at = static_cast<std::size_t>(kind.Type().type);
            // The slot is checked before MakePool runs, so a type number past the end of its
            // family's list makes no pool instead of writing out of bounds.
            if (list && at < list->size()) (*list)[at] = MakePool(kind.TemplatePath(), kind.PoolSize());
        });
    // Owners get a pass of their own, as a kind may have an owner whether or not it builds a
    // piece.
    BlockerRegistry::Instance().ForEach(
        [this](const BlockerKind& kind)
        {
            if (!kind.HasOwner()) return;
            // The pool is made before its place is chosen; one that fits neither branch is still
            // in m_pools and is reset with the others.
            Pool pool = MakePool(kind.OwnerTemplatePath(), 2);
            if (const auto record = kind.OwnerRecord())
            {
                if (const auto at = static_cast<std::size_t>(*record); at < owners.size()) owners[at] = pool;
            }
            else if (kind.Type() == BlockerType(SpecialBlockType::PerfumeCloset))
                perfumeClosetPool = pool;
        });
    curtainPool = MakePool(Curtain::TemplatePath, 2);
    // Only the Coin entry of this list is filled here, as only Gold is in the list below.
    droppableBlocks[static_cast<int>(DroppableBlockType::Coin)] =
        MakePool(BoardTemplates::CoinPath, specialPoolSize);
    collectables[static_cast<int>(CollectableType::Gold)] =
        MakePool(BoardTemplates::CollectablePath(CollectableType::Gold), specialPoolSize);
}

void TilePool::ResetAll()
{
    for (const Pool& pool : m_pools)
        if (pool) pool->Reset();
}

} // namespace Pombrel::Game::Common
