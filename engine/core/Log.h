// The engine's log: levels, a console sink and hooks that other layers add (log files, reports).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine
{

enum class LogLevel
{
    Debug,
    Info,
    Warning,
    Error,
    Exception,
};

const char* ToString(LogLevel level);

class Log
{
public:
    using Hook = std::function<void(LogLevel level, std::string_view message, std::string_view stackTrace)>;

    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message, std::string_view stackTrace = {});
    static void Write(LogLevel level, std::string_view message, std::string_view stackTrace = {});

    // Hooks are called for every message, in the order they were added. Returns an id for RemoveHook.
    static int AddHook(Hook hook);
    static void RemoveHook(int id);

    // Messages below this level do not reach the console (hooks still get them).
    static void SetConsoleLevel(LogLevel level);
    static LogLevel GetConsoleLevel();
};

} // namespace engine
