// Line breaking measured with the fixed-width estimate (8 px a code point at size 16).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

using namespace engine::render;

namespace
{

// The line ranges are byte offsets, so `text` must be the same string the layout was built from.
// With any other string the pieces are wrong, or `substr` throws when `begin` lies past its end.
std::vector<std::string> Lines(const TextLayout& layout, std::string_view text)
{
    std::vector<std::string> out;
    for (const auto& line : layout.Lines())
        out.emplace_back(text.substr(line.begin, line.length));
    return out;
}

struct WrapCase
{
    const char* name;
    std::string text;
    // In pixels; 0 turns wrapping off, so only newlines break.
    float wrap;
    std::vector<std::string> lines;
};

TEST(Engine_TextLayout, BreaksAtNewlinesSpacesAndInsideLongWords)
{
    // Eleven characters at 8 px make "hello world" 88 px wide: a wrap of 88 keeps it whole, and 87
    // sends the second word to the next line.
    const auto font = Font::Estimated(16);
    const std::vector<WrapCase> cases = {
        {"no wrap keeps one line", "hello world", 0, {"hello world"}},
        {"fits exactly", "hello world", 88, {"hello world"}},
        {"breaks at the space", "hello world", 87, {"hello", "world"}},
        {"greedy fill", "a bb ccc dd e", 48, {"a bb", "ccc dd", "e"}},
        {"newlines always break", "one\ntwo\n\nthree", 0, {"one", "two", "", "three"}},
        {"carriage returns dropped", "one\r\ntwo", 0, {"one", "two"}},
        {"trailing newline adds an empty line", "end\n", 0, {"end", ""}},
        {"long word is cut", "abcdefghij", 32, {"abcd", "efgh", "ij"}},
        {"long word after a short one", "ab cdefghij", 32, {"ab", "cdef", "ghij"}},
        {"spaces at the break are dropped", "ab     cd", 24, {"ab", "cd"}},
        {"narrower than one letter still advances", "abc", 2, {"a", "b", "c"}},
        {"multi-byte code points stay whole",
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
         16,
         {"\xc3\xa9\xc3\xa9", "\xc3\xa9\xc3\xa9"}},
        {"leading indent kept", "  ab", 0, {"  ab"}},
        {"Thai breaks between its words", "สร้างอาณาจักรของคุณ", 64, {"สร้าง", "อาณาจักร", "ของคุณ"}},
        {"a Thai word wider than the line is cut between letters, marks kept on them",
         "อาณาจักร",
         24,
         {"อา", "ณา", "จัก", "ร"}},
    };
    for (const auto& c : cases)
    {
        TextLayout layout;
        layout.Build(*font, c.text, c.wrap);
        EXPECT_EQ(Lines(layout, c.text), c.lines) << c.name;
        for (const auto& line : layout.Lines())
        {
            // A wrap of 0 sets no limit to compare with. `length` counts bytes, so the second test
            // passes over one- and two-letter lines: at a wrap of 2 a lone 8 px letter has to
            // overflow, or the layout could not advance.
            if (c.wrap > 0 && line.length > 2)
            {
                EXPECT_LE(line.width, c.wrap) << c.name;
            }
        }
    }
}

TEST(Engine_TextLayout, SizeCountsWidestLineAndSpacedAdvance)
{
    const auto font = Font::Estimated(10); // 5 px a code point, 12 px a line
    TextLayout layout;
    layout.Build(*font, "ab\nabcd\nabc", 0, 1.5f);
    // The widest line is "abcd", 4 × 5 px.
    EXPECT_FLOAT_EQ(layout.Width(), 20);
    EXPECT_FLOAT_EQ(layout.LineAdvance(), 18);
    // Spacing of 1.5 stretches the 12 px line to an 18 px advance, which counts only between
    // lines: three lines take 12 + 2 × 18 = 48 px.
    EXPECT_FLOAT_EQ(layout.Height(), 12 + 18 * 2);

    // Built again on the same layout, so the three earlier lines must go. Empty text gives no line
    // at all, unlike the empty line after a trailing newline.
    layout.Build(*font, "", 0);
    EXPECT_TRUE(layout.Lines().empty());
    EXPECT_FLOAT_EQ(layout.Height(), 0);
}

TEST(Engine_TextLayout, RealFontWrapMatchesItsOwnMeasure)
{
    std::string error;
    const auto font = Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 18, &error);
    ASSERT_TRUE(font) << error;
    EXPECT_TRUE(font->HasRealMetrics());
    // Proportional: an "i" is narrower than an "m".
    EXPECT_LT(font->MeasureWidth("iiii"), font->MeasureWidth("mmmm"));
    const std::string text = "The quick brown fox jumps over the lazy dog";
    // The wrap equals the width of the first three words, so they stay together only if the layout
    // adds up widths as `MeasureWidth` does.
    const float wrap = font->MeasureWidth("The quick brown");
    TextLayout layout;
    layout.Build(*font, text, wrap);
    // Stops the test here if too few lines came out, as `front()` below needs at least one.
    ASSERT_GE(layout.Lines().size(), 3u);
    EXPECT_EQ(Lines(layout, text).front(), "The quick brown");
    // Each width must match its own text measured alone, so a space dropped at the break may not
    // be counted.
    for (const auto& line : layout.Lines())
        EXPECT_FLOAT_EQ(line.width,
                        font->MeasureWidth(std::string_view(text).substr(line.begin, line.length)));
}

} // namespace
