// Arabic shaping into presentation forms and a simple right-to-left reordering.
#include "game/localization/ArabicFixer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/text/Utf8.h"

namespace Quindle
{

namespace
{
struct Forms
{
    char32_t letter;
    char32_t isolated, final, initial, medial; // 0: the letter has no such form (it joins on one side only)
};

// The letters of the Arabic block (and the common Persian ones) with their presentation forms.
constexpr Forms kForms[] = {
    {0x0621, 0xFE80, 0, 0, 0},
    {0x0622, 0xFE81, 0xFE82, 0, 0},
    {0x0623, 0xFE83, 0xFE84, 0, 0},
    {0x0624, 0xFE85, 0xFE86, 0, 0},
    {0x0625, 0xFE87, 0xFE88, 0, 0},
    {0x0626, 0xFE89, 0xFE8A, 0xFE8B, 0xFE8C},
    {0x0627, 0xFE8D, 0xFE8E, 0, 0},
    {0x0628, 0xFE8F, 0xFE90, 0xFE91, 0xFE92},
    {0x0629, 0xFE93, 0xFE94, 0, 0},
    {0x062A, 0xFE95, 0xFE96, 0xFE97, 0xFE98},
    {0x062B, 0xFE99, 0xFE9A, 0xFE9B, 0xFE9C},
    {0x062C, 0xFE9D, 0xFE9E, 0xFE9F, 0xFEA0},
    {0x062D, 0xFEA1, 0xFEA2, 0xFEA3, 0xFEA4},
    {0x062E, 0xFEA5, 0xFEA6, 0xFEA7, 0xFEA8},
    {0x062F, 0xFEA9, 0xFEAA, 0, 0},
    {0x0630, 0xFEAB, 0xFEAC, 0, 0},
    {0x0631, 0xFEAD, 0xFEAE, 0, 0},
    {0x0632, 0xFEAF, 0xFEB0, 0, 0},
    {0x0633, 0xFEB1, 0xFEB2, 0xFEB3, 0xFEB4},
    {0x0634, 0xFEB5, 0xFEB6, 0xFEB7, 0xFEB8},
    {0x0635, 0xFEB9, 0xFEBA, 0xFEBB, 0xFEBC},
    {0x0636, 0xFEBD, 0xFEBE, 0xFEBF, 0xFEC0},
    {0x0637, 0xFEC1, 0xFEC2, 0xFEC3, 0xFEC4},
    {0x0638, 0xFEC5, 0xFEC6, 0xFEC7, 0xFEC8},
    {0x0639, 0xFEC9, 0xFECA, 0xFECB, 0xFECC},
    {0x063A, 0xFECD, 0xFECE, 0xFECF, 0xFED0},
    {0x0641, 0xFED1, 0xFED2, 0xFED3, 0xFED4},
    {0x0642, 0xFED5, 0xFED6, 0xFED7, 0xFED8},
    {0x0643, 0xFED9, 0xFEDA, 0xFEDB, 0xFEDC},
    {0x0644, 0xFEDD, 0xFEDE, 0xFEDF, 0xFEE0},
    {0x0645, 0xFEE1, 0xFEE2, 0xFEE3, 0xFEE4},
    {0x0646, 0xFEE5, 0xFEE6, 0xFEE7, 0xFEE8},
    {0x0647, 0xFEE9, 0xFEEA, 0xFEEB, 0xFEEC},
    {0x0648, 0xFEED, 0xFEEE, 0, 0},
    {0x0649, 0xFEEF, 0xFEF0, 0, 0},
    {0x064A, 0xFEF1, 0xFEF2, 0xFEF3, 0xFEF4},
    {0x067E, 0xFB56, 0xFB57, 0xFB58, 0xFB59},
    {0x0686, 0xFB7A, 0xFB7B, 0xFB7C, 0xFB7D},
    {0x0698, 0xFB8A, 0xFB8B, 0, 0},
    {0x06A9, 0xFB8E, 0xFB8F, 0xFB90, 0xFB91},
    {0x06AF, 0xFB92, 0xFB93, 0xFB94, 0xFB95},
    {0x06CC, 0xFBFC, 0xFBFD, 0xFBFE, 0xFBFF},
};

const Forms* FormsOf(char32_t c)
{
    for (const Forms& f : kForms)
        if (f.letter == c) return &f;
    return nullptr;
}

constexpr char32_t kTatweel = 0x0640;
constexpr char32_t kLam = 0x0644;

bool IsMark(char32_t c)
{
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED);
}
// Joins the letter after it.
bool JoinsForward(char32_t c)
{
    if (c == kTatweel) return true;
    const Forms* f = FormsOf(c);
    return f && f->initial != 0;
}
bool IsLetter(char32_t c)
{
    return c == kTatweel || FormsOf(c) != nullptr;
}

// Lam followed by an alef: the ligature's isolated form (its final form is the next code point).
char32_t LamAlef(char32_t alef)
{
    switch (alef)
    {
    case 0x0622:
        return 0xFEF5;
    case 0x0623:
        return 0xFEF7;
    case 0x0625:
        return 0xFEF9;
    case 0x0627:
        return 0xFEFB;
    default:
        return 0;
    }
}

// One line, shaped in logical order.
std::u32string Shape(const std::u32string& line, bool showTashkeel)
{
    // Neighbours are looked up past the marks, which do not break a join.
    auto previous = [&](std::size_t i) -> char32_t
    {
        while (i-- > 0)
            if (!IsMark(line[i])) return line[i];
        return 0;
    };
    auto next = [&](std::size_t i, std::size_t* at = nullptr) -> char32_t
    {
        for (++i; i < line.size(); ++i)
            if (!IsMark(line[i]))
            {
                if (at) *at = i;
                return line[i];
            }
        return 0;
    };
    std::u32string out;
    for (std::size_t i = 0; i < line.size(); ++i)
    {
        const char32_t c = line[i];
        if (IsMark(c))
        {
            if (showTashkeel) out.push_back(c);
            continue;
        }
        const Forms* f = FormsOf(c);
        if (!f)
        {
            out.push_back(c);
            continue;
        }
        const bool joinedBefore = JoinsForward(previous(i));
        std::size_t nextAt = 0;
        const char32_t after = next(i, &nextAt);
        if (c == kLam && LamAlef(after))
        {
            out.push_back(LamAlef(after) + (joinedBefore ? 1 : 0));
            // The marks between lam and alef stay, the alef itself is in the ligature.
            for (std::size_t k = i + 1; k < nextAt; ++k)
                if (showTashkeel) out.push_back(line[k]);
            i = nextAt;
            continue;
        }
        const bool joinsAfter = f->initial != 0 && IsLetter(after);
        char32_t form = f->isolated;
        if (joinedBefore && joinsAfter)
            form = f->medial;
        else if (joinedBefore && f->final)
            form = f->final;
        else if (joinsAfter)
            form = f->initial;
        out.push_back(form ? form : c);
    }
    return out;
}

bool IsLeftToRight(char32_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0x00C0 && c < 0x0590);
}

