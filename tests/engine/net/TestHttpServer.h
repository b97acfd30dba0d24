// A tiny HTTP server on 127.0.0.1 for the network tests: routes, hangs and dropped answers.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace test
{

struct TestHttpRequest
{
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    std::string Header(std::string_view name) const;
};

struct TestHttpReply
{
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Read the request, then never answer (until the server stops).
    bool hang = false;
    // Announce the whole body but close the connection after this many bytes of it.
    std::size_t dropAfter = std::string::npos;
};

class TestHttpServer
{
public:
    using Handler = std::function<TestHttpReply(const TestHttpRequest&)>;

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // Unknown paths answer 404.
    void Route(const std::string& path, Handler handler);
    std::string Url(std::string_view path) const;
    int Port() const { return m_port; }
    int RequestsServed() const { return m_served.load(); }

private:
    void AcceptLoop();
    void Serve(int fd);

    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_served{0};
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    std::map<std::string, Handler> m_routes;
    std::vector<std::thread> m_connections;
    std::thread m_acceptor;
};

} // namespace test
