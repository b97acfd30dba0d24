// Base of everything the UI draws: colour, raycast target, the mesh it builds and the hooks that change it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"

namespace engine::render
{
class RenderBackend;
class Texture;
} // namespace engine::render

namespace engine::ui
{

class RectTransform;
class Canvas;

struct UIVertex
{
    Vector2 position; // local space of the graphic's box
    Color color;
    Vector2 uv;
};

// The mesh a graphic builds before modifiers (outlines, gradients) run over it.
class VertexHelper
{
public:
    void Clear()
    {
        vertices.clear();
        indices.clear();
    }
    int AddVert(Vector2 p, Color c, Vector2 uv)
    {
        vertices.push_back({p, c, uv});
        return static_cast<int>(vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c)
    {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    // Corners bottom left, top left, top right, bottom right.
    void AddQuad(const Rect& r, Color c, const Rect& uv);
    int CurrentVertCount() const { return static_cast<int>(vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(indices.size()); }
    // The mesh as a plain triangle list (three vertices per triangle, shared corners repeated), for
    // effects that work on vertex copies; and back.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    std::vector<UIVertex> vertices;
    std::vector<int> indices;
};

// A component that rewrites the mesh of the graphic on its object (outlines, shadows, gradients).
class IMeshModifier
{
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
    // A key of every setting the change depends on, so an unchanged mesh is not rebuilt; 0 when the
    // modifier cannot tell (the mesh is then built on every draw).
    virtual std::uint64_t ModifierKey() const { return 0; }
};

// Where a graphic is being drawn: the combined alpha of its canvas groups, the screen height for flipping.
struct DrawContext
{
    float alpha = 1;
    int screenHeight = 0;
    // The graphic's local-to-screen mapping when the caller worked it out already (the UI system does
    // while walking the hierarchy): screen point = origin + axisX * x + axisY * y.
    bool hasWorld = false;
    Vector3 worldOrigin, worldAxisX, worldAxisY;
};

class Graphic : public Component
{
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Shrinks (positive) or grows the box used for raycasts: left, bottom, right, top.
    Vector4 raycastPadding;
    // What the graphic draws with; none is the plain UI look. A material named GrayMaterialName draws it in
    // grey: its colours and its texture's pixels turned to their brightness.
    MaterialPtr material;
    static constexpr const char* GrayMaterialName = "UI/Gray";
    bool DrawsGray() const { return material && material->name == GrayMaterialName; }

    // Accessors in the shape the tween shortcuts (colour and fade tweens) expect.
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    float GetAlpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;

    virtual void PopulateMesh(VertexHelper& mesh) const;
    virtual const render::Texture* MainTexture() const { return nullptr; }
    // Meshes are built afresh on every draw, so a change of colour, sprite or effect settings needs no
    // marking; kept for effects that announce their changes.
    void SetVerticesDirty() {}
    // Builds the mesh, lets modifiers change it and draws it.
    virtual void Draw(render::RenderBackend& backend, const DrawContext& context);
    // The building part of Draw: the mesh made and modified again when what it is made from changed.
    void BuildMesh();
    // What a graphic does for a frame before any graphic is drawn; nothing for most. A text drawn as a mesh
    // puts its new glyphs on its page then, so that the page takes a frame's new glyphs at once rather than
    // changing under the texts already drawn from it.
    virtual void PrepareToDraw() {}
    // Whether a screen point hits this graphic (its box by default).
    virtual bool Raycast(Vector2 screen) const;
    // Whether the graphic paints every pixel of its box with an opaque colour, before its tint and its
    // groups' alpha: what lies under such a box cannot be seen.
    virtual bool FillsBoxOpaquely() const { return false; }

    // Colour tint animation of selectables.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale);
    // Fades the graphic in or out (toggle marks), apart from the colour tint.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // The tint with the fade applied: what multiplies the mesh colours when drawn.
    Color TintColor() const { return {m_tint.r, m_tint.g, m_tint.b, m_tint.a * m_fade}; }
    void SetTint(Color tint) { m_tint = tint; }
    float FadeAlpha() const { return m_fade; }

protected:
    // A key of everything PopulateMesh reads, when the graphic can tell; 0 builds the mesh on every draw.
    // With a key the mesh (and what the modifiers made of it) is kept until the key changes.
    virtual std::uint64_t MeshKey() const { return 0; }
    // The draw order holds graphics by pointer: it is rebuilt once one comes or goes.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Screen pixels (y down) of a local point, for the backends.
    Vector2 ToFrame(Vector2 local, int screenHeight) const;
    Vector2 ToFrame(Vector2 local, const DrawContext& context) const;
    void DrawMesh(render::RenderBackend& backend, const VertexHelper& mesh, const render::Texture* texture,
                  const DrawContext& context) const;

private:
    // MeshKey joined with the keys of the active mesh modifiers; 0 when one of them cannot tell.
    std::uint64_t FullMeshKey() const;

    Color m_tint = Color::white();
    Color m_tintFrom = Color::white();
    Color m_tintTo = Color::white();
    float m_tintElapsed = 0;
    float m_tintDuration = 0;
    bool m_tintRealTime = false;
    float m_fade = 1;
    float m_fadeFrom = 1;
    float m_fadeTo = 1;
    float m_fadeElapsed = 0;
    float m_fadeDuration = 0;
    bool m_fadeRealTime = false;
    mutable RectTransform* m_rect = nullptr;
    mutable bool m_rectLooked = false;
    mutable VertexHelper m_mesh;
    std::uint64_t m_meshKey = 0;
    mutable std::vector<render::Vertex> m_frameVertices;
};

} // namespace engine::ui
