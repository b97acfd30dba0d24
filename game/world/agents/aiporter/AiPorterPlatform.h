// The pad of one hireable AI porter: its porter stands on it until hired, then the pad offers the porter's
// next purchase (hire, a push cart, shoes), paid in cash on the price floor beside it, or by a rewarded
// advert (or diamonds, for buyers) by standing on the pad while its ring fills.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/TimerService.h"
#include "game/core/EventArg.h"
#include "game/world/kernel/TUnit.h"
#include "game/world/pads/UnlockItemObject.h"

namespace engine
{
class Collider;
class FillRenderer;
class TextRenderer2D;
} // namespace engine

namespace Quindle
{

class AIPorter;

class AiPorterPlatformPriceFloor : public UnlockItemObject
{
public:
    std::function<void()> ActionSuccess;
    int aiPorterId = 0;

    void InitPlatformPriceFloor(int id, std::function<void()> actionSuccess, std::int64_t price,
                                std::int64_t paid);
    void CheckEnough() override;
    void SaveData() override;
};

class AiPorterPlatform : public TUnit
{
public:
    static constexpr int PorterAssetId = 24160;
    static constexpr float FillSeconds = 1;
    static constexpr float NextOfferDelay = 1;
    // How long the diamonds of a purchase fly from the player to the pad before the pad shows the hire.
    static constexpr float DiamondsFlightSeconds = 0.5f;

    int AiPorterPlatformId = 0;
    engine::Ref<engine::FillRenderer> fillpercentageRender;
    engine::Ref<AIPorter> AiPorter;
    engine::Ref<AiPorterPlatformPriceFloor> aiPorterPlatformPriceFloor;
    engine::Ref<engine::GameObject> AdConObj, PriceConObj, CapacityConObj, ShoesConObj, AdNormalConObj,
        AdChangeDiamondConObj;
    engine::Ref<engine::Collider> padCollider;
    engine::Ref<engine::Transform> AiPorterTransf;
    std::vector<engine::Ref<engine::TextRenderer2D>> TextMeshName;
    engine::Ref<engine::TextRenderer2D> DiamondTxt;
    bool isMakeDealSuccessRecord = false;
    bool isPayDiamondReplace = false;
    int payDiamondNum = 0;

    void AiPorterPlatformInit(int id);
    void FreshView();
    void FreshPriceCon(std::int64_t price);
    void FreshPlatformCon();
    void FreshDiamondCon();
    void ShowAiPorter();
    void StartADFill();
    // A hire bought: recorded (the step, its analytics, the guide) and then shown on the pad.
    void MakeDeal(int lockType);
    void SetFillZero();
    void SetAdProcessBarActive(bool isTrue);

    void OnSpawn(PrefabPoolManager& ppm) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;
    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;

private:
    void OnPurchaseSuccess(const EventArgList& args);
    void FillDone();
    void RecordDeal(int lockType);
    void ShowDeal();
    engine::TimerHandle m_showTimer, m_refreshTimer, m_dealTimer;
    engine::Tween m_fill;
    bool m_listening = false;
};

} // namespace Quindle
