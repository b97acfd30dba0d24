// The launch page: consent once, the bar over 4 s, the end of the launch, and how it looks part way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/RunReport.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/storage/FullDiskVfs.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UISystem.h"
#include "framework/core/FrameworkRoot.h"
#include "game/core/Constant.h"
#include "game/core/PlayerNotices.h"
#include "game/startup/UIFormTemplates.h"
#include "game/ui/FormTestRig.h"
#include "game/ui/NoticeBoard.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/UIForms.h"
#include "game/ui/forms/GlobalToast.h"
#include "game/ui/forms/LaunchPage.h"
#include "game/ui/web/PolicyWebView.h"
#include "game/ui/web/WebPages.h"
#include "game/ui/widgets/HyperlinkText.h"
#include "sdk/webview/RecordingWebView.h"

using namespace Quindle;

namespace
{
struct Preload : ILaunchPageHost
{
    int finished = 0;
    void OnLaunchPageFinished() override { ++finished; }
};

class Game_LaunchPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.Frame();
        EventManager::Instance().AddEventListener(
            Constant::Event::ApplicationStart,
            EventManager::EventDelegate([this](const EventArgList&) { ++started; }));
    }
    LaunchPage* Open()
    {
        UIComponentExtend::OpenUIForm(rig.ui, UIFormType::LaunchUI,
                                      framework::UserData(static_cast<ILaunchPageHost*>(&preload)));
        return dynamic_cast<LaunchPage*>(UIComponentExtend::GetUIForm(rig.ui, UIFormType::LaunchUI));
    }
    Quindle::test::FormTestRig rig{540, 960};
    Preload preload;
    int started = 0;
};
} // namespace

TEST_F(Game_LaunchPage, ANewPlayerAcceptsFirstThenTheBarFillsInFourSecondsAndTheLaunchEndsOnce)
{
    LaunchPage* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->firstLaunch->ActiveSelf());
    EXPECT_FALSE(page->m_Process->GetGameObject().ActiveSelf());
    EXPECT_EQ(engine::Preferences::GetString(LaunchPage::ActivateVersionKey),
              std::string(LaunchPage::ApplicationVersion()));
    EXPECT_EQ(engine::Preferences::GetInt(LaunchPage::LaunchInterstitialKey), 1);
    EXPECT_FALSE(engine::Preferences::GetString(LaunchPage::ActivateDateKey).empty());
    rig.Frames(60);
    EXPECT_FLOAT_EQ(page->Progress(), 0); // nothing moves before the player accepts

    // The consent's pages open in the policy panel, and so does a tap on the line's link.
    page->OnEULA();
    PolicyWebView* panel = PolicyWebView::Instance();
    ASSERT_TRUE(panel->IsOpen());
    auto* view = dynamic_cast<sdk::webview::RecordingWebView*>(panel->View());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->loaded, std::vector<std::string>{WebPages::UserAgreement()});
    EXPECT_NE(view->loaded.front().find("user-agreement.html"), std::string::npos);
    panel->OnCloseBtnClick();
    EXPECT_FALSE(panel->IsOpen());
    auto* privacy = dynamic_cast<Pombrel::Game::UI::HyperlinkText*>(page->policyText_4.Get());
    ASSERT_TRUE(privacy);
    rig.Frame();
    ASSERT_EQ(privacy->HrefInfos().size(), 1u);
    ASSERT_FALSE(privacy->HrefInfos()[0].boxes.empty());
    const Quindle::LinkBox box = privacy->HrefInfos()[0].boxes[0];
    EXPECT_TRUE(privacy->ClickLocal({box.x + box.width / 2, box.y + box.height / 2}));
    ASSERT_TRUE(panel->IsOpen());
    view = dynamic_cast<sdk::webview::RecordingWebView*>(panel->View());
    EXPECT_EQ(view->loaded, std::vector<std::string>{WebPages::PrivacyPolicy()});
    panel->OnCloseBtnClick();

    page->playButton->Press();
    // Kept at once: a run killed while the bar fills does not ask again.
    EXPECT_TRUE(rig.settings.GetBool(LaunchPage::EulaSetting));
    EXPECT_FALSE(engine::Preferences::Current().HasUnsavedChanges() &&
                 engine::Preferences::Current().IsOpen());
    EXPECT_FALSE(page->firstLaunch->ActiveSelf());
    EXPECT_TRUE(page->m_Process->GetGameObject().ActiveSelf());
    int frames = 0;
    while (!page->IsFinished() && frames < 1000)
    {
        rig.Frame();
        ++frames;
    }
    // 0.99 of 4 s: 3.96 s, at 60 frames a second.
    EXPECT_NEAR(frames / 60.0, 3.96, 1.5 / 60);
    EXPECT_EQ(preload.finished, 1);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(rig.settings.GetBool(LaunchPage::EulaSetting));
    rig.Frames(30);
    EXPECT_EQ(preload.finished, 1);
    EXPECT_EQ(started, 1);
}

