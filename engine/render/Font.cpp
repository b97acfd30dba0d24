// Loading and metrics of fonts through FreeType, shaping through HarfBuzz, and the lines and glyphs drawn
// from the shaped runs, so that what is measured is what is drawn, mesh or line.
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <freetype/freetype.h>
#include <freetype/ftdriver.h>
#include <freetype/ftfntfmt.h>
#include <freetype/ftmodapi.h>
#include <freetype/ftsizes.h>
#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "engine/text/Utf8.h"

namespace engine::render
{

// SDL_ttf is started by the first font that is asked for its handle and stopped after the last one is gone,
// so no font outlives it.
class TtfLibrary
{
public:
    static std::shared_ptr<TtfLibrary> Acquire()
    {
        static std::mutex mutex;
        static std::weak_ptr<TtfLibrary> current;
        std::lock_guard lock(mutex);
        if (auto lib = current.lock()) return lib;
        if (TTF_Init() != 0) return nullptr;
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

// FreeType's library, shared by every face; its faces are made and dropped under its lock.
class FreeTypeLibrary
{
public:
    static std::shared_ptr<FreeTypeLibrary> Acquire(std::string* error)
    {
        static std::mutex mutex;
        static std::weak_ptr<FreeTypeLibrary> current;
        std::lock_guard lock(mutex);
        if (auto lib = current.lock()) return lib;
        auto lib = std::make_shared<FreeTypeLibrary>();
        if (FT_Init_FreeType(&lib->handle) != 0)
        {
            lib->handle = nullptr;
            if (error) *error = "cannot start FreeType";
            return nullptr;
        }
        FT_UInt version = 0;
        lib->interpreterV40 =
            FT_Property_Get(lib->handle, "truetype", "interpreter-version", &version) == 0 &&
            version == TT_INTERPRETER_VERSION_40;
        current = lib;
        return lib;
    }
    ~FreeTypeLibrary()
    {
        if (handle) FT_Done_FreeType(handle);
    }
    FT_Library handle = nullptr;
    // Whether TrueType glyphs are hinted by the interpreter that leaves their advances as the outlines give
    // them, on whole pixels (the default; an environment can ask for the older one).
    bool interpreterV40 = false;
    std::mutex mutex;
};

// A font file's bytes, mapped once and read by every size of it that is open. A face opened by its path maps
// the file again for itself: the labels of a level in twenty sizes held twenty copies of the bold face in
// memory. The sizes are sizes of one FreeType face over those bytes: a face for each read the file's tables
// again (some 15 us a size, twenty sizes at a start on a floor-8 save).
class FontFile
{
public:
    static std::shared_ptr<const FontFile> Open(const std::string& path)
    {
        static std::mutex mutex;
        static std::map<std::string, std::weak_ptr<const FontFile>> open;
        std::lock_guard lock(mutex);
        if (auto file = open[path].lock()) return file;
        std::erase_if(open, [](const auto& entry) { return entry.second.expired(); });
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return nullptr;
        struct stat info
        {
        };
        void* map = MAP_FAILED;
        if (::fstat(fd, &info) == 0 && info.st_size > 0)
            map = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd);
        if (map == MAP_FAILED) return nullptr;
        auto file = std::shared_ptr<FontFile>(new FontFile);
        file->m_data = static_cast<const std::uint8_t*>(map);
        file->m_size = static_cast<std::size_t>(info.st_size);
        open[path] = file;
        return file;
    }
    ~FontFile()
    {
        if (m_shapingFace) hb_face_destroy(m_shapingFace);
        if (m_face)
        {
            std::lock_guard lock(m_library->mutex);
            FT_Done_Face(m_face);
        }
        ::munmap(const_cast<std::uint8_t*>(m_data), m_size);
    }
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    // The face every size is a size of, opened with the first; null when FreeType cannot read the file.
    // Called under the library's lock.
    FT_Face Face(const std::shared_ptr<FreeTypeLibrary>& library) const
    {
        if (!m_face &&
            FT_New_Memory_Face(library->handle, m_data, static_cast<FT_Long>(m_size), 0, &m_face) != 0)
            m_face = nullptr;
        if (m_face) m_library = library;
        return m_face;
    }
    // The sizes of the face are used one at a time, each made the face's size before it is used.
    std::mutex& Mutex() const { return m_mutex; }

    // HarfBuzz's face over the bytes, the one every size of the file shapes with: it keeps the layout tables
    // checked and the shaping plans made, which each size checked and made again for its first line (some
    // 3 ms of a start with a floor-8 save, in a dozen sizes). Each size still takes its advances from its own
    // hinted FreeType face. Made as HarfBuzz makes the face of a FreeType face in memory, from the first size
    // opened.
    hb_face_t* ShapingFace(FT_Face like) const
    {
        std::call_once(m_shapingMade,
                       [&]
                       {
                           hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(m_data),
                                                            static_cast<unsigned>(m_size),
                                                            HB_MEMORY_MODE_READONLY, nullptr, nullptr);
                           m_shapingFace = hb_face_create(blob, static_cast<unsigned>(like->face_index));
                           hb_blob_destroy(blob);
                           hb_face_set_index(m_shapingFace, static_cast<unsigned>(like->face_index));
                           hb_face_set_upem(m_shapingFace, like->units_per_EM);
                           hb_face_make_immutable(m_shapingFace);
                       });
        return m_shapingFace;
    }

private:
    FontFile() = default;
    const std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
    mutable std::shared_ptr<FreeTypeLibrary> m_library;
    mutable FT_Face m_face = nullptr;
    mutable std::mutex m_mutex;
    mutable std::once_flag m_shapingMade;
    mutable hb_face_t* m_shapingFace = nullptr;
};

// 26.6 fixed point to the nearest whole pixel.
int Pixels(hb_position_t v)
{
    return static_cast<int>((v + 32) >> 6);
}
int Ceil(FT_Long v)
{
    return static_cast<int>(((v + 63) & -64) / 64);
}

// Lines are looked up by their text without building a key.
struct TextHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct TextEqual
{
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

constexpr std::size_t kKeptRuns = 1024;
constexpr std::size_t kKeptAdvances = 4096;
constexpr std::size_t kKeptBitmaps = 4096;
} // namespace

struct Font::Shaper
{
    ~Shaper()
    {
        if (buffer) hb_buffer_destroy(buffer);
        if (shaping) hb_font_destroy(shaping);
        if (font) hb_font_destroy(font);
        if (size)
        {
            std::lock_guard lock(file->Mutex());
            FT_Done_Size(size);
        }
    }

