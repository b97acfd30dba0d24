// The languages the game can be played in, with their names as files and settings spell them.
#pragma once

#include <optional>
#include <string_view>

namespace framework
{

// The values are stable: the game compares some of them as numbers (Thai 47, Japanese 27, Korean 28).
enum class Language
{
    Unspecified = 0,
    Arabic = 3,
    ChineseSimplified = 10,
    ChineseTraditional = 11,
    English = 14,
    French = 17,
    German = 18,
    Indonesian = 24,
    Japanese = 27,
    Korean = 28,
    PortugueseBrazil = 37,
    PortuguesePortugal = 38,
    Russian = 41,
    Spanish = 44,
    Thai = 47,
};

// "English", "ChineseSimplified", ...: the name used in "uiText_{0}" and in the "Setting.Language" value.
const char* ToString(Language language);
// The language of a name as ToString writes it (exact case); nothing for any other text.
std::optional<Language> ParseLanguage(std::string_view name);
// The language of a POSIX locale name such as "de_DE.UTF-8", "pt_BR" or "zh_TW"; Unspecified for "C",
// "POSIX" and languages the game does not know.
Language LanguageFromLocale(std::string_view locale);
// The device's language, from the environment's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
Language SystemLanguage();

} // namespace framework
