// Turns every error and exception of the engine log into an analytics report.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace Quindle
{

enum class EngineFaultKind
{
    Error,
    Exception,
};

class ExceptionLogger : public engine::Component
{
public:
    // Where the reports go. The analytics layer installs its recorder of engine errors and exceptions
    // here (events with the parameters "condition" and "stack_trace"); until then reports go nowhere.
    using Reporter =
        std::function<void(EngineFaultKind kind, std::string_view condition, std::string_view stackTrace)>;
    static void SetReporter(Reporter reporter);

    // Errors and exceptions are reported; warnings and plain lines are not.
    void OnLog(std::string_view condition, std::string_view stackTrace, engine::LogLevel type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void Report(EngineFaultKind kind, std::string_view condition, std::string_view stackTrace);

    int m_HookId = 0;
};

} // namespace Quindle
