// The back door: the tap count, its note and its one second.
#include "game/meta/debug/TappetBackDoorUI.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "game/core/UIFormType.h"
#include "game/meta/debug/DebugHandler.h"
#include "game/meta/debug/DebugTexts.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

using namespace FormLayout;

// Counts quick taps in static fields, since no form exists yet while they come in, and opens the
// note on the fifth. Once open, the note starts a timer that closes it, and OnClose drops that
// timer.
bool TappetBackDoorUI::OnQuickClick()
{
    return OnQuickClick(engine::Time::RealtimeSinceStartup() * 1000.0);
}

bool TappetBackDoorUI::OnQuickClick(double nowMs)
{
    if (!DebugHandler::Instance().EnableDebug()) return false;
    // The window runs from the first tap, not the last: with taps at 0, 400, 800, 1200 and 1600 ms
    // the fifth is too late and counts as tap 1 of a new run.
    if (nowMs - FirstClickTime > ClickInterval)
    {
        ClickCount = 0;
        FirstClickTime = nowMs;
    }
    if (++ClickCount < clickTimes) return false;
    ClickCount = 0;
    return UIComponentExtend::OpenIfBuilt(UIFormType::TappetBackDoor);
}

void TappetBackDoorUI::OnOpen(const framework::UserData& userData)
{
    UGuiForm::OnOpen(userData);
    // A timer left from an earlier opening would close this one too soon.
    if (m_timer) m_timer->Cancel();
    const engine::Ref<TappetBackDoorUI> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    m_timer = engine::Engine::Current()->Timers().Register(
        StaySeconds,
        [self]
        {
            if (TappetBackDoorUI* f = self.Get()) f->Close(true);
        },
        options);
}

void TappetBackDoorUI::OnClose(bool isShutdown, const framework::UserData& userData)
{
    if (m_timer) m_timer->Cancel();
    m_timer.reset();
    UGuiForm::OnClose(isShutdown, userData);
}

void TappetBackDoorUI::BuildLayout(GameObject& root)
{
    root.SetName("TappetBackDoorUI");
    root.AddComponent<TappetBackDoorUI>();
    RoundedBox& note = B::Box(root, "Note", B::Centre, {0, 0}, {640, 140}, Color::FromBytes(40, 40, 60, 230),
                              Color::FromBytes(20, 20, 40, 230), 40);
    // The note takes no taps itself, so they are not stopped by its box.
    note.raycastTarget = false;
    B::Title(note.GetGameObject(), "Text", DebugTexts::DeveloperMode, 54, B::Centre, {0, 0}, {600, 120});
}

} // namespace Quindle
