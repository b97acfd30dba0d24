// Text layout across fonts and scripts: characters a font lacks come from the fallbacks, lines break between
// the characters of Japanese (never before a closing mark) and between the words of Thai.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

using namespace engine;
using namespace engine::ui;

namespace
{
const std::string kCjk = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
const std::string kThai = "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf";

class Engine_Text : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FontLibrary::Register("TestCjk", kCjk);
        FontLibrary::Register("TestThai", kThai);
        previous = FontLibrary::Fallbacks();
        FontLibrary::SetFallbacks({"Regular", "TestCjk", "TestThai"});
    }
    void TearDown() override { FontLibrary::SetFallbacks(previous); }

    Text& Label(const std::string& value, const std::string& font = "Regular",
                FontStyle style = FontStyle::Normal)
    {
        GameObject* go = CreateUIObject("Label");
        auto& t = go->AddComponent<Text>();
        t.text = value;
        t.font = font;
        t.fontStyle = style;
        return t;
    }
    static std::string LineText(const Text::Line& line)
    {
        std::string out;
        for (const auto& run : line.runs)
            out += run.text;
        return out;
    }
    static std::vector<std::pair<std::string, std::string>> Runs(const Text::Line& line)
    {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& run : line.runs)
            out.emplace_back(run.text, run.font);
        return out;
    }

    Engine engine;
    std::vector<std::string> previous;
};
} // namespace

TEST_F(Engine_Text, CharactersTheFontLacksComeFromTheFirstFallbackThatHasThem)
{
    using R = std::vector<std::pair<std::string, std::string>>;
    // An English label with a Japanese word, and a Japanese label with digits and a Latin name.
    const auto english = Label("Level 5 \u30EC\u30D9\u30EB").Layout(40, 0);
    ASSERT_EQ(english.size(), 1u);
    EXPECT_EQ(Runs(english[0]), (R{{"Level 5 ", ""}, {"\u30EC\u30D9\u30EB", "TestCjk"}}));
    const auto japanese = Label("\u30EC\u30D9\u30EB 12 Quindle", "TestCjk").Layout(40, 0);
    EXPECT_EQ(Runs(japanese[0]),
              (R{{"\u30EC\u30D9\u30EB ", ""}, {"12", "Regular"}, {" ", ""}, {"Quindle", "Regular"}}));
    // A bold label takes the bold face for what its own font lacks.
    const auto bold = Label("\u0E14\u0E48\u0E32\u0E19 1", "TestThai", FontStyle::Bold).Layout(40, 0);
    EXPECT_EQ(Runs(bold[0]), (R{{"\u0E14\u0E48\u0E32\u0E19 ", ""}, {"1", "Bold"}}));
    // Runs follow each other by their measured widths, and the line is as wide as they are together.
    const auto& runs = japanese[0].runs;
    for (std::size_t i = 1; i < runs.size(); ++i)
        EXPECT_GT(runs[i].x, runs[i - 1].x);
    EXPECT_NEAR(japanese[0].width,
                runs.back().x + FontLibrary::Get(runs.back().font, 40)->MeasureWidth(runs.back().text),
                0.01f);
    // Text the label's font draws alone stays one run in that font.
    EXPECT_EQ(Runs(Label("Play On").Layout(40, 0)[0]), (R{{"Play On", ""}}));
}

