// Text layout: colour runs from rich-text tags, word wrapping, best fit, alignment, and drawing.
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderBackend.h"
#include "engine/text/LineBreak.h"
#include "engine/text/Utf8.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui
{

namespace
{
std::map<std::string, std::string>& Names()
{
    static std::map<std::string, std::string> names = {
        {"Regular", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
        {"Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    };
    return names;
}
std::map<std::pair<std::string, int>, render::FontPtr>& Cache()
{
    static std::map<std::pair<std::string, int>, render::FontPtr> cache;
    return cache;
}

bool ParseColor(const std::string& value, Color& out)
{
    static const std::map<std::string, Color> named = {
        {"white", Color::white()}, {"black", Color::black()}, {"red", Color::red()},
        {"green", Color::green()}, {"blue", Color::blue()},   {"yellow", Color::yellow()},
        {"grey", Color::gray()},   {"gray", Color::gray()},   {"orange", Color::FromBytes(255, 165, 0)},
    };
    if (auto it = named.find(value); it != named.end())
    {
        out = it->second;
        return true;
    }
    if (value.size() != 7 && value.size() != 9) return false;
    if (value[0] != '#') return false;
    unsigned v = 0;
    for (std::size_t i = 1; i < value.size(); ++i)
    {
        const char c = value[i];
        v <<= 4;
        if (c >= '0' && c <= '9')
            v |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            v |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            v |= static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
    }
    out = value.size() == 7 ? Color::FromRGBA((v << 8) | 0xff) : Color::FromRGBA(v);
    return true;
}

struct Piece
{
    std::string text;
    Color color;
};

// Splits rich text into coloured pieces; tags that are not understood stay as text.
std::vector<Piece> Pieces(const std::string& text, Color base, bool rich)
{
    std::vector<Piece> out;
    std::vector<Color> stack{base};
    std::string current;
    auto flush = [&]
    {
        if (!current.empty()) out.push_back({current, stack.back()});
        current.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (rich && text[i] == '<')
        {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos)
            {
                const std::string tag = text.substr(i + 1, close - i - 1);
                Color c;
                if (tag.rfind("color=", 0) == 0 && ParseColor(tag.substr(6), c))
                {
                    flush();
                    c.a *= base.a;
                    stack.push_back(c);
                    i = close;
                    continue;
                }
                if (tag == "/color" && stack.size() > 1)
                {
                    flush();
                    stack.pop_back();
                    i = close;
                    continue;
                }
                if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag.rfind("size=", 0) == 0 ||
                    tag == "/size")
                {
                    i = close;
                    continue;
                }
            }
        }
        current += text[i];
    }
    flush();
    return out;
}

// One character of UTF-8 at `i`, which moves past it; a bad byte sequence reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& i)
{
    return engine::text::NextUtf8(text, i);
}

// Whether a piece begins with a Thai letter: a Thai word wider than the whole line is cut between its
// characters, where other words run past the box (and best fit shrinks them).
bool StartsThai(std::string_view piece)
{
    std::size_t i = 0;
    const char32_t c = piece.empty() ? 0 : NextCodePoint(piece, i);
    return c >= 0x0E01 && c <= 0x0E5B;
}

// The label's font and the fallbacks behind it at one size, loaded when a character first needs them.
class FontChain
{
public:
    FontChain(const std::string& primary, bool bold, int size) : m_size(size)
    {
        m_names.push_back(primary);
        for (const std::string& name : FontLibrary::Fallbacks())
        {
            const std::string n = bold && name == "Regular" ? "Bold" : name;
            if (FontLibrary::PathOf(n) != FontLibrary::PathOf(primary)) m_names.push_back(n);
        }
        m_fonts.resize(m_names.size());
        m_fonts[0] = FontLibrary::Get(primary, size);
    }
    const render::FontPtr& Font(std::size_t index)
    {
        if (!m_fonts[index]) m_fonts[index] = FontLibrary::Get(m_names[index], m_size);
        return m_fonts[index];
    }
    const std::string& Name(std::size_t index) const { return m_names[index]; }
    // The first font of the chain with the character; the label's own when none has it (or it is a
    // space or a control), so that a missing glyph shows where it belongs.
    std::size_t FontFor(char32_t c)
    {
        if (c <= 0x20 || m_fonts[0]->HasGlyph(c)) return 0;
        for (std::size_t k = 1; k < m_names.size(); ++k)
            if (Font(k)->HasGlyph(c)) return k;
        return 0;
    }
    // Calls `piece(font, begin, end)` for each stretch of the text drawn in one font of the chain. A mark
    // stays in its letter's font, so that the shaper places it on the letter.
    template <typename Emit> void Split(std::string_view text, Emit&& piece)
    {
        std::size_t start = 0, font = 0;
        for (std::size_t i = 0; i < text.size();)
        {
            const std::size_t at = i;
            const char32_t c = NextCodePoint(text, i);
            const std::size_t f = at > 0 && engine::text::IsCombiningMark(c) ? font : FontFor(c);
            if (f != font && at > start)
            {
                piece(font, start, at);
                start = at;
            }
            font = f;
        }
        if (text.size() > start) piece(font, start, text.size());
    }
    float Measure(std::string_view text)
    {
        float width = 0;
        Split(text, [&](std::size_t font, std::size_t begin, std::size_t end)
              { width += Font(font)->MeasureWidth(text.substr(begin, end - begin)); });
        return width;
    }

private:
    int m_size;
    std::vector<std::string> m_names;
    std::vector<render::FontPtr> m_fonts;
};

std::vector<std::string>& FallbackNames()
{
    static std::vector<std::string> names{"Regular"};
    return names;
}
} // namespace

void FontLibrary::SetFallbacks(std::vector<std::string> names)
{
    FallbackNames() = std::move(names);
}

const std::vector<std::string>& FontLibrary::Fallbacks()
{
    return FallbackNames();
}

void FontLibrary::Register(const std::string& name, const std::string& path)
{
    Names()[name] = path;
}

std::string FontLibrary::PathOf(const std::string& name)
{
    auto it = Names().find(name);
    return it == Names().end() ? name : it->second;
}

render::FontPtr FontLibrary::Get(const std::string& nameOrPath, int pixelSize)
{
    pixelSize = std::clamp(pixelSize, 1, 512);
    const std::string path = PathOf(nameOrPath);
    auto key = std::make_pair(path, pixelSize);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::string error;
    render::FontPtr font = render::Font::Load(path, pixelSize, &error);
    if (!font)
    {
        // A missing font must not blank every label: fall back to the metrics estimate.
        Log::Error(error);
        font = render::Font::Estimated(pixelSize);
    }
    cache[key] = font;
    return font;
}

void FontLibrary::Clear()
{
    GlyphAtlas::Clear();
    Cache().clear();
}

std::string Text::StripTags(const std::string& value)
{
    std::string out;
    for (const Piece& p : Pieces(value, Color::white(), true))
        out += p.text;
    return out;
}

std::string Text::FontName() const
{
    if (fontStyle == FontStyle::Bold && font == "Regular") return "Bold";
    return font;
}

std::vector<Text::Line> Text::Layout(int size, float wrapWidth) const
{
    std::vector<Line> lines(1);
    FontChain fonts(FontName(), fontStyle == FontStyle::Bold, size);
    // Widths are measured over whole runs, as they are drawn, so that a box fitted to the preferred width
    // does not wrap its own text (kerning makes word-by-word sums differ).
    auto place = [&](std::string_view word, Color c, bool leadingSpace)
    {
        Line& line = lines.back();
        const bool gap = leadingSpace && !line.runs.empty();
        const bool extend = !line.runs.empty() && line.runs.back().color == c;
        std::string piece(gap ? 1 : 0, ' ');
        piece.append(word);
        const float candidate = extend ? line.runs.back().x + fonts.Measure(line.runs.back().text + piece)
                                       : line.width + fonts.Measure(piece);
        if (wrapWidth > 0 && !line.runs.empty() && candidate > wrapWidth + 0.5f)
        {
            lines.emplace_back();
            Line& fresh = lines.back();
            fresh.runs.push_back({std::string(word), c, 0, {}});
            fresh.width = fonts.Measure(word);
            return;
        }
        if (extend)
            line.runs.back().text += piece;
        else
            line.runs.push_back({piece, c, line.width, {}});
        line.width = candidate;
    };
    for (const Piece& p : Pieces(text, color, richText))
    {
        std::size_t i = 0;
        bool space = false;
        while (i < p.text.size())
        {
            const char ch = p.text[i];
            if (ch == '\n')
            {
                lines.emplace_back();
                space = false;
                ++i;
                continue;
            }
            if (ch == ' ')
            {
                space = true;
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < p.text.size() && p.text[j] != ' ' && p.text[j] != '\n')
                ++j;
            bool leading = space || (i > 0 && p.text[i - 1] == ' ');
            for (std::string_view piece : engine::text::WordPieces(std::string_view(p.text).substr(i, j - i)))
            {
                if (wrapWidth > 0 && StartsThai(piece) && fonts.Measure(piece) > wrapWidth)
                    for (std::string_view cluster : engine::text::CharacterPieces(piece))
                    {
                        place(cluster, p.color, leading);
                        leading = false;
                    }
                else
                    place(piece, p.color, leading);
                leading = false;
            }
            space = false;
            i = j;
        }
    }
    // Run positions from the measured widths, so colour changes inside a line line up; a run is cut where
    // its characters need a fallback font.
    for (Line& line : lines)
    {
        std::vector<Run> runs;
        float x = 0;
        for (Run& r : line.runs)
        {
            fonts.Split(
                r.text,
                [&](std::size_t font, std::size_t begin, std::size_t end)
                {
                    Run piece{r.text.substr(begin, end - begin), r.color, x, font ? fonts.Name(font) : ""};
                    x += fonts.Font(font)->MeasureWidth(piece.text);
                    runs.push_back(std::move(piece));
                });
        }
        line.runs = std::move(runs);
        line.width = x;
    }
    return lines;
}

bool Text::LaidOut(const Rect& r) const
{
    return m_layoutText == text && m_layoutWidth == r.width && m_layoutHeight == r.height &&
           m_layoutColor == color &&
           m_layoutKey == fontSize * 31 + (resizeTextForBestFit ? 1 : 0) + static_cast<int>(fontStyle) * 7 &&
           m_layoutFont == font;
}

void Text::Relayout() const
{
    const RectTransform* rt = GetRectTransform();
    const Rect r = rt ? rt->GetRect() : Rect{};
    if (LaidOut(r))
    {
        // A label left unseen meanwhile reported the size it was given; without best fit the lines are
        // laid out at that size.
        if (!resizeTextForBestFit) m_layoutSize = fontSize;
        return;
    }
    m_layoutText = text;
    if (engine::text::FirstInvalidUtf8(text))
        engine::text::CheckUtf8(text, "label '" + GetGameObject().GetName() + "'");
    m_layoutFont = font;
    m_layoutWidth = r.width;
    m_layoutHeight = r.height;
    m_layoutColor = color;
    m_layoutKey = fontSize * 31 + (resizeTextForBestFit ? 1 : 0) + static_cast<int>(fontStyle) * 7;
    const float wrap = horizontalOverflow ? 0 : r.width;
    if (!resizeTextForBestFit)
    {
        m_layoutSize = fontSize;
        m_lines = Layout(fontSize, wrap);
        return;
    }
    // The largest size at which the text fits the box.
    for (int size = resizeTextMaxSize; size >= resizeTextMinSize; --size)
    {
        auto lines = Layout(size, wrap);
        const float lineH = FontLibrary::Get(FontName(), size)->LineHeight() * lineSpacing;
        float widest = 0;
        for (const Line& l : lines)
            widest = std::max(widest, l.width);
        if ((lines.size() * lineH <= r.height + 0.5f && widest <= r.width + 0.5f) ||
            size == resizeTextMinSize)
        {
            m_layoutSize = size;
            m_lines = std::move(lines);
            return;
        }
    }
}

bool Text::UnseenAt(float scale) const
{
    if (scale > 1e-4f) return false;
    // A dialog about to pop in draws its labels at no size: laying them out opened fonts at sizes nothing
    // was drawn in (a start on a floor-8 save laid out eight such labels in six sizes). What a layout leaves
    // that is read without one is kept as it would have been: the size (best fit needs the layout for it)
    // and the warning about bad text.
    const RectTransform* rt = GetRectTransform();
    if (resizeTextForBestFit ||
        (engine::text::FirstInvalidUtf8(text) && !LaidOut(rt ? rt->GetRect() : Rect{})))
        Relayout();
    else
        m_layoutSize = fontSize;
    return true;
}

namespace
{
// Where a laid-out line's runs start as drawn at the screen's pixel size, and where the line then reaches (at
// least its layout width), measured once for each size the line is drawn at. Whole-pixel advances make small
// screens' runs wider than the layout measured: a run starts no earlier than the one before it ends, and a
// centred or right-aligned line is placed by the drawn width, so that the runs neither overlap nor leave
// their box.
template <class LineT>
float DrawnRuns(LineT& line, const render::FontPtr& screenFont, int pixelSize, float scale)
{
    if (line.drawnPixelSize == pixelSize && line.drawnScale == scale) return line.drawnWidth;
    float reach = 0;
    for (auto& run : line.runs)
    {
        run.drawnX = std::max(run.x, reach);
        if (scale <= 1e-4f) continue;
        const render::FontPtr font = run.font.empty() ? screenFont : FontLibrary::Get(run.font, pixelSize);
        reach = run.drawnX + font->MeasureWidth(run.text) / scale;
    }
    line.drawnPixelSize = pixelSize;
    line.drawnScale = scale;
    line.drawnWidth = std::max(line.width, reach);
    return line.drawnWidth;
}
} // namespace

float Text::DrawnWidth(Line& line, int layoutSize) const
{
    const RectTransform* rt = GetRectTransform();
    const float scale = rt ? std::fabs(rt->GetLossyScale().y) : 1.0f;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(layoutSize * scale)));
    return DrawnRuns(line, FontLibrary::Get(FontName(), pixelSize), pixelSize, scale);
}

