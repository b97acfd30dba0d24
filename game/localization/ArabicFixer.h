// Joins Arabic letters into their positional forms and puts a line in display order, for a left-to-right
// text renderer.
#pragma once

#include <string>
#include <string_view>

namespace Quindle
{

class ArabicFixer
{
public:
    // Each letter takes its isolated, initial, medial or final presentation form from its neighbours (lam
    // and alef become one ligature), then every line is put in display order as a right-to-left paragraph
    // (the Unicode bidirectional algorithm), so that it reads right to left on a renderer that draws left to
    // right; runs of Latin letters and digits keep their own order, brackets mirror, and a mark follows the
    // letter it sits on. Diacritic marks are kept when `showTashkeel`; digits stay Western unless
    // `useHinduNumbers`.
    static std::string Fix(std::string_view text, bool showTashkeel = true, bool useHinduNumbers = false);
};

} // namespace Quindle
