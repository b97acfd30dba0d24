// The new-user guide's stored flags.
#include "game/core/GuideProgress.h"

#include "game/core/ProxyManager.h"

namespace Quindle
{

namespace
{
// These strings are the identity of the stored values. Renaming one makes its getter fall back to
// the default, so a player's progress in that guide would seem lost.
constexpr const char* GuidedToRecruitmentKey = "GMData_IsHadGuidedToRecruitment";
constexpr const char* GuidedToOverseerKey = "GMData_IsHadGuidedToOverseer";
constexpr const char* SlapCountKey = "GMData_StartCountGuideOverseerSlapNum";
constexpr const char* SlapCountOnKey = "GMData_isStartCountGuideOverseerSlapNum";
constexpr const char* LineGuideKey = "GMData_IsCanOpenSettlementClerkGuide";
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

int GuideProgress::StartCountGuideOverseerSlapNum()
{
    return ProxyManager::Settings().GetInt(SlapCountKey, 0);
}

// The gate for the slap count. It reads false until true is stored under its key, and meanwhile
// AddSlap changes nothing: with 4 stored, it passes 5 to the setter, which drops it.
bool GuideProgress::IsStartCountGuideOverseerSlapNum()
{
    return ProxyManager::Settings().GetBool(SlapCountOnKey, false);
}

void GuideProgress::SetStartCountGuideOverseerSlapNum(int value)
{
    // The count is kept only while a step watches the slaps; nothing switches that on yet.
    if (IsStartCountGuideOverseerSlapNum()) ProxyManager::Settings().SetInt(SlapCountKey, value);
}

// Unlike the other flags this one defaults to true, so a player with nothing stored may get the
// line guide until false is written.
bool GuideProgress::IsCanOpenSettlementClerkGuide()
{
    return ProxyManager::Settings().GetBool(LineGuideKey, true);
}

void GuideProgress::SetIsCanOpenSettlementClerkGuide(bool value)
{
    ProxyManager::Settings().SetBool(LineGuideKey, value);
}

} // namespace Quindle
