// Canvases (draw order, scaling to the reference resolution) and canvas groups (alpha, interaction).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine::ui
{

class RectTransform;

class Canvas : public Component
{
public:
    // Order among root canvases, and for nested canvases that override sorting.
    int sortingOrder = 0;
    bool overrideSorting = false;

    bool IsRootCanvas() const;
    // The canvas that decides this canvas's place in the draw order.
    const Canvas& SortingCanvas() const;
    int EffectiveSortingOrder() const { return SortingCanvas().sortingOrder; }
    float ScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float s) { m_scaleFactor = s; }
    RectTransform* GetRectTransform() const;

    // Every enabled canvas, in no particular order.
    static const std::vector<Canvas*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // What IsRootCanvas and LateUpdate learnt of the objects above and of this one's components, kept
    // while no transform takes a new parent and no component comes or goes anywhere (a level's frames
    // seldom do either): the canvas above that makes this one nested, which must still be enabled, and
    // whether a scaler stands beside this one. A disabled canvas above may be enabled again at any time,
    // so a chain with one is looked at every time.
    void LearnPlace() const;

    float m_scaleFactor = 1;
    mutable std::uint64_t m_placeHierarchy = ~std::uint64_t{0};
    mutable std::uint64_t m_placeComponents = ~std::uint64_t{0};
    mutable const Canvas* m_above = nullptr;
    mutable bool m_disabledAbove = false;
    mutable bool m_besideScaler = false;
};

// Scales a root canvas so that the reference resolution fits the screen.
class CanvasScaler : public Component
{
public:
    static constexpr Vector2 DefaultReference{1080, 1920};
    static constexpr float DefaultMatch = 0.5f;
    Vector2 referenceResolution = DefaultReference;
    // 0 matches the width, 1 the height, in between blends them (logarithmically).
    float matchWidthOrHeight = DefaultMatch;

    float ComputeScale(Vector2 screen) const
    {
        return ComputeScale(screen, referenceResolution, matchWidthOrHeight);
    }
    // The scale a canvas of that reference and match takes on a screen (layouts that plan before it is
    // built).
    static float ComputeScale(Vector2 screen, Vector2 reference, float match);
    // Applies the scale and the screen-sized box to the canvas now.
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    // The scale last worked out, and what it was worked out from.
    float m_scale = 1;
    Vector2 m_scaledScreen{-1, -1};
    Vector2 m_scaledReference{-1, -1};
    float m_scaledMatch = -1;
};

// Fades and locks a subtree: alpha multiplies, interaction and raycasts can be switched off.
class CanvasGroup : public Component
{
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float GetAlpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }

    CanvasGroup() { ++s_epoch; }
    ~CanvasGroup() override { ++s_epoch; }

    // Combined over the enclosing groups of an object.
    static float AlphaOf(const GameObject& go);
    static bool InteractableOf(const GameObject& go);
    static bool BlocksRaycastsOf(const GameObject& go);

    // Grows whenever a group is made or destroyed.
    static std::uint64_t Epoch() { return s_epoch; }

private:
    static inline std::uint64_t s_epoch = 0;
};

// The groups that enclose one object, nearest first, found again only after a transform anywhere took a
// new parent or a group was made or destroyed: a control asks every frame, and its parents rarely change.
// The groups' own settings and activity are read as they are at each question.
class CanvasGroupChain
{
public:
    bool Interactable(const GameObject& go);

private:
    const std::vector<CanvasGroup*>& Groups(const GameObject& go);

    std::vector<CanvasGroup*> m_groups;
    std::uint64_t m_hierarchyEpoch = ~0ull;
    std::uint64_t m_groupEpoch = ~0ull;
};

} // namespace engine::ui
