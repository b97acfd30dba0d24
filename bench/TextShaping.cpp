// What a laid-out line of a label costs, and what drawing a line's picture costs, on the game's own longer
// texts in five languages at a dialog's size. Only what every build of the text code has is called (a label's
// Layout, a font's RenderWhite), so that the same file built against an older tree times the older code
// beside this one: bench/text-before-after.sh does that and runs the two in turns.
//
// A line is laid out "fresh" as when its label is first shown (the fonts forget the lines they shaped), and
// "again" as when a label lays out a text it had before. p50 and p99 are over the lines' own times.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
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

const std::string& FontOf(const std::string& language)
{
    static const std::map<std::string, std::string> fonts = {{"English", kRegular},
                                                             {"Russian", kRegular},
                                                             {"Thai", kThai},
                                                             {"Japanese", kJapanese},
                                                             {"Korean", kKorean}};
    return fonts.at(language);
}

// Lines shaped earlier are dropped where the fonts keep them; code that keeps none has nothing to drop.
template <typename F> void Forget(const F& font)
{
    if constexpr (requires { font.ForgetShapedRuns(); }) font.ForgetShapedRuns();
}

double Percentile(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

void BM_LineLayout(benchmark::State& state, const std::string& language, bool fresh)
{
    Engine engine;
    ui::FontLibrary::Register("Regular", kRegular);
    ui::FontLibrary::Register("BenchJapanese", kJapanese);
    ui::FontLibrary::Register("BenchKorean", kKorean);
    ui::FontLibrary::Register("BenchThai", kThai);
    ui::FontLibrary::SetFallbacks({"Regular", "BenchJapanese", "BenchKorean", "BenchThai"});
    const std::vector<std::string> texts = Paragraphs(language);
    GameObject* go = ui::CreateUIObject("Label");
    auto& label = go->AddComponent<ui::Text>();
    label.richText = false;
    label.font = FontOf(language);
    std::vector<render::FontPtr> chain;
    for (const std::string& name : {FontOf(language), kRegular, kJapanese, kKorean, kThai})
        chain.push_back(ui::FontLibrary::Get(name, kSize));
    std::vector<double> perLine; // microseconds a line, one sample a paragraph laid out
    std::size_t lines = 0;
    for (auto _ : state)
        for (const std::string& text : texts)
        {
            if (fresh)
                for (const render::FontPtr& font : chain)
                    Forget(*font);
            label.text = text;
            const auto start = std::chrono::steady_clock::now();
            const auto out = label.Layout(kSize, kWrap);
            const auto took = std::chrono::steady_clock::now() - start;
            benchmark::DoNotOptimize(out.data());
            lines += out.size();
            perLine.push_back(std::chrono::duration<double, std::micro>(took).count() /
                              static_cast<double>(std::max<std::size_t>(1, out.size())));
        }
    state.counters["p50_us"] = Percentile(perLine, 0.50);
    state.counters["p99_us"] = Percentile(perLine, 0.99);
    state.counters["lines"] = // in all the paragraphs
        static_cast<double>(lines * texts.size()) /
        static_cast<double>(std::max<std::size_t>(1, perLine.size()));
    ui::FontLibrary::Clear();
}

// A line's picture on a texture cache miss.
void BM_LinePicture(benchmark::State& state, const std::string& language)
{
    const auto font = render::Font::Load(FontOf(language), kSize);
    const std::string paragraph = Paragraphs(language).at(1);
    const std::string line = paragraph.substr(0, text::Utf8Prefix(paragraph, 36));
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
        benchmark::RegisterBenchmark(("LineLayout/fresh/" + l).c_str(), BM_LineLayout, l, true)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("LineLayout/again/" + l).c_str(), BM_LineLayout, l, false)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const char* language : {"English", "Thai"})
        benchmark::RegisterBenchmark(("LinePicture/" + std::string(language)).c_str(), BM_LinePicture,
                                     std::string(language))
            ->Unit(benchmark::kMicrosecond);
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
