// Downloads of a file into a folder: names from the address, success, error status, time-out, disposal.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/formats/ScratchDir.h"
#include "engine/net/Http.h"
#include "engine/net/TestHttpServer.h" // built into this program beside these tests
#include "game/resources/WebFileDownload.h"

using namespace Quindle;
using namespace std::chrono_literals;

namespace
{

// Owns copies of what the callback was given, so the values can be checked after the callback has
// returned.
struct Outcome
{
    std::string path;
    bool success = false;
    std::string error;
};

// Runs frames (pumping the web client) until the download calls back or time runs out.
std::optional<Outcome> RunDownload(engine::Engine& e, WebFileDownload& task, std::chrono::seconds limit = 10s)
{
    // Stays empty when the limit passes without a callback, so a caller can tell "no answer" from
    // an answer reporting failure.
    std::optional<Outcome> outcome;
    task.StartDownload(
        [&](const std::string& path, bool ok, const std::string& error) {
            outcome = Outcome{path, ok, error};
        });
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!outcome && std::chrono::steady_clock::now() < end)
    {
        // Stepping the engine runs the BeforeFrame hook that pumps the web client, through which
        // the callback arrives. The limit is measured in real time, not in frames, so the short
        // sleep gives the transfer time without spinning.
        e.Step(0.016);
        std::this_thread::sleep_for(2ms);
    }
    return outcome;
}

// Binary mode keeps the bytes unchanged. A file that can't be opened reads as empty text.
std::string Read(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class Game_WebFileDownload : public ::testing::Test
{
protected:
    Game_WebFileDownload()
    {
        // Without this hook, stepping the engine would not pump the web client for these tests.
        pump = e.AddHook(engine::FramePhase::BeforeFrame, [] { engine::Http::Pump(); });
        server.Route("/files/pack.zip",
                     [](const test::TestHttpRequest&) {
                         return test::TestHttpReply{200, "PK-data", {}};
                     });
        server.Route("/files/missing.zip",
                     [](const test::TestHttpRequest&) {
                         return test::TestHttpReply{404, "not here", {}};
                     });
        // This route leaves the request hanging, which serves both the time-out test and the test
        // that destroys a task in flight.
        server.Route("/files/slow.zip",
                     [](const test::TestHttpRequest&)
                     {
                         test::TestHttpReply r;
                         r.hang = true;
                         return r;
                     });
    }
    // Members are destroyed in reverse order, so the scratch folder and the server go before the
    // engine.
    engine::Engine e;
    int pump = 0;
    test::TestHttpServer server;
    test::ScratchDir dir;
};

} // namespace

TEST(Game_DownloadTask, TakesTheFileNameFromTheAddress)
{
    WebFileDownload plain("http://host/a/b/pack.zip", "F");
    EXPECT_EQ(plain.FileName(), "pack");
    // The extension keeps its dot, so name and extension join directly into "pack.zip".
    EXPECT_EQ(plain.Extension(), ".zip");
    EXPECT_EQ(plain.LocalFilePath(), "F/pack.zip");
    EXPECT_FALSE(plain.IsDownloading());
    // The query and the fragment are cut off before the name is taken, so "data.tar.gz?v=3#top"
    // gives "data.tar.gz".
    EXPECT_EQ(WebFileDownload("http://host/x/data.tar.gz?v=3#top", "F").LocalFilePath(), "F/data.tar.gz");
    EXPECT_EQ(WebFileDownload("http://host/x/README", "F").LocalFilePath(), "F/README");
    // An empty path marks an address without a usable file name: "..", nothing after the last
    // slash, no path at all, or a name holding a backslash or a colon.
    for (const char* bad : {"http://host/x/..", "http://host/x/", "http://host",
                            "http://host/a/..%5c..\\evil.zip", "http://host/C:evil.zip"})
        EXPECT_EQ(WebFileDownload(bad, "F").LocalFilePath(), "") << bad;
    // Encoded characters stay as they are, so an encoded ".." is just a name inside the folder.
    EXPECT_EQ(WebFileDownload("http://host/%2E%2E%2Fetc", "F").LocalFilePath(), "F/%2E%2E%2Fetc");
}

TEST_F(Game_WebFileDownload, WritesTheWholeFileOnSuccess)
{
    // The test does not create these two nested folders; the download has to do so.
    const std::string folder = (dir.Path() / "dl" / "sub").string();
    WebFileDownload task(server.Url("/files/pack.zip"), folder);
    auto outcome = RunDownload(e, task);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->success) << outcome->error;
    EXPECT_EQ(outcome->path, folder + "/pack.zip");
    EXPECT_EQ(Read(outcome->path), "PK-data");
    // Seven is the length of the served body "PK-data".
    EXPECT_EQ(task.DownloadedBytes(), 7);
    EXPECT_EQ(task.DownloadProgress(), 1.0f);
    EXPECT_FALSE(task.IsDownloading());
}

TEST_F(Game_WebFileDownload, AnErrorStatusIsAFailureAndLeavesNoFile)
{
    const std::string folder = dir.Path().string();
    // The temporary stream closes at the end of this statement, so the older copy is on disk
    // before the download starts.
    std::ofstream(dir / "missing.zip") << "older copy";
    WebFileDownload task(server.Url("/files/missing.zip"), folder);
    auto outcome = RunDownload(e, task);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->success);
    EXPECT_NE(outcome->error.find("404"), std::string::npos) << outcome->error;
    EXPECT_EQ(Read(dir / "missing.zip"), "older copy") << "the error page is not written over the file";
    EXPECT_EQ(test::ScratchDir::ListOf(dir.Path()), std::vector<std::string>{"missing.zip"})
        << "no partial file";
}

TEST_F(Game_WebFileDownload, ATransferThatTakesTooLongFails)
{
    WebFileDownload task(server.Url("/files/slow.zip"), dir.Path().string());
    // 0.3 seconds lies far below the 10 seconds RunDownload waits, so the outcome comes from the
    // task's own time-out and not from the loop giving up.
    task.SetTimeout(0.3f);
    auto outcome = RunDownload(e, task);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->success);
    EXPECT_FALSE(outcome->error.empty());
    EXPECT_TRUE(test::ScratchDir::ListOf(dir.Path()).empty());
}

TEST_F(Game_WebFileDownload, ATransportErrorOrABadNameFails)
{
    WebFileDownload refused("http://127.0.0.1:1/pack.zip", dir.Path().string());
    auto outcome = RunDownload(e, refused);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->success);

    // The name ".." gives an empty local path. The failure still arrives through the callback,
    // like a transport error. The refused download above went to another address, so the server's
    // count must stay at zero.
    WebFileDownload escaping(server.Url("/files/.."), dir.Path().string());
    outcome = RunDownload(e, escaping);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->success);
    EXPECT_EQ(server.RequestsServed(), 0) << "no transfer for a name that leaves the folder";
}

TEST_F(Game_WebFileDownload, DisposingDropsTheTransferAndItsCallback)
{
    // Declared outside the block so that it outlives the task, and a late callback would still
    // have a valid flag to set.
    bool called = false;
    {
        WebFileDownload task(server.Url("/files/slow.zip"), dir.Path().string());
        task.StartDownload([&](const std::string&, bool, const std::string&) { called = true; });
        EXPECT_TRUE(task.IsDownloading());
        // Runs one frame with the request pending, so that the task is destroyed during a
        // transfer.
        e.Step(0.016);
    } // destroyed in flight
    // Further frames keep pumping the web client, giving a leftover callback the chance to show
    // itself.
    for (int i = 0; i < 10; ++i)
        e.Step(0.016);
    EXPECT_FALSE(called);
}
