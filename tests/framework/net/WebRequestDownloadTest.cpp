// Web requests and downloads against a loopback server: answers, error statuses, time-outs, no partial files.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/formats/FileUtil.h"
#include "engine/formats/ScratchDir.h"
#include "engine/net/Http.h"
#include "engine/net/TestHttpServer.h"
#include "framework/download/DownloadEvents.h"
#include "framework/download/DownloadManager.h"
#include "framework/event/EventManager.h"
#include "framework/webrequest/WebRequestEvents.h"
#include "framework/webrequest/WebRequestManager.h"

using namespace framework;
using namespace std::chrono_literals;

namespace
{
class Framework_Net : public ::testing::Test
{
protected:
    // The proxy exclusions are set before any request, so calls to the loopback server do not go
    // through a proxy named in the environment.
    void SetUp() override
    {
        ::setenv("NO_PROXY", "127.0.0.1", 1);
        ::setenv("no_proxy", "127.0.0.1", 1);
        // Echoes method, content type and body in one string, so a single comparison checks the
        // whole request as the server saw it.
        server.Route("/a/qd/open/system/time", [](const ::test::TestHttpRequest& r) {
            return ::test::TestHttpReply{200, r.method + "|" + r.Header("Content-Type") + "|" + r.body};
        });
        server.Route("/hello", [](const ::test::TestHttpRequest&) { return ::test::TestHttpReply{200, "hello"}; });
        // Pairs an error status with a JSON body, which shows whether the status or the body
        // decides the outcome.
        server.Route("/broken", [](const ::test::TestHttpRequest&) { return ::test::TestHttpReply{500, "{\"error_code\":0}"}; });
        server.Route("/hang", [](const ::test::TestHttpRequest&) {
            ::test::TestHttpReply reply;
            reply.hang = true;
            return reply;
        });
        // The route is written as it stands in the address, with the escape and the query. Only
        // the file name on disk is decoded.
        server.Route("/packs/level%201.zip?v=2", [](const ::test::TestHttpRequest&) {
            return ::test::TestHttpReply{200, std::string(200000, 'z')};
        });
        server.Route("/packs/missing.zip", [](const ::test::TestHttpRequest&) { return ::test::TestHttpReply{404, "gone"}; });
        server.Route("/packs/dropped.zip", [](const ::test::TestHttpRequest&) {
            ::test::TestHttpReply reply{200, std::string(200000, 'd')};
            // The connection ends after 50000 of the 200000 bytes, which gives a download that
            // starts well and then breaks off.
            reply.dropAfter = 50000;
            return reply;
        });
        // Makes one handler per event class. The label is captured by value because the handler
        // lives on after this lambda returns, and it points to a string literal, which lasts as
        // long as the program.
        auto log = [this](const char* what) {
            return EventHandler([this, what](const void*, const GameEventArgs& e) {
                std::string line = what;
                // The same body serves four event classes, so the id is checked before each
                // unchecked cast.
                if (e.Id() == WebRequestSuccessEventArgs::EventId())
                    line.append(" ").append(static_cast<const WebRequestSuccessEventArgs&>(e).ResponseText());
                if (e.Id() == WebRequestFailureEventArgs::EventId())
                    line.append(" ").append(static_cast<const WebRequestFailureEventArgs&>(e).errorMessage);
                if (e.Id() == DownloadSuccessEventArgs::EventId())
                    line.append(" ").append(std::to_string(static_cast<const DownloadSuccessEventArgs&>(e).currentLength));
                if (e.Id() == DownloadFailureEventArgs::EventId())
                    line.append(" ").append(static_cast<const DownloadFailureEventArgs&>(e).errorMessage);
                outcomes.push_back(line);
            });
        };
        events.Subscribe(WebRequestSuccessEventArgs::EventId(), log("ok"));
        events.Subscribe(WebRequestFailureEventArgs::EventId(), log("fail"));
        events.Subscribe(DownloadSuccessEventArgs::EventId(), log("downloaded"));
        events.Subscribe(DownloadFailureEventArgs::EventId(), log("download failed"));
    }
    void TearDown() override
    {
        // Both managers are stopped before the HTTP layer that carries their requests, and the
        // server is still alive at that point because it is a member.
        web.Shutdown();
        downloads.Shutdown();
        engine::Http::Shutdown();
    }
    // Frames until `count` outcomes have been delivered (or the time is up).
    bool RunUntil(std::size_t count, std::chrono::milliseconds limit = 10s)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end)
        {
            // The order follows the data: Pump moves the transfers on, the managers turn the
            // results into events, and the event update delivers them to outcomes. A finished
            // transfer can so pass through in one round.
            engine::Http::Pump();
            web.Update(0.016f, 0.016f);
            downloads.Update(0.016f, 0.016f);
            events.Update(0.016f, 0.016f);
            // The count is the total since the test began, not since this call, which is why the
            // tests ask for 1, then 2, then 3.
            if (outcomes.size() >= count) return true;
            // The short sleep keeps the loop from using a whole core while it waits for the
            // network.
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    ::test::TestHttpServer server;
    ::test::ScratchDir dir;
    // Declared before the two managers, which are built with it, so it is also destroyed after
    // them.
    EventManager events;
    WebRequestManager web{events};
    DownloadManager downloads{events};
    std::vector<std::string> outcomes;
};
} // namespace

