// The colour bomb's bolt: its points, its phases and a restart while it runs.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene2d/LineRenderer.h"
#include "game/ui/effects/Flash.h"

using namespace Quindle;

namespace
{
// Plain pointers to two components of one object. Bolt does not own them, and they are valid only
// while that object lives.
struct Bolt
{
    Flash* flash;
    engine::LineRenderer* line;
};
// Start and end are offsets from the object's position: at (2, 3, 0) the bolt runs from (2, 3, 0)
// to (6, 3, 0). The points count is for inner points only, so the full line has points + 2.
Bolt MakeBolt(int points)
{
    engine::GameObject* go = engine::GameObject::Create("Bolt");
    go->GetTransform().SetPosition({2, 3, 0});
    auto& line = go->AddComponent<engine::LineRenderer>();
    auto& flash = go->AddComponent<Flash>();
    flash.lineRenderer = &line;
    flash.pointNumber = points;
    flash.startPos = {0, 0, 0};
    flash.endPos = {4, 0, 0};
    flash.delay = 0;
    return {&flash, &line};
}
} // namespace

TEST(Game_Lightning, TheBoltGrowsFromItsStartToItsEndThenFlaresFadesAndVanishes)
{
    engine::Engine engine;
    Bolt b = MakeBolt(3);
    engine::GameObject* target = engine::GameObject::Create("Candy");
    auto& glow = target->AddComponent<ChangeOutline>();
    b.flash->tileOutline = &glow;
    b.flash->widthMultiplier = 2;
    b.flash->Show();
    int most = 0;
    bool flared = false, faded = false;
    // The limit of 120 frames, 2 s, makes a bolt that never stops fail the Running check below
    // instead of hanging the test.
    for (int f = 0; f < 120 && b.flash->Running(); ++f)
    {
        engine.Step(1.0 / 60);
        most = std::max(most, b.line->GetPositionCount());
        if (b.line->widthMultiplier >= 2 - 1e-4f && b.line->colorGradient.alphaKeys[0].alpha >= 1 - 1e-4f)
            flared = true;
        // The faded width counts only after the flare, so a width of 0.5 met earlier does not pass
        // for the fade.
        if (flared && std::abs(b.line->widthMultiplier - 0.5f) < 1e-4f) faded = true;
        if (b.line->GetPositionCount() == 5)
        {
            EXPECT_EQ(b.line->GetPosition(0), (engine::Vector3{2, 3, 0})) << "the first point is the start";
            EXPECT_EQ(b.line->GetPosition(4), (engine::Vector3{6, 3, 0})) << "the last is the end";
            for (int i = 1; i <= 3; ++i)
            {
                // Three inner points cut the length of 4 into steps of 1, so point i belongs at x
                // = 2 + i. It must lie 0.125 to 0.375 short of that: point 1 between 2.625 and
                // 2.875.
                const float dx = b.line->GetPosition(i).x - (2 + static_cast<float>(i));
                EXPECT_GE(dx, -0.375f - 1e-4f);
                EXPECT_LE(dx, -0.125f + 1e-4f) << "inner points lean back";
            }
        }
    }
    EXPECT_FALSE(b.flash->Running());
    EXPECT_EQ(most, 5) << "three inner points and the two ends";
    EXPECT_TRUE(flared);
    EXPECT_TRUE(faded);
    EXPECT_EQ(b.line->GetPositionCount(), 0) << "the line vanishes";
    // The fade leaves the alpha keys at half, so a later show has to set them again before it can
    // flare at 1.
    for (const auto& key : b.line->colorGradient.alphaKeys)
        EXPECT_FLOAT_EQ(key.alpha, 0.5f);
    EXPECT_TRUE(glow.IsLit()) << "the target lights as the bolt reaches it";
}

TEST(Game_Lightning, ABoltWithoutInnerPointsOrWithOneStepPhasesStaysSaneAndShowingAgainRestarts)
{
    engine::Engine engine;
    Bolt b = MakeBolt(0);
    // One step and no step at all are the cases where dividing by a step count, or by one less,
    // would give an infinite or undefined width; the isfinite check below looks for that.
    b.flash->normalPhaseCount = 1;
    b.flash->endPhaseCount = 0;
    b.flash->Show();
    engine.Step(1.0 / 60);
    EXPECT_EQ(b.line->GetPositionCount(), 2) << "a single segment, start to end";
    engine.RunFrames(5, 1.0 / 60);
    b.flash->Show();
    // No frame runs after the second Show, so the clearing must happen in the call itself.
    EXPECT_EQ(b.line->GetPositionCount(), 0) << "the bolt under way is cleared";
    engine.RunFrames(60, 1.0 / 60);
    EXPECT_FALSE(b.flash->Running());
    EXPECT_TRUE(std::isfinite(b.line->widthMultiplier));
    EXPECT_NEAR(Flash::GrowWait(1, 0), 0.0001f, 1e-7f) << "the one step of a pointless bolt comes at once";
    // The expected wait blends 0.15 / 7 with 0.0001, the latter weighted 1/7776, and 7776 is 6 to
    // the fifth: about 0.02143. Above, with no inner points, all the weight lies on 0.0001.
    EXPECT_NEAR(Flash::GrowWait(1, 5), 0.15f / 7 * (1 - 1.0f / 7776) + 0.0001f / 7776, 1e-6f);
}