    // The face, at this size, and the caches, for one caller at a time.
    [[nodiscard]] std::unique_lock<std::mutex> Use()
    {
        std::unique_lock lock(file->Mutex());
        FT_Activate_Size(size);
        return lock;
    }

    // The run of a line, shaped on first use; the reference holds until the next call.
    const ShapedRun& Run(std::string_view line)
    {
        if (auto it = runs.find(line); it != runs.end()) return it->second;
        if (runs.size() >= kKeptRuns) runs.clear();
        ShapedRun run;
        Shape(line, run);
        return runs.emplace(std::string(line), std::move(run)).first->second;
    }

    void Shape(std::string_view line, ShapedRun& out)
    {
        codePoints.clear();
        bytes.clear();
        for (std::size_t i = 0; i < line.size();)
        {
            bytes.push_back(static_cast<std::uint32_t>(i));
            codePoints.push_back(engine::text::NextUtf8(line, i));
        }
        const std::size_t n = codePoints.size();
        // Each character's script; spaces, digits, punctuation and combining marks take the script of the
        // run they stand in (the next one's at the start), so a run is cut only where a script changes.
        hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
        scripts.assign(n, HB_SCRIPT_INVALID);
        hb_script_t current = HB_SCRIPT_INVALID;
        for (std::size_t k = 0; k < n; ++k)
        {
            const hb_script_t s = hb_unicode_script(unicode, codePoints[k]);
            if (s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN) current = s;
            scripts[k] = current;
        }
        hb_script_t first = HB_SCRIPT_LATIN;
        for (const hb_script_t s : scripts)
            if (s != HB_SCRIPT_INVALID)
            {
                first = s;
                break;
            }
        for (std::size_t k = 0; k < n && scripts[k] == HB_SCRIPT_INVALID; ++k)
            scripts[k] = first;

        hb_position_t pen = 0;
        for (std::size_t start = 0; start < n;)
        {
            std::size_t end = start;
            while (end < n && scripts[end] == scripts[start])
                ++end;
            hb_buffer_clear_contents(buffer);
            hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
            hb_buffer_set_script(buffer, scripts[start]);
            // A mark cut from its letter (a colour change inside a word) is drawn as it is, never on a dotted
            // circle.
            hb_buffer_set_flags(buffer,
                                static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_DO_NOT_INSERT_DOTTED_CIRCLE |
                                                               (start == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                                                               (end == n ? HB_BUFFER_FLAG_EOT : 0)));
            // The whole line goes in as the context of this run, so that joins and marks see their
            // neighbours.
            hb_buffer_add_codepoints(buffer, codePoints.data(), static_cast<int>(n),
                                     static_cast<unsigned>(start), static_cast<int>(end - start));
            hb_shape(shaping, buffer, nullptr, 0);
            unsigned count = 0;
            const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
            hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
            StackMarks(info, pos, count);
            for (unsigned g = 0; g < count; ++g)
            {
                ShapedGlyph glyph;
                glyph.glyph = info[g].codepoint;
                glyph.cluster = bytes[std::min<std::size_t>(info[g].cluster, n - 1)];
                glyph.x = Pixels(pen + pos[g].x_offset);
                glyph.y = -Pixels(pos[g].y_offset);
                out.glyphs.push_back(glyph);
                pen += pos[g].x_advance;
            }
            start = end;
        }
        out.width = static_cast<float>(Pixels(pen));
    }