TEST_F(Framework_Net, JsonPostAndGetSucceedErrorStatusAndTimeOutFail)
{
    web.AddJsonPost(server.Url("/a/qd/open/system/time"), "{\"time_zone\":\"GMT+08:00\"}");
    ASSERT_TRUE(RunUntil(1));
    EXPECT_EQ(outcomes[0], "ok POST|application/json;charset=utf-8|{\"time_zone\":\"GMT+08:00\"}");

    web.AddWebRequest(server.Url("/broken"));
    ASSERT_TRUE(RunUntil(2));
    EXPECT_EQ(outcomes[1], "fail HTTP 500"); // the body is never taken for an answer

    WebRequestOptions slow;
    // Far below the 10 s limit of RunUntil, so the outcome seen is the request's own time-out and
    // not the test giving up.
    slow.timeoutSeconds = 0.3f;
    web.AddWebRequest(server.Url("/hang"), slow);
    ASSERT_TRUE(RunUntil(3));
    // A search from position 0 that returns 0 is a test for the prefix. The rest of the message is
    // left open.
    EXPECT_EQ(outcomes[2].rfind("fail timed out: ", 0), 0u) << outcomes[2];

    // No connection is made here, so there is no HTTP status. The wording depends on the system,
    // and only the "fail" label is checked.
    web.AddWebRequest("http://127.0.0.1:1/nothing-listens");
    ASSERT_TRUE(RunUntil(4));
    EXPECT_EQ(outcomes[3].rfind("fail ", 0), 0u);
}

// Queries carry tokens and player ids; the log keeps only where a request went.
TEST_F(Framework_Net, FailuresAreLoggedWithoutTheQuery)
{
    std::vector<std::string> lines;
    // The hook writes to the local vector, so it must be removed before this test returns.
    const int hook = engine::Log::AddHook([&](engine::LogLevel, std::string_view message, std::string_view) {
        lines.emplace_back(message);
    });
    web.AddWebRequest("http://127.0.0.1:1/a/qd/open?token=s3cret");
    downloads.AddDownload((dir / "packs/missing.zip").string(), server.Url("/packs/missing.zip?sig=s3cret"));
    // The address ends in a slash and so gives no file name. It is refused without a transfer,
    // which is why RunUntil waits for two outcomes while three log lines are expected.
    downloads.AddDownloadToFolder((dir / "packs").string(), server.Url("/packs/?sig=s3cret"));
    const bool done = RunUntil(2);
    // Removed before the ASSERT, because a failing ASSERT returns from the test at once and would
    // leave the hook with a dangling reference.
    engine::Log::RemoveHook(hook);
    ASSERT_TRUE(done);
    int failures = 0;
    for (const std::string& line : lines)
    {
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
        // Each line adds at most 1, however many of the three addresses it matches. The quote
        // directly after the path shows that the query was cut off there.
        failures += line.find("/a/qd/open'") != std::string::npos || line.find("/packs/missing.zip'") != std::string::npos ||
                    line.find("/packs/'") != std::string::npos;
    }
    EXPECT_EQ(failures, 3);
}

