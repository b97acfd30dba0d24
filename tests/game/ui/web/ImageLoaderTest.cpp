// The picture and video loader: which addresses it takes, one download per address, the memory cache of
// 20, the disk copies (gone, expired, a video kept as its file) and failures that free the address.
#include <gtest/gtest.h>

#include <filesystem>

#include "WebFixture.h"
#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/ui/web/ImageLoader.h"
#include "game/ui/web/LruCache.h"
#include "game/ui/web/PrefsListHelper.h"

using namespace Quindle;
using web_test::Route;

namespace
{
// Checks a picture and video loader against a test web server, and a least-recently-used cache on
// its own. A loader test serves some bytes, asks for their address and pumps until the resource
// arrives or loading ends; the server's hit count then tells a download from a copy in memory or
// on disk. Fresh() stands for a restart: it drops the loader but leaves the disk copies alone. The
// loader and the event manager are singletons, so they are destroyed after each test to keep state
// from leaking into the next.
class Game_ImageLoader : public web_test::WebTest
{
protected:
    void TearDown() override
    {
        // The loader goes first, with an engine step after it, while the event manager still
        // exists. The base fixture comes last because the engine stepped here belongs to it.
        ImageLoader::DestoryInstance();
        engine.Step(0.016);
        EventManager::DestroyInstance();
        web_test::WebTest::TearDown();
    }
    // A new run of the loader: the next Instance() reads the store and the folder again.
    ImageLoader& Fresh()
    {
        // A loader reference taken before this call must not be used after it; callers go on with
        // the one returned.
        WebImageManager::Reset();
        ImageLoader::DestoryInstance();
        engine.Step(0.016);
        return *ImageLoader::Instance();
    }
    LoadedResourcePtr Wait(const std::string& url)
    {
        // Stays null if the pump gives up, so callers assert on the result. Where a download is
        // expected they call GetImageOrLoad first; for a copy already on disk, waiting alone is
        // enough.
        LoadedResourcePtr got;
        PumpUntil([&] { return (got = ImageLoader::Instance()->GetImageAutoLoad(url, false)) != nullptr; });
        return got;
    }
};
} // namespace

TEST(Game_LruCache, TheOneUsedLeastRecentlyGoesFirst)
{
    LruCache<int, int> cache(3);
    for (int i = 1; i <= 3; ++i)
        cache.Add(i, i * 10);
    EXPECT_EQ(cache.Get(1), 10); // 1 is now the newest
    cache.Add(4, 40);
    EXPECT_FALSE(cache.Contains(2));
    EXPECT_TRUE(cache.Contains(1));
    // Order() lists the newest first. The adds give 3, 2, 1, Get(1) makes it 1, 3, 2, and adding 4
    // drops 2. Contains(1) just above does not count as a use, or 1 would stand before 4.
    EXPECT_EQ(cache.Order(), (std::list<int>{4, 1, 3}));
}

TEST(Game_LruCache, ABoundOfCostLetsTheOldestGoUntilTheNewOneFits)
{
    // The second argument bounds the summed cost, and the third argument of Add is the cost of one
    // entry. Here the cost bound decides, as the count never comes near 10.
    LruCache<int, int> cache(10, 100);
    cache.Add(1, 1, 40);
    cache.Add(2, 2, 40);
    cache.Get(1);
    cache.Add(3, 3, 30); // 110 > 100: 2, the one used least recently, goes
    EXPECT_EQ(cache.Order(), (std::list<int>{3, 1}));
    EXPECT_EQ(cache.Cost(), 70u);
    cache.Add(1, 1, 10); // the same key again takes its new cost
    // The old cost is taken off before the new one is added: 70 - 40 + 10 = 40.
    EXPECT_EQ(cache.Cost(), 40u);
    cache.Add(4, 4, 500); // larger than the whole bound: held alone
    EXPECT_EQ(cache.Order(), (std::list<int>{4}));
    // Cost() can therefore exceed the bound, but only while a single oversized entry is held.
    EXPECT_EQ(cache.Cost(), 500u);
}

TEST_F(Game_ImageLoader, OnlyPicturesAndVideosByTheirEndingAreTaken)
{
    ImageLoader& loader = *ImageLoader::Instance();
    // The ending is matched with its case and at the very end of the address, so both the
    // upper-case PNG and the query after .png are turned away before any loading starts.
    for (const char* path : {"/a.gif", "/a.PNG", "/page.html", "/a.png?x=1"})
    {
        EXPECT_EQ(loader.GetImageOrLoad(server.Url(path)), nullptr);
        EXPECT_FALSE(loader.IsLoading(server.Url(path))) << path;
    }
}

