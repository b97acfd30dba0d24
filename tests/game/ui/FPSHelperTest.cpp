// Frame-rate readings: the one-second and one-minute windows, their colours, the time scale, the corner
// label.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/ui/FPSHelper.h"

using namespace Quindle;

TEST(Game_FPSHelper, ReadsTheFrameRateOfTheLastSecondAndColoursItByHealth)
{
    struct Case
    {
        double fps;
        float timeScale;
        const char* reading;
        engine::Color color;
    };
    const Case cases[] = {
        {60, 1, "60.00FPS", engine::Color::green()},
        {20, 1, "20.00FPS", engine::Color::yellow()},
        {10, 1, "10.00FPS", engine::Color::red()}, // 10 is not above 10
        // Each frame counts the time scale over the scaled frame time: the real frame rate, whatever the
        // scale.
        {60, 0.5f, "60.00FPS", engine::Color::green()},
    };
    for (const Case& c : cases)
    {
        engine::Engine engine;
        engine::Screen::SetSize(1080, 1920);
        engine::Time::SetTimeScale(c.timeScale);
        FPSHelper* fps = FPSHelper::Instance();
        engine.Step(1.0 / c.fps);
        // Both windows read after their first frame; the minute window keeps that reading for a minute.
        EXPECT_FALSE(fps->Reading().empty());
        const std::string firstMinute = fps->Reading60s();
        EXPECT_NE(firstMinute.find("FPS(60s)"), std::string::npos);
        engine.RunFrames(static_cast<int>(c.fps * 2.5 / c.timeScale), 1.0 / c.fps);
        EXPECT_EQ(fps->Reading(), c.reading) << c.fps << " at " << c.timeScale;
        EXPECT_EQ(fps->color, c.color);
        EXPECT_EQ(fps->Reading60s(), firstMinute);
        EXPECT_EQ(FPSHelper::HealthColor(30), engine::Color::green());
    }
}

TEST(Game_FPSHelper, AStandingGameReadsNoNonsense)
{
    engine::Engine engine;
    engine::Time::SetTimeScale(0);
    FPSHelper* fps = FPSHelper::Instance();
    engine.RunFrames(90, 1.0 / 60);
    EXPECT_EQ(fps->Reading(), "0.00FPS");
}

TEST(Game_FPSHelper, TheCornerLabelSamplesEveryHalfSecond)
{
    engine::Engine engine;
    engine::GameObject* go = engine::GameObject::Create("Scene FPS");
    auto& label = go->AddComponent<ShowFPS>();
    engine.RunFrames(40, 1.0 / 30);
    EXPECT_NEAR(label.Fps(), 30, 1.5);
    EXPECT_EQ(label.Label().rfind("FPS:", 0), 0u);
}
