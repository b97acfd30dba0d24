// Writes a label's text one character at a time. The whole text is always in the label, the part not yet
// shown in fully transparent colour, so the lines and the place of every character hold still while the
// shown part grows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

namespace Quindle
{

class Typewriter : public engine::Component
{
public:
    static constexpr float letterInterval = 0.008f;
    engine::Ref<engine::ui::Text> textComponent;

    // Stops a reveal under way (its end action is then never called); with `animation` reveals `text`,
    // calling `endAction` (may be empty) one step after the last character shows; without, sets it at once
    // and calls `endAction` before returning.
    void ShowText(const std::string& text, std::function<void()> endAction, bool animation);
    void ClearText();

    // What the label shows with `count` characters visible. A character is a whole UTF-8 code point (a pair
    // of surrogates written as two is one character too) and a rich-text tag counts as one: the cut never
    // falls inside either.
    static std::string Shown(const std::string& text, int count);
    // The units the reveal steps through: code points and whole tags.
    static std::vector<std::size_t> Units(const std::string& text);

protected:
    void Awake() override;

private:
    engine::Routine RevealText(std::string text, std::function<void()> endAction);
};

} // namespace Quindle