TEST_F(Framework_Net, RequestsWaitForAFreeAgentAndStartByPriority)
{
    // With a single agent, requests start one after another, so the order of starting can be
    // compared exactly.
    web.SetAgentCount(1);
    std::vector<std::string> started;
    events.Subscribe(WebRequestStartEventArgs::EventId(), EventHandler([&](const void*, const GameEventArgs& e) {
                         started.push_back(static_cast<const WebRequestStartEventArgs&>(e).webRequestUri);
                     }));
    // All three requests use the same route, and the query only serves to tell them apart in the
    // start events.
    const std::string low = server.Url("/hello") + "?low", high = server.Url("/hello") + "?high";
    web.AddWebRequest(server.Url("/hello"));
    web.Update(0, 0); // starts at once: the one agent is free
    WebRequestOptions lowOptions, highOptions;
    highOptions.priority = 10;
    web.AddWebRequest(low, lowOptions);
    // The same address is queued twice under different ids, so removing by id takes out this one
    // and leaves the other waiting.
    const int removed = web.AddWebRequest(low, lowOptions);
    web.AddWebRequest(high, highOptions);
    EXPECT_TRUE(web.RemoveWebRequest(removed));
    // The first request is already with the agent and does not count as waiting. What remains is
    // one low and one high.
    EXPECT_EQ(web.WaitingTaskCount(), 2);
    ASSERT_TRUE(RunUntil(3));
    // The high request was added last but overtakes the low one, since a greater priority number
    // goes first. The running request is not interrupted.
    EXPECT_EQ(started, (std::vector<std::string>{server.Url("/hello"), high, low}));
    EXPECT_EQ(web.WorkingAgentCount(), 0);
}

TEST_F(Framework_Net, DownloadsWriteWholeFilesOrNothing)
{
    const int ok = downloads.AddDownloadToFolder((dir / "packs").string(), server.Url("/packs/level%201.zip?v=2"));
    ASSERT_NE(ok, 0);
    downloads.AddDownload((dir / "packs/missing.zip").string(), server.Url("/packs/missing.zip"));
    downloads.AddDownload((dir / "packs/dropped.zip").string(), server.Url("/packs/dropped.zip"));
    ASSERT_TRUE(RunUntil(3));
    // Downloads may finish in any order, so the outcomes are sorted. Uppercase sorts before
    // lowercase, which puts "HTTP" before "transfer", and a space sorts before the "e" of
    // "downloaded".
    std::sort(outcomes.begin(), outcomes.end());
    EXPECT_EQ(outcomes[0], "download failed HTTP 404");
    EXPECT_EQ(outcomes[1].rfind("download failed transfer closed", 0), 0u) << outcomes[1];
    EXPECT_EQ(outcomes[2], "downloaded 200000");
    // Only the whole file is there: no partial file, no temporary left behind.
    EXPECT_EQ(dir.ListOf(dir / "packs"), std::vector<std::string>{"level 1.zip"});
}

TEST_F(Framework_Net, FileNamesFromAddressesStayInTheirFolder)
{
    // The query and fragment are cut off first, so the slash in "sig=x/y" does not matter. The
    // last part is then decoded, and the result is refused if it is empty, "..", contains a slash,
    // backslash or NUL, or has a malformed escape. Checking before decoding would let "%2e%2e"
    // through.
    const std::pair<const char*, const char*> cases[] = {
        {"https://cdn.example.com/packs/grade_config.json", "grade_config.json"},
        {"https://cdn.example.com/a/b/pack.zip?sig=x/y#frag", "pack.zip"},
        {"https://cdn.example.com/a/level%201.zip", "level 1.zip"},
        {"https://cdn.example.com/a/..", nullptr},
        {"https://cdn.example.com/a/%2e%2e", nullptr},
        {"https://cdn.example.com/a/..%2fsecret", nullptr},
        {"https://cdn.example.com/a/..%5Csecret", nullptr},
        {"https://cdn.example.com/a/", nullptr},
        {"https://cdn.example.com", nullptr},
        {"https://cdn.example.com/a/bad%zz", nullptr},
        {"https://cdn.example.com/a/nul%00.zip", nullptr},
    };
    for (const auto& [uri, name] : cases)
    {
        const auto got = DownloadManager::FileNameFromUri(uri);
        // A null name marks an address that must be refused, and it must not reach the std::string
        // constructor.
        if (name)
            EXPECT_EQ(got, std::optional<std::string>(name)) << uri;
        else
            EXPECT_EQ(got, std::nullopt) << uri;
    }
    // The id 0 means that the download was not accepted, and nothing is left in the queue.
    EXPECT_EQ(downloads.AddDownloadToFolder(dir.Path().string(), "https://cdn.example.com/a/%2e%2e"), 0);
    EXPECT_EQ(downloads.WaitingTaskCount(), 0);
}
