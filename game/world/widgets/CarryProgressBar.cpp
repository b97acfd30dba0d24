// The carry bar.
#include "game/world/widgets/CarryProgressBar.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "game/core/GameEntry.h"
#include "game/world/kernel/WorldClock.h"

namespace Quindle
{

// Shows a carried load as a bar fill, a text and a colour. SetCount drives all three, while
// SetInfiniteCount moves only the fill, so EnterInfiniteStackMode must swap the labels and reset
// the colour beforehand.
void CarryProgressBar::Start()
{
    if (!animator) animator = GetComponent<engine::Animator>();
}

void CarryProgressBar::SetCount(int count, int total)
{
    engine::ui::Text* text = countText.Get();
    engine::ui::Image* bar = progress.Get();
    // The casts keep the division from being done in integers: 5 of 20 fills 0.25, not 0. A total
    // of 0 gives an empty bar.
    if (bar) bar->fillAmount = total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0.0f;
    if (count < total)
    {
        if (text) text->text = std::to_string(count);
        if (bar) bar->color = normalColor;
        return;
    }
    if (text)
    {
        framework::LocalizationManager* texts = GameEntry::Localization();
        text->text = texts ? texts->GetString(FullTextKey.Key()) : std::to_string(count);
    }
    if (bar) bar->color = fullColor;
}

void CarryProgressBar::SetInfiniteCount(float count, float total)
{
    if (engine::ui::Image* bar = progress.Get()) bar->fillAmount = total > 0 ? count / total : 0.0f;
}

void CarryProgressBar::EnterInfiniteStackMode(bool enter)
{
    if (engine::ui::Text* label = infiniteLabel.Get()) label->GetGameObject().SetActive(enter);
    if (engine::ui::Text* text = countText.Get()) text->GetGameObject().SetActive(!enter);
    if (enter)
        if (engine::ui::Image* bar = progress.Get()) bar->color = normalColor;
}

bool CarryProgressBar::FullAnimation()
{
    const std::int64_t now = WorldClock::NowMs();
    // After a play at 1000, a call at 1099 is refused and one at 1100 passes. Refused calls leave
    // the stamp alone, so steady calling cannot put off the next play.
    if (now - startTimeStamp <= 99) return false;
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Full");
    startTimeStamp = now;
    return true;
}

} // namespace Quindle
