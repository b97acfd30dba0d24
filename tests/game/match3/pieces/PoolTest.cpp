// Piece pools: their start-up size, hand-out and return, recalling everything, and the tile pool's lookups.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/match3/blockers/TilePool.h"
#include "game/match3/pieces/ObjectPool.h"

using namespace Pombrel::Game::Common;
using Pombrel::Core::ObjectPool;

namespace
{

struct Game_Match3Pools : ::testing::Test
{
    Game_Match3Pools()
    {
        engine::Templates::Register("Tests/Match3/PoolPiece", [](engine::GameObject&) {});
        pool = &engine::GameObject::Create("Pool")->AddComponent<ObjectPool>(
            engine::Templates::Find("Tests/Match3/PoolPiece"), 7);
    }
    engine::Engine engine;
    ObjectPool* pool = nullptr;
};

TEST_F(Game_Match3Pools, StartsWithHalfItsSizeAndHandsOutActiveCopies)
{
    EXPECT_EQ(pool->initialSize, 3);
    engine.Step(1.0 / 60);
    EXPECT_EQ(pool->WaitingCount(), 3);
    EXPECT_FALSE(pool->IsPoolFull());
    engine::GameObject* a = pool->GetObject();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_EQ(pool->WaitingCount(), 2);
    EXPECT_EQ(a->GetTransform().GetParent(), &pool->GetTransform());

    // Returned twice, it waits once.
    pool->ReturnObject(a);
    pool->ReturnObject(a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(pool->WaitingCount(), 3);
    EXPECT_EQ(pool->GetObject(), a);

    // An empty stack makes new copies; more than the start-up size waiting is full.
    std::vector<engine::GameObject*> out{a};
    for (int i = 0; i < 4; ++i)
        out.push_back(pool->GetObject());
    EXPECT_EQ(pool->WaitingCount(), 0);
    pool->Reset();
    EXPECT_EQ(pool->WaitingCount(), 5);
    EXPECT_TRUE(pool->IsPoolFull());
    for (auto* obj : out)
        EXPECT_FALSE(obj->ActiveSelf());
    // Last found first: the first copy under the pool is handed out first again.
    engine::GameObject* first = &pool->GetTransform().GetChild(0)->GetGameObject();
    EXPECT_EQ(pool->GetObject(), first);
}

TEST_F(Game_Match3Pools, TilePoolLookups)
{
    auto& tiles = engine::GameObject::Create("Tiles")->AddComponent<TilePool>();
    tiles.CreateBoardPools();
    EXPECT_NE(tiles.GetCandyPool(CandyColor::Red), nullptr);
    EXPECT_NE(tiles.GetCandyPool(CandyColor::Red), tiles.GetChangeableCandyPool(CandyColor::Red));
    EXPECT_NE(tiles.GetStripedCandyPool(StripeDirection::Vertical, CandyColor::Blue),
              tiles.GetStripedCandyPool(StripeDirection::Horizontal, CandyColor::Blue));
    EXPECT_NE(tiles.GetElementPool(ElementType::Ice3), nullptr);
    EXPECT_EQ(tiles.GetElementPool(ElementType::None), nullptr);
    // The three shoe-box stages share one pool.
    tiles.specialBlocks[static_cast<int>(SpecialBlockType::ShoesBox1)] = pool;
    EXPECT_EQ(tiles.GetSpecialBlockPool(SpecialBlockType::ShoesBox3), pool);
    EXPECT_EQ(tiles.GetSpecialBlockPool(SpecialBlockType::ShoesBox2), pool);
    EXPECT_NE(tiles.GetSpecialBlockPool(SpecialBlockType::Snow), nullptr);
    EXPECT_EQ(tiles.GetSpecialBlockPool(static_cast<SpecialBlockType>(99)), nullptr);
    EXPECT_EQ(tiles.GetMovableBlockPool(static_cast<MovableBlockType>(99)), nullptr);
    // An unknown template makes no pool.
    EXPECT_FALSE(tiles.MakePool("Tests/Match3/NoSuchPiece", 4));
}

} // namespace
