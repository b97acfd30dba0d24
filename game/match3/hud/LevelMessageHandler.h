// The level scene's banner: a short line that fades in, stays a moment and fades out, and a dark mask that
// can flash over the screen.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Pombrel::Game::Common
{

class LevelMessageHandler : public engine::Component
{
public:
    static constexpr float DefaultSeconds = 2.0f;
    // Alpha per second of the fades in and out (a third of a second each).
    static constexpr float FadeSpeed = 3.0f;
    static constexpr float MaskAlpha = 218.0f / 255.0f;
    static constexpr float MaskInSeconds = 0.01f;
    static constexpr float MaskHoldSeconds = 1.4f;
    static constexpr float MaskOutSeconds = 0.4f;
    // The banner's own colours: whatever colour a caller asks for, the line always reads the same.
    static inline const engine::Color TextColor{0.81f, 0.35f, 0.02f, 1};
    static inline const engine::Color BackgroundColor{1, 1, 1, 1};

    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::ui::Image> backgroundImage;
    engine::Ref<engine::ui::Image> mask;

    // The banner of the running level scene, if there is one.
    static LevelMessageHandler* Instance() { return _instance.Get(); }
    // What the banner shows now; empty when it shows nothing.
    static const std::string& CurrentText() { return currentText; }

    // Builds the banner (and its mask, below everything else of `parent`) under `parent`.
    static LevelMessageHandler& Create(engine::GameObject& parent);

    // The text on screen is not shown again; another one replaces it and fades in from transparent.
    void ShowMessage(const std::string& text) { ShowMessage(text, DefaultSeconds); }
    void ShowMessage(const std::string& text, float duration)
    {
        ShowMessage(text, duration, engine::Color::white());
    }
    void ShowMessage(const std::string& text, float duration, engine::Color color);

    // The mask: in at once, held, then faded out and hidden. Nothing without a mask.
    void ShowMask();
    void DoFadeColor();
    void HideMask();
    bool MaskShown() const;

    // Stops the banner and hides its line at once.
    void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Fade(float duration);
    void SetAlpha(float t);

    static inline engine::Ref<LevelMessageHandler> _instance;
    static inline std::string currentText;
};

} // namespace Pombrel::Game::Common
