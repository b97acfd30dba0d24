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
    // One face covers the kana, the kanji and the hangul.
    const std::string cjk = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
    engine::ui::FontLibrary::Register(Japanese, cjk);
    engine::ui::FontLibrary::Register(Korean, cjk);
    // A rounded, looped face, as friendly as the rest of the screens.
    engine::ui::FontLibrary::Register(Thai, std::string(noto) + "NotoLoopedThai-Bold.ttf");
    engine::ui::FontLibrary::Register(Arabic, std::string(noto) + "NotoSansArabic-Bold.ttf");
}

} // namespace Quindle
