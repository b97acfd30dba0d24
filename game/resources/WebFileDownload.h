// The download task over the engine's web requests, run on the persistent routine host.
#pragma once

#include <memory>

#include "engine/net/Http.h"
#include "engine/time/Routine.h"
#include "game/resources/DownloadTask.h"

namespace Quindle
{

class WebFileDownload : public DownloadTask
{
public:
    static constexpr float TimeoutSeconds = 30.0f;

    WebFileDownload(std::string url, std::string path) : DownloadTask(std::move(url), std::move(path)) {}
    ~WebFileDownload() override;

    // The transfer runs to its end even when the caller's object goes away; the task itself must live
    // until the callback (or be disposed, which drops the transfer and its callback).
    void StartDownload(DownloadCallback callback) override;
    // 0 while the transfer runs (the web client reports no progress), 1 once it is done.
    float DownloadProgress() const override;
    // The size of the written file once done; 0 before.
    std::int64_t DownloadedBytes() const override { return m_Received; }
    std::int64_t TotalBytes() const override { return 0; }
    void Dispose() override;

    // The whole-transfer limit, 30 s unless set before StartDownload.
    void SetTimeout(float seconds) { m_Timeout = seconds; }

private:
    struct Transfer
    {
        engine::HttpHandle handle = 0;
        bool done = false;
        // Set by Dispose (the task's destructor too): the routine then touches nothing of the task.
        bool disposed = false;
        engine::HttpResponse response;
    };
    engine::Routine TransferRoutine(std::shared_ptr<Transfer> transfer, DownloadCallback callback);

    std::shared_ptr<Transfer> m_Request;
    std::int64_t m_Received = 0;
    float m_Timeout = TimeoutSeconds;
};

} // namespace Quindle
