// A font at one pixel size: real TrueType metrics through SDL_ttf, or a fixed-width estimate for tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct _TTF_Font;
struct SDL_Surface;

namespace engine
{
class MappedFile;
}

namespace engine::render
{

class TtfLibrary;

class Font
{
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // nullptr (and error set, naming the file) when the file is missing or not a font.
    static std::shared_ptr<Font> Load(const std::string& path, int pixelSize, std::string* error = nullptr);
    // No file: every code point is half the pixel size wide and a line is 1.2 times the size, rounded
    // up, so layouts come out the same on every machine.
    static std::shared_ptr<Font> Estimated(int pixelSize);

    const std::string& Path() const { return m_path; }
    int PixelSize() const { return m_pixelSize; }
    std::uint32_t Id() const { return m_id; }
    bool HasRealMetrics() const { return m_font != nullptr; }
    float LineHeight() const { return m_lineHeight; }
    float Ascent() const { return m_ascent; }

    // Advance width of one line of UTF-8 text (no newlines), in pixels.
    float MeasureWidth(std::string_view line) const;
    // Whether the font has a glyph for the code point (the estimate has every one).
    bool HasGlyph(char32_t codePoint) const;

    // For the backend that rasterises; null for an estimated font.
    _TTF_Font* Native() const { return m_font; }
    // One line of UTF-8 text rasterised in white (the caller frees it; null for an estimated font or on
    // failure), its top at the line's top. A Thai tone mark over an upper vowel that the font's shaping lays
    // into the vowel is lifted above it; `rowsAbove` gets how far such a mark rises above the line's top.
    SDL_Surface* RenderWhite(std::string_view line, int* rowsAbove = nullptr) const;

private:
    struct Private
    {
    };

public:
    Font(Private, std::string path, int pixelSize);

private:
    std::string m_path;
    int m_pixelSize;
    std::uint32_t m_id;
    float m_lineHeight = 0;
    float m_ascent = 0;
    // Whether the font's own shaping puts a tone mark above an upper vowel: -1 until first asked.
    mutable int m_stacksMarks = -1;
    _TTF_Font* m_font = nullptr;
    // Keeps SDL_ttf initialised for as long as any font needs it.
    std::shared_ptr<TtfLibrary> m_library;
    // The font's file, mapped once for every size opened from it; it outlives the face read from it.
    std::shared_ptr<const MappedFile> m_file;
};

using FontPtr = std::shared_ptr<Font>;

} // namespace engine::render
