// The one UTF-8 decoder: the bad byte sequences that the game's readers of text used to take each their own
// way, read by one rule, and told once per text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

using namespace engine::text;

namespace
{
constexpr char32_t R = kReplacementCharacter;

struct Case
{
    std::string bytes;
    std::u32string reads;    // what the decoder gives
    std::ptrdiff_t firstBad; // -1: the whole text is UTF-8
    const char* before;      // how one of the old readers took it
};

// Every bad-byte case the old readers were tested or written for: the label's and the glyph page's (a bad
// byte drawn as the Latin-1 letter of its value), the input field's (skipped), the table and binary string
// checks (refused at a byte), the Arabic fixer's (no range checks: overlong forms and surrogates went
// through), and the counters of the conversation, typewriter, link and format code (lengths from the lead
// byte alone).
const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"h\xC3\xA9llo", U"h\u00E9llo", -1, "all: good text"},
        {"\xF0\x9F\x98\x80!", U"\U0001F600!", -1, "typewriter: a four-byte emoji"},
        {"\xE0\xB8\x81\xE0\xB8\xB2", U"\u0E01\u0E32", -1, "Thai"},
        {"a\xFF"
         "b",
         {U'a', R, U'b'},
         1,
         "conversation: a stray byte of its own; label: drawn as y-diaeresis"},
        {"caf\xE9", {U'c', U'a', U'f', R}, 3, "tables: a Latin-1 text refused at byte 3"},
        {"caf\xE9 ok", {U'c', U'a', U'f', R, U' ', U'o', U'k'}, 3, "label: E9 took the two bytes after it"},
        {"x|caf\xC3|1", {U'x', U'|', U'c', U'a', U'f', R, U'|', U'1'}, 5, "tables: a cut sequence"},
        {"\x01\xFF", {U'\x01', R}, 1, "input field: skipped"},
        {"\xD9", {R}, 0, "Arabic fixer: a lone lead byte"},
        {"\xC3", {R}, 0, "label: a lead byte at the end drawn as A-tilde"},
        {"\xE0\xB8", {R}, 0, "label: a Thai letter cut short, one part"},
        {"\xE0\xB8"
         "A",
         {R, U'A'},
         0,
         "label: the cut letter took the A"},
        {"\xC3\x41", {R, U'A'}, 0, "Arabic fixer: one U+FFFD, then the A"},
        {"\x80\x80", {R, R}, 0, "link and format counters: no characters at all"},
        {"\xC0\xAF", {R, R}, 0, "Arabic fixer: an overlong slash taken as '/'"},
        {"\xE0\x80\x80", {R, R, R}, 0, "Arabic fixer: an overlong NUL"},
        {"\xED\xA0\x80 surrogate",
         {R, R, R, U' ', U's', U'u', U'r', U'r', U'o', U'g', U'a', U't', U'e'},
         0,
         "tables: a surrogate refused at byte 0"},
        {"\xED\xA0\xBD\xED\xB8\x80!",
         {R, R, R, R, R, R, U'!'},
         0,
         "typewriter: a UTF-16 pair kept as one step"},
        {"\xF4\x90\x80\x80", {R, R, R, R}, 0, "input field: past U+10FFFF, skipped"},
        {"\xF5\x80", {R, R}, 0, "binary strings: F5 never begins a character"},
        {"\xF8\x88\x80\x80\x80", {R, R, R, R, R}, 0, "typewriter: a five-byte form counted as three bytes"},
        {"\xF0\x9F\x98", {R}, 0, "an emoji cut short at the end"},
        {"\xF0\x9F\x98!", {R, U'!'}, 0, "an emoji cut short before a letter"},
    };
    return cases;
}
} // namespace

TEST(Engine_Utf8, EveryOldReadersBadBytesReadAsReplacementsOnePerLongestPart)
{
    for (const Case& c : Cases())
    {
        SCOPED_TRACE(c.before);
        std::size_t bad = 0;
        EXPECT_EQ(DecodeUtf8(c.bytes, &bad), c.reads);
        std::size_t replaced = 0;
        for (const char32_t ch : c.reads)
            replaced += ch == R;
        EXPECT_EQ(bad, replaced);
        EXPECT_EQ(CountInvalidUtf8(c.bytes), replaced);
        EXPECT_EQ(CountUtf8(c.bytes), c.reads.size());
        const std::optional<std::size_t> first = FirstInvalidUtf8(c.bytes);
        EXPECT_EQ(first ? static_cast<std::ptrdiff_t>(*first) : -1, c.firstBad);
        // Mending gives good UTF-8 that reads the same.
        const std::string mended = ValidUtf8(c.bytes);
        EXPECT_EQ(mended, EncodeUtf8(c.reads));
        EXPECT_FALSE(FirstInvalidUtf8(mended));
        // Walking back finds the same characters as walking forward, and the prefixes end on them.
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i < c.bytes.size();)
        {
            starts.push_back(i);
            NextUtf8(c.bytes, i);
        }
        std::size_t at = c.bytes.size();
        for (auto it = starts.rbegin(); it != starts.rend(); ++it)
        {
            at = PreviousUtf8(c.bytes, at);
            EXPECT_EQ(at, *it);
        }
        for (std::size_t n = 0; n < starts.size(); ++n)
            EXPECT_EQ(Utf8Prefix(c.bytes, n), starts[n]);
        EXPECT_EQ(Utf8Prefix(c.bytes, starts.size() + 3), c.bytes.size());
    }
}

TEST(Engine_Utf8, EncodingWritesEveryCharacterAndReplacesWhatIsNone)
{
    for (const char32_t c : {U'\x7F', U'\x80', U'\u07FF', U'\u0800', U'\uFFFF', U'\U00010000', U'\U0010FFFF'})
    {
        std::string bytes;
        AppendUtf8(bytes, c);
        EXPECT_EQ(DecodeUtf8(bytes), std::u32string(1, c));
    }
    for (const char32_t c : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}})
    {
        std::string bytes;
        AppendUtf8(bytes, c);
        EXPECT_EQ(bytes, "\xEF\xBF\xBD");
    }
}

TEST(Engine_Utf8, ABadTextIsCountedEveryTimeAndToldOnce)
{
    std::vector<std::string> warnings;
    const int hook = engine::Log::AddHook(
        [&](engine::LogLevel level, std::string_view message, std::string_view)
        {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
        });
    const std::size_t before = BadUtf8Seen();
    const std::string bad = "Level \xFF 3 \xC3";
    EXPECT_EQ(CheckUtf8(bad, "label 'Title'"), 2u);
    EXPECT_EQ(CheckUtf8(bad, "label 'Title'"), 2u);
    EXPECT_EQ(CheckUtf8("all good", "label 'Title'"), 0u);
    EXPECT_EQ(CheckUtf8("\x80 another", "label 'Other'"), 1u);
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(BadUtf8Seen() - before, 5u);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("label 'Title'"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("2 byte sequences"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("byte 6"), std::string::npos) << warnings[0];
    // The log shows the text as it is drawn, never its bad bytes.
    EXPECT_FALSE(FirstInvalidUtf8(warnings[0]));
    EXPECT_NE(warnings[1].find("label 'Other'"), std::string::npos) << warnings[1];
}
