// Shaped glyphs rasterised by their font into a growing page; the page is uploaded whenever it changed.
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/RenderBackend.h"

namespace engine::ui
{

namespace
{
std::unordered_map<std::uint32_t, std::unique_ptr<GlyphAtlas>>& Atlases()
{
    static std::unordered_map<std::uint32_t, std::unique_ptr<GlyphAtlas>> atlases;
    return atlases;
}
constexpr int kFirstPage = 64;
// Versions are never given twice, not even by a page made after another was let go at the same address: a
// mesh built on the one must not pass for a mesh of the other.
std::uint32_t NextVersion()
{
    static std::uint32_t last = 0;
    return ++last;
}
constexpr int kMaxPage = 2048;
} // namespace

GlyphAtlas* GlyphAtlas::For(const render::Font& font)
{
    if (!font.HasRealMetrics()) return nullptr;
    auto& all = Atlases();
    auto it = all.find(font.Id());
    if (it == all.end()) it = all.emplace(font.Id(), std::make_unique<GlyphAtlas>(font)).first;
    return it->second.get();
}

void GlyphAtlas::Clear()
{
    Atlases().clear();
}

GlyphAtlas::GlyphAtlas(const render::Font& font)
    : m_font(font), m_page(kFirstPage, kFirstPage), m_version(NextVersion())
{
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y)
{
    if (w + 2 > m_page.Width()) return false;
    if (m_penX + w + 1 > m_page.Width())
    {
        m_penX = 1;
        m_penY += m_rowHeight + 1;
        m_rowHeight = 0;
    }
    if (m_penY + h + 1 > m_page.Height()) return false;
    x = m_penX;
    y = m_penY;
    m_penX += w + 1;
    m_rowHeight = std::max(m_rowHeight, h);
    return true;
}

void GlyphAtlas::Grow()
{
    // Twice the size, the old glyphs kept where they were; their uvs shrink accordingly.
    const int w = m_page.Width() * 2, h = m_page.Height() * 2;
    render::Image bigger(w, h);
    const std::size_t row = static_cast<std::size_t>(m_page.Width()) * 4;
    for (int y = 0; y < m_page.Height(); ++y)
        std::copy_n(m_page.Pixels().begin() + static_cast<std::ptrdiff_t>(y * row), row,
                    bigger.Pixels().begin() + static_cast<std::ptrdiff_t>(y * row * 2));
    const auto halve = [](Glyph& g) {
        g.uv = {g.uv.x * 0.5f, g.uv.y * 0.5f, g.uv.width * 0.5f, g.uv.height * 0.5f};
    };
    for (auto& [cp, g] : m_glyphs)
        halve(g);
    if (m_penX > 1 || m_rowHeight > 0)
    {
        // Carry on below the glyphs already placed, with the new width available.
        m_penY += m_rowHeight + 1;
        m_penX = 1;
        m_rowHeight = 0;
    }
    m_page = std::move(bigger);
    m_version = NextVersion();
    m_dirtyTop = 0;
    m_dirtyBottom = h;
}

void GlyphAtlas::Store(const render::GlyphBitmap& bitmap, float ascent, Glyph& g)
{
    // Only the inked part goes into the page (and into the mesh).
    const auto alpha = [&](int x, int y)
    { return bitmap.alpha[static_cast<std::size_t>(y) * bitmap.width + x]; };
    int x0 = bitmap.width, y0 = bitmap.height, x1 = -1, y1 = -1;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (alpha(x, y) > 0)
            {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < x0) return;
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    int px = 0, py = 0;
    bool placed = Place(w, h, px, py);
    while (!placed && m_page.Width() < kMaxPage)
    {
        Grow();
        placed = Place(w, h, px, py);
    }
    if (!placed) return;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            m_page.Set(px + x, py + y, {255, 255, 255, alpha(x0 + x, y0 + y)});
    const float pw = static_cast<float>(m_page.Width()), ph = static_cast<float>(m_page.Height());
    g.valid = true;
    g.x = static_cast<float>(bitmap.left + x0);
    g.y = ascent - static_cast<float>(bitmap.top) + static_cast<float>(y0);
    g.width = static_cast<float>(w);
    g.height = static_cast<float>(h);
    g.uv = {static_cast<float>(px) / pw, static_cast<float>(py) / ph, static_cast<float>(w) / pw,
            static_cast<float>(h) / ph};
    if (m_dirtyTop >= m_dirtyBottom)
    {
        m_dirtyTop = py;
        m_dirtyBottom = py + h;
    }
    else
    {
        m_dirtyTop = std::min(m_dirtyTop, py);
        m_dirtyBottom = std::max(m_dirtyBottom, py + h);
    }
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(std::uint32_t glyphIndex, const render::Font* from)
{
    const render::Font& font = from && from->HasRealMetrics() ? *from : m_font;
    const std::uint64_t key = (static_cast<std::uint64_t>(font.Id()) << 32) | glyphIndex;
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return it->second;
    Glyph g;
    render::GlyphBitmap bitmap;
    if (font.RenderGlyph(glyphIndex, bitmap)) Store(bitmap, font.Ascent(), g);
    return m_glyphs.emplace(key, g).first->second;
}

const render::Texture* GlyphAtlas::Texture(render::RenderBackend& backend)
{
    const bool usable = m_texture && m_texture->IsValid() && m_texture->BelongsTo(backend) &&
                        m_texture->Width() == m_page.Width() && m_texture->Height() == m_page.Height();
    if (!usable)
    {
        if (m_texture && m_texture->IsValid() && m_texture->BelongsTo(backend))
            backend.DestroyTexture(*m_texture);
        m_texture = backend.CreateTexture(m_page, {}, "glyphs");
        m_dirtyTop = m_dirtyBottom = 0;
    }
    else if (m_dirtyTop < m_dirtyBottom)
    {
        // Only the rows new glyphs went into, rather than a new texture of the whole page.
        const std::size_t row = static_cast<std::size_t>(m_page.Width()) * 4;
        const auto band = m_page.Pixels().subspan(static_cast<std::size_t>(m_dirtyTop) * row,
                                                  static_cast<std::size_t>(m_dirtyBottom - m_dirtyTop) * row);
        backend.UpdateTexture(*m_texture, {0, m_dirtyTop, m_page.Width(), m_dirtyBottom - m_dirtyTop}, band);
        m_dirtyTop = m_dirtyBottom = 0;
    }
    return m_texture.get();
}

} // namespace engine::ui
