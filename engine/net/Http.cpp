// HTTP requests on libcurl, run on a background thread and delivered on the thread that pumps.
#include "engine/net/Http.h"

#include "engine/formats/FileUtil.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <thread>
#include <unistd.h>
#include <unordered_map>

namespace engine
{

namespace fs = std::filesystem;

namespace
{
// Runs HTTP requests on one background thread through a curl multi handle and delivers the answers
// on the thread that calls Pump. Submit queues a Transfer and starts or wakes the thread; Run sets
// it up, drives it, follows redirects and queues a Finished, which Pump hands to the callback
// after moving a download into place. A request is pending as long as its entry is in m_callbacks,
// so erasing that entry is what cancels it. m_mutex guards the queues between the threads and is
// not held while callbacks run, so a callback may send or cancel requests.
bool SameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) {
                                                  return std::tolower(static_cast<unsigned char>(x)) ==
                                                         std::tolower(static_cast<unsigned char>(y));
                                              });
}

// Header lines arrive with their line end, so CR and LF are stripped at the back: " text/html\r\n"
// becomes "text/html". The result points into the argument's text.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

struct EasyDeleter
{
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// One request while the background thread works on it.
struct Transfer
{
    HttpHandle id = 0;
    HttpRequest request;
    fs::path target; // empty unless downloading
    fs::path temp;
    // While this is negative, the body is collected in memory; otherwise it is written to this
    // file.
    int fd = -1;
    // Tells a disk failure from the other reasons for which OnBody stops curl.
    int writeErrno = 0;
    HttpResponse response;
    std::uint64_t received = 0; // body bytes of the current answer, decoded
    bool tooLarge = false;
    int redirects = 0;
    bool ownHeaders = true; // false once a redirect has left the first host
    std::string refused;    // why a redirect was not followed
    std::chrono::steady_clock::time_point started;
    std::unique_ptr<CURL, EasyDeleter> easy;
    // curl keeps a pointer to the list and does not copy it, so it has to live as long as the
    // transfer uses it.
    std::unique_ptr<curl_slist, ListDeleter> headerList;
    // curl holds the address of this buffer and of the Transfer itself, so a Transfer must not
    // move in memory once started; it stays behind one unique_ptr.
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // Closes and deletes the unfinished file. Both fields are reset, so a second call does
    // nothing.
    void DropFile()
    {
        if (fd >= 0) ::close(fd);
        fd = -1;
        if (!temp.empty()) ::unlink(temp.c_str());
        temp.clear();
    }
};

// A finished request waiting for Pump.
struct Finished
{
    HttpHandle id = 0;
    HttpResponse response;
    // Set only for a complete download that still has to be renamed; empty for failures and for
    // answers held in memory.
    fs::path temp;
    fs::path target;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    t.received += length;
    // Counted before storing, so the piece that crosses the limit is not kept: with a limit of
    // 1000 and 900 received, another 200 bytes stop the transfer.
    if (t.received > t.request.maxBodyBytes)
    {
        // Both failures here reach Complete as the same curl write error; this flag tells them
        // apart.
        t.tooLarge = true;
        return 0; // makes curl stop with a write error
    }
    if (t.fd < 0)
    {
        t.response.body.insert(t.response.body.end(), data, data + length);
        return length;
    }
    std::size_t done = 0;
    // write may take fewer bytes than it was given, so the rest is offered again until all are
    // written.
    while (done < length)
    {
        const ssize_t n = ::write(t.fd, data + done, length - done);
        if (n < 0)
        {
            if (errno == EINTR) continue;
            t.writeErrno = errno;
            return 0; // makes curl stop with a write error
        }
        done += static_cast<std::size_t>(n);
    }
    return length;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    const std::string_view line(data, length);
    // Every answer (a redirect, "100 Continue") starts with its status line; keep only the last one's.
    if (line.starts_with("HTTP/"))
        t.response.headers.clear();
    else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos)
        t.response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                        std::string(Trim(line.substr(colon + 1))));
    // Any other number would make curl abort the transfer. Lines without a colon, such as the
    // blank one at the end, are passed over.
    return length;
}

struct UrlParts
{
    std::string scheme;
    std::string host;
    std::string port;
};

