// The UI art generator: draws the UI sprites from their recipes and writes one atlas picture and its
// description.
//   uiart --png OUT.png --json OUT.json [--width PX] [--raw OUT.rgba] RECIPE.json...
//       (the atlas is PX wide, 1024 by default; with --raw the description names the raw copy of the
//       picture, stored sprite by sprite, which the game reads without decoding, and the PNG stays for
//       looking at)
//   uiart --sprite NAME --png OUT.png [--zoom N] RECIPE.json...   one sprite alone, enlarged N times, on a
//                                                                  checkerboard, for looking at while
//                                                                  authoring
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AtlasPacker.h"
#include "RecipeBook.h"
#include "engine/render/RawPixels.h"

namespace
{

int Usage()
{
    std::cerr << "usage: uiart --png OUT.png --json OUT.json RECIPE.json...\n"
                 "       uiart --sprite NAME --png OUT.png RECIPE.json...\n";
    return 2;
}

// Writes beside the target and renames, so that a failed run never leaves half a file behind.
bool WriteText(const std::string& path, const std::string& text, std::string& error)
{
    const std::filesystem::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out)
        {
            error = "cannot write " + temp;
            return false;
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec)
    {
        error = "cannot rename " + temp + " to " + path + ": " + ec.message();
        return false;
    }
    return true;
}

bool WritePng(const engine::render::Image& image, const std::string& path, std::string& error)
{
    const std::filesystem::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    const std::string temp = path + ".tmp.png";
    if (!image.SavePNG(temp, &error)) return false;
    std::filesystem::rename(temp, target, ec);
    if (ec)
    {
        error = "cannot rename " + temp + " to " + path + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::string png, json, only, raw;
    int zoom = 1;
    int width = 1024;
    std::vector<std::string> recipes;
    for (int i = 1; i < argc; ++i)
    {
        const std::string a = argv[i];
        if ((a == "--png" || a == "--json" || a == "--sprite" || a == "--raw") && i + 1 < argc)
            (a == "--png" ? png : a == "--json" ? json : a == "--raw" ? raw : only) = argv[++i];
        else if (a == "--width" && i + 1 < argc)
            width = std::clamp(std::atoi(argv[++i]), 64, 4096);
        else if (a == "--zoom" && i + 1 < argc)
            zoom = std::clamp(std::atoi(argv[++i]), 1, 16);
        else if (!a.empty() && a[0] == '-')
            return Usage();
        else
            recipes.push_back(a);
    }
    if (png.empty() || recipes.empty() || (only.empty() && json.empty())) return Usage();

    uiart::RecipeBook book;
    std::string error;
    for (const std::string& r : recipes)
        if (!book.LoadFile(r, error))
        {
            std::cerr << "uiart: " << error << "\n";
            return 1;
        }
    if (!book.Resolve(error))
    {
        std::cerr << "uiart: " << error << "\n";
        return 1;
    }

    std::vector<uiart::PackedSprite> packed;
    std::vector<const uiart::SpriteRecipe*> recipesOf;
    for (const uiart::SpriteRecipe& s : book.Sprites())
    {
        if (s.abstract || (!only.empty() && s.name != only)) continue;
        uiart::Canvas canvas(s.width, s.height);
        if (!book.Draw(s, canvas, error))
        {
            std::cerr << "uiart: " << error << "\n";
            return 1;
        }
        packed.push_back({s.name, canvas.ToImage(), {}});
        recipesOf.push_back(&s);
    }
    if (packed.empty())
    {
        std::cerr << "uiart: no sprite to draw" << (only.empty() ? "" : " named " + only) << "\n";
        return 1;
    }
    if (!only.empty())
    {
        const engine::render::Image& one = packed.front().image;
        engine::render::Image big(one.Width() * zoom, one.Height() * zoom);
        for (int y = 0; y < big.Height(); ++y)
            for (int x = 0; x < big.Width(); ++x)
            {
                const engine::render::Color32 c = one.At(x / zoom, y / zoom);
                const int check = ((x / 16) + (y / 16)) % 2 ? 200 : 235;
                auto mix = [&](int v)
                { return static_cast<std::uint8_t>((v * c.a + check * (255 - c.a)) / 255); };
                big.Set(x, y, {mix(c.r), mix(c.g), mix(c.b), 255});
            }
        if (!WritePng(big, png, error))
        {
            std::cerr << "uiart: " << error << "\n";
            return 1;
        }
        return 0;
    }

    const engine::render::Image atlas = uiart::AtlasPacker::Pack(packed, width, 4);
    nlohmann::json doc;
    doc["texture"] = std::filesystem::path(raw.empty() ? png : raw).filename().string();
    doc["size"] = {atlas.Width(), atlas.Height()};
    nlohmann::json& sprites = doc["sprites"];
    sprites = nlohmann::json::object();
    for (std::size_t i = 0; i < packed.size(); ++i)
    {
        const uiart::SpriteRecipe& s = *recipesOf[i];
        const engine::Rect& r = packed[i].rect;
        auto whole = [](float v) { return static_cast<int>(std::lround(v)); };
        sprites[s.name] = {
            {"rect", {whole(r.x), whole(r.y), whole(r.width), whole(r.height)}},
            {"border", {whole(s.border.x), whole(s.border.y), whole(s.border.z), whole(s.border.w)}},
            {"pivot", {s.pivot.x, s.pivot.y}},
        };
        if (s.ppu > 0) sprites[s.name]["ppu"] = s.ppu;
    }
    if (!raw.empty())
    {
        std::error_code ec;
        if (const std::filesystem::path target(raw); target.has_parent_path())
            std::filesystem::create_directories(target.parent_path(), ec);
    }
    // The raw copy holds each sprite's pixels (with the margin its texture is made of) in one piece, so that
    // the game reads a sprite with one call: by name, as the description lists them.
    std::vector<engine::render::RawPixels::Part> parts;
    for (const uiart::PackedSprite& p : packed)
        parts.push_back(
            {p.name, engine::render::RawPixels::SpriteArea(p.rect.x, p.rect.y, p.rect.width, p.rect.height,
                                                           atlas.Width(), atlas.Height())});
    std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    if (!WritePng(atlas, png, error) ||
        (!raw.empty() && !engine::render::RawPixels::WriteParts(atlas, parts, raw, &error)) ||
        !WriteText(json, doc.dump(2) + "\n", error))
    {
        std::cerr << "uiart: " << error << "\n";
        return 1;
    }
    return 0;
}
