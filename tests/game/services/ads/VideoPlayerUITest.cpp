// The in-house video advert's states with the shipped clip (12 s, with its end picture): a video not yet
// cached fails and closes, the countdown keeps the form open, the end picture makes it closable at once,
// without one the countdown decides, a tap opens the promoted link, a video that cannot be decoded fails; the
// countdown and the close button keep to the clip's sky at every screen shape, and the black covers the
// screen.
#include <gtest/gtest.h>

#include <httplib.h>

#include <fstream>
#include <iterator>

#include "../../ui/ScreenBoxes.h"
#include "engine/formats/ScratchDir.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/ui/UIFactory.h"
#include "game/core/AssetRoot.h"
#include "game/core/CUtilityTools.h"
#include "game/services/ads/VideoAdverts.h"
#include "game/services/ads/VideoPlayerUI.h"
#include "game/services/web/WebViewController.h"
#include "game/ui/BannerClearance.h"
#include "game/ui/FormTestRig.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/web/ImageLoader.h"
#include "game/ui/web/WebImageManager.h"
#include "sdk/webview/RecordingWebView.h"

using namespace Quindle;

namespace
{
// Opens the advert's form on a test rig and records its callbacks as text, so a test can compare
// what was reported, in which order and how often. The asset root, image cache, network override
// and singletons outlive a test, so SetUp and TearDown set and undo them in pairs.
class Game_VideoAdvert : public ::testing::Test
{
protected:
    void SetUp() override
    {
        before = AssetRoot::Get();
        AssetRoot::Set(QUINDLE_ASSET_ROOT);
        WebImageManager::Reset();
        WebImageManager::SetRenderer(&renderer);
        WebImageManager::SetDataFolder(dir.Path().string());
        // Forces the network state, so the result does not hang on the machine's own connection;
        // the nullopt in TearDown lifts the override.
        CUtility::Tools::SetNetworkForTests(true);
    }
    void TearDown() override
    {
        ImageLoader::DestoryInstance();
        WebViewController::DestoryInstance();
        // One frame between destroying the singletons and taking away the renderer, the cache and
        // HTTP.
        rig.Frame();
        CUtility::Tools::SetNetworkForTests(std::nullopt);
        // The renderer is a member of this fixture, so the static manager must let go of it before
        // the fixture ends.
        WebImageManager::SetRenderer(nullptr);
        WebImageManager::Reset();
        engine::Http::Shutdown();
        AssetRoot::Set(before);
    }
    // A promotion of the shipped clip, with or without its end picture.
    std::shared_ptr<DRVideoConfig> Promotion(const std::string& url, const std::string& endPic)
    {
        // The row is one line of fields split by bars. 1007 is the id the callbacks report, and
        // the address after the clip's own is the one a tap opens.
        auto row = std::make_shared<DRVideoConfig>();
        row->ParseDataRow("test|7|1007|0|" + url + "|https://pages.quindle.example/promo|" + endPic +
                              "|ad7|Tower|quindle",
                          {});
        return row;
    }
    // Returns the form after one frame, or null if it has already closed itself, which is how a
    // failure on opening shows. Failures are noted as id and code, such as "1007:0".
    VideoPlayerUI* OpenWith(std::shared_ptr<DRVideoConfig> row)
    {
        auto data = VideoPlayerData::Create();
        data->VideoConfig = std::move(row);
        data->FailCallBack = [this](const std::string& uid, int code)
        { failed.push_back(uid + ":" + std::to_string(code)); };
        data->CloseCallBack = [this](const std::string& uid) { closed.push_back(uid); };
        data->ShownCallBack = [this](const std::string& uid) { shown.push_back(uid); };
        data->ClickCallBack = [this](const std::string& row) { clicked.push_back(row); };
        UIComponentExtend::OpenUIForm(rig.ui, UIFormType::VideoPlayerUI, framework::UserData(data));
        rig.Frame();
        return Form();
    }
    // Looks the form up anew on each call, so it gives null once the form has closed, which a
    // pointer kept from OpenWith cannot tell.
    VideoPlayerUI* Form() { return rig.Form<VideoPlayerUI>(UIFormType::VideoPlayerUI); }
    // Simulated time at 60 frames a second, not real waiting: 12.5 s is 750 frames. A part of a
    // frame is cut off.
    void Seconds(double seconds) { rig.Frames(static_cast<int>(seconds * 60)); }

