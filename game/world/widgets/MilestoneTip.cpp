// The milestone tips' line of text.
#include "game/world/widgets/MilestoneTip.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace Quindle
{

// Shows a tip's line, plays its sound and repeats the line after 0.1 s through a timer that a
// newer line or closing the dialog cancels.
void MilestoneTip::ShowLine(const std::string& line)
{
    // Otherwise the pending repeat of an earlier line could overwrite the new one.
    if (timer) timer->Cancel();
    if (engine::ui::Text* text = txtShow.Get()) text->text = line;
    PlayUISound(SoundId);
    engine::Engine* e = engine::Engine::Current();
    // Without an engine the line and sound still go out; only the repeat is dropped.
    if (!e) return;
    engine::Ref<MilestoneTip> self(this);
    engine::TimerService::Options options;
    options.owner = this;
    timer = e->Timers().Register(
        0.1f,
        [self, line]
        {
            if (MilestoneTip* tip = self.Get())
                if (engine::ui::Text* text = tip->txtShow.Get()) text->text = line;
        },
        options);
}

void MilestoneTip::OnClose(bool isShutdown, const framework::UserData& userData)
{
    if (timer) timer->Cancel();
    timer.reset();
    BaseDialog::OnClose(isShutdown, userData);
}

} // namespace Quindle
