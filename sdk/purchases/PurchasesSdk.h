// The purchases service: a product catalogue registered by type, a purchase flow with confirmations, and
// transactions that stay pending at the store until the game says it has granted them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sdk::purchases
{

enum class ProductType
{
    Consumable,
    NonConsumable,
    Subscription,
};

struct ProductDefinition
{
    std::string id;
    ProductType type = ProductType::Consumable;
};

// The store's own description of a product, in the player's currency.
struct ProductMetadata
{
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    std::string localizedPriceString;
    std::string localizedTitle;
};

struct Product
{
    ProductDefinition definition;
    std::string storeSpecificId;
    bool availableToPurchase = false;
    bool hasMetadata = false;
    ProductMetadata metadata;
    // Filled for a purchased product: the store's transaction (order) id, its receipt and its time.
    std::string transactionId;
    std::string receipt;
    std::int64_t purchaseTimeSeconds = 0;
};

enum class InitializationFailureReason
{
    PurchasingUnavailable,
    NoProductsAvailable,
    AppNotKnown,
};

enum class PurchaseFailureReason
{
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

enum class PurchaseProcessingResult
{
    Complete, // granted: the store may finish the transaction
    Pending,  // not yet: the store keeps it and delivers it again on the next start
};

class IStoreController
{
public:
    virtual ~IStoreController() = default;
    // Null for an id the store does not know.
    virtual const Product* WithID(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    // Finishes a transaction that ProcessPurchase answered Pending.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    // Delivers the finished purchases of non-consumable products again through ProcessPurchase (a reinstall
    // lost the game's record of them); the number of them. A store that cannot restore delivers none.
    virtual int RestoreTransactions() { return 0; }
};

// Every call comes from the service's Update on the main thread.
class IStoreListener
{
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController& controller) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class IPurchasesSdk
{
public:
    virtual ~IPurchasesSdk() = default;
    // The listener must outlive the service or be detached with Initialize's counterpart, Detach.
    virtual void Initialize(IStoreListener& listener, std::vector<ProductDefinition> products) = 0;
    virtual void Detach(IStoreListener& listener) = 0;
    virtual void Update(double realSeconds) = 0;
};

} // namespace sdk::purchases
