// Log listener that forwards engine errors and exceptions to the analytics reporter.
#include "game/core/ExceptionLogger.h"

namespace Quindle
{

namespace
{
ExceptionLogger::Reporter& StoredReporter()
{
    // Created on the first call, so a reporter can be set before any logger has awoken. All
    // instances share it, and Report tests it before calling.
    static ExceptionLogger::Reporter reporter;
    return reporter;
}
} // namespace

void ExceptionLogger::SetReporter(Reporter reporter)
{
    StoredReporter() = std::move(reporter);
}

void ExceptionLogger::Awake()
{
    // The hook captures this, so it must not outlive the object; the id kept here is what lets
    // OnDestroy remove it.
    m_HookId = engine::Log::AddHook([this](engine::LogLevel level, std::string_view message,
                                           std::string_view trace) { OnLog(message, trace, level); });
}

void ExceptionLogger::OnDestroy()
{
    engine::Log::RemoveHook(m_HookId);
    m_HookId = 0;
}

void ExceptionLogger::OnLog(std::string_view condition, std::string_view stackTrace, engine::LogLevel type)
{
    // Only these two levels are passed on, each under its own fault kind; a message of any other
    // level ends here.
    if (type == engine::LogLevel::Error)
        Report(EngineFaultKind::Error, condition, stackTrace);
    else if (type == engine::LogLevel::Exception)
        Report(EngineFaultKind::Exception, condition, stackTrace);
}

void ExceptionLogger::Report(EngineFaultKind kind, std::string_view condition, std::string_view stackTrace)
{
    // The one call point of the analytics report.
    if (const Reporter& reporter = StoredReporter()) reporter(kind, condition, stackTrace);
}

} // namespace Quindle
