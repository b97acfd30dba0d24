// The underline's one quad, added after the label's glyph quads.
#include "game/ui/widgets/Underline.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/ILayoutElement.h"

namespace Pombrel::Game::UI
{

void Underline::Awake()
{
    engine::ui::Text* label = GetGameObject().GetComponent<engine::ui::Text>();
    // Nothing to underline without a label and its font.
    if (!label || label->font.empty())
    {
        engine::Destroy(this);
        return;
    }
    text = label;
}

std::uint64_t Underline::ModifierKey() const
{
    std::uint64_t k = engine::ui::HashCombine(0x554Eull, LineOffset);
    k = engine::ui::HashCombine(engine::ui::HashCombine(k, LineThickness), UnderlineColor.r);
    k = engine::ui::HashCombine(engine::ui::HashCombine(k, UnderlineColor.g), UnderlineColor.b);
    return engine::ui::HashCombine(k, UnderlineColor.a);
}

engine::Vector2 Underline::GetUnderlineCharUV() const
{
    const engine::ui::Text* label = text.Get();
    engine::ui::GlyphAtlas* atlas = label ? label->MeshAtlas() : nullptr;
    const engine::ui::GlyphAtlas::Glyph* glyph = atlas ? &atlas->Get(U'*') : nullptr;
    if (!glyph || !glyph->valid)
    {
        engine::Log::Warning("GetCharacterInfo failed");
        return {0, 0};
    }
    return {glyph->uv.x + glyph->uv.width * 0.5f, glyph->uv.y + glyph->uv.height * 0.5f};
}

void Underline::ModifyMesh(engine::ui::VertexHelper& mesh)
{
    if (!IsActiveAndEnabled() || mesh.CurrentVertCount() < 3) return;
    mesh.GetUIVertexStream(verts);
    // Six stream vertices a character: top left, top right, bottom right, bottom right, bottom left, top
    // left. The line runs from the first one's bottom-left corner to the last one's bottom-right.
    if (verts.size() < 6) return;
    const engine::ui::UIVertex& first = verts[4];
    const engine::ui::UIVertex& last = verts[verts.size() - 4];
    const float x1 = first.position.x, x2 = last.position.x;
    const float y = (first.position.y + last.position.y) / 2 - LineOffset;
    const engine::Color color = engine::render::Color32::From(UnderlineColor).ToColor();
    const engine::Vector2 uv = GetUnderlineCharUV();
    const int a = mesh.AddVert({x1, y}, color, uv);
    const int b = mesh.AddVert({x2, y}, color, uv);
    const int c = mesh.AddVert({x2, y - LineThickness}, color, uv);
    const int d = mesh.AddVert({x1, y - LineThickness}, color, uv);
    mesh.AddTriangle(a, b, c);
    mesh.AddTriangle(c, d, a);
}

} // namespace Pombrel::Game::UI
