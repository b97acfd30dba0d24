// The fonts of the game's languages, registered with the UI's font library under their resource paths.
#pragma once

namespace Quindle
{

class LanguageFonts
{
public:
    static constexpr const char* Japanese = "Fonts/ZenMaruGothic-Black";
    static constexpr const char* Thai = "Fonts/Mali-Bold";
    static constexpr const char* Korean = "Fonts/NotoSansKR-Black";
    static constexpr const char* Arabic = "Fonts/NotoSansArabic-Bold";

    // The game's own text fonts ("Regular", "Bold") and the language fonts, from the Debian font packages,
    // and the order in which they stand in for each other's missing characters.
    static void RegisterAll();
};

} // namespace Quindle
