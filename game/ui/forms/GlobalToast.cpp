// The toast's text and its real-time timer.
#include "game/ui/forms/GlobalToast.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Quindle
{

void GlobalToast::OnOpen(const framework::UserData& userData)
{
    UGuiForm::OnOpen(userData);
    const std::string* message = framework::UserDataAs<std::string>(userData);
    if (!message) engine::Log::Error("GlobalToast is opened with a message text; it got something else.");
    if (textLab) textLab->text = message ? *message : std::string();
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    // Real time: the toast goes away while the game is paused or slowed too.
    engine::TimerService::Options options;
    options.realTime = true;
    options.owner = this;
    const engine::Ref<GlobalToast> self(this);
    m_timer = e->Timers().Register(
        ShowSeconds,
        [self]
        {
            if (self) self->Close();
        },
        options);
}

void GlobalToast::OnClose(bool isShutdown, const framework::UserData& userData)
{
    // A toast closed early must not be closed by its old timer once it shows again.
    if (m_timer) m_timer->Cancel();
    m_timer.reset();
    UGuiForm::OnClose(isShutdown, userData);
}

} // namespace Quindle
