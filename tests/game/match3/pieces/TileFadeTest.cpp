// Pieces fading in and out: the callback, the body's alpha on the way and after, and pooled pieces that
// come back whole after a fade was cut short.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/match3/blockers/BoardTemplates.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/pieces/ObjectPool.h"

using namespace Pombrel::Game::Common;
using Pombrel::Core::ObjectPool;

namespace
{

struct Game_Match3TileFade : ::testing::Test
{
    // The template has to be registered before Find can return it. The single step lets the pool
    // start up before a test takes a piece.
    Game_Match3TileFade()
    {
        BoardTemplates::Register();
        pool = &engine::GameObject::Create("Pool")->AddComponent<ObjectPool>(
            engine::Templates::Find(BoardTemplates::CandyPath(CandyColor::Red)), 2);
        engine.Step(1.0 / 60);
    }

    Tile& Take() { return *pool->GetObject()->GetComponent<Tile>(); }
    static float Alpha(const Tile& tile) { return tile.mainRenderer->MaterialColor().a; }
    void Run(float seconds)
    {
        // Adding 0.5 rounds to the nearest step, so a product a hair under 35 still gives 35 steps
        // of 0.01 s instead of 34.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i)
            engine.Step(0.01);
    }

    engine::Engine engine;
    ObjectPool* pool = nullptr;
};

// Both directions are still under way after 0.3 s and finished by 0.65 s. The body's alpha is put
// back to 1 only after the callback has run, which is why a fade-out reads 0 inside it and 1
// afterwards.
TEST_F(Game_Match3TileFade, FadesRunTheirCallbackAtTheEndAndLeaveTheBodyShown)
{
    for (const bool in : {true, false})
    {
        SCOPED_TRACE(in ? "FadeIn" : "FadeOut");
        Tile& tile = Take();
        int calls = 0;
        // No alpha can be -1, so a callback that never ran cannot pass for a finished fade.
        float alphaInCallback = -1;
        const auto done = [&]
        {
            ++calls;
            alphaInCallback = Alpha(tile);
        };
        in ? tile.FadeIn(done) : tile.FadeOut(done);
        EXPECT_FLOAT_EQ(Alpha(tile), in ? 0.0f : 1.0f);
        Run(0.3f);
        EXPECT_GT(Alpha(tile), 0.05f);
        EXPECT_LT(Alpha(tile), 0.95f);
        EXPECT_EQ(calls, 0);
        Run(0.35f);
        EXPECT_EQ(calls, 1);
        EXPECT_FLOAT_EQ(alphaInCallback, in ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(Alpha(tile), 1.0f);
    }
}

TEST_F(Game_Match3TileFade, ANewFadeEndsTheRunningOneWithoutItsCallback)
{
    Tile& tile = Take();
    int first = 0, second = 0;
    tile.FadeOut([&] { ++first; });
    Run(0.4f);
    tile.FadeIn([&] { ++second; });
    EXPECT_FLOAT_EQ(Alpha(tile), 0.0f);
    // By now 1.1 s have passed since the fade-out began, long enough for its callback to have run
    // had it still been going.
    Run(0.7f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(Game_Match3TileFade, APieceWithoutABodyRunsTheCallbackAtOnce)
{
    Tile& tile = Take();
    tile.mainRenderer = nullptr;
    int calls = 0;
    tile.FadeIn([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    tile.FadeOut([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    // There is nothing to assert here: a null callback just has to be accepted when there is no
    // body to fade.
    tile.FadeOut(nullptr);
}

TEST_F(Game_Match3TileFade, APooledPieceComesBackWholeAfterAnInterruptedFade)
{
    Tile& tile = Take();
    engine::GameObject* overlay = engine::GameObject::Create("Glow", tile.mainTrans.Get());
    tile.subSprite = &overlay->AddComponent<engine::SpriteRenderer>();
    // The overlay's 1 and the body's 0.2 are deliberately not the resting values, so the checks
    // below can tell that recycling reset both.
    tile.subSprite->color.a = 1;
    tile.mainRenderer->color.a = 0.2f;
    int calls = 0;
    tile.FadeOut([&] { ++calls; });
    Run(0.3f);
    pool->ReturnObject(&tile.GetGameObject());
    // The alpha is whole as soon as the piece is returned, before anything takes it out again.
    EXPECT_FLOAT_EQ(Alpha(tile), 1.0f);
    Tile& again = Take();
    // The pool hands back the piece returned last; with a different copy the checks below would
    // prove nothing about the interrupted fade.
    ASSERT_EQ(&again, &tile);
    // Together with the 0.3 s before the return this outlasts a full fade, so one that survived
    // recycling would show up in calls.
    Run(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(Alpha(again), 1.0f);
    EXPECT_FLOAT_EQ(again.mainRenderer->color.a, 1.0f);
    EXPECT_FLOAT_EQ(again.subSprite->color.a, 0.0f);

    // Recycling the piece in its fade-out's callback, as callers do, leaves it shown for its next use.
    again.FadeOut([&] { pool->ReturnObject(&again.GetGameObject()); });
    Run(0.7f);
    EXPECT_FALSE(again.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(again), 1.0f);
}

} // namespace
