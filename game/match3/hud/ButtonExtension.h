// Tells a long press and a double tap from a click on a level-screen button.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIEvent.h"

namespace Pombrel::Game::Common
{

// The press is timed on the frame's own (unscaled) time, so a hold lasts as long on a slow or sped-up frame
// as on any other; a press that outlasts `pressDurationTime` raises `onPress` (once, or every frame while
// held), and taps are counted for `doubleClickIntervalTime` before one `onClick` or `onDoubleClick` goes out.
class ButtonExtension : public engine::Component,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler,
                        public engine::ui::IPointerExitHandler,
                        public engine::ui::IPointerClickHandler
{
public:
    float pressDurationTime = 1;
    bool responseOnceByPress = false;
    float doubleClickIntervalTime = 0.5f;
    engine::ui::UIEvent<> onPress;
    engine::ui::UIEvent<> onClick;
    engine::ui::UIEvent<> onDoubleClick;

    void OnPointerDown(engine::ui::PointerEventData&) override;
    void OnPointerUp(engine::ui::PointerEventData&) override;
    void OnPointerExit(engine::ui::PointerEventData&) override;
    void OnPointerClick(engine::ui::PointerEventData&) override;

    // One frame of `seconds`.
    void Advance(float seconds);

    bool isDown = false;
    bool isPress = false;
    float downTime = 0;
    float clickIntervalTime = 0;
    int clickTimes = 0;

protected:
    void Update() override;
};

} // namespace Pombrel::Game::Common
