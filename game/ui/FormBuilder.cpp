// The building blocks of the form templates.
#include "game/ui/FormBuilder.h"

#include "engine/ui/UIFactory.h"

namespace Quindle
{

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::TextAnchor;

GameObject& FormBuilder::Child(GameObject& parent, const std::string& name)
{
    GameObject* go = engine::ui::CreateUIObject(name, &parent.GetTransform());
    go->SetLayer(parent.GetLayer());
    return *go;
}

RectTransform& FormBuilder::Place(GameObject& go, Vector2 anchor, Vector2 position, Vector2 size)
{
    RectTransform& rt = engine::ui::RectOf(go);
    rt.SetAnchors(anchor, anchor);
    rt.SetPivot(anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
}

RectTransform& FormBuilder::Fill(GameObject& go, engine::Vector4 margins)
{
    RectTransform& rt = engine::ui::RectOf(go);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetOffsetMin({margins.x, margins.y});
    rt.SetOffsetMax({-margins.z, -margins.w});
    return rt;
}

RoundedBox& FormBuilder::Box(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                             Vector2 size, Color top, Color bottom, float radius)
{
    GameObject& go = Child(parent, name);
    Place(go, anchor, position, size);
    auto& box = go.AddComponent<RoundedBox>();
    box.color = top;
    box.gradient = top != bottom;
    box.bottomColor = bottom;
    box.radius = radius;
    return box;
}

Text& FormBuilder::Label(GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                         Color color, TextAnchor alignment, Vector2 anchor, Vector2 position, Vector2 size, bool bold)
{
    GameObject& go = Child(parent, name);
    Place(go, anchor, position, size);
    auto& label = go.AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    label.fontStyle = bold ? engine::ui::FontStyle::Bold : engine::ui::FontStyle::Normal;
    return label;
}

Text& FormBuilder::Title(GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                         Vector2 anchor, Vector2 position, Vector2 size, Color outline)
{
    Text& label = Label(parent, name, text, fontSize, Color::white(), TextAnchor::MiddleCenter, anchor, position, size, true);
    auto& shadow = label.GetGameObject().AddComponent<TextShadow>();
    shadow.color = outline;
    shadow.outline = fontSize / 18.0f;
    shadow.offset = {0, -fontSize / 10.0f};
    return label;
}

engine::ui::Button& FormBuilder::Button(GameObject& parent, const std::string& name, const std::string& text,
                                        Vector2 anchor, Vector2 position, Vector2 size,
                                        const FormStyle::ButtonColors& colors, Text** label)
{
    RoundedBox& face = Box(parent, name, anchor, position, size, colors.top, colors.bottom, size.y * 0.32f);
    face.borderWidth = 6;
    face.borderColor = colors.edge;
    face.shadowOffset = {0, -12};
    face.shadowColor = Color(colors.edge.r * 0.6f, colors.edge.g * 0.6f, colors.edge.b * 0.6f, 0.9f);
    // A soft shine across the upper half.
    RoundedBox& shine = Box(face.GetGameObject(), "Shine", {0.5f, 1}, {0, -12}, {size.x - 36, size.y * 0.36f},
                            Color(1, 1, 1, 0.35f), Color(1, 1, 1, 0.05f), size.y * 0.18f);
    shine.raycastTarget = false;
    Text& caption = Title(face.GetGameObject(), "Label", text, static_cast<int>(size.y * 0.42f), {0.5f, 0.5f}, {0, 4},
                          {size.x - 24, size.y}, colors.outline);
    caption.raycastTarget = false;
    if (label) *label = &caption;
    auto& button = face.GetGameObject().AddComponent<engine::ui::Button>();
    button.targetGraphic = &face;
    button.colors.pressedColor = Color::FromBytes(200, 200, 200);
    return button;
}

engine::ui::Button& FormBuilder::CloseButton(GameObject& panel, const std::string& name)
{
    RoundedBox& face = Box(panel, name, {1, 1}, {20, 20}, {110, 110}, FormStyle::Red.top, FormStyle::Red.bottom, 55);
    face.borderWidth = 7;
    face.borderColor = Color::white();
    face.shadowOffset = {0, -8};
    Text& cross = Title(face.GetGameObject(), "Cross", "\xC3\x97", 84, {0.5f, 0.5f}, {0, 6}, {110, 110},
                        FormStyle::Red.outline);
    cross.raycastTarget = false;
    auto& button = face.GetGameObject().AddComponent<engine::ui::Button>();
    button.targetGraphic = &face;
    return button;
}

RoundedBox& FormBuilder::DimMask(GameObject& root)
{
    GameObject& go = Child(root, "Mask");
    Fill(go);
    auto& mask = go.AddComponent<RoundedBox>();
    mask.radius = 0;
    mask.color = Color(0, 0, 0, 0.9529412f);
    return mask;
}

GameObject& FormBuilder::DialogPanel(GameObject& root, Vector2 size, const std::string& title)
{
    RoundedBox& panel = Box(root, "Panel", {0.5f, 0.5f}, {0, 0}, size, FormStyle::PanelTop, FormStyle::PanelBottom, 48);
    engine::ui::RectOf(panel.GetGameObject()).SetPivot({0.5f, 0.5f});
    engine::ui::RectOf(panel.GetGameObject()).SetAnchoredPosition({0, 0});
    panel.borderWidth = 10;
    panel.borderColor = FormStyle::PanelEdge;
    panel.shadowOffset = {0, -18};
    panel.shadowColor = Color(0, 0, 0, 0.35f);
    RoundedBox& header = Box(panel.GetGameObject(), "Header", {0.5f, 1}, {0, 50}, {size.x - 120, 150},
                             FormStyle::HeaderTop, FormStyle::HeaderBottom, 40);
    header.borderWidth = 7;
    header.borderColor = Color::FromBytes(200, 90, 20);
    header.shadowOffset = {0, -10};
    Title(header.GetGameObject(), "Title", title, 68, {0.5f, 0.5f}, {0, 4}, {size.x - 160, 150});
    return panel.GetGameObject();
}

} // namespace Quindle
