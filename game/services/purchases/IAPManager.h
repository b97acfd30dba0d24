// The only way the game sells for real money: the fourteen store products, the purchase flow, the payment
// reports and the grants. A confirmed transaction is granted once, however often the store delivers it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/core/MonoSingleton.h"
#include "game/services/analytics/TransferTypes.h"
#include "game/services/purchases/ProductGrants.h"
#include "sdk/purchases/PurchasesSdk.h"

namespace Quindle
{

// The store dialog's opening data: why it was opened (diamonds or tickets) and from where.
struct IAPStoreUIData
{
    bool IsComeForm = true;
    StoreSourceType _StoreSourceType = StoreSourceType::None;
    static IAPStoreUIData Create(bool isComeForm, StoreSourceType storeSourceType)
    {
        return IAPStoreUIData{isComeForm, storeSourceType};
    }
};

class IAPManager : public MonoSingleton<IAPManager>, public sdk::purchases::IStoreListener
{
public:
    static constexpr const char* kProductIDNoADs = "factory.no.ads";
    static constexpr const char* kProductIDNoAds_Overseeer = "factory.no.ads.overseer";
    static constexpr const char* kProductIDVip = "factory.vip.pack";
    static constexpr const char* kProductIDDiamond100 = "factory.gem.pack.a.2";
    static constexpr const char* kProductIDDiamond500 = "factory.gem.pack.b.2";
    static constexpr const char* kProductIDDiamond2000 = "factory.gem.pack.c.2";
    static constexpr const char* kProductIDDiamond5000 = "factory.gem.pack.d.2";
    static constexpr const char* kProductIDDiamond10000 = "factory.gem.pack.f.2";
    static constexpr const char* kProductIDMegaOverseeer = "factory.permanent.overseer2";
    static constexpr const char* kProductIDOverseerRepruchase = "factory.super.overeer.pack";
    static constexpr const char* kProductNewUserGift = "factory.welcome.gift";
    static constexpr const char* kProductIDVideoTicket10 = "factory.ad.ticket.10";
    static constexpr const char* kProductIDVideoTicket50 = "factory.ad.ticket.50";
    static constexpr const char* kProductIDVideoTicket100 = "factory.ad.ticket.100";
    // Where the granted transaction ids are kept, in the same store as what they granted.
    static constexpr const char* kGrantedKey = "IAP_GRANTED_TRANSACTIONS";

    struct CatalogueEntry
    {
        const char* id;
        sdk::purchases::ProductType type;
        float successPrice;
        float failurePrice;
        int source; // -1: the source number is left as it is
    };
    static const std::vector<CatalogueEntry>& Catalogue();
    static const CatalogueEntry* Find(const std::string& productId);
    // What the player buys, in the player's language ("500 Diamonds"); the id itself for one not on sale.
    static std::string ProductTitle(const std::string& productId);

    // Purchase sources, one per process.
    static inline int vip_source_type = 0;
    static inline StoreSourceType IAPStoreSourceType = StoreSourceType::None;
    static inline int source_cb_sequence_id = 0;
    static int source_type_final() { return vip_source_type + 100 * static_cast<int>(IAPStoreSourceType); }
    static bool HasRepurchaseOverseer();

    bool fromGuide = false;
    int NewUserGiftSource = 0;
    bool IsFromVipGuide = false;

    // What a purchase gives; until it is set, a delivered purchase is left with the store (to come again).
    void SetGrants(ProductGrants* grants) { m_grants = grants; }
    void Initilize();
    void InitializePurchasing();
    bool IsInitialized() const { return m_controller != nullptr; }
    void BuyProductID(const std::string& productId);
    void BuyNoAds(bool guide);
    void BuyOverseeer();
    void BuyNoAds_Overseeer();
    void BuyVIP(bool fromVipGuide);
    void BuyOverseeerRepurchase();
    void BuyNewUserGift(int source);
    void BuyConsumable() {}
    void BuySubscription() {}
    void RestorePurchases();

    // sdk::purchases::IStoreListener
    void OnInitialized(sdk::purchases::IStoreController& controller) override;
    void OnInitializeFailed(sdk::purchases::InitializationFailureReason reason) override;
    sdk::purchases::PurchaseProcessingResult ProcessPurchase(const sdk::purchases::Product& product) override;
    void OnPurchaseFailed(const sdk::purchases::Product& product,
                          sdk::purchases::PurchaseFailureReason reason) override;

    // For the run report.
    int Granted() const { return m_granted; }
    int DuplicatesRefused() const { return m_duplicates; }
    // Purchases of products outside the catalogue, left with the store ungranted.
    int SetAside() const { return m_setAside; }

protected:
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void PurchaseResult(const std::string& id);
    void ReportPayment(const sdk::purchases::Product& product);
    void CloseLoadingAtEndOfFrame() { m_closeLoading = true; }
    std::set<std::string> GrantedTransactions() const;
    void RememberGranted(const std::string& transactionId);

    sdk::purchases::IStoreController* m_controller = nullptr;
    ProductGrants* m_grants = nullptr;
    bool m_initializing = false;
    bool m_closeLoading = false;
    int m_granted = 0;
    int m_duplicates = 0;
    int m_setAside = 0;
};

} // namespace Quindle
