// Every form template drawn offscreen, as it looks once its opening has settled; the pictures are kept beside
// the test binary for a look, and a few pixels are checked so that a form that draws nothing fails.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/Selectable.h"
#include "game/guides/newuser/NewUserGuideUI.h"
#include "game/localization/GameText.h"
#include "game/match3/levels/forms/QuitGameDialog.h"
#include "game/meta/debug/DebugHandler.h"
#include "game/meta/rewards/CongtatulationsData.h"
#include "game/resources/AssetInfo.h"
#include "game/resources/AssetTableXMLProvider.h"
#include "game/services/ads/VideoAdverts.h"
#include "game/startup/UIFormTemplates.h"
#include "game/ui/BannerClearance.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/FormPictureTest.h"
#include "game/ui/GeneralRewardData.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/UITextLocalization.h"
#include "game/ui/forms/LaunchPage.h"
#include "game/ui/forms/SelectionDialogUI.h"
#include "game/ui/widgets/HyperlinkText.h"

using namespace Quindle;

namespace
{
class Game_FormPictures : public test::FormPictureTest
{
};
} // namespace

TEST_F(Game_FormPictures, EveryTemplateIsRegisteredUnderItsRowsAssetName)
{
    for (const auto& entry : UIFormTemplates::Forms())
    {
        const auto name = UIAssets::AssetNameOf(ToInt(entry.form));
        ASSERT_TRUE(name.has_value()) << entry.assetName;
        EXPECT_EQ(*name, UIAssets::FormAssetName(entry.assetName));
        EXPECT_TRUE(engine::Templates::Exists(*name)) << *name;
    }
}

TEST(Game_FormAssets, TheShippedAssetTableNamesEveryFormTemplate)
{
    std::ifstream in(std::string(QUINDLE_SOURCE_DIR) + "/content/assettable/AssetTable.xml");
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    AssetTableXMLProvider table(xml);
    ASSERT_TRUE(table.LoadError().empty()) << table.LoadError();
    for (const auto& entry : UIFormTemplates::Forms())
    {
        const auto info = table.AssetInfoByAssetID(ToInt(entry.form));
        ASSERT_NE(info, nullptr) << entry.assetName;
        EXPECT_EQ(info->ProjectPath(), UIAssets::FormAssetName(entry.assetName));
    }
}

TEST_F(Game_FormPictures, TheConsentOfTheFirstLaunch)
{
    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::LaunchUI);
    rig.Frames(2);
    const auto frame = Picture("launch_page_consent");
    EXPECT_TRUE(Near(frame.At(40, 880), 255, 240, 215)) << "the consent panel";
}

// A gold coin for the icon of the two-choice dialog.
engine::SpritePtr Coin(engine::render::RenderBackend& renderer)
{
    const int n = 128;
    engine::render::Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d > 1) continue;
            const float k = d > 0.8f ? 0.75f : 1.0f - 0.25f * dy;
            img.Set(x, y, engine::render::Color32::From(engine::Color(1.0f * k, 0.78f * k, 0.2f * k, 1)));
        }
    return engine::Sprite::FromTexture(renderer.CreateTexture(img, {}, "coin"), 100);
}

TEST_F(Game_FormPictures, TheDialogs)
{
    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::SelectionDialog,
                                  framework::UserData(SelectionDialogData::Create(
                                      "Hire a porter for 500 cash? He carries goods to your shelves.", "Hire",
                                      "Later", Coin(*renderer), nullptr, nullptr)));
    rig.Frames(40);
    auto frame = Picture("selection_dialog");
    EXPECT_TRUE(Near(frame.At(10, 10), 3, 7, 4, 12)) << "the dark mask over the world";
    EXPECT_TRUE(Near(frame.At(270, 560), 255, 242, 220)) << "the panel";
    UIComponentExtend::CloseUIForm(rig.ui, UIFormType::SelectionDialog);

    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::QuitGameDialog,
                                  framework::UserData(QuitGameDialogData{}));
    rig.Frames(40);
    frame = Picture("quit_game_dialog");
    EXPECT_TRUE(Near(frame.At(270, 560), 255, 242, 220));
    UIComponentExtend::CloseUIForm(rig.ui, UIFormType::QuitGameDialog);

    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::CheckNetwork);
    rig.Frames(40);
    frame = Picture("check_network");
    EXPECT_TRUE(Near(frame.At(270, 560), 255, 242, 220));
    UIComponentExtend::CloseUIForm(rig.ui, UIFormType::CheckNetwork);
}

