// The cash pile at a sales point (a settlement's counter, a store's desk, a making part's exit): every sale
// adds its price, the pile shows coins in layers and a floating amount, and the player's character walking
// into it takes the whole amount. While automatic collecting runs, a marker stands in its place and sales
// go to the wallet at once. The amount lives in one slot of the building's saved record.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/text/Decimal.h"
#include "engine/time/Routine.h"
#include "game/economy/ItemProxy.h"

namespace engine
{
class FaceCamera;
class TextRenderer2D;
} // namespace engine

namespace Quindle
{

class AutoCollectCash;
class Building;
class Coin;
struct BuildingData;

class Treasury : public engine::Component, public engine::TriggerListener
{
public:
    static constexpr int CDms = 500;
    static constexpr int coinAssetId = 1;
    static constexpr int GoldCoinAssetId = 220011;
    static constexpr int AutoCollectMarkerAssetId = 21018;
    static constexpr int MarkerEffectAssetId = 12005;
    static constexpr int CollectEffectAssetId = 12006;
    // The cash label that floats up from the automatic collector.
    static constexpr int FloatingCashAssetId = 22002;
    static constexpr int CollectSoundId = 2008;
    static constexpr int SalesPerAnalyticsPair = 72;
    static constexpr int CoinsPerRound = 25;

    engine::Ref<engine::Transform> storagePoint;
    engine::Ref<engine::Transform> clerkPoint;
    engine::Ref<engine::Transform> bubbleImage;
    engine::Ref<engine::TextRenderer2D> cashText;
    engine::Ref<engine::FaceCamera> lookAtCamera;
    CoinTransferType coinTransferType = CoinTransferType::SettlementClerk;
    bool insideStore = false;
    int MaxShownCashes = 450;
    engine::Vector2 restoreArea{3, 5};

    bool isBossInsideTreasury = false;
    int AddCoinCounter = 0;
    std::int64_t startTimeStamp = 0;

    // Binds the pile to slot `index` of its building's record and shows its coins.
    void Init(Building& owner, int index);
    void AddCoin(const engine::Decimal& coin);
    void AutoCollectCash();
    void ShowOrHideAutoCollectCashObj(bool isshow);
    void PlayLineAutoCollectEffect(int priceValue);
    engine::Vector3 GetCoinPosition(int index) const;
    static int HeightIndex(int count, int layerSize = 15);
    void SetCashText();

    // The pile's amount (the saved truth) and what is shown.
    engine::Decimal Amount() const;
    const engine::Decimal& FloatCoin() const { return floatCoin; }
    int ShownCoins() const { return static_cast<int>(coins.size()); }
    // What the player took from this pile since it was made (shown in the run report).
    const engine::Decimal& CollectedTotal() const { return collectedTotal; }
    bool HasMarker() const { return static_cast<bool>(m_AutoCollectCash); }
    // The last sale the pile took (its price and what the pile gained), and the last one under double revenue
    // (shown in the run report).
    struct Sale
    {
        engine::Decimal price, paid;
        bool taken = false;
    };
    const Sale& LastSale() const { return m_lastSale; }
    const Sale& LastDoubledSale() const { return m_lastDoubledSale; }
    int Index() const { return index; }

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    BuildingData* Record() const;
    void PlaceLabel();
    void CreatCoinShow(const engine::Decimal& amount);
    void CreateACoin();
    engine::Routine CreateCoinsDelay(int count);
    engine::Routine CollectCoins(std::vector<engine::Ref<Coin>> snapshot);
    void CollectEffect();
    void collectCash();
    void StopDelayedCreation();
    bool IsBoss(engine::Collider& other) const;

    engine::Ref<Building> m_owner;
    int index = 0;
    engine::Decimal floatCoin;
    engine::Decimal collectedTotal;
    std::vector<engine::Ref<Coin>> coins;
    engine::Ref<Quindle::AutoCollectCash> m_AutoCollectCash;
    engine::RoutineHandle m_delayedCreation;
    Sale m_lastSale, m_lastDoubledSale;
};

// A making part's delivery point: contacts go to the part, and the player's arrival grows the cash marker.
class GearSettlementPart;
class Porter;

class TreasuryTrigger : public engine::Component, public engine::TriggerListener
{
public:
    engine::Ref<Treasury> treasury;
    engine::Ref<GearSettlementPart> gearSettlementPart;
    engine::Ref<engine::Transform> PieceMoneyTrasf;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace Quindle
