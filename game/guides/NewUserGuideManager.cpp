// The guide pointers at world places.
#include "game/guides/NewUserGuideManager.h"

namespace Quindle
{

void UINormalGuide::SetGuidePointS(int id, engine::Vector3 position, bool flag)
{
    (void)flag;
    s_points[id] = position;
}

void UINormalGuide::RemoveGuidePointS(int id)
{
    s_points.erase(id);
}

void UINormalGuide::RemoveAllGuidePointS()
{
    s_points.clear();
}

bool UINormalGuide::HasGuidePoint(int id)
{
    return s_points.count(id) != 0;
}

} // namespace Quindle
