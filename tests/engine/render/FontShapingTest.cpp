// Shaped runs: the glyphs and advances HarfBuzz gives, cut into runs of one script, on whole pixels; the
// line metrics SDL_ttf gave before; a line's picture holding all of its glyphs' ink.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>
#include <freetype/freetype.h>
#include <hb-ft.h>
#include <hb.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Font.h"

using namespace engine::render;

namespace
{
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const std::string kThai = "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf";
const std::string kLoopedThai = "/usr/share/fonts/truetype/noto/NotoLoopedThai-Bold.ttf";
const std::string kCjk = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
const std::string kKorean = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";
const std::string kArabic = "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf";

struct Reference
{
    std::vector<std::uint32_t> glyphs;
    std::vector<hb_position_t> origins; // 26.6 pixels from the run's start
    hb_position_t advance = 0;
    hb_position_t unkerned = 0; // the glyphs' own advances added up
};

// HarfBuzz itself, on a face of its own: the pieces shaped one after another in the script given.
Reference HarfBuzz(const std::string& path, int size,
                   const std::vector<std::pair<std::string, hb_script_t>>& pieces,
                   int loadFlags = FT_LOAD_DEFAULT)
{
    Reference ref;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, path.c_str(), 0, &face) != 0) return ref;
    FT_Set_Char_Size(face, 0, size * 64, 0, 0);
    hb_font_t* font = hb_ft_font_create(face, nullptr);
    hb_ft_font_set_load_flags(font, loadFlags);
    for (const auto& [text, script] : pieces)
    {
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_utf8(buffer, text.c_str(), -1, 0, -1);
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, script);
        hb_shape(font, buffer, nullptr, 0);
        unsigned n = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &n);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &n);
        for (unsigned i = 0; i < n; ++i)
        {
            ref.glyphs.push_back(info[i].codepoint);
            ref.origins.push_back(ref.advance + pos[i].x_offset);
            ref.advance += pos[i].x_advance;
            ref.unkerned += hb_font_get_glyph_h_advance(font, info[i].codepoint);
        }
        hb_buffer_destroy(buffer);
    }
    hb_font_destroy(font);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return ref;
}

int Pixels(hb_position_t v)
{
    return static_cast<int>((v + 32) >> 6);
}

bool Have(std::initializer_list<const std::string*> paths)
{
    for (const std::string* p : paths)
        if (!std::filesystem::exists(*p)) return false;
    return true;
}
} // namespace

