// The new-user guide's stored flags.
#include "game/core/GuideProgress.h"

#include "game/core/ProxyManager.h"

namespace Quindle
{

namespace
{
constexpr const char* GuidedToRecruitmentKey = "GMData_IsHadGuidedToRecruitment";
constexpr const char* GuidedToOverseerKey = "GMData_IsHadGuidedToOverseer";
} // namespace

bool GuideProgress::IsHadGuidedToRecruitment()
{
    return ProxyManager::Settings().GetBool(GuidedToRecruitmentKey, false);
}

void GuideProgress::SetIsHadGuidedToRecruitment(bool value)
{
    ProxyManager::Settings().SetBool(GuidedToRecruitmentKey, value);
}

bool GuideProgress::IsHadGuidedToOverseer()
{
    return ProxyManager::Settings().GetBool(GuidedToOverseerKey, false);
}

void GuideProgress::SetIsHadGuidedToOverseer(bool value)
{
    ProxyManager::Settings().SetBool(GuidedToOverseerKey, value);
}

} // namespace Quindle
