// A fixture that draws forms offscreen with the UI atlas: the frame is kept beside the test binary as
// pictures/<name>.png for a look, and handed back so that a test can check a few of its pixels.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/ui/UISystem.h"
#include "game/ui/FormTestRig.h"
#include "game/ui/UIAtlasSprites.h"

namespace Quindle::test
{

// Draws the UI over a green stand-in for the scene behind, keeps the frame as pictures/<name>.png beside the
// test binary and returns it.
inline engine::render::Image DrawFormPicture(engine::render::SdlRenderBackend& renderer,
                                             const std::string& name)
{
    renderer.BeginFrame(engine::Color::FromBytes(60, 140, 90));
    engine::ui::UISystem::Draw(renderer);
    renderer.EndFrame();
    const std::string dir = std::string(QUINDLE_TEST_BINARY_DIR) + "/pictures";
    std::filesystem::create_directories(dir);
    renderer.SavePNG(dir + "/" + name + ".png");
    engine::render::Image frame;
    renderer.ReadLastFrame(frame);
    return frame;
}

class FormPictureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        renderer = engine::render::SdlRenderBackend::CreateOffscreen(540, 960);
        ASSERT_NE(renderer, nullptr);
        std::string error;
        ASSERT_TRUE(UIAtlasSprites::Load(
            *renderer, std::string(QUINDLE_ASSET_ROOT) + "/GameMain/Resources/UI/UIAtlas.json", error))
            << error;
        rig.Frame();
    }
    void TearDown() override { UIAtlasSprites::Unload(); }
    engine::render::Image Picture(const std::string& name) { return DrawFormPicture(*renderer, name); }
    static bool Near(engine::render::Color32 c, int r, int g, int b, int tolerance = 40)
    {
        return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance &&
               std::abs(c.b - b) <= tolerance;
    }

    FormTestRig rig{540, 960};
    std::unique_ptr<engine::render::SdlRenderBackend> renderer;
};

} // namespace Quindle::test
