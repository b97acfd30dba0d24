// Text tables into the dictionary, Arabic shaping, and the per-language fonts and images of labels.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/support/FakeResourceManager.h"
#include "game/localization/ArabicFixer.h"
#include "game/localization/CsvLocalizationHelper.h"
#include "game/localization/LanguageFonts.h"
#include "game/localization/UITTFLocalization.h"
#include "game/ui/UIServices.h"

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
    EXPECT_TRUE(localization.ParseData("only a header"));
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
        {U"\u0628", U"\uFE8F"},                             // alone
        {U"\u0628\u0628\u0628", U"\uFE90\uFE92\uFE91"},     // initial, medial, final, shown reversed
        {U"\u062F\u0628", U"\uFE8F\uFEA9"},                 // dal does not join the letter after it
        {U"\u0628\u064E\u0628", U"\uFE90\u064E\uFE91"},     // a mark between keeps the join
        {U"\u0628\u0644\u0627", U"\uFEFC\uFE91"},           // lam-alef joined to the letter before
        {U"\u0628 123 ok", U"123 ok \uFE8F"},               // numbers and Latin words read left to right
        {U"(\u0628)", U"(\uFE8F)"},                         // brackets mirror
        {U"\u0628\n\u0628\u0628", U"\uFE8F\n\uFE90\uFE91"}, // line by line
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ArabicFixer::Fix(U8(in)), U8(out));
    EXPECT_EQ(ArabicFixer::Fix(U8(U"\u0628\u064E"), false), U8(U"\uFE8F"));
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
