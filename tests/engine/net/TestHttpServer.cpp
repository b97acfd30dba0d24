// A tiny HTTP server on 127.0.0.1 for the network tests: routes, hangs and dropped answers.
#include "engine/net/TestHttpServer.h"

#include <arpa/inet.h>
#include <cctype>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace test
{

namespace
{
// Header names compare without regard to case, so "Content-Length" and "content-length" match.
bool SameText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values other than EOF, hence the casts to unsigned char.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

const char* Reason(int status)
{
    switch (status)
    {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// send may take only part of the data, so the loop drops what went out and sends the rest. False
// means the peer can no longer be written to.
bool SendAll(int fd, std::string_view data)
{
    while (!data.empty())
    {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE could end the whole test process.
        const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}
} // namespace

// The first match wins when a header repeats. An absent header and an empty one both give an empty
// string.
std::string TestHttpRequest::Header(std::string_view name) const
{
    for (const auto& [key, value] : headers)
        if (SameText(key, name)) return value;
    return {};
}

TestHttpServer::TestHttpServer()
{
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below for Url.
    address.sin_port = 0;
    if (::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listen, 64) != 0)
        throw std::runtime_error("bind or listen failed");
    socklen_t length = sizeof address;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    // Started last, since the thread uses the listening socket at once.
    m_acceptor = std::thread([this] { AcceptLoop(); });
}

TestHttpServer::~TestHttpServer()
{
    m_stopping = true;
    m_stopped.notify_all();
    // The acceptor must end first: after that no thread can be added to m_connections, and its
    // socket can be closed.
    m_acceptor.join();
    ::close(m_listen);
    std::vector<std::thread> connections;
    {
        // The threads are moved out and joined without the lock, because Serve takes m_mutex
        // itself and a join under it would deadlock.
        std::lock_guard lock(m_mutex);
        connections.swap(m_connections);
    }
    for (auto& t : connections)
        t.join();
}

// A second call for the same path replaces the handler. The lock allows this while requests are
// being served.
void TestHttpServer::Route(const std::string& path, Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_routes[path] = std::move(handler);
}

std::string TestHttpServer::Url(std::string_view path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

void TestHttpServer::AcceptLoop()
{
    while (!m_stopping)
    {
        pollfd p{m_listen, POLLIN, 0};
        // The 20 ms timeout bounds how long a stop request goes unnoticed.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(m_mutex);
        // Each connection gets its own thread, so a hanging reply does not hold up others.
        // Finished threads stay in the list until the destructor joins them.
        m_connections.emplace_back([this, fd] { Serve(fd); });
    }
}

void TestHttpServer::Serve(int fd)
{
    // Reads until the headers and the announced body are in, giving up when the server stops.
    std::string data;
    std::size_t headerEnd = std::string::npos;
    std::size_t wanted = std::string::npos;
    while (!m_stopping)
    {
        if (headerEnd != std::string::npos && data.size() >= wanted) break;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
        // Searches everything received so far, so a blank line split across two reads is still
        // found.
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos)
        {
            // Total bytes to wait for: with headerEnd at 60 and a Content-Length of 5, wanted is
            // 60 + 4 + 5 = 69. Without that header the request ends at the blank line.
            wanted = headerEnd + 4;
            const std::string head = data.substr(0, headerEnd);
            for (std::size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2))
            {
                const std::string line = head.substr(at + 2, head.find("\r\n", at + 2) - at - 2);
                if (line.size() > 15 && SameText(line.substr(0, 15), "content-length:"))
                    wanted += std::stoul(line.substr(15));
            }
        }
    }
    // Without complete headers there is nothing to answer, and the connection closes uncounted.
    if (headerEnd == std::string::npos || m_stopping)
    {
        ::close(fd);
        return;
    }

    TestHttpRequest request;
    const std::string head = data.substr(0, headerEnd);
    std::size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    const std::size_t space1 = first.find(' ');
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from 4.
    const std::size_t space2 = first.find(' ', space1 + 1);
    request.method = first.substr(0, space1);
    request.path = first.substr(space1 + 1, space2 - space1 - 1);
    while (lineEnd != std::string::npos)
    {
        const std::size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string line =
            head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ')
            value.erase(0, 1);
        request.headers.emplace_back(line.substr(0, colon), value);
    }
    request.body = data.substr(headerEnd + 4);

    Handler handler;
    {
        // The handler is copied out and runs unlocked, so it may call Route itself and slow ones
        // do not block other connections.
        std::lock_guard lock(m_mutex);
        // The path must match exactly, query string included: "/a?x=1" does not find "/a".
        if (const auto it = m_routes.find(request.path); it != m_routes.end()) handler = it->second;
    }
    TestHttpReply reply;
    if (handler)
        reply = handler(request);
    else
    {
        reply.status = 404;
        reply.body = "no route";
    }
    // Counted before any byte of the answer goes out, so a client holding its reply already sees
    // it in RequestsServed. Unrouted and hanging requests count too.
    ++m_served;

    if (reply.hang)
    {
        std::unique_lock lock(m_mutex);
        // Waiting releases m_mutex, so other connections can still look up their routes.
        m_stopped.wait(lock, [this] { return m_stopping.load(); });
        ::close(fd);
        return;
    }
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
    // The length is that of the whole body even when dropAfter cuts it: a 10-byte body with
    // dropAfter 4 announces 10 and sends 4.
    out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    out += "\r\n";
    if (SendAll(fd, out)) SendAll(fd, std::string_view(reply.body).substr(0, reply.dropAfter));
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

} // namespace test
