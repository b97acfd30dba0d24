// The purchase manager.
#include "game/services/purchases/IAPManager.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/formats/Json.h"
#include "engine/storage/Preferences.h"
#include "framework/ui/UIManager.h"
#include "game/core/Constant.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/EventManager.h"
#include "game/core/GameEntry.h"
#include "game/core/LocalDateTime.h"
#include "game/core/ProxyManager.h"
#include "game/services/ABTestManager.h"
#include "game/services/PlayerAccount.h"
#include "game/services/ServiceHub.h"
#include "game/services/ServiceText.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/analytics/MilestoneEvents.h"
#include "game/services/analytics/TLogHelper.h"
#include "game/services/sdk/Ivrel.h"
#include "game/ui/UIComponentExtend.h"
#include "sdk/bridge/HostActivity.h"

namespace Quindle
{

using sdk::purchases::Product;
using sdk::purchases::ProductType;
using sdk::purchases::PurchaseProcessingResult;

namespace
{
constexpr TextId kPurchaseDone{186};
constexpr TextId kPurchaseFailed{187};
// Enough to recognise any delivery a store repeats; older ids are long finished at the store.
constexpr std::size_t kGrantedKept = 256;

std::string LevelText()
{
    return std::to_string(PlayerAccount::Get().Level());
}

void OpenLoading()
{
    if (framework::UIManager* ui = GameEntry::UI())
        UIComponentExtend::OpenUIForm(*ui, UIFormType::LoadingUI, {}, true);
}
} // namespace

const std::vector<IAPManager::CatalogueEntry>& IAPManager::Catalogue()
{
    static const std::vector<CatalogueEntry> catalogue = {
        {kProductIDNoADs, ProductType::NonConsumable, 4.99f, 4.99f, 1},
        {kProductIDNoAds_Overseeer, ProductType::NonConsumable, 9.99f, 9.99f, 3},
        {kProductIDVip, ProductType::NonConsumable, 9.99f, 11.99f, 10},
        {kProductIDDiamond100, ProductType::Consumable, 0.99f, 0.99f, 5},
        {kProductIDDiamond500, ProductType::Consumable, 3.99f, 3.99f, 6},
        {kProductIDDiamond2000, ProductType::Consumable, 12.99f, 12.99f, 7},
        {kProductIDDiamond5000, ProductType::Consumable, 21.99f, 21.99f, 8},
        {kProductIDDiamond10000, ProductType::Consumable, 39.99f, 39.99f, 9},
        {kProductIDMegaOverseeer, ProductType::Consumable, 8.99f, 8.99f, 2},
        {kProductIDOverseerRepruchase, ProductType::NonConsumable, 19.99f, 19.99f, 11},
        {kProductNewUserGift, ProductType::NonConsumable, 5.99f, 5.99f, -1},
        {kProductIDVideoTicket10, ProductType::Consumable, 1.99f, 1.99f, 16},
        {kProductIDVideoTicket50, ProductType::Consumable, 8.99f, 8.99f, 17},
        {kProductIDVideoTicket100, ProductType::Consumable, 15.99f, 15.99f, 18},
    };
    return catalogue;
}

const IAPManager::CatalogueEntry* IAPManager::Find(const std::string& productId)
{
    for (const CatalogueEntry& e : Catalogue())
        if (productId == e.id) return &e;
    return nullptr;
}

std::string IAPManager::ProductTitle(const std::string& productId)
{
    const auto amount = [](int textId, int count)
    {
        std::string text = ServiceText::Get(textId);
        const auto mark = text.find("{0}");
        return mark == std::string::npos ? std::to_string(count) + " " + text
                                         : text.replace(mark, 3, std::to_string(count));
    };
    static const std::vector<std::pair<const char*, std::pair<int, int>>> titles = {
        {kProductIDNoADs, {ServiceTextIds::NoAds, 0}},
        {kProductIDNoAds_Overseeer, {ServiceTextIds::NoAdsAndOverseer, 0}},
        {kProductIDVip, {ServiceTextIds::Vip, 0}},
        {kProductIDDiamond100, {ServiceTextIds::DiamondsAmount, 100}},
        {kProductIDDiamond500, {ServiceTextIds::DiamondsAmount, 500}},
        {kProductIDDiamond2000, {ServiceTextIds::DiamondsAmount, 2000}},
        {kProductIDDiamond5000, {ServiceTextIds::DiamondsAmount, 5000}},
        {kProductIDDiamond10000, {ServiceTextIds::DiamondsAmount, 10000}},
        {kProductIDMegaOverseeer, {ServiceTextIds::MegaOverseer, 0}},
        {kProductIDOverseerRepruchase, {56700, 0}},
        {kProductNewUserGift, {ServiceTextIds::WelcomeGift, 0}},
        {kProductIDVideoTicket10, {ServiceTextIds::VideoTicketsAmount, 10}},
        {kProductIDVideoTicket50, {ServiceTextIds::VideoTicketsAmount, 50}},
        {kProductIDVideoTicket100, {ServiceTextIds::VideoTicketsAmount, 100}},
    };
    for (const auto& [id, title] : titles)
        if (productId == id)
            return title.second > 0 ? amount(title.first, title.second) : ServiceText::Get(title.first);
    return productId;
}

bool IAPManager::HasRepurchaseOverseer()
{
    return engine::Preferences::GetInt(Constant::Setting::HasRepurchaseOverseer, 0) == 1;
}

void IAPManager::Initilize()
{
    if (!m_controller) InitializePurchasing();
}

void IAPManager::InitializePurchasing()
{
    if (IsInitialized() || m_initializing) return;
    sdk::purchases::IPurchasesSdk* store = ServiceHub::Purchases();
    if (!store)
    {
        engine::Log::Warning("no purchases service: purchases are unavailable");
        return;
    }
    std::vector<sdk::purchases::ProductDefinition> products;
    for (const CatalogueEntry& e : Catalogue())
        products.push_back({e.id, e.type});
    m_initializing = true;
    store->Initialize(*this, std::move(products));
}

void IAPManager::OnDestroy()
{
    if (sdk::purchases::IPurchasesSdk* store = ServiceHub::Purchases()) store->Detach(*this);
    m_controller = nullptr;
}

void IAPManager::OnInitialized(sdk::purchases::IStoreController& controller)
{
    engine::Log::Info("OnInitialized: PASS");
    m_initializing = false;
    m_controller = &controller;
}

void IAPManager::OnInitializeFailed(sdk::purchases::InitializationFailureReason reason)
{
    m_initializing = false;
    engine::Log::Warning(std::string("OnInitializeFailed InitializationFailureReason:") + ToString(reason));
}

void IAPManager::BuyProductID(const std::string& productId)
{
    if (!IsInitialized())
    {
        ServiceText::Toast(kPurchaseFailed);
        engine::Log::Warning("BuyProductID FAIL. Not initialized.");
        return;
    }
    const Product* product = m_controller->WithID(productId);
    if (!product || !product->availableToPurchase)
    {
        ServiceText::Toast(kPurchaseFailed);
        engine::Log::Warning(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available "
            "for purchase");
        return;
    }
    engine::Log::Info("Purchasing product asychronously: '" + product->definition.id + "'");
    if (sdk::bridge::IHostActivity* host = ServiceHub::Host())
        host->runOnUiThread([host, productId] { host->querySkuDetailsAndSave(productId); });
    OpenLoading();
    m_controller->InitiatePurchase(productId);
}

void IAPManager::BuyNoAds(bool guide)
{
    BuyProductID(kProductIDNoADs);
    fromGuide = guide;
}
void IAPManager::BuyOverseeer()
{
    BuyProductID(kProductIDMegaOverseeer);
}
void IAPManager::BuyNoAds_Overseeer()
{
    BuyProductID(kProductIDNoAds_Overseeer);
}
void IAPManager::BuyVIP(bool fromVipGuide)
{
    IsFromVipGuide = fromVipGuide;
    BuyProductID(kProductIDVip);
}
void IAPManager::BuyOverseeerRepurchase()
{
    BuyProductID(kProductIDOverseerRepruchase);
}
void IAPManager::BuyNewUserGift(int source)
{
    NewUserGiftSource = source;
    BuyProductID(kProductNewUserGift);
}

void IAPManager::RestorePurchases()
{
    if (!IsInitialized())
    {
        engine::Log::Info("RestorePurchases FAIL. Not initialized.");
        return;
    }
    // Purchases the store still holds unfinished come back by themselves at every start; the finished ones
    // of non-consumables (VIP, no adverts) come back on request, for a player whose reinstall lost them.
    // The granted-transaction record keeps one that is still known from being granted twice.
    const int restored = m_controller->RestoreTransactions();
    engine::Log::Info("RestorePurchases continuing: " + std::to_string(restored) +
                      " purchases of the store to restore.");
}

void IAPManager::LateUpdate()
{
    if (!m_closeLoading) return;
    m_closeLoading = false;
    if (framework::UIManager* ui = GameEntry::UI())
        UIComponentExtend::CloseUIForm(*ui, UIFormType::LoadingUI);
}

std::set<std::string> IAPManager::GrantedTransactions() const
{
    std::set<std::string> out;
    const nlohmann::json ids =
        engine::Json::Parse(engine::Preferences::GetString(kGrantedKey, "[]"), "the granted purchases")
            .value_or(nlohmann::json::value_t::discarded);
    if (!ids.is_array()) return out;
    for (const auto& id : ids)
        if (id.is_string()) out.insert(id.get<std::string>());
    return out;
}

void IAPManager::RememberGranted(const std::string& transactionId)
{
    nlohmann::json ids =
        engine::Json::Parse(engine::Preferences::GetString(kGrantedKey, "[]"), "the granted purchases")
            .value_or(nlohmann::json::value_t::discarded);
    if (!ids.is_array()) ids = nlohmann::json::array();
    ids.push_back(transactionId);
    while (ids.size() > kGrantedKept)
        ids.erase(ids.begin());
    engine::Preferences::SetString(kGrantedKey, ids.dump());
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const Product& product)
{
    CloseLoadingAtEndOfFrame();
    const std::string& id = product.definition.id;
    if (!m_grants)
    {
        engine::Log::Error("ProcessPurchase: nothing can grant " + id + " yet; the store keeps it for later");
        return PurchaseProcessingResult::Pending;
    }
    // A product outside the catalogue can be granted by nothing: it is not counted or marked granted, and the
    // store keeps it (a later version that sells it may grant it).
    if (!Find(id))
    {
        ++m_setAside;
        engine::Log::Error("ProcessPurchase: '" + (id.size() > 64 ? id.substr(0, 64) + "..." : id) +
                           "' is not a product of this game; the purchase is set aside with the store");
        ServiceText::Toast(kPurchaseFailed);
        return PurchaseProcessingResult::Pending;
    }
    // A store may deliver one transaction twice, or again after a restart that came between the grant and
    // the store's finishing it: the id says it was granted already.
    if (!product.transactionId.empty() && GrantedTransactions().count(product.transactionId))
    {
        ++m_duplicates;
        engine::Log::Info("ProcessPurchase: already granted transaction of " + id);
        return PurchaseProcessingResult::Complete;
    }
    ReportPayment(product);
    PurchaseResult(id);
    if (!product.transactionId.empty()) RememberGranted(product.transactionId);
    // The grant and the record of it reach the disk in one write, before the store is told.
    if (DataSavingHelper::HasInstance())
        DataSavingHelper::Instance()->FlushAll();
    else
        ProxyManager::Settings().Save();
    engine::Preferences::Save();
    ++m_granted;
    return PurchaseProcessingResult::Complete;
}

void IAPManager::ReportPayment(const Product& product)
{
    const std::string& id = product.definition.id;
    const CatalogueEntry* entry = Find(id);
    if (entry)
    {
        if (entry->source >= 0) vip_source_type = id == kProductIDVip && IsFromVipGuide ? 15 : entry->source;
        AnalyticsEvents::RecordIapPayment(entry->successPrice, 2, "", source_type_final(), id,
                                          product.transactionId);
        if (id == kProductIDVip) AnalyticsEvents::RecordVipPopupPayment(2, "", product.transactionId);
        const bool tickets =
            id == kProductIDVideoTicket10 || id == kProductIDVideoTicket50 || id == kProductIDVideoTicket100;
        if (id != kProductNewUserGift && !tickets)
            MilestoneEvents::RecordAdRevenueMilestone(entry->successPrice);
    }
    if (product.hasMetadata)
    {
        const float price = static_cast<float>(0.7 * product.metadata.localizedPrice);
        const std::string currency = product.metadata.isoCurrencyCode;
        if (sdk::bridge::IHostActivity* host = ServiceHub::Host())
            host->runOnUiThread([host, id, price, currency]
                                { host->RecordInAppPurchase(id, price, currency); });
        TLogHelper::Send("adjust_purchase", {{"level", LevelText()}});
        Ivrel::Instance().GetUsage().sendPayEventForAfByService(
            product.transactionId, product.receipt, id,
            product.definition.type == ProductType::Subscription ? "subscribe" : "consumable", currency,
            AnalyticsEvents::FloatText(price), "af_purchase", static_cast<int>(product.purchaseTimeSeconds),
            {});
    }
    TLogHelper::Send("adjust_purchase_before", {{"level", LevelText()}});
}

void IAPManager::PurchaseResult(const std::string& id)
{
    if (m_grants->Grant(id))
    {
        engine::Log::Info("ProcessPurchase: PASS. Product: " + id);
        ServiceText::Toast(kPurchaseDone);
        ABTestManager::SetIsPurchaseAnyItem(true);
    }
    else
    {
        ServiceText::Toast(kPurchaseFailed);
        engine::Log::Warning("ProcessPurchase: FAIL. Unrecognized product: '" + id + "'");
    }
    EventManager::Instance().NotifyEvent(Constant::Event::OnPurchaseSuccess, {id});
}

void IAPManager::OnPurchaseFailed(const Product& product, sdk::purchases::PurchaseFailureReason reason)
{
    CloseLoadingAtEndOfFrame();
    const std::string& id = product.definition.id;
    if (const CatalogueEntry* entry = Find(id))
    {
        AnalyticsEvents::RecordIapPayment(entry->failurePrice, 1, ToString(reason), source_type_final(), id,
                                          "");
        if (id == kProductIDVip) AnalyticsEvents::RecordVipPopupPayment(1, ToString(reason), "");
    }
    ServiceText::Toast(kPurchaseFailed);
    engine::Log::Info("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
                      "', PurchaseFailureReason: " + ToString(reason));
}

} // namespace Quindle
