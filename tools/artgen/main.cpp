// artgen: draws the game's sprites from recipes into PNG files under an asset folder.
//
//   artgen RECIPES OUTDIR [sheet=FILE]
// A recipe file has one directive a line (# starts a comment):
//   candy NAME SHAPE BASE LIGHT DARK       the plain, horizontal-striped, vertical-striped and
//                                          wrapped sprites of one candy colour: CandyGame/NAMENew,
//                                          CandyGame/NAMEHorizontalStripedNew, ...VerticalStripedNew,
//                                          ...WrappedNew
//   sprite PATH KIND SHAPE BASE LIGHT DARK one sprite; KIND is plain, hstriped, vstriped, wrapped,
//                                          bomb or fly, or an effect: ring, glow, star, bolt, cross,
//                                          wave, rocket, rocketup, wand, coin, monster, note, shoe, floor, gold,
//                                          portalin or portalout (their SHAPE is not used)
// Colours are #rrggbb. `sheet=` also writes every sprite side by side on a board-coloured
// background, for looking them over.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "CandyPainter.h"

namespace fs = std::filesystem;
using namespace artgen;

namespace
{

bool Contains(const std::vector<std::string>& list, const std::string& v)
{
    return std::find(list.begin(), list.end(), v) != list.end();
}

bool ReadRecipes(const fs::path& file, std::vector<CandyRecipe>& out)
{
    std::ifstream in(file);
    if (!in)
    {
        std::cerr << "artgen: cannot read " << file << "\n";
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line))
    {
        ++number;
        if (const auto hash = line.find('#');
            hash != std::string::npos && (hash == 0 || line[hash - 1] == ' '))
            if (line.find_first_not_of(" \t") == hash) continue;
        std::istringstream words(line);
        std::string directive;
        if (!(words >> directive)) continue;
        CandyRecipe r;
        std::string name, base, light, dark;
        bool ok = false;
        if (directive == "candy")
            ok = static_cast<bool>(words >> name >> r.shape >> base >> light >> dark);
        else if (directive == "sprite")
            ok = static_cast<bool>(words >> r.path >> r.kind >> r.shape >> base >> light >> dark) &&
                 Contains(Kinds(), r.kind);
        ok = ok && Contains(Shapes(), r.shape) && ParseRgb(base, r.base) && ParseRgb(light, r.light) &&
             ParseRgb(dark, r.dark);
        if (!ok)
        {
            std::cerr << file.string() << ":" << number << ": cannot read '" << line << "'\n";
            return false;
        }
        if (directive == "sprite")
        {
            out.push_back(r);
            continue;
        }
        const std::pair<const char*, const char*> variants[] = {{"plain", "New"},
                                                                {"hstriped", "HorizontalStripedNew"},
                                                                {"vstriped", "VerticalStripedNew"},
                                                                {"wrapped", "WrappedNew"}};
        for (const auto& [kind, suffix] : variants)
        {
            CandyRecipe v = r;
            v.kind = kind;
            v.path = "CandyGame/" + name + suffix;
            out.push_back(v);
        }
    }
    return true;
}

SDL_Surface* Surface(int w, int h)
{
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
}

bool Save(SDL_Surface* surface, const fs::path& file)
{
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const fs::path temp = file.string() + ".tmp";
    if (IMG_SavePNG(surface, temp.string().c_str()) != 0)
    {
        std::cerr << "artgen: cannot write " << file << ": " << IMG_GetError() << "\n";
        return false;
    }
    fs::rename(temp, file, ec);
    if (ec)
    {
        std::cerr << "artgen: cannot write " << file << ": " << ec.message() << "\n";
        return false;
    }
    return true;
}

void Blit(SDL_Surface* into, const std::vector<std::uint8_t>& rgba, int size, int atX, int atY)
{
    auto* dst = static_cast<std::uint8_t*>(into->pixels);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const std::uint8_t* s = &rgba[static_cast<std::size_t>((x + y * size) * 4)];
            std::uint8_t* d = dst + (atY + y) * into->pitch + (atX + x) * 4;
            const float a = s[3] / 255.0f;
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<std::uint8_t>(s[c] * a + d[c] * (1 - a) + 0.5f);
            d[3] = 255;
        }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::cerr << "usage: artgen RECIPES OUTDIR [sheet=FILE]\n";
        return 2;
    }
    std::string sheet;
    for (int i = 3; i < argc; ++i)
        if (std::string(argv[i]).rfind("sheet=", 0) == 0) sheet = std::string(argv[i]).substr(6);
    std::vector<CandyRecipe> recipes;
    if (!ReadRecipes(argv[1], recipes)) return 1;

    const int columns = 4;
    const int cell = 136;
    SDL_Surface* board = nullptr;
    if (!sheet.empty())
    {
        const int rows = static_cast<int>((recipes.size() + columns - 1) / columns);
        board = Surface(columns * cell, rows * cell);
        SDL_FillRect(board, nullptr, SDL_MapRGBA(board->format, 52, 40, 92, 255));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if ((r + c) % 2)
                {
                    SDL_Rect tile{c * cell, r * cell, cell, cell};
                    SDL_FillRect(board, &tile, SDL_MapRGBA(board->format, 64, 50, 110, 255));
                }
    }
    int failed = 0;
    for (std::size_t i = 0; i < recipes.size(); ++i)
    {
        const CandyRecipe& r = recipes[i];
        const auto rgba = PaintCandy(r);
        SDL_Surface* surface = Surface(r.size, r.size);
        if (!surface)
        {
            std::cerr << "artgen: " << SDL_GetError() << "\n";
            return 1;
        }
        for (int y = 0; y < r.size; ++y)
            std::copy_n(&rgba[static_cast<std::size_t>(y * r.size * 4)], r.size * 4,
                        static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        if (!Save(surface, fs::path(argv[2]) / (r.path + ".png"))) ++failed;
        SDL_FreeSurface(surface);
        if (board)
            Blit(board, rgba, r.size, static_cast<int>(i % columns) * cell + (cell - r.size) / 2,
                 static_cast<int>(i / columns) * cell + (cell - r.size) / 2);
    }
    if (board)
    {
        if (!Save(board, sheet)) ++failed;
        SDL_FreeSurface(board);
    }
    return failed ? 1 : 0;
}
