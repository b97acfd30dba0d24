// Font files of the languages.
#include "game/localization/LanguageFonts.h"

#include "engine/ui/Text.h"

namespace Quindle
{

void LanguageFonts::RegisterAll()
{
    const char* dejavu = "/usr/share/fonts/truetype/dejavu/";
    const char* noto = "/usr/share/fonts/truetype/noto/";
    engine::ui::FontLibrary::Register("Regular", std::string(dejavu) + "DejaVuSans.ttf");
    engine::ui::FontLibrary::Register("Bold", std::string(dejavu) + "DejaVuSans-Bold.ttf");
    // The kana and the kanji; the hangul syllables from a rounded Korean face of their own (the CJK face
    // has only a few of them).
    engine::ui::FontLibrary::Register(Japanese, "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf");
    engine::ui::FontLibrary::Register(Korean, "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf");
    // A rounded, looped face, as friendly as the rest of the screens.
    engine::ui::FontLibrary::Register(Thai, std::string(noto) + "NotoLoopedThai-Bold.ttf");
    engine::ui::FontLibrary::Register(Arabic, std::string(noto) + "NotoSansArabic-Bold.ttf");
    // A character a label's font lacks (the digits and Latin names in a Japanese or Thai text, the kana of
    // a Japanese name in an English one) is drawn by the first of these that has it.
    engine::ui::FontLibrary::SetFallbacks({"Regular", Japanese, Korean, Thai, Arabic});
}

} // namespace Quindle
