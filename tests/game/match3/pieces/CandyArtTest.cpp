// The candy sprites the pieces name are drawn into the asset root: 128 x 128, transparent round the candy.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "game/match3/BoardFixture.h"

using namespace Match3Test;
namespace fs = std::filesystem;

namespace
{

class Game_Match3CandyArt : public BoardFixture
{
};

// Each pass fills a one-row board with one colour's plain candy, its three specials, the colour
// bomb and the fly, then collects the sprite names after the build. Names are gathered across all
// colours before any file is opened.
TEST_F(Game_Match3CandyArt, EverySpriteAPieceShowsExists)
{
    std::vector<std::string> names;
    for (int c = 0; c < CandyColorCount; ++c)
    {
        const std::string color(EnumName(static_cast<CandyColor>(c)));
        auto level = LevelFromRows({"??????"});
        // The special types lie in three runs of six, one per kind, each in colour order: c = 1
        // picks values 1, 7 and 13.
        const std::array<SpecialCandyType, 3> specials{static_cast<SpecialCandyType>(c),
                                                       static_cast<SpecialCandyType>(c + 6),
                                                       static_cast<SpecialCandyType>(c + 12)};
        level->tiles[0] = std::make_unique<CandyTile>(nullptr, static_cast<CandyType>(c));
        for (std::size_t i = 0; i < 3; ++i)
            level->tiles[i + 1] = std::make_unique<SpecialCandyTile>(nullptr, specials[i]);
        level->tiles[4] = std::make_unique<SpecialCandyTile>(nullptr, SpecialCandyType::ColorBomb);
        level->tiles[5] = std::make_unique<SpecialCandyTile>(nullptr, SpecialCandyType::Fly);
        Build(std::move(level));
        for (int x = 0; x < 6; ++x)
            names.push_back(scene->GetTile(x, 0)->spriteName);
    }
    // The bomb and the fly are added again in each pass, and unique only drops neighbours, so the
    // list is sorted first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // Six colours times four sprites, plus the bomb and the fly: 24 + 2 = 26. Two pieces sharing a
    // sprite would lower the count.
    EXPECT_EQ(names.size(), 26u);
    for (const std::string& name : names)
    {
        const fs::path file = fs::path(QUINDLE_ASSET_ROOT) / "GameMain" / "Resources" / (name + ".png");
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_NE(loaded, nullptr) << file << ": " << IMG_GetError();
        // RGBA32 fixes the byte order in memory whatever the PNG's own format, so alpha is the
        // fourth byte of a pixel.
        SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->w, 128) << name;
        EXPECT_EQ(image->h, 128) << name;
        const auto alpha = [&](int x, int y)
        { return static_cast<const std::uint8_t*>(image->pixels)[y * image->pitch + x * 4 + 3]; };
        EXPECT_EQ(alpha(0, 0), 0) << name;
        EXPECT_EQ(alpha(127, 0), 0) << name;
        EXPECT_EQ(alpha(64, 60), 255) << name;
        SDL_FreeSurface(image);
    }
}

} // namespace
