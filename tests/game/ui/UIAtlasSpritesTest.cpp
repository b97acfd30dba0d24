// The UI atlas description: its picture is read from beside it, never from elsewhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/sdl/SdlRenderBackend.h"
#include "game/ui/UIAtlasSprites.h"

namespace
{

namespace fs = std::filesystem;
using Quindle::UIAtlasSprites;

TEST(Game_UIAtlasSprites, ThePictureMustLieBesideItsDescription)
{
    std::string pattern = (fs::temp_directory_path() / "quindle-atlas-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    struct Cleanup
    {
        fs::path dir;
        ~Cleanup()
        {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    } cleanup{dir};
    const fs::path shipped = fs::path(QUINDLE_ASSET_ROOT) / "GameMain/Resources/UI/UIAtlas.png";
    fs::create_directories(dir / "UI");
    fs::create_directories(dir / "elsewhere");
    fs::copy_file(shipped, dir / "elsewhere" / "secret.png");
    fs::copy_file(shipped, dir / "UI" / "UIAtlas.png");
    fs::create_symlink(dir / "elsewhere" / "secret.png", dir / "UI" / "linked.png");
    auto renderer = engine::render::SdlRenderBackend::CreateOffscreen(64, 64);
    ASSERT_NE(renderer, nullptr);

    const struct
    {
        const char* texture;
        const char* says; // empty: loads
    } cases[] = {
        {"\"UIAtlas.png\"", ""},
        {"\"../elsewhere/secret.png\"", "leaves its folder"},
        {"\"/etc/hostname\"", "is an absolute path"},
        {"\"linked.png\"", "leads outside the atlas's folder"},
        {"7", "is empty"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.texture);
        const fs::path description = dir / "UI" / "UIAtlas.json";
        std::ofstream(description) << "{\"texture\": " << c.texture
                                   << ", \"sprites\": {\"dot\": {\"rect\": [0, 0, 4, 4]}}}";
        std::string error;
        const bool loaded = UIAtlasSprites::Load(*renderer, description.string(), error);
        EXPECT_EQ(loaded, *c.says == 0) << error;
        if (*c.says)
        {
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
        }
        UIAtlasSprites::Unload();
    }
}

} // namespace