float Text::PreferredWidth() const
{
    float widest = 0;
    for (const Line& l : Layout(fontSize, 0))
        widest = std::max(widest, l.width);
    // The glyphs are drawn at the size they appear on screen, whose whole-pixel advances make a small
    // screen's line wider than the layout size measures: the preferred width covers the line as drawn, so
    // that texts set side by side keep their gaps.
    if (const RectTransform* rt = GetRectTransform())
    {
        const float scale = std::fabs(rt->GetLossyScale().y);
        const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
        if (scale > 1e-4f && pixelSize != fontSize)
            for (const Line& l : Layout(pixelSize, 0))
                widest = std::max(widest, l.width / scale);
    }
    return widest;
}

float Text::PreferredHeight() const
{
    const RectTransform* rt = GetRectTransform();
    const float wrap = horizontalOverflow || !rt ? 0 : rt->GetRect().width;
    const auto lines = Layout(fontSize, wrap);
    return static_cast<float>(lines.size()) * FontLibrary::Get(FontName(), fontSize)->LineHeight() *
           lineSpacing;
}

std::uint64_t Text::LayoutInputKey() const
{
    std::uint64_t k = HashCombine(0x5458ull, static_cast<std::uint64_t>(std::hash<std::string>{}(text)));
    k = HashCombine(k, static_cast<std::uint64_t>(std::hash<std::string>{}(font)));
    k = HashCombine(k, static_cast<std::uint64_t>(fontSize));
    k = HashCombine(k, static_cast<std::uint64_t>(fontStyle));
    k = HashCombine(k, lineSpacing);
    k = HashCombine(k, static_cast<std::uint64_t>(horizontalOverflow) |
                           (static_cast<std::uint64_t>(richText) << 1));
    return k;
}

