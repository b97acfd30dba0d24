// What a laid-out line of a label costs: the shaped layout (HarfBuzz runs, Thai words from libthai) beside
// the layout as it was before it (each piece measured through SDL_ttf, Thai words cut between letters), on
// the same paragraphs of the game's own texts in five languages; and what drawing a line's picture costs,
// from the shaped glyphs beside SDL_ttf's own rendering.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Font.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

using namespace engine;

namespace
{
const std::string kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kJapanese = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
const std::string kKorean = "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf";
const std::string kThai = "/usr/share/fonts/truetype/noto/NotoLoopedThai-Bold.ttf";
constexpr int kSize = 36;
constexpr float kWrap = 440; // a dialog's message box

// A few of the game's longer texts (a guide's tip, the no-network and offline dialogs, the start-up failure
// panel) in one language, one paragraph each.
std::vector<std::string> Paragraphs(const std::string& language)
{
    std::vector<std::string> out;
    const std::pair<const char*, const char*> wanted[] = {
        {"guides", "59604"}, {"ui", "50014"}, {"boosts", "56011"}, {"startup", "51002"}, {"ui", "50001"}};
    for (const auto& [area, id] : wanted)
    {
        std::ifstream in(std::string(QUINDLE_SOURCE_DIR) + "/content/texts/" + area + "/" + language +
                         ".txt");
        for (std::string line; std::getline(in, line);)
            if (line.rfind(std::string(id) + "|", 0) == 0)
            {
                // A line break in the table becomes a space: one paragraph to wrap.
                std::string text;
                const std::string cell = line.substr(line.find('|') + 1);
                for (std::size_t i = 0; i < cell.size(); ++i)
                    if (cell.compare(i, 2, "\\n") == 0)
                    {
                        text += ' ';
                        ++i;
                    }
                    else
                        text += cell[i];
                out.push_back(text);
            }
    }
    return out;
}

std::string FirstCharacters(const std::string& text, std::size_t count)
{
    return text.substr(0, text::Utf8Prefix(text, count));
}

const std::string& FontOf(const std::string& language)
{
    static const std::map<std::string, std::string> fonts = {{"English", kRegular},
                                                             {"Russian", kRegular},
                                                             {"Thai", kThai},
                                                             {"Japanese", kJapanese},
                                                             {"Korean", kKorean}};
    return fonts.at(language);
}

// The layout before shaping, as it stood: word pieces measured whole through SDL_ttf, a fallback font for a
// character the label's font lacks, a Thai word too wide for the line cut between its letters.
namespace before
{
struct Fonts
{
    explicit Fonts(const std::string& primary)
    {
        TTF_Init();
        paths = {primary};
        for (const std::string* p : {&kRegular, &kJapanese, &kKorean, &kThai})
            if (*p != primary) paths.push_back(*p);
        for (const std::string& p : paths)
            fonts.push_back(TTF_OpenFont(p.c_str(), kSize));
    }
    ~Fonts()
    {
        for (TTF_Font* f : fonts)
            TTF_CloseFont(f);
        TTF_Quit();
    }
    static char32_t Next(std::string_view text, std::size_t& i)
    {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        if (extra == 0 || i + extra >= text.size())
        {
            ++i;
            return b;
        }
        char32_t cp = b & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += extra + 1;
        return cp;
    }
    std::size_t FontFor(char32_t c) const
    {
        if (c <= 0x20 || TTF_GlyphIsProvided32(fonts[0], c)) return 0;
        for (std::size_t k = 1; k < fonts.size(); ++k)
            if (TTF_GlyphIsProvided32(fonts[k], c)) return k;
        return 0;
    }
    float Width(std::size_t font, std::string_view text) const
    {
        thread_local std::string buffer;
        buffer.assign(text);
        int w = 0, h = 0;
        TTF_SizeUTF8(fonts[font], buffer.c_str(), &w, &h);
        return static_cast<float>(w);
    }
    float Measure(std::string_view text) const
    {
        float width = 0;
        std::size_t start = 0, font = 0;
        for (std::size_t i = 0; i < text.size();)
        {
            const std::size_t at = i;
            const std::size_t f = FontFor(Next(text, i));
            if (f != font && at > start)
            {
                width += Width(font, text.substr(start, at - start));
                start = at;
            }
            font = f;
        }
        if (text.size() > start) width += Width(font, text.substr(start));
        return width;
    }
    std::vector<std::string> paths;
    std::vector<TTF_Font*> fonts;
};

bool BreaksAnywhere(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}
std::vector<std::string_view> BreakPieces(std::string_view word)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    char32_t previous = 0;
    for (std::size_t i = 0; i < word.size();)
    {
        const std::size_t at = i;
        const char32_t c = Fonts::Next(word, i);
        if (c == 0x200B)
        {
            if (at > start) pieces.push_back(word.substr(start, at - start));
            start = i;
            previous = 0;
            continue;
        }
        if (at > start && previous && (BreaksAnywhere(c) || BreaksAnywhere(previous)))
        {
            pieces.push_back(word.substr(start, at - start));
            start = at;
        }
        previous = c;
    }
    if (word.size() > start) pieces.push_back(word.substr(start));
    return pieces;
}
std::vector<std::string_view> ThaiClusters(std::string_view word)
{
    const auto letter = [](char32_t c) { return c >= 0x0E01 && c <= 0x0E5B; };
    const auto joinsBefore = [](char32_t c)
    { return c == 0x0E30 || (c >= 0x0E31 && c <= 0x0E3A) || c == 0x0E45 || (c >= 0x0E47 && c <= 0x0E4E); };
    std::vector<std::string_view> clusters;
    std::size_t start = 0;
    char32_t previous = 0;
    for (std::size_t i = 0; i < word.size();)
    {
        const std::size_t at = i;
        const char32_t c = Fonts::Next(word, i);
        if (at > start && letter(c) && letter(previous) && !joinsBefore(c) &&
            !(previous >= 0x0E40 && previous <= 0x0E44))
        {
            clusters.push_back(word.substr(start, at - start));
            start = at;
        }
        previous = c;
    }
    if (word.size() > start) clusters.push_back(word.substr(start));
    return clusters;
}

// The lines' texts and widths.
std::vector<std::pair<std::string, float>> Layout(const Fonts& fonts, const std::string& text, float wrap)
{
    std::vector<std::pair<std::string, float>> lines(1);
    auto place = [&](std::string_view word, bool leadingSpace)
    {
        auto& line = lines.back();
        std::string piece(leadingSpace && !line.first.empty() ? 1 : 0, ' ');
        piece.append(word);
        const float candidate = fonts.Measure(line.first + piece);
        if (!line.first.empty() && candidate > wrap + 0.5f)
        {
            lines.emplace_back(std::string(word), fonts.Measure(word));
            return;
        }
        line.first += piece;
        line.second = candidate;
    };
    std::size_t i = 0;
    bool space = false;
    while (i < text.size())
    {
        if (text[i] == ' ')
        {
            space = true;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ')
            ++j;
        bool leading = space;
        for (std::string_view piece : BreakPieces(std::string_view(text).substr(i, j - i)))
        {
            if (static_cast<unsigned char>(piece.front()) >= 0x80 && fonts.Measure(piece) > wrap)
                for (std::string_view cluster : ThaiClusters(piece))
                {
                    place(cluster, leading);
                    leading = false;
                }
            else
                place(piece, leading);
            leading = false;
        }
        space = false;
        i = j;
    }
    // The runs' own widths, per font, as the old layout measured them once more at the end.
    for (auto& [line, width] : lines)
        width = fonts.Measure(line);
    return lines;
}
} // namespace before

void Fallbacks()
{
    ui::FontLibrary::Register("Regular", kRegular);
    ui::FontLibrary::Register("BenchJapanese", kJapanese);
    ui::FontLibrary::Register("BenchKorean", kKorean);
    ui::FontLibrary::Register("BenchThai", kThai);
    ui::FontLibrary::SetFallbacks({"Regular", "BenchJapanese", "BenchKorean", "BenchThai"});
}

void CountLines(benchmark::State& state, std::size_t lines, std::size_t paragraphs)
{
    // Time per line laid out: the counter is inverted into seconds a line.
    state.counters["line"] =
        benchmark::Counter(static_cast<double>(lines) / static_cast<double>(paragraphs),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["lines"] = static_cast<double>(lines) / static_cast<double>(paragraphs);
}

void BM_LineLayoutBefore(benchmark::State& state, const std::string& language)
{
    const std::vector<std::string> texts = Paragraphs(language);
    before::Fonts fonts(FontOf(language));
    std::size_t lines = 0, laid = 0;
    for (auto _ : state)
        for (const std::string& text : texts)
        {
            const auto out = before::Layout(fonts, text, kWrap);
            benchmark::DoNotOptimize(out.data());
            lines += out.size();
            ++laid;
        }
    CountLines(state, lines, laid / std::max<std::size_t>(1, texts.size()));
}

void BM_LineLayoutShaped(benchmark::State& state, const std::string& language)
{
    Engine engine;
    Fallbacks();
    const std::vector<std::string> texts = Paragraphs(language);
    GameObject* go = ui::CreateUIObject("Label");
    auto& label = go->AddComponent<ui::Text>();
    label.richText = false;
    label.font = FontOf(language);
    // Every line is shaped afresh, as when a label is first shown: the fonts forget what they shaped.
    std::vector<render::FontPtr> chain;
    for (const std::string& name : {FontOf(language), kRegular, kJapanese, kKorean, kThai})
        chain.push_back(ui::FontLibrary::Get(name, kSize));
    std::size_t lines = 0, laid = 0;
    for (auto _ : state)
        for (const std::string& text : texts)
        {
            for (const render::FontPtr& font : chain)
                font->ForgetShapedRuns();
            label.text = text;
            const auto out = label.Layout(kSize, kWrap);
            benchmark::DoNotOptimize(out.data());
            lines += out.size();
            ++laid;
        }
    CountLines(state, lines, laid / std::max<std::size_t>(1, texts.size()));
    ui::FontLibrary::Clear();
}

// A line's picture on a texture cache miss.
void BM_LinePictureBefore(benchmark::State& state, const std::string& language)
{
    TTF_Init();
    TTF_Font* font = TTF_OpenFont(FontOf(language).c_str(), kSize);
    const std::string line = FirstCharacters(Paragraphs(language).at(1), 36);
    for (auto _ : state)
    {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        benchmark::DoNotOptimize(s);
        SDL_FreeSurface(s);
    }
    TTF_CloseFont(font);
    TTF_Quit();
}

void BM_LinePictureShaped(benchmark::State& state, const std::string& language)
{
    const auto font = render::Font::Load(FontOf(language), kSize);
    const std::string line = FirstCharacters(Paragraphs(language).at(1), 36);
    for (auto _ : state)
    {
        SDL_Surface* s = font->RenderWhite(line);
        benchmark::DoNotOptimize(s);
        SDL_FreeSurface(s);
    }
}

void Register()
{
    for (const char* language : {"English", "Russian", "Thai", "Japanese", "Korean"})
    {
        const std::string l = language;
        benchmark::RegisterBenchmark(("LineLayout/before/" + l).c_str(), BM_LineLayoutBefore, l)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("LineLayout/shaped/" + l).c_str(), BM_LineLayoutShaped, l)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const char* language : {"English", "Thai"})
    {
        const std::string l = language;
        benchmark::RegisterBenchmark(("LinePicture/before/" + l).c_str(), BM_LinePictureBefore, l)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("LinePicture/shaped/" + l).c_str(), BM_LinePictureShaped, l)
            ->Unit(benchmark::kMicrosecond);
    }
}
} // namespace

int main(int argc, char** argv)
{
    Register();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
