// The guide pointers at world places.
#include "game/guides/NewUserGuideManager.h"

#include "game/core/ProxyManager.h"

namespace Quindle
{

// Keeps the world pointers in one map that the whole UINormalGuide class shares, by id, and passes
// two guided flags of NewUserGuideManager straight to the settings.
void UINormalGuide::SetGuidePointS(int id, engine::Vector3 position, bool flag)
{
    (void)flag;
    // A second call for the same id moves its pointer instead of adding another; the flag has no
    // effect.
    s_points[id] = position;
}

void UINormalGuide::RemoveGuidePointS(int id)
{
    // An id that has no pointer is passed over quietly.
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

namespace Quindle
{

namespace
{
constexpr const char* GuidedToRecruitmentKey = "GMData_IsHadGuidedToRecruitment";
constexpr const char* GuidedToOverseerKey = "GMData_IsHadGuidedToOverseer";
} // namespace

bool NewUserGuideManager::IsHadGuidedToRecruitment()
{
    // Reads false until the flag has been stored.
    return ProxyManager::Settings().GetBool(GuidedToRecruitmentKey, false);
}

void NewUserGuideManager::SetIsHadGuidedToRecruitment(bool value)
{
    ProxyManager::Settings().SetBool(GuidedToRecruitmentKey, value);
}

bool NewUserGuideManager::IsHadGuidedToOverseer()
{
    return ProxyManager::Settings().GetBool(GuidedToOverseerKey, false);
}

void NewUserGuideManager::SetIsHadGuidedToOverseer(bool value)
{
    ProxyManager::Settings().SetBool(GuidedToOverseerKey, value);
}

} // namespace Quindle
