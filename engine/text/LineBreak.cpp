// Break places inside words: the no-space scripts' rules, Thai words from libthai's dictionary, zero-width
// spaces, and the cuts between characters that keep a mark on its letter.
#include "engine/text/LineBreak.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <hb.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace engine::text
{

namespace
{
constexpr char32_t ZeroWidthSpace = 0x200B;

// Scripts written without spaces between words, where a line may break between any two characters.
bool BreaksAnywhere(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}
// Marks that never start a line: closing brackets and stops, the long-vowel mark, small kana.
bool NoBreakBefore(char32_t c)
{
    static constexpr std::u32string_view marks =
        U"!),.:;?]}%\u00BB\u2019\u201D\u2026\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u301F"
        U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u30A1\u30A3\u30A5\u30A7\u30A9"
        U"\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u30FB\u30FC\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B"
        U"\uFF1F\uFF5E";
    return marks.find(c) != std::u32string_view::npos;
}
// Marks that never end a line: opening brackets.
bool NoBreakAfter(char32_t c)
{
    static constexpr std::u32string_view marks =
        U"([{\u00AB\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\uFF08";
    return marks.find(c) != std::u32string_view::npos;
}

bool Thai(char32_t c)
{
    return c >= 0x0E01 && c <= 0x0E5B;
}
// Thai vowels and signs written after (or on) the consonant they follow, and the vowels written before it.
bool ThaiJoinsBefore(char32_t c)
{
    return c == 0x0E30 || (c >= 0x0E31 && c <= 0x0E3A) || c == 0x0E45 || (c >= 0x0E47 && c <= 0x0E4E);
}
bool ThaiJoinsAfter(char32_t c)
{
    return c >= 0x0E40 && c <= 0x0E44;
}

// libthai's word breaker, one per thread (it keeps state while it works), with its dictionary loaded on the
// first Thai text. Null when the dictionary cannot be read: Thai then breaks only where the text says.
ThBrk* ThaiBreaker()
{
    struct Deleter
    {
        void operator()(ThBrk* b) const { th_brk_delete(b); }
    };
    thread_local std::unique_ptr<ThBrk, Deleter> breaker;
    thread_local bool tried = false;
    if (!tried)
    {
        tried = true;
        breaker.reset(th_brk_new(nullptr));
        if (!breaker)
            Log::Warning("libthai's word dictionary cannot be read: Thai lines break only at spaces");
    }
    return breaker.get();
}

// Byte offsets inside `word` where a Thai word begins after another, for the Thai letters from `begin`.
void ThaiWordStarts(std::string_view word, std::size_t begin, std::size_t end, std::vector<std::size_t>& out)
{
    ThBrk* breaker = ThaiBreaker();
    if (!breaker) return;
    std::wstring letters;
    std::vector<std::size_t> at;
    for (std::size_t i = begin; i < end;)
    {
        at.push_back(i);
        letters.push_back(static_cast<wchar_t>(NextUtf8(word, i)));
    }
    std::vector<int> breaks(letters.size() + 1);
    const int found = th_brk_wc_find_breaks(breaker, reinterpret_cast<const thwchar_t*>(letters.c_str()),
                                            breaks.data(), breaks.size());
    for (int k = 0; k < found; ++k)
        if (breaks[k] > 0 && static_cast<std::size_t>(breaks[k]) < at.size()) out.push_back(at[breaks[k]]);
}
} // namespace

bool IsCombiningMark(char32_t c)
{
    if (c < 0x300) return false;
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c))
    {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        return true;
    default:
        return false;
    }
}

std::vector<std::string_view> WordPieces(std::string_view word)
{
    std::vector<std::string_view> pieces;
    bool plain = true;
    for (const char c : word)
        plain = plain && static_cast<unsigned char>(c) < 0x80;
    if (plain)
    {
        pieces.push_back(word);
        return pieces;
    }
    // The Thai runs' word starts first, then one walk over the word puts every break in order.
    std::vector<std::size_t> thaiStarts;
    for (std::size_t i = 0; i < word.size();)
    {
        const std::size_t at = i;
        if (!Thai(NextUtf8(word, i))) continue;
        std::size_t end = i;
        for (std::size_t next = end; next < word.size() && Thai(NextUtf8(word, next));)
            end = next;
        ThaiWordStarts(word, at, end, thaiStarts);
        i = end;
    }
    std::size_t start = 0, nextThai = 0;
    char32_t previous = 0;
    for (std::size_t i = 0; i < word.size();)
    {
        const std::size_t at = i;
        const char32_t c = NextUtf8(word, i);
        if (c == ZeroWidthSpace)
        {
            if (at > start) pieces.push_back(word.substr(start, at - start));
            start = i;
            previous = 0;
            continue;
        }
        const bool thaiWord = nextThai < thaiStarts.size() && thaiStarts[nextThai] == at;
        if (thaiWord) ++nextThai;
        if (at > start && previous &&
            (thaiWord || ((BreaksAnywhere(c) || BreaksAnywhere(previous)) && !NoBreakBefore(c) &&
                          !NoBreakAfter(previous))))
        {
            pieces.push_back(word.substr(start, at - start));
            start = at;
        }
        previous = c;
    }
    if (word.size() > start) pieces.push_back(word.substr(start));
    return pieces;
}

std::vector<std::string_view> CharacterPieces(std::string_view piece)
{
    std::vector<std::string_view> out;
    std::size_t start = 0;
    char32_t previous = 0;
    for (std::size_t i = 0; i < piece.size();)
    {
        const std::size_t at = i;
        const char32_t c = NextUtf8(piece, i);
        const bool joins = IsCombiningMark(c) || (Thai(c) && ThaiJoinsBefore(c)) ||
                           (Thai(previous) && ThaiJoinsAfter(previous));
        if (at > start && !joins)
        {
            out.push_back(piece.substr(start, at - start));
            start = at;
        }
        previous = c;
    }
    if (piece.size() > start) out.push_back(piece.substr(start));
    return out;
}

} // namespace engine::text