// A store the game cannot write (its run is kept in memory) and a damaged store moved aside are told on the
// first page, once it stands, and over it: the toast's dark pill is drawn on top of the page.
struct StoreAtStart
{
    const char* name;
    // Makes the store in `dir` and opens it as the current one.
    bool (*open)(const std::filesystem::path& dir);
    TextId told;
};

class Game_LaunchPageNotice : public Game_LaunchPage, public ::testing::WithParamInterface<StoreAtStart>
{
};

TEST_P(Game_LaunchPageNotice, IsToldOverThePageOnceItStands)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quindle-launch-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    PlayerNotices::Reset();
    GetParam().open(dir);
    ASSERT_TRUE(!engine::Preferences::Problem().empty() || !engine::Preferences::Current().Notice().empty() ||
                engine::Preferences::Current().SaveFailures() > 0);
    auto renderer = engine::render::SdlRenderBackend::CreateOffscreen(540, 960);
    ASSERT_NE(renderer, nullptr);
    rig.settings.SetBool(LaunchPage::EulaSetting, true);
    ASSERT_NE(Open(), nullptr);
    // Not under the page's first frames, which still load its pictures.
    rig.Frames(NoticeBoard::SettleFrames - 2);
    EXPECT_EQ(rig.Form<GlobalToast>(UIFormType::GlobalToast), nullptr);
    rig.Frames(4);
    const auto* toast = rig.Form<GlobalToast>(UIFormType::GlobalToast);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->textLab->text, rig.texts.manager.GetString(GetParam().told.Key()));
    EXPECT_TRUE(rig.texts.manager.HasRawString(GetParam().told.Key()));
    renderer->BeginFrame(engine::Color::black());
    engine::ui::UISystem::Draw(*renderer);
    renderer->EndFrame();
    engine::render::Image frame;
    ASSERT_TRUE(renderer->ReadLastFrame(frame));
    // The pill stands 130 px below the middle, from x 40 to 500, its text from about x 55: dark left of the
    // text where the page's sky is bright blue.
    const engine::render::Color32 pill = frame.At(48, 480 + 130);
    EXPECT_LT(pill.b, 90);
    EXPECT_LT(pill.r, 60);
    const engine::render::Color32 sky = frame.At(20, 480 + 130);
    EXPECT_GT(sky.b, 200);
    // Told once: the same message asked for again (a later save that fails) shows no second toast.
    rig.Frames(120);
    ASSERT_EQ(rig.Form<GlobalToast>(UIFormType::GlobalToast), nullptr);
    PlayerNotices::Tell(GetParam().told);
    rig.Frames(2);
    EXPECT_EQ(rig.Form<GlobalToast>(UIFormType::GlobalToast), nullptr);
    // A usable store again for the tests that follow.
    EXPECT_TRUE(engine::Preferences::Open(dir / "fine"));
    engine::Preferences::Close();
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, Game_LaunchPageNotice,
    ::testing::Values(StoreAtStart{"InMemoryOnly",
                                   [](const std::filesystem::path& dir)
                                   {
                                       std::filesystem::create_directories(dir / "blocked" /
                                                                           engine::Preferences::kFileName);
                                       return engine::Preferences::Open(dir / "blocked");
                                   },
                                   LaunchPage::UnsavedProgressText},
                      StoreAtStart{"DamagedAndMovedAside",
                                   [](const std::filesystem::path& dir)
                                   {
                                       std::filesystem::create_directories(dir);
                                       std::ofstream(dir / engine::Preferences::kFileName)
                                           << std::string(5000, 'z');
                                       return engine::Preferences::Open(dir) &&
                                              !engine::Preferences::Current().Notice().empty();
                                   },
                                   LaunchPage::DamagedSaveKeptText},
                      // A save that failed before the page was there to hear it.
                      StoreAtStart{"ASaveFailedBefore",
                                   [](const std::filesystem::path& dir)
                                   {
                                       ::test::FullDisk disk(false);
                                       const bool opened = engine::Preferences::Open(dir);
                                       engine::Preferences::SetInt("level", 3);
                                       disk.SetFull(true);
                                       return opened && !engine::Preferences::Save();
                                   },
                                   LaunchPage::UnsavedProgressText}),
    [](const ::testing::TestParamInfo<StoreAtStart>& info) { return std::string(info.param.name); });

