// The overseer's platform beside a settlement clerk: standing on it fills its ring for a second, then its
// overseer goes out for two minutes, free the first time, later for a rewarded advert or, for players who
// have bought anything, 30 diamonds. A launch with no belt to serve is refused before anything is paid.
#pragma once

#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "engine/tween/Tween.h"
#include "game/core/EventArg.h"
#include "game/core/EventManager.h"
#include "game/world/kernel/TUnit.h"

namespace engine
{
class FillRenderer;
}

namespace Quindle
{

class Overseer;

class OverseerPlatform : public TUnit
{
public:
    static constexpr int AssetId = 20040;
    static constexpr float LaunchSeconds = 120;
    static constexpr float FillSeconds = 1;
    static constexpr int DiamondPrice = 30;
    // How long the diamonds of a paid launch fly from the player to the pad before the overseer sets out.
    static constexpr float DiamondsFlightSeconds = 0.5f;
    static constexpr const char* AdPlacement = "success_overseer_activate_R";
    static constexpr const char* HadPassAdKey = "GMData_IsOverseerHadPassAd";

    engine::Ref<engine::FillRenderer> fillpercentageRender;
    engine::Ref<Overseer> overseer;
    engine::Ref<engine::GameObject> adConObj, freeConObj, AdNormalConObj, AdChangeDiamondConObj;
    bool isPayDiamondReplace = false;

    static bool IsOverseerHadPassAd();
    static void SetIsOverseerHadPassAd(bool value);

    void ShowOverSeer();
    void SetAdProcessBarActive(bool isTrue);
    void FreshAdOrFreeCon(bool isGuide = false);
    void FreshDiamondCon(const EventArgList& args = {});
    bool IsFreeToOverseer() const;
    void StartFill();
    void EndFill();
    void OverseerStart();
    void AdSuccessStart(bool isUseDiamond);

    void OnInit(PrefabPoolManager& ppm) override;
    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;

private:
    void Activate();
    static void RecordLaunch(bool isUseDiamond);
    void SetAngle(float degrees);
    bool OverseerWaiting() const;

    engine::TimerHandle delayCreatOverseerTimer;
    engine::Tween m_fill;
    EventManager::EventDelegate m_purchase;
    bool m_adPending = false;
};

} // namespace Quindle