TEST_F(Game_ImageLoader, ADownloadRunsOnceIsAnnouncedAndIsKeptInMemoryAndOnDisk)
{
    server.Serve("/pic.png", {200, web_test::PngBytes(5)});
    std::vector<std::string> announced;
    // The event's first argument is the address, so the list shows both how often it was raised
    // and for what.
    EventManager::Instance().AddEventListener(Constant::Event::ImageLoaded, [&](const EventArgList& args)
                                              { announced.emplace_back(args[0].AsString()); });
    ImageLoader& loader = *ImageLoader::Instance();
    const std::string url = server.Url("/pic.png");
    EXPECT_EQ(loader.GetImageOrLoad(url), nullptr);
    // The second request comes while the first is still running and must join it; the single hit
    // checked below proves that.
    EXPECT_EQ(loader.GetImageOrLoad(url), nullptr);
    EXPECT_TRUE(loader.IsLoading(url));
    auto got = std::dynamic_pointer_cast<TextureResource>(Wait(url));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->GetLoadedTexture()->Width(), 5);
    EXPECT_EQ(got->MakeSprite()->texture->Width(), 5);
    EXPECT_EQ(server.Hits("/pic.png"), 1);
    EXPECT_EQ(announced, std::vector<std::string>{url});
    EXPECT_TRUE(loader.HasFileInRAM(url));

    // The next run reads it from disk (off the main thread, so not at once); with the file gone it is
    // downloaded again.
    ImageLoader& next = Fresh();
    EXPECT_EQ(next.GetImageAutoLoad(url, false), nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<TextureResource>(Wait(url)));
    EXPECT_EQ(server.Hits("/pic.png"), 1);
    ImageLoader& third = Fresh();
    // The file is removed after the new loader was made, so its loss has to be noticed on use.
    std::filesystem::remove(third.CachePathOf(url));
    EXPECT_EQ(third.GetImageOrLoad(url), nullptr);
    ASSERT_TRUE(Wait(url));
    EXPECT_EQ(server.Hits("/pic.png"), 2);
}

TEST_F(Game_ImageLoader, TheMemoryHoldsTheTwentyUsedLast)
{
    ImageLoader& loader = *ImageLoader::Instance();
    for (int i = 0; i < 21; ++i)
    {
        const std::string path = "/p" + std::to_string(i) + ".png";
        server.Serve(path, {200, web_test::PngBytes(2)});
        loader.GetImageOrLoad(server.Url(path));
        // Waiting inside the loop makes the pictures enter the memory in the order of their
        // numbers.
        ASSERT_TRUE(Wait(server.Url(path))) << path;
        // p0 to p19 now fill all 20 places with p0 the oldest. Using p0 again leaves p1 the
        // oldest, so p1 is the one that p20 pushes out.
        if (i == 19) loader.GetImageAutoLoad(server.Url("/p0.png"), false); // p0 used again
    }
    EXPECT_EQ(loader.MemoryCache().Count(), 20u);
    EXPECT_TRUE(loader.MemoryCache().Contains(server.Url("/p0.png")));
    EXPECT_FALSE(loader.MemoryCache().Contains(server.Url("/p1.png")));
    // Forgotten in memory, still on disk.
    EXPECT_TRUE(Wait(server.Url("/p1.png")));
    EXPECT_EQ(server.Hits("/p1.png"), 1);
}

