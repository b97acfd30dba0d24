// The no-network dialog and its check.
#include "game/ui/forms/CheckNetwalkDialog.h"

#include "engine/core/Engine.h"
#include "framework/ui/UIManager.h"
#include "game/core/UIServices.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

namespace
{
// Opens the no-network dialog and brings it back through a loop of close, timer and check. The
// level and the reachability come from two functions in one static record, which SetSources fills;
// CheckNetwork does nothing until both are there. The retry button only closes the dialog, and
// OnClose then starts the timer whose check decides whether it opens again.
struct NetworkSources
{
    std::function<int()> currentLevel;
    std::function<bool()> networkReachable;
};
NetworkSources& Sources()
{
    static NetworkSources sources;
    return sources;
}
} // namespace

void CheckNetwalkDialog::SetSources(std::function<int()> currentLevel, std::function<bool()> networkReachable)
{
    Sources() = {std::move(currentLevel), std::move(networkReachable)};
}

void CheckNetwalkDialog::CheckNetwork()
{
    const NetworkSources& s = Sources();
    if (!s.currentLevel || !s.networkReachable) return;
    // The level is asked first, so at level 1 the network is not queried; level 2 without a
    // network opens the form.
    if (s.currentLevel() > 1 && !s.networkReachable())
        if (framework::UIManager* ui = UIServices::UI())
            UIComponentExtend::OpenUIForm(*ui, UIFormType::CheckNetwork);
}

void CheckNetwalkDialog::OnInit(const framework::UserData& userData)
{
    BaseDialog::OnInit(userData);
    if (engine::ui::Button* button = btnTry.Get())
    {
        const engine::Ref<CheckNetwalkDialog> self(this);
        button->onClick.AddListener(
            [self]
            {
                if (self) self->Close();
            });
    }
}

void CheckNetwalkDialog::OnClose(bool isShutdown, const framework::UserData& userData)
{
    BaseDialog::OnClose(isShutdown, userData);
    // A shutdown starts no timer, so no new check follows it.
    if (isShutdown) return;
    if (engine::Engine* e = engine::Engine::Current())
    {
        engine::TimerService::Options options;
        options.owner = this;
        e->Timers().Register(
            RecheckSeconds, [] { CheckNetwork(); }, options);
    }
}

} // namespace Quindle
