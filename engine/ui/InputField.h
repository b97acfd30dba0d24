// A single-line text entry: focus by tap, typing and Backspace, content types, a character limit and a caret.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine::ui
{

class Text;

class InputField : public Selectable, public IPointerClickHandler
{
public:
    enum class ContentType
    {
        Standard,      // any printable character
        IntegerNumber, // digits, with a leading minus
        DecimalNumber, // digits, one point, a leading minus
        Alphanumeric,  // ASCII letters and digits
    };

    // Shows the text (rich text is switched off on it, so typed tags stay text).
    Ref<Text> textComponent;
    // Shown while the text is empty.
    Ref<Graphic> placeholder;
    // Characters (not bytes) allowed; 0 for no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    float caretBlinkRate = 0.85f; // blinks per second; 0 keeps it on
    float caretWidth = 3;
    Color caretColor = Color::FromBytes(50, 50, 50);
    UIEvent<const std::string&> onValueChanged;
    // The text when editing ends: Return, a tap elsewhere, or the field going away.
    UIEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return m_text; }
    // Kept to the content type and the limit, as typing would be.
    void SetText(std::string_view value) { Assign(value, true); }
    void SetTextWithoutNotify(std::string_view value) { Assign(value, false); }
    bool IsFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // Whether a character may be added at the end of `text`.
    bool Accepts(std::string_view text, char32_t ch) const;
    // Whether the caret is drawn now (focused, and in the visible half of its blink).
    bool CaretVisible() const;

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Assign(std::string_view value, bool notify);
    // Adds typed text; returns whether anything changed, and sets submit at a new line.
    bool Type(std::string_view input, bool& submit);
    bool Backspace();
    void Refresh();
    void EnsureCaret();
    int Length() const;

    std::string m_text;
    bool m_focused = false;
    double m_blinkStart = 0;
    std::uint64_t m_activatedFrame = ~0ull;
    Ref<GameObject> m_caret;
};

// The caret of an input field, drawn over its text.
class InputCaret : public Graphic
{
public:
    InputCaret() { raycastTarget = false; }
    Ref<InputField> field;
    void PopulateMesh(VertexHelper& mesh) const override;
};

} // namespace engine::ui
