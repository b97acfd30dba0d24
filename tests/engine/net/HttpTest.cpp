// HTTP against a loopback server: answers, error statuses, time-outs, downloads and cancelling.
#include "engine/net/Http.h"
#include "engine/formats/FileUtil.h"
#include "engine/formats/ScratchDir.h"
#include "engine/net/TestHttpServer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

namespace
{

using namespace std::chrono_literals;
using engine::Http;
using engine::HttpError;
using engine::HttpRedirect;
using engine::HttpRequest;
using engine::HttpResponse;

// `size` zero bytes, gzip-compressed: a small answer that unpacks to a large body.
std::string GzipOfZeros(std::size_t size)
{
    const std::string plain(size, '\0');
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out(deflateBound(&z, static_cast<uLong>(plain.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    z.avail_in = static_cast<uInt>(plain.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

class Engine_Http : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A proxy from the environment must not get between us and the loopback server.
        ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        ::setenv("no_proxy", "127.0.0.1,localhost", 1);
        m_server.Route("/hello",
                       [](const test::TestHttpRequest&) {
                           return test::TestHttpReply{200, "hello", {{"X-Level-Pack", "7"}}};
                       });
        m_server.Route(
            "/echo",
            [](const test::TestHttpRequest& r) {
                return test::TestHttpReply{200, r.method + "|" + r.Header("X-Token") + "|" + r.body};
            });
        m_server.Route("/missing",
                       [](const test::TestHttpRequest&) {
                           return test::TestHttpReply{404, "not here"};
                       });
        m_server.Route("/broken",
                       [](const test::TestHttpRequest&) {
                           return test::TestHttpReply{500, "oops"};
                       });
        m_server.Route("/hang",
                       [](const test::TestHttpRequest&)
                       {
                           test::TestHttpReply reply;
                           reply.hang = true;
                           return reply;
                       });
        m_server.Route("/pack.zip",
                       [](const test::TestHttpRequest&) {
                           return test::TestHttpReply{200, std::string(300000, 'z')};
                       });
        m_server.Route("/dropped.zip",
                       [](const test::TestHttpRequest&)
                       {
                           test::TestHttpReply reply{200, std::string(300000, 'd')};
                           reply.dropAfter = 120000;
                           return reply;
                       });
        m_server.Route("/moved",
                       [this](const test::TestHttpRequest&) {
                           return test::TestHttpReply{302, "", {{"Location", m_server.Url("/hello")}}};
                       });
        m_server.Route(
            "/bomb",
            [](const test::TestHttpRequest&) {
                return test::TestHttpReply{200, GzipOfZeros(4 << 20), {{"Content-Encoding", "gzip"}}};
            });
        // The same server under another host name.
        m_server.Route(
            "/to-other-host",
            [this](const test::TestHttpRequest&)
            {
                return test::TestHttpReply{
                    302, "", {{"Location", "http://localhost:" + std::to_string(m_server.Port()) + "/echo"}}};
            });
        m_server.Route("/to-same-host",
                       [this](const test::TestHttpRequest&) {
                           return test::TestHttpReply{307, "", {{"Location", m_server.Url("/echo")}}};
                       });
    }
    void TearDown() override { Http::Shutdown(); }

    // Pumps like the frame loop until `done` holds or the time is up.
    template <typename Done> bool PumpUntil(Done done, std::chrono::milliseconds limit = 10s)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end)
        {
            Http::Pump();
            if (done()) return true;
            std::this_thread::sleep_for(2ms);
        }
        return done();
    }

    std::optional<HttpResponse> Run(HttpRequest request)
    {
        std::optional<HttpResponse> result;
        Http::Send(std::move(request), [&](const HttpResponse& r) { result = r; });
        EXPECT_TRUE(PumpUntil([&] { return result.has_value(); }));
        return result;
    }

    std::optional<HttpResponse> Fetch(const std::string& path, const std::filesystem::path& target,
                                      float timeout = 0)
    {
        std::optional<HttpResponse> result;
        HttpRequest request{.url = m_server.Url(path), .timeoutSeconds = timeout};
        Http::Download(std::move(request), target, [&](const HttpResponse& r) { result = r; });
        EXPECT_TRUE(PumpUntil([&] { return result.has_value(); }));
        return result;
    }

    test::TestHttpServer m_server;
};

TEST_F(Engine_Http, GetDeliversOnThePumpingThread)
{
    std::optional<HttpResponse> result;
    std::thread::id deliveredOn;
    Http::Send({.url = m_server.Url("/hello")},
               [&](const HttpResponse& r)
               {
                   result = r;
                   deliveredOn = std::this_thread::get_id();
               });
    // The answer arrives in the background but waits for Pump.
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (m_server.RequestsServed() == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(2ms);
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(result);
    ASSERT_TRUE(PumpUntil([&] { return result.has_value(); }));
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_TRUE(result->IsSuccess()) << result->errorText;
    EXPECT_EQ(result->statusCode, 200);
    EXPECT_EQ(result->BodyText(), "hello");
    EXPECT_EQ(result->GetHeader("x-level-pack"), "7");
    EXPECT_EQ(Http::PendingCount(), 0u);
}

TEST_F(Engine_Http, PostSendsHeadersAndBody)
{
    HttpRequest request{
        .method = engine::HttpMethod::Post, .url = m_server.Url("/echo"), .headers = {{"X-Token", "t1"}}};
    request.body = {'a', 0, 'b'};
    const auto r = Run(std::move(request));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->IsSuccess()) << r->errorText;
    EXPECT_EQ(r->BodyText(), std::string_view("POST|t1|a\0b", 11));

    const auto empty = Run({.method = engine::HttpMethod::Post, .url = m_server.Url("/echo")});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->BodyText(), "POST||");
}

TEST_F(Engine_Http, FailuresAreNotSuccess)
{
    struct Case
    {
        std::string url;
        float timeout;
        HttpError error;
        int status;
    };
    const std::vector<Case> cases = {
        {m_server.Url("/missing"), 0, HttpError::Status, 404},
        {m_server.Url("/broken"), 0, HttpError::Status, 500},
        {m_server.Url("/hang"), 0.3f, HttpError::Timeout, 0},
        {"http://127.0.0.1:1/closed", 0, HttpError::Transport, 0},
        {"not a url at all", 0, HttpError::Transport, 0},
        // Addresses from outside must never read local files.
        {"file:///etc/hostname", 0, HttpError::Transport, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.url);
        const auto start = std::chrono::steady_clock::now();
        const auto r = Run({.url = c.url, .timeoutSeconds = c.timeout});
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->IsSuccess());
        EXPECT_EQ(r->error, c.error) << r->errorText;
        EXPECT_EQ(r->statusCode, c.status);
        EXPECT_FALSE(r->errorText.empty());
        if (c.timeout > 0)
        {
            EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
        }
    }
    // The error page's body is still readable.
    EXPECT_EQ(Run({.url = m_server.Url("/missing")})->BodyText(), "not here");
}

