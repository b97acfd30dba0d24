// The reveal routine: clear, then one more character per step, each step a short wait (at least a frame).
#include "game/ui/effects/Typewriter.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Quindle
{

namespace
{
constexpr const char* HideOpen = "<color=#00000000>";
constexpr const char* HideClose = "</color>";

// Length of the UTF-8 sequence starting with byte b (a stray continuation byte counts alone).
std::size_t SequenceLength(unsigned char b)
{
    if (b >= 0xF0 && b < 0xF8) return 4;
    if (b >= 0xE0) return 3;
    if (b >= 0xC0) return 2;
    return 1;
}

// Whether the bytes at i are a UTF-8-encoded high surrogate (ED A0..AF xx), as text converted from UTF-16
// one unit at a time carries.
bool HighSurrogateAt(const std::string& s, std::size_t i)
{
    return i + 2 < s.size() && static_cast<unsigned char>(s[i]) == 0xED &&
           (static_cast<unsigned char>(s[i + 1]) & 0xF0) == 0xA0;
}
} // namespace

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
            if (close != std::string::npos)
            {
                i = close + 1;
                continue;
            }
        }
        const bool high = HighSurrogateAt(text, i);
        i += SequenceLength(static_cast<unsigned char>(text[i]));
        // The low half of a split pair belongs to the same character.
        if (high && i + 3 <= text.size() && static_cast<unsigned char>(text[i]) == 0xED &&
            (static_cast<unsigned char>(text[i + 1]) & 0xF0) == 0xB0)
            i += 3;
        i = std::min(i, text.size());
    }
    return starts;
}

std::string Typewriter::Shown(const std::string& text, int count)
{
    const std::vector<std::size_t> units = Units(text);
    if (count > static_cast<int>(units.size())) return text + HideOpen + HideClose;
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

engine::Routine Typewriter::RevealText(std::string text, std::function<void()> endAction)
{
    const int length = static_cast<int>(Units(text).size());
    if (engine::ui::Text* label = textComponent.Get()) label->text.clear();
    co_await engine::WaitForSeconds(letterInterval);
    int index = 1;
    if (engine::ui::Text* label = textComponent.Get()) label->text = Shown(text, index);
    co_await engine::WaitForSeconds(letterInterval);
    while (index < length)
    {
        ++index;
        if (engine::ui::Text* label = textComponent.Get()) label->text = Shown(text, index);
        co_await engine::WaitForSeconds(letterInterval);
    }
    if (endAction) endAction();
}

} // namespace Quindle
