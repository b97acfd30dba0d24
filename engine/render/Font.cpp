// Loading, metrics and measuring of fonts, and the shared SDL_ttf initialisation.
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <atomic>
#include <cmath>
#include <mutex>

namespace engine::render
{

// SDL_ttf is started by the first font and stopped after the last one is gone, so no font outlives it.
class TtfLibrary
{
public:
    static std::shared_ptr<TtfLibrary> Acquire(std::string* error)
    {
        static std::mutex mutex;
        static std::weak_ptr<TtfLibrary> current;
        std::lock_guard lock(mutex);
        if (auto lib = current.lock()) return lib;
        if (TTF_Init() != 0)
        {
            if (error) *error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
            return nullptr;
        }
        auto lib = std::make_shared<TtfLibrary>();
        current = lib;
        return lib;
    }
    ~TtfLibrary() { TTF_Quit(); }
};

namespace
{
std::uint32_t NextFontId()
{
    static std::atomic<std::uint32_t> next{1};
    return next++;
}

std::size_t CountCodePoints(std::string_view s)
{
    std::size_t n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}
} // namespace

Font::Font(Private, std::string path, int pixelSize)
    : m_path(std::move(path)), m_pixelSize(pixelSize), m_id(NextFontId())
{
}

Font::~Font()
{
    if (m_font) TTF_CloseFont(m_font);
}

std::shared_ptr<Font> Font::Load(const std::string& path, int pixelSize, std::string* error)
{
    if (pixelSize <= 0 || pixelSize > 4096)
    {
        if (error)
            *error = "font '" + path + "': pixel size " + std::to_string(pixelSize) + " is out of range";
        return nullptr;
    }
    auto library = TtfLibrary::Acquire(error);
    if (!library) return nullptr;
    TTF_Font* native = TTF_OpenFont(path.c_str(), pixelSize);
    if (!native)
    {
        if (error) *error = "cannot open font '" + path + "': " + TTF_GetError();
        return nullptr;
    }
    auto font = std::make_shared<Font>(Private{}, path, pixelSize);
    font->m_font = native;
    font->m_library = std::move(library);
    font->m_lineHeight = static_cast<float>(TTF_FontLineSkip(native));
    font->m_ascent = static_cast<float>(TTF_FontAscent(native));
    return font;
}

std::shared_ptr<Font> Font::Estimated(int pixelSize)
{
    pixelSize = std::max(pixelSize, 1);
    auto font = std::make_shared<Font>(Private{}, std::string(), pixelSize);
    font->m_lineHeight = std::ceil(pixelSize * 1.2f);
    font->m_ascent = std::ceil(pixelSize * 0.9f);
    return font;
}

float Font::MeasureWidth(std::string_view line) const
{
    if (line.empty()) return 0;
    if (!m_font) return static_cast<float>(CountCodePoints(line)) * m_pixelSize * 0.5f;
    // SDL_ttf wants a terminated string; one buffer per thread avoids an allocation per call.
    thread_local std::string buffer;
    buffer.assign(line);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(m_font, buffer.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

bool Font::HasGlyph(char32_t codePoint) const
{
    if (!m_font) return true;
    return TTF_GlyphIsProvided32(m_font, static_cast<Uint32>(codePoint)) != 0;
}

} // namespace engine::render
