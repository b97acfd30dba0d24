// Input field editing: UTF-8 aware typing and deletion, validation by content type, focus and the blinking
// caret.
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace engine::ui
{

namespace
{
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
    return static_cast<int>(engine::text::CountUtf8(m_text));
}

// Judges a character only against the text before it, so the answer depends on typing order. As a
// DecimalNumber, "-", "." and "5" pass in turn to make "-.5", while a "-" after "1" is refused.
bool InputField::Accepts(std::string_view text, char32_t ch) const
{
    // A bad byte reads as U+FFFD, which was never typed: it is left out like a control character.
    if (ch < 0x20 || ch == 0x7F || ch == engine::text::kReplacementCharacter) return false;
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

// Replays the value through Accepts one character at a time, against what has been kept so far.
// For a DecimalNumber, "1-2.5.3" becomes "12.53": the minus is no longer leading and the second
// point is a repeat.
void InputField::Assign(std::string_view value, bool notify)
{
    engine::text::CheckUtf8(value, "input field");
    std::string kept;
    int count = 0;
    for (std::size_t i = 0; i < value.size();)
    {
        const char32_t cp = engine::text::NextUtf8(value, i);
        if (characterLimit > 0 && count >= characterLimit) break;
        // Refused characters are skipped before the count goes up, so they use up none of the
        // limit.
        if (!Accepts(kept, cp)) continue;
        engine::text::AppendUtf8(kept, cp);
        ++count;
    }
    // An unchanged text raises no event, but the components are still written, as they may have
    // been assigned or altered since.
    if (kept == m_text)
    {
        Refresh();
        return;
    }
    m_text = std::move(kept);
    Refresh();
    if (notify) onValueChanged.Invoke(m_text);
}

// Edits m_text in place and leaves Refresh and onValueChanged to Update. The result says that an
// edit took place, not that the text differs: "a\b" on an empty field returns true.
bool InputField::Type(std::string_view input, bool& submit)
{
    bool changed = false;
    int count = Length();
    for (std::size_t i = 0; i < input.size();)
    {
        const char32_t cp = engine::text::NextUtf8(input, i);
        if (cp == '\b')
        {
            // Backspace comes first in the expression; after the || it would be skipped once
            // changed was true.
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
        // Goes on rather than stopping, so that a backspace or new line later in the same input
        // still counts when the field is full.
        if (characterLimit > 0 && count >= characterLimit) continue;
        if (!Accepts(m_text, cp)) continue;
        engine::text::AppendUtf8(m_text, cp);
        ++count;
        changed = true;
    }
    return changed;
}

bool InputField::Backspace()
{
    if (m_text.empty()) return false;
    // Erases from the start of the last character to the end, so a multi-byte character goes
    // whole: "aé" is three bytes and is cut at byte 1.
    m_text.erase(engine::text::PreviousUtf8(m_text, m_text.size()));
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
    // Ends editing first, so a field disabled while focused still reports its text through
    // onEndEdit.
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
    // A field that already has focus returns here, so a second tap on it restarts neither the
    // blink nor the activation frame.
    if (!IsActiveAndEnabled() || !IsInteractable() || m_focused) return;
    m_focused = true;
    m_activatedFrame = Time::FrameCount();
    m_blinkStart = Time::UnscaledTime();
    EnsureCaret();
}

void InputField::DeactivateInputField()
{
    if (!m_focused) return;
    // Cleared before the event, so a handler that deactivates or disables the field stops at the
    // check above instead of raising onEndEdit again.
    m_focused = false;
    onEndEdit.Invoke(m_text);
}

bool InputField::CaretVisible() const
{
    if (!m_focused) return false;
    if (caretBlinkRate <= 0) return true;
    // At the default rate of 0.85 the period is about 1.18 seconds, and the caret shows for the
    // first 0.59 of it. Setting m_blinkStart to now therefore shows it at once.
    const double period = 1.0 / caretBlinkRate;
    return std::fmod(Time::UnscaledTime() - m_blinkStart, period) < period * 0.5;
}

void InputField::EnsureCaret()
{
    Text* t = textComponent.Get();
    if (!t) return;
    GameObject* caret = m_caret.Get();
    // The caret is reused while it sits under the current text; if textComponent now points to
    // another text, a new caret is made there.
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
    // A field that stops being interactable while focused ends its editing here, before this
    // frame's input is read.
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
                // Only the first hit counts: a press that lands first on an object outside the
                // field's hierarchy ends editing even if the field lies beneath it, as does a
                // press that hits nothing.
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
    // Type only ever sets submit to true, so a Return key seen above is kept. It stands before the
    // || so that it runs even after a Backspace.
    if (!Input::InputString().empty()) changed = Type(Input::InputString(), submit) || changed;
    if (changed)
    {
        // Typing shows the caret at once, whatever the blink was doing.
        m_blinkStart = Time::UnscaledTime();
        Refresh();
        onValueChanged.Invoke(m_text);
    }
    // Comes last, so characters typed in the same frame as Return reach onValueChanged before
    // onEndEdit reports the final text.
    if (submit) DeactivateInputField();
}

void InputCaret::PopulateMesh(VertexHelper& mesh) const
{
    // Cleared before the early returns, so a hidden caret leaves an empty mesh and not its last
    // quad.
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
    // The graphic's own alpha scales the caret's: 1 in caretColor and 0.5 in color draw it at 0.5.
    c.a *= color.a;
    mesh.AddQuad({a.x, a.y, b.x - a.x, b.y - a.y}, c, {0, 0, 1, 1});
}

} // namespace engine::ui
