// The addresses and local paths of a download.
#include "game/resources/DownloadTask.h"

#include "game/core/AssetRoot.h"
#include "game/core/FileTool.h"

namespace Quindle
{

namespace
{
// The last path segment of an address, without query or fragment.
std::string FileOfUrl(const std::string& url)
{
    std::string path = url;
    const std::size_t scheme = path.find("://");
    if (scheme != std::string::npos) path.erase(0, scheme + 3);
    const std::size_t cut = path.find_first_of("?#");
    if (cut != std::string::npos) path.resize(cut);
    const std::size_t slash = path.find_last_of('/');
    // "host" alone names no file.
    if (slash == std::string::npos) return {};
    return path.substr(slash + 1);
}
} // namespace

DownloadTask::DownloadTask(std::string url, std::string path) : m_Url(std::move(url)), m_Path(std::move(path))
{
    const std::string file = FileOfUrl(m_Url);
    if (!AssetRoot::IsSafeRelativePath(file) || file.find('/') != std::string::npos) return;
    const std::size_t dot = file.find_last_of('.');
    m_FileName = dot == std::string::npos ? file : file.substr(0, dot);
    m_Extension = dot == std::string::npos ? std::string() : file.substr(dot);
    m_LocalFilePath = m_Path + "/" + m_FileName + m_Extension;
}

void DownloadTask::StartDownload(DownloadCallback)
{
    if (!m_Url.empty() && !m_Path.empty() && !m_LocalFilePath.empty())
        FileTool::EnsureDirectoryFor(m_LocalFilePath);
}

} // namespace Quindle