TEST_F(Engine_Http, RedirectsAreFollowed)
{
    const auto r = Run({.url = m_server.Url("/moved")});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->statusCode, 200);
    EXPECT_EQ(r->BodyText(), "hello");
    EXPECT_EQ(r->GetHeader("Location"), "");
}

TEST_F(Engine_Http, RedirectsTakeTheRequestsHeadersOnlyToTheSameHost)
{
    const auto other = Run({.url = m_server.Url("/to-other-host"), .headers = {{"X-Token", "secret"}}});
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->IsSuccess()) << other->errorText;
    EXPECT_EQ(other->BodyText(), "GET||");

    // A 307 keeps the method and the body.
    const auto same = Run({.method = engine::HttpMethod::Post,
                           .url = m_server.Url("/to-same-host"),
                           .headers = {{"X-Token", "t1"}},
                           .body = {'a'}});
    ASSERT_TRUE(same);
    EXPECT_EQ(same->BodyText(), "POST|t1|a");

    const struct
    {
        const char* from;
        const char* to;
        HttpRedirect rule;
    } cases[] = {
        {"https://quindle.example/a?x=1", "https://quindle.example/b", HttpRedirect::Follow},
        {"https://quindle.example/a", "https://QUINDLE.example:443/b", HttpRedirect::Follow},
        {"http://quindle.example/a", "https://quindle.example/b", HttpRedirect::FollowWithoutHeaders},
        {"https://quindle.example/a", "https://cdn.quindle.example/b", HttpRedirect::FollowWithoutHeaders},
        {"https://quindle.example/a", "https://quindle.example:8443/b", HttpRedirect::FollowWithoutHeaders},
        {"https://quindle.example/a", "http://quindle.example/b", HttpRedirect::Refuse},
        {"http://quindle.example/a", "ftp://quindle.example/b", HttpRedirect::Refuse},
        {"http://quindle.example/a", "file:///etc/passwd", HttpRedirect::Refuse},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Http::RedirectRule(c.from, c.to), c.rule) << c.from << " -> " << c.to;
}

