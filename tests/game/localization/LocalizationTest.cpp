// Text tables into the dictionary, Arabic shaping, and the per-language fonts and images of labels.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/render/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/support/FakeResourceManager.h"
#include "game/core/UIServices.h"
#include "game/localization/ArabicFixer.h"
#include "game/localization/CsvLocalizationHelper.h"
#include "game/localization/GameText.h"
#include "game/localization/LanguageFonts.h"
#include "game/localization/LoadedTexts.h"
#include "game/localization/TextTables.h"
#include "game/ui/UITTFLocalization.h"
#include "game/ui/UITextLocalization.h"

using namespace Quindle;
using framework::Language;

namespace
{
class Game_Localization : public ::testing::Test
{
protected:
    void SetUp() override
    {
        localization.SetLocalizationHelper(std::make_unique<CsvLocalizationHelper>());
        localization.SetLanguage(Language::English);
    }
    framework::LocalizationManager localization;
};

std::string U8(std::u32string_view s)
{
    std::string out;
    for (char32_t c : s)
    {
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (c < 0x800)
        {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}
} // namespace

TEST_F(Game_Localization, ReadsIdsAndTextsAndRefusesAFileWithBadLines)
{
    const std::string table = "Id|English|Note\r\n"
                              "12|Line one\\nline two\n"
                              "  13 |  Three fields | ignored  \n"
                              "\n"
                              "007|padded\r"
                              "+8|signed\n";
    EXPECT_TRUE(localization.ParseData(table));
    EXPECT_EQ(localization.DictionaryCount(), 4);
    EXPECT_EQ(localization.GetRawString("12"), "Line one\nline two");
    EXPECT_EQ(localization.GetRawString("13"), "Three fields");
    EXPECT_EQ(localization.GetRawString("7"), "padded");
    EXPECT_EQ(localization.GetRawString("8"), "signed");
    EXPECT_FALSE(localization.HasRawString("Id"));

    // A bad line or a repeated id fails the file, and nothing of it is added.
    for (const char* bad : {"header\n20|twenty\n12|again\n21|never read\n", "header\n20|twenty\n0|zero\n",
                            "header\n20|twenty\nx1|not a number\n", "header\n20|twenty\nno bar at all\n"})
    {
        EXPECT_FALSE(localization.ParseData(bad)) << bad;
        EXPECT_FALSE(localization.HasRawString("20")) << bad;
    }
    EXPECT_EQ(localization.GetRawString("12"), "Line one\nline two");
    // A table holding its header alone was cut or never written.
    EXPECT_FALSE(localization.ParseData("only a header"));
}

TEST_F(Game_Localization, ArabicTextsAreJoinedAndPutInDisplayOrder)
{
    localization.SetLanguage(Language::Arabic);
    EXPECT_TRUE(localization.ParseData(U8(U"h\n5|\u0644\u0627\n6|\u0628\u0628\n")));
    EXPECT_EQ(localization.GetRawString("5"), U8(U"\uFEFB"));       // lam-alef becomes one ligature
    EXPECT_EQ(localization.GetRawString("6"), U8(U"\uFE90\uFE91")); // final, then initial: right to left
    // Other languages keep their texts as written.
    localization.SetLanguage(Language::English);
    EXPECT_TRUE(localization.ParseData(U8(U"h\n7|\u0628\u0628\n")));
    EXPECT_EQ(localization.GetRawString("7"), U8(U"\u0628\u0628"));
}

TEST(Game_ArabicFixer, FormsFollowTheNeighboursAndLatinRunsKeepTheirOrder)
{
    const std::pair<std::u32string, std::u32string> cases[] = {
        {U"\u0628", U"\uFE8F"},                         // alone
        {U"\u0628\u0628\u0628", U"\uFE90\uFE92\uFE91"}, // initial, medial, final, shown reversed
        {U"\u062F\u0628", U"\uFE8F\uFEA9"},             // dal does not join the letter after it
        // A mark between keeps the join, and follows the letter it sits on, so that a left-to-right renderer
        // puts it there (it used to come before that letter, over its neighbour).
        {U"\u0628\u064E\u0628", U"\uFE90\uFE91\u064E"},
        {U"\u0628\u0644\u0627", U"\uFEFC\uFE91"}, // lam-alef joined to the letter before
        {U"\u0628 1,250.5", U"1,250.5 \uFE8F"},   // a number reads left to right, separators and all
        {U"\u0628 abc ok", U"abc ok \uFE8F"},     // so do Latin words
        // A number and a word are two runs of the right-to-left line: the word, read after the number, stands
        // left of it.
        {U"\u0628 123 ok", U"ok 123 \uFE8F"},
        {U"\u067E\u06CC", U"\uFBFD\uFB58"},                 // Persian letters join too
        {U"(\u0628)", U"(\uFE8F)"},                         // brackets mirror
        {U"\u0628\n\u0628\u0628", U"\uFE8F\n\uFE90\uFE91"}, // line by line
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ArabicFixer::Fix(U8(in)), U8(out));
    EXPECT_EQ(ArabicFixer::Fix(U8(U"\u0628\u064E"), false), U8(U"\uFE8F"));
    EXPECT_EQ(ArabicFixer::Fix(U8(U"\u0628\u064E\u0651\u0628"), false), U8(U"\uFE90\uFE91"));
    EXPECT_EQ(ArabicFixer::Fix("12", true, true), U8(U"\u0661\u0662"));
    // Broken bytes do not stop it.
    EXPECT_FALSE(ArabicFixer::Fix(std::string("\xD9", 1)).empty());
}

TEST(Game_LanguageFonts, LabelsTakeTheFontOfThaiJapaneseAndKoreanAndKeepTheirOwnOtherwise)
{
    LanguageFonts::RegisterAll();
    for (const char* name :
         {LanguageFonts::Japanese, LanguageFonts::Thai, LanguageFonts::Korean, LanguageFonts::Arabic})
        EXPECT_TRUE(std::filesystem::exists(engine::ui::FontLibrary::PathOf(name))) << name;

    engine::Engine engine;
    framework::LocalizationManager localization;
    UIServices::Managers m;
    m.localization = &localization;
    UIServices::Set(m);
    auto label = [](const char* font)
    {
        engine::GameObject* go = engine::ui::CreateUIObject("Label");
        go->SetActive(false);
        go->AddComponent<engine::ui::Text>().font = font;
        auto& l = go->AddComponent<UITTFLocalization>();
        go->SetActive(true);
        return &l;
    };
    const std::pair<Language, std::string> cases[] = {
        {Language::Thai, "Fonts/Mali-Bold"},
        {Language::Japanese, "Fonts/ZenMaruGothic-Black"},
        {Language::Korean, "Fonts/NotoSansKR-Black"},
        {Language::English, ""},
        {Language::Arabic, ""},
    };
    for (const auto& [language, path] : cases)
    {
        localization.SetLanguage(language);
        UITTFLocalization* l = label("Bold");
        EXPECT_EQ(l->fontPath, path);
        EXPECT_EQ(l->targetText->font, path.empty() ? "Bold" : path);
        EXPECT_EQ(l->defaultFont, "Bold");
    }
    UIServices::Clear();
}

TEST(Game_ImageLocalization, ImagesTakeTheirLanguagesSpriteWhenThereIsOne)
{
    engine::Engine engine;
    framework::LocalizationManager localization;
    localization.SetLanguage(Language::ChineseSimplified);
    framework::test::FakeResourceManager resources;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "play-zh";
    resources.assets["Assets/GameMain/Resources/LocalizationImage/ChineseSimplified/Play.png"] =
        framework::Asset::Make<engine::Sprite>(framework::AssetType::Sprite,
                                               std::shared_ptr<const engine::Sprite>(sprite));
    UIServices::Managers m;
    m.localization = &localization;
    m.resource = &resources;
    UIServices::Set(m);
    auto authored = std::make_shared<engine::Sprite>();
    auto image = [&](const char* key)
    {
        engine::GameObject* go = engine::ui::CreateUIObject("Image");
        go->SetActive(false);
        go->AddComponent<engine::ui::Image>().sprite = authored;
        go->AddComponent<UIImageLocalization>().localizationKey = key;
        go->SetActive(true);
        return go->GetComponent<engine::ui::Image>();
    };
    EXPECT_EQ(image("Play")->sprite->name, "play-zh");
    EXPECT_EQ(image("Missing")->sprite, authored);
    UIServices::Clear();
}

namespace
{
// A label that reads text `id` from the tables, created (and so woken) at once.
UITextLocalization& TextLabel(int id)
{
    engine::GameObject* go = engine::ui::CreateUIObject("Label");
    go->SetActive(false);
    go->AddComponent<engine::ui::Text>();
    go->AddComponent<UITextLocalization>().textId = TextId{id};
    go->SetActive(true);
    return *go->GetComponent<UITextLocalization>();
}
} // namespace

TEST(Game_TextLabels, ALabelShowsTheTextOfItsIdInTheTablesLanguageWhenItWakes)
{
    engine::Engine engine;
    test::LoadedTexts texts(Language::Japanese);
    UITextLocalization& loading = TextLabel(50002);
    EXPECT_EQ(loading.targetText->text, "読み込み中...");
    // A label that exists keeps its text; the next one made reads the new language.
    texts.Use(Language::Russian);
    EXPECT_EQ(loading.targetText->text, "読み込み中...");
    EXPECT_EQ(TextLabel(50002).targetText->text, "Загрузка...");
    // An id the table lacks shows as missing, so that it is seen.
    EXPECT_EQ(TextLabel(59999).targetText->text, "<NoKey>59999");
    // Code's own texts, filled in.
    EXPECT_EQ(GameText::Format(TextId{50019}, 3), "Получено ваучеров на вывод: 3");
    EXPECT_TRUE(GameText::Has(TextId{50019}));
    EXPECT_FALSE(GameText::Has(TextId{59999}));
}

TEST(Game_TextLabels, ALabelWokenBeforeTheTableIsInIsBlankUntilTheTableLoads)
{
    engine::Engine engine;
    framework::LocalizationManager empty;
    UIServices::Managers m;
    m.localization = &empty;
    UIServices::Set(m);
    UITextLocalization& title = TextLabel(50000);
    EXPECT_EQ(title.targetText->text, "");
    {
        test::LoadedTexts texts(Language::English);
        UITextLocalization::ApplyWaiting();
        EXPECT_EQ(title.targetText->text, "Quindle");
        // Filled once: a later call changes nothing, and a destroyed label is no longer waited for.
        UITextLocalization& gone = TextLabel(59998);
        engine::DestroyImmediate(&gone.GetGameObject());
        UITextLocalization::ApplyWaiting();
    }
    UIServices::Clear();
    EXPECT_EQ(GameText::Get(TextId{50000}), "<NoKey>50000");
}

TEST(Game_TextTables, EveryShippedLanguageLoadsAndAnUnshippedOneIsRefusedByName)
{
    test::LoadedTexts texts(Language::English);
    const int english = texts.manager.DictionaryCount();
    EXPECT_GT(english, 30);
    for (Language language :
         {Language::French, Language::German, Language::Indonesian, Language::Japanese, Language::Korean,
          Language::PortuguesePortugal, Language::Russian, Language::Spanish, Language::Thai})
    {
        texts.Use(language);
        EXPECT_EQ(texts.manager.GetLanguage(), language);
        EXPECT_EQ(texts.manager.DictionaryCount(), english) << framework::ToString(language);
    }
    framework::LocalizationManager arabic;
    std::string error;
    EXPECT_FALSE(TextTables::Load(arabic, Language::Arabic, error));
    EXPECT_NE(error.find("uiText_Arabic.csv"), std::string::npos) << error;
}

namespace
{
std::u32string CodePoints(const std::string& s)
{
    std::u32string out;
    for (std::size_t i = 0; i < s.size();)
    {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t cp = extra ? b & (0x3F >> extra) : b;
        for (std::size_t k = 1; k <= extra && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}
} // namespace

// Every character of every shipped text has a glyph in the font its label draws with in that language or in
// one of the fallbacks behind it, so that no text shows an empty box.
TEST(Game_TextTables, EveryCharacterOfEveryLanguageHasAGlyph)
{
    LanguageFonts::RegisterAll();
    const std::pair<Language, const char*> languages[] = {
        {Language::English, "Regular"},
        {Language::French, "Regular"},
        {Language::German, "Regular"},
        {Language::Indonesian, "Regular"},
        {Language::Japanese, LanguageFonts::Japanese},
        {Language::Korean, LanguageFonts::Korean},
        {Language::PortuguesePortugal, "Regular"},
        {Language::Russian, "Regular"},
        {Language::Spanish, "Regular"},
        {Language::Thai, LanguageFonts::Thai},
    };
    test::LoadedTexts texts;
    for (const auto& [language, own] : languages)
    {
        texts.Use(language);
        std::vector<engine::render::FontPtr> fonts{engine::ui::FontLibrary::Get(own, 32)};
        for (const std::string& name : engine::ui::FontLibrary::Fallbacks())
            fonts.push_back(engine::ui::FontLibrary::Get(name, 32));
        for (const auto& font : fonts)
            ASSERT_TRUE(font->HasRealMetrics()) << font->Path();
        // The dictionary's keys are the ids; read each text through the table's own reader.
        for (int id = 1; id < 100000; ++id)
        {
            const std::string key = std::to_string(id);
            if (!texts.manager.HasRawString(key)) continue;
            for (char32_t c : CodePoints(texts.manager.GetRawString(key)))
            {
                if (c < 0x20) continue;
                bool drawn = false;
                for (const auto& font : fonts)
                    drawn = drawn || font->HasGlyph(c);
                EXPECT_TRUE(drawn) << framework::ToString(language) << " text " << key << ": U+" << std::hex
                                   << static_cast<unsigned>(c) << " has no glyph";
            }
        }
    }
}
