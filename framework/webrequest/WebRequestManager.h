// Web requests (GET and POST, JSON posts) over the engine's HTTP client, a few at a time, by priority.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/Http.h"
#include "framework/core/HttpTaskQueue.h"
#include "framework/core/UserData.h"

namespace framework
{

class EventManager;

struct WebRequestOptions
{
    engine::HttpMethod method = engine::HttpMethod::Get;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::uint8_t> body;
    std::string tag;          // for removing a family of requests together
    int priority = 0;         // waiting requests of higher priority start first
    float timeoutSeconds = 0; // 0: the manager's time-out
};

struct WebRequestInfo
{
    int serialId = 0;
    std::string uri;
    std::string tag;
    int priority = 0;
    bool running = false;
};

// A queued request (the manager's own bookkeeping).
struct QueuedWebRequest
{
    int serialId = 0;
    std::string uri;
    WebRequestOptions options;
    UserData userData;
    engine::HttpHandle handle = 0;
    const std::string& Tag() const { return options.tag; }
    int Priority() const { return options.priority; }
};

// Outcomes arrive on the main thread when the HTTP client is pumped, and are fired on the event pool as
// WebRequestStart/Success/Failure event args. An HTTP error status, a time-out or a transport error is a
// failure whose message says which.
class WebRequestManager : public HttpTaskQueue<QueuedWebRequest>
{
public:
    explicit WebRequestManager(EventManager& eventManager);
    ~WebRequestManager();
    WebRequestManager(const WebRequestManager&) = delete;
    WebRequestManager& operator=(const WebRequestManager&) = delete;

    // A GET. Returns the request's serial id.
    int AddWebRequest(const std::string& uri, UserData userData = {});
    // A POST of raw bytes.
    int AddWebRequest(const std::string& uri, std::vector<std::uint8_t> postData, UserData userData = {});
    // A POST of JSON text, sent as "application/json;charset=utf-8" with any further headers.
    int AddJsonPost(const std::string& uri, const std::string& json,
                    std::vector<std::pair<std::string, std::string>> headers = {}, UserData userData = {});
    int AddWebRequest(const std::string& uri, WebRequestOptions options, UserData userData = {});

    // A waiting request is dropped, a running one is cancelled; neither fires anything afterwards.
    bool RemoveWebRequest(int serialId);
    int RemoveWebRequests(const std::string& tag);
    void RemoveAllWebRequests();
    std::vector<WebRequestInfo> GetAllWebRequestInfos() const;

    // Starts waiting requests while agents are free.
    void Update(float elapsedSeconds, float realElapsedSeconds);
    void Shutdown();

private:
    using Task = QueuedWebRequest;
    void Start(std::unique_ptr<Task> task);
    void Finish(int serialId, const engine::HttpResponse& response);

    EventManager& m_eventManager;
    std::shared_ptr<WebRequestManager*> m_self;
};

} // namespace framework
