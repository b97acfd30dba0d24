// artgen: draws the game's sprites from recipes into PNG files under an asset folder, each with its raw RGBA
// rows beside it (NAME.rgba), which the game loads without inflating a PNG.
//
//   artgen RECIPES OUTDIR [sheet=FILE]
// A recipe file has one directive a line (# starts a comment):
//   candy NAME SHAPE BASE LIGHT DARK       the plain, horizontal-striped, vertical-striped and
//                                          wrapped sprites of one candy colour: CandyGame/NAMENew,
//                                          CandyGame/NAMEHorizontalStripedNew, ...VerticalStripedNew,
//                                          ...WrappedNew
//   sprite PATH KIND SHAPE BASE LIGHT DARK one sprite; KIND is plain, hstriped, vstriped, wrapped,
//                                          bomb or fly, or an effect: ring, glow, star, bolt, cross,
//                                          wave, rocket, rocketup, wand, coin, monster, note, shoe, floor,
//                                          gold, portalin or portalout (their SHAPE is not used)
//   blocker PATH PAINTER SIZE [ARGS...]    a blocker's sprite (BlockerPainter.h), SIZE pixels square
// Colours are #rrggbb. `sheet=` also writes every sprite side by side on a board-coloured
// background, for looking them over.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "BlockerPainter.h"
#include "CandyPainter.h"
#include "engine/render/Image.h"
#include "engine/render/RawPixels.h"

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
        // Blockers are drawn by their own painter (DrawBlockers).
        if (directive == "blocker") continue;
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

// The PNG, and unless it is only for looking at, the raw rows beside it.
bool Save(SDL_Surface* surface, const fs::path& file, bool withRaw = true)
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
    if (!withRaw) return true;
    engine::render::Image image(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, surface->w * 4,
                    image.Pixels().data() + static_cast<std::size_t>(y) * surface->w * 4);
    std::string error;
    if (!engine::render::RawPixels::Write(image, fs::path(file).replace_extension(".rgba").string(), &error))
    {
        std::cerr << "artgen: " << error << "\n";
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

// The `blocker` lines of a recipe file, painted side by side on the machine's cores; `sheet` (when given)
// gets every one of them on a board-coloured background, scaled to one cell each.
int DrawBlockers(const fs::path& file, const fs::path& outDir, const std::string& sheet)
{
    std::ifstream in(file);
    std::vector<BlockerRecipe> recipes;
    std::string line;
    int number = 0;
    while (std::getline(in, line))
    {
        ++number;
        std::istringstream words(line);
        std::string directive;
        if (!(words >> directive) || directive != "blocker") continue;
        std::string rest;
        std::getline(words, rest);
        BlockerRecipe r;
        std::string error;
        if (!ParseBlockerRecipe(rest, r, error))
        {
            std::cerr << file.string() << ":" << number << ": " << error << "\n";
            return 1;
        }
        recipes.push_back(r);
    }
    std::vector<std::vector<std::uint8_t>> pictures(recipes.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    const unsigned cores = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (unsigned w = 0; w < cores; ++w)
        workers.emplace_back(
            [&]
            {
                for (std::size_t i = next++; i < recipes.size(); i = next++)
                    pictures[i] = PaintBlocker(recipes[i]);
            });
    for (std::thread& t : workers)
        t.join();
    int failed = 0;
    const int columns = 8, cell = 136;
    SDL_Surface* board = nullptr;
    if (!sheet.empty() && !recipes.empty())
    {
        const int rows = static_cast<int>((recipes.size() + columns - 1) / columns);
        board = Surface(columns * cell, rows * cell);
        SDL_FillRect(board, nullptr, SDL_MapRGBA(board->format, 52, 40, 92, 255));
    }
    for (std::size_t i = 0; i < recipes.size(); ++i)
    {
        const BlockerRecipe& r = recipes[i];
        SDL_Surface* surface = Surface(r.size, r.size);
        if (!surface) return 1;
        for (int y = 0; y < r.size; ++y)
            std::copy_n(&pictures[i][static_cast<std::size_t>(y * r.size * 4)], r.size * 4,
                        static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        if (!Save(surface, outDir / (r.path + ".png"))) ++failed;
        if (board)
        {
            // One cell a sprite, shrunk when it is bigger.
            const int step = std::max(1, r.size / 128);
            std::vector<std::uint8_t> small(static_cast<std::size_t>(128 * 128 * 4), 0);
            for (int y = 0; y < 128 && y * step < r.size; ++y)
                for (int x = 0; x < 128 && x * step < r.size; ++x)
                    std::copy_n(
                        &pictures[i][static_cast<std::size_t>(((x * step) + (y * step) * r.size) * 4)], 4,
                        &small[static_cast<std::size_t>((x + y * 128) * 4)]);
            Blit(board, small, 128, static_cast<int>(i % columns) * cell + 4,
                 static_cast<int>(i / columns) * cell + 4);
        }
        SDL_FreeSurface(surface);
    }
    if (board)
    {
        if (!Save(board, sheet, false)) ++failed;
        SDL_FreeSurface(board);
    }
    return failed;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::cerr << "usage: artgen RECIPES OUTDIR [sheet=FILE]\n";
        return 2;
    }
    std::string sheet, blockerSheet;
    for (int i = 3; i < argc; ++i)
    {
        if (std::string(argv[i]).rfind("sheet=", 0) == 0) sheet = std::string(argv[i]).substr(6);
        if (std::string(argv[i]).rfind("blockersheet=", 0) == 0)
            blockerSheet = std::string(argv[i]).substr(13);
    }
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
        if (!Save(board, sheet, false)) ++failed;
        SDL_FreeSurface(board);
    }
    failed += DrawBlockers(argv[1], argv[2], blockerSheet);
    return failed ? 1 : 0;
}