TEST_F(Engine_Http, AnswersOverTheRequestsLimitFailWithoutAFile)
{
    HttpRequest small{.url = m_server.Url("/pack.zip")};
    small.maxBodyBytes = 100000;
    const auto plain = Run(small);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->error, HttpError::TooLarge) << plain->errorText;
    EXPECT_NE(plain->errorText.find("100000 bytes"), std::string::npos) << plain->errorText;

    // A few kilobytes of gzip that unpack to 4 MB count by what they unpack to.
    HttpRequest bomb{.url = m_server.Url("/bomb")};
    bomb.maxBodyBytes = 1 << 20;
    const auto unpacked = Run(bomb);
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(unpacked->error, HttpError::TooLarge) << unpacked->errorText;
    EXPECT_TRUE(unpacked->body.empty());
    const auto allowed = Run({.url = m_server.Url("/bomb")});
    ASSERT_TRUE(allowed);
    EXPECT_TRUE(allowed->IsSuccess()) << allowed->errorText;
    EXPECT_EQ(allowed->body.size(), 4u << 20);

    test::ScratchDir dir;
    std::optional<HttpResponse> download;
    Http::Download(bomb, dir / "pack.zip", [&](const HttpResponse& r) { download = r; });
    ASSERT_TRUE(PumpUntil([&] { return download.has_value(); }));
    EXPECT_EQ(download->error, HttpError::TooLarge);
    EXPECT_TRUE(dir.List().empty());
}

TEST(Engine_HttpLog, AddressesAreLoggedWithoutQueryOrCredentials)
{
    const std::pair<const char*, const char*> cases[] = {
        {"https://quindle.example/a/qd/open?token=abc&uid=7", "https://quindle.example/a/qd/open"},
        {"https://user:pass@quindle.example:8443/x#frag", "https://quindle.example:8443/x"},
        {"http://quindle.example?k=1", "http://quindle.example"},
        {"not a url?secret", "not a url"},
    };
    for (const auto& [url, shown] : cases)
        EXPECT_EQ(Http::UrlForLog(url), shown);
}

TEST_F(Engine_Http, DownloadWritesTheFileOnlyWhenComplete)
{
    test::ScratchDir dir;
    const auto target = dir.Path() / "levels" / "CandyLevels.zip";
    const auto r = Fetch("/pack.zip", target);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->IsSuccess()) << r->errorText;
    EXPECT_TRUE(r->body.empty());
    EXPECT_EQ(engine::FileUtil::ReadAllText(target), std::string(300000, 'z'));
    EXPECT_EQ(test::ScratchDir::ListOf(target.parent_path()), std::vector<std::string>{"CandyLevels.zip"});
}

