// The purchases service of a desktop build: a sandbox store with its own journal of transactions in the
// data folder. A paid transaction stays in the journal until the game answers that it granted it; one left
// unfinished (the game was killed between payment and grant) is delivered again at the next start.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/PreferenceStore.h"
#include "sdk/purchases/PurchasesSdk.h"

namespace sdk
{
class StandInScreen;
}

namespace sdk::purchases
{

// How the store's confirmation step answers the next purchase.
enum class ConfirmAction
{
    Manual,  // the player presses Buy or Cancel on the store's screen
    Confirm, // paid at once
    Cancel,  // the player cancels
    Decline, // the payment is declined
};

class LocalStore final : public IPurchasesSdk, public IStoreController
{
public:
    static constexpr const char* kJournalFile = "store_sandbox.db";

    struct CatalogueEntry
    {
        double price = 0; // in the sandbox's currency
        std::string title;
        bool available = true;
        // The title in the player's language, asked for each time it is shown (the game's texts may load
        // after the store is made); `title` when empty.
        std::function<std::string()> localizedTitle;
    };
    struct Options
    {
        std::string currency = "USD";
        double initSeconds = 0.2;
        double confirmSeconds = 0.3; // between the confirmation and the store's answer
        bool drawScreens = true;
        bool initFails = false;
        ConfirmAction defaultConfirm = ConfirmAction::Manual;
    };
    // Points at which a test may stop the process, to check what survives.
    enum class Stage
    {
        Paid,    // the payment is in the journal, the game has not heard of it
        Granted, // the game answered Complete, the journal has not finished it yet
    };

    LocalStore(std::filesystem::path dataDir, std::map<std::string, CatalogueEntry> catalogue);
    LocalStore(std::filesystem::path dataDir, std::map<std::string, CatalogueEntry> catalogue,
               Options options);
    ~LocalStore() override;

    // Opening the journal failed: purchases are unavailable (initialisation fails).
    const std::string& JournalError() const { return m_journalError; }

    void QueueConfirms(std::vector<ConfirmAction> actions);
    // The next confirmation reaches the game twice, as stores sometimes deliver it.
    void DuplicateNextConfirmation() { m_duplicateNext = true; }
    void SetStageHook(std::function<void(Stage, const std::string& transactionId)> hook)
    {
        m_hook = std::move(hook);
    }
    Options& GetOptions() { return m_options; }

    // The confirmation screen's buttons, also for the input script and tests.
    bool IsConfirming() const { return m_confirming.has_value(); }
    void PressBuy();
    void PressCancel();

    int RestoreTransactions() override;
    int PendingTransactions() const;
    int FinishedTransactions() const;
    int Deliveries() const { return m_deliveries; }
    // Unfinished transactions of products the game does not sell, kept in the journal but not delivered.
    int SetAsideTransactions() const { return m_setAside; }

    // IPurchasesSdk
    void Initialize(IStoreListener& listener, std::vector<ProductDefinition> products) override;
    void Detach(IStoreListener& listener) override;
    void Update(double realSeconds) override;

    // IStoreController
    const Product* WithID(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;

private:
    struct Transaction
    {
        std::string id;
        std::string productId;
        std::int64_t time = 0;
        std::string receipt;
        bool finished = false;
    };
    struct Confirming
    {
        std::string productId;
        ConfirmAction action = ConfirmAction::Manual;
        double wait = 0;
        std::unique_ptr<StandInScreen> screen;
    };

    void OpenJournal();
    void LoadJournal();
    void WriteTransaction(const Transaction& t);
    Product PurchasedProduct(const Transaction& t) const;
    void Deliver(const std::string& transactionId);
    void Pay(const std::string& productId);
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    void BuildConfirmScreen(Confirming& c);
    std::string NewTransactionId();

    std::filesystem::path m_dataDir;
    std::map<std::string, CatalogueEntry> m_catalogue;
    Options m_options;
    engine::PreferenceStore m_journal;
    std::string m_journalError;
    std::map<std::string, Transaction> m_transactions;
    std::vector<std::string> m_order; // transaction ids in payment order
    std::map<std::string, Product> m_products;
    IStoreListener* m_listener = nullptr;
    bool m_initializing = false;
    bool m_initialized = false;
    double m_initRemaining = 0;
    std::deque<ConfirmAction> m_confirmScripts;
    std::optional<Confirming> m_confirming;
    std::deque<std::function<void()>> m_due;
    std::function<void(Stage, const std::string&)> m_hook;
    bool m_duplicateNext = false;
    int m_deliveries = 0;
    int m_setAside = 0;
    std::uint64_t m_sequence = 0;
};

} // namespace sdk::purchases
