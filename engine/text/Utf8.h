// The one UTF-8 decoder of the game: every caller that reads characters out of bytes goes through it, so
// that a bad byte reads the same in a label, a line break, an input field and a table check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::text
{

// What a bad byte sequence reads as.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Utf8Char
{
    char32_t codePoint = 0;   // kReplacementCharacter for a bad sequence
    std::uint32_t length = 0; // bytes taken, at least 1
    bool valid = true;
};

// The character that starts at byte `at` (< text.size()). A sequence that is not a character (a stray
// continuation byte, a lead byte cut short or followed by a byte that cannot continue it, an overlong form,
// a surrogate, a value past U+10FFFF, the bytes C0, C1 and F5 to FF) reads as one U+FFFD for each of its
// longest parts that could have begun a character, as the Unicode standard and web browsers replace them.
Utf8Char DecodeUtf8(std::string_view text, std::size_t at);

// Reads the character at `at` and moves `at` past it; `bad`, when given, counts the replaced sequences.
inline char32_t NextUtf8(std::string_view text, std::size_t& at, std::size_t* bad = nullptr)
{
    // Most of what labels hold is ASCII, read here without a call: text is measured again and again as lines
    // are broken.
    if (static_cast<unsigned char>(text[at]) < 0x80) return static_cast<unsigned char>(text[at++]);
    const Utf8Char c = DecodeUtf8(text, at);
    at += c.length;
    if (!c.valid && bad) ++*bad;
    return c.codePoint;
}

// Where the character that ends at byte `at` begins (0 at the start), by the same reading as NextUtf8.
std::size_t PreviousUtf8(std::string_view text, std::size_t at);

// Characters in the text, each bad sequence counting as the one U+FFFD it reads as.
std::size_t CountUtf8(std::string_view text);
// The byte where `count` characters end (the text's size when it has fewer).
std::size_t Utf8Prefix(std::string_view text, std::size_t count);
// The byte of the first bad sequence, none when the whole text is UTF-8.
std::optional<std::size_t> FirstInvalidUtf8(std::string_view text);
// How many sequences of the text read as U+FFFD.
std::size_t CountInvalidUtf8(std::string_view text);

// Appends the character's UTF-8 bytes; a surrogate or a value past U+10FFFF is written as U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);
std::u32string DecodeUtf8(std::string_view text, std::size_t* bad = nullptr);
std::string EncodeUtf8(std::u32string_view text);
// The text with each bad sequence replaced by U+FFFD (the text itself when it has none).
std::string ValidUtf8(std::string_view text, std::size_t* bad = nullptr);

// Counts the bad sequences of a text that is about to be shown or used, and logs them as a warning naming
// `where`, the first bad byte and the start of the text, once per text: a label drawn every frame says so
// once. Returns the count.
std::size_t CheckUtf8(std::string_view text, std::string_view where);
// How many bad sequences CheckUtf8 has counted since start, logged or not.
std::size_t BadUtf8Seen();

} // namespace engine::text
