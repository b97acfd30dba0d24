// A small progress bar: an image filled to the fraction shown, with an optional percentage text.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

namespace Quindle
{

class GameProcess : public engine::Component
{
public:
    static constexpr float AnimationSeconds = 0.2f;

    engine::Ref<engine::ui::Image> playerCursor;
    engine::Ref<engine::ui::Text> progressText;

    // Shows a fraction 0..1: at once, or running from the last fraction shown over 0.2 s.
    void SetUpPlayerProcess(float percentage, bool ani);
    float LastShown() const { return m_lastShown; }

private:
    void Show(float value);

    float m_lastShown = 0;
};

} // namespace Quindle