TEST(Engine_FontShaping, AShapedRunHasHarfBuzzsGlyphsAndAdvancesOnWholePixels)
{
    if (!Have({&kDejaVu, &kThai, &kCjk, &kKorean})) GTEST_SKIP() << "the fonts are not installed";
    const struct
    {
        const char* what;
        const std::string* path;
        int size;
        std::string text;
        std::vector<std::pair<std::string, hb_script_t>> pieces; // as HarfBuzz is given them
        bool kerned;
    } cases[] = {
        {"Latin, kerned", &kDejaVu, 36, "AVATAR Level 5", {{"AVATAR Level 5", HB_SCRIPT_LATIN}}, true},
        {"Latin, small", &kDejaVu, 11, "Tap to play", {{"Tap to play", HB_SCRIPT_LATIN}}, false},
        {"Cyrillic", &kDejaVu, 30, "Уровень 12", {{"Уровень 12", HB_SCRIPT_CYRILLIC}}, false},
        {"Thai marks on their letters", &kThai, 40, "ที่น้ำด่าน", {{"ที่น้ำด่าน", HB_SCRIPT_THAI}}, false},
        {"Japanese", &kCjk, 32, "レベル「再試行」", {{"レベル「再試行」", HB_SCRIPT_KATAKANA}}, false},
        {"Korean", &kKorean, 28, "레벨 5 시작", {{"레벨 5 시작", HB_SCRIPT_HANGUL}}, false},
        // Two scripts are two runs; the space and the digits go with the run they stand in.
        {"Latin then Thai",
         &kThai,
         40,
         "Level 5 ด่าน",
         {{"Level 5 ", HB_SCRIPT_LATIN}, {"ด่าน", HB_SCRIPT_THAI}},
         false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const auto font = Font::Load(*c.path, c.size);
        ASSERT_NE(font, nullptr);
        const ShapedRun run = font->Shape(c.text);
        const Reference ref = HarfBuzz(*c.path, c.size, c.pieces);
        ASSERT_EQ(run.glyphs.size(), ref.glyphs.size());
        for (std::size_t i = 0; i < run.glyphs.size(); ++i)
        {
            EXPECT_EQ(run.glyphs[i].glyph, ref.glyphs[i]) << "glyph " << i;
            EXPECT_EQ(run.glyphs[i].x, Pixels(ref.origins[i])) << "glyph " << i;
        }
        EXPECT_EQ(run.width, Pixels(ref.advance));
        EXPECT_EQ(font->MeasureWidth(c.text), run.width);
        if (c.kerned)
        {
            EXPECT_LT(ref.advance, ref.unkerned) << "the pairs close up";
        }
        // Clusters are the bytes where each glyph's characters begin, in order.
        for (std::size_t i = 1; i < run.glyphs.size(); ++i)
            EXPECT_LE(run.glyphs[i - 1].cluster, run.glyphs[i].cluster);
        EXPECT_LT(run.glyphs.back().cluster, c.text.size());
    }
}

TEST(Engine_FontShaping, BadBytesAreShapedAsReplacementCharacters)
{
    if (!Have({&kDejaVu})) GTEST_SKIP() << "the fonts are not installed";
    const auto font = Font::Load(kDejaVu, 24);
    const ShapedRun bad = font->Shape("a\xFF"
                                      "b");
    const ShapedRun good = font->Shape("a\uFFFDb");
    ASSERT_EQ(bad.glyphs.size(), 3u);
    ASSERT_EQ(good.glyphs.size(), 3u);
    EXPECT_EQ(bad.glyphs[1].glyph, good.glyphs[1].glyph);
    EXPECT_EQ(bad.glyphs[1].cluster, 1u);
    EXPECT_EQ(bad.glyphs[2].cluster, 2u);
    EXPECT_EQ(bad.width, good.width);
}

// Lines keep the heights and baselines they had when SDL_ttf laid them out.
TEST(Engine_FontShaping, LineMetricsAndGlyphCoverageAreSdlTtfs)
{
    const std::vector<const std::string*> fonts = {&kDejaVu, &kDejaVuBold, &kLoopedThai,
                                                   &kCjk,    &kKorean,     &kArabic};
    for (const std::string* path : fonts)
    {
        if (!std::filesystem::exists(*path)) continue;
        for (const int size : {9, 24, 36, 80})
        {
            SCOPED_TRACE(*path + " at " + std::to_string(size));
            const auto font = Font::Load(*path, size);
            ASSERT_NE(font, nullptr);
            TTF_Font* ttf = font->Native();
            ASSERT_NE(ttf, nullptr);
            EXPECT_EQ(font->Ascent(), TTF_FontAscent(ttf));
            EXPECT_EQ(font->LineHeight(), TTF_FontLineSkip(ttf));
            for (const char32_t c : {U'A', U'\u0E01', U'\u30EC', U'\uB808', U'\u0628', U'\U0001F600'})
                EXPECT_EQ(font->HasGlyph(c), TTF_GlyphIsProvided32(ttf, static_cast<Uint32>(c)) != 0);
        }
    }
}

TEST(Engine_FontShaping, ALinesPictureHoldsTheInkThatReachesBackPastThePen)
{
    if (!Have({&kDejaVu})) GTEST_SKIP() << "the fonts are not installed";
    const auto font = Font::Load(kDejaVu, 40);
    int above = 0, left = 0;
    SDL_Surface* line = font->RenderWhite("jump", &above, &left);
    ASSERT_NE(line, nullptr);
    GlyphBitmap j;
    ASSERT_TRUE(font->RenderGlyph(font->Shape("jump").glyphs[0].glyph, j));
    // The j's tail hangs left of the pen: the picture starts there, and says how far.
    ASSERT_LT(j.left, 0);
    EXPECT_EQ(left, -j.left);
    EXPECT_EQ(above, 0);
    int firstColumnInk = 0;
    for (int y = 0; y < line->h; ++y)
        firstColumnInk += static_cast<const std::uint8_t*>(line->pixels)[y * line->pitch + 3] > 0;
    EXPECT_GT(firstColumnInk, 0);
    EXPECT_GE(line->w, static_cast<int>(font->MeasureWidth("jump")) + left);
    // As tall as SDL_ttf's lines were: the font's ascent and descent.
    EXPECT_EQ(line->h, TTF_FontHeight(font->Native()));
    SDL_FreeSurface(line);
}

namespace
{
// How many mappings of the process are of `path` (its text, data and read-only parts each count).
int MappingsOf(const std::string& path)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    int count = 0;
    while (std::getline(maps, line))
        if (line.size() >= path.size() && line.compare(line.size() - path.size(), path.size(), path) == 0)
            ++count;
    return count;
}
} // namespace