TEST_F(Engine_Http, FailedDownloadsLeaveNoFile)
{
    struct Case
    {
        std::string path;
        float timeout;
        HttpError error;
    };
    for (const Case& c :
         {Case{"/missing", 0, HttpError::Status}, Case{"/broken", 0, HttpError::Status},
          Case{"/dropped.zip", 0, HttpError::Transport}, Case{"/hang", 0.3f, HttpError::Timeout}})
    {
        SCOPED_TRACE(c.path);
        test::ScratchDir dir;
        const auto r = Fetch(c.path, dir / "pack.zip", c.timeout);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->error, c.error) << r->errorText;
        EXPECT_TRUE(dir.List().empty());

        // An older file under the same name is kept as it was.
        ASSERT_TRUE(engine::FileUtil::WriteAllText(dir / "pack.zip", "old pack"));
        const auto again = Fetch(c.path, dir / "pack.zip", c.timeout);
        ASSERT_TRUE(again);
        EXPECT_FALSE(again->IsSuccess());
        EXPECT_EQ(dir.List(), std::vector<std::string>{"pack.zip"});
        EXPECT_EQ(engine::FileUtil::ReadAllText(dir / "pack.zip"), "old pack");
    }
}

TEST_F(Engine_Http, CancelledRequestsNeverCallBack)
{
    test::ScratchDir dir;
    int calls = 0;
    const auto download = Http::Download({.url = m_server.Url("/hang")}, dir / "pack.zip",
                                         [&](const HttpResponse&) { ++calls; });
    // Finished in the background but not yet delivered: cancelling still wins.
    const auto finished = Http::Download({.url = m_server.Url("/pack.zip")}, dir / "done.zip",
                                         [&](const HttpResponse&) { ++calls; });
    // Waits on what the background thread has done rather than on the clock: a loaded machine
    // can stall it (a flush to a busy disk takes a second) far beyond any fixed sleep.
    const auto end = std::chrono::steady_clock::now() + 20s;
    const auto waitFor = [&](auto done)
    {
        while (!done() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(2ms);
        return done();
    };
    // The whole body is in its temporary file; curl reports the transfer done in the same step
    // that wrote its last byte.
    ASSERT_TRUE(waitFor(
        [&]
        {
            for (const std::string& name : dir.List())
            {
                std::error_code ec;
                if (name.starts_with(".done.zip.tmp-") &&
                    std::filesystem::file_size(dir / name, ec) == 300000)
                    return true;
            }
            return false;
        }));
    // The background thread starts this one only after that step has handed the download over, so
    // once the server has seen it the download is waiting for Pump. (Were it still running, the
    // cancel would drop it in the background and every check below would still hold.)
    const auto request = Http::Send({.url = m_server.Url("/hang")}, [&](const HttpResponse&) { ++calls; });
    ASSERT_TRUE(waitFor([&] { return m_server.RequestsServed() >= 3; }));
    EXPECT_TRUE(Http::IsPending(request));
    EXPECT_TRUE(Http::Cancel(request));
    EXPECT_TRUE(Http::Cancel(download));
    EXPECT_TRUE(Http::Cancel(finished));
    EXPECT_FALSE(Http::Cancel(request));
    EXPECT_FALSE(Http::IsPending(request));
    EXPECT_FALSE(Http::Cancel(0));
    EXPECT_EQ(Http::PendingCount(), 0u);
    // The background thread drops the unfinished download's file when it next wakes, and Pump the
    // finished one's; cancels are taken in order, so by then all three are settled.
    EXPECT_TRUE(PumpUntil([&] { return dir.List().empty(); }, 20s)) << ::testing::PrintToString(dir.List());
    Http::Pump();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Http::PendingCount(), 0u);

    // Later requests still work.
    const auto r = Run({.url = m_server.Url("/hello")});
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->IsSuccess());
}

TEST_F(Engine_Http, ShutdownDropsWorkInFlight)
{
    test::ScratchDir dir;
    int calls = 0;
    Http::Send({.url = m_server.Url("/hang")}, [&](const HttpResponse&) { ++calls; });
    Http::Download({.url = m_server.Url("/hang")}, dir / "pack.zip", [&](const HttpResponse&) { ++calls; });
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (m_server.RequestsServed() < 2 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(2ms);
    Http::Shutdown();
    Http::Pump();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Http::PendingCount(), 0u);
    EXPECT_TRUE(dir.List().empty());
    const auto r = Run({.url = m_server.Url("/hello")});
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->IsSuccess());
}

} // namespace