char32_t Mirror(char32_t c)
{
    switch (c)
    {
    case '(':
        return ')';
    case ')':
        return '(';
    case '[':
        return ']';
    case ']':
        return '[';
    case '{':
        return '}';
    case '}':
        return '{';
    case '<':
        return '>';
    case '>':
        return '<';
    default:
        return c;
    }
}

// Display order for a left-to-right renderer: the line reversed, with left-to-right runs (and the
// separators inside them, such as "1,250.5") kept as they are.
std::u32string Reorder(const std::u32string& line)
{
    std::u32string out;
    std::size_t i = line.size();
    while (i > 0)
    {
        if (IsLeftToRight(line[i - 1]))
        {
            std::size_t start = i - 1;
            while (
                start > 0 &&
                (IsLeftToRight(line[start - 1]) ||
                 (start > 1 && (line[start - 1] == '.' || line[start - 1] == ',' || line[start - 1] == ' ') &&
                  IsLeftToRight(line[start - 2]))))
                --start;
            out.append(line, start, i - start);
            i = start;
        }
        else
        {
            out.push_back(Mirror(line[i - 1]));
            --i;
        }
    }
    return out;
}
} // namespace

std::string ArabicFixer::Fix(std::string_view text, bool showTashkeel, bool useHinduNumbers)
{
    engine::text::CheckUtf8(text, "Arabic text");
    const std::u32string all = engine::text::DecodeUtf8(text);
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    while (start <= all.size())
    {
        std::size_t end = all.find(U'\n', start);
        if (end == std::u32string::npos) end = all.size();
        std::u32string line = Reorder(Shape(all.substr(start, end - start), showTashkeel));
        for (char32_t c : line)
        {
            if (useHinduNumbers && c >= '0' && c <= '9') c = 0x0660 + (c - '0');
            engine::text::AppendUtf8(out, c);
        }
        if (end == all.size()) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

} // namespace Quindle
