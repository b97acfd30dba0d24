// Input field editing: UTF-8 aware typing and deletion, validation by content type, focus and the blinking
// caret.
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace engine::ui
{

namespace
{
// The next code point of UTF-8 text; malformed bytes come back as 0xFFFFFFFF and are skipped one at a time.
char32_t NextCodePoint(std::string_view s, std::size_t& i)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80)
    {
        ++i;
        return c;
    }
    if ((c & 0xE0) == 0xC0)
    {
        extra = 1;
        cp = c & 0x1F;
    }
    else if ((c & 0xF0) == 0xE0)
    {
        extra = 2;
        cp = c & 0x0F;
    }
    else if ((c & 0xF8) == 0xF0)
    {
        extra = 3;
        cp = c & 0x07;
    }
    else
    {
        ++i;
        return 0xFFFFFFFF;
    }
    if (i + static_cast<std::size_t>(extra) >= s.size())
    {
        ++i;
        return 0xFFFFFFFF;
    }
    for (int k = 1; k <= extra; ++k)
    {
        const unsigned char d = b(i + static_cast<std::size_t>(k));
        if ((d & 0xC0) != 0x80)
        {
            ++i;
            return 0xFFFFFFFF;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    static constexpr char32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    {
        ++i;
        return 0xFFFFFFFF;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

void Append(std::string& out, char32_t cp)
{
    if (cp < 0x80)
        out += static_cast<char>(cp);
    else if (cp < 0x800)
    {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int CodePoints(std::string_view s)
{
    int n = 0;
    for (std::size_t i = 0; i < s.size();)
        if (NextCodePoint(s, i) != 0xFFFFFFFF) ++n;
    return n;
}

bool IsDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
} // namespace

int InputField::Length() const
{
    return CodePoints(m_text);
}

bool InputField::Accepts(std::string_view text, char32_t ch) const
{
    if (ch < 0x20 || ch == 0x7F || ch == 0xFFFFFFFF) return false;
    switch (contentType)
    {
    case ContentType::Standard:
        return true;
    case ContentType::Alphanumeric:
        return IsDigit(ch) || IsAsciiLetter(ch);
    case ContentType::IntegerNumber:
        return IsDigit(ch) || (ch == '-' && text.empty());
    case ContentType::DecimalNumber:
        if (IsDigit(ch)) return true;
        if (ch == '-') return text.empty();
        if (ch == '.') return text.find('.') == std::string_view::npos;
        return false;
    }
    return false;
}

void InputField::Assign(std::string_view value, bool notify)
{
    std::string kept;
    int count = 0;
    for (std::size_t i = 0; i < value.size();)
    {
        const char32_t cp = NextCodePoint(value, i);
        if (characterLimit > 0 && count >= characterLimit) break;
        if (!Accepts(kept, cp)) continue;
        Append(kept, cp);
        ++count;
    }
    if (kept == m_text)
    {
        Refresh();
        return;
    }
    m_text = std::move(kept);
    Refresh();
    if (notify) onValueChanged.Invoke(m_text);
}

bool InputField::Type(std::string_view input, bool& submit)
{
    bool changed = false;
    int count = Length();
    for (std::size_t i = 0; i < input.size();)
    {
        const char32_t cp = NextCodePoint(input, i);
        if (cp == '\b')
        {
            changed = Backspace() || changed;
            count = Length();
            continue;
        }
        if (cp == '\n' || cp == '\r')
        {
            // The field is one line: a new line ends editing, and the rest of the input goes nowhere.
            submit = true;
            return changed;
        }
        if (characterLimit > 0 && count >= characterLimit) continue;
        if (!Accepts(m_text, cp)) continue;
        Append(m_text, cp);
        ++count;
        changed = true;
    }
    return changed;
}

bool InputField::Backspace()
{
    if (m_text.empty()) return false;
    std::size_t end = m_text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(m_text[end]) & 0xC0) == 0x80)
        --end;
    m_text.erase(end);
    return true;
}

void InputField::Refresh()
{
    if (Text* t = textComponent.Get())
    {
        t->richText = false;
        t->text = m_text;
    }
    if (Graphic* p = placeholder.Get())
        if (p->IsEnabled() != m_text.empty()) p->SetEnabled(m_text.empty());
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnDisable()
{
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnPointerClick(PointerEventData&)
{
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    ActivateInputField();
}

void InputField::ActivateInputField()
{
    if (!IsActiveAndEnabled() || !IsInteractable() || m_focused) return;
    m_focused = true;
    m_activatedFrame = Time::FrameCount();
    m_blinkStart = Time::UnscaledTime();
    EnsureCaret();
}

void InputField::DeactivateInputField()
{
    if (!m_focused) return;
    m_focused = false;
    onEndEdit.Invoke(m_text);
}

bool InputField::CaretVisible() const
{
    if (!m_focused) return false;
    if (caretBlinkRate <= 0) return true;
    const double period = 1.0 / caretBlinkRate;
    return std::fmod(Time::UnscaledTime() - m_blinkStart, period) < period * 0.5;
}

void InputField::EnsureCaret()
{
    Text* t = textComponent.Get();
    if (!t) return;
    GameObject* caret = m_caret.Get();
    if (caret && caret->GetTransform().GetParent() == &t->GetTransform()) return;
    // A child of the text, so that it is drawn right after it and clipped with it.
    caret = CreateUIObject("Caret", &t->GetTransform());
    RectOf(caret).Stretch();
    caret->AddComponent<InputCaret>().field = this;
    m_caret = caret;
}

void InputField::Update()
{
    Selectable::Update();
    if (!m_focused) return;
    if (!IsInteractable())
    {
        DeactivateInputField();
        return;
    }
    // A press anywhere but on the field ends editing (not the tap that just focused it).
    if (m_activatedFrame != Time::FrameCount())
        if (EventSystem* es = EventSystem::Current())
            for (const Touch& touch : Input::Touches())
            {
                if (touch.phase != TouchPhase::Began) continue;
                const auto hits = es->RaycastAll(touch.position);
                const bool onField =
                    !hits.empty() && hits.front().gameObject->GetTransform().IsChildOf(&GetTransform());
                if (!onField)
                {
                    DeactivateInputField();
                    return;
                }
            }
    bool changed = false;
    bool submit = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
    if (Input::GetKeyDown(KeyCode::Backspace)) changed = Backspace();
    if (!Input::InputString().empty()) changed = Type(Input::InputString(), submit) || changed;
    if (changed)
    {
        // Typing shows the caret at once, whatever the blink was doing.
        m_blinkStart = Time::UnscaledTime();
        Refresh();
        onValueChanged.Invoke(m_text);
    }
    if (submit) DeactivateInputField();
}

void InputCaret::PopulateMesh(VertexHelper& mesh) const
{
    mesh.Clear();
    const InputField* f = field.Get();
    if (!f || !f->CaretVisible()) return;
    const Text* t = f->textComponent.Get();
    if (!t) return;
    const Rect r = t->EndCaretRect(f->caretWidth);
    // From the text's space into this object's (both usually the same box).
    const Vector3 a = GetTransform().InverseTransformPoint(t->GetTransform().TransformPoint({r.x, r.y, 0}));
    const Vector3 b =
        GetTransform().InverseTransformPoint(t->GetTransform().TransformPoint({r.xMax(), r.yMax(), 0}));
    Color c = f->caretColor;
    c.a *= color.a;
    mesh.AddQuad({a.x, a.y, b.x - a.x, b.y - a.y}, c, {0, 0, 1, 1});
}

} // namespace engine::ui
