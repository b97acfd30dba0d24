// The log file of the run and the rotation that keeps the previous run's log.
#include "game/core/FileLogHelper.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace Quindle
{

namespace
{
std::string JoinPath(const std::string& folder, const char* file)
{
    return (std::filesystem::path(folder) / file).generic_string();
}
} // namespace

FileLogHelper::FileLogHelper(const std::string& dataFolder)
    : m_CurrentLogPath(JoinPath(dataFolder, "current.log")),
      m_PreviousLogPath(JoinPath(dataFolder, "previous.log"))
{
    m_HookId =
        engine::Log::AddHook([this](engine::LogLevel level, std::string_view message, std::string_view trace)
                             { OnLogMessageReceived(message, trace, level); });
    std::error_code ec;
    if (std::filesystem::exists(m_PreviousLogPath, ec)) std::filesystem::remove(m_PreviousLogPath, ec);
    ec.clear();
    if (std::filesystem::exists(m_CurrentLogPath, ec))
        std::filesystem::rename(m_CurrentLogPath, m_PreviousLogPath, ec);
}

FileLogHelper::~FileLogHelper()
{
    engine::Log::RemoveHook(m_HookId);
    if (m_File >= 0) ::close(m_File);
}

const char* FileLogHelper::TypeName(engine::LogLevel type)
{
    switch (type)
    {
    case engine::LogLevel::Error:
        return "Error";
    case engine::LogLevel::Warning:
        return "Warning";
    case engine::LogLevel::Exception:
        return "Exception";
    case engine::LogLevel::Debug:
    case engine::LogLevel::Info:
        return "Log";
    }
    return "Log";
}

std::string FileLogHelper::NowText()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    return text;
}

std::string FileLogHelper::FormatEntry(std::string_view localTime, engine::LogLevel type,
                                       std::string_view logMessage, std::string_view stackTrace)
{
    std::string entry;
    entry.reserve(localTime.size() + logMessage.size() + stackTrace.size() + 32);
    entry.append("[").append(localTime).append("][").append(TypeName(type)).append("] ");
    entry.append(logMessage.empty() ? std::string_view("<Empty Message>") : logMessage).append("\n");
    // Most lines have no stack; a marker after each of them only doubled the log.
    if (!stackTrace.empty()) entry.append(stackTrace).append("\n");
    return entry;
}

void FileLogHelper::OnLogMessageReceived(std::string_view logMessage, std::string_view stackTrace,
                                         engine::LogLevel type)
{
    const std::string entry = FormatEntry(NowText(), type, logMessage, stackTrace);
    // Opened once for the run (a start writes some fifty lines) and written unbuffered, so that a line is in
    // the file as soon as it is logged, as when the file was opened for each; a folder that cannot take it
    // yet is tried again with the next line.
    if (m_File < 0)
        m_File = ::open(m_CurrentLogPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (m_File < 0) return;
    for (std::size_t done = 0; done < entry.size();)
    {
        const ssize_t n = ::write(m_File, entry.data() + done, entry.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

} // namespace Quindle
