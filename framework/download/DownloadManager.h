// Downloads of files to local paths over the engine's HTTP client, a few at a time, by priority.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Http.h"
#include "framework/core/HttpTaskQueue.h"
#include "framework/core/UserData.h"

namespace framework
{

class EventManager;

struct DownloadInfo
{
    int serialId = 0;
    std::string downloadPath;
    std::string downloadUri;
    std::string tag;
    int priority = 0;
    bool running = false;
};

// A queued download (the manager's own bookkeeping).
struct QueuedDownload
{
    int serialId = 0;
    engine::HttpHandle handle = 0;
    UserData userData;
    std::string path;
    std::string uri;
    std::string tag;
    int priority = 0;
    const std::string& Tag() const { return tag; }
    int Priority() const { return priority; }
};

// A download writes into a temporary file beside its path and moves it there only once the whole
// answer arrived with a success status: an HTTP error status, a time-out or a transport error is a
// DownloadFailure and leaves no file (an older file at the path stays). Outcomes are fired on the event
// pool as DownloadStart/Success/Failure event args.
class DownloadManager : public HttpTaskQueue<QueuedDownload>
{
public:
    explicit DownloadManager(EventManager& eventManager);
    ~DownloadManager();
    DownloadManager(const DownloadManager&) = delete;
    DownloadManager& operator=(const DownloadManager&) = delete;

    // Downloads `downloadUri` to `downloadPath` (its folder is made when missing). Returns the serial id.
    int AddDownload(const std::string& downloadPath, const std::string& downloadUri,
                    const std::string& tag = {}, int priority = 0, UserData userData = {});
    // Downloads into `folder` under the file name the address ends with ("…/packs/level%201.zip?v=2" gives
    // "level 1.zip"). 0, with an error, when the address names no plain file name (empty, ".", "..", or
    // one with a separator once decoded), so a crafted address can never write outside the folder.
    int AddDownloadToFolder(const std::string& folder, const std::string& downloadUri,
                            const std::string& tag = {}, int priority = 0, UserData userData = {});
    // The decoded last path segment of an address when it is a plain file name.
    static std::optional<std::string> FileNameFromUri(const std::string& downloadUri);

    bool RemoveDownload(int serialId);
    int RemoveDownloads(const std::string& tag);
    void RemoveAllDownloads();
    std::vector<DownloadInfo> GetAllDownloadInfos() const;

    void Update(float elapsedSeconds, float realElapsedSeconds);
    void Shutdown();

private:
    using Task = QueuedDownload;
    void Start(std::unique_ptr<Task> task);
    void Finish(int serialId, const engine::HttpResponse& response);
    void FireFailure(const Task& task, engine::HttpError error, const std::string& message);

    EventManager& m_eventManager;
    std::shared_ptr<DownloadManager*> m_self;
};

} // namespace framework
