// Loading, metrics and measuring of fonts, and the shared SDL_ttf initialisation.
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/formats/FileUtil.h"
#include "engine/text/Utf8.h"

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

// Thai marks written over a consonant: the vowels (and the nikhahit of sara am) below a tone mark, and the
// tone marks with the thanthakhat.
bool UpperVowel(char32_t c)
{
    return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E37) || c == 0x0E47 || c == 0x0E4D;
}
bool ToneMark(char32_t c)
{
    return c >= 0x0E48 && c <= 0x0E4C;
}
constexpr char32_t SaraAm = 0x0E33;

struct CodePoint
{
    char32_t c;
    std::size_t at, size;
};
std::vector<CodePoint> Decode(std::string_view s)
{
    std::vector<CodePoint> out;
    for (std::size_t i = 0; i < s.size();)
    {
        const std::size_t at = i;
        const char32_t c = engine::text::NextUtf8(s, i);
        out.push_back({c, at, i - at});
    }
    return out;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
SurfacePtr Rgba(SDL_Surface* rendered)
{
    SDL_Surface* converted =
        rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    return SurfacePtr(converted, SDL_FreeSurface);
}
SurfacePtr RenderRgba(TTF_Font* font, const std::string& text)
{
    return Rgba(text.empty() ? nullptr
                             : TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
}
std::uint8_t& Alpha(SDL_Surface* s, int x, int y)
{
    return static_cast<std::uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3];
}
int TopInk(SDL_Surface* s)
{
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (Alpha(s, x, y) > 0) return y;
    return s->h;
}

} // namespace

