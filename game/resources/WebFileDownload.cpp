// The transfer routine of a file download.
#include "game/resources/WebFileDownload.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "game/core/CoroutineHelper.h"

namespace Quindle
{

// Runs one file download as a task whose state is shared with a coroutine. StartDownload creates a
// Transfer held by the task and the routine; the web client's completion handler fills in its
// response and sets done, which wakes TransferRoutine to update the task and call back. Dispose
// marks the Transfer disposed before letting go of it, so a routine that wakes later ends without
// reaching the task.
WebFileDownload::~WebFileDownload()
{
    Dispose();
}

void WebFileDownload::StartDownload(DownloadCallback callback)
{
    DownloadTask::StartDownload(callback);
    auto transfer = std::make_shared<Transfer>();
    m_Request = transfer;
    m_Received = 0;
    m_Downloading = true;
    if (m_LocalFilePath.empty())
    {
        // Nothing to write to: the address names no file that may be kept in the folder.
        transfer->done = true;
        transfer->response.error = engine::HttpError::File;
        transfer->response.errorText = "'" + m_Url + "' names no file that can be kept in '" + m_Path + "'";
    }
    else
    {
        engine::HttpRequest request;
        request.url = m_Url;
        request.timeoutSeconds = m_Timeout;
        // The handler holds the Transfer weakly, so a late answer does not keep it alive and is
        // dropped once task and routine have let go.
        std::weak_ptr<Transfer> weak = transfer;
        transfer->handle = engine::Http::Download(std::move(request), m_LocalFilePath,
                                                  [weak](const engine::HttpResponse& r)
                                                  {
                                                      if (auto t = weak.lock())
                                                      {
                                                          t->response = r;
                                                          t->done = true;
                                                      }
                                                  });
    }
    CoroutineHelper::Instance()->StartRoutine(TransferRoutine(transfer, std::move(callback)));
}

engine::Routine WebFileDownload::TransferRoutine(std::shared_ptr<Transfer> transfer,
                                                 DownloadCallback callback)
{
    Transfer* t = transfer.get();
    co_await engine::WaitUntil([t] { return t->done; });
    // Disposed while in flight: the task may be gone, so nothing of it is touched.
    if (transfer->disposed) co_return;
    m_Downloading = false;
    const engine::HttpResponse& r = transfer->response;
    const bool ok = r.IsSuccess();
    if (ok)
    {
        // The error_code overload keeps a failed size query from throwing inside the routine.
        std::error_code ec;
        m_Received = static_cast<std::int64_t>(std::filesystem::file_size(m_LocalFilePath, ec));
    }
    else
        engine::Log::Error("Download Error:" + r.errorText);
    if (callback) callback(m_LocalFilePath, ok, ok ? std::string() : r.errorText);
}

float WebFileDownload::DownloadProgress() const
{
    // A failed transfer also reads 1, since done means ended, not succeeded; after Dispose there
    // is no request and it reads 0.
    return m_Request && m_Request->done ? 1.0f : 0.0f;
}

void WebFileDownload::Dispose()
{
    if (!m_Request) return;
    if (!m_Request->done && m_Request->handle) engine::Http::Cancel(m_Request->handle);
    // Setting done releases the waiting routine, which then sees disposed and skips the callback.
    m_Request->done = true;
    m_Request->disposed = true;
    m_Request.reset();
    m_Downloading = false;
}

} // namespace Quindle
