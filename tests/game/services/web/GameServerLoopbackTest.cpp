// Game-server requests against a real HTTP server on the loopback (an ephemeral port): what the request
// carries, how each kind of reply ends, and a request that times out.
#include "../ServicesFixture.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/net/Http.h"
#include "game/services/web/HttpResponseCache.h"
#include "game/services/web/WebRequestManager.h"

using namespace Quindle;
using namespace services_test;

namespace
{

// Runs the web request manager end to end against an HTTP server on its own thread. The server's
// handler records every POST and answers with whatever Reply stored for the path, while the test
// thread posts through RequestTime, which runs frames until the manager is idle and returns what
// the callbacks counted. Both threads use `requests` and `replies`, so these are touched only
// under the mutex. The server must be listening before the services are started with its port, and
// the client side is shut down before the server.
class Game_GameServer : public ServicesTest
{
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        server.Post(".*",
                    [this](const httplib::Request& req, httplib::Response& res)
                    {
                        // Whether X-TS-Sec is present is kept apart from its value, because a
                        // missing header also reads as an empty string.
                        Seen seen{req.path,
                                  req.body,
                                  req.get_header_value("Content-Type"),
                                  req.get_header_value("cookie"),
                                  req.has_header("X-TS-Sec"),
                                  req.get_header_value("X-TS-Sec")};
                        std::string reply;
                        int status = 200;
                        {
                            // The lock covers the shared containers alone and is released before
                            // the sleep below, so a slow reply does not block Reply or LastRequest
                            // on the test thread.
                            std::lock_guard lock(mutex);
                            requests.push_back(seen);
                            const auto it = replies.find(req.path);
                            // A path without a stored reply keeps the defaults, status 200 and an
                            // empty body.
                            if (it != replies.end()) std::tie(status, reply) = it->second;
                        }
                        // Four times the 0.2 s timeout that the slow test sets, yet well inside
                        // the 5 s that RunUntilIdle waits.
                        if (req.path == "/slow") std::this_thread::sleep_for(std::chrono::milliseconds(800));
                        res.status = status;
                        res.set_content(reply, "application/json");
                    });
        // One request per connection, so that stopping the server does not wait on an idle keep-alive.
        server.set_keep_alive_max_count(1);
        // Binding here and listening on the thread makes the port known before the thread starts.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        // A stop that comes before the server listens is lost and its thread would never end: wait for it.
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Written before the services start, so that the token is there for them to read; it comes
        // back in the cookie as auth_token=abc123. The temporary stream closes, and so flushes, at
        // the end of the statement.
        std::ofstream(dir.Path() / sdk::bridge::LocalMakerSdk::kFileName) << R"({"token": "abc123"})";
        // The services script points the game at this server, as a tester's run would.
        StartServices(R"({"gameServer": "http://127.0.0.1:)" + std::to_string(port) + "\"}");
    }
    void TearDown() override
    {
        // Requests still under way are ended first, then the server is stopped so that its thread
        // can return and be joined. The thread is not joinable if SetUp gave up before starting
        // it.
        engine::Http::Shutdown();
        server.stop();
        if (thread.joinable()) thread.join();
        // The address and the timeout are static and would carry over into later tests, such as
        // the 0.2 s set by the slow one.
        WebRequestManager::SetBaseAddress("");
        WebRequestManager::SetTimeoutSeconds(WebRequestManager::DefaultTimeoutSeconds);
        WebRequestManager::DestoryInstance();
        ServicesTest::TearDown();
    }

    void Reply(const std::string& path, int status, std::string body)
    {
        std::lock_guard lock(mutex);
        // A second call for the same path replaces the earlier reply.
        replies[path] = {status, std::move(body)};
    }