TEST_F(Game_FormPictures, TheToastTheLoadingPopupAndTheCover)
{
    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::GlobalToast,
                                  framework::UserData(std::string("Not enough cash.")));
    rig.Frames(2);
    auto frame = Picture("toast");
    const auto pill = frame.At(100, 480 + 130);
    EXPECT_TRUE(pill.r < 90 && pill.g < 90 && pill.b < 110) << "the toast's dark pill";
    EXPECT_TRUE(Near(frame.At(10, 10), 60, 140, 90, 4)) << "the world shows round the toast";
    UIComponentExtend::CloseUIForm(rig.ui, UIFormType::GlobalToast);

    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::LoadingUI);
    rig.Frames(40);
    frame = Picture("loading_popup");
    EXPECT_TRUE(Near(frame.At(270 - 80, 480 + 80), 20, 16, 40, 25)) << "the popup's dark panel";
    UIComponentExtend::CloseUIForm(rig.ui, UIFormType::LoadingUI);

    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::UILaunchCandy);
    rig.Frames(20);
    frame = Picture("launch_candy_cover");
    EXPECT_GT(frame.At(10, 10).r, 200) << "the pink sky of the cover";
}

namespace
{
constexpr framework::Language kShipped[] = {
    framework::Language::English,
    framework::Language::French,
    framework::Language::German,
    framework::Language::Indonesian,
    framework::Language::Japanese,
    framework::Language::Korean,
    framework::Language::PortuguesePortugal,
    framework::Language::Russian,
    framework::Language::Spanish,
    framework::Language::Thai,
};

// Opens a form with the data it is opened with in the game (a sentence of the tables where it shows one).
void OpenAsInTheGame(test::FormTestRig& rig, UIFormType form)
{
    switch (form)
    {
    case UIFormType::GlobalToast:
        UIComponentExtend::OpenUIForm(rig.ui, form, framework::UserData(GameText::Get(TextId{50014})));
        break;
    case UIFormType::SelectionDialog:
        UIComponentExtend::OpenUIForm(rig.ui, form,
                                      framework::UserData(SelectionDialogData::Create(
                                          GameText::Get(TextId{50113}), GameText::Get(TextId{50012}),
                                          GameText::Get(TextId{50011}), nullptr, nullptr, nullptr)));
        break;
    case UIFormType::QuitGameDialog:
        UIComponentExtend::OpenUIForm(rig.ui, form, framework::UserData(QuitGameDialogData{}));
        break;
    case UIFormType::VideoPlayerUI:
        EXPECT_TRUE(VideoAdverts::Open(1)) << "the shipped promotion";
        break;
    // The developer panel opens only in a run started with its flag.
    case UIFormType::Debug:
        DebugHandler::SetRunFlag(true);
        DebugHandler::Instance().RequestConfig();
        UIComponentExtend::OpenUIForm(rig.ui, form);
        DebugHandler::SetRunFlag(false);
        DebugHandler::Instance().RequestConfig();
        break;
    // The reward screens go at once without what they show and pay.
    case UIFormType::UIAwardBox:
        UIComponentExtend::OpenUIForm(rig.ui, form, framework::UserData(std::function<void()>([] {})));
        break;
    case UIFormType::UICongtatulations:
        UIComponentExtend::OpenUIForm(
            rig.ui, form, framework::UserData(CongtatulationsData{E_CongtatulationsType::Coin, 1200}));
        break;
    case UIFormType::GeneralReward:
        UIComponentExtend::OpenUIForm(
            rig.ui, form, framework::UserData(GeneralRewardData::Create(1, 300, false, {}, {}, true)));
        break;
    case UIFormType::NewUserGuideUI:
        // A tutorial lies over a form that is open (here its own), closed by a tap anywhere.
        UIComponentExtend::OpenUIForm(
            rig.ui, form,
            framework::UserData(NewUserGuideUI::Args{0, ToInt(form), std::string(), std::string(),
                                                     std::string("test"), 1, 100, true}));
        break;
    default:
        UIComponentExtend::OpenUIForm(rig.ui, form);
        break;
    }
}
} // namespace

// Each language on a fresh rig: a form instance made in one language keeps its labels, as in the game.
TEST(Game_FormTexts, EveryLabelOfEveryFormReadsItsTextInEveryShippedLanguage)
{
    int forms = 0; // forms with labels of their own from the tables
    for (framework::Language language : kShipped)
    {
        test::FormTestRig rig{540, 960};
        rig.texts.Use(language);
        const char* name = framework::ToString(language);
        for (const auto& entry : UIFormTemplates::Forms())
        {
            OpenAsInTheGame(rig, entry.form);
            rig.Frames(2);
            UGuiForm* form = UIComponentExtend::GetUIForm(rig.ui, entry.form);
            // The rig has no story table: the story finishes at once, as a scene without lines does (its
            // labels are read in every language by its own tests).
            if (!form && entry.form == UIFormType::UIConversationStory) continue;
            ASSERT_NE(form, nullptr) << entry.assetName << " in " << name;
            int localized = 0;
            for (const auto* label : form->GetGameObject().GetComponentsInChildren<UITextLocalization>(true))
            {
                const std::string key = label->textId.Key();
                EXPECT_TRUE(rig.texts.manager.HasRawString(key))
                    << entry.assetName << ": " << key << " in " << name;
                // A label in a part of the form that is hidden wakes, and reads its text, when it is shown.
                if (!label->GetGameObject().ActiveInHierarchy()) continue;
                ASSERT_TRUE(label->targetText) << entry.assetName << ": " << key;
                // A link label shows its text in the link colour.
                const bool link =
                    dynamic_cast<const Pombrel::Game::UI::HyperlinkText*>(label->targetText.Get()) != nullptr;
                EXPECT_EQ(link ? engine::ui::Text::StripTags(label->targetText->text)
                               : label->targetText->text,
                          rig.texts.manager.GetString(key))
                    << entry.assetName;
                ++localized;
            }
            // No label shows a text the tables lack ("<NoKey>50013", or the services' "#52003").
            for (const auto* text : form->GetGameObject().GetComponentsInChildren<engine::ui::Text>(true))
            {
                EXPECT_EQ(text->text.find("<NoKey>"), std::string::npos)
                    << entry.assetName << ": " << text->text;
                const bool bareId = text->text.size() > 1 && text->text[0] == '#' &&
                                    text->text.find_first_not_of("0123456789", 1) == std::string::npos;
                EXPECT_FALSE(bareId) << entry.assetName << ": " << text->text;
            }
            if (language == framework::Language::English) forms += localized > 0 ? 1 : 0;
            UIComponentExtend::CloseUIForm(rig.ui, entry.form);
            rig.Frames(1);
        }
    }
    EXPECT_GE(forms, 6) << "the shared forms and the quit dialog read their labels from the tables";
}

