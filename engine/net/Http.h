// HTTP requests on libcurl, run on a background thread and delivered on the thread that pumps.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{

enum class HttpMethod
{
    Get,
    Post,
};

struct HttpRequest
{
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::uint8_t> body;
    // Whole-request limit in seconds; 0 waits for as long as the transfer takes.
    float timeoutSeconds = 0.0f;
    // The most bytes the answer's body may have once decoded (a small compressed answer can unpack to
    // gigabytes); a larger one fails with TooLarge and a download leaves no file.
    std::uint64_t maxBodyBytes = DefaultMaxBodyBytes;

    static constexpr std::uint64_t DefaultMaxBodyBytes = 64u << 20;

    void SetBody(std::string_view text) { body.assign(text.begin(), text.end()); }
};

enum class HttpError
{
    None,
    Status,    // the server answered with a status of 400 or more
    Transport, // no answer: refused, name not found, connection dropped, bad URL
    Timeout,   // no complete answer within the request's time limit
    File,      // a download could not be written to its file
    TooLarge,  // the body grew past the request's maxBodyBytes
};

// Where a redirect may lead: never from https down to http or to another scheme, and the request's own
// headers (tokens, keys) go along only to the same host and port.
enum class HttpRedirect
{
    Follow,
    FollowWithoutHeaders,
    Refuse,
};

struct HttpResponse
{
    int statusCode = 0; // 0 when no answer came
    std::vector<std::uint8_t> body;
    std::vector<std::pair<std::string, std::string>> headers; // of the final answer after redirects
    HttpError error = HttpError::None;
    std::string errorText;

    bool IsSuccess() const { return error == HttpError::None; }
    std::string_view BodyText() const { return {reinterpret_cast<const char*>(body.data()), body.size()}; }
    // The last header of that name, compared without case; empty when absent.
    std::string_view GetHeader(std::string_view name) const;
};

using HttpHandle = std::uint64_t; // 0 is never a request

// Requests run on one background thread; Pump, called once per frame, hands finished ones to
// their callbacks on the calling thread. Call Send, Download, Cancel and Pump from that thread.
class Http
{
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpHandle Send(HttpRequest request, Callback onDone);
    // The body goes to a temporary file beside `target`, which is renamed to `target` only when
    // the whole answer arrived with a success status; on any failure no file is left and an
    // existing `target` is kept. The response body is empty.
    static HttpHandle Download(HttpRequest request, std::filesystem::path target, Callback onDone);
    // The callback will not be called; a download leaves no file. False when the request had
    // already been delivered or never existed.
    static bool Cancel(HttpHandle handle);
    static bool IsPending(HttpHandle handle);
    static std::size_t PendingCount();

    // Delivers every finished request to its callback.
    static void Pump();

    // Stops the background thread, dropping unfinished requests without calling back. The next
    // request starts it again.
    static void Shutdown();

    // At most this many redirects are followed for one request.
    static constexpr int MaxRedirects = 10;
    static HttpRedirect RedirectRule(std::string_view from, std::string_view to);

    // The address as logs may show it: without the query and fragment (which carry tokens and ids) and
    // without a user name or password.
    static std::string UrlForLog(std::string_view url);
};

} // namespace engine
