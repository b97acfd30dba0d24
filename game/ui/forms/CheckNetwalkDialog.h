// The no-network dialog, which comes back while the device stays offline.
#pragma once

#include <functional>

#include "engine/ui/Selectable.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

// Form 10200: tells the player the network is gone; it comes back 0.1 s after it closes for as long as the
// device stays offline.
class CheckNetwalkDialog : public BaseDialog
{
public:
    // Builds the form's template under `root`: the objects, their look and the links to this component.
    static void BuildLayout(engine::GameObject& root);
    static constexpr float RecheckSeconds = 0.1f;
    static inline int CheckLevel = -1; // kept for the debug panel, not read

    engine::Ref<engine::ui::Button> btnTry;

    // Opens the dialog when the player's level is above 1 and the device has no network.
    static void CheckNetwork();
    // Where the player's level and the device's reachability come from (the user proxy and the platform
    // put theirs here; without them the check never opens the dialog).
    static void SetSources(std::function<int()> currentLevel, std::function<bool()> networkReachable);

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;
};

} // namespace Quindle
