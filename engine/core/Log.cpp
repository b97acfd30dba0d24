// Console output and hook fan-out of the engine log.
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine
{

namespace
{
// Sends each message to the console and then to the registered hooks. The level functions all go
// through Write, which filters console output by level but not the hook calls. The hook list,
// console level and re-entry flag are shared by the whole process.
struct HookEntry
{
    int id;
    Log::Hook hook;
};

std::vector<HookEntry>& Hooks()
{
    // Built on first use, so hooks can be added even during static initialization of other
    // sources.
    static std::vector<HookEntry> hooks;
    return hooks;
}
int g_nextHookId = 1;
LogLevel g_consoleLevel = LogLevel::Info;
bool g_inHook = false;
} // namespace

const char* ToString(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Debug:
        return "Debug";
    case LogLevel::Info:
        return "Info";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Error:
        return "Error";
    case LogLevel::Exception:
        return "Exception";
    }
    return "?";
}

void Log::Debug(std::string_view m)
{
    Write(LogLevel::Debug, m);
}
void Log::Info(std::string_view m)
{
    Write(LogLevel::Info, m);
}
void Log::Warning(std::string_view m)
{
    Write(LogLevel::Warning, m);
}
void Log::Error(std::string_view m)
{
    Write(LogLevel::Error, m);
}
void Log::Exception(std::string_view m, std::string_view st)
{
    Write(LogLevel::Exception, m, st);
}

void Log::Write(LogLevel level, std::string_view message, std::string_view stackTrace)
{
    // Relies on the enum's order: at the default Info level, Debug is dropped, Info goes to stdout
    // and Warning upwards to stderr.
    if (level >= g_consoleLevel)
    {
        std::FILE* out = level >= LogLevel::Warning ? stderr : stdout;
        // A string_view need not end in a null, so the precision bounds the read. The stack trace
        // reaches only the hooks.
        std::fprintf(out, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
    }
    // A hook that logs must not recurse into the hooks again.
    if (g_inHook) return;
    g_inHook = true;
    // Iterating over a copy lets a hook add or remove hooks; such changes take effect from the
    // next message.
    const auto hooks = Hooks();
    for (const auto& entry : hooks)
        entry.hook(level, message, stackTrace);
    g_inHook = false;
}

int Log::AddHook(Hook hook)
{
    const int id = g_nextHookId++;
    Hooks().push_back({id, std::move(hook)});
    return id;
}

void Log::RemoveHook(int id)
{
    auto& hooks = Hooks();
    std::erase_if(hooks, [id](const HookEntry& e) { return e.id == id; });
}

void Log::SetConsoleLevel(LogLevel level)
{
    g_consoleLevel = level;
}
LogLevel Log::GetConsoleLevel()
{
    return g_consoleLevel;
}

} // namespace engine
