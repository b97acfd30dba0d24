// The banner's fades.
#include "game/ui/MessageHandler.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/localization/GameText.h"

namespace Quindle
{

namespace
{
// Null when there is no strip or its transform is not a rect; callers then leave the position
// alone.
engine::ui::RectTransform* StripRect(const engine::Ref<engine::ui::Graphic>& strip)
{
    return strip ? dynamic_cast<engine::ui::RectTransform*>(&strip->GetTransform()) : nullptr;
}
} // namespace

void MessageHandler::Awake()
{
    _instance = this;
    // Taken before any message can move the strip, since `ShowMessage` puts it back here.
    if (auto* rt = StripRect(backgroundImage)) homePosition = rt->GetAnchoredPosition();
}

void MessageHandler::SetAlpha(float a)
{
    if (messageText) messageText->color = engine::Color(1, 1, 1, a);
    if (backgroundImage) backgroundImage->color = engine::Color(0, 0, 0, a * 0.5f);
}

void MessageHandler::ShowMessage(const std::string& text, float duration)
{
    if (text == currentText) return;
    currentText = text;
    if (messageText) messageText->text = text;
    // An older fade left running would write the same alpha as the new one, and its end would
    // clear the new text.
    StopAllRoutines();
    StartRoutine(MessageFade(duration));
    if (auto* rt = StripRect(backgroundImage)) rt->SetAnchoredPosition(homePosition);
}

// The move must follow `ShowMessage`, which sends the strip home for a new text. When the same
// text is already showing, the fade goes on untouched and only the strip moves.
void MessageHandler::ShowMessageAtPosition(const std::string& text, engine::Vector2 anchoredPosition)
{
    ShowMessage(text, DefaultSeconds);
    if (auto* rt = StripRect(backgroundImage)) rt->SetAnchoredPosition(anchoredPosition);
}

// At 3 alpha per second each fade takes about a third of a second, so the default 3 seconds make
// roughly 3.7 in all. `duration` counts only the time between the fades. The closing `Reset`
// clears `currentText`, without which the same text could never be shown again.
engine::Routine MessageHandler::MessageFade(float duration)
{
    float a = 0;
    do
    {
        a += FadeSpeed * engine::Time::DeltaTime();
        SetAlpha(a);
        co_await engine::NextFrame();
    } while (a < 1);
    co_await engine::WaitForSeconds(duration);
    do
    {
        a -= FadeSpeed * engine::Time::DeltaTime();
        SetAlpha(a);
        co_await engine::NextFrame();
    } while (a > 0);
    Reset();
}

void MessageHandler::ShowTicketMessage(int count)
{
    if (ticketText) ticketText->text = GameText::Format(TextId{50019}, count);
    if (ticket) ticket->SetActive(true);
    StartRoutine(TicketFade());
}

engine::Routine MessageHandler::TicketFade()
{
    engine::ui::CanvasGroup* group = ticket ? ticket->GetComponent<engine::ui::CanvasGroup>() : nullptr;
    // The group may be destroyed while the routine waits, so it is tested again on each frame.
    const engine::Ref<engine::ui::CanvasGroup> badge(group);
    if (ticket) ticket->SetActive(true);
    float t = 0;
    do
    {
        t += engine::Time::DeltaTime();
        if (badge) badge->alpha = std::clamp(t / TicketFadeSeconds, 0.0f, 1.0f);
        co_await engine::NextFrame();
    } while (t < TicketFadeSeconds);
    co_await engine::WaitForSeconds(TicketHoldSeconds);
    // Starts from the exact length, not from where the fade-in overshot: 0.52 becomes 0.5, and
    // both fades last the same.
    t = TicketFadeSeconds;
    do
    {
        t -= engine::Time::DeltaTime();
        if (badge) badge->alpha = std::clamp(t / TicketFadeSeconds, 0.0f, 1.0f);
        co_await engine::NextFrame();
    } while (t > 0);
    if (ticket) ticket->SetActive(false);
}

void MessageHandler::Reset()
{
    StopAllRoutines();
    SetAlpha(0);
    currentText.clear();
    if (ticket) ticket->SetActive(false);
}

} // namespace Quindle