// A label in twenty sizes held twenty copies of its font in memory; the sizes read one, and each still shapes
// as HarfBuzz does on a face of its own after the others are gone.
TEST(Engine_FontShaping, EverySizeOfAFontReadsOneCopyOfItsFile)
{
    if (!Have({&kDejaVuBold}) || !std::filesystem::exists("/proc/self/maps"))
        GTEST_SKIP() << "the font or the process's maps are not there";
    const int before = MappingsOf(kDejaVuBold);
    std::vector<FontPtr> sizes;
    for (const int size : {12, 18, 24, 36, 48, 60})
        sizes.push_back(Font::Load(kDejaVuBold, size));
    for (const FontPtr& font : sizes)
        ASSERT_NE(font, nullptr);
    EXPECT_LE(MappingsOf(kDejaVuBold), before + 1);
    const std::string text = "AVATAR Level 5";
    sizes.erase(sizes.begin(), sizes.begin() + 3);
    const Reference ref = HarfBuzz(kDejaVuBold, 36, {{text, HB_SCRIPT_LATIN}});
    EXPECT_EQ(sizes[0]->Shape(text).width, Pixels(ref.advance));
    sizes.clear();
    EXPECT_EQ(MappingsOf(kDejaVuBold), before) << "the last size let the file go";
    const auto again = Font::Load(kDejaVuBold, 36);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Shape(text).width, Pixels(ref.advance));
    GlyphBitmap a;
    EXPECT_TRUE(again->RenderGlyph(again->Shape("A").glyphs[0].glyph, a));
    EXPECT_GT(a.width, 0);
}

// The interface and the world asking for one file at one size get one font (its face opened and hinted
// once); another size or file is a font of its own, a font let go by all is opened afresh, and a file that
// is no font is refused each time it is asked for.
TEST(Engine_FontShaping, AFileAtASizeIsOneFontWhileItIsHeld)
{
    if (!Have({&kDejaVu, &kDejaVuBold})) GTEST_SKIP() << "the fonts are not installed";
    FontPtr bold = Font::Load(kDejaVuBold, 20);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(Font::Load(kDejaVuBold, 20), bold);
    EXPECT_NE(Font::Load(kDejaVuBold, 21), bold);
    EXPECT_NE(Font::Load(kDejaVu, 20), bold);
    const float width = bold->MeasureWidth("Level 30");
    const std::uint32_t id = bold->Id();
    bold.reset();
    const FontPtr again = Font::Load(kDejaVuBold, 20);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->Id(), id);
    EXPECT_EQ(again->MeasureWidth("Level 30"), width);

    const std::string notAFont = (std::filesystem::temp_directory_path() / "quindle-not-a-font.ttf").string();
    std::ofstream(notAFont) << "no font";
    for (int asked = 0; asked < 2; ++asked)
    {
        std::string error;
        EXPECT_EQ(Font::Load(notAFont, 20, &error), nullptr);
        EXPECT_NE(error.find(notAFont), std::string::npos) << error;
    }
    std::filesystem::remove(notAFont);
}

