// Where a line of text may break inside a word, for every language the game is written in.
#pragma once

#include <string_view>
#include <vector>

namespace engine::text
{

// A word (text without spaces) cut where a line may break inside it: between the characters of scripts
// written without spaces between words (Chinese and Japanese, keeping closing marks off a line's start and
// opening brackets off its end), between Thai words as libthai's dictionary finds them, and at zero-width
// spaces, which are dropped. A word with no such place comes back whole. The pieces refer into `word`.
std::vector<std::string_view> WordPieces(std::string_view word);

// A piece cut between its characters, for a word wider than a whole line: a mark stays on its letter, and a
// Thai vowel written before a consonant or after it stays with that consonant.
std::vector<std::string_view> CharacterPieces(std::string_view piece);

// Whether the code point is a combining mark, written on the character before it.
bool IsCombiningMark(char32_t c);

} // namespace engine::text
