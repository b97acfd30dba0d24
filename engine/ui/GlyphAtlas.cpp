// Glyph rasterising with SDL_ttf into a growing page; the page is uploaded whenever it changed.
#include "engine/ui/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/render/RenderBackend.h"
#include "engine/text/Utf8.h"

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
    if (!font.Native()) return nullptr;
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
    for (int y = 0; y < m_page.Height(); ++y)
        for (int x = 0; x < m_page.Width(); ++x)
            bigger.Set(x, y, m_page.At(x, y));
    const auto halve = [](Glyph& g) {
        g.uv = {g.uv.x * 0.5f, g.uv.y * 0.5f, g.uv.width * 0.5f, g.uv.height * 0.5f};
    };
    for (auto& [cp, g] : m_glyphs)
        halve(g);
    for (auto& [text, g] : m_clusters)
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

void GlyphAtlas::Store(SDL_Surface* rendered, int originX, Glyph& g, int rowsAbove)
{
    SDL_Surface* surface = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (!surface) return;
    // Only the inked part goes into the page (and into the mesh).
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    auto alpha = [&](int x, int y)
    { return static_cast<const std::uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3]; };
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alpha(x, y) > 0)
            {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 >= x0)
    {
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        int px = 0, py = 0;
        bool placed = Place(w, h, px, py);
        while (!placed && m_page.Width() < kMaxPage)
        {
            Grow();
            placed = Place(w, h, px, py);
        }
        if (placed)
        {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    m_page.Set(px + x, py + y, {255, 255, 255, alpha(x0 + x, y0 + y)});
            const float pw = static_cast<float>(m_page.Width()), ph = static_cast<float>(m_page.Height());
            g.valid = true;
            g.x = static_cast<float>(x0 - originX);
            g.y = static_cast<float>(y0 - rowsAbove);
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
    }
    SDL_FreeSurface(surface);
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t cp, const render::Font* from)
{
    const render::Font& font = from && from->Native() ? *from : m_font;
    const std::uint64_t key = (static_cast<std::uint64_t>(font.Id()) << 32) | cp;
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return it->second;
    Glyph g;
    TTF_Font* native = font.Native();
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(native, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) == 0)
        g.advance = static_cast<float>(advance);
    if (cp > 0x20)
        Store(TTF_RenderGlyph32_Blended(native, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255}),
              -std::min(0, minx), g);
    return m_glyphs.emplace(key, g).first->second;
}

const GlyphAtlas::Glyph& GlyphAtlas::GetCluster(const std::string& cluster, const render::Font* from)
{
    const render::Font& font = from && from->Native() ? *from : m_font;
    std::string key = std::to_string(font.Id()) + ':';
    key += cluster;
    if (auto it = m_clusters.find(key); it != m_clusters.end()) return it->second;
    Glyph g;
    TTF_Font* native = font.Native();
    // The characters' own advances (the marks have none), and the first one's left overhang, which is where
    // a rendered line puts its pen.
    int overhang = 0;
    for (std::size_t i = 0; i < cluster.size();)
    {
        const std::size_t at = i;
        const char32_t cp = engine::text::NextUtf8(cluster, i);
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(native, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) == 0)
        {
            g.advance += static_cast<float>(advance);
            if (at == 0) overhang = -std::min(0, minx);
        }
    }
    int above = 0;
    SDL_Surface* rendered = font.RenderWhite(cluster, &above);
    Store(rendered, overhang, g, above);
    return m_clusters.emplace(std::move(key), g).first->second;
}

float GlyphAtlas::Kerning(char32_t left, char32_t right, const render::Font* from) const
{
    const render::Font& font = from && from->Native() ? *from : m_font;
    return static_cast<float>(
        TTF_GetFontKerningSizeGlyphs32(font.Native(), static_cast<Uint32>(left), static_cast<Uint32>(right)));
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
