// Filling the progress bar and its percentage.
#include "game/ui/widgets/GameProcess.h"

#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quindle
{

void GameProcess::Show(float value)
{
    // The image and the text are independent: either may be unset and the other still updates.
    if (engine::ui::Image* image = playerCursor.Get()) image->fillAmount = value;
    if (engine::ui::Text* text = progressText.Get()) text->SetText(engine::Format("{0:0%}", value));
}

void GameProcess::SetUpPlayerProcess(float percentage, bool ani)
{
    if (ani)
    {
        // The tween's steps go through this reference, so a step that finds the bar gone does
        // nothing.
        engine::Ref<GameProcess> self(this);
        engine::Tweens::Float(m_lastShown, percentage, AnimationSeconds,
                              [self](float value)
                              {
                                  if (GameProcess* bar = self.Get()) bar->Show(value);
                              })
            .SetTarget(this);
    }
    else
        Show(percentage);
    // Holds the target at once, even while the tween is still running, so LastShown gives the end
    // value and not the one on screen.
    m_lastShown = percentage;
}

} // namespace Quindle
