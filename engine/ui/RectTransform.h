// UI layout box: anchors in the parent's rectangle, pivot, anchored position and size delta.
#pragma once

#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"

namespace engine::ui
{

class RectTransform : public Transform
{
public:
    Vector2 GetAnchorMin() const { return m_anchorMin; }
    Vector2 GetAnchorMax() const { return m_anchorMax; }
    Vector2 GetPivot() const { return m_pivot; }
    Vector2 GetAnchoredPosition() const { return m_anchoredPosition; }
    Vector2 GetSizeDelta() const { return m_sizeDelta; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    // Keeps the anchored position, moves the box around the new pivot.
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Distance of the lower-left and upper-right corners from their anchors.
    Vector2 GetOffsetMin() const;
    Vector2 GetOffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Sets the size along one axis (0 = horizontal, 1 = vertical) from the anchors' span.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Fills the parent completely.
    void Stretch();

    // The box in local space, relative to the pivot.
    Rect GetRect() const;
    Vector2 GetSize() const { return GetRect().size(); }
    // Corners in world space (screen pixels for overlay canvases): bottom left, top left, top right, bottom
    // right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    // Whether a screen point lies inside the box.
    bool ContainsScreenPoint(Vector2 screen) const;
    Vector2 ScreenToLocal(Vector2 screen) const;

    // The rectangle of the parent that anchors refer to (the parent's box, or the screen at the root).
    Rect ParentRect() const;
    // Counts changes of the box (size or anchors), so layouts and graphics can rebuild when it moves.
    std::uint32_t LayoutVersion() const { return m_layoutVersion; }

protected:
    void OnTransformChanged() override;
    void OnParentChanged() override;
    void OnCreated() override { ApplyAnchoredPosition(); }

private:
    Vector2 AnchorReference() const;
    void ApplyAnchoredPosition();
    void BoxChanged();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100, 100};
    std::uint32_t m_layoutVersion = 0;
    bool m_applying = false;
    // The box is asked for many times a frame and changes rarely: kept until the layout version or the
    // screen (which a root box follows) changes.
    mutable Rect m_cachedRect;
    mutable std::uint32_t m_cachedVersion = 0;
    mutable int m_cachedScreenW = -1, m_cachedScreenH = -1;
};

} // namespace engine::ui
