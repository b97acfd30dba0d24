// The board's plain shapes: what the art build ships is what the game paints, and a shape read from its file
// makes the sprite the painted one makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/formats/ScratchDir.h"
#include "engine/render/Image.h"
#include "engine/render/RawPixels.h"
#include "engine/render/null/NullRenderBackend.h"
#include "game/match3/model/FileUtils.h"
#include "game/match3/scene/CandyShapes.h"
#include "game/match3/scene/CandySpriteLibrary.h"

using namespace Pombrel::Game::Scenes;

namespace
{
const std::string kResources = std::string(QUINDLE_ASSET_ROOT) + "/GameMain/Resources";

class Match3_CandyShapes : public ::testing::Test
{
protected:
    void TearDown() override { Pombrel::Core::FileUtils::SetResourcesRoot({}); }
};
} // namespace

TEST_F(Match3_CandyShapes, ShippedShapesAreTheOnesPaintedNowAndMakeTheSameSprites)
{
    ASSERT_FALSE(CandyShapes::Names().empty());
    engine::render::NullRenderBackend renderer(540, 960);
    // Read from the shipped files, and painted where no file is.
    Pombrel::Core::FileUtils::SetResourcesRoot(kResources);
    CandySpriteLibrary shipped(renderer);
    const test::ScratchDir nowhere;
    for (const std::string& name : CandyShapes::Names())
    {
        engine::render::Image painted;
        ASSERT_TRUE(CandyShapes::Paint(name, painted)) << name;
        engine::render::RawPixels raw;
        std::string error;
        ASSERT_TRUE(raw.Open(kResources + "/" + name + ".rgba", &error)) << error;
        ASSERT_EQ(raw.Width(), painted.Width()) << name;
        ASSERT_EQ(raw.Height(), painted.Height()) << name;
        EXPECT_TRUE(std::equal(raw.Pixels().begin(), raw.Pixels().end(), painted.Pixels().begin())) << name;

        Pombrel::Core::FileUtils::SetResourcesRoot(kResources);
        const engine::SpritePtr read = shipped.Get(name);
        Pombrel::Core::FileUtils::SetResourcesRoot(nowhere.Path());
        CandySpriteLibrary drawing(renderer);
        const engine::SpritePtr drawn = drawing.Get(name);
        ASSERT_TRUE(read && drawn) << name;
        EXPECT_EQ(read->rect, drawn->rect) << name;
        EXPECT_EQ(read->pixelsPerUnit, drawn->pixelsPerUnit) << name;
        EXPECT_EQ(read->border, drawn->border) << name;
    }
    // The density and border the names ask for.
    EXPECT_EQ(shipped.Get(CandySpriteLibrary::OutlineLeftTop)->pixelsPerUnit,
              CandySpriteLibrary::OutlinePixelsPerUnit);
    EXPECT_EQ(shipped.Get(CandySpriteLibrary::Panel)->border, (engine::Vector4{24, 24, 24, 24}));
    engine::render::Image none;
    EXPECT_FALSE(CandyShapes::Paint("Board/NoSuchShape", none));
}