TEST_F(Game_ImageLoader, AFileOlderThanAWeekIsDeletedOnTheFirstUseOfARun)
{
    server.Serve("/old.png", {200, web_test::PngBytes()});
    const std::string url = server.Url("/old.png");
    ImageLoader::Instance()->GetImageOrLoad(url);
    ASSERT_TRUE(Wait(url));
    const std::string file = ImageLoader::Instance()->CachePathOf(url);
    // A week is 168 hours, so 169 puts the file one hour past it. Only the file's write time is
    // changed, so that is what its age is judged by.
    std::filesystem::last_write_time(file,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(169));
    ImageLoader& next = Fresh();
    EXPECT_EQ(next.GetImageAutoLoad(url, false), nullptr);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(Game_ImageLoader, AVideoIsKeptAsItsFileAndTheNextRunNeedsNoDownload)
{
    server.Serve("/promo.mp4", {200, web_test::Mp4Bytes(), "video/mp4"});
    const std::string url = server.Url("/promo.mp4");
    ImageLoader::Instance()->GetImageOrLoad(url);
    auto video = std::dynamic_pointer_cast<FileResource>(Wait(url));
    ASSERT_TRUE(video);
    EXPECT_TRUE(video->IsLocal()) << "saved at once, its bytes let go";
    EXPECT_TRUE(video->GetFileBytes().empty());
    // An entry counts as held in memory even though the video's bytes are no longer there.
    EXPECT_TRUE(ImageLoader::Instance()->HasFileInRAM(url));
    ImageLoader& next = Fresh();
    // No wait is needed: a video is returned by the first call of a new run, where a picture gives
    // null until it has been read.
    auto again = std::dynamic_pointer_cast<FileResource>(next.GetImageAutoLoad(url, false));
    ASSERT_TRUE(again);
    // CachePathOf carries no ending. A picture is stored under that path as it is, a video with
    // .mp4 added.
    EXPECT_EQ(again->GetSourcePath(), next.CachePathOf(url) + ".mp4");
    EXPECT_EQ(server.Hits("/promo.mp4"), 1);
}

TEST_F(Game_ImageLoader, FailuresAndWrongKindsFreeTheAddressForALaterTry)
{
    // The first two answer with status 200 under an accepted ending, so success alone must not
    // make a resource of them.
    server.Serve("/broken.png", {200, "<html>sorry</html>", "text/html"});
    server.Serve("/fake.mp4", {200, "not a video", "text/plain"});
    server.Serve("/missing.png", {404, "no"});
    ImageLoader& loader = *ImageLoader::Instance();
    for (const char* path : {"/broken.png", "/fake.mp4", "/missing.png"})
    {
        const std::string url = server.Url(path);
        loader.GetImageOrLoad(url);
        // Wait would look for a resource that never comes, so the end of loading is awaited
        // instead.
        ASSERT_TRUE(PumpUntil([&] { return !loader.IsLoading(url); })) << path;
        EXPECT_EQ(loader.GetImageAutoLoad(url, false), nullptr);
        EXPECT_FALSE(loader.HasFileInRAM(url)) << path;
    }
}

TEST_F(Game_ImageLoader, APictureClaimingTooManyPixelsIsRefusedAndNeverKept)
{
    std::string huge = web_test::PngBytes(4);
    // Writes 20000 over the width at byte 16 and the height at byte 20 of the PNG header, high
    // byte first: 0, 0, 78, 32. The data stays tiny while the header claims 400 million pixels.
    for (int i = 0; i < 4; ++i)
        huge[16 + i] = huge[20 + i] = static_cast<char>(20000u >> (24 - 8 * i));
    server.Serve("/huge.png", {200, huge});
    ImageLoader& loader = *ImageLoader::Instance();
    const std::string url = server.Url("/huge.png");
    EXPECT_EQ(loader.GetImageOrLoad(url), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !loader.IsLoading(url); }));
    EXPECT_EQ(loader.GetImageAutoLoad(url, false), nullptr);
    EXPECT_FALSE(loader.HasFileInRAM(url));
    EXPECT_EQ(loader.MemoryCache().Count(), 0u);
    EXPECT_EQ(server.Hits("/huge.png"), 1) << "a refused picture is not asked for again";
}

TEST_F(Game_ImageLoader, AVideoThatCannotBeWrittenIsReportedAndLeavesNoFile)
{
    server.Serve("/promo.mp4", {200, web_test::Mp4Bytes(), "video/mp4"});
    ImageLoader& loader = *ImageLoader::Instance();
    const std::string url = server.Url("/promo.mp4");
    // A folder where the file should go makes the write fail.
    std::filesystem::create_directories(loader.CachePathOf(url) + ".mp4");
    loader.GetImageOrLoad(url);
    ASSERT_TRUE(PumpUntil([&] { return !loader.IsLoading(url); }));
    // The stored list must not name a video whose file was never written, or a later run would
    // count on it.
    EXPECT_TRUE(PrefsListHelper::Load(ImageLoader::LocalCacheKey, {}).empty());
    // Nothing but the folder that was in the way.
    std::size_t entries = 0;
    // Each entry other than the blocking folder adds one, so a partly written file left beside it
    // would be counted too.
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(loader.CachePathOf(url)).parent_path()))
        entries += e.path() != loader.CachePathOf(url) + ".mp4";
    EXPECT_EQ(entries, 0u);
}
