// Web requests and downloads against a loopback server: the server's routes, the managers, and every outcome
// delivered as a line ("ok <answer>", "fail <error>", "downloaded <length>", "download failed <error>").
#pragma once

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

namespace framework::test
{

using namespace std::chrono_literals;

// Gives tests of web requests and downloads a local HTTP server with fixed routes, plus the two
// managers that send to it. Outcomes travel from Http through a manager to the event manager,
// whose handlers add one line each to outcomes. RunUntil turns this loop until enough lines have
// arrived. Log messages are captured alongside, so a test can also check what was written about a
// request.
class NetFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::setenv("NO_PROXY", "127.0.0.1", 1);
        ::setenv("no_proxy", "127.0.0.1", 1);
        server.Route(
            "/a/qd/open/system/time",
            [](const ::test::TestHttpRequest& r) {
                // Echoes the method, the content type and the body, separated by "|", so a test
                // can read from the outcome line what was really sent.
                return ::test::TestHttpReply{200, r.method + "|" + r.Header("Content-Type") + "|" + r.body};
            });
        server.Route("/hello",
                     [](const ::test::TestHttpRequest&) {
                         return ::test::TestHttpReply{200, "hello"};
                     });
        server.Route("/broken",
                     [](const ::test::TestHttpRequest&) {
                         // The body is well-formed JSON although the status is an error, so the
                         // outcome has to be decided by the status.
                         return ::test::TestHttpReply{500, "{\"error_code\":0}"};
                     });
        server.Route("/hang",
                     [](const ::test::TestHttpRequest&)
                     {
                         ::test::TestHttpReply reply;
                         reply.hang = true;
                         return reply;
                     });
        server.Route("/packs/level%201.zip?v=2",
                     [](const ::test::TestHttpRequest&) {
                         // A body of known size, which a completed download reports as its length:
                         // "downloaded 200000".
                         return ::test::TestHttpReply{200, std::string(200000, 'z')};
                     });
        server.Route("/packs/missing.zip",
                     [](const ::test::TestHttpRequest&) {
                         return ::test::TestHttpReply{404, "gone"};
                     });
        server.Route("/packs/dropped.zip",
                     [](const ::test::TestHttpRequest&)
                     {
                         ::test::TestHttpReply reply{200, std::string(200000, 'd')};
                         // The connection is to end after 50000 of the 200000 bytes, a quarter of
                         // the body.
                         reply.dropAfter = 50000;
                         return reply;
                     });
        // One handler body serves all four events. An event has a single id, so at most one of the
        // conditions applies and each event adds exactly one line, which RunUntil relies on when
        // it counts.
        auto log = [this](const char* what)
        {
            return EventHandler(
                [this, what](const void*, const GameEventArgs& e)
                {
                    std::string line = what;
                    if (e.Id() == WebRequestSuccessEventArgs::EventId())
                        line.append(" ").append(
                            static_cast<const WebRequestSuccessEventArgs&>(e).ResponseText());
                    if (e.Id() == WebRequestFailureEventArgs::EventId())
                        line.append(" ").append(
                            static_cast<const WebRequestFailureEventArgs&>(e).errorMessage);
                    if (e.Id() == DownloadSuccessEventArgs::EventId())
                        line.append(" ").append(
                            std::to_string(static_cast<const DownloadSuccessEventArgs&>(e).currentLength));
                    if (e.Id() == DownloadFailureEventArgs::EventId())
                        line.append(" ").append(static_cast<const DownloadFailureEventArgs&>(e).errorMessage);
                    outcomes.push_back(line);
                });
        };
        events.Subscribe(WebRequestSuccessEventArgs::EventId(), log("ok"));
        events.Subscribe(WebRequestFailureEventArgs::EventId(), log("fail"));
        events.Subscribe(DownloadSuccessEventArgs::EventId(), log("downloaded"));
        events.Subscribe(DownloadFailureEventArgs::EventId(), log("download failed"));
        // The message is only a view, so it is copied into a string. The hook captures this
        // fixture and therefore must be removed before the fixture is destroyed.
        m_logHook = engine::Log::AddHook([this](engine::LogLevel, std::string_view message, std::string_view)
                                         { logged.emplace_back(message); });
    }
    void TearDown() override
    {
        // Removed first, so lines logged by the shutdowns below are not collected. The managers
        // then stop before Http, which carries their requests.
        engine::Log::RemoveHook(m_logHook);
        web.Shutdown();
        downloads.Shutdown();
        engine::Http::Shutdown();
    }
    // Frames until `count` outcomes have been delivered (or the time is up).
    bool RunUntil(std::size_t count, std::chrono::milliseconds limit = 10s)
    {
        // The limit is real time on a steady clock, so a change of the system time cannot shorten
        // or stretch it.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end)
        {
            // Http is pumped first and events are delivered last, so a finished transfer can
            // become an outcome within a single pass. Each pass tells the managers that 16 ms went
            // by but may take little more than the 2 ms sleep, so their time can run up to eight
            // times faster than the clock.
            engine::Http::Pump();
            web.Update(0.016f, 0.016f);
            downloads.Update(0.016f, 0.016f);
            events.Update(0.016f, 0.016f);
            // The count is a total since the start of the test, not the number of new outcomes:
            // after waiting for 2, one more needs RunUntil(3). Several may arrive in one pass,
            // hence the comparison with >=.
            if (outcomes.size() >= count) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    ::test::TestHttpServer server;
    ::test::ScratchDir dir;
    // Declared before the two managers, which are constructed with it and so are destroyed before
    // it.
    EventManager events;
    WebRequestManager web{events};
    DownloadManager downloads{events};
    std::vector<std::string> outcomes;
    std::vector<std::string> logged; // every line the log was given during the test

    // Queries carry tokens and player ids: the log may name where a request went, never its query.
    void ExpectLoggedWithoutQuery(const std::string& path, const std::string& secret) const
    {
        bool named = false;
        for (const std::string& line : logged)
        {
            // The secret must not be empty, as an empty string is found in every line and would
            // fail them all.
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
            // The closing quote makes sure the logged address ends with the path: "/hello'"
            // counts, while "/hello?id=1'" does not.
            named = named || line.find(path + "'") != std::string::npos;
        }
        // Without this check a log that says nothing about the request would pass.
        EXPECT_TRUE(named) << "no line names " << path;
    }

private:
    // The id from AddHook, needed to remove the hook again.
    int m_logHook = 0;
};

} // namespace framework::test
