// Localization: language names, the text-table format, lookups with arguments, dictionary reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event/EventManager.h"
#include "framework/localization/LocalizationEvents.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/support/FakeResourceManager.h"

using namespace framework;

TEST(Framework_Localization, LanguageNamesValuesAndLocales)
{
    // The numeric values are pinned, not only the names, so inserting or reordering languages in
    // the enum fails here.
    EXPECT_EQ(static_cast<int>(Language::Thai), 47);
    EXPECT_EQ(static_cast<int>(Language::Japanese), 27);
    EXPECT_EQ(static_cast<int>(Language::Korean), 28);
    EXPECT_EQ(static_cast<int>(Language::Arabic), 3);
    EXPECT_EQ(static_cast<int>(Language::English), 14);
    EXPECT_STREQ(ToString(Language::PortuguesePortugal), "PortuguesePortugal");
    EXPECT_EQ(ParseLanguage("ChineseSimplified"), Language::ChineseSimplified);
    // Names must match exactly, including case. An unknown name gives no value at all, which
    // differs from Language::Unspecified.
    EXPECT_EQ(ParseLanguage("english"), std::nullopt);
    EXPECT_EQ(ParseLanguage("Klingon"), std::nullopt);

    // What follows the dot is ignored. For "pt" and "zh" the region decides between variants, and
    // the script tag "Hant" selects Traditional as well. Locales that name no language, or one the
    // enum lacks, give Unspecified.
    const std::pair<const char*, Language> locales[] = {
        {"de_DE.UTF-8", Language::German},
        {"pt_BR", Language::PortugueseBrazil},
        {"pt_PT.utf8", Language::PortuguesePortugal},
        {"zh_TW.UTF-8", Language::ChineseTraditional},
        {"zh_Hant_HK", Language::ChineseTraditional},
        {"zh_CN", Language::ChineseSimplified},
        {"en", Language::English},
        {"C", Language::Unspecified},
        {"POSIX", Language::Unspecified},
        {"sw_KE", Language::Unspecified},
    };
    for (const auto& [locale, language] : locales)
        EXPECT_EQ(LanguageFromLocale(locale), language) << locale;
}

TEST(Framework_Localization, TextTableLinesAndTheirSkips)
{
    LocalizationManager l;
    // One table mixes the line ends CRLF, LF and a lone CR, and its last line has none. The first
    // line is always taken as the header.
    const char* table = "Id|Text|Note\r\n"
                        "12|first\\nsecond\r\n"
                        "  007 |  padded text  | ignored\n"
                        "# a note\n"
                        "\n"
                        "+9|signed\r"
                        "20|quote \" and , stay";
    ASSERT_TRUE(l.ParseData(table));
    // In the table this is a backslash followed by the letter n, and the parser turns the pair
    // into a real line break.
    EXPECT_EQ(l.GetString("12"), "first\nsecond");
    // Ids are read as numbers and stored in plain form, so "  007 " is found under "7". Spaces
    // around the text are dropped and the third column is ignored.
    EXPECT_EQ(l.GetString("7"), "padded text");
    EXPECT_EQ(l.GetString("9"), "signed");
    EXPECT_EQ(l.GetString("20"), "quote \" and , stay");
    // The entries are 12, 7, 9 and 20. The header, the "#" line and the blank line add nothing.
    EXPECT_EQ(l.DictionaryCount(), 4);

    // Bad lines fail the whole file: each is named by its number, and nothing of the file is added.
    LocalizationManager d;
    EXPECT_FALSE(
        d.ParseData("Id|Text\n1|a\n0|zero\n-4|negative\nabc|not a number\nno bar at all\n1|again\n2|b"));
    EXPECT_EQ(d.DictionaryCount(), 0);
    const std::string error = d.LocalizationHelper()->LastError();
    EXPECT_EQ(error,
              "5 bad lines; line 3: the id '0' is not a positive number; "
              "line 4: the id '-4' is not a positive number; line 5: the id 'abc' is not a positive number; "
              "line 6: expected \"id|text\", found no '|'; line 7: id 1 is given again (first on line 2)");
    // A second table may not take over an id the first one holds.
    ASSERT_TRUE(d.ParseData("Id|Text\n1|a"));
    // The line "2|b" is fine in itself, but it is dropped together with the clash on id 1, so a
    // refused table leaves the dictionary as it was.
    EXPECT_FALSE(d.ParseData("Id|Text\n2|b\n1|c"));
    EXPECT_EQ(d.GetString("1"), "a");
    EXPECT_FALSE(d.HasRawString("2"));

    // A table that was cut or never written (empty, or a header alone) is refused, and so is one that is not
    // UTF-8, each with what and where.
    const std::pair<const char*, const char*> refused[] = {
        {"only a header", "only its header"},
        {"", "the table is empty"},
        {"Id|Text\n1|caf\xE9\n2|ok", "line 2: not UTF-8 at byte 6"},
        {"Id|Text\n1|\xED\xA0\x80 surrogate", "line 2: not UTF-8 at byte 3"},
    };
    // Byte positions count from 1 within the line: in "1|caf" plus E9 the bad byte is the sixth.
    // The bytes ED A0 80 would encode a surrogate, which UTF-8 does not allow.
    for (const auto& [text, says] : refused)
    {
        // Each case gets a new manager, so neither the count nor the last error can come from the
        // case before.
        LocalizationManager bad;
        EXPECT_FALSE(bad.ParseData(text)) << text;
        EXPECT_EQ(bad.DictionaryCount(), 0);
        EXPECT_NE(bad.LocalizationHelper()->LastError().find(says), std::string::npos)
            << bad.LocalizationHelper()->LastError();
    }
}