    // Marks written over a letter stack outward in the order they come: a tone over an upper vowel stands
    // above the vowel. Some faces' anchors put the second mark into the first (the looped Thai face sets a
    // tone mark inside sara ii, mai han akat and the ring of sara am); such a mark is lifted until it
    // clears the one below it. Marks that a face stacks well never touch, and stay where it puts them.
    void StackMarks(const hb_glyph_info_t* info, hb_glyph_position_t* pos, unsigned count)
    {
        hb_face_t* hbFace = hb_font_get_face(font);
        const hb_position_t gap = std::max<hb_position_t>(
            64, static_cast<hb_position_t>(std::lround(face->size->metrics.x_ppem * 0.05 * 64)));
        hb_position_t pen = 0;
        std::size_t clusterStart = 0;
        marks.clear();
        for (unsigned g = 0; g < count; ++g)
        {
            if (g > 0 && info[g].cluster != info[clusterStart].cluster)
            {
                clusterStart = g;
                marks.clear();
            }
            const bool mark =
                pos[g].x_advance == 0 && hb_ot_layout_get_glyph_class(hbFace, info[g].codepoint) !=
                                             HB_OT_LAYOUT_GLYPH_CLASS_BASE_GLYPH;
            hb_glyph_extents_t e;
            if (mark && Extents(info[g].codepoint, e) && e.width > 0 && e.height < 0)
            {
                MarkBox box{pen + pos[g].x_offset + e.x_bearing,
                            pen + pos[g].x_offset + e.x_bearing + e.width,
                            pos[g].y_offset + e.y_bearing + e.height, pos[g].y_offset + e.y_bearing};
                if (box.bottom > 0)
                {
                    for (const MarkBox& below : marks)
                        if (box.x0 < below.x1 && below.x0 < box.x1 && box.bottom < below.top &&
                            below.bottom < box.top)
                        {
                            const hb_position_t lift = below.top + gap - box.bottom;
                            pos[g].y_offset += lift;
                            box.bottom += lift;
                            box.top += lift;
                        }
                    marks.push_back(box);
                }
            }
            pen += pos[g].x_advance;
        }
    }

