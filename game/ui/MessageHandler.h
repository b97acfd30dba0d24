// A message banner of a scene: a text on a dark strip that fades in, stays and fades out, and a voucher
// badge.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Quindle
{

class MessageHandler : public engine::Component
{
public:
    static constexpr float DefaultSeconds = 3.0f;
    static constexpr float FadeSpeed = 3.0f; // alpha per second
    static constexpr float TicketHoldSeconds = 2.0f;
    static constexpr float TicketFadeSeconds = 0.5f;

    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::ui::Graphic> backgroundImage;
    engine::Ref<engine::GameObject> ticket; // carries a canvas group
    engine::Ref<engine::ui::Text> ticketText;

    // The banner made last.
    static MessageHandler* Instance() { return _instance.Get(); }

    // The same text is not restarted while it shows; another one replaces it from transparent.
    void ShowMessage(const std::string& text) { ShowMessage(text, DefaultSeconds); }
    void ShowMessage(const std::string& text, float duration);
    void ShowMessageAtPosition(const std::string& text, engine::Vector2 anchoredPosition);
    void ShowTicketMessage(int count);
    // Hides everything at once.
    void Reset();

    const std::string& CurrentText() const { return currentText; }

protected:
    void Awake() override;

private:
    engine::Routine MessageFade(float duration);
    engine::Routine TicketFade();
    void SetAlpha(float a);

    static inline engine::Ref<MessageHandler> _instance;
    std::string currentText;
    engine::Vector2 homePosition;
};

} // namespace Quindle