TEST(Framework_Localization, GetStringFillsArgumentsAndReportsMisfits)
{
    LocalizationManager l;
    // The number after the comma is a minimum width: 5 aligns right, so "x" gets four spaces in
    // front, and -3 aligns left, where "1.5" already fills the three places.
    l.AddRawString("greet", "Hi {0}, you have {1} coins and {2,5}|{3,-3}|");
    l.AddRawString("braces", "{{literal}} {0}");
    l.AddRawString("badformat", "{0:Q7}");
    l.AddRawString("number", "{0:N1}k");
    EXPECT_EQ(l.GetString("greet", "Ann", 42, "x", 1.5), "Hi Ann, you have 42 coins and     x|1.5|");
    // Doubled braces stand for single ones, and a bool is written as "True" with a capital.
    EXPECT_EQ(l.GetString("braces", true), "{literal} True");
    // Too few arguments do not throw. The result is an error mark with the key and the unfilled
    // text, so the fault shows up where the text is displayed.
    EXPECT_EQ(l.GetString("greet", "only one"), "<Error>greet,Hi {0}, you have {1} coins and {2,5}|{3,-3}|");
    EXPECT_EQ(l.GetString("badformat", 2.25), "<Error>badformat,{0:Q7}");
    // N1 means grouped thousands and one decimal, and the separators depend on the culture.
    EXPECT_EQ(l.GetString("number", 1234.5), "1,234.5k"); // the device culture is the invariant one until set
    EXPECT_EQ(l.GetString("missing", 1), "<NoKey>missing");
    // An existing key is never overwritten, and an empty key is refused.
    EXPECT_FALSE(l.AddRawString("greet", "again"));
    EXPECT_FALSE(l.AddRawString("", "empty key"));
}

TEST(Framework_Localization, ReadDataReportsOnTheNextEventUpdate)
{
    EventManager events;
    LocalizationManager l(&events);
    test::FakeResourceManager resources;
    l.SetResourceManager(&resources);
    resources.AddText("Localization/uiText_English.csv", "Id|Text\n186|Play");
    std::vector<std::string> log;
    EventHandler ok(
        [&](const void*, const GameEventArgs& e) {
            log.push_back("ok " + static_cast<const LoadDictionarySuccessEventArgs&>(e).dictionaryAssetName);
        });
    EventHandler fail(
        [&](const void*, const GameEventArgs& e) {
            log.push_back("fail " +
                          static_cast<const LoadDictionaryFailureEventArgs&>(e).dictionaryAssetName);
        });
    events.Subscribe(LoadDictionarySuccessEventArgs::EventId(), ok);
    events.Subscribe(LoadDictionaryFailureEventArgs::EventId(), fail);

    // ReadData only places the request. The resource step completes the load and the event update
    // delivers the outcome, so both must run before anything can be checked.
    l.ReadData("Localization/uiText_English.csv");
    l.ReadData("Localization/uiText_Klingon.csv");
    resources.Step();
    events.Update(0, 0);
    EXPECT_EQ(l.GetString("186"), "Play");
    // The outcomes do not come in request order: the missing asset is reported ahead of the table
    // that was asked for first.
    EXPECT_EQ(log, (std::vector<std::string>{"fail Localization/uiText_Klingon.csv",
                                             "ok Localization/uiText_English.csv"}));
    // The text asset is given back once it has been parsed. The missing one was never loaded, so
    // it does not appear here.
    EXPECT_EQ(resources.unloaded, std::vector<std::string>{"Localization/uiText_English.csv"});

    // The failure names the lines at fault.
    resources.AddText("Localization/uiText_French.csv", "Id|Text\n187|Jouer\nJouer encore\n");
    std::string message;
    EventHandler why([&](const void*, const GameEventArgs& e)
                     { message = static_cast<const LoadDictionaryFailureEventArgs&>(e).errorMessage; });
    events.Subscribe(LoadDictionaryFailureEventArgs::EventId(), why);
    l.ReadData("Localization/uiText_French.csv");
    resources.Step();
    events.Update(0, 0);
    EXPECT_NE(message.find("line 3: expected \"id|text\""), std::string::npos) << message;
    EXPECT_FALSE(l.HasRawString("187"));

    l.SetLanguage(Language::Thai);
    l.SetLanguage(Language::Unspecified); // refused
    // The refused call leaves the earlier language in place.
    EXPECT_EQ(l.GetLanguage(), Language::Thai);
}