    // A glyph's advance as the hinter leaves it, taken from its outline unhinted. The interpreter FreeType
    // hints with by default moves no point sideways in the fonts that do not ask it to (the hinting of a size
    // would need its programs run first, some 90 us a size, and a label's layout measures at a size it is
    // not drawn in): their advance is the outline's, rounded to a whole pixel. A glyph FreeType cannot load
    // unhinted is asked of the hinter.
    hb_position_t Advance(hb_codepoint_t glyph)
    {
        if (auto it = advances.find(glyph); it != advances.end()) return it->second;
        const hb_position_t advance =
            FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING) == 0
                ? static_cast<hb_position_t>((face->glyph->metrics.horiAdvance + 32) & -64)
                : hb_font_get_glyph_h_advance(font, glyph);
        if (advances.size() >= kKeptAdvances) advances.clear();
        advances.emplace(glyph, advance);
        return advance;
    }
    static void Advances(hb_font_t*, void* data, unsigned count, const hb_codepoint_t* glyph,
                         unsigned glyphStride, hb_position_t* advance, unsigned advanceStride, void*)
    {
        auto* shaper = static_cast<Shaper*>(data);
        for (unsigned i = 0; i < count; ++i)
        {
            *advance = shaper->Advance(*glyph);
            glyph =
                reinterpret_cast<const hb_codepoint_t*>(reinterpret_cast<const char*>(glyph) + glyphStride);
            advance = reinterpret_cast<hb_position_t*>(reinterpret_cast<char*>(advance) + advanceStride);
        }
    }
    // Whether the face's advances can be taken unhinted: a TrueType outline font of one master, hinted by
    // that interpreter; a font FreeType treats as tricky is hinted by its own rules, and a size with
    // bitmaps of its own takes their advances.
    bool AdvancesUnhinted() const
    {
        const char* format = FT_Get_Font_Format(face);
        return library->interpreterV40 && format && std::strcmp(format, "TrueType") == 0 &&
               FT_IS_SCALABLE(face) && FT_IS_SFNT(face) && !FT_IS_TRICKY(face) && !FT_HAS_FIXED_SIZES(face) &&
               !FT_HAS_MULTIPLE_MASTERS(face);
    }

    // A glyph's ink box, asked of the face once: FreeType runs the hinter for it, which costs more than
    // shaping the whole line.
    bool Extents(std::uint32_t glyph, hb_glyph_extents_t& out)
    {
        auto it = extents.find(glyph);
        if (it == extents.end())
        {
            if (extents.size() >= kKeptBitmaps) extents.clear();
            hb_glyph_extents_t e{};
            const bool known = hb_font_get_glyph_extents(font, glyph, &e) != 0;
            it = extents.emplace(glyph, std::make_pair(known, e)).first;
        }
        out = it->second.second;
        return it->second.first;
    }

    // The glyph's coverage, drawn on first use; null when the font cannot draw it. The pointer holds until
    // the next call.
    const GlyphBitmap* Render(std::uint32_t glyph)
    {
        if (auto it = bitmaps.find(glyph); it != bitmaps.end()) return &it->second;
        if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) != 0) return nullptr;
        FT_GlyphSlot slot = face->glyph;
        if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
            return nullptr;
        const FT_Bitmap& b = slot->bitmap;
        GlyphBitmap bitmap;
        bitmap.left = slot->bitmap_left;
        bitmap.top = slot->bitmap_top;
        bitmap.width = static_cast<int>(b.width);
        bitmap.height = static_cast<int>(b.rows);
        bitmap.alpha.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height, 0);
        for (int y = 0; y < bitmap.height; ++y)
        {
            const unsigned char* row = b.buffer + static_cast<std::ptrdiff_t>(y) * b.pitch;
            std::uint8_t* dst = bitmap.alpha.data() + static_cast<std::size_t>(y) * bitmap.width;
            for (int x = 0; x < bitmap.width; ++x)
                switch (b.pixel_mode)
                {
                case FT_PIXEL_MODE_GRAY:
                    dst[x] = b.num_grays == 256
                                 ? row[x]
                                 : static_cast<std::uint8_t>(row[x] * 255 / std::max(1, b.num_grays - 1));
                    break;
                case FT_PIXEL_MODE_MONO:
                    dst[x] = (row[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
                    break;
                case FT_PIXEL_MODE_BGRA:
                    dst[x] = row[x * 4 + 3];
                    break;
                default:
                    break;
                }
        }
        if (bitmaps.size() >= kKeptBitmaps) bitmaps.clear();
        return &bitmaps.emplace(glyph, std::move(bitmap)).first->second;
    }

    std::shared_ptr<FreeTypeLibrary> library;
    // The bytes and the face the font reads, held until it is gone.
    std::shared_ptr<const FontFile> file;
    FT_Face face = nullptr;       // the file's
    FT_Size size = nullptr;       // this font's size of it
    hb_font_t* font = nullptr;    // HarfBuzz's font over the hinted face: glyphs, ink boxes, points
    hb_font_t* shaping = nullptr; // what lines are shaped with: the same, with advances taken unhinted
    hb_buffer_t* buffer = nullptr;
    std::vector<hb_codepoint_t> codePoints;
    std::vector<std::uint32_t> bytes;
    std::vector<hb_script_t> scripts;
    struct MarkBox
    {
        hb_position_t x0, x1, bottom, top; // 26.6, y up from the baseline
    };
    std::vector<MarkBox> marks; // the upper marks of the cluster being stacked
    std::unordered_map<std::string, ShapedRun, TextHash, TextEqual> runs;
    std::unordered_map<std::uint32_t, GlyphBitmap> bitmaps;
    std::unordered_map<std::uint32_t, std::pair<bool, hb_glyph_extents_t>> extents;
    std::unordered_map<std::uint32_t, hb_position_t> advances;
    // Whether the face has each character below U+3000 (the alphabets, Thai and punctuation): 0 not asked
    // yet, 1 yes, 2 no.
    static constexpr char32_t kKnownGlyphs = 0x3000;
    std::array<std::atomic<std::uint8_t>, kKnownGlyphs> hasGlyph{};
};

