// The UI of the game as the start-up chain sees it: install the form layers, open and close forms by id.
#pragma once

#include <optional>

#include "framework/core/UserData.h"
#include "game/core/UIFormType.h"

namespace framework
{
class UIManager;
}
namespace engine::render
{
class RenderBackend;
}

namespace Quindle
{

class UGuiForm;
class LaunchPage;

// Each call works on the UI manager handed to UIServices and does nothing (or answers empty) before one
// was. Opening queues behind exclusive forms as every caller of the game does.
class UIForms
{
public:
    // The root canvas, the groups "Default-0", "Dialog-0" and "Loading-0", the form monitor and the "forms"
    // section of the run report (the templates come from start-up); with a renderer also the UI atlas the
    // templates draw with (without one, or when it cannot be read, they draw flat shapes). False when the
    // manager has those groups already.
    static bool Install(framework::UIManager& ui, engine::render::RenderBackend* renderer = nullptr);
    // Takes the report section away again (before the manager goes).
    static void Uninstall();

    static std::optional<int> Open(UIFormType form, framework::UserData userData = {});
    static void Close(UIFormType form);
    static void CloseAll();
    static bool IsOpen(UIFormType form);
    static UGuiForm* Get(UIFormType form);

    // The launch page's bar (0 to 1) and whether it has finished; 0 and false while it is not open.
    static float LaunchProgress();
    static bool LaunchFinished();
};

} // namespace Quindle
