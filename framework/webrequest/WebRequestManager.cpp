// Queueing, sending and the outcomes of web requests.
#include "framework/webrequest/WebRequestManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/event/EventManager.h"
#include "framework/webrequest/WebRequestEvents.h"

namespace framework
{

// Turns web requests into tasks of the shared HTTP queue and their responses into events. Every
// Add overload ends in the one taking options, which numbers the task and enqueues it; Update then
// lets the queue pass waiting tasks to Start, which sends them, and Finish takes the running task
// back out by its serial id and fires success or failure. The HTTP callback holds only a weak
// pointer to m_self, so a response that comes after the manager is destroyed does nothing. The
// base is built with 4 as its limit.
WebRequestManager::WebRequestManager(EventManager& eventManager)
    : HttpTaskQueue(4), m_eventManager(eventManager), m_self(std::make_shared<WebRequestManager*>(this))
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

int WebRequestManager::AddWebRequest(const std::string& uri, std::vector<std::uint8_t> postData,
                                     UserData userData)
{
    WebRequestOptions options;
    options.method = engine::HttpMethod::Post;
    options.body = std::move(postData);
    return AddWebRequest(uri, std::move(options), std::move(userData));
}

int WebRequestManager::AddJsonPost(const std::string& uri, const std::string& json,
                                   std::vector<std::pair<std::string, std::string>> headers,
                                   UserData userData)
{
    WebRequestOptions options;
    options.method = engine::HttpMethod::Post;
    // Goes in ahead of the caller's headers, which are appended without a check for duplicates: a
    // caller passing its own Content-Type ends up with two entries in the list.
    options.headers.emplace_back("Content-Type", "application/json;charset=utf-8");
    for (auto& h : headers)
        options.headers.push_back(std::move(h));
    options.body.assign(json.begin(), json.end());
    return AddWebRequest(uri, std::move(options), std::move(userData));
}

int WebRequestManager::AddWebRequest(const std::string& uri, WebRequestOptions options, UserData userData)
{
    auto task = std::make_unique<Task>();
    task->serialId = NextSerialId();
    task->uri = uri;
    task->options = std::move(options);
    task->userData = std::move(userData);
    return Enqueue(std::move(task));
}

void WebRequestManager::Start(std::unique_ptr<Task> task)
{
    engine::HttpRequest request;
    request.method = task->options.method;
    request.url = task->uri;
    request.headers = task->options.headers;
    request.body = task->options.body;
    // The request's own time-out counts only above zero: 5 gives 5 seconds, while 0 or -1 falls
    // back to the manager's Timeout().
    request.timeoutSeconds = task->options.timeoutSeconds > 0 ? task->options.timeoutSeconds : Timeout();

    auto e = ReferencePool::Acquire<WebRequestStartEventArgs>();
    e->serialId = task->serialId;
    e->webRequestUri = task->uri;
    e->userData = task->userData;
    m_eventManager.Fire(this, std::move(e));

    // Copied out now because the move into AddRunning leaves task null; the callback captures this
    // id rather than a pointer to the task, which may be removed before the response comes.
    const int serialId = task->serialId;
    std::weak_ptr<WebRequestManager*> weak = m_self;
    // The task must be among the running ones before the send, since Finish finds it there by id;
    // the returned reference is what lets the handle be stored after ownership has moved.
    Task& running = AddRunning(std::move(task));
    running.handle = engine::Http::Send(std::move(request),
                                        [weak, serialId](const engine::HttpResponse& response)
                                        {
                                            if (auto self = weak.lock()) (*self)->Finish(serialId, response);
                                        });
}

void WebRequestManager::Finish(int serialId, const engine::HttpResponse& response)
{
    std::unique_ptr<Task> task = TakeRunning(serialId);
    // Null when the request is no longer running, for example removed meanwhile; the response is
    // then dropped and no event fires.
    if (!task) return;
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
    // A time-out is always prefixed, so "x" becomes "timed out: x"; any other error passes its
    // text on unchanged, or "request failed" when that text is empty, as it may be for a bare HTTP
    // error status.
    e->errorMessage = response.error == engine::HttpError::Timeout ? "timed out: " + response.errorText
                      : response.errorText.empty()                 ? std::string("request failed")
                                                                   : response.errorText;
    e->userData = std::move(task->userData);
    // Logged before the event is fired, because the move into Fire gives e away and its message
    // could not be read afterwards.
    engine::Log::Warning("Web request " + std::to_string(serialId) + " to '" +
                         engine::Http::UrlForLog(task->uri) + "' failed: " + e->errorMessage);
    m_eventManager.Fire(this, std::move(e));
}

bool WebRequestManager::RemoveWebRequest(int serialId)
{
    return RemoveTask(serialId);
}

int WebRequestManager::RemoveWebRequests(const std::string& tag)
{
    return RemoveTasks(tag);
}

void WebRequestManager::RemoveAllWebRequests()
{
    RemoveAllTasks();
}

std::vector<WebRequestInfo> WebRequestManager::GetAllWebRequestInfos() const
{
    std::vector<WebRequestInfo> out;
    // Running requests come first and are flagged true, then the waiting ones flagged false.
    for (const auto& [id, t] : RunningTasks())
        out.push_back({id, t->uri, t->options.tag, t->options.priority, true});
    for (const auto& t : WaitingTasks())
        out.push_back({t->serialId, t->uri, t->options.tag, t->options.priority, false});
    return out;
}

void WebRequestManager::Update(float, float)
{
    StartWaiting([this](std::unique_ptr<Task> task) { Start(std::move(task)); });
}

void WebRequestManager::Shutdown()
{
    RemoveAllWebRequests();
}

} // namespace framework
