// Queueing, sending and the outcomes of web requests.
#include "framework/webrequest/WebRequestManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/event/EventManager.h"
#include "framework/webrequest/WebRequestEvents.h"

namespace framework
{

WebRequestManager::WebRequestManager(EventManager& eventManager)
    : m_eventManager(eventManager), m_self(std::make_shared<WebRequestManager*>(this))
{
}

WebRequestManager::~WebRequestManager()
{
    Shutdown();
}

int WebRequestManager::AddWebRequest(const std::string& uri, UserData userData)
{
    return AddWebRequest(uri, WebRequestOptions{}, std::move(userData));
}

int WebRequestManager::AddWebRequest(const std::string& uri, std::vector<std::uint8_t> postData, UserData userData)
{
    WebRequestOptions options;
    options.method = engine::HttpMethod::Post;
    options.body = std::move(postData);
    return AddWebRequest(uri, std::move(options), std::move(userData));
}

int WebRequestManager::AddJsonPost(const std::string& uri, const std::string& json,
                                   std::vector<std::pair<std::string, std::string>> headers, UserData userData)
{
    WebRequestOptions options;
    options.method = engine::HttpMethod::Post;
    options.headers.emplace_back("Content-Type", "application/json;charset=utf-8");
    for (auto& h : headers) options.headers.push_back(std::move(h));
    options.body.assign(json.begin(), json.end());
    return AddWebRequest(uri, std::move(options), std::move(userData));
}

int WebRequestManager::AddWebRequest(const std::string& uri, WebRequestOptions options, UserData userData)
{
    auto task = std::make_unique<Task>();
    task->serialId = ++m_serial;
    task->uri = uri;
    task->options = std::move(options);
    task->userData = std::move(userData);
    const int serialId = task->serialId;
    // Behind every waiting request of the same or a higher priority.
    auto at = std::find_if(m_waiting.begin(), m_waiting.end(),
                           [&](const auto& t) { return t->options.priority < task->options.priority; });
    m_waiting.insert(at, std::move(task));
    return serialId;
}

void WebRequestManager::Start(std::unique_ptr<Task> task)
{
    engine::HttpRequest request;
    request.method = task->options.method;
    request.url = task->uri;
    request.headers = task->options.headers;
    request.body = task->options.body;
    request.timeoutSeconds = task->options.timeoutSeconds > 0 ? task->options.timeoutSeconds : m_timeout;

    auto e = ReferencePool::Acquire<WebRequestStartEventArgs>();
    e->serialId = task->serialId;
    e->webRequestUri = task->uri;
    e->userData = task->userData;
    m_eventManager.Fire(this, std::move(e));

    const int serialId = task->serialId;
    std::weak_ptr<WebRequestManager*> weak = m_self;
    Task& running = *task;
    m_running.emplace(serialId, std::move(task));
    running.handle = engine::Http::Send(std::move(request), [weak, serialId](const engine::HttpResponse& response) {
        if (auto self = weak.lock()) (*self)->Finish(serialId, response);
    });
}

void WebRequestManager::Finish(int serialId, const engine::HttpResponse& response)
{
    auto it = m_running.find(serialId);
    if (it == m_running.end()) return;
    std::unique_ptr<Task> task = std::move(it->second);
    m_running.erase(it);
    if (response.IsSuccess())
    {
        auto e = ReferencePool::Acquire<WebRequestSuccessEventArgs>();
        e->serialId = serialId;
        e->webRequestUri = task->uri;
        e->statusCode = response.statusCode;
        e->responseBytes = response.body;
        e->userData = std::move(task->userData);
        m_eventManager.Fire(this, std::move(e));
        return;
    }
    auto e = ReferencePool::Acquire<WebRequestFailureEventArgs>();
    e->serialId = serialId;
    e->webRequestUri = task->uri;
    e->statusCode = response.statusCode;
    e->error = response.error;
    e->errorMessage = response.error == engine::HttpError::Timeout
                          ? "timed out: " + response.errorText
                          : response.errorText.empty() ? std::string("request failed") : response.errorText;
    e->userData = std::move(task->userData);
    engine::Log::Warning("Web request " + std::to_string(serialId) + " to '" + task->uri + "' failed: " + e->errorMessage);
    m_eventManager.Fire(this, std::move(e));
}

bool WebRequestManager::RemoveWebRequest(int serialId)
{
    auto w = std::find_if(m_waiting.begin(), m_waiting.end(), [&](const auto& t) { return t->serialId == serialId; });
    if (w != m_waiting.end())
    {
        m_waiting.erase(w);
        return true;
    }
    auto r = m_running.find(serialId);
    if (r == m_running.end()) return false;
    engine::Http::Cancel(r->second->handle);
    m_running.erase(r);
    return true;
}

int WebRequestManager::RemoveWebRequests(const std::string& tag)
{
    std::vector<int> ids;
    for (const auto& t : m_waiting)
        if (t->options.tag == tag) ids.push_back(t->serialId);
    for (const auto& [id, t] : m_running)
        if (t->options.tag == tag) ids.push_back(id);
    for (int id : ids) RemoveWebRequest(id);
    return static_cast<int>(ids.size());
}

void WebRequestManager::RemoveAllWebRequests()
{
    m_waiting.clear();
    for (auto& [id, t] : m_running) engine::Http::Cancel(t->handle);
    m_running.clear();
}

std::vector<WebRequestInfo> WebRequestManager::GetAllWebRequestInfos() const
{
    std::vector<WebRequestInfo> out;
    for (const auto& [id, t] : m_running) out.push_back({id, t->uri, t->options.tag, t->options.priority, true});
    for (const auto& t : m_waiting) out.push_back({t->serialId, t->uri, t->options.tag, t->options.priority, false});
    return out;
}

void WebRequestManager::Update(float, float)
{
    while (!m_waiting.empty() && FreeAgentCount() > 0)
    {
        std::unique_ptr<Task> task = std::move(m_waiting.front());
        m_waiting.pop_front();
        Start(std::move(task));
    }
}

void WebRequestManager::Shutdown()
{
    RemoveAllWebRequests();
}

} // namespace framework
