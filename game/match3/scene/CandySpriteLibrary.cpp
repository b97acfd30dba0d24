// Loading candy art by path, and drawing the board's own shapes into textures once.
#include "game/match3/scene/CandySpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RawPixels.h"
#include "engine/render/RenderBackend.h"
#include "game/match3/model/FileUtils.h"
#include "game/match3/pieces/Tile.h"
#include "game/match3/scene/CandyShapes.h"

namespace Pombrel::Game::Scenes
{

namespace
{
using CandyShapes::Clamp01;
using CandyShapes::Hypot;
using CandyShapes::Rgba;
using engine::render::Color32;
using engine::render::Image;

std::unique_ptr<CandySpriteLibrary>& Installed()
{
    static std::unique_ptr<CandySpriteLibrary> library;
    return library;
}

} // namespace

void CandySpriteLibrary::Install(engine::render::RenderBackend& renderer)
{
    // The next level on the same renderer keeps the art already made for it.
    if (!Installed() || !Installed()->ServesRenderer(renderer))
        Installed() = std::make_unique<CandySpriteLibrary>(renderer);
    Common::Tile::SetSpriteSource([](const std::string& name)
                                  { return Installed() ? Installed()->Get(name) : engine::SpritePtr{}; });
}

void CandySpriteLibrary::Uninstall()
{
    Common::Tile::SetSpriteSource({});
    Installed().reset();
}

CandySpriteLibrary* CandySpriteLibrary::Current()
{
    return Installed().get();
}

engine::SpritePtr CandySpriteLibrary::Get(const std::string& name)
{
    const auto it = m_sprites.find(name);
    if (it != m_sprites.end()) return it->second;
    engine::SpritePtr sprite;
    if (Core::FileUtils::IsSafeResourcePath(name))
    {
        // The raw rows the art build writes beside each picture load without inflating the PNG, and stay
        // in their file until the sprite is first drawn.
        for (const char* kind : {".rgba", ".png"})
        {
            const auto file = Core::FileUtils::ResourcesRoot() / (name + kind);
            std::error_code ec;
            if (!std::filesystem::exists(file, ec)) continue;
            engine::render::TexturePtr texture;
            if (std::string_view(kind) == ".rgba")
            {
                std::string error;
                if (auto raw = engine::render::RawPixelsFile::Open(file.string(), &error))
                {
                    const engine::render::RectInt whole{0, 0, raw->Width(), raw->Height()};
                    texture = m_renderer.CreateTexture(std::move(raw), whole, {}, file.string());
                }
                else
                    engine::Log::Error("CandySpriteLibrary: " + error);
            }
            else
                texture = m_renderer.LoadTexture(file.string());
            if (texture) sprite = Finish(name, std::move(texture));
            if (sprite) break;
        }
    }
    if (!sprite) sprite = Draw(name);
    if (!sprite) engine::Log::Warning("CandySpriteLibrary: no sprite '" + name + "'");
    m_sprites.emplace(name, sprite);
    return sprite;
}

std::size_t CandySpriteLibrary::LetGoOfPixels()
{
    std::size_t gone = 0;
    for (const auto& [name, sprite] : m_sprites)
        if (sprite && sprite->texture && sprite->texture->IsValid() &&
            sprite->texture->BelongsTo(m_renderer) && m_renderer.LetGoOfPixels(*sprite->texture))
            ++gone;
    return gone;
}

bool CandySpriteLibrary::ServesRenderer(const engine::render::RenderBackend& renderer) const
{
    if (&m_renderer != &renderer) return false;
    // Another renderer made at the same place: the textures of the one before are gone.
    for (const auto& [name, sprite] : m_sprites)
        if (sprite && sprite->texture &&
            (!sprite->texture->IsValid() || !sprite->texture->BelongsTo(renderer)))
            return false;
    for (const auto& [shape, kept] : m_boards)
        if (kept.sprite && kept.sprite->texture &&
            (!kept.sprite->texture->IsValid() || !kept.sprite->texture->BelongsTo(renderer)))
            return false;
    return true;
}

engine::SpritePtr CandySpriteLibrary::BoardSprite(int width, int height, const std::vector<bool>& playable,
                                                  int cellPixels, float pixelsPerUnit)
{
    if (width <= 0 || height <= 0 || cellPixels <= 0 || static_cast<int>(playable.size()) != width * height)
        return nullptr;
    // One picture per board shape: levels that share a shape share it.
    std::string shape = std::to_string(width) + "x" + std::to_string(height) + "@" +
                        std::to_string(cellPixels) + "/" + std::to_string(pixelsPerUnit) + ":";
    for (const bool cell : playable)
        shape += cell ? '1' : '0';
    ++m_boardUses;
    if (const auto it = m_boards.find(shape); it != m_boards.end())
    {
        it->second.lastUse = m_boardUses;
        return it->second.sprite;
    }
    auto sprite = DrawBoard(width, height, playable, cellPixels, pixelsPerUnit);
    if (!sprite) return sprite;
    // A board's picture is megabytes: only the few shapes played last are kept (a level in play holds its
    // own), so that a long session's memory stays bounded.
    if (m_boards.size() >= KeptBoards)
        m_boards.erase(std::min_element(m_boards.begin(), m_boards.end(),
                                        [](const auto& a, const auto& b)
                                        { return a.second.lastUse < b.second.lastUse; }));
    m_boards.emplace(std::move(shape), KeptBoard{sprite, m_boardUses});
    return sprite;
}

engine::SpritePtr CandySpriteLibrary::DrawBoard(int width, int height, const std::vector<bool>& playable,
                                                int cellPixels, float pixelsPerUnit)
{
    // The dark backing reaches just under the outline's bars (0.76 of a 1.28 cell from its centre), which
    // draw the border's gold on top.
    const int margin = std::max(1, cellPixels * 12 / 128);
    const int w = width * cellPixels + 2 * margin, h = height * cellPixels + 2 * margin;
    const float cp = static_cast<float>(cellPixels);
    const auto open = [&](int cx, int cy)
    {
        return cx >= 0 && cy >= 0 && cx < width && cy < height &&
               playable[static_cast<std::size_t>(cx + cy * width)];
    };
    // Signed distance to a rounded box around a centre. Only a corner needs the square root; along a
    // side the distance is the one coordinate (what hypot gives there too).
    const auto box = [](float px, float py, float cx, float cy, float half, float radius)
    {
        const float qx = std::abs(px - cx) - (half - radius), qy = std::abs(py - cy) - (half - radius);
        const float outside = qx > 0 && qy > 0 ? Hypot(qx, qy) : std::max(std::max(qx, qy), 0.0f);
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
    const float frameHalf = cp * 0.5f + static_cast<float>(margin);
    const float frameRadius = static_cast<float>(margin);
    const float cellHalf = cp * 0.485f;
    const float cellRadius = cp * 0.14f;
    // The frame is the union of the playable cells grown by the margin, dark; the outline's pieces draw its
    // gold edge. Rounding the union rather than each box keeps the edge smooth where cells meet. A pixel's
    // distance to it is the least of its distances to the open boxes about its cell, the nearest first: a box
    // whose distance cannot be below the nearest so far (its distance is never less than the larger of its
    // two axis distances) is not worked out.
    static constexpr int kNear[9][2] = {{0, 0},   {-1, 0}, {1, 0},  {0, -1}, {0, 1},
                                        {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    const float half = frameHalf - frameRadius;
    const float frameR = 0.15f, frameG = 0.11f, frameB = 0.27f;
    // A cell in its shade over the frame colour, which shows at its rounded corners; (lx, ly) from the
    // cell's top-left corner.
    const auto cell = [&](float lx, float ly, bool even, float r, float g, float b, float a)
    {
        const float cover = Clamp01(0.5f - box(lx, ly, 0.5f * cp, 0.5f * cp, cellHalf, cellRadius));
        const float shade = 1.0f - 0.12f * (ly / cp);
        const float cr = (even ? 0.23f : 0.29f) * shade, cg = (even ? 0.20f : 0.26f) * shade,
                    cb = (even ? 0.44f : 0.54f) * shade;
        const float ca = cover * 0.96f;
        const float outA = ca + a * (1 - ca);
        if (outA > 0)
        {
            r = (cr * ca + r * a * (1 - ca)) / outA;
            g = (cg * ca + g * a * (1 - ca)) / outA;
            b = (cb * ca + b * a * (1 - ca)) / outA;
        }
        return Rgba(r, g, b, outA);
    };
    // Inside a playable cell the frame is at least the margin deep, past its rim: the plain frame colour.
    // Such a cell's pixels then depend only on its shade, so each shade is drawn once and copied.
    const bool plainInside = margin >= 1;
    std::vector<Color32> shades[2];
    if (plainInside)
        for (int even = 0; even < 2; ++even)
        {
            shades[even].resize(static_cast<std::size_t>(cellPixels) * cellPixels);
            for (int j = 0; j < cellPixels; ++j)
                for (int i = 0; i < cellPixels; ++i)
                    shades[even][static_cast<std::size_t>(j * cellPixels + i)] =
                        cell(static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f, even != 0, 0.15f,
                             0.11f, 0.27f, 0.95f);
        }
    // Every pixel is written below, row by row, straight into the texture's own memory where the renderer
    // hands it out: a board is megabytes, and a picture of its own was a copy more and its pages.
    static_assert(sizeof(Color32) == 4, "a picture's pixels are Color32s in a row");
    const auto write = [&](std::span<std::uint8_t> rows, std::size_t pitch)
    {
        for (int py = 0; py < h; ++py)
        {
            const float fy = static_cast<float>(py) + 0.5f - static_cast<float>(margin);
            const int cy = static_cast<int>(std::floor(fy / cp));
            // The row a cell at a time: cell cx covers the pixels from margin + cx * cellPixels.
            for (int cx = -1; cx <= width; ++cx)
            {
                const int x0 = std::max(0, margin + cx * cellPixels),
                          x1 = std::min(w, margin + (cx + 1) * cellPixels);
                if (x0 >= x1) continue;
                const bool playableCell = open(cx, cy);
                const bool even = (cx + cy) % 2 == 0;
                auto* out = reinterpret_cast<Color32*>(rows.data() + static_cast<std::size_t>(py) * pitch);
                if (playableCell && plainInside)
                {
                    const int j = py - margin - cy * cellPixels;
                    std::copy_n(
                        shades[even ? 1 : 0].data() +
                            static_cast<std::size_t>(j * cellPixels + (x0 - margin - cx * cellPixels)),
                        x1 - x0, out + x0);
                    continue;
                }
                // The open boxes about this cell, the same for each of its pixels, and the row's distance
                // across each.
                float nearX[9], nearY[9], acrossY[9];
                int nearCount = 0;
                for (const auto& [ox, oy] : kNear)
                    if (open(cx + ox, cy + oy))
                    {
                        nearX[nearCount] = (cx + ox + 0.5f) * cp;
                        nearY[nearCount] = (cy + oy + 0.5f) * cp;
                        acrossY[nearCount] = std::abs(fy - nearY[nearCount]) - half;
                        ++nearCount;
                    }
                for (int px = x0; px < x1; ++px)
                {
                    const float fx = static_cast<float>(px) + 0.5f - static_cast<float>(margin);
                    float d = 1e9f;
                    for (int k = 0; k < nearCount; ++k)
                    {
                        if (std::max(std::abs(fx - nearX[k]) - half, acrossY[k]) >= d) continue;
                        d = std::min(d, box(fx, fy, nearX[k], nearY[k], half, 0));
                    }
                    d -= frameRadius;
                    const float a = Clamp01(0.5f - d) * 0.95f;
                    out[px] = playableCell
                                  ? cell(fx - static_cast<float>(cx) * cp, fy - static_cast<float>(cy) * cp,
                                         even, frameR, frameG, frameB, a)
                                  : Rgba(frameR, frameG, frameB, a);
                }
            }
        }
        return true;
    };
    auto texture = m_renderer.CreateTextureWrittenBy(w, h, write, {}, "Board/Background");
    if (!texture) return nullptr;
    return engine::Sprite::FromTexture(std::move(texture), pixelsPerUnit);
}

engine::SpritePtr CandySpriteLibrary::Draw(const std::string& name)
{
    Image img;
    if (!CandyShapes::Paint(name, img)) return nullptr;
    auto texture = m_renderer.CreateTexture(img, {}, name);
    if (!texture) return nullptr;
    return Finish(name, std::move(texture));
}

engine::SpritePtr CandySpriteLibrary::Finish(const std::string& name, engine::render::TexturePtr texture)
{
    const bool outline = std::string_view(name).starts_with("Board/Outline");
    auto sprite = std::make_shared<engine::Sprite>(
        *engine::Sprite::FromTexture(std::move(texture), outline ? OutlinePixelsPerUnit : PixelsPerUnit));
    if (name == Panel) sprite->border = {24, 24, 24, 24};
    return sprite;
}

} // namespace Pombrel::Game::Scenes
