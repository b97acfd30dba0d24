// The server-time request: its body, the reading of the reply envelope, and success and failure end to end.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/time/Calendar.h"
#include "game/core/TimeTool.h"
#include "sdk/gameserver/LocalGameServer.h"

// The loopback server of the engine's network tests, built into this program too.
#include "engine/net/TestHttpServer.cpp"

using namespace Quindle;
using namespace std::chrono_literals;

// Checks the server-time request from its parts up to the whole: the zone text it sends, the
// reading of the reply, and full round trips. The round trips go to a loopback HTTP server, where
// Request pumps the HTTP layer until a callback has run, or to the in-process game server, which
// answers on its Update. The server address, the local server and the console level are shared by
// the whole process, so the tests that set them put them back.
TEST(Game_ServerTime, ZoneTextIsTheStandardOffset)
{
    EXPECT_EQ(TimeTool::TimeZoneText(0), "GMT+00:00");
    EXPECT_EQ(TimeTool::TimeZoneText(8 * 3600), "GMT+08:00");
    EXPECT_EQ(TimeTool::TimeZoneText(5 * 3600 + 30 * 60), "GMT+05:30");
    EXPECT_EQ(TimeTool::TimeZoneText(5 * 3600 + 45 * 60), "GMT+05:45");
    EXPECT_EQ(TimeTool::TimeZoneText(-5 * 3600), "GMT-05:00");
    // The sign applies to hours and minutes together: -34200 seconds is 9:30 behind. Hours rounded
    // down on their own would give -10.
    EXPECT_EQ(TimeTool::TimeZoneText(-(9 * 3600 + 30 * 60)), "GMT-09:30");
}

TEST(Game_ServerTime, ReplyEnvelope)
{
    // Keeps lines below Error off the console while bad replies are fed in; the level is put back
    // at the end.
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    struct Case
    {
        const char* body;
        // No value means the reply gave no usable time. The cases fix the rules: enable is not
        // looked at, a non-zero error_code discards even a good timestamp, and a timestamp must be
        // a whole number, so 1.5 is refused and not cut to 1.
        std::optional<std::int64_t> timestamp;
    } cases[] = {
        {R"({"data":{"enable":true,"timestamp":1719828000},"error_code":0,"msg":"ok"})", 1719828000},
        {R"({"data":{"enable":false,"timestamp":5},"error_code":0})", 5},
        {R"({"data":{"timestamp":5},"error_code":7})", std::nullopt},
        {R"({"error_code":0})", std::nullopt},
        {R"({"data":null,"error_code":0})", std::nullopt},
        {R"({"data":{"enable":true},"error_code":0})", std::nullopt},
        {R"({"data":{"timestamp":"soon"},"error_code":0})", std::nullopt},
        {R"({"data":{"timestamp":1.5},"error_code":0})", std::nullopt},
        {"null", std::nullopt},
        {"", std::nullopt},
        {"{not json", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeTool::ReadServerTimeReply(c.body), c.timestamp) << c.body;
    engine::Log::SetConsoleLevel(engine::LogLevel::Debug);
}

namespace
{
class Game_ServerTimeRequest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Runs before the members are destroyed, so no request is left that could call back into
        // results or fails, or still need the server.
        engine::Http::Shutdown();
        TimeTool::SetServerAddress("");
    }

    // Pumps like the frame loop until one of the callbacks ran.
    void Request()
    {
        // Expects results to be empty and fails to be 0 on entry; otherwise the loop below ends at
        // once without pumping.
        TimeTool::GetTimeStampServer([this](std::int64_t t) { results.push_back(t); }, [this] { ++fails; });
        // A reply that never comes must not hang the test: after the limit both counters are
        // unchanged and the caller's checks fail.
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (results.empty() && fails == 0 && std::chrono::steady_clock::now() < end)
        {
            engine::Http::Pump();
            std::this_thread::sleep_for(2ms);
        }
    }

    test::TestHttpServer server;
    std::vector<std::int64_t> results;
    int fails = 0;
};
} // namespace

TEST_F(Game_ServerTimeRequest, PostsTheZoneAndHandsOverTheServerTime)
{
    test::TestHttpRequest seen;
    server.Route("/a/qd/open/system/time",
                 [&](const test::TestHttpRequest& r)
                 {
                     // Stored before the reply is returned, so seen is complete once Request has
                     // come back with a result.
                     seen = r;
                     return test::TestHttpReply{
                         200, R"({"data":{"enable":true,"timestamp":1719828000},"error_code":0})"};
                 });
    TimeTool::SetServerAddress(server.Url(""));
    Request();
    EXPECT_EQ(results, (std::vector<std::int64_t>{1719828000}));
    EXPECT_EQ(fails, 0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.Header("Content-Type"), "application/json;charset=utf-8");
    // rfind from position 0 asks whether the body starts with this text. The offset after GMT is
    // left out because it depends on the machine's zone.
    EXPECT_EQ(seen.body.rfind(R"({"time_zone":"GMT)", 0), 0u) << seen.body;
}

TEST_F(Game_ServerTimeRequest, EveryFailureEndsInFail)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    server.Route("/a/qd/open/system/time",
                 [](const test::TestHttpRequest&) {
                     // The body alone would read as time 1, so only the status can be the reason
                     // for the failure.
                     return test::TestHttpReply{500, R"({"data":{"timestamp":1},"error_code":0})"};
                 });
    TimeTool::SetServerAddress(server.Url(""));
    Request();
    EXPECT_EQ(fails, 1) << "an error status, even with a valid envelope";

    // Without the reset the next Request would see the old failure and return before anything was
    // sent.
    fails = 0;
    server.Route("/a/qd/open/system/time",
                 [](const test::TestHttpRequest&) {
                     return test::TestHttpReply{200, "{broken"};
                 });
    Request();
    EXPECT_EQ(fails, 1) << "an unreadable reply";

    fails = 0;
    TimeTool::SetServerAddress("http://127.0.0.1:1");
    Request();
    EXPECT_EQ(fails, 1) << "no server";
    // Covers all three requests: none of them handed over a time as well as failing.
    EXPECT_TRUE(results.empty());

    // Without callbacks nothing is called and nothing breaks.
    TimeTool::GetTimeStampServer(nullptr, nullptr);
    // There is no callback to wait for, so the loop watches the pending count, with 50 turns of 5
    // ms as its limit.
    for (int i = 0; i < 50 && engine::Http::PendingCount() > 0; ++i)
    {
        engine::Http::Pump();
        std::this_thread::sleep_for(5ms);
    }
    engine::Log::SetConsoleLevel(engine::LogLevel::Debug);
}

TEST(Game_ServerTime, TheLocalGameServerAnswersOnItsNextUpdateWithTheClocksTime)
{
    sdk::gameserver::LocalGameServer local;
    // The tool keeps a pointer to a local object, so it is cleared before the test ends.
    TimeTool::SetLocalServer(&local);
    std::vector<std::int64_t> results;
    int fails = 0;
    TimeTool::GetTimeStampServer([&](std::int64_t t) { results.push_back(t); }, [&] { ++fails; });
    EXPECT_TRUE(results.empty()) << "never inside the call";
    const std::int64_t now = engine::Calendar::NowUnixSeconds();
    local.Update();
    ASSERT_EQ(results.size(), 1u);
    // The clock may tick over between the two readings, so one second of difference is allowed.
    EXPECT_LE(std::abs(results[0] - now), 1);
    EXPECT_EQ(fails, 0);
    EXPECT_EQ(engine::Http::PendingCount(), 0u) << "nothing went to the network";
    TimeTool::SetLocalServer(nullptr);
}