    std::filesystem::path before;
    ::test::ScratchDir dir;
    Quindle::test::FormTestRig rig{540, 960};
    engine::render::NullRenderBackend renderer;
    std::vector<std::string> failed, closed, shown, clicked;
};
} // namespace

TEST_F(Game_VideoAdvert, AVideoNotCachedYetFailsAndClosesAndItsDownloadServesALaterShowing)
{
    httplib::Server server;
    server.Get("/promo.mp4",
               [](const httplib::Request&, httplib::Response& res)
               {
                   // The text starts with zero bytes, so its length of 24 is given; without it the
                   // string would end up empty. It is split after \x18 because the f that follows
                   // would be read as another hex digit.
                   res.set_content(std::string("\0\0\0\x18"
                                               "ftypisom\0\0\x02\0isomiso2",
                                               24) +
                                       "garbage that is no video",
                                   "video/mp4");
               });
    // One request per connection, so no idle connection keeps the server's workers waiting when it
    // is stopped.
    server.set_keep_alive_max_count(1);
    // The system picks a free port, so tests running side by side do not collide, and the address
    // is known before the thread starts.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/promo.mp4";

    // The form closes within the single frame OpenWith runs. This showing also starts the
    // download, as the loop below only pumps what is already under way.
    EXPECT_EQ(OpenWith(Promotion(url, "")), nullptr);
    EXPECT_EQ(failed, std::vector<std::string>{"1007:0"});
    // Gives the download at least 1.5 s of real time (300 rounds of 5 ms) before the test gives
    // up.
    for (int i = 0; i < 300 && !ImageLoader::Instance()->HasFileInRAM(url); ++i)
    {
        engine::Http::Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(ImageLoader::Instance()->HasFileInRAM(url));
    // Cached now, but it cannot be decoded: the advert fails through the same callback and closes.
    OpenWith(Promotion(url, ""));
    rig.Frames(2);
    EXPECT_EQ(Form(), nullptr);
    // The second entry equals the first: a clip that cannot be decoded reports the same id and
    // code as one not yet cached.
    EXPECT_EQ(failed, (std::vector<std::string>{"1007:0", "1007:0"}));
    server.stop();
    thread.join();
}

TEST_F(Game_VideoAdvert, TheCountdownHoldsTheFormAndTheEndPictureEndsItEarly)
{
    // Both addresses point into the shipped content, so nothing is downloaded and the first
    // opening succeeds.
    VideoPlayerUI* form = OpenWith(Promotion("content:Video/promo.mp4", "content:Video/promo_end.png"));
    ASSERT_TRUE(form);
    EXPECT_EQ(shown, std::vector<std::string>{"1007"});
    EXPECT_EQ(form->ElapsesTime(), VideoPlayerUI::CountdownSeconds);
    ASSERT_TRUE(form->Player()->IsPlaying());
    EXPECT_EQ(form->Player()->Width(), 540);
    Seconds(5);
    // The countdown starts at 20, and five seconds have gone.
    EXPECT_EQ(form->ElapsesTime(), 15);
    // Five seconds would make 150 frames; the bound leaves room for a few at the start.
    EXPECT_GT(form->Player()->FramesShown(), 140) << "about 30 frames a second";
    form->OnClickClose();
    rig.Frame();
    ASSERT_EQ(Form(), form) << "no closing during the countdown";
    // The 12 s clip ends with its picture: closable at once, eight seconds early.
    Seconds(7.5);
    // About 12.5 s have been played, past the clip's 12. The countdown alone would still have over
    // seven seconds to go, so the zero below comes from the picture.
    EXPECT_TRUE(form->InEndState());
    EXPECT_EQ(form->ElapsesTime(), 0);
    EXPECT_TRUE(form->endPic->GetGameObject().ActiveSelf());
    EXPECT_TRUE(form->finshGo->ActiveSelf());
    form->OnClickClose();
    // Half a second for the form to finish closing.
    rig.Frames(30);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(closed, std::vector<std::string>{"1007"});
    EXPECT_TRUE(failed.empty());
}

TEST_F(Game_VideoAdvert, WithoutAnEndPictureTheCountdownDecidesAndATapOpensTheLink)
{
    // The row does name an end picture, but one that is not there, which has to count as having
    // none.
    VideoPlayerUI* form = OpenWith(Promotion("content:Video/promo.mp4", "content:Video/missing.png"));
    ASSERT_TRUE(form);
    engine::ui::PointerEventData tap;
    form->OnPointerClick(tap);
    ASSERT_TRUE(WebViewController::Instance()->IsOpen());
    EXPECT_EQ(WebViewController::Instance()->OpenUrl(), "https://pages.quindle.example/promo");
    EXPECT_EQ(clicked.size(), 1u);
    WebViewController::Instance()->hideWebView();
    // The clip is over at 12 s, but the countdown still has seven seconds left, so the close click
    // below must do nothing.
    Seconds(13);
    EXPECT_FALSE(form->Player()->IsPlaying());
    EXPECT_FALSE(form->InEndState()) << "the last frame stays, the countdown runs on";
    form->OnClickClose();
    rig.Frame();
    ASSERT_EQ(Form(), form);
    // 13 + 7.2 = 20.2 s, just past the countdown's end.
    Seconds(7.2);
    EXPECT_TRUE(form->InEndState());
    form->OnClickClose();
    rig.Frames(30);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(closed.size(), 1u);
}

TEST_F(Game_VideoAdvert, TheShippedPromotionOpensFromItsTable)
{
    const auto row = VideoAdverts::Promotion(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Url(), "content:Video/promo.mp4");
    // Opens without the fixture's callbacks, so only the form and its player can tell whether it
    // worked.
    EXPECT_TRUE(VideoAdverts::Open(1));
    rig.Frame();
    ASSERT_TRUE(Form());
    EXPECT_TRUE(Form()->Player()->IsPlaying());
}

// The clip's candies settle in a row under its sky (from promovideo: centres at 14% of its height, 14% of its
// width apart, of radius 5.5% of its width): the countdown and the close button stand clear of the last one
// and inside the screen, whatever its shape, and the black behind covers all of it, the banner's strip too.
TEST_F(Game_VideoAdvert, TheCountdownAndTheCloseButtonKeepClearOfTheCandiesAtEveryScreenShape)
{
    VideoPlayerUI* form = OpenWith(Promotion("content:Video/promo.mp4", "content:Video/promo_end.png"));
    ASSERT_TRUE(form);
    engine::Transform* clip = form->GetTransform().Find("Clip");
    engine::Transform* back = form->GetTransform().Find("Back");
    ASSERT_TRUE(clip && back);
    // The box around the last candy, worked out anew on each call because the clip's box changes
    // with the screen. Heights grow upwards, hence top minus y. A clip with left 0, top 960 and
    // size 540 x 960 gives a radius of 29.7 around (459, 825.6).
    const auto candy = [clip]
    {
        const ::test::ScreenBox c = ::test::BoxOf(engine::ui::RectOf(clip->GetGameObject()));
        const float w = c.right - c.left, h = c.top - c.bottom, r = 0.055f * w;
        const float x = c.left + 0.85f * w, y = c.top - 0.14f * h;
        return ::test::ScreenBox{x - r, y - r, x + r, y + r};
    };
    const auto check = [&](const char* what, engine::GameObject& part)
    {
        for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{360, 640},
                                   std::pair{1920, 1080}, std::pair{1536, 2048}, std::pair{1080, 2340}})
        {
            ::test::ScreenOfTest screen(w, h);
            // Lets the layout follow the new screen size before any box is read.
            rig.Frames(2);
            SCOPED_TRACE(::testing::Message() << what << " on " << w << "x" << h);
            const ::test::ScreenBox box = ::test::BoxOf(engine::ui::RectOf(part));
            EXPECT_FALSE(box.Overlaps(candy())) << box.left << ", " << box.top;
            EXPECT_TRUE(box.Inside(::test::WholeScreen())) << box.left << ", " << box.top;
            // The other way round from the check above: here the screen must lie inside the black.
            EXPECT_TRUE(
                ::test::WholeScreen().Inside(::test::BoxOf(engine::ui::RectOf(back->GetGameObject()))))
                << "the black behind";
        }
    };
    // Reserves a banner strip of 70 for the whole test. The source is static, so it is cleared at
    // the end.
    BannerClearance::SetSource([] { return 70.0f; });
    check("the countdown", *form->countDownGo);
    // The close button is measured only in the end state, which the picture brings on once the 12
    // s clip is over.
    Seconds(12.5);
    ASSERT_TRUE(form->InEndState());
    check("the close button", form->closeButton->GetGameObject());
    BannerClearance::SetSource({});
}