Font::Font(Private, std::string path, int pixelSize)
    : m_path(std::move(path)), m_pixelSize(pixelSize), m_id(NextFontId())
{
}

Font::~Font()
{
    if (m_ttf) TTF_CloseFont(m_ttf);
}

std::shared_ptr<Font> Font::Load(const std::string& path, int pixelSize, std::string* error)
{
    // The interface's labels and the world's signs ask for sizes they share; a font of each would open
    // the face again and run the hinter's programs and every glyph's hinting a second time.
    static std::mutex mutex;
    static std::map<std::pair<std::string, int>, std::weak_ptr<Font>> loaded;
    std::lock_guard lock(mutex);
    auto key = std::make_pair(path, pixelSize);
    if (const auto it = loaded.find(key); it != loaded.end())
        if (auto font = it->second.lock()) return font;
    std::erase_if(loaded, [](const auto& entry) { return entry.second.expired(); });
    auto font = Open(path, pixelSize, error);
    if (font) loaded[std::move(key)] = font;
    return font;
}

std::shared_ptr<Font> Font::Open(const std::string& path, int pixelSize, std::string* error)
{
    if (pixelSize <= 0 || pixelSize > 4096)
    {
        if (error)
            *error = "font '" + path + "': pixel size " + std::to_string(pixelSize) + " is out of range";
        return nullptr;
    }
    auto shaper = std::make_unique<Shaper>();
    shaper->library = FreeTypeLibrary::Acquire(error);
    if (!shaper->library) return nullptr;
    {
        std::lock_guard lock(shaper->library->mutex);
        shaper->file = FontFile::Open(path);
        shaper->face = shaper->file ? shaper->file->Face(shaper->library) : nullptr;
        if (!shaper->face)
        {
            if (error) *error = "cannot open font '" + path + "': not a font file that FreeType reads";
            return nullptr;
        }
    }
    std::lock_guard lock(shaper->file->Mutex());
    FT_Face face = shaper->face;
    if (FT_New_Size(face, &shaper->size) != 0)
    {
        shaper->size = nullptr;
        if (error) *error = "font '" + path + "': no memory for a size of it";
        return nullptr;
    }
    FT_Activate_Size(shaper->size);
    if (FT_IS_SCALABLE(face))
    {
        if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(pixelSize) * 64, 0, 0) != 0)
        {
            if (error)
                *error = "font '" + path + "': cannot be set to " + std::to_string(pixelSize) + " pixels";
            return nullptr;
        }
    }
    else if (face->num_fixed_sizes > 0)
    {
        // A bitmap font: the strike nearest the size asked for.
        int best = 0;
        for (int i = 1; i < face->num_fixed_sizes; ++i)
            if (std::abs(face->available_sizes[i].height - pixelSize) <
                std::abs(face->available_sizes[best].height - pixelSize))
                best = i;
        FT_Select_Size(face, best);
    }
    auto font = std::make_shared<Font>(Private{}, path, pixelSize);
    if (FT_IS_SCALABLE(face))
    {
        // The line's metrics as SDL_ttf reckons them, so layouts keep their line heights.
        const FT_Fixed scale = face->size->metrics.y_scale;
        font->m_ascent = static_cast<float>(Ceil(FT_MulFix(face->ascender, scale)));
        font->m_descent = static_cast<float>(Ceil(FT_MulFix(face->descender, scale)));
        font->m_lineHeight = static_cast<float>(Ceil(FT_MulFix(face->height, scale)));
    }
    else
    {
        font->m_ascent = static_cast<float>(Ceil(face->size->metrics.ascender));
        font->m_descent = static_cast<float>(Ceil(face->size->metrics.descender));
        font->m_lineHeight = static_cast<float>(Ceil(face->size->metrics.height));
    }
    // Hinted glyphs, ink boxes and points, as the glyphs are drawn hinted.
    shaper->font = hb_ft_font_create(face, nullptr);
    hb_ft_font_set_load_flags(shaper->font, FT_LOAD_DEFAULT);
    // The font keeps its FreeType functions, scale and load flags; only the tables it shapes from are shared.
    if (FT_IS_SCALABLE(face) && face->face_index == 0)
        hb_font_set_face(shaper->font, shaper->file->ShapingFace(face));
    if (shaper->AdvancesUnhinted())
    {
        // Everything but the advances comes from the hinted font beneath, unscaled.
        static hb_font_funcs_t* funcs = []
        {
            hb_font_funcs_t* f = hb_font_funcs_create();
            hb_font_funcs_set_glyph_h_advances_func(f, &Shaper::Advances, nullptr, nullptr);
            hb_font_funcs_make_immutable(f);
            return f;
        }();
        shaper->shaping = hb_font_create_sub_font(shaper->font);
        hb_font_set_funcs(shaper->shaping, funcs, shaper.get(), nullptr);
    }
    else
        shaper->shaping = hb_font_reference(shaper->font);
    shaper->buffer = hb_buffer_create();
    if (!hb_buffer_allocation_successful(shaper->buffer))
    {
        if (error) *error = "font '" + path + "': no memory to shape text";
        return nullptr;
    }
    font->m_shaper = std::move(shaper);
    return font;
}

