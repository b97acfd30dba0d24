// The reveal routine: clear, then one more character per step, each step a short wait (at least a frame).
#include "game/ui/effects/Typewriter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/text/Utf8.h"

namespace Quindle
{

namespace
{
// The last two digits are the alpha: at 00 the text keeps its place in the layout but cannot be
// seen.
constexpr const char* HideOpen = "<color=#00000000>";
constexpr const char* HideClose = "</color>";
} // namespace

// Gives the byte offset at which every unit starts, so the size of the result is the number of
// steps. "a<b>é" gives 0, 1 and 4: the letter, the whole tag and the two-byte character.
std::vector<std::size_t> Typewriter::Units(const std::string& text)
{
    std::vector<std::size_t> starts;
    std::size_t i = 0;
    while (i < text.size())
    {
        starts.push_back(i);
        if (text[i] == '<')
        {
            const std::size_t close = text.find('>', i);
            // A '<' that is never closed is no tag and falls through to count as an ordinary
            // character.
            if (close != std::string::npos)
            {
                i = close + 1;
                continue;
            }
        }
        // One step per character as the label draws it: a bad byte sequence is one U+FFFD.
        engine::text::NextUtf8(text, i);
    }
    return starts;
}

std::string Typewriter::Shown(const std::string& text, int count)
{
    const std::vector<std::size_t> units = Units(text);
    // Past the end all the text is visible and the hidden part is empty. An empty text comes here,
    // as the reveal asks for one character of none.
    if (count > static_cast<int>(units.size())) return text + HideOpen + HideClose;
    // The cut is the start of the first hidden unit. For "a<b>é" a count of 2 cuts at byte 4, so
    // only the "é" is hidden.
    const std::size_t cut = count <= 0 ? 0
                            : count >= static_cast<int>(units.size())
                                ? text.size()
                                : units[static_cast<std::size_t>(count)];
    return text.substr(0, cut) + HideOpen + text.substr(cut) + HideClose;
}

void Typewriter::Awake()
{
    if (!textComponent) textComponent = GetComponent<engine::ui::Text>();
}

void Typewriter::ShowText(const std::string& text, std::function<void()> endAction, bool animation)
{
    // Needed without animation as well: a reveal still running would write over the new text at
    // its next step.
    StopAllRoutines();
    if (animation)
    {
        StartRoutine(RevealText(text, std::move(endAction)));
        return;
    }
    if (engine::ui::Text* label = textComponent.Get()) label->text = text;
    if (endAction) endAction();
}

void Typewriter::ClearText()
{
    if (engine::ui::Text* label = textComponent.Get()) label->text.clear();
}

// Text and action are taken by value because the routine lives on after ShowText has returned. The
// label is fetched anew after every wait, as it may be gone by then.
engine::Routine Typewriter::RevealText(std::string text, std::function<void()> endAction)
{
    const int length = static_cast<int>(Units(text).size());
    if (engine::ui::Text* label = textComponent.Get()) label->text.clear();
    co_await engine::WaitForSeconds(letterInterval);
    int index = 1;
    if (engine::ui::Text* label = textComponent.Get()) label->text = Shown(text, index);
    co_await engine::WaitForSeconds(letterInterval);
    // Three units make four waits in all: one with the label empty and one after each unit. The
    // end action follows the last of them.
    while (index < length)
    {
        ++index;
        if (engine::ui::Text* label = textComponent.Get()) label->text = Shown(text, index);
        co_await engine::WaitForSeconds(letterInterval);
    }
    if (endAction) endAction();
}

} // namespace Quindle