TEST_F(Game_LaunchPage, AReturningPlayerNeverSeesTheConsent)
{
    rig.settings.SetBool(LaunchPage::EulaSetting, true);
    LaunchPage* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->firstLaunch->ActiveSelf());
    EXPECT_TRUE(page->IsLaunching());
    EXPECT_EQ(engine::Preferences::GetString(LaunchPage::ActivateVersionKey), "1.0.0");
    rig.Frames(60);
    EXPECT_NEAR(page->Progress(), 0.25f, 0.01f);
}

// Draws the launch page offscreen with its bar part way and keeps the picture for a look.
// In a landscape window the screen is wide but the consent card is not: the line still breaks to fit it.
TEST(Game_LaunchPageLandscape, TheConsentStaysInsideItsCard)
{
    Quindle::test::FormTestRig rig(1920, 1080);
    rig.Frame();
    Preload preload;
    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::LaunchUI,
                                  framework::UserData(static_cast<ILaunchPageHost*>(&preload)));
    auto* page = dynamic_cast<LaunchPage*>(UIComponentExtend::GetUIForm(rig.ui, UIFormType::LaunchUI));
    ASSERT_NE(page, nullptr);
    rig.Frames(3);
    EXPECT_EQ(page->policyText_5->GetTransform().GetParent(), &*page->policyTextContainer_2)
        << "broken onto two lines";
    const auto* card =
        dynamic_cast<engine::ui::RectTransform*>(page->policyTextContainer->GetTransform().GetParent());
    ASSERT_NE(card, nullptr);
    EXPECT_LE(page->policyTextContainer->GetRect().width, card->GetRect().width);
}

// At 1280x720 the consent's bold links are drawn at 14 pixels for a size of 13.5: their underline and hit box
// still run under the whole link as drawn, from its label's left edge to its right.
TEST(Game_LaunchPageLandscape, LinksAreUnderlinedWhereTheyAreDrawn)
{
    Quindle::test::FormTestRig rig(1280, 720);
    rig.Frame();
    Preload preload;
    UIComponentExtend::OpenUIForm(rig.ui, UIFormType::LaunchUI,
                                  framework::UserData(static_cast<ILaunchPageHost*>(&preload)));
    auto* page = dynamic_cast<LaunchPage*>(UIComponentExtend::GetUIForm(rig.ui, UIFormType::LaunchUI));
    ASSERT_NE(page, nullptr);
    rig.Frames(3);
    for (engine::ui::Text* text : {page->policyText_2.Get(), page->policyText_4.Get()})
    {
        auto* link = dynamic_cast<Pombrel::Game::UI::HyperlinkText*>(text);
        ASSERT_NE(link, nullptr);
        link->Update();
        ASSERT_EQ(link->HrefInfos().size(), 1u);
        ASSERT_EQ(link->HrefInfos()[0].boxes.size(), 1u);
        const Quindle::LinkBox& box = link->HrefInfos()[0].boxes[0];
        const engine::Rect r = link->GetRectTransform()->GetRect();
        EXPECT_NEAR(box.x, r.x, 1.5f) << link->text;
        EXPECT_NEAR(box.width, r.width, 3.0f) << link->text;
    }
}

