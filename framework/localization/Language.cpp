// Names of the languages and the device language from the locale.
#include "framework/localization/Language.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

namespace framework
{

namespace
{
// Links the Language values with their names and with locale strings. ToString and ParseLanguage
// search this one table in opposite directions, so a new language needs a row here to be written
// and read back. SystemLanguage picks a locale string from the environment and hands it to
// LanguageFromLocale, whose own chain of language codes also has to know the new language.
constexpr std::array<std::pair<Language, const char*>, 15> kNames{{
    {Language::Unspecified, "Unspecified"},
    {Language::Arabic, "Arabic"},
    {Language::ChineseSimplified, "ChineseSimplified"},
    {Language::ChineseTraditional, "ChineseTraditional"},
    {Language::English, "English"},
    {Language::French, "French"},
    {Language::German, "German"},
    {Language::Indonesian, "Indonesian"},
    {Language::Japanese, "Japanese"},
    {Language::Korean, "Korean"},
    {Language::PortugueseBrazil, "PortugueseBrazil"},
    {Language::PortuguesePortugal, "PortuguesePortugal"},
    {Language::Russian, "Russian"},
    {Language::Spanish, "Spanish"},
    {Language::Thai, "Thai"},
}};
} // namespace

const char* ToString(Language language)
{
    for (const auto& [l, name] : kNames)
        if (l == language) return name;
    // Reached for a value without a row, such as a number cast to Language, so the result is never
    // null.
    return "Unspecified";
}

std::optional<Language> ParseLanguage(std::string_view name)
{
    // The name "Unspecified" has a row too, so it gives Language::Unspecified and not an empty
    // optional. The array size must match the number of rows, as a spare slot would hold a null
    // name.
    for (const auto& [l, n] : kNames)
        if (name == n) return l;
    return std::nullopt;
}

Language LanguageFromLocale(std::string_view locale)
{
    // "ll_RR.codeset@modifier": keep the language and the region.
    const auto cut = locale.find_first_of(".@");
    if (cut != std::string_view::npos) locale = locale.substr(0, cut);
    // "de_DE.UTF-8" has been cut to "de_DE" by now, which gives lang "de" and region "DE". Without
    // a separator the whole text is the language.
    std::string lang(locale.substr(0, locale.find_first_of("_-")));
    // The size test keeps substr in range: for "en" it would start at 3 in a text of length 2 and
    // throw.
    std::string region =
        locale.size() > lang.size() ? std::string(locale.substr(lang.size() + 1)) : std::string();
    // Plain ASCII case mapping, so the result does not depend on the C locale in force.
    for (char& c : lang)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (char& c : region)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');

    if (lang == "ar") return Language::Arabic;
    if (lang == "zh")
    {
        // "zh_TW", "zh_HK", "zh_MO" and script tags such as "zh_Hant_TW" are written in traditional
        // characters.
        const std::string area = region.substr(0, region.find_first_of("_-"));
        // Only the first part after the language counts. "zh_Hant_TW" gives "HANT" and is
        // traditional, while "zh_Hans_HK" gives "HANS" and is simplified despite its region.
        const bool traditional = area == "TW" || area == "HK" || area == "MO" || area == "HANT";
        return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
    }
    if (lang == "en") return Language::English;
    if (lang == "fr") return Language::French;
    if (lang == "de") return Language::German;
    // "in" is the older ISO 639 code for Indonesian, which some systems still report.
    if (lang == "id" || lang == "in") return Language::Indonesian;
    if (lang == "ja") return Language::Japanese;
    if (lang == "ko") return Language::Korean;
    // A bare "pt" or any region other than BR counts as European Portuguese.
    if (lang == "pt") return region == "BR" ? Language::PortugueseBrazil : Language::PortuguesePortugal;
    if (lang == "ru") return Language::Russian;
    if (lang == "es") return Language::Spanish;
    if (lang == "th") return Language::Thai;
    return Language::Unspecified;
}

Language SystemLanguage()
{
    // The order is the precedence. The first variable with a usable value decides, even when its
    // language turns out to be Unspecified.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string_view v(value);
        // LANGUAGE may list several, "de:en"; the first one counts.
        v = v.substr(0, v.find(':'));
        // A value such as ":en" has an empty first item, so the search goes on with the next
        // variable.
        if (v.empty()) continue;
        return LanguageFromLocale(v);
    }
    return Language::Unspecified;
}

} // namespace framework