// Every dialog whole at each of the screens' shapes with the banner at the screen's foot: its panel, the
// ribbon with its title and the buttons on it (the close button stands out of its corner) inside the part of
// the screen the banner leaves, once the opening has settled.
TEST(Game_FormLayout, EveryDialogShowsWholeAboveTheBannerAtEveryScreenShape)
{
    int panels = 0;
    for (const auto& [w, h] :
         {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{360, 640}, std::pair{1920, 1080}})
    {
        const std::string shape = std::to_string(w) + "x" + std::to_string(h);
        test::FormTestRig rig{w, h};
        // The banner stand-in's strip: 140 units of the default canvas.
        const float banner =
            140 * engine::ui::CanvasScaler::ComputeScale({static_cast<float>(w), static_cast<float>(h)},
                                                         engine::ui::CanvasScaler::DefaultReference,
                                                         engine::ui::CanvasScaler::DefaultMatch);
        BannerClearance::SetSource([banner] { return banner; });
        for (const auto& entry : UIFormTemplates::Forms())
        {
            OpenAsInTheGame(rig, entry.form);
            rig.Frames(50);
            auto* dialog = dynamic_cast<BaseDialog*>(UIComponentExtend::GetUIForm(rig.ui, entry.form));
            engine::Transform* panel = dialog ? dialog->panel.Get() : nullptr;
            if (panel && panel->GetGameObject().ActiveInHierarchy())
            {
                ++panels;
                // The panel, its ribbon and the buttons on it (a light turning behind the stars may run off).
                std::vector<const engine::Transform*> parts{panel};
                for (int i = 0; i < panel->GetChildCount(); ++i)
                    if (const engine::Transform* child = panel->GetChild(i);
                        child->GetGameObject().GetName() == "Header" ||
                        child->GetGameObject().GetComponent<engine::ui::Selectable>())
                        parts.push_back(child);
                for (const engine::Transform* part : parts)
                {
                    const auto* rect = engine::ui::AsRectTransform(*part);
                    if (!rect || !part->GetGameObject().ActiveInHierarchy()) continue;
                    // Its corners in screen pixels, y up; half a pixel of rounding allowed.
                    for (const engine::Vector3& c : rect->GetWorldCorners())
                        EXPECT_TRUE(c.x >= -0.5f && c.x <= w + 0.5f && c.y >= banner - 0.5f &&
                                    c.y <= h + 0.5f)
                            << entry.assetName << ": " << part->GetGameObject().GetName() << " reaches ("
                            << c.x << ", " << c.y << ") on " << shape;
                }
            }
            UIComponentExtend::CloseUIForm(rig.ui, entry.form);
            rig.Frames(1);
        }
        BannerClearance::SetSource({});
    }
    EXPECT_GT(panels, 40);
}

// Pictures of every form in three other languages, one of each script family the game ships beside Latin,
// for a look: tests/pictures/<language>_<form>.png.
class Game_FormPicturesInLanguages : public Game_FormPictures,
                                     public ::testing::WithParamInterface<framework::Language>
{
};

TEST_P(Game_FormPicturesInLanguages, EveryFormDrawsItsLabels)
{
    rig.texts.Use(GetParam());
    for (const auto& entry : UIFormTemplates::Forms())
    {
        OpenAsInTheGame(rig, entry.form);
        rig.Frames(40);
        const std::string name = entry.assetName.substr(0, entry.assetName.find('#'));
        Picture(std::string(framework::ToString(GetParam())) + "_" + name);
        UIComponentExtend::CloseUIForm(rig.ui, entry.form);
        rig.Frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Game_FormPicturesInLanguages,
                         ::testing::Values(framework::Language::Japanese, framework::Language::Thai,
                                           framework::Language::Russian),
                         [](const auto& info) { return std::string(framework::ToString(info.param)); });
