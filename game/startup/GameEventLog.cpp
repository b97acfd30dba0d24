// Writing the run's event log: one text line an event, flushed as it goes so a killed run keeps its lines.
#include "game/startup/GameEventLog.h"

#include <cinttypes>
#include <variant>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "framework/event/EventManager.h"
#include "framework/ui/UIFormEvents.h"
#include "game/core/EventManager.h"
#include "game/ui/UGuiForm.h"

namespace Quindle
{
namespace
{
// A form's name without its folder and serial: "LevelGoalDialog".
std::string FormName(std::string name)
{
    // With no slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    // "UI/LevelGoalDialog#3" becomes "LevelGoalDialog#3" here and "LevelGoalDialog" on the next
    // line.
    name = name.substr(name.find_last_of('/') + 1);
    return name.substr(0, name.find('#'));
}

std::string Describe(const EventArg& arg)
{
    char buf[64];
    return std::visit(
        [&](const auto& v) -> std::string
        {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "-";
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "true" : "false";
            else if constexpr (std::is_same_v<T, int>)
                return std::to_string(v);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return std::to_string(v);
            else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
            {
                // Six significant digits hide the noise of widening a float: 0.1f prints as 0.1,
                // not 0.100000001.
                std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(v));
                return buf;
            }
            else if constexpr (std::is_same_v<T, std::string>)
                return std::string("\"").append(v).append("\"");
            else if constexpr (std::is_same_v<T, engine::Vector2Int>)
            {
                std::snprintf(buf, sizeof buf, "(%d,%d)", v.x, v.y);
                return buf;
            }
            else
                return v ? std::string("<").append(v->GetName()).append(">") : std::string("<none>");
        },
        arg.GetValue());
}
} // namespace

GameEventLog::GameEventLog(const std::string& path, framework::EventManager& events) : m_events(events)
{
    m_file = std::fopen(path.c_str(), "w");
    if (!m_file)
    {
        engine::Log::Error("The event log " + path + " cannot be written: the run keeps no event log.");
        // Leaves before any handler is set, so Write is never reached with a null file.
        return;
    }
    EventManager::Instance().SetObserver(
        [this](int eventId, const EventArgList& args)
        {
            // Event 12 with the arguments 3 and true gives "event 12 3 true"; without arguments
            // the line is just "event 12".
            std::string line = "event ";
            line.append(std::to_string(eventId));
            for (const EventArg& arg : args)
                line.append(" ").append(Describe(arg));
            Write(line);
        });
    m_events.Subscribe(framework::OpenUIFormSuccessEventArgs::EventId(), {this, &GameEventLog::OnOpened});
    m_events.Subscribe(framework::CloseUIFormCompleteEventArgs::EventId(), {this, &GameEventLog::OnClosed});
}

GameEventLog::~GameEventLog()
{
    // A file that failed to open means the constructor hooked up nothing, so there is nothing to
    // undo or close.
    if (!m_file) return;
    if (EventManager::HasInstance()) EventManager::Instance().SetObserver({});
    m_events.Unsubscribe(framework::OpenUIFormSuccessEventArgs::EventId(), {this, &GameEventLog::OnOpened});
    m_events.Unsubscribe(framework::CloseUIFormCompleteEventArgs::EventId(), {this, &GameEventLog::OnClosed});
    std::fclose(m_file);
}

void GameEventLog::Write(const std::string& line)
{
    std::fprintf(m_file, "%" PRId64 " %s\n", static_cast<std::int64_t>(engine::Time::FrameCount()),
                 line.c_str());
    std::fflush(m_file);
}

void GameEventLog::OnOpened(const void*, const framework::GameEventArgs& e)
{
    // The cast is unchecked: it holds because this handler is subscribed under this event's id
    // alone.
    const auto& opened = static_cast<const framework::OpenUIFormSuccessEventArgs&>(e);
    // A form of another class gets no open line, though its closing is still written below.
    auto* form = dynamic_cast<UGuiForm*>(opened.uiForm.Get());
    if (!form) return;
    Write("open " + std::to_string(form->UIType()) + " " + FormName(form->UIFormAssetName()));
}

void GameEventLog::OnClosed(const void*, const framework::GameEventArgs& e)
{
    const auto& closed = static_cast<const framework::CloseUIFormCompleteEventArgs&>(e);
    // The name comes from the event, not from the form object, and is trimmed as in the open line
    // so that the two match.
    Write("close " + FormName(closed.uiFormAssetName));
}

} // namespace Quindle