Rect Text::DrawnBounds() const
{
    const RectTransform* rt = GetRectTransform();
    if (!rt) return {};
    const Rect r = rt->GetRect();
    if (text.empty()) return r;
    Relayout();
    const float lineH =
        FontLibrary::Get(FontName(), m_layoutSize > 0 ? m_layoutSize : fontSize)->LineHeight() * lineSpacing;
    const float blockH = lineH * static_cast<float>(m_lines.size());
    const int a = static_cast<int>(alignment);
    const int col = a % 3, row = a / 3;
    const float top = row == 0 ? r.yMax() : row == 1 ? r.y + (r.height + blockH) * 0.5f : r.y + blockH;
    float x0 = r.x, x1 = r.xMax();
    for (const Line& line : m_lines)
    {
        const float lx = col == 0   ? r.x
                         : col == 1 ? r.x + (r.width - line.width) * 0.5f
                                    : r.xMax() - line.width;
        x0 = std::min(x0, lx);
        x1 = std::max(x1, lx + line.width);
    }
    const float y0 = std::min(r.y, top - blockH), y1 = std::max(r.yMax(), top);
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Text::EndCaretRect(float width) const
{
    const RectTransform* rt = GetRectTransform();
    if (!rt) return {};
    Relayout();
    const Rect r = rt->GetRect();
    const int size = m_layoutSize > 0 ? m_layoutSize : fontSize;
    render::FontPtr font = FontLibrary::Get(FontName(), size);
    const float lineH = font->LineHeight() * lineSpacing;
    const std::size_t count = std::max<std::size_t>(1, m_lines.size());
    const float blockH = lineH * static_cast<float>(count);
    const int a = static_cast<int>(alignment);
    const int col = a % 3, row = a / 3;
    const float top = row == 0 ? r.yMax() : row == 1 ? r.y + (r.height + blockH) * 0.5f : r.y + blockH;
    const float lineWidth = m_lines.empty() ? 0 : m_lines.back().width;
    // Layout drops trailing spaces; the caret still moves past them as they are typed.
    std::size_t trailing = 0;
    for (auto it = text.rbegin(); it != text.rend() && *it == ' '; ++it)
        ++trailing;
    const float x0 = col == 0 ? r.x : col == 1 ? r.x + (r.width - lineWidth) * 0.5f : r.xMax() - lineWidth;
    const float x = x0 + lineWidth + static_cast<float>(trailing) * font->MeasureWidth(" ");
    return {x, top - lineH * static_cast<float>(count), width, lineH};
}

bool Text::DrawsAsMesh() const
{
    bool modified = false;
    for (const auto& c : GetGameObject().Components())
        if ((KindsOf(*c) & kKindMeshModifier) && c->IsActiveAndEnabled()) modified = true;
    if (!modified) return false;
    // Glyph pictures need a real font; the measuring stand-in has none. The runs in fallback fonts put their
    // glyphs on the label's own font's page, so the effects cover every run.
    return FontLibrary::Get(FontName(), std::max(1, fontSize))->HasRealMetrics();
}

const render::Texture* Text::MainTexture() const
{
    return m_drawBackend && m_meshAtlas ? m_meshAtlas->Texture(*m_drawBackend) : nullptr;
}

std::uint64_t Text::MeshKey() const
{
    const RectTransform* rt = GetRectTransform();
    if (!rt || text.empty()) return 0;
    const float scale = std::fabs(rt->GetLossyScale().y);
    if (UnseenAt(scale)) return 0;
    Relayout();
    const int pixelSize = std::max(1, static_cast<int>(std::lround(m_layoutSize * scale)));
    const GlyphAtlas* atlas = GlyphAtlas::For(*FontLibrary::Get(FontName(), pixelSize));
    if (!atlas) return 0;
    // The glyph page's uvs move when it grows, and runs are snapped to screen pixels from the origin.
    const Rect r = rt->GetRect();
    const Vector3 origin = GetTransform().TransformPoint({0, 0, 0});
    std::uint64_t k = HashCombine(LayoutInputKey(), static_cast<std::uint64_t>(m_layoutSize));
    k = HashCombine(HashCombine(HashCombine(HashCombine(k, r.x), r.y), r.width), r.height);
    k = HashCombine(HashCombine(HashCombine(k, scale), origin.x), origin.y);
    k = HashCombine(HashCombine(HashCombine(HashCombine(k, color.r), color.g), color.b), color.a);
    k = HashCombine(k, static_cast<std::uint64_t>(alignment) * 4 + (verticalOverflow ? 2 : 0));
    k = HashCombine(k, static_cast<std::uint64_t>(atlas->Version()));
    k = HashCombine(k, reinterpret_cast<std::uintptr_t>(atlas));
    return k ? k : 1;
}

void Text::PopulateMesh(VertexHelper& mesh) const
{
    mesh.Clear();
    m_meshAtlas = nullptr;
    const RectTransform* rt = GetRectTransform();
    if (!rt || text.empty()) return;
    const float scale = std::fabs(rt->GetLossyScale().y);
    if (UnseenAt(scale)) return;
    Relayout();
    const Rect r = rt->GetRect();
    const int pixelSize = std::max(1, static_cast<int>(std::lround(m_layoutSize * scale)));
    render::FontPtr screenFont = FontLibrary::Get(FontName(), pixelSize);
    GlyphAtlas* atlas = GlyphAtlas::For(*screenFont);
    if (!atlas) return;
    m_meshAtlas = atlas;
    render::FontPtr layoutFont = FontLibrary::Get(FontName(), m_layoutSize);
    const float lineH = layoutFont->LineHeight() * lineSpacing;
    const float blockH = lineH * static_cast<float>(m_lines.size());
    const int a = static_cast<int>(alignment);
    const int col = a % 3, row = a / 3;
    const float top = row == 0 ? r.yMax() : row == 1 ? r.y + (r.height + blockH) * 0.5f : r.y + blockH;
    // Runs start on whole screen pixels, as drawn lines do, so glyphs stay sharp. The renderer cuts a corner
    // down to its whole pixel: each run starts a sliver past its pixel's edge (right on the screen, and down,
    // which is lower in the world), so that no rounding puts a corner a hair before it and costs the glyphs
    // a row or a column.
    const Vector3 origin = GetTransform().TransformPoint({0, 0, 0});
    constexpr float sliver = 1.0f / 64;
    auto snap = [&](float local, float originAxis, float past)
    {
        const float screen = originAxis + local * scale;
        return local + (std::round(screen) + past - screen) / scale;
    };
    for (std::size_t li = 0; li < m_lines.size(); ++li)
    {
        const Line& line = m_lines[li];
        const float y = snap(top - lineH * static_cast<float>(li), origin.y, -sliver);
        if (!verticalOverflow && top - lineH * static_cast<float>(li + 1) < r.y - 0.5f) break;
        const float drawn = DrawnRuns(m_lines[li], screenFont, pixelSize, scale);
        const float x0 = col == 0 ? r.x : col == 1 ? r.x + (r.width - drawn) * 0.5f : r.xMax() - drawn;
        for (std::size_t ri = 0; ri < line.runs.size(); ++ri)
        {
            const Run& run = line.runs[ri];
            const render::FontPtr runFont =
                run.font.empty() ? screenFont : FontLibrary::Get(run.font, pixelSize);
            const render::Font* from = runFont->HasRealMetrics() ? runFont.get() : screenFont.get();
            // A fallback font sits on the label's baseline, as on a drawn line.
            const float drop = screenFont->Ascent() - from->Ascent();
            const float startX = snap(x0 + run.drawnX, origin.x, sliver);
            // The glyphs where the shaper puts them, whole screen pixels from the run's start, so that marks
            // sit on their letters and kerned letters close up as on a drawn line.
            for (const render::ShapedGlyph& shaped : from->Shape(run.text).glyphs)
            {
                const GlyphAtlas::Glyph& g = atlas->Get(shaped.glyph, from);
                if (!g.valid) continue;
                const float left = startX + (static_cast<float>(shaped.x) + g.x) / scale,
                            right = left + g.width / scale;
                const float gtop = y - (static_cast<float>(shaped.y) + g.y + drop) / scale,
                            gbottom = gtop - g.height / scale;
                const int tl = mesh.AddVert({left, gtop}, run.color, {g.uv.x, g.uv.y});
                mesh.AddVert({right, gtop}, run.color, {g.uv.xMax(), g.uv.y});
                mesh.AddVert({right, gbottom}, run.color, {g.uv.xMax(), g.uv.yMax()});
                mesh.AddVert({left, gbottom}, run.color, {g.uv.x, g.uv.yMax()});
                mesh.AddTriangle(tl, tl + 1, tl + 2);
                mesh.AddTriangle(tl + 2, tl + 3, tl);
            }
        }
    }
}

void Text::PrepareToDraw()
{
    if (!text.empty() && DrawsAsMesh()) BuildMesh();
}

void Text::Draw(render::RenderBackend& backend, const DrawContext& context)
{
    if (text.empty()) return;
    if (DrawsAsMesh())
    {
        // Built, modified and drawn like any graphic; the texture is the glyph page of this backend. It is
        // placed through the label's own transform, which its runs were put on whole pixels by, rather than
        // the walk's mapping, whose sums can lie a hundredth of a pixel away.
        m_drawBackend = &backend;
        DrawContext own = context;
        own.hasWorld = false;
        Graphic::Draw(backend, own);
        m_drawBackend = nullptr;
        return;
    }
    const RectTransform* rt = GetRectTransform();
    if (!rt) return;
    // Glyphs are rasterised at the size they appear on screen.
    const float scale = std::fabs(rt->GetLossyScale().y);
    if (UnseenAt(scale)) return;
    Relayout();
    const Rect r = rt->GetRect();
    const int pixelSize = std::max(1, static_cast<int>(std::lround(m_layoutSize * scale)));
    render::FontPtr screenFont = FontLibrary::Get(FontName(), pixelSize);
    render::FontPtr layoutFont = FontLibrary::Get(FontName(), m_layoutSize);
    const float lineH = layoutFont->LineHeight() * lineSpacing;
    const float blockH = lineH * static_cast<float>(m_lines.size());
    const int a = static_cast<int>(alignment);
    const int col = a % 3, row = a / 3;
    float top = row == 0 ? r.yMax() : row == 1 ? r.y + (r.height + blockH) * 0.5f : r.y + blockH;

    std::vector<std::pair<Vector2, Color>> copies;
    for (const auto& c : GetGameObject().Components())
        if (ITextEffect* e = AsTextEffect(*c); e && c->IsActiveAndEnabled()) e->AddCopies(copies, color);

    const Color tint = TintColor();
    // The copies (shadows, outlines) of the whole text first, so that none lies over a character.
    for (int pass = copies.empty() ? 1 : 0; pass < 2; ++pass)
        for (std::size_t li = 0; li < m_lines.size(); ++li)
        {
            const Line& line = m_lines[li];
            const float y = top - lineH * static_cast<float>(li);
            if (!verticalOverflow && y - lineH < r.y - 0.5f) break;
            const float drawn = DrawnRuns(m_lines[li], screenFont, pixelSize, scale);
            const float x0 = col == 0 ? r.x : col == 1 ? r.x + (r.width - drawn) * 0.5f : r.xMax() - drawn;
            for (std::size_t ri = 0; ri < line.runs.size(); ++ri)
            {
                const Run& run = line.runs[ri];
                const render::FontPtr runFont =
                    run.font.empty() ? screenFont : FontLibrary::Get(run.font, pixelSize);
                // A fallback font sits on the label's baseline.
                const float drop = screenFont->Ascent() - runFont->Ascent();
                const Vector2 at = ToFrame({x0 + run.drawnX, y}, context);
                auto draw = [&](Vector2 offset, Color c)
                {
                    c = c * tint;
                    c.a *= context.alpha;
                    render::TextStyle style;
                    style.color = c;
                    backend.DrawText(
                        *runFont, run.text,
                        {std::round(at.x + offset.x * scale), std::round(at.y + drop - offset.y * scale)},
                        style);
                };
                if (pass == 0)
                    for (const auto& [offset, c] : copies)
                        draw(offset, Color{c.r, c.g, c.b, c.a * run.color.a});
                else
                    draw({0, 0}, run.color);
            }
        }
}

} // namespace engine::ui