TEST_F(Engine_Text, JapaneseBreaksBetweenCharactersButNeverBeforeAStopOrAfterAnOpeningBracket)
{
    // "Check the network, then try again." with a quoted word; narrow enough for several lines.
    Text& label = Label("\u30CD\u30C3\u30C8\u30EF\u30FC\u30AF\u3092\u78BA\u8A8D\u3057\u3066\u3001\u300C\u518D"
                        "\u8A66\u884C\u300D\u3092\u62BC\u3057\u3066\u304F\u3060\u3055\u3044\u3002",
                        "TestCjk");
    const auto lines = label.Layout(40, 200);
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    for (const auto& line : lines)
    {
        const std::string text = LineText(line);
        EXPECT_LE(line.width, 200.5f) << text;
        for (const char* closing : {"\u3001", "\u3002", "\u300D", "\u30FC", "\u30C3"})
            EXPECT_NE(text.rfind(closing, 0), 0u) << "a line starts with a closing mark: " << text;
        EXPECT_FALSE(text.size() >= 3 && text.compare(text.size() - 3, 3, "\u300C") == 0)
            << "a line ends with an opening bracket: " << text;
        joined += text;
    }
    EXPECT_EQ(joined, label.text) << "nothing lost or added at the breaks";
    // Latin words still break only at spaces.
    const auto latin = Label("Reinstalling restores").Layout(40, 200);
    ASSERT_EQ(latin.size(), 2u);
    EXPECT_EQ(LineText(latin[0]), "Reinstalling");
}

TEST_F(Engine_Text, AZeroWidthSpaceIsWhereAThaiLineMayBreakAndIsNotDrawn)
{
    const std::string first = "\u0E15\u0E23\u0E27\u0E08\u0E2A\u0E2D\u0E1A";              // "check"
    const std::string second = "\u0E40\u0E04\u0E23\u0E37\u0E2D\u0E02\u0E48\u0E32\u0E22"; // "network"
    Text& label = Label(first + "\u200B" + second, "TestThai");
    const float one = label.Layout(40, 0)[0].width;
    const auto wrapped = label.Layout(40, one * 0.75f);
    ASSERT_EQ(wrapped.size(), 2u);
    EXPECT_EQ(LineText(wrapped[0]), first);
    EXPECT_EQ(LineText(wrapped[1]), second);
    EXPECT_EQ(LineText(label.Layout(40, 0)[0]), first + second);
}

TEST_F(Engine_Text, AThaiSentenceWrapsBetweenItsWordsAtEveryWidth)
{
    // The offline earnings' "Your factory kept working while you were away", as the tables write it (no break
    // hint in it), with its words marked: a line may end only between two of them.
    const std::string marked = "โรงงาน|ของ|คุณ|ทำงาน|ต่อ|ระหว่าง|ที่|คุณ|ไม่|อยู่";
    std::string sentence;
    std::vector<std::size_t> ends; // where each word ends in the sentence
    for (std::size_t at = 0; at <= marked.size();)
    {
        const std::size_t bar = std::min(marked.find('|', at), marked.size());
        sentence += marked.substr(at, bar - at);
        ends.push_back(sentence.size());
        at = bar + 1;
    }
    Text& label = Label(sentence, "TestThai");
    const float one = label.Layout(40, 0)[0].width;
    int wrapped = 0;
    for (float share = 0.95f; share > 0.2f; share -= 0.05f)
    {
        const auto lines = label.Layout(40, one * share);
        std::string joined;
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        {
            joined += LineText(lines[i]);
            EXPECT_NE(std::find(ends.begin(), ends.end(), joined.size()), ends.end())
                << "a word is cut at " << share << " of the line: " << joined << " | ...";
        }
        for (const auto& line : lines)
            EXPECT_LE(line.width, one * share + 0.5f) << LineText(line);
        joined += LineText(lines.back());
        EXPECT_EQ(joined, sentence);
        wrapped += lines.size() > 1;
    }
    EXPECT_GT(wrapped, 10);
}