std::shared_ptr<Font> Font::Estimated(int pixelSize)
{
    pixelSize = std::max(pixelSize, 1);
    auto font = std::make_shared<Font>(Private{}, std::string(), pixelSize);
    font->m_lineHeight = std::ceil(pixelSize * 1.2f);
    font->m_ascent = std::ceil(pixelSize * 0.9f);
    font->m_descent = font->m_ascent - font->m_lineHeight;
    return font;
}

ShapedRun Font::Shape(std::string_view line) const
{
    if (!m_shaper)
    {
        ShapedRun run;
        const float half = m_pixelSize * 0.5f;
        for (std::size_t i = 0; i < line.size();)
        {
            ShapedGlyph g;
            g.cluster = static_cast<std::uint32_t>(i);
            g.glyph = engine::text::NextUtf8(line, i);
            g.x = static_cast<int>(std::floor(static_cast<float>(run.glyphs.size()) * half));
            run.glyphs.push_back(g);
        }
        run.width = static_cast<float>(run.glyphs.size()) * half;
        return run;
    }
    const auto lock = m_shaper->Use();
    return m_shaper->Run(line);
}

float Font::MeasureWidth(std::string_view line) const
{
    if (line.empty()) return 0;
    if (!m_shaper) return static_cast<float>(engine::text::CountUtf8(line)) * m_pixelSize * 0.5f;
    const auto lock = m_shaper->Use();
    return m_shaper->Run(line).width;
}

void Font::ForgetShapedRuns() const
{
    if (!m_shaper) return;
    const auto lock = m_shaper->Use();
    m_shaper->runs.clear();
}

