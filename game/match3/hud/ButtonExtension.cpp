// Long presses, clicks and double taps.
#include "game/match3/hud/ButtonExtension.h"

#include "engine/time/Time.h"

namespace Pombrel::Game::Common
{

void ButtonExtension::Update()
{
    Advance(engine::Time::UnscaledDeltaTime());
}

void ButtonExtension::Advance(float seconds)
{
    if (isDown && !(responseOnceByPress && isPress))
    {
        downTime += seconds;
        if (downTime > pressDurationTime)
        {
            isPress = true;
            onPress.Invoke();
        }
    }
    if (clickTimes > 0)
    {
        clickIntervalTime += seconds;
        // The window runs from the first tap and later taps do not extend it: taps at 0 and 0.3 s
        // give one onDoubleClick at about 0.5 s. Three taps count as a double click too.
        if (clickIntervalTime >= doubleClickIntervalTime)
        {
            // The count is copied and cleared before the events go out, so a listener finds the
            // counter already reset.
            const int taps = clickTimes;
            clickTimes = 0;
            clickIntervalTime = 0;
            if (taps == 1)
                onClick.Invoke();
            else
                onDoubleClick.Invoke();
        }
    }
}

void ButtonExtension::OnPointerDown(engine::ui::PointerEventData&)
{
    isDown = true;
    downTime = 0;
}

void ButtonExtension::OnPointerUp(engine::ui::PointerEventData&)
{
    // isPress stays set here, because OnPointerClick needs it to tell the end of a long press from
    // a tap.
    isDown = false;
}

void ButtonExtension::OnPointerExit(engine::ui::PointerEventData&)
{
    isDown = false;
    isPress = false;
}

void ButtonExtension::OnPointerClick(engine::ui::PointerEventData&)
{
    // The release of a long press is not also a click.
    if (isPress)
    {
        isPress = false;
        return;
    }
    ++clickTimes;
}

} // namespace Pombrel::Game::Common