// The sizes of a file shape with one HarfBuzz face between them, and each with the hinted advances of its
// own FreeType face: every size, opened beside the others, gives the glyphs, the pen positions and the width
// HarfBuzz gives on a face of its own at that size, where unhinted advances would give other widths.
TEST(Engine_FontShaping, EverySizeSharingItsFilesShapingFaceKeepsItsOwnHintedAdvances)
{
    if (!Have({&kDejaVu, &kDejaVuBold, &kLoopedThai})) GTEST_SKIP() << "the fonts are not installed";
    const struct
    {
        const std::string* path;
        std::string text;
        hb_script_t script;
    } cases[] = {
        {&kDejaVuBold, "AVATAR Wave, fjord office 0123456789 +100 x3", HB_SCRIPT_LATIN},
        {&kDejaVu, "Tap to play: Welcome back! Level 30", HB_SCRIPT_LATIN},
        {&kDejaVuBold, "Уровень пройден! Ещё", HB_SCRIPT_CYRILLIC},
        {&kLoopedThai, "ที่น้ำด่านผ่านแล้ว", HB_SCRIPT_THAI},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::vector<FontPtr> open;
        int hintingMatters = 0;
        for (int size = 3; size <= 90; size += size < 30 ? 1 : 7)
        {
            SCOPED_TRACE("size " + std::to_string(size));
            open.push_back(Font::Load(*c.path, size));
            ASSERT_NE(open.back(), nullptr);
            const ShapedRun run = open.back()->Shape(c.text);
            const Reference ref = HarfBuzz(*c.path, size, {{c.text, c.script}});
            ASSERT_EQ(run.glyphs.size(), ref.glyphs.size());
            for (std::size_t i = 0; i < run.glyphs.size(); ++i)
            {
                EXPECT_EQ(run.glyphs[i].glyph, ref.glyphs[i]) << "glyph " << i;
                EXPECT_EQ(run.glyphs[i].x, Pixels(ref.origins[i])) << "glyph " << i;
            }
            EXPECT_EQ(run.width, Pixels(ref.advance));
            if (Pixels(HarfBuzz(*c.path, size, {{c.text, c.script}}, FT_LOAD_NO_HINTING).advance) !=
                run.width)
                ++hintingMatters;
        }
        EXPECT_GT(hintingMatters, 0) << "the comparison would not see unhinted advances";
        // Sizes shaped again after the others have gone, and a size opened again, shape the same.
        const ShapedRun before = open[10]->Shape(c.text);
        open.erase(open.begin(), open.begin() + 10);
        open.resize(1);
        open[0]->ForgetShapedRuns();
        const ShapedRun after = open[0]->Shape(c.text);
        ASSERT_EQ(after.glyphs.size(), before.glyphs.size());
        for (std::size_t i = 0; i < after.glyphs.size(); ++i)
            EXPECT_EQ(after.glyphs[i].x, before.glyphs[i].x) << "glyph " << i;
        EXPECT_EQ(after.width, before.width);
        open.clear();
        const FontPtr again = Font::Load(*c.path, 13);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->Shape(c.text).width, Pixels(HarfBuzz(*c.path, 13, {{c.text, c.script}}).advance));
    }
}

namespace
{
// Characters the font maps, every `step`-th, grouped by script (marks left out: a mark alone is drawn as it
// is here and on a dotted circle by HarfBuzz's default), each group with the script a line of it is
// shaped in.
std::vector<std::pair<std::string, hb_script_t>> MappedText(const std::string& path, std::size_t wanted)
{
    std::vector<std::pair<std::string, hb_script_t>> groups;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, path.c_str(), 0, &face) != 0) return groups;
    std::vector<FT_ULong> mapped;
    FT_UInt index = 0;
    for (FT_ULong c = FT_Get_First_Char(face, &index); index != 0; c = FT_Get_Next_Char(face, c, &index))
        mapped.push_back(c);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    const std::size_t step = std::max<std::size_t>(1, mapped.size() / wanted);
    for (std::size_t i = 0; i < mapped.size(); i += step)
    {
        const auto c = static_cast<hb_codepoint_t>(mapped[i]);
        const hb_unicode_general_category_t category = hb_unicode_general_category(unicode, c);
        if (c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0xad || (c >= 0xd800 && c < 0xe000) ||
            category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
            category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
            category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK ||
            category == HB_UNICODE_GENERAL_CATEGORY_FORMAT)
            continue;
        hb_script_t script = hb_unicode_script(unicode, c);
        if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_UNKNOWN) script = HB_SCRIPT_LATIN;
        if (script == HB_SCRIPT_INHERITED) continue;
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.second == script; });
        if (group == groups.end()) group = groups.insert(groups.end(), {std::string(), script});
        char bytes[4];
        const int n = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        const int lead[] = {0, 0, 0xc0, 0xe0, 0xf0};
        for (int k = n - 1; k > 0; --k)
            bytes[k] = static_cast<char>(0x80 | ((c >> (6 * (n - 1 - k))) & 0x3f));
        bytes[0] = static_cast<char>(n == 1 ? c : lead[n] | (c >> (6 * (n - 1))));
        group->first.append(bytes, static_cast<std::size_t>(n));
    }
    return groups;
}
// The glyphs' advances from their outlines unhinted, each rounded to a whole pixel, added up (26.6).
hb_position_t UnhintedRounded(const std::string& path, int size, const std::vector<std::uint32_t>& glyphs)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, path.c_str(), 0, &face) != 0) return -1;
    FT_Set_Char_Size(face, 0, size * 64, 0, 0);
    hb_position_t sum = 0;
    for (const std::uint32_t g : glyphs)
        if (FT_Load_Glyph(face, g, FT_LOAD_NO_HINTING) == 0)
            sum += static_cast<hb_position_t>((face->glyph->metrics.horiAdvance + 32) & -64);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return sum;
}
} // namespace