namespace
{
// Serves files of the test tree by their names, on loopback.
class FileServer
{
public:
    FileServer()
    {
        m_server.Get(R"(/(.+))",
                     [](const httplib::Request& req, httplib::Response& res)
                     {
                         const std::string name = req.matches[1];
                         std::string path =
                             std::string(QUINDLE_SOURCE_DIR) + "/tests/engine/video/clips/" + name;
                         // Any name ending in .png gets the shipped end picture, so a test can
                         // make up the name; other names are looked up among the test clips.
                         if (name.ends_with(".png"))
                             path =
                                 std::string(QUINDLE_ASSET_ROOT) + "/GameMain/Resources/Video/promo_end.png";
                         std::ifstream in(path, std::ios::binary);
                         // A file that cannot be opened gives an empty body, not an error status.
                         res.set_content(std::string(std::istreambuf_iterator<char>(in), {}),
                                         name.ends_with(".png") ? "image/png" : "video/mp4");
                     });
        m_server.set_keep_alive_max_count(1);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Holds the constructor until the server listens, so a test can ask for files at once.
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FileServer()
    {
        // Stop comes first, since the thread returns from listening only then; the join keeps the
        // server alive until its thread is done with it.
        m_server.stop();
        m_thread.join();
    }
    std::string Url(const std::string& name) const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + "/" + name;
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
};
} // namespace

TEST_F(Game_VideoAdvert, ADownloadedClipThatChangesSizePlaysAtItsFirstSizeOrFailsPastTheLargest)
{
    FileServer server;
    const struct
    {
        const char* clip;
        bool plays;
    } cases[] = {{"grow.mp4", true}, {"shrink.mp4", true}, {"grow_past_cap.mp4", false}};
    for (const auto& c : cases)
    {
        failed.clear();
        const std::string url = server.Url(c.clip);
        EXPECT_EQ(OpenWith(Promotion(url, "")), nullptr) << "not downloaded yet";
        for (int i = 0; i < 300 && !ImageLoader::Instance()->HasFileInRAM(url); ++i)
        {
            engine::Http::Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(ImageLoader::Instance()->HasFileInRAM(url)) << c.clip;
        // The opening before the download has itself recorded a failure, which must not count
        // against the clip.
        failed.clear();
        VideoPlayerUI* form = OpenWith(Promotion(url, ""));
        ASSERT_TRUE(form) << c.clip;
        // Taken right after opening, before the clip changes size, and compared with the texture
        // once it has played out.
        const int width = form->Player()->Width();
        Seconds(2.5);
        EXPECT_EQ(Form() != nullptr, c.plays) << c.clip;
        EXPECT_EQ(failed.empty(), c.plays) << c.clip;
        // Past this point form is used again, and for the clip that failed it has already closed.
        if (!c.plays) continue;
        EXPECT_FALSE(form->Player()->IsPlaying()) << c.clip << ": its two seconds are over";
        EXPECT_EQ(form->Player()->Texture()->Width(), width) << c.clip;
        // At 2.5 s the countdown still runs and there is no end picture, so this click changes
        // nothing; the one 20 seconds later closes the form.
        form->OnClickClose();
        Seconds(20);
        form->OnClickClose();
        rig.Frames(30);
        EXPECT_EQ(Form(), nullptr);
    }
}

TEST_F(Game_VideoAdvert, ADownloadedEndPictureIsDecodedWhileTheClipPlaysAndEndsIt)
{
    FileServer server;
    const std::string picture = server.Url("end.png");
    // An earlier run downloaded the picture; this one finds it on disk.
    ImageLoader::Instance()->GetImageOrLoad(picture);
    // Both calls are needed in each round: one moves the download on, the other the image cache's
    // queue.
    for (int i = 0; i < 600 && !ImageLoader::Instance()->HasFileInRAM(picture); ++i)
    {
        engine::Http::Pump();
        WebImageManager::LateUpdate(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(ImageLoader::Instance()->HasFileInRAM(picture));
    // Drops the loader, and the cache below, so that the form cannot simply reuse what the
    // download left in memory.
    ImageLoader::DestoryInstance();
    rig.Frame();
    WebImageManager::Reset();

    VideoPlayerUI* form = OpenWith(Promotion("content:Video/promo.mp4", picture));
    ASSERT_TRUE(form);
    // The cache's queue runs after each frame, as the game's framework object has it do.
    for (int frame = 0; frame < 60 * 13 && !form->InEndState(); ++frame)
    {
        rig.Frame();
        WebImageManager::LateUpdate(1.0f / 60);
        // The frames run faster than real time; these pauses add at least 120 ms for decoding that
        // goes on beside them.
        if (frame < 60) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(form->InEndState());
    EXPECT_EQ(form->ElapsesTime(), 0) << "ended early by its picture";
    EXPECT_TRUE(form->endPic->GetGameObject().ActiveSelf());
}
