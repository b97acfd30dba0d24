// Arabic joined into its presentation forms and put in display order by FriBidi (the Unicode bidirectional
// algorithm and Arabic joining), its marks told apart by HarfBuzz's character properties.
#include "game/localization/ArabicFixer.h"

#include <fribidi.h>
#include <hb.h>

#include <vector>

#include "engine/text/Utf8.h"

namespace Quindle
{

namespace
{
// The Arabic diacritics (harakat, tanwin, shadda, sukun, the dagger alef and the Quranic marks): the marks of
// the Arabic blocks.
bool IsArabicMark(char32_t c)
{
    const bool arabic =
        (c >= 0x0610 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF);
    return arabic && hb_unicode_general_category(hb_unicode_funcs_get_default(), c) ==
                         HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK;
}

// One line in display order for a left-to-right renderer: a right-to-left paragraph whose letters take their
// joined forms (lam and alef one ligature), whose brackets mirror, whose left-to-right runs (Latin words,
// numbers) keep their own order, and whose marks follow the letter they sit on.
std::u32string Display(std::u32string line, bool showTashkeel)
{
    if (!showTashkeel) std::erase_if(line, IsArabicMark);
    if (line.empty()) return line;
    std::vector<FriBidiChar> str(line.begin(), line.end());
    const auto n = static_cast<FriBidiStrIndex>(str.size());
    std::vector<FriBidiCharType> types(str.size());
    std::vector<FriBidiBracketType> brackets(str.size());
    std::vector<FriBidiLevel> levels(str.size());
    std::vector<FriBidiArabicProp> joining(str.size());
    fribidi_get_bidi_types(str.data(), n, types.data());
    fribidi_get_bracket_types(str.data(), n, types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_RTL;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0)
        return line;
    fribidi_get_joining_types(str.data(), n, joining.data());
    fribidi_join_arabic(types.data(), n, levels.data(), joining.data());
    const FriBidiFlags flags = FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAG_REORDER_NSM |
                               FRIBIDI_FLAG_SHAPE_ARAB_PRES | FRIBIDI_FLAG_SHAPE_ARAB_LIGA;
    fribidi_shape(flags, levels.data(), n, joining.data(), str.data());
    if (fribidi_reorder_line(flags, types.data(), n, 0, base, levels.data(), str.data(), nullptr) == 0)
        return line;
    std::u32string out;
    out.reserve(str.size());
    for (const FriBidiChar c : str)
        // A ligature leaves a filler where its second letter was.
        if (c != FRIBIDI_CHAR_FILL) out.push_back(static_cast<char32_t>(c));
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
        for (char32_t c : Display(all.substr(start, end - start), showTashkeel))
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