// A line is measured at sizes it is never drawn in (a label's layout size on a screen smaller than the
// layout): the advances are taken from the outlines unhinted, rounded to whole pixels, without running the
// hinter's programs for the size. They are the hinted advances, glyph for glyph, in every font the game
// draws with, at every size from the smallest to the largest label's.
TEST(Engine_FontShaping, AdvancesTakenUnhintedAreTheHintedOnesInEveryFontAtEverySize)
{
    const std::string* fonts[] = {&kDejaVu, &kDejaVuBold, &kLoopedThai, &kThai, &kCjk, &kKorean, &kArabic};
    int compared = 0;
    for (const std::string* path : fonts)
    {
        if (!std::filesystem::exists(*path)) continue;
        SCOPED_TRACE(*path);
        const auto groups = MappedText(*path, 200);
        ASSERT_FALSE(groups.empty());
        for (int size = 1; size <= 120; size += size < 40 ? 1 : 8)
        {
            SCOPED_TRACE("size " + std::to_string(size));
            const FontPtr font = Font::Load(*path, size);
            ASSERT_NE(font, nullptr);
            for (const auto& [text, script] : groups)
            {
                const ShapedRun run = font->Shape(text);
                const Reference ref = HarfBuzz(*path, size, {{text, script}});
                ASSERT_EQ(run.glyphs.size(), ref.glyphs.size());
                for (std::size_t i = 0; i < run.glyphs.size(); ++i)
                {
                    ASSERT_EQ(run.glyphs[i].glyph, ref.glyphs[i]) << "glyph " << i;
                    ASSERT_EQ(run.glyphs[i].x, Pixels(ref.origins[i])) << "glyph " << i << " in " << text;
                }
                ASSERT_EQ(run.width, Pixels(ref.advance));
                compared += static_cast<int>(run.glyphs.size());
            }
        }
    }
    EXPECT_GT(compared, 50000);
}

// The older interpreter, which an environment may still ask FreeType for, moves points sideways and reads the
// widths a font keeps for each size: there the advances are the hinter's, as it gives them.
TEST(Engine_FontShaping, UnderTheOlderHinterTheAdvancesAreTheHintersOwn)
{
    if (!Have({&kDejaVuBold})) GTEST_SKIP() << "the font is not installed";
    if (!std::getenv("QUINDLE_TEST_OLDER_HINTER"))
    {
        // FreeType takes the interpreter asked for when it starts: the case runs in a process of its own.
        char self[4096] = {};
        ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
        const std::string command =
            std::string("QUINDLE_TEST_OLDER_HINTER=1 "
                        "FREETYPE_PROPERTIES=truetype:interpreter-version=35 '") +
            self + "' --gtest_filter=" + ::testing::UnitTest::GetInstance()->current_test_suite()->name() +
            "." + ::testing::UnitTest::GetInstance()->current_test_info()->name() + " > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << "run " << command << " to see why";
        return;
    }
    const std::string text = "AVATAR Wave, fjord office 0123456789 +100 x3 Welcome back! Level complete";
    int moved = 0;
    for (int size = 6; size <= 48; ++size)
    {
        SCOPED_TRACE("size " + std::to_string(size));
        const FontPtr font = Font::Load(kDejaVuBold, size);
        ASSERT_NE(font, nullptr);
        const ShapedRun run = font->Shape(text);
        const Reference ref = HarfBuzz(kDejaVuBold, size, {{text, HB_SCRIPT_LATIN}});
        ASSERT_EQ(run.glyphs.size(), ref.glyphs.size());
        for (std::size_t i = 0; i < run.glyphs.size(); ++i)
            ASSERT_EQ(run.glyphs[i].x, Pixels(ref.origins[i])) << "glyph " << i;
        EXPECT_EQ(run.width, Pixels(ref.advance));
        if (ref.unkerned != UnhintedRounded(kDejaVuBold, size, ref.glyphs)) ++moved;
    }
    EXPECT_GT(moved, 0) << "the older hinter left every advance as the outlines give it";
}

