// Themes picking each widget's own entry (defaults outside the lists, one registration a widget), and the
// templates that follow the language: the group of language children, the key-set label and the label that
// reads its key.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/effects/LocalizedObjects.h"
#include "game/ui/effects/Themes.h"
#include "tests/game/localization/LoadedTexts.h"

using namespace Quindle;
using framework::Language;

namespace
{
// The sprites have no content of their own. The tests tell them apart by address, as comparing
// SpritePtr values does.
engine::SpritePtr Sprite()
{
    return std::make_shared<engine::Sprite>();
}
} // namespace

TEST(Game_Themes, EachWidgetTakesItsOwnEntryOfTheThemeAndTheDefaultOutsideItsList)
{
    engine::Engine engine;
    // The manager is reached through a shared instance, so the group may already hold widgets. The
    // counts below are therefore compared with this starting value, not with fixed numbers.
    const std::size_t before = ThemeManager::Instance().Count(ThemeName::Scene);
    const auto a = Sprite(), b = Sprite(), c = Sprite(), fallback = Sprite();

    engine::GameObject* picture = engine::ui::CreateUIObject("Picture");
    picture->AddComponent<engine::ui::Image>();
    auto& image = picture->AddComponent<ThemeImage>();
    image.themes = {a, b, c};
    image.defaultSprite = fallback;
    // This index counts from 0, so 1 picks b. The numbers passed to OnThemeChange count from 1:
    // theme 3 picks the third entry, c.
    image.index = 1;

    engine::GameObject* label = engine::ui::CreateUIObject("Label");
    auto& text = label->AddComponent<engine::ui::Text>();
    auto& rim = label->AddComponent<engine::ui::Outline>();
    auto& themed = label->AddComponent<ThemeText>();
    // The two lists differ in length on purpose. Theme 2 exists among the text colours but not
    // among the outline colours, which shows that each list falls back to its default by itself.
    themed.colors = {engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1)};
    themed.outlineColors = {engine::Color(0, 0, 1, 1)};

    engine::GameObject* plain = engine::ui::CreateUIObject("Plain"); // a label without an outline
    auto& plainText = plain->AddComponent<engine::ui::Text>();
    plain->AddComponent<ThemeText>().colors = {engine::Color(1, 1, 0, 1), engine::Color(0, 1, 1, 1)};

    // The widgets register and take their first look during this step, after their lists have been
    // filled above.
    engine.Step(1.0 / 60);
    EXPECT_EQ(picture->GetComponent<engine::ui::Image>()->sprite, b) << "its own index when it starts";
    EXPECT_EQ(text.color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(ThemeManager::Instance().Count(ThemeName::Scene), before + 3);
    // The image is already in the group from its own start, so registering it by hand must leave
    // the count alone. A double entry would also have to be removed twice.
    ThemeManager::Instance().Register(ThemeName::Scene, &image);
    EXPECT_EQ(ThemeManager::Instance().Count(ThemeName::Scene), before + 3) << "never twice";

    ThemeManager::Instance().OnThemeChange(ThemeName::Scene, 3);
    EXPECT_EQ(picture->GetComponent<engine::ui::Image>()->sprite, c);
    ThemeManager::Instance().OnThemeChange(ThemeName::Scene, 2);
    EXPECT_EQ(text.color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(rim.GetEffectColor(), engine::Color::black()) << "one outline colour: the default for theme 2";
    EXPECT_EQ(plainText.color, engine::Color(0, 1, 1, 1));
    // With three entries the valid themes are 1 to 3, so 0 and 4 are the nearest numbers outside
    // on either side.
    for (int outside : {0, 4})
    {
        ThemeManager::Instance().OnThemeChange(ThemeName::Scene, outside);
        EXPECT_EQ(picture->GetComponent<engine::ui::Image>()->sprite, fallback) << outside;
    }
    ThemeManager::Instance().OnThemeChange("Nobody", 1); // no such group: nothing

    // The group is handed plain pointers, so a widget has to leave it when it is destroyed. One
    // left behind would be reached by the next theme change after its memory is gone. The count is
    // read after a step, which gives the destruction time to finish.
    engine::Destroy(picture);
    engine::Destroy(label);
    engine::Destroy(plain);
    engine.Step(1.0 / 60);
    EXPECT_EQ(ThemeManager::Instance().Count(ThemeName::Scene), before)
        << "destroyed widgets leave the group";
}

TEST(Game_LocalizedObjects, TheGroupShowsTheChildOfTheLanguageElseEnglishElseTheFirst)
{
    engine::Engine engine;
    const struct
    {
        Language current;
        std::vector<Language> children;
        // Position of the one child that should end up active, counted from 0 in the order of the
        // children list. In the third row there is neither Japanese nor English, so the first
        // child, French, is expected.
        int shown;
    } cases[] = {
        {Language::French, {Language::English, Language::French, Language::German}, 1},
        {Language::Japanese, {Language::English, Language::French, Language::German}, 0},
        {Language::Japanese, {Language::French, Language::German}, 0},
        {Language::French, {Language::French, Language::English, Language::French}, 2}, // the later wins
    };
    for (const auto& c : cases)
    {
        // The texts are loaded before the group is built, so the current language is known when
        // the group wakes. The object lives for one round, and the next row loads its own
        // language.
        test::LoadedTexts texts(c.current);
        engine::GameObject* group = engine::ui::CreateUIObject("Logo");
        group->SetActive(false); // built whole, then loaded
        std::vector<engine::GameObject*> children;
        for (Language language : c.children)
        {
            engine::GameObject* child = engine::ui::CreateUIObject("Child", &group->GetTransform());
            child->AddComponent<LocalizationObjItem>().m_Language = language;
            children.push_back(child);
        }
        // This child matches the current language and comes last. If the group counted it, the
        // rule that the later match wins would choose it, and the expected child would be hidden.
        engine::GameObject* aside = engine::ui::CreateUIObject("Aside", &group->GetTransform());
        aside->AddComponent<LocalizationObjItem>().m_Language = c.current;
        aside->SetActive(false); // hidden in the template: neither shown nor hidden by the group
        // The group component is added once its children exist, and the object is activated after
        // that, so the group sees the full set when it wakes.
        group->AddComponent<LocalizationObjGrounp>();
        group->SetActive(true);
        engine.Step(1.0 / 60);
        // Checking each child, not just the expected one, also proves that the others were
        // switched off.
        for (int i = 0; i < static_cast<int>(children.size()); ++i)
            EXPECT_EQ(children[i]->ActiveSelf(), i == c.shown)
                << static_cast<int>(c.current) << " child " << i;
        EXPECT_FALSE(aside->ActiveSelf());
        engine::Destroy(group);
        engine.Step(1.0 / 60);
    }
}

TEST(Game_LocalizedObjects, LabelsTakeTheTextOfTheirKey)
{
    engine::Engine engine;
    test::LoadedTexts texts(Language::Russian);
    const std::string key = "50000";
    const std::string russian = texts.manager.GetString(key);
    // The checks below compare labels with this text. If the key were missing from the table, they
    // would only prove that two lookups fail alike, so the test stops here instead.
    ASSERT_EQ(russian.find("<NoKey>"), std::string::npos);

    engine::GameObject* once = engine::ui::CreateUIObject("Once");
    once->AddComponent<engine::ui::Text>();
    once->AddComponent<LocalizationForUndeal>().localizationKey = key;
    engine::GameObject* bare = engine::ui::CreateUIObject("Bare"); // no label: nothing to do
    bare->AddComponent<LocalizationForUndeal>().localizationKey = key;

    engine::GameObject* live = engine::ui::CreateUIObject("Live");
    // This component is a label itself, with its own text, while LocalizationForUndeal above
    // writes into a separate Text on the same object.
    auto& label = live->AddComponent<LocalizationText>();
    label.KeyString = key;
    engine.Step(1.0 / 60);
    EXPECT_EQ(once->GetComponent<engine::ui::Text>()->text, russian);

    // Text set by code lasts only until the label is read, because Read fetches the text of the
    // key again. The text is overwritten before each check, so a pass cannot come from an earlier
    // read.
    label.SetText("set by code");
    EXPECT_EQ(label.Read(), russian) << "the key wins at the next read";
    label.SetText("set by code");
    // The width is not used. The call is made for its side effect: it must refresh the text first,
    // or a layout would be measured from the old words.
    label.PreferredWidth();
    EXPECT_EQ(label.text, russian) << "measuring reads it too";
    // The key stays set here, so it is the switch alone that keeps the label from fetching its
    // text.
    label.IsOpenLocalize = false;
    label.SetText("set by code");
    EXPECT_EQ(label.Read(), "set by code") << "a plain label when localizing is off";
}
