// Where a line may break inside a word: Thai words from the dictionary, the characters of Japanese, and the
// cuts of a word too wide for its line that keep every mark on its letter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/LineBreak.h"

using namespace engine::text;

namespace
{
std::vector<std::string> Strings(const std::vector<std::string_view>& pieces)
{
    return {pieces.begin(), pieces.end()};
}
} // namespace

TEST(Engine_LineBreak, AWordBreaksWhereItsScriptLetsALineBreak)
{
    const struct
    {
        const char* what;
        std::string word;
        std::vector<std::string> pieces;
    } cases[] = {
        {"Latin stays whole", "Reinstalling", {"Reinstalling"}},
        {"Cyrillic stays whole", "Переустановка", {"Переустановка"}},
        // "Build your kingdom" and "No connection", as the tables write them: no break hint in them.
        {"Thai words", "สร้างอาณาจักรของคุณ", {"สร้าง", "อาณาจักร", "ของ", "คุณ"}},
        {"Thai words with marks", "ไม่มีการเชื่อมต่อ", {"ไม่", "มี", "การ", "เชื่อม", "ต่อ"}},
        {"digits hold on to the Thai letters either side", "ด่าน12ผ่านแล้ว", {"ด่าน12ผ่าน", "แล้ว"}},
        {"a zero-width space breaks and is dropped", "ab\u200Bcd\u00E9", {"ab", "cd\u00E9"}},
        {"a zero-width space between Thai words", "ตรวจสอบ\u200Bเครือข่าย", {"ตรวจสอบ", "เครือข่าย"}},
        // Japanese breaks between characters, but a small tsu, the long-vowel mark and a closing stop never
        // start a line, and an opening bracket never ends one.
        {"Japanese", "ネットワーク。", {"ネッ", "ト", "ワー", "ク。"}},
        {"Japanese brackets", "「再試行」", {"「再", "試", "行」"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Strings(WordPieces(c.word)), c.pieces) << c.what;
}

TEST(Engine_LineBreak, AWordTooWideForItsLineIsCutBetweenCharactersNeverInsideOne)
{
    const struct
    {
        const char* what;
        std::string piece;
        std::vector<std::string> characters;
    } cases[] = {
        {"a tone and an upper vowel stay on their consonant", "ที่นี้", {"ที่", "นี้"}},
        {"a vowel written before its consonant stays with it", "เกม", {"เก", "ม"}},
        {"sara am and sara a follow their consonant", "น้ำกะ", {"น้ำ", "กะ"}},
        {"a combining accent stays on its letter", "e\u0301a", {"e\u0301", "a"}},
        {"a bad byte is a character of its own",
         "a\xFF"
         "b",
         {"a", "\xFF", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Strings(CharacterPieces(c.piece)), c.characters) << c.what;
}
