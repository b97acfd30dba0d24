// Glyph pictures of a font at one pixel size, packed into a texture, so texts can be drawn as meshes
// that mesh effects (outlines, gradients) can work on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine::render
{
class RenderBackend;
}

namespace engine::ui
{

class GlyphAtlas
{
public:
    struct Glyph
    {
        bool valid = false;
        // Ink box in pixels from the glyph's origin on the pen (x) and the line's top above it (y, down).
        float x = 0, y = 0, width = 0, height = 0;
        Rect uv; // 0..1 of the page, v down
    };

    // The atlas of a font (one per font and size, kept while the font lives); null for a font without
    // glyph outlines (the measuring stand-in).
    static GlyphAtlas* For(const render::Font& font);
    static void Clear();

    explicit GlyphAtlas(const render::Font& font);
    // The picture of a glyph of a shaped run, rasterised on first use; a space has no ink. `from` is the font
    // it is drawn in when not the atlas's own: a fallback font's glyphs share the page, so that a text whose
    // runs need other fonts is still one mesh over one texture.
    const Glyph& Get(std::uint32_t glyphIndex, const render::Font* from = nullptr);
    // The page as a texture of this backend: the rows that took new glyphs are written into it, and a page
    // that grew is made anew.
    const render::Texture* Texture(render::RenderBackend& backend);
    // Moves on whenever the glyphs' uvs move (the page grew), not when a glyph is added beside the others;
    // no two pages, live or let go, have had the same version.
    std::uint32_t Version() const { return m_version; }
    // The page's side now; it starts small, as most fonts draw a few labels of a few characters.
    int PageSize() const { return m_page.Width(); }

private:
    bool Place(int w, int h, int& x, int& y);
    // Puts the inked part of a glyph's coverage into the page.
    void Store(const render::GlyphBitmap& bitmap, float ascent, Glyph& g);
    void Grow();

    const render::Font& m_font;
    render::Image m_page;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs; // by font id and glyph index
    int m_penX = 1, m_penY = 1, m_rowHeight = 0;
    std::uint32_t m_version;
    // The rows written since the texture last took the page (none when m_dirtyTop >= m_dirtyBottom).
    int m_dirtyTop = 0, m_dirtyBottom = 0;
    render::TexturePtr m_texture;
};

} // namespace engine::ui