    struct Outcome
    {
        int successes = 0;
        int failures = 0;
        std::int32_t timestamp = 0;
        std::string reason;
    };
    // Posts to `path` for the server time and runs frames until it ends (or 5 s of real time pass).
    Outcome RequestTime(const std::string& path)
    {
        // Shared with both callbacks, so one that arrives after the 5 s limit still writes to a
        // live object and not to a frame that has returned.
        auto outcome = std::make_shared<Outcome>();
        WebRequestManager::Instance()->AddWebPostRequest<SystemTimeResponseData>(
            path,
            [outcome](const SystemTimeResponseData& data)
            {
                ++outcome->successes;
                outcome->timestamp = data.timestamp;
            },
            [outcome](const std::string& reason)
            {
                ++outcome->failures;
                outcome->reason = reason;
            });
        RunUntilIdle();
        return *outcome;
    }
    void RunUntilIdle()
    {
        // The limit is in real time because the server thread runs in real time. Each turn
        // advances the engine by 16 ms but sleeps only 2 ms, which lets the server work between
        // frames.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (WebRequestManager::Instance()->Running() > 0 && std::chrono::steady_clock::now() < until)
        {
            engine.RunFrames(1, 0.016);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One frame more, so that work left over for the frame after the last request ended gets
        // its turn.
        engine.RunFrames(1, 0.016);
    }
    struct Seen
    {
        std::string path, body, contentType, cookie;
        bool hasTestStamp = false;
        std::string testStamp;
    };
    Seen LastRequest()
    {
        std::lock_guard lock(mutex);
        // Returns a copy, so the caller can read it without the lock; with no request yet, all
        // fields are empty.
        return requests.empty() ? Seen{} : requests.back();
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::vector<Seen> requests;
    std::map<std::string, std::pair<int, std::string>> replies;
};

} // namespace

TEST_F(Game_GameServer, ARequestCarriesTheZoneTheCookieAndTheTestStamp)
{
    Reply(HttpResponseCache::Req_Time, 200,
          R"({"data": {"enable": false, "timestamp": 1767225600}, "error_code": 0, "msg": "ok"})");
    Outcome out = RequestTime(HttpResponseCache::Req_Time);
    EXPECT_EQ(out.successes, 1);
    EXPECT_EQ(out.failures, 0);
    EXPECT_EQ(out.timestamp, 1767225600);
    Seen seen = LastRequest();
    EXPECT_EQ(seen.path, "/a/qd/open/system/time");
    EXPECT_EQ(seen.contentType, "application/json;charset=utf-8");
    EXPECT_EQ(seen.cookie, "auth_token=abc123");
    // The body holds only the device's standard zone.
    const nlohmann::json body = nlohmann::json::parse(seen.body);
    ASSERT_TRUE(body.is_object());
    EXPECT_EQ(body.size(), 1u);
    const std::string zone = body["time_zone"].get<std::string>();
    // Nine characters fit a form such as GMT+08:00: three letters, the sign and five more.
    EXPECT_EQ(zone.size(), 9u) << zone;
    EXPECT_EQ(zone.rfind("GMT", 0), 0u);
    EXPECT_TRUE(zone[3] == '+' || zone[3] == '-') << zone;
    EXPECT_FALSE(seen.hasTestStamp);

    // A test stamp in the save is never sent.
    engine::Preferences::SetString(HttpResponseCache::kTestTimestampKey, "1700000000");
    // The same request again, now with a stamp in the save: the header must still be absent.
    RequestTime(HttpResponseCache::Req_Time);
    EXPECT_FALSE(LastRequest().hasTestStamp);
}

TEST_F(Game_GameServer, EachKindOfReplyEndsWithOneCallbackOrNone)
{
    struct Case
    {
        const char* path;
        int status;
        const char* body;
        int successes, failures;
        const char* reason; // nullptr: any transport text
    };
    // A non-zero error_code fails with the number as its reason, even beside good data. A missing
    // `data` and a null one give the same reason. Status 500 fails although its body would pass
    // with 200.
    const Case cases[] = {
        {"/ok", 200, R"({"data": {"timestamp": 42, "enable": true}, "error_code": 0})", 1, 0, ""},
        {"/server-error", 200, R"({"data": {"timestamp": 42}, "error_code": 7, "msg": "no"})", 0, 1, "7"},
        {"/no-data", 200, R"({"error_code": 0, "msg": "ok"})", 0, 1, "data = null"},
        {"/null-data", 200, R"({"data": null, "error_code": 0})", 0, 1, "data = null"},
        {"/null", 200, "null", 0, 1, "response data is null"},
        {"/http-500", 500, R"({"data": {"timestamp": 42}, "error_code": 0})", 0, 1, nullptr},
        // Unreadable replies are logged and end without a callback.
        {"/not-json", 200, "<html>oops</html>", 0, 0, ""},
        {"/not-object", 200, "[1, 2, 3]", 0, 0, ""},
        {"/bad-code", 200, R"({"data": {"timestamp": 42}, "error_code": "0"})", 0, 0, ""},
        {"/bad-payload", 200, R"({"data": {"timestamp": "soon"}, "error_code": 0})", 0, 0, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        Reply(c.path, c.status, c.body);
        const Outcome out = RequestTime(c.path);
        EXPECT_EQ(out.successes, c.successes);
        EXPECT_EQ(out.failures, c.failures);
        if (c.reason)
        {
            EXPECT_EQ(out.reason, c.reason);
        }
        else
        {
            // The wording belongs to the transport, so it only has to be there.
            EXPECT_FALSE(out.reason.empty());
        }
        // The time is checked on success alone; otherwise it keeps its initial 0.
        if (c.successes)
        {
            EXPECT_EQ(out.timestamp, 42);
        }
    }
    // An oversized reply is refused unread.
    Reply("/huge", 200,
          R"({"data": {"timestamp": 1}, "error_code": 0, "msg": ")" +
              std::string(WebRequestManager::MaxReplyBytes, 'x') + "\"}");
    // The filler by itself is MaxReplyBytes long, so the JSON around it takes the body over the
    // limit.
    const Outcome huge = RequestTime("/huge");
    EXPECT_EQ(huge.successes + huge.failures, 0);
}

TEST_F(Game_GameServer, RequestsEndOnTheirOwnAndASlowServerTimesOut)
{
    Reply("/a", 200, R"({"data": {"timestamp": 1}, "error_code": 0})");
    Reply("/b", 200, R"({"data": {"timestamp": 2}, "error_code": 0})");
    std::vector<int> order;
    // Both requests are added before any frame runs, so they are under way together. The failure
    // callback is null here; a failed request would show up as a number missing from `order`.
    for (const char* path : {"/a", "/b"})
        WebRequestManager::Instance()->AddWebPostRequest<SystemTimeResponseData>(
            path, [&](const SystemTimeResponseData& d) { order.push_back(d.timestamp); }, nullptr);
    RunUntilIdle();
    // Either request may finish first, so the test checks which times arrived and not their order.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    // Set before the request is added; TearDown restores the default.
    WebRequestManager::SetTimeoutSeconds(0.2f);
    Reply("/slow", 200, R"({"data": {"timestamp": 3}, "error_code": 0})");
    const Outcome out = RequestTime("/slow");
    // The reply itself is valid and would succeed if waited for, so the single failure comes from
    // the timeout.
    EXPECT_EQ(out.successes, 0);
    EXPECT_EQ(out.failures, 1);
    EXPECT_FALSE(out.reason.empty());
}
