// A font at one pixel size: real TrueType outlines and metrics through FreeType, text shaped into placed
// glyphs by HarfBuzz, or a fixed-width estimate for tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;
struct SDL_Surface;

namespace engine::render
{

class TtfLibrary;

// One glyph of a shaped run, on whole pixels.
struct ShapedGlyph
{
    std::uint32_t glyph = 0;   // the font's glyph index (the code point itself for an estimated font)
    std::uint32_t cluster = 0; // byte of the text where the characters it draws begin
    int x = 0;                 // its origin, pixels right of the run's start
    int y = 0;                 // its origin, pixels below the baseline (a raised mark is above: negative)
};

struct ShapedRun
{
    std::vector<ShapedGlyph> glyphs; // left to right
    float width = 0;                 // the pen's advance over the run, whole pixels
};

// A glyph's coverage, 8 bits a pixel, row after row; its top left corner lies `left` pixels right of the
// glyph's origin and `top` pixels above the baseline.
struct GlyphBitmap
{
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
};

class Font
{
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // nullptr (and error set, naming the file) when the file is missing or not a font. A file at a size
    // is one font while anyone holds it: asked for again, the same font comes back.
    static std::shared_ptr<Font> Load(const std::string& path, int pixelSize, std::string* error = nullptr);
    // No file: every code point is half the pixel size wide and a line is 1.2 times the size, rounded
    // up, so layouts come out the same on every machine.
    static std::shared_ptr<Font> Estimated(int pixelSize);

    const std::string& Path() const { return m_path; }
    int PixelSize() const { return m_pixelSize; }
    std::uint32_t Id() const { return m_id; }
    bool HasRealMetrics() const { return m_shaper != nullptr; }
    float LineHeight() const { return m_lineHeight; }
    float Ascent() const { return m_ascent; }

    // One line of UTF-8 text (no newlines) shaped into glyphs: split into runs of one script each, written
    // left to right (right-to-left text comes already in display order), with the font's kerning, ligatures
    // and mark placement. Bad bytes are shaped as U+FFFD.
    ShapedRun Shape(std::string_view line) const;
    // Advance width of one line of UTF-8 text (no newlines), in whole pixels: the width of its shaped run.
    float MeasureWidth(std::string_view line) const;
    // Drops the lines shaped lately (they are kept so that a line measured again and again is shaped once).
    void ForgetShapedRuns() const;
    // Whether the font has a glyph for the code point (the estimate has every one).
    bool HasGlyph(char32_t codePoint) const;
    // The glyph's coverage as the hinted outline gives it (false for an estimated font or a glyph the font
    // cannot draw; a space has an empty one).
    bool RenderGlyph(std::uint32_t glyph, GlyphBitmap& out) const;

    // One line of UTF-8 text rasterised in white from its shaped glyphs (the caller frees it; null for an
    // estimated font or on failure). The picture holds every glyph's ink: the line's top lies `rowsAbove`
    // rows below its top (marks may rise above the line) and the pen starts `columnsLeft` columns right of
    // its left edge (a letter may reach back past it).
    SDL_Surface* RenderWhite(std::string_view line, int* rowsAbove = nullptr,
                             int* columnsLeft = nullptr) const;

    // SDL_ttf's handle on the same file and size, opened on first use, for tools that rasterise with it
    // directly; null for an estimated font.
    _TTF_Font* Native() const;

private:
    struct Private
    {
    };
    struct Shaper;
    static std::shared_ptr<Font> Open(const std::string& path, int pixelSize, std::string* error);

public:
    Font(Private, std::string path, int pixelSize);

private:
    std::string m_path;
    int m_pixelSize;
    std::uint32_t m_id;
    float m_lineHeight = 0;
    float m_ascent = 0;
    float m_descent = 0;
    // FreeType's face at this size, HarfBuzz's font over it, and what they shaped and drew lately.
    std::unique_ptr<Shaper> m_shaper;
    mutable _TTF_Font* m_ttf = nullptr;
    mutable bool m_ttfTried = false;
    mutable std::shared_ptr<TtfLibrary> m_library;
};

using FontPtr = std::shared_ptr<Font>;

} // namespace engine::render
