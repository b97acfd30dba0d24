// Writes every engine log message to "current.log" in the data folder, keeping the run before as
// "previous.log". Lines are gathered and written together: a warning or worse at once with everything before
// it, the rest once a few kilobytes or a second have gathered, and whatever is left when the helper goes or
// the program exits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace Quindle
{

class FileLogHelper
{
public:
    // Hooks the engine log, then rotates: drops "previous.log" and renames "current.log" to it.
    explicit FileLogHelper(const std::string& dataFolder);
    ~FileLogHelper();
    FileLogHelper(const FileLogHelper&) = delete;
    FileLogHelper& operator=(const FileLogHelper&) = delete;

    const std::string& CurrentLogPath() const { return m_CurrentLogPath; }
    const std::string& PreviousLogPath() const { return m_PreviousLogPath; }

    // Appends "[time][type] message\nstack trace\n"; file errors are swallowed so logging never stops the
    // game.
    void OnLogMessageReceived(std::string_view logMessage, std::string_view stackTrace,
                              engine::LogLevel type);
    // Writes the lines gathered so far, for a reader of the file while the run goes on.
    void Flush();

    // The type names the log file uses: Error, Warning, Log (debug and info lines) or Exception.
    static const char* TypeName(engine::LogLevel type);
    // The entry as it is appended, stamped with `localTime` ("yyyy-MM-dd HH:mm:ss.fff").
    static std::string FormatEntry(std::string_view localTime, engine::LogLevel type,
                                   std::string_view logMessage, std::string_view stackTrace);
    static std::string NowText();

private:
    std::string m_CurrentLogPath;
    std::string m_PreviousLogPath;
    int m_HookId = 0;
    int m_File = -1;
    // Entries not written yet, and when the first of them came (steady clock, milliseconds).
    std::string m_Pending;
    std::int64_t m_PendingSince = 0;
};

} // namespace Quindle
