// What the service forms' layouts share: labels that take their text from the tables, icons of the UI atlas,
// and buttons bound to a form's handler.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "game/services/forms/TableTexts.h"
#include "game/ui/FormBuilder.h"

namespace Quindle::ServiceLayout
{

using namespace FormLayout;

// The texts of a form; made once on its root.
inline TableTexts& Texts(GameObject& root)
{
    if (TableTexts* t = root.GetComponent<TableTexts>()) return *t;
    return root.AddComponent<TableTexts>();
}

// A label whose text is the table's text of `textId`.
inline engine::ui::Text& TextLabel(GameObject& root, GameObject& parent, const std::string& name, int textId,
                                   int fontSize, Color color, TextAnchor alignment, Vector2 anchor,
                                   Vector2 position, Vector2 size, bool bold = false)
{
    engine::ui::Text& label =
        B::Label(parent, name, LabelText::None(), fontSize, color, alignment, anchor, position, size, bold);
    label.resizeTextForBestFit = true;
    label.resizeTextMinSize = fontSize / 2;
    label.resizeTextMaxSize = fontSize;
    Texts(root).Add(label, textId);
    return label;
}

// A white outlined title from the tables.
inline engine::ui::Text& TextTitle(GameObject& root, GameObject& parent, const std::string& name, int textId,
                                   int fontSize, Vector2 anchor, Vector2 position, Vector2 size,
                                   Color outline = FormStyle::Outline)
{
    engine::ui::Text& label =
        B::Title(parent, name, LabelText::None(), fontSize, anchor, position, size, outline);
    label.resizeTextForBestFit = true;
    label.resizeTextMinSize = fontSize / 2;
    label.resizeTextMaxSize = fontSize;
    Texts(root).Add(label, textId);
    return label;
}

// The dialog's mask and titled panel, the title from the tables.
template <typename Dialog>
GameObject& TitledDialog(GameObject& root, Dialog& dialog, Vector2 size, int titleId)
{
    GameObject& panel = B::DialogBase(root, dialog, size, LabelText::None());
    if (engine::Transform* title = panel.GetTransform().Find("Header/Title"))
        if (auto* text = title->GetGameObject().template GetComponent<engine::ui::Text>())
        {
            text->resizeTextForBestFit = true;
            text->resizeTextMinSize = 34;
            text->resizeTextMaxSize = text->fontSize;
            Texts(root).Add(*text, titleId);
        }
    return panel;
}

// A button whose label comes from the tables.
inline engine::ui::Button& TextButton(GameObject& root, GameObject& parent, const std::string& name,
                                      int textId, Vector2 anchor, Vector2 position, Vector2 size,
                                      const FormStyle::ButtonColors& colors,
                                      engine::ui::Text** label = nullptr)
{
    engine::ui::Text* caption = nullptr;
    engine::ui::Button& button =
        B::Button(parent, name, LabelText::None(), anchor, position, size, colors, &caption);
    caption->resizeTextForBestFit = true;
    caption->resizeTextMinSize = caption->fontSize / 2;
    caption->resizeTextMaxSize = caption->fontSize;
    Texts(root).Add(*caption, textId);
    if (label) *label = caption;
    return button;
}

// An icon of the UI atlas, drawn flat as a round badge of `flat` when the atlas is not loaded.
inline engine::ui::Graphic& Icon(GameObject& parent, const std::string& name, const char* sprite,
                                 Vector2 anchor, Vector2 position, float size, Color flat)
{
    engine::ui::Graphic& g = B::Art(parent, name, sprite, anchor, position, {size, size},
                                    [flat, size](RoundedBox& box)
                                    {
                                        box.color = flat;
                                        box.bottomColor =
                                            Color(flat.r * 0.8f, flat.g * 0.8f, flat.b * 0.8f, flat.a);
                                        box.radius = size * 0.3f;
                                    });
    g.raycastTarget = false;
    return g;
}

} // namespace Quindle::ServiceLayout