// Gives nothing when the address cannot be parsed or lacks one of the parts, which RedirectRule
// treats as a refusal.
std::optional<UrlParts> PartsOf(std::string_view url)
{
    CURLU* u = curl_url();
    if (!u) return std::nullopt;
    std::optional<UrlParts> out;
    if (curl_url_set(u, CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK)
    {
        UrlParts parts;
        const auto get = [u](CURLUPart part, unsigned flags, std::string& into)
        {
            // curl allocates this text, so it is copied and then given back with curl_free.
            char* text = nullptr;
            if (curl_url_get(u, part, &text, flags) != CURLUE_OK) return false;
            into = text;
            curl_free(text);
            return true;
        };
        // The default port is filled in, so an https address without a port equals one that names
        // 443.
        if (get(CURLUPART_SCHEME, 0, parts.scheme) && get(CURLUPART_HOST, 0, parts.host) &&
            get(CURLUPART_PORT, CURLU_DEFAULT_PORT, parts.port))
        {
            // Scheme and host ignore case, so they are lowered here and callers can compare them
            // directly.
            for (std::string* text : {&parts.scheme, &parts.host})
                for (char& c : *text)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            out = std::move(parts);
        }
    }
    curl_url_cleanup(u);
    return out;
}

bool IsRedirectStatus(long status)
{
    // Other 3xx answers, such as 304, go to the caller as ordinary answers.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The public methods take the lock and may be called while the background thread runs. The private
// ones run on that thread, which alone touches the easy handles.
class Client
{
public:
    static Client& Get()
    {
        static Client client;
        return client;
    }

    ~Client()
    {
        // The thread has to be joined and the multi handle freed before curl's global cleanup.
        Shutdown();
        if (m_curlStarted) curl_global_cleanup();
    }

    HttpHandle Submit(HttpRequest request, fs::path target, Http::Callback onDone)
    {
        auto t = std::make_unique<Transfer>();
        t->request = std::move(request);
        t->target = std::move(target);
        std::lock_guard lock(m_mutex);
        t->id = m_nextId++;
        const HttpHandle id = t->id;
        // Registered under the same lock that queues the transfer, so the answer cannot be
        // finished before its callback is known.
        m_callbacks.emplace(id, std::move(onDone));
        m_incoming.push_back(std::move(t));
        if (!m_thread.joinable())
        {
            // libcurl is opened and started with the first request: a run that sends none never loads it.
            if (!m_curlStarted)
            {
                curl_global_init(CURL_GLOBAL_DEFAULT);
                m_curlStarted = true;
            }
            // Shutdown leaves this set; clearing it lets a request sent afterwards start a new
            // thread.
            m_stop = false;
            m_multi = curl_multi_init();
            m_thread = std::thread([this] { Run(); });
        }
        else
            curl_multi_wakeup(m_multi);
        return id;
    }

    // False for an id that is unknown, already delivered or already cancelled. Without its
    // callback entry the request is never delivered; the queued id lets the thread drop a running
    // transfer, and Pump deletes the file of one that has already finished.
    bool Cancel(HttpHandle id)
    {
        std::lock_guard lock(m_mutex);
        if (m_callbacks.erase(id) == 0) return false;
        m_cancelled.push_back(id);
        if (m_multi) curl_multi_wakeup(m_multi);
        return true;
    }

    // Stays true after the answer has arrived, until Pump takes the entry out; inside its own
    // callback a request is no longer pending.
    bool IsPending(HttpHandle id)
    {
        std::lock_guard lock(m_mutex);
        return m_callbacks.contains(id);
    }

    std::size_t PendingCount()
    {
        std::lock_guard lock(m_mutex);
        return m_callbacks.size();
    }

    void Pump()
    {
        std::vector<Finished> batch;
        {
            std::lock_guard lock(m_mutex);
            if (m_finished.empty()) return;
            // Taken out in one go so the lock is free during file work and callbacks. Answers that
            // arrive meanwhile wait for the next Pump.
            batch.swap(m_finished);
        }
        for (Finished& f : batch)
        {
            // Looked up one by one: a callback may cancel a request later in this batch.
            Http::Callback callback;
            // Kept apart from the callback, which may be empty: such a download must still be
            // moved into place.
            bool wanted = false;
            {
                std::lock_guard lock(m_mutex);
                if (const auto it = m_callbacks.find(f.id); it != m_callbacks.end())
                {
                    callback = std::move(it->second);
                    m_callbacks.erase(it);
                    wanted = true;
                }
            }
            if (!f.temp.empty())
            {
                if (!wanted) ::unlink(f.temp.c_str());
                // The data was flushed on the background thread; the rename itself is atomic, and
                // syncing the folder here would stall the frame for no real gain.
                else if (::rename(f.temp.c_str(), f.target.c_str()) != 0)
                {
                    // The transfer succeeded, but the caller must not take the target for written,
                    // so the answer becomes an error before the callback sees it.
                    f.response.error = HttpError::File;
                    f.response.errorText =
                        f.target.string() + ": cannot move the download into place: " + std::strerror(errno);
                    ::unlink(f.temp.c_str());
                }
            }
            if (wanted && callback) callback(f.response);
        }
    }

    // Ends the thread and drops whatever is left; callbacks still waiting are not called. Without
    // a running thread it returns at once, so a second call is harmless.
    void Shutdown()
    {
        {
            std::lock_guard lock(m_mutex);
            if (!m_thread.joinable()) return;
            m_stop = true;
            curl_multi_wakeup(m_multi);
        }
        // Joined without the lock, because Run needs it to see m_stop; holding it here would block
        // both threads for good.
        m_thread.join();
        std::lock_guard lock(m_mutex);
        // Downloads that finished but were not pumped lose their temporary files.
        for (const Finished& f : m_finished)
            if (!f.temp.empty()) ::unlink(f.temp.c_str());
        m_finished.clear();
        m_incoming.clear();
        m_cancelled.clear();
        m_callbacks.clear();
        // Only after the join, because Run uses this handle up to its last step.
        curl_multi_cleanup(m_multi);
        m_multi = nullptr;
    }

private:
    Client() = default;

    // Background thread: runs every transfer on one curl multi handle.
    void Run()
    {
        // Owns the transfers that have started; curl keeps only plain pointers to them.
        std::unordered_map<HttpHandle, std::unique_ptr<Transfer>> active;
        for (;;)
        {
            std::vector<std::unique_ptr<Transfer>> incoming;
            std::vector<HttpHandle> cancelled;
            {
                std::lock_guard lock(m_mutex);
                if (m_stop) break;
                for (auto& t : m_incoming)
                    incoming.push_back(std::move(t));
                m_incoming.clear();
                cancelled.swap(m_cancelled);
            }
            for (auto& t : incoming)
            {
                // Cancelled before it started: no file is created and nothing is reported, as its
                // callback is already gone.
                if (std::find(cancelled.begin(), cancelled.end(), t->id) != cancelled.end()) continue;
                if (Start(*t))
                    active.emplace(t->id, std::move(t));
                else
                    Finish(*t);
            }
            for (HttpHandle id : cancelled)
                if (const auto it = active.find(id); it != active.end())
                {
                    // The handle must leave the multi handle before erasing the entry destroys it.
                    curl_multi_remove_handle(m_multi, it->second->easy.get());
                    it->second->DropFile();
                    active.erase(it);
                }

            int running = 0;
            curl_multi_perform(m_multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(m_multi, &left))
            {
                if (message->msg != CURLMSG_DONE) continue;
                // Gives back the Transfer pointer that Start stored in the handle.
                char* owner = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
                Transfer* t = reinterpret_cast<Transfer*>(owner);
                // Read before the handle is removed, because the message does not outlive that
                // call.
                const CURLcode result = message->data.result;
                curl_multi_remove_handle(m_multi, message->easy_handle);
                // A followed redirect has put the same handle back into the multi handle, so the
                // transfer stays active.
                if (result == CURLE_OK && FollowRedirect(*t)) continue;
                Complete(*t, result);
                Finish(*t);
                active.erase(t->id);
            }
            // Sleeps until there is traffic or a second has passed. Submit, Cancel and Shutdown
            // wake it, and a wake-up sent just before this call is not lost.
            curl_multi_poll(m_multi, nullptr, 0, 1000, nullptr);
        }
        // Reached on stop: unfinished transfers leave the multi handle and their partial files are
        // deleted before Shutdown frees it.
        for (auto& [id, t] : active)
        {
            curl_multi_remove_handle(m_multi, t->easy.get());
            t->DropFile();
        }
    }

    // Sets the transfer up; false (with the error filled in) when it cannot even start.
    bool Start(Transfer& t)
    {
        if (!t.target.empty())
        {
            std::string problem;
            if (!FileUtil::EnsureDirectory(t.target.parent_path(), &problem))
            {
                t.response.error = HttpError::File;
                t.response.errorText = problem;
                return false;
            }
            t.temp = FileUtil::TempPathFor(t.target);
            // O_EXCL makes this fail when the name exists, so another file is never overwritten.
            t.fd = ::open(t.temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (t.fd < 0)
            {
                t.response.error = HttpError::File;
                t.response.errorText = t.temp.string() + ": cannot create: " + std::strerror(errno);
                // Forgotten so that no later step deletes a file this transfer did not create.
                t.temp.clear();
                return false;
            }
        }
        t.easy.reset(curl_easy_init());
        // Also the way a request fails when libcurl could not be opened. A file opened above is
        // dropped by Finish.
        if (!t.easy)
        {
            t.response.error = HttpError::Transport;
            t.response.errorText = "cannot create a transfer";
            return false;
        }
        CURL* e = t.easy.get();
        curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        // Keeps curl from using signals for its timeouts, which do not suit a program with several
        // threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
        // Addresses come from remote configuration and servers: never let one read local files.
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed here, one by one, so that each can be checked (see FollowRedirect).
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        // A declared length over the limit fails at once; the decoded bytes are counted in OnBody.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(std::min<std::uint64_t>(t.request.maxBodyBytes, INT64_MAX)));
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
        // Must come before SetTimeLeft, which measures from it.
        t.started = std::chrono::steady_clock::now();
        SetTimeLeft(t);
        SetMethodAndHeaders(t);
        curl_multi_add_handle(m_multi, e);
        return true;
    }

    // The time limit is the whole request's, redirects included.
    static void SetTimeLeft(Transfer& t)
    {
        // Zero or less sets no limit.
        if (t.request.timeoutSeconds <= 0) return;
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - t.started);
        const long limit = static_cast<long>(std::lround(t.request.timeoutSeconds * 1000.0f));
        // At least 1, because curl takes 0 as no limit: of 10 seconds, 4 spent leave 6000 ms, and
        // 10.2 spent give 1 ms, which times out almost at once.
        curl_easy_setopt(t.easy.get(), CURLOPT_TIMEOUT_MS,
                         std::max(1L, limit - static_cast<long>(spent.count())));
    }

    // Called at the start and again for each redirect, as the method, the body and the right to
    // send the caller's headers may have changed.
    static void SetMethodAndHeaders(Transfer& t)
    {
        CURL* e = t.easy.get();
        if (t.request.method == HttpMethod::Post)
        {
            static const char empty[] = "";
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            // The explicit size allows zero bytes in the body. curl reads from the request's own
            // buffer, so that must stay unchanged while the transfer runs.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
            // Always set, even when empty: without it curl would read the body from stdin.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS,
                             t.request.body.empty() ? empty
                                                    : reinterpret_cast<const char*>(t.request.body.data()));
        }
        else
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        bool hasExpect = false;
        curl_slist* list = nullptr;
        // After a redirect to another host or port, the caller's headers, which may carry
        // credentials, are left out.
        if (t.ownHeaders)
            for (const auto& [name, value] : t.request.headers)
            {
                hasExpect = hasExpect || SameText(name, "Expect");
                list = curl_slist_append(list, (name + ": " + value).c_str());
            }
        // Servers seldom answer "100 Continue"; waiting for it costs a second per large POST.
        if (!hasExpect) list = curl_slist_append(list, "Expect:");
        // Frees the previous hop's list. The handle is not in the multi handle at this point, and
        // the next line gives it the new list.
        t.headerList.reset(list);
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);
    }

    // After an answer with a redirect status: sends the request on to the new address when the rules allow
    // it (true), or notes why not (false, `refused` set when it was refused).
    bool FollowRedirect(Transfer& t)
    {
        CURL* e = t.easy.get();
        long status = 0;
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
        char* location = nullptr;
        curl_easy_getinfo(e, CURLINFO_REDIRECT_URL, &location);
        // A redirect status without an address is treated as an ordinary answer.
        if (!IsRedirectStatus(status) || !location || !*location) return false;
        // Copied because the text belongs to the handle, which is given a new address below.
        const std::string next = location;
        // Counted first, so exactly MaxRedirects are followed and the next one is refused.
        if (++t.redirects > Http::MaxRedirects)
        {
            t.refused = "more than " + std::to_string(Http::MaxRedirects) + " redirects";
            return false;
        }
        switch (Http::RedirectRule(t.request.url, next))
        {
        case HttpRedirect::Refuse:
            t.refused = "redirect to " + Http::UrlForLog(next) + " refused: it leaves https or http";
            return false;
        case HttpRedirect::FollowWithoutHeaders:
            // Never set back, so a chain that returns to the first host still goes without the
            // headers.
            t.ownHeaders = false;
            break;
        case HttpRedirect::Follow:
            break;
        }
        // As browsers do: a 303, and a 301 or 302 after a POST, fetch the new address with GET.
        if (status == 303 || (t.request.method == HttpMethod::Post && (status == 301 || status == 302)))
        {
            t.request.method = HttpMethod::Get;
            t.request.body.clear();
        }
        // The next redirect is judged against this address, not the first one.
        t.request.url = next;
        t.response.body.clear();
        t.response.headers.clear();
        t.received = 0;
        // Shortening the file does not move the write position; without the seek, the next body
        // would start after a gap of zeros.
        if (t.fd >= 0 && (::ftruncate(t.fd, 0) != 0 || ::lseek(t.fd, 0, SEEK_SET) != 0))
        {
            // Makes Complete report a file error rather than a transport error.
            t.writeErrno = errno;
            t.refused = t.temp.string() + ": cannot start the file again: " + std::strerror(errno);
            return false;
        }
        curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
        SetMethodAndHeaders(t);
        SetTimeLeft(t);
        curl_multi_add_handle(m_multi, e);
        return true;
    }

    // The order of the cases matters: size comes before the write error it causes, and a refused
    // redirect before the status checks, since curl reports success for it and a 3xx would pass as
    // a good answer.
    void Complete(Transfer& t, CURLcode result)
    {
        long status = 0;
        curl_easy_getinfo(t.easy.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse& r = t.response;
        r.statusCode = static_cast<int>(status);
        const std::string detail = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(result);
        if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        {
            r.error = HttpError::TooLarge;
            r.errorText = "the answer is larger than the " + std::to_string(t.request.maxBodyBytes) +
                          " bytes this request takes";
            r.body.clear();
        }
        else if (!t.refused.empty())
        {
            r.error = t.writeErrno != 0 ? HttpError::File : HttpError::Transport;
            r.errorText = t.refused;
        }
        else if (result == CURLE_OK && status >= 400)
        {
            // The body is kept in memory for the caller to read; a download's file is dropped
            // below.
            r.error = HttpError::Status;
            r.errorText = "HTTP " + std::to_string(status);
        }
        else if (result == CURLE_OK && status == 0)
        {
            r.error = HttpError::Transport;
            r.errorText = "no answer";
        }
        else if (result == CURLE_OPERATION_TIMEDOUT)
        {
            r.error = HttpError::Timeout;
            r.errorText = detail;
        }
        else if (result == CURLE_WRITE_ERROR && t.writeErrno != 0)
        {
            r.error = HttpError::File;
            r.errorText = t.temp.string() + ": write failed: " + std::strerror(t.writeErrno);
        }
        else if (result != CURLE_OK)
        {
            r.error = HttpError::Transport;
            r.errorText = detail;
        }

        if (t.fd >= 0)
        {
            // Flushed before Pump renames it, so the target name does not come to stand for data
            // that is not yet on disk.
            if (r.IsSuccess() && ::fsync(t.fd) != 0)
            {
                r.error = HttpError::File;
                r.errorText = t.temp.string() + ": flush failed: " + std::strerror(errno);
            }
            if (r.IsSuccess())
            {
                ::close(t.fd);
                // Marks the file as closed, so that Finish leaves it alone; `temp` stays set for
                // Pump to rename.
                t.fd = -1;
            }
            else
                t.DropFile();
        }
    }

    void Finish(Transfer& t)
    {
        if (t.fd >= 0) t.DropFile(); // a download that failed before it started
        Finished f;
        f.id = t.id;
        // Moved out, so the Transfer's response must not be read after this.
        f.response = std::move(t.response);
        f.temp = t.temp;
        f.target = t.target;
        std::lock_guard lock(m_mutex);
        m_finished.push_back(std::move(f));
    }

    std::mutex m_mutex;
    std::thread m_thread;
    // Created before the thread starts and freed after it is joined; in between, other threads
    // only wake it.
    CURLM* m_multi = nullptr;
    bool m_curlStarted = false;
    bool m_stop = false;
    // Starts at 1, as 0 is the value of an id that has not been set.
    HttpHandle m_nextId = 1;
    std::vector<std::unique_ptr<Transfer>> m_incoming;
    // May name requests that have already finished; Run passes over those.
    std::vector<HttpHandle> m_cancelled;
    std::vector<Finished> m_finished;
    std::unordered_map<HttpHandle, Http::Callback> m_callbacks;
};
} // namespace

