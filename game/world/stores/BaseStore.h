// The base of the shop and the restaurant: where customers come in, pay and leave, the porter slots with
// their goods and posts, the cash pile and the cashier, and the payment that turns a bill into cash.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene2d/Sprite.h"
#include "engine/text/Decimal.h"
#include "engine/time/Routine.h"
#include "game/world/kernel/Building.h"
#include "game/world/kernel/CashBoxSpot.h"
#include "game/world/kernel/UnitRole.h"

namespace engine
{
class Animator;
class ParticleSystem;
} // namespace engine

namespace Quindle
{

class RandomArea;
class StoreHand;
class Treasury;

// One porter slot of a store: the goods its porter carries and where it waits. A porter's id is its slot.
struct PorterConfig
{
    std::vector<int> GoodsList;
    engine::Ref<engine::Transform> WaitPos;
};

class BaseStore : public Building, public CashBoxSpot
{
public:
    static constexpr int CashBoxAssetId = 402;
    static constexpr int DoubleRevenueEvent = 7;
    static constexpr int AutoCollectMoneyEvent = 15;

    engine::Ref<engine::Transform> CustomerEnterPoint;
    engine::Ref<engine::Transform> CustomerLeavePoint;
    std::vector<PorterConfig> PorterConfigs;
    engine::Ref<RandomArea> PayArea;
    engine::Ref<Treasury> treasury;
    engine::Ref<engine::Animator> CashierAnim;
    engine::Ref<engine::ParticleSystem> CashierEffect;
    engine::Ref<engine::Transform> CashBoxPosition;
    engine::Ref<engine::GameObject> DoubleGoldFloor;
    bool AutoCollectCash = false;
    engine::Ref<TUnit> boxOfCash;

    // The store of `world` (a level has at most one), or null; none without a world.
    static BaseStore* Of(const World* world);

    void Init(const BuildingData& data, const BuildingPoolTransform& placement) override;
    void OnUpdate(float delta) override;
    void OnDeSpawn(PrefabPoolManager& ppm) override;

    virtual void OnPorterLevelUp(int porterId, int porterLevel) { (void)porterId, (void)porterLevel; }
    virtual void OnStoreLevelUp(int storeLevel) { (void)storeLevel; }
    // The porters by slot (empty where not hired).
    virtual std::vector<StoreHand*> PorterUnits() const { return {}; }

    // A paid bill: a coin flies from `from` to the cashier and the store is paid.
    void TakeBill(engine::Vector3 from, const engine::Decimal& bill);
    // A customer's bill becomes cash: on the pile, or straight to the player while automatic collecting runs.
    void Pay(const engine::Decimal& money);
    void SetTreasuryAutoCollect(bool autoCollect);
    void PlayCashierAnim();
    void StopCashierAnim();
    // The store's own box of cash at its cash desk, out while a settlement clerk's is.
    void ShowBoxOfCash() override;
    void HideBoxOfCash() override;
    void ShowOrHideDoubleGoldFloor(bool isShow);
    engine::SpritePtr GetPorterGoodsImage(int porterId) const;
    static engine::SpritePtr GetStoreGoodsImage(const World* world, const std::vector<int>& goodsList);
    const std::vector<PorterConfig>& GetPorterConfigs() const { return PorterConfigs; }
    // The point customers pay at: a random point of the pay area.
    engine::Vector3 PayPoint() const;
    // Where paid coins fly to.
    engine::Vector3 CashierPosition() const;

    // Counts for the run report.
    int BillsPaid() const { return m_billsPaid; }
    const engine::Decimal& CashTaken() const { return m_cashTaken; }

protected:
    // The box taken by the player, or sent back: the store forgets it (the pool may hand it to another).
    void OnBoxOfCashRecycled(TUnit& box);
    // Makes the worker of a slot at its post with the slot's goods and starts it; null for a slot that does
    // not exist or a unit that cannot be made.
    StoreHand* HireWorker(int assetId, int porterId, int porterLevel);
    // The level-up of a slot: hires its worker when it has none, else gives the one it has the new level.
    template <typename W>
    void HireOrUpgrade(std::vector<RoleRef<W>>& workers, int assetId, int porterId, int porterLevel)
    {
        if (porterId < 0 || porterId >= static_cast<int>(PorterConfigs.size())) return;
        if (workers.size() < PorterConfigs.size()) workers.resize(PorterConfigs.size());
        auto& slot = workers[static_cast<std::size_t>(porterId)];
        if (W* w = slot.Get())
            w->Promote(porterLevel);
        else
            slot = dynamic_cast<W*>(HireWorker(assetId, porterId, porterLevel));
    }
    template <typename W> static std::vector<StoreHand*> Units(const std::vector<RoleRef<W>>& workers)
    {
        std::vector<StoreHand*> out;
        for (const auto& w : workers)
            out.push_back(w.Get());
        return out;
    }
    // Hires the worker of every slot the save has hired (the arrival routines do it as the store opens).
    void HireSavedWorkers();

    engine::Routine StopCashierLater();
    engine::RoutineHandle m_stopCashier;
    int m_billsPaid = 0;
    engine::Decimal m_cashTaken;
};

} // namespace Quindle