TEST_F(Game_LaunchPage, RendersWithItsBarPartWay)
{
    auto renderer = engine::render::SdlRenderBackend::CreateOffscreen(540, 960);
    ASSERT_NE(renderer, nullptr);
    rig.settings.SetBool(LaunchPage::EulaSetting, true);
    LaunchPage* page = Open();
    rig.Frames(96); // 1.6 s of 4: the bar is at 0.4
    ASSERT_NEAR(page->Progress(), 0.4f, 0.01f);
    renderer->BeginFrame(engine::Color::black());
    engine::ui::UISystem::Draw(*renderer);
    renderer->EndFrame();
    const std::string path = std::string(QUINDLE_TEST_BINARY_DIR) + "/pictures/launch_page.png";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(renderer->SavePNG(path));
    engine::render::Image frame;
    ASSERT_TRUE(renderer->ReadLastFrame(frame));
    // The bar lies 140 px above the bottom; its fill runs from x 80 to about 232 of the track's 75..465.
    const engine::render::Color32 filled = frame.At(150, 960 - 140);
    const engine::render::Color32 empty = frame.At(400, 960 - 140);
    EXPECT_GT(filled.r, 200);
    EXPECT_GT(filled.g, 140);
    EXPECT_LT(filled.b, 120);
    EXPECT_LT(empty.r, 80);
    EXPECT_GT(empty.b, empty.r);
    // The sky above is bright blue.
    const engine::render::Color32 sky = frame.At(20, 20);
    EXPECT_GT(sky.b, 200);
}

TEST(Game_UIFormsFacade, TheStartUpChainOpensTheLaunchPageAndFollowsItsBarThroughOneFacade)
{
    engine::Engine engine;
    // The loader outlives the root: the root's shutdown hands the form instances back to it.
    Quindle::test::TemplateResources resources;
    framework::FrameworkRoot root(engine);
    root.SetResourceManager(&resources);
    DataTableRegistry::RegisterAll(root.DataTable());
    root.DataTable().SetReadBytesFunction(
        [](const std::string& path, std::string&) -> std::optional<std::vector<std::uint8_t>>
        {
            std::ifstream in(path, std::ios::binary);
            return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                             std::istreambuf_iterator<char>());
        });
    DataTableExtension::LoadDataTable(root.DataTable(), "UIForm",
                                      std::string(QUINDLE_SOURCE_DIR) + "/content/datatables/UIForm.txt");
    UIServices::Managers m;
    m.ui = &root.UI();
    m.dataTable = &root.DataTable();
    m.setting = &root.Setting();
    UIServices::Set(m);
    EventManager::DestroyInstance();
    root.Setting().SetBool(LaunchPage::EulaSetting, true);

    UIFormTemplates::RegisterAll();
    ASSERT_TRUE(UIForms::Install(root.UI()));
    EXPECT_FALSE(UIForms::Install(root.UI()));
    EXPECT_FALSE(UIForms::IsOpen(UIFormType::LaunchUI));
    EXPECT_FLOAT_EQ(UIForms::LaunchProgress(), 0);
    ASSERT_TRUE(UIForms::Open(UIFormType::LaunchUI).has_value());
    EXPECT_TRUE(UIForms::IsOpen(UIFormType::LaunchUI));
    engine.RunFrames(120, 1.0 / 60); // the framework root drives the forms' updates
    EXPECT_NEAR(UIForms::LaunchProgress(), 0.5f, 0.02f);
    EXPECT_EQ(engine::RunReport::Build()["forms"], nlohmann::json::parse("[10003]"));
    engine.RunFrames(120, 1.0 / 60);
    EXPECT_TRUE(UIForms::LaunchFinished());
    UIForms::CloseAll();
    EXPECT_FALSE(UIForms::IsOpen(UIFormType::LaunchUI));
    UIForms::Uninstall();
    EXPECT_FALSE(engine::RunReport::Build().contains("forms"));
    UIServices::Clear();
    EventManager::DestroyInstance();
}
