// A marked patch of floor with a price label: standing on it drains the player's cash into it in small
// instalments until the price is paid; then it unlocks what it guards. The base of price floors, the lift's
// spot and the porter-platform spots.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "game/economy/ItemProxy.h"
#include "game/world/kernel/TUnit.h"

namespace engine
{
class FillRenderer;
class Material;
class Transform;
} // namespace engine

namespace Quindle
{

class Boss;
class ItemCountUI;

class UnlockItemObject : public TUnit
{
public:
    static constexpr int CDms = 200;
    static constexpr int InstalmentSoundId = 2005;
    static constexpr int CashLandEffectAssetId = 12002;
    static constexpr int BoxOfCashAssetId = 402;

    engine::Ref<ItemCountUI> countUI;
    engine::Ref<engine::Transform> placePoint;
    bool showCash = false;
    // Whole cash; the upper floors' prices pass 32 bits.
    std::int64_t price = 0;
    std::int64_t paid = 0;
    std::int64_t paying = 0;
    bool isEnough = false;
    engine::Tween tweener;
    bool canPlaceItem = false;
    bool canConsume = false;
    engine::Ref<engine::FillRenderer> RenderFillpercentage;

    void Init(std::int64_t price, std::int64_t paid);
    virtual void CheckEnough();
    virtual void SaveData() {}
    virtual std::int64_t GetPrice() const { return price - paid; }
    std::int64_t InitPrice() const { return price; }
    void SetFillMat();
    float FillAngle() const;
    void ReduceResource(Boss& boss);
    void CreateABoxOfCash();
    // The instalment the routine pays next: `cash` available, `remain` the fractions carried so far.
    static std::int64_t NextInstalment(std::int64_t price, std::int64_t paid, double cash, float& remain);
    bool IsPaying() const { return m_consume.IsRunning(); }

    void TriggerEnter(engine::Collider& other) override;
    void TriggerExit(engine::Collider& other) override;
    void TriggerStay(engine::Collider& other) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;

protected:
    // Whether the other volume is the player's character.
    static Boss* CharacterOf(engine::Collider& other);
    // The coin-transfer source the analytics record names when the spot is paid.
    virtual CoinTransferType PaidSource() const { return CoinTransferType::UnLockBuilding; }
    engine::Routine Consume();
    void ScaleLabel(float to);

private:
    engine::RoutineHandle m_consume;
};

} // namespace Quindle
