// Outlines made of shadow copies: the mesh is handed to ModifyVertices as a flat triangle list, and each
// outline appends its copies (moved and painted in the effect colour) under the graphic's own vertices.
#pragma once

#include <vector>

#include "engine/ui/Shadow.h"

namespace engine::ui
{

// On its own it rebuilds the same triangles (an indexed mesh becomes a plain list) and adds no copy.
class ModifiedShadow : public Shadow
{
public:
    void ModifyMesh(VertexHelper& mesh) override;
    std::uint64_t ModifierKey() const override;
    virtual void ModifyVertices(std::vector<UIVertex>& verts) { (void)verts; }

protected:
    // No copy of its own; the outlines name theirs.
    void Offsets(std::vector<Vector2>& out) const override { (void)out; }
    // The copy step on [0, n), [n, 2n)... for each offset in turn: the copies end up first, in order, and the
    // graphic's own vertices last. Room for every copy is made once, before the first.
    void ApplyCopies(std::vector<UIVertex>& verts, const std::vector<Vector2>& offsets) const;
    void SetDirty() { ++m_version; }
    std::vector<Vector2> m_copyOffsets;

private:
    std::uint32_t m_version = 0;
};

// Copies on a grid of (2·halfX + 1) × (2·halfY + 1) points of the effect distance, the centre left out.
class BoxOutline : public ModifiedShadow
{
public:
    int halfSampleCountX() const { return m_halfSampleCountX; }
    int halfSampleCountY() const { return m_halfSampleCountY; }
    void SetHalfSampleCountX(int value);
    void SetHalfSampleCountY(int value);
    void ModifyVertices(std::vector<UIVertex>& verts) override;

protected:
    void Offsets(std::vector<Vector2>& out) const override;

private:
    int m_halfSampleCountX = 1;
    int m_halfSampleCountY = 1;
};

// Copies on rings: ring c (1..circleCount) lies at c / circleCount of the distance; the first has
// firstSample copies, each further ring sampleIncrement more, odd rings turned half a step.
class CircleOutline : public ModifiedShadow
{
public:
    int circleCount() const { return m_circleCount; }
    int firstSample() const { return m_firstSample; }
    int sampleIncrement() const { return m_sampleIncrement; }
    void SetCircleCount(int value);
    void SetFirstSample(int value);
    void SetSampleIncrement(int value);
    void ModifyVertices(std::vector<UIVertex>& verts) override;

protected:
    void Offsets(std::vector<Vector2>& out) const override;

private:
    int m_circleCount = 2;
    int m_firstSample = 4;
    int m_sampleIncrement = 2;
};

// The titles' outline: eight copies at the compass points of the effect distance, in the order
// (−1,−1), (−1,0), (−1,+1), (0,−1), (0,+1), (+1,−1), (+1,0), (+1,+1).
class Outline8 : public ModifiedShadow
{
public:
    void ModifyVertices(std::vector<UIVertex>& verts) override;

protected:
    void Offsets(std::vector<Vector2>& out) const override;
};

} // namespace engine::ui