// Host and port must both match to keep the headers. Going from http to https on the same host is
// followed without them, as port 80 becomes 443; https to http is refused.
HttpRedirect Http::RedirectRule(std::string_view from, std::string_view to)
{
    const auto a = PartsOf(from);
    const auto b = PartsOf(to);
    if (!a || !b) return HttpRedirect::Refuse;
    if (b->scheme != "https" && b->scheme != "http") return HttpRedirect::Refuse;
    if (a->scheme == "https" && b->scheme != "https") return HttpRedirect::Refuse;
    return a->host == b->host && a->port == b->port ? HttpRedirect::Follow
                                                    : HttpRedirect::FollowWithoutHeaders;
}

// Leaves out the user name, password, query and fragment, which may hold secrets:
// "user:pw@host/a?k=1" becomes "host/a".
std::string Http::UrlForLog(std::string_view url)
{
    const std::size_t scheme = url.find("://");
    const std::size_t authorityStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    const std::size_t authorityEnd = std::min(url.find_first_of("/?#", authorityStart), url.size());
    std::string_view authority = url.substr(authorityStart, authorityEnd - authorityStart);
    // The last '@' is the one that ends the login, so a password containing '@' is removed whole.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    const std::size_t pathEnd = std::min(url.find_first_of("?#", authorityEnd), url.size());
    return std::string(url.substr(0, authorityStart)) + std::string(authority) +
           std::string(url.substr(authorityEnd, pathEnd - authorityEnd));
}

std::string_view HttpResponse::GetHeader(std::string_view name) const
{
    // Searched from the back, so the last of several equal names wins. The view points into this
    // response and is empty when the name is missing.
    for (auto it = headers.rbegin(); it != headers.rend(); ++it)
        if (SameText(it->first, name)) return it->second;
    return {};
}

HttpHandle Http::Send(HttpRequest request, Callback onDone)
{
    // The empty target keeps the body in memory.
    return Client::Get().Submit(std::move(request), {}, std::move(onDone));
}

// The body goes to a temporary file, and the target appears only when Pump delivers a success.
HttpHandle Http::Download(HttpRequest request, fs::path target, Callback onDone)
{
    return Client::Get().Submit(std::move(request), std::move(target), std::move(onDone));
}

bool Http::Cancel(HttpHandle handle)
{
    return Client::Get().Cancel(handle);
}
bool Http::IsPending(HttpHandle handle)
{
    return Client::Get().IsPending(handle);
}
std::size_t Http::PendingCount()
{
    return Client::Get().PendingCount();
}
void Http::Pump()
{
    Client::Get().Pump();
}
void Http::Shutdown()
{
    Client::Get().Shutdown();
}

} // namespace engine
