// The log file of the run and the rotation that keeps the previous run's log.
#include "game/core/FileLogHelper.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace Quindle
{

namespace
{
std::string JoinPath(const std::string& folder, const char* file)
{
    return (std::filesystem::path(folder) / file).generic_string();
}

// What may gather before it is written: a level logs a line at every cascade, and a write each cost more
// than the line's detection.
constexpr std::size_t PendingBytes = 8192;
constexpr std::int64_t PendingMilliseconds = 1000;

std::int64_t SteadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The helpers alive, so that a program that exits without taking them down still writes what they hold.
std::vector<FileLogHelper*>& Live()
{
    static std::vector<FileLogHelper*> live;
    return live;
}

void FlushAllAtExit()
{
    for (FileLogHelper* helper : Live())
        helper->Flush();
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
    // The list is made before the exit hook is set, so that it is still there when the hook runs.
    std::vector<FileLogHelper*>& live = Live();
    static const bool atExit = std::atexit(FlushAllAtExit) == 0;
    (void)atExit;
    live.push_back(this);
}

FileLogHelper::~FileLogHelper()
{
    engine::Log::RemoveHook(m_HookId);
    std::erase(Live(), this);
    Flush();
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
    const std::int64_t now = SteadyMilliseconds();
    if (m_Pending.empty()) m_PendingSince = now;
    m_Pending += FormatEntry(NowText(), type, logMessage, stackTrace);
    // A warning or worse is on disk at once with what led to it, as the rest is within a second.
    if (type >= engine::LogLevel::Warning || m_Pending.size() >= PendingBytes ||
        now - m_PendingSince >= PendingMilliseconds)
        Flush();
}

void FileLogHelper::Flush()
{
    if (m_Pending.empty()) return;
    // Opened once for the run; a folder that cannot take it yet is tried again with the next lines, which
    // wait with these (a folder that never can keeps only the last few kilobytes waiting).
    if (m_File < 0)
        m_File = ::open(m_CurrentLogPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (m_File < 0)
    {
        if (m_Pending.size() >= PendingBytes) m_Pending.clear();
        return;
    }
    for (std::size_t done = 0; done < m_Pending.size();)
    {
        const ssize_t n = ::write(m_File, m_Pending.data() + done, m_Pending.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    m_Pending.clear();
}

} // namespace Quindle
