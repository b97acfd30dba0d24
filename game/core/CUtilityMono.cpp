// Identity poses, destroys, axis sorts and the inside-the-area test.
#include "game/core/CUtilityMono.h"

#include <cmath>
#include <limits>

#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"

namespace Quindle::CUtility
{

void Mono::SetIdentity(engine::Transform& trans)
{
    trans.SetLocalPosition(engine::Vector3::zero());
    trans.SetLocalRotation(engine::Quaternion::identity());
    trans.SetLocalScale(engine::Vector3::one());
}

void Mono::Destroy(engine::GameObject* go)
{
    // The engine:: prefix matters: without it the name would find this class's own Destroy and
    // call itself forever.
    if (go) engine::Destroy(go);
}

// Descending order swaps the operands instead of negating the result, so equal keys give false
// both ways, as std::sort requires of its comparison.
bool Mono::Before(engine::Vector3 a, engine::Vector3 b, int axis, bool ascending)
{
    if (axis < 0 || axis > 2) return false;
    const auto on = [axis](engine::Vector3 v) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
    const float d = ascending ? on(a) - on(b) : on(b) - on(a);
    return d < 0;
}

void Mono::SortVector3(std::vector<engine::Vector3>& collect, int axis, bool ascending)
{
    std::sort(collect.begin(), collect.end(),
              [axis, ascending](engine::Vector3 a, engine::Vector3 b)
              { return Before(a, b, axis, ascending); });
}

bool UGUITools::UIInScreen(const engine::ui::RectTransform& target, engine::Rect area,
                           const engine::Transform& root, engine::Vector2& offset)
{
    // The bounds start inverted so that the first corner replaces them all. Taking the extremes of
    // the corners in root's space also covers a rotated target, by its enclosing box.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const engine::Vector3& corner : target.GetWorldCorners())
    {
        const engine::Vector3 p = root.InverseTransformPoint(corner);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    const auto shift = [](float min, float max, float low, float high)
    {
        // The low edge is tested first, so a target that sticks out on both sides is lined up with
        // it. With area.x -100 and width 200, a left edge at -120 gives +20, and a right edge at
        // 130 alone gives -30.
        if (low > min) return std::fabs(min - low);
        if (max > high) return -std::fabs(max - high);
        return 0.0f;
    };
    offset = {shift(minX, maxX, area.x, area.width / 2), shift(minY, maxY, area.y, area.height / 2)};
    // Compares the squared length, so a shift shorter than 0.00001 still counts as inside.
    return offset.x * offset.x + offset.y * offset.y < 1e-10f;
}

} // namespace Quindle::CUtility
