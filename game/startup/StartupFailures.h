// The loads that failed while the game started: logged, shown over the launch page and put in the run report.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
}
} // namespace engine

namespace Quindle
{

struct StartupFailure
{
    std::string what;  // "global configuration", "data table 'Item'", "asset table", "scene 'SuccessScene'"
    std::string asset; // the asset name that was read
    std::string error; // the reader's message: the file and the row, byte or key at fault
};

// A failed load at start-up stops the game on the launch page; it must never do so without a word. Each
// failure is written to the log as an error, listed on a panel drawn above every form, and kept for the
// run report's "startup" section. The list belongs to one run of the framework and is cleared with it.
class StartupFailures
{
public:
    static constexpr int PanelSortingOrder = 30000;

    static void Add(std::string what, std::string asset, std::string error);
    static const std::vector<StartupFailure>& All() { return s_failures; }
    static bool Any() { return !s_failures.empty(); }
    // The panel's text: a heading, then one paragraph per failure.
    static std::string Describe();
    // The panel's object while it is shown.
    static engine::GameObject* Panel() { return s_panel.Get(); }
    // Forgets the failures and removes the panel.
    static void Clear();

private:
    static void ShowPanel();

    static inline std::vector<StartupFailure> s_failures;
    static inline engine::Ref<engine::GameObject> s_panel;
    static inline engine::Ref<engine::ui::Text> s_message;
};

} // namespace Quindle
