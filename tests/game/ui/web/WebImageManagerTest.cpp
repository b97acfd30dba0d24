// The web image cache against a loopback server: shared downloads, loaders that leave, refused kinds,
// bounded retries that never hold the queue, the per-frame budget and the disk copies between runs.
#include <gtest/gtest.h>

#include <filesystem>

#include "WebFixture.h"
#include "engine/core/GameObject.h"
#include "game/ui/web/PrefsListHelper.h"
#include "game/ui/web/WebImageLoader.h"
#include <fstream>

using namespace Quindle;
using web_test::Route;

namespace
{
// A loader that counts what it is shown.
class CountingLoader : public WebImageLoader
{
public:
    int defaults = 0;
    int textures = 0;
    // Kept so that tests can compare pictures by pointer and tell them apart by width.
    engine::render::TexturePtr last;
    void SetDefaultTexture() override { ++defaults; }
    void SetTexture(const engine::render::TexturePtr& texture) override
    {
        ++textures;
        last = texture;
    }
};

class Game_WebImageCache : public web_test::WebTest
{
protected:
    // Each loader sits on a game object of its own, so a test can switch one off without touching
    // the others.
    CountingLoader& NewLoader()
    {
        return engine::GameObject::Create("loader")->AddComponent<CountingLoader>();
    }
};
} // namespace

TEST_F(Game_WebImageCache, TwoLoadersShareOneDownloadAndBothGetThePicture)
{
    server.Serve("/a.png", {200, web_test::PngBytes()});
    CountingLoader& first = NewLoader();
    CountingLoader& second = NewLoader();
    first.Load(server.Url("/a.png"));
    // Asked for before any frame has run, so both loaders are waiting when the single download
    // ends.
    second.Load(server.Url("/a.png"));
    EXPECT_EQ(first.defaults, 1) << "the default shows while the download runs";
    ASSERT_TRUE(PumpUntil([&] { return first.textures && second.textures; }));
    EXPECT_EQ(server.Hits("/a.png"), 1);
    // The very same texture, not two decoded from the same bytes.
    EXPECT_EQ(first.last, second.last);
    EXPECT_EQ(first.last->Width(), 8);
    // Known now: a third loader gets it at once.
    CountingLoader& third = NewLoader();
    third.Load(server.Url("/a.png"));
    // No pumping in between: the picture is set inside Load, and the default never flashes up
    // first.
    EXPECT_EQ(third.textures, 1);
    EXPECT_EQ(third.defaults, 0);
}

TEST_F(Game_WebImageCache, ALoaderThatLeavesOrAsksForAnotherAddressGetsNothingOfTheOld)
{
    server.Serve("/a.png", {200, web_test::PngBytes()});
    // Four pixels wide against eight, so the width tells which picture a loader was given.
    server.Serve("/b.png", {200, web_test::PngBytes(4)});
    CountingLoader& moved = NewLoader();
    CountingLoader& disabled = NewLoader();
    // This one stays with the first address. Its picture proves that /a.png did arrive, so the
    // zero count of the disabled loader is not just a download still under way.
    CountingLoader& watcher = NewLoader();
    moved.Load(server.Url("/a.png"));
    disabled.Load(server.Url("/a.png"));
    watcher.Load(server.Url("/a.png"));
    // Both changes happen before the first frame, while the loaders are still waiting for /a.png.
    moved.Load(server.Url("/b.png"));
    disabled.GetGameObject().SetActive(false);
    ASSERT_TRUE(PumpUntil([&] { return watcher.textures && moved.textures; }));
    EXPECT_EQ(disabled.textures, 0);
    EXPECT_EQ(moved.textures, 1);
    EXPECT_EQ(moved.last->Width(), 4) << "only the new address's picture";
}

TEST_F(Game_WebImageCache, ACallbackIsServedInsteadOfTheLoaderAndPreloadAnswersAtOnce)
{
    server.Serve("/a.png", {200, web_test::PngBytes()});
    CountingLoader& loader = NewLoader();
    int called = 0;
    // Only an image that carries a texture is counted, so a call without a picture would leave the
    // wait below to time out.
    loader.Load(server.Url("/a.png"), [&](CachedImage& image) { called += image.Texture ? 1 : 0; });
    ASSERT_TRUE(PumpUntil([&] { return called > 0; }));
    EXPECT_EQ(loader.textures, 0);
    int preloaded = 0;
    WebImageManager::Preload(server.Url("/a.png"), [&](CachedImage&) { ++preloaded; });
    // The picture is already in memory, so the callback runs inside Preload without a frame.
    EXPECT_EQ(preloaded, 1);
    // An empty address shows the default and starts nothing.
    CountingLoader& empty = NewLoader();
    empty.Load("");
    EXPECT_EQ(empty.defaults, 1);
    EXPECT_EQ(WebImageManager::QueueLength(), 0u);
}