bool Font::HasGlyph(char32_t codePoint) const
{
    if (!m_shaper) return true;
    // The alphabets' answers are kept: line breaking asks for every character of every candidate line.
    std::atomic<std::uint8_t>* known =
        codePoint < Shaper::kKnownGlyphs ? &m_shaper->hasGlyph[codePoint] : nullptr;
    if (known)
        if (const std::uint8_t k = known->load(std::memory_order_relaxed); k != 0) return k == 1;
    const auto lock = m_shaper->Use();
    const bool has = FT_Get_Char_Index(m_shaper->face, static_cast<FT_ULong>(codePoint)) != 0;
    if (known) known->store(has ? 1 : 2, std::memory_order_relaxed);
    return has;
}

bool Font::RenderGlyph(std::uint32_t glyph, GlyphBitmap& out) const
{
    if (!m_shaper) return false;
    const auto lock = m_shaper->Use();
    const GlyphBitmap* bitmap = m_shaper->Render(glyph);
    if (bitmap) out = *bitmap;
    return bitmap != nullptr;
}

SDL_Surface* Font::RenderWhite(std::string_view line, int* rowsAbove, int* columnsLeft) const
{
    if (rowsAbove) *rowsAbove = 0;
    if (columnsLeft) *columnsLeft = 0;
    if (!m_shaper || line.empty()) return nullptr;
    const auto lock = m_shaper->Use();
    const ShapedRun& run = m_shaper->Run(line);
    const int ascent = static_cast<int>(m_ascent);
    // The ink of every glyph, from the pen's start and the line's top. The bitmaps stay in the font's cache
    // while the lock is held, unless it fills up on the way: then they are drawn again.
    struct Placed
    {
        int left, top;
        std::uint32_t glyph;
    };
    std::vector<Placed> placed;
    placed.reserve(run.glyphs.size());
    int x0 = 0, y0 = 0, x1 = static_cast<int>(run.width), y1 = static_cast<int>(m_ascent - m_descent);
    for (const ShapedGlyph& g : run.glyphs)
    {
        const GlyphBitmap* b = m_shaper->Render(g.glyph);
        if (!b || b->width == 0 || b->height == 0) continue;
        const int left = g.x + b->left, top = ascent + g.y - b->top;
        placed.push_back({left, top, g.glyph});
        x0 = std::min(x0, left);
        y0 = std::min(y0, top);
        x1 = std::max(x1, left + b->width);
        y1 = std::max(y1, top + b->height);
    }
    const int w = std::max(1, x1 - x0), h = std::max(1, y1 - y0);
    // The coverage first, a byte a pixel: glyphs that overlap (a mark on its letter, kerned neighbours) cover
    // each other's pixels as two quads drawn one over the other would.
    thread_local std::vector<std::uint8_t> coverage;
    coverage.assign(static_cast<std::size_t>(w) * h, 0);
    for (const Placed& p : placed)
    {
        const GlyphBitmap* b = m_shaper->Render(p.glyph);
        if (!b) continue;
        const int left = p.left - x0, top = p.top - y0;
        for (int y = 0; y < b->height; ++y)
        {
            const std::uint8_t* src = b->alpha.data() + static_cast<std::size_t>(y) * b->width;
            std::uint8_t* dst = coverage.data() + static_cast<std::size_t>(top + y) * w + left;
            for (int x = 0; x < b->width; ++x)
            {
                const unsigned a = src[x], d = dst[x];
                dst[x] = static_cast<std::uint8_t>(d == 0 ? a : d + a - d * a / 255);
            }
        }
    }
    // Then white pixels with that alpha.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    const std::uint32_t white = SDL_MapRGBA(out->format, 255, 255, 255, 0);
    const int alphaShift = out->format->Ashift;
    for (int y = 0; y < h; ++y)
    {
        const std::uint8_t* src = coverage.data() + static_cast<std::size_t>(y) * w;
        auto* dst =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < w; ++x)
            dst[x] = white | (static_cast<std::uint32_t>(src[x]) << alphaShift);
    }
    if (rowsAbove) *rowsAbove = -y0;
    if (columnsLeft) *columnsLeft = -x0;
    return out;
}

_TTF_Font* Font::Native() const
{
    if (!m_shaper || m_ttfTried) return m_ttf;
    m_ttfTried = true;
    m_library = TtfLibrary::Acquire();
    if (m_library) m_ttf = TTF_OpenFont(m_path.c_str(), m_pixelSize);
    return m_ttf;
}

} // namespace engine::render