namespace
{
// The glyph's coverage as FreeType draws it hinted on a face of its own at the size.
GlyphBitmap AloneDrawn(const std::string& path, int size, std::uint32_t glyph)
{
    GlyphBitmap out;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, path.c_str(), 0, &face) != 0) return out;
    FT_Set_Char_Size(face, 0, size * 64, 0, 0);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) == 0 &&
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0)
    {
        const FT_Bitmap& b = face->glyph->bitmap;
        out.left = face->glyph->bitmap_left;
        out.top = face->glyph->bitmap_top;
        out.width = static_cast<int>(b.width);
        out.height = static_cast<int>(b.rows);
        for (unsigned y = 0; y < b.rows; ++y)
            out.alpha.insert(out.alpha.end(), b.buffer + y * b.pitch, b.buffer + y * b.pitch + b.width);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return out;
}
} // namespace

// The sizes of a file are sizes of one FreeType face: each, used in turn with the others, in any order,
// after some are gone and with sizes opened later, has the line metrics, the glyphs and the marks of its
// own, as a face opened for that size alone draws them.
TEST(Engine_FontShaping, SizesOfOneFaceUsedInTurnDrawAsFacesOfTheirOwn)
{
    if (!Have({&kDejaVuBold, &kLoopedThai})) GTEST_SKIP() << "the fonts are not installed";
    for (const auto& [fontPath, fontText] : {std::pair{&kDejaVuBold, std::string("Welcome back! x3")},
                                             std::pair{&kLoopedThai, std::string("ที่น้ำด่าน")}})
    {
        // Named apart for the lambda below: clang 14 does not capture structured bindings.
        const std::string* const path = fontPath;
        const std::string& text = fontText;
        SCOPED_TRACE(*path);
        std::vector<FontPtr> sizes;
        for (const int size : {9, 17, 23, 34, 46, 68})
            sizes.push_back(Font::Load(*path, size));
        auto check = [&](const FontPtr& font)
        {
            SCOPED_TRACE("size " + std::to_string(font->PixelSize()));
            // SDL_ttf reads the same size through a face of its own.
            TTF_Font* ttf = font->Native();
            ASSERT_NE(ttf, nullptr);
            EXPECT_EQ(font->Ascent(), TTF_FontAscent(ttf));
            EXPECT_EQ(font->LineHeight(), TTF_FontLineSkip(ttf));
            const ShapedRun run = font->Shape(text);
            const Reference ref = HarfBuzz(*path, font->PixelSize(),
                                           {{text, path == &kLoopedThai ? HB_SCRIPT_THAI : HB_SCRIPT_LATIN}});
            ASSERT_EQ(run.glyphs.size(), ref.glyphs.size());
            for (std::size_t i = 0; i < run.glyphs.size(); ++i)
            {
                EXPECT_EQ(run.glyphs[i].x, Pixels(ref.origins[i])) << "glyph " << i;
                GlyphBitmap drawn;
                const bool inked = font->RenderGlyph(run.glyphs[i].glyph, drawn);
                const GlyphBitmap own = AloneDrawn(*path, font->PixelSize(), run.glyphs[i].glyph);
                EXPECT_TRUE(inked);
                EXPECT_EQ(drawn.left, own.left) << "glyph " << i;
                EXPECT_EQ(drawn.top, own.top) << "glyph " << i;
                EXPECT_EQ(drawn.width, own.width) << "glyph " << i;
                EXPECT_EQ(drawn.alpha, own.alpha) << "glyph " << i;
            }
        };
        // Every size after every other, then in the other order.
        for (const FontPtr& font : sizes)
            check(font);
        sizes.erase(sizes.begin() + 1);
        sizes.push_back(Font::Load(*path, 40));
        for (auto it = sizes.rbegin(); it != sizes.rend(); ++it)
        {
            (*it)->ForgetShapedRuns();
            check(*it);
        }
    }
}