TEST_F(Game_WebImageCache, GifsAndAnswersThatAreNoPictureAreRefusedOnceAndLeaveTheQueue)
{
    server.Serve("/anim.png", {200, "GIF89a-----", "image/gif"});
    server.Serve("/page.png", {200, "<html>not a picture</html>", "text/html"});
    // Both paths end in .png, so the name alone cannot be what decides.
    for (const char* path : {"/anim.png", "/page.png"})
    {
        CountingLoader& loader = NewLoader();
        std::vector<DownloadStatus> errors;
        // The empty braces stand for no success callback; the last argument hears of failures.
        loader.Load(server.Url(path), {}, [&](CachedImage&, DownloadStatus s) { errors.push_back(s); });
        // Waiting for the empty queue, and not for the first error, gives a wrongly repeated
        // attempt the chance to show up as a second error or hit.
        ASSERT_TRUE(PumpUntil([&] { return WebImageManager::QueueLength() == 0; })) << path;
        EXPECT_EQ(errors, std::vector<DownloadStatus>{DownloadStatus::FormatNotSupported}) << path;
        EXPECT_EQ(server.Hits(path), 1);
        EXPECT_EQ(loader.textures, 0);
    }
}

TEST_F(Game_WebImageCache, AFailingAddressBacksOffGivesUpAndNeverHoldsTheQueue)
{
    server.Serve("/gone.png", {500, "no"});
    server.Serve("/fine.png", {200, web_test::PngBytes()});
    CountingLoader& failing = NewLoader();
    CountingLoader& fine = NewLoader();
    int errors = 0;
    failing.Load(server.Url("/gone.png"), {}, [&](CachedImage&, DownloadStatus) { ++errors; });
    // Frames of 0.01 s keep the first back-off of 0.5 s open for 50 frames, which at 2 ms or more
    // each leaves the next picture time to arrive.
    ASSERT_TRUE(PumpUntil([&] { return errors == 1; }, true, 0.01f));
    // The failing record now waits; a picture asked for behind it still arrives meanwhile.
    fine.Load(server.Url("/fine.png"));
    ASSERT_TRUE(PumpUntil([&] { return fine.textures == 1; }, true, 0.01f));
    EXPECT_EQ(errors, 1) << "the back-off has not ended yet";
    // 0.5 + 1 + 2 + 4 s of waits (frames of 0.25 s), then it gives up for good.
    ASSERT_TRUE(PumpUntil([&] { return WebImageManager::QueueLength() == 0; }, true, 0.25f));
    // Four waits lie between five attempts, and the error callback hears of each attempt, not just
    // of the last.
    EXPECT_EQ(errors, CachedImage::MaxAttempts);
    EXPECT_EQ(server.Hits("/gone.png"), CachedImage::MaxAttempts);
    // Asking again later starts over.
    CountingLoader& again = NewLoader();
    again.Load(server.Url("/gone.png"));
    // No frame has run since the call, so this shows that Load itself queues the address again
    // after it was given up.
    EXPECT_EQ(WebImageManager::QueueLength(), 1u);
}

TEST_F(Game_WebImageCache, EachFrameWorksOnAtMostTheActionLimit)
{
    // The argument is the number of records one frame may work on.
    WebImageManager::Init(2);
    for (int i = 0; i < 5; ++i)
        WebImageManager::Preload(server.Url("/slow" + std::to_string(i) + ".png"));
    // A single frame called directly; PumpUntil would run several and start more requests. The
    // paths are not registered with the server, since only the starting of requests is counted.
    WebImageManager::LateUpdate(0.016f);
    int started = 0;
    for (int i = 0; i < 5; ++i)
        started += WebImageManager::Find(server.Url("/slow" + std::to_string(i) + ".png"))->HasRequest();
    EXPECT_EQ(started, 2);
}

