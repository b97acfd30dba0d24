// UTF-8 decoding with one rule for bad bytes: each longest part that could have begun a character reads as
// one U+FFFD, is counted, and is logged once for the text it was found in.
#include "engine/text/Utf8.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <mutex>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine::text
{

// `at` must lie inside the text, since the lead byte is read without a bounds check. The returned
// length is at least 1 even for a bad byte, and the loops in this file rely on that to move
// forward.
Utf8Char DecodeUtf8(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80) return {lead, 1, true};
    // The bytes that may follow the lead: the first one's range rules out overlong forms, surrogates and
    // values past U+10FFFF, so that a bad sequence is known at its first byte that cannot belong.
    std::uint32_t follow = 0;
    char32_t cp = 0;
    std::uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        follow = 1;
        cp = lead & 0x1F;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        follow = 2;
        cp = lead & 0x0F;
        // E0 followed by 80 to 9F would give a value below 0x800, which fits in two bytes, and ED
        // followed by A0 to BF would give D800 to DFFF, the surrogates.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        follow = 3;
        cp = lead & 0x07;
        // F0 90 starts at 0x10000, the first value that needs four bytes, and F4 8F ends at
        // 0x10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    }
    else
        return {kReplacementCharacter, 1, false};
    std::uint32_t length = 1;
    for (std::uint32_t k = 0; k < follow; ++k)
    {
        // `length` counts only the bytes accepted so far, so the byte that breaks a sequence is
        // left to be read as the next lead. E2 82 41 gives one U+FFFD of length 2, then 'A'.
        const std::size_t i = at + length;
        if (i >= text.size() || byte(i) < low || byte(i) > high)
            return {kReplacementCharacter, length, false};
        // Each following byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (byte(i) & 0x3F);
        ++length;
        // The narrowed range holds for the first following byte only; later ones may be anything
        // from 80 to BF.
        low = 0x80;
        high = 0xBF;
    }
    return {cp, length, true};
}

// Tries starts from four bytes back, the longest a sequence can be, and takes the first whose
// decoded length ends exactly at `at`. With 61 E2 82 AC and `at` 4, the start 0 gives length 1 and
// fails, and the start 1 gives length 3 and is returned.
std::size_t PreviousUtf8(std::string_view text, std::size_t at)
{
    at = std::min(at, text.size());
    if (at == 0) return 0;
    // The longest sequence that ends right here, as reading forward from its first byte would take it.
    for (std::size_t k = at >= 4 ? at - 4 : 0; k + 1 < at; ++k)
        if (DecodeUtf8(text, k).length == at - k) return k;
    // No longer sequence ends here, so the last byte stands alone, as ASCII or as a bad byte.
    return at - 1;
}

std::size_t CountUtf8(std::string_view text)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n)
        i += DecodeUtf8(text, i).length;
    return n;
}

std::size_t Utf8Prefix(std::string_view text, std::size_t count)
{
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < text.size(); ++n)
        i += DecodeUtf8(text, i).length;
    return i;
}

std::optional<std::size_t> FirstInvalidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();)
    {
        const Utf8Char c = DecodeUtf8(text, i);
        if (!c.valid) return i;
        i += c.length;
    }
    return std::nullopt;
}

std::size_t CountInvalidUtf8(std::string_view text)
{
    std::size_t bad = 0;
    for (std::size_t i = 0; i < text.size();)
        NextUtf8(text, i, &bad);
    return bad;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    // Must come before the size is chosen, so that a replaced value is written as the three bytes
    // of U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
    if (cp < 0x80)
        out += static_cast<char>(cp);
    else if (cp < 0x800)
    {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u32string DecodeUtf8(std::string_view text, std::size_t* bad)
{
    std::u32string out;
    // Enough for any input, since each character takes at least one byte.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        out.push_back(NextUtf8(text, i, bad));
    return out;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text)
        AppendUtf8(out, c);
    return out;
}

// `bad` is added to, not reset, so one counter can run over several texts. The result can be
// longer than the input: a single bad byte becomes three.
std::string ValidUtf8(std::string_view text, std::size_t* bad)
{
    const std::optional<std::size_t> first = FirstInvalidUtf8(text);
    if (!first) return std::string(text);
    std::string out(text.substr(0, *first));
    for (std::size_t i = *first; i < text.size();)
    {
        const Utf8Char c = DecodeUtf8(text, i);
        if (c.valid)
            out.append(text.substr(i, c.length));
        else
        {
            AppendUtf8(out, kReplacementCharacter);
            if (bad) ++*bad;
        }
        i += c.length;
    }
    return out;
}

namespace
{
std::atomic<std::size_t> g_seen{0};
}

std::size_t CheckUtf8(std::string_view text, std::string_view where)
{
    const std::optional<std::size_t> first = FirstInvalidUtf8(text);
    if (!first) return 0;
    const std::size_t bad = CountInvalidUtf8(text);
    // Added before the check for repeats, so a text checked again raises the total again though it
    // is logged once.
    g_seen += bad;
    {
        // The texts already told of, by hash; a long run forgets them now and then rather than grow.
        static std::mutex mutex;
        // Keyed by the text alone: the same text from another `where` is not logged again.
        static std::unordered_set<std::size_t> told;
        std::lock_guard lock(mutex);
        if (told.size() >= 4096) told.clear();
        if (!told.insert(std::hash<std::string_view>{}(text)).second) return bad;
    }
    // Counted in characters, not bytes, so the cut never splits a sequence.
    constexpr std::size_t kShown = 48;
    const std::size_t cut = Utf8Prefix(text, kShown);
    std::string message(where);
    message += ": the text \"" + ValidUtf8(text.substr(0, cut)) + (cut < text.size() ? "...\"" : "\"") +
               " holds " + std::to_string(bad) +
               (bad == 1 ? " byte sequence that is not UTF-8, at byte "
                         : " byte sequences that are not UTF-8, the first at byte ") +
               std::to_string(*first) + (bad == 1 ? "; it shows as U+FFFD" : "; each shows as U+FFFD");
    Log::Warning(message);
    return bad;
}

std::size_t BadUtf8Seen()
{
    return g_seen.load();
}

} // namespace engine::text