namespace
{
// FreeType reads a face through its stream for each glyph it loads: from the file that is a seek and a read
// each time, from a mapping a copy. One mapping serves every size opened from a file while any is open.
std::shared_ptr<const MappedFile> MappedFontFile(const std::string& path)
{
    static std::mutex mutex;
    static std::unordered_map<std::string, std::weak_ptr<const MappedFile>> files;
    std::lock_guard lock(mutex);
    std::weak_ptr<const MappedFile>& slot = files[path];
    if (auto kept = slot.lock()) return kept;
    auto file = std::make_shared<MappedFile>();
    if (!file->Open(path) || file->Bytes().empty() ||
        file->Bytes().size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return nullptr;
    slot = file;
    return file;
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
    TTF_Font* native = nullptr;
    std::shared_ptr<const MappedFile> file = MappedFontFile(path);
    if (file)
    {
        const auto bytes = file->Bytes();
        if (SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())))
            native = TTF_OpenFontRW(rw, 1, pixelSize);
    }
    // A file that cannot be mapped is opened as SDL_ttf opens it, which says why it cannot be read.
    else
        native = TTF_OpenFont(path.c_str(), pixelSize);
    if (!native)
    {
        if (error) *error = "cannot open font '" + path + "': " + TTF_GetError();
        return nullptr;
    }
    auto font = std::make_shared<Font>(Private{}, path, pixelSize);
    font->m_font = native;
    font->m_library = std::move(library);
    font->m_file = std::move(file);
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
    if (!m_font) return static_cast<float>(engine::text::CountUtf8(line)) * m_pixelSize * 0.5f;
    // SDL_ttf wants a terminated string; one buffer per thread avoids an allocation per call.
    thread_local std::string buffer;
    buffer = engine::text::ValidUtf8(line);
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

namespace engine::render
{

SDL_Surface* Font::RenderWhite(std::string_view line, int* rowsAbove) const
{
    if (rowsAbove) *rowsAbove = 0;
    if (!m_font || line.empty()) return nullptr;
    // SDL_ttf reads bad bytes its own way: it is given the text as the game reads it.
    const std::string text = engine::text::ValidUtf8(line);
    // The tone marks over an upper vowel (or before sara am, whose ring goes under them).
    const std::vector<CodePoint> cps = Decode(text);
    std::vector<std::size_t> stacked;
    for (std::size_t i = 0; i < cps.size(); ++i)
        if (ToneMark(cps[i].c) &&
            ((i > 0 && UpperVowel(cps[i - 1].c)) || (i + 1 < cps.size() && cps[i + 1].c == SaraAm)))
            stacked.push_back(i);
    if (stacked.empty() || !HasGlyph(0x0E34) || !HasGlyph(0x0E48))
        return TTF_RenderUTF8_Blended(m_font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (m_stacksMarks < 0)
    {
        // A font whose shaping lifts the mark needs nothing more: the mark then rises above the vowel's top.
        SurfacePtr vowel = RenderRgba(m_font, "\u0E01\u0E34"),
                   both = RenderRgba(m_font, "\u0E01\u0E34\u0E48");
        m_stacksMarks =
            vowel && both && TopInk(both.get()) < TopInk(vowel.get()) - std::max(1, m_pixelSize / 20);
    }
    if (m_stacksMarks) return TTF_RenderUTF8_Blended(m_font, text.c_str(), SDL_Color{255, 255, 255, 255});

    // Three lines of the same advances: without the lifted marks (what is kept), and with and without them
    // over their consonant alone, where the font places them well; their difference is the marks' ink.
    std::string without, alone, bare;
    std::size_t next = 0;
    for (std::size_t i = 0; i < cps.size(); ++i)
    {
        const std::string piece = text.substr(cps[i].at, cps[i].size);
        const bool tone = next < stacked.size() && stacked[next] == i;
        const bool under = (next < stacked.size() && stacked[next] == i + 1 && UpperVowel(cps[i].c));
        const bool am = cps[i].c == SaraAm && i > 0 && next > 0 && stacked[next - 1] == i - 1;
        if (tone) ++next;
        if (!tone) without += piece;
        // Sara am without its ring is sara aa, of the same advance.
        if (!under) alone += am ? "\u0E32" : piece;
        if (!under && !tone) bare += am ? "\u0E32" : piece;
    }
    SurfacePtr kept = RenderRgba(m_font, without), marks = RenderRgba(m_font, alone),
               none = RenderRgba(m_font, bare);
    // The pictures start at the same pen and line top; a mark that overhangs its line's end makes one wider.
    if (!kept || !marks || !none || marks->h != kept->h || none->h != kept->h)
        return TTF_RenderUTF8_Blended(m_font, text.c_str(), SDL_Color{255, 255, 255, 255});
    const int w = std::max(kept->w, marks->w), h = kept->h;
    auto at = [](SDL_Surface* s, int x, int y) { return x < s->w ? Alpha(s, x, y) : 0; };
    // Each mark is a run of columns of ink; it goes up until its foot clears the top of what lies below it.
    const int gap = std::max(1, static_cast<int>(std::lround(m_pixelSize * 0.05f)));
    struct Lift
    {
        int x0, x1, lift;
    };
    std::vector<Lift> lifts;
    auto ink = [&](int x, int y) { return std::max(0, at(marks.get(), x, y) - at(none.get(), x, y)); };
    int need = 0;
    for (int x = 0; x < w;)
    {
        auto column = [&](int cx)
        {
            for (int y = 0; y < h; ++y)
                if (ink(cx, y) > 8) return true;
            return false;
        };
        if (!column(x))
        {
            ++x;
            continue;
        }
        int x1 = x;
        while (x1 + 1 < w && column(x1 + 1))
            ++x1;
        int markTop = h, markFoot = -1, below = h;
        for (int cx = x; cx <= x1; ++cx)
            for (int y = 0; y < h; ++y)
            {
                if (ink(cx, y) > 8)
                {
                    markTop = std::min(markTop, y);
                    markFoot = std::max(markFoot, y);
                }
                if (at(kept.get(), cx, y) > 8) below = std::min(below, y);
            }
        const int lift = below < h ? std::max(0, markFoot - below + 1 + gap) : 0;
        lifts.push_back({x, x1, lift});
        need = std::max(need, lift - markTop);
        x = x1 + 1;
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h + need, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0x00FFFFFF);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            auto* p = static_cast<std::uint8_t*>(out->pixels) + (y + need) * out->pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = at(kept.get(), x, y);
        }
    for (const Lift& l : lifts)
        for (int x = l.x0; x <= l.x1; ++x)
            for (int y = 0; y < h; ++y)
                if (const int a = ink(x, y); a > 0)
                {
                    std::uint8_t& d = Alpha(out, x, y - l.lift + need);
                    d = static_cast<std::uint8_t>(d + a * (255 - d) / 255);
                }
    if (rowsAbove) *rowsAbove = need;
    return out;
}

} // namespace engine::render
