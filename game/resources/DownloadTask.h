// A download of one file by web address into a local folder, keeping the file's name and extension.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Quindle
{

// Called once the transfer has ended: the local path, and whether the whole file is there. After a failure
// (network error, time-out, an error status, a file that could not be written) no file was written and
// `error` says why.
using DownloadCallback =
    std::function<void(const std::string& localFilePath, bool success, const std::string& error)>;

class DownloadTask
{
public:
    // The file name comes from the last segment of the address's path (query and fragment dropped). A name
    // that could lead out of the folder ("..", a drive, a backslash) or is empty leaves no local file path,
    // and the download fails without a transfer.
    DownloadTask(std::string url, std::string path);
    virtual ~DownloadTask() = default;
    DownloadTask(const DownloadTask&) = delete;
    DownloadTask& operator=(const DownloadTask&) = delete;

    // Prepares the target: creates the folder of the local file when address and folder are both given.
    virtual void StartDownload(DownloadCallback callback);
    virtual float DownloadProgress() const = 0;
    virtual std::int64_t DownloadedBytes() const = 0;
    virtual std::int64_t TotalBytes() const = 0;
    virtual void Dispose() = 0;

    bool IsDownloading() const { return m_Downloading; }
    const std::string& Url() const { return m_Url; }
    const std::string& TargetFolder() const { return m_Path; }
    const std::string& FileName() const { return m_FileName; }
    const std::string& Extension() const { return m_Extension; }
    // "<folder>/<name><extension>"; empty when the address names no usable file.
    const std::string& LocalFilePath() const { return m_LocalFilePath; }

protected:
    std::string m_Url;
    std::string m_Path;
    std::string m_FileName;
    std::string m_Extension;
    std::string m_LocalFilePath;
    bool m_Downloading = false;
};

} // namespace Quindle