TEST_F(Engine_Text, AThaiWordWiderThanItsLineBreaksBetweenItsLettersButNeverBeforeAMark)
{
    // "Swap two candies to line up three!" as the tables write it: no zero-width space in it.
    Text& label = Label("\u0E2A\u0E25\u0E31\u0E1A\u0E25\u0E39\u0E01\u0E2D\u0E21\u0E2A\u0E2D\u0E07\u0E40\u0E21"
                        "\u0E47\u0E14\u0E43\u0E2B\u0E49\u0E40\u0E23\u0E35\u0E22\u0E07\u0E01\u0E31\u0E19",
                        "TestThai");
    const float one = label.Layout(40, 0)[0].width;
    // Narrower than its longest word.
    const auto lines = label.Layout(40, one * 0.1f);
    ASSERT_GE(lines.size(), 8u);
    std::string joined;
    for (const auto& line : lines)
    {
        const std::string text = LineText(line);
        // U+0E31 (mai han-akat), U+0E35, U+0E39, U+0E47, U+0E49: marks that belong to the letter before them.
        for (const char* mark : {"\u0E31", "\u0E35", "\u0E39", "\u0E47", "\u0E49"})
            EXPECT_NE(text.rfind(mark, 0), 0u) << "a line starts with a mark: " << text;
        // U+0E40, U+0E43: vowels written before the letter they follow in speech.
        for (const char* lead : {"\u0E40", "\u0E43"})
            EXPECT_FALSE(text.size() >= 3 && text.compare(text.size() - 3, 3, lead) == 0)
                << "a line ends with a leading vowel: " << text;
        joined += text;
    }
    EXPECT_EQ(joined, label.text);
    // The text that fits stays whole.
    EXPECT_EQ(label.Layout(40, 0).size(), 1u);
}

TEST_F(Engine_Text, OnASmallScreenALineAsDrawnStaysInItsPreferredWidthAndItsRunsFollowEachOther)
{
    // A 36-unit label at a third of its size is drawn in 12-pixel glyphs, whose whole-pixel advances run
    // wider than a third of the 36-unit layout: the consent line of a 360-wide phone.
    Text& label =
        Label("I accept the <color=#2060ff>User Licence</color> and the <color=#ff2020>Privacy</color>");
    label.alignment = TextAnchor::MiddleCenter;
    auto& rt = *label.GetRectTransform();
    const float scale = 1.0f / 3;
    rt.SetLocalScale({scale, scale, 1});
    rt.SetSizeDelta({label.PreferredWidth(), 60});
    VertexHelper mesh;
    label.PopulateMesh(mesh);
    ASSERT_FALSE(mesh.vertices.empty());
    // Each colour is one run; a run's glyphs start no earlier than the run before it ends.
    std::vector<std::pair<float, float>> runs; // left and right of each run's glyphs, in order
    const Color* current = nullptr;
    for (const UIVertex& v : mesh.vertices)
    {
        if (!current || !(v.color == *current))
        {
            runs.emplace_back(v.position.x, v.position.x);
            current = &v.color;
        }
        runs.back().first = std::min(runs.back().first, v.position.x);
        runs.back().second = std::max(runs.back().second, v.position.x);
    }
    ASSERT_EQ(runs.size(), 4u);
    const float pixel = 1 / scale;
    for (std::size_t i = 1; i < runs.size(); ++i)
        EXPECT_GE(runs[i].first, runs[i - 1].second - 0.5f * pixel)
            << "run " << i << " lies over the one before";
    // The whole line lies inside the box fitted to its preferred width.
    const Rect box = rt.GetRect();
    EXPECT_GE(runs.front().first, box.x - pixel);
    EXPECT_LE(runs.back().second, box.xMax() + pixel);
    // Texts set side by side are as wide as they are drawn, so the gap between them stays.
    for (const char* words : {"I accept the", "and the", "of Quindle."})
    {
        Text& part = Label(words);
        auto& partRect = *part.GetRectTransform();
        partRect.SetLocalScale({scale, scale, 1});
        partRect.SetSizeDelta({part.PreferredWidth(), 60});
        VertexHelper drawn;
        part.PopulateMesh(drawn);
        float right = -1e9f;
        for (const UIVertex& v : drawn.vertices)
            right = std::max(right, v.position.x);
        EXPECT_LE(right, partRect.GetRect().xMax() + 0.25f * pixel) << words;
    }
}
