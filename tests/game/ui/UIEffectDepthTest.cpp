// The fixed shift of effect renderers: set from their authored orders, never added again.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/ui/UIEffectDepth.h"

namespace
{

// The two refreshes below must count from the authored order: 2 + 5 = 7 each time, where adding to
// the shifted value would give 12 and then 17.
TEST(Game_EffectDepth, RefreshSetsTheShiftOnce)
{
    engine::Engine engine;
    engine::GameObject* effect = engine::GameObject::Create("Effect");
    auto& depth = effect->AddComponent<Quindle::EffectDepth>();
    depth.m_ManualDepth = 5;
    auto& sprite =
        engine::GameObject::Create("Sprite", &effect->GetTransform())->AddComponent<engine::SpriteRenderer>();
    sprite.sortingOrder = 2;
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(sprite.sortingOrder, 7);
    depth.Refresh();
    depth.Refresh();
    EXPECT_EQ(sprite.sortingOrder, 7);
    // The setter acts without a frame, again from the authored 2: 2 - 1 = 1, not 7 - 1 = 6.
    depth.ManualDepth(-1);
    EXPECT_EQ(sprite.sortingOrder, 1);
}

} // namespace