TEST_F(Game_WebImageCache, PicturesComeBackFromDiskOnTheNextRunAndExpireAfterAWeek)
{
    server.Serve("/keep.png", {200, web_test::PngBytes(6)});
    CountingLoader& loader = NewLoader();
    loader.Load(server.Url("/keep.png"));
    ASSERT_TRUE(PumpUntil([&] { return loader.textures == 1; }));
    WebImageManager::SaveCachedImages();
    const CachedImage* saved = WebImageManager::Find(server.Url("/keep.png"));
    ASSERT_TRUE(std::filesystem::exists(saved->CacheFilePath));
    // Copied out because the record is not to be used after the Reset below.
    const std::string file = saved->CacheFilePath;

    // The next run: no download, the picture comes from its disk copy (decoded off the main thread).
    WebImageManager::Reset();
    WebImageManager::Init(8);
    CountingLoader& next = NewLoader();
    next.Load(server.Url("/keep.png"));
    // Loading from disk is not done inside the call either: the picture comes in a later frame.
    EXPECT_EQ(next.textures, 0);
    ASSERT_TRUE(PumpUntil([&] { return next.textures == 1; }));
    EXPECT_EQ(next.last->Width(), 6);
    // Still the one request of the first run.
    EXPECT_EQ(server.Hits("/keep.png"), 1);

    // Eight days later the file goes at the next save, and so does its address.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() -
                                               std::chrono::hours(24 * 8));
    WebImageManager::SaveCachedImages();
    EXPECT_FALSE(std::filesystem::exists(file));
    // The default is not empty, so an empty result means that an empty list was stored and not
    // that the key is missing.
    EXPECT_TRUE(PrefsListHelper::Load(WebImageManager::UrlsPref, {"x"}).empty());
    EXPECT_EQ(WebImageManager::Find(server.Url("/keep.png")), nullptr);
}

TEST_F(Game_WebImageCache, AnAddressThatIsNotOnTheWebNeverReachesAFileOrTheNetwork)
{
    // A real PNG that would decode, so the error can only come from the address.
    std::ofstream(dir.Path() / "secret.png") << web_test::PngBytes();
    CountingLoader& loader = NewLoader();
    std::vector<DownloadStatus> errors;
    loader.Load("file://" + (dir.Path() / "secret.png").string(), {},
                [&](CachedImage&, DownloadStatus s) { errors.push_back(s); });
    ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
    // Error and not FormatNotSupported: the address was turned down, the content never judged.
    EXPECT_EQ(errors.front(), DownloadStatus::Error);
    EXPECT_EQ(loader.textures, 0);
}

