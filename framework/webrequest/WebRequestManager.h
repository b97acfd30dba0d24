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

// Outcomes arrive on the main thread when the HTTP client is pumped, and are fired on the event pool as
// WebRequestStart/Success/Failure event args. An HTTP error status, a time-out or a transport error is a
// failure whose message says which.
class WebRequestManager
{
public:
    explicit WebRequestManager(EventManager& eventManager);
    ~WebRequestManager();
    WebRequestManager(const WebRequestManager&) = delete;
    WebRequestManager& operator=(const WebRequestManager&) = delete;

    float Timeout() const { return m_timeout; }
    void SetTimeout(float seconds) { m_timeout = seconds > 0 ? seconds : 0; }
    int TotalAgentCount() const { return m_agentCount; }
    // How many requests run at once (at least 1).
    void SetAgentCount(int count) { m_agentCount = count > 0 ? count : 1; }
    int WorkingAgentCount() const { return static_cast<int>(m_running.size()); }
    int FreeAgentCount() const { return m_agentCount > WorkingAgentCount() ? m_agentCount - WorkingAgentCount() : 0; }
    int WaitingTaskCount() const { return static_cast<int>(m_waiting.size()); }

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
    struct Task
    {
        int serialId = 0;
        std::string uri;
        WebRequestOptions options;
        UserData userData;
        engine::HttpHandle handle = 0;
    };
    void Start(std::unique_ptr<Task> task);
    void Finish(int serialId, const engine::HttpResponse& response);

    EventManager& m_eventManager;
    float m_timeout = 30.0f;
    int m_agentCount = 4;
    int m_serial = 0;
    std::deque<std::unique_ptr<Task>> m_waiting;
    std::map<int, std::unique_ptr<Task>> m_running;
    std::shared_ptr<WebRequestManager*> m_self;
};

} // namespace framework
