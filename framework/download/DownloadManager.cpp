// Queueing, transfer and the outcomes of downloads; safe file names taken from addresses.
#include "framework/download/DownloadManager.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/formats/FileUtil.h"
#include "framework/download/DownloadEvents.h"
#include "framework/event/EventManager.h"

namespace framework
{

namespace
{
// Queues downloads, starts them and reports how each one ended as an event. AddDownload puts a
// task in the queue, and Update passes waiting tasks to Start, which prepares the folder, fires
// the start event and begins the HTTP transfer. The transfer's callback reaches Finish through a
// weak pointer and the serial id, so an answer for a task no longer running, or for a manager that
// is gone, is ignored. AddDownloadToFolder first has FileNameFromUri derive a plain file name from
// the address.
int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

// m_self wraps the raw this pointer; transfer callbacks hold a weak reference to it, which stops
// locking once the manager is destroyed.
DownloadManager::DownloadManager(EventManager& eventManager)
    : HttpTaskQueue(3), m_eventManager(eventManager), m_self(std::make_shared<DownloadManager*>(this))
{
}

DownloadManager::~DownloadManager()
{
    Shutdown();
}

std::optional<std::string> DownloadManager::FileNameFromUri(const std::string& downloadUri)
{
    std::string_view uri = downloadUri;
    // The query and fragment go first, so a slash inside them, as in "a.zip?next=/b/c", is not
    // taken for a path separator.
    uri = uri.substr(0, uri.find_first_of("?#"));
    // Skip "scheme://authority" so a bare host never reads as a file name.
    if (const auto scheme = uri.find("://"); scheme != std::string_view::npos)
    {
        const auto path = uri.find('/', scheme + 3);
        uri = path == std::string_view::npos ? std::string_view() : uri.substr(path);
    }
    // An address without any slash is used whole as the segment; one that ends in a slash gives an
    // empty segment, refused below.
    const auto slash = uri.find_last_of('/');
    std::string_view segment = slash == std::string_view::npos ? uri : uri.substr(slash + 1);
    std::string name;
    for (std::size_t i = 0; i < segment.size(); ++i)
    {
        // Decodes one percent escape: "%2F" gives 2 * 16 + 15 = 47, the slash. A cut-off or
        // non-hex escape, such as "%4" at the end, refuses the whole name instead of being kept as
        // text.
        if (segment[i] == '%')
        {
            const int hi = i + 2 < segment.size() ? HexValue(segment[i + 1]) : -1;
            const int lo = i + 2 < segment.size() ? HexValue(segment[i + 2]) : -1;
            if (hi < 0 || lo < 0) return std::nullopt;
            name += static_cast<char>(hi * 16 + lo);
            i += 2;
        }
        else
            name += segment[i];
    }
    // Checked after decoding, so that "%2e%2e" is refused just like "..".
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    // Separators would lead out of the folder, and on Windows a colon can form a drive name that
    // replaces the folder when the paths are joined.
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0' || c == ':') return std::nullopt;
    return name;
}

// Does not check the path: an empty one still gets a serial id and is reported as a
// DownloadFailure once Start runs.
int DownloadManager::AddDownload(const std::string& downloadPath, const std::string& downloadUri,
                                 const std::string& tag, int priority, UserData userData)
{
    auto task = std::make_unique<Task>();
    task->serialId = NextSerialId();
    task->path = downloadPath;
    task->uri = downloadUri;
    task->tag = tag;
    task->priority = priority;
    task->userData = std::move(userData);
    return Enqueue(std::move(task));
}

int DownloadManager::AddDownloadToFolder(const std::string& folder, const std::string& downloadUri,
                                         const std::string& tag, int priority, UserData userData)
{
    const auto name = FileNameFromUri(downloadUri);
    // A refusal here is logged and returned as 0; no task exists yet, so no failure event follows.
    if (!name || folder.empty())
    {
        engine::Log::Error("Download of '" + engine::Http::UrlForLog(downloadUri) +
                           "' refused: the address names no plain file name for folder '" + folder + "'.");
        return 0;
    }
    return AddDownload((std::filesystem::path(folder) / *name).string(), downloadUri, tag, priority,
                       std::move(userData));
}

// Copies from the task rather than moving, as the caller still owns it. The log gets the address
// through UrlForLog, while the event carries it in full.
void DownloadManager::FireFailure(const Task& task, engine::HttpError error, const std::string& message)
{
    engine::Log::Warning("Download " + std::to_string(task.serialId) + " of '" +
                         engine::Http::UrlForLog(task.uri) + "' to '" + task.path + "' failed: " + message);
    auto e = ReferencePool::Acquire<DownloadFailureEventArgs>();
    e->serialId = task.serialId;
    e->downloadPath = task.path;
    e->downloadUri = task.uri;
    e->error = error;
    e->errorMessage = message;
    e->userData = task.userData;
    m_eventManager.Fire(this, std::move(e));
}

// Takes ownership of a task that left the waiting queue. On a path problem it fires a failure and
// the task dies here, before any start event or request.
void DownloadManager::Start(std::unique_ptr<Task> task)
{
    const std::filesystem::path target(task->path);
    std::string problem;
    if (task->path.empty())
        problem = "download path is empty";
    else if (target.has_parent_path())
        engine::FileUtil::EnsureDirectory(target.parent_path(), &problem);
    if (!problem.empty())
    {
        FireFailure(*task, engine::HttpError::File, problem);
        return;
    }

    auto e = ReferencePool::Acquire<DownloadStartEventArgs>();
    e->serialId = task->serialId;
    e->downloadPath = task->path;
    e->downloadUri = task->uri;
    e->userData = task->userData;
    m_eventManager.Fire(this, std::move(e));

    engine::HttpRequest request;
    request.url = task->uri;
    request.timeoutSeconds = Timeout();
    // Read out before the task is moved into the running list; the callback captures the id and
    // not the task, which may be removed while the transfer runs.
    const int serialId = task->serialId;
    std::weak_ptr<DownloadManager*> weak = m_self;
    // Registered before the transfer begins, so that Finish can find the task by its serial id;
    // the handle is stored in it afterwards.
    Task& running = AddRunning(std::move(task));
    running.handle = engine::Http::Download(std::move(request), target,
                                            [weak, serialId](const engine::HttpResponse& r)
                                            {
                                                if (auto self = weak.lock()) (*self)->Finish(serialId, r);
                                            });
}

void DownloadManager::Finish(int serialId, const engine::HttpResponse& response)
{
    std::unique_ptr<Task> task = TakeRunning(serialId);
    // The task was removed in the meantime, so its outcome is dropped without an event.
    if (!task) return;
    // The task was already taken off the running list, so both outcomes end its life here. A
    // time-out is marked in the message, and an empty error text is replaced so that listeners get
    // some reason.
    if (!response.IsSuccess())
    {
        const std::string message = response.error == engine::HttpError::Timeout
                                        ? "timed out: " + response.errorText
                                        : response.errorText;
        FireFailure(*task, response.error, message.empty() ? std::string("download failed") : message);
        return;
    }
    std::error_code ec;
    // The error_code overload does not throw; if the size can't be read, the download still counts
    // as a success, with a length of 0.
    const auto size = std::filesystem::file_size(task->path, ec);
    auto e = ReferencePool::Acquire<DownloadSuccessEventArgs>();
    e->serialId = serialId;
    e->downloadPath = task->path;
    e->downloadUri = task->uri;
    e->currentLength = ec ? 0 : static_cast<std::uint64_t>(size);
    // Moved, unlike in Start, because the task is not needed after this event.
    e->userData = std::move(task->userData);
    m_eventManager.Fire(this, std::move(e));
}

bool DownloadManager::RemoveDownload(int serialId)
{
    return RemoveTask(serialId); // a cancelled download leaves no file
}

int DownloadManager::RemoveDownloads(const std::string& tag)
{
    return RemoveTasks(tag);
}

void DownloadManager::RemoveAllDownloads()
{
    RemoveAllTasks();
}

// A snapshot with the running downloads first and the waiting ones after them; later changes to
// the queue don't show in it.
std::vector<DownloadInfo> DownloadManager::GetAllDownloadInfos() const
{
    std::vector<DownloadInfo> out;
    for (const auto& [id, t] : RunningTasks())
        out.push_back({id, t->path, t->uri, t->tag, t->priority, true});
    for (const auto& t : WaitingTasks())
        out.push_back({t->serialId, t->path, t->uri, t->tag, t->priority, false});
    return out;
}

// The one place that calls Start, so a queued download begins during an Update. The elapsed times
// are not used.
void DownloadManager::Update(float, float)
{
    StartWaiting([this](std::unique_ptr<Task> task) { Start(std::move(task)); });
}

void DownloadManager::Shutdown()
{
    RemoveAllDownloads();
}

} // namespace framework