namespace
{
// A small PNG whose header claims another size.
std::string PngClaiming(std::uint32_t w, std::uint32_t h)
{
    std::string png = web_test::PngBytes(4);
    for (int i = 0; i < 4; ++i)
    {
        // A PNG opens with 8 bytes of signature, then 4 of length and 4 of type, so the width
        // starts at 16 and the height at 20, high byte first. 20000 is 0x4E20 and is written as 00
        // 00 4E 20. The chunk's checksum stays as it was, so the result suits checks that read the
        // header alone.
        png[16 + i] = static_cast<char>(w >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(h >> (24 - 8 * i));
    }
    return png;
}
} // namespace

TEST_F(Game_WebImageCache, APictureClaimingTooManyPixelsIsRefusedOnItsHeaderOnceAndForGood)
{
    // 400 million pixels, which at four bytes each would take 1.6 GB once decoded, though the file
    // itself is tiny.
    server.Serve("/huge.png", {200, PngClaiming(20000, 20000)});
    CountingLoader& loader = NewLoader();
    std::vector<DownloadStatus> errors;
    loader.Load(server.Url("/huge.png"), {}, [&](CachedImage&, DownloadStatus s) { errors.push_back(s); });
    ASSERT_TRUE(PumpUntil([&] { return WebImageManager::QueueLength() == 0; }));
    EXPECT_EQ(errors, std::vector<DownloadStatus>{DownloadStatus::FormatNotSupported});
    EXPECT_FALSE(WebImageManager::Find(server.Url("/huge.png"))->IsDecoding())
        << "never handed to the decoder";
    // One request in all: unlike a server error, a refused format is not tried again.
    EXPECT_EQ(server.Hits("/huge.png"), 1);
    EXPECT_EQ(WebImageManager::InMemory(), 0u);
    WebImageManager::SaveCachedImages();
    // The record stays known, but a save writes no disk copy for it.
    EXPECT_FALSE(std::filesystem::exists(WebImageManager::Find(server.Url("/huge.png"))->CacheFilePath));
}

TEST_F(Game_WebImageCache, TheFrameAnAnswerArrivesInOnlyStartsItsDecoding)
{
    server.Serve("/a.png", {200, web_test::PngBytes(64)});
    CountingLoader& loader = NewLoader();
    loader.Load(server.Url("/a.png"));
    // Taken once and used across frames, which relies on the record staying where it is while its
    // picture is loading.
    CachedImage* record = WebImageManager::Find(server.Url("/a.png"));
    // Frames until the answer is in: the one that sees it hands the bytes on and shows nothing yet.
    ASSERT_TRUE(PumpUntil([&] { return record->IsDecoding(); }));
    EXPECT_EQ(loader.textures, 0);
    EXPECT_FALSE(record->Texture);
    ASSERT_TRUE(PumpUntil([&] { return loader.textures == 1; }));
    EXPECT_FALSE(record->IsDecoding());
}

TEST_F(Game_WebImageCache, MemoryHoldsAtMostTwentyPicturesAndTheOldestComeBackFromDisk)
{
    // With a limit of 20 this is 25 pictures, /m0.png to /m24.png.
    const int count = static_cast<int>(WebImageManager::MaxInMemory) + 5;
    int done = 0;
    for (int i = 0; i < count; ++i)
    {
        const std::string path = "/m" + std::to_string(i) + ".png";
        server.Serve(path, {200, web_test::PngBytes(16)});
        WebImageManager::Fetch(server.Url(path), true, [&](CachedImage&) { ++done; }, {});
        // Each picture is finished before the next is asked for, so their order of age is certain
        // and /m0.png is the oldest.
        ASSERT_TRUE(PumpUntil([&] { return done == i + 1; })) << path;
    }
    EXPECT_EQ(WebImageManager::InMemory(), WebImageManager::MaxInMemory);
    const CachedImage* oldest = WebImageManager::Find(server.Url("/m0.png"));
    // Letting go drops the texture but keeps the record, which still knows its file.
    EXPECT_FALSE(oldest->Texture);
    EXPECT_TRUE(std::filesystem::exists(oldest->CacheFilePath)) << "kept on disk when let go";
    EXPECT_TRUE(WebImageManager::Find(server.Url("/m24.png"))->Texture);
    CountingLoader& loader = NewLoader();
    loader.Load(server.Url("/m0.png"));
    ASSERT_TRUE(PumpUntil([&] { return loader.textures == 1; }));
    // The count has not moved, so the picture came from its file.
    EXPECT_EQ(server.Hits("/m0.png"), 1);
    // Bringing one back pushes another out, so the limit holds for pictures from disk too.
    EXPECT_EQ(WebImageManager::InMemory(), WebImageManager::MaxInMemory);
}

TEST_F(Game_WebImageCache, TheCacheFolderKeepsItsNewestFilesWithinItsBounds)
{
    namespace fs = std::filesystem;
    const fs::path folder = WebImageManager::CachePath();
    fs::create_directories(folder);
    const auto now = fs::file_time_type::clock::now();
    // Files by count: the five oldest go. Then two files large enough to pass the byte bound: the older goes.
    const std::size_t files = WebImageManager::MaxFiles + 5;
    auto file = [&](std::size_t i) { return folder / std::to_string(1000 + i); };
    for (std::size_t i = 0; i < files; ++i)
    {
        const fs::path f = file(i);
        std::ofstream(f) << "x";
        // File 0 is the oldest and the last one is an hour old. Whole hours between them keep the
        // order clear of the file system's time resolution.
        fs::last_write_time(f, now - std::chrono::hours(files - i));
    }
    std::ofstream(folder / "half.part") << "a write under way is not counted";
    // Dated far back, so that its survival shows it is skipped and not merely young enough to
    // stay.
    fs::last_write_time(folder / "half.part", now - std::chrono::hours(10000));
    WebImageManager::TrimCacheFolder();
    for (std::size_t i = 0; i < files; ++i)
        EXPECT_EQ(fs::exists(file(i)), i >= 5) << i;
    EXPECT_TRUE(fs::exists(folder / "half.part"));

    for (const char* name : {"big_old", "big_new"})
    {
        std::ofstream(folder / name).close();
        // Each is just over half the bound: with a bound of 100 bytes, 51 and 51 make 102, while
        // one alone fits. Resizing sets the length without the test writing all those bytes.
        fs::resize_file(folder / name, WebImageManager::MaxFolderBytes / 2 + 1);
    }
    // Only big_old is dated back; big_new keeps the time it was just written and is the newest.
    fs::last_write_time(folder / "big_old", now - std::chrono::hours(20000));
    WebImageManager::TrimCacheFolder();
    EXPECT_FALSE(fs::exists(folder / "big_old"));
    EXPECT_TRUE(fs::exists(folder / "big_new"));
    // With the two the folder held one file too many by count: the oldest small one went as well.
    EXPECT_FALSE(fs::exists(file(5)));
    EXPECT_TRUE(fs::exists(file(6)));
}
