// The sandbox store of a desktop build.
#include "sdk/purchases/LocalStore.h"

#include <cstdint>
#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/formats/Json.h"
#include "engine/time/Calendar.h"
#include "sdk/core/StandInScreen.h"
#include "sdk/core/StandInText.h"

namespace sdk::purchases
{

// Runs a sandbox purchase from request to grant and records each payment in a journal that
// outlives the process. InitiatePurchase opens a single confirmation, Update counts down its wait,
// and the outcome becomes either Pay, which writes the transaction before anything is announced,
// or Fail. Both put their listener calls in m_due, which Update drains, so the listener does not
// hear an outcome inside the request itself. Deliver hands a transaction to the listener, and
// ConfirmPendingPurchase marks it finished once it is granted. Initialize must be called and its
// delay must run out in Update before purchases are accepted.
const char* ToString(InitializationFailureReason reason)
{
    switch (reason)
    {
    case InitializationFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
        return "AppNotKnown";
    }
    // Each case returns, so this is reached only by a value outside the enumerators.
    return "Unknown";
}

const char* ToString(PurchaseFailureReason reason)
{
    switch (reason)
    {
    case PurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
        return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
        return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
        return "Unknown";
    }
    return "Unknown";
}

namespace
{
constexpr const char* kOrderKey = "order";
// The prefix keeps transaction entries apart from the list under kOrderKey: even an id of "order"
// would be stored as "txn.order".
std::string TransactionKey(const std::string& id)
{
    std::string key = "txn.";
    key += id;
    return key;
}

// A product id from the journal as a log line quotes it: the journal is outside input.
std::string Cut(const std::string& text)
{
    return text.size() > 64 ? text.substr(0, 64) + "..." : text;
}

// With 4.99, "USD" gives "$4.99", while "EUR" gives "4.99 EUR": only the dollar has its sign in
// front, and other currencies follow the number as their code.
std::string Price(double price, const std::string& currency)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, currency == "USD" ? "$%.2f" : "%.2f", price);
    return currency == "USD" ? std::string(buf) : std::string(buf) + " " + currency;
}
} // namespace

LocalStore::LocalStore(std::filesystem::path dataDir, std::map<std::string, CatalogueEntry> catalogue)
    : LocalStore(std::move(dataDir), std::move(catalogue), Options{})
{
}

LocalStore::LocalStore(std::filesystem::path dataDir, std::map<std::string, CatalogueEntry> catalogue,
                       Options options)
    : m_dataDir(std::move(dataDir)), m_catalogue(std::move(catalogue)), m_options(std::move(options))
{
    // Needs m_dataDir already set. It does not throw on a journal that fails to open; that shows
    // up later as a failed initialisation.
    OpenJournal();
}

LocalStore::~LocalStore()
{
    if (m_journal.IsOpen())
    {
        m_journal.Save();
        m_journal.Close();
    }
}

// On failure the store object stays usable but has no transactions, and Update reports
// PurchasingUnavailable when the initialisation delay ends.
void LocalStore::OpenJournal()
{
    std::error_code ec;
    // The error code overload keeps a failure here from throwing; an unusable folder then surfaces
    // as the failed Open below.
    std::filesystem::create_directories(m_dataDir, ec);
    if (!m_journal.Open(m_dataDir / kJournalFile))
    {
        m_journalError =
            "the store's journal " + (m_dataDir / kJournalFile).string() + " could not be opened";
        engine::Log::Error(m_journalError);
        return;
    }
    LoadJournal();
}

// Rebuilds m_order and m_transactions from the id list and the one entry per id. Nothing is
// delivered here, since there is no listener yet; Update queues the unfinished ones after
// initialisation.
void LocalStore::LoadJournal()
{
    // A new journal has no list yet, so the default "[]" makes it an empty store rather than a
    // damaged one.
    const std::string order = m_journal.GetString(kOrderKey, "[]");
    const nlohmann::json ids =
        engine::Json::Parse(order, "the store's journal").value_or(nlohmann::json::value_t::discarded);
    if (!ids.is_array())
    {
        engine::Log::Error("the store's journal has a damaged transaction list; it is kept as it is");
        return;
    }
    for (const auto& id : ids)
    {
        if (!id.is_string()) continue;
        // A transaction listed twice is still one payment: it is delivered once.
        if (m_transactions.count(id.get<std::string>())) continue;
        const std::string key = TransactionKey(id.get<std::string>());
        const nlohmann::json t = engine::Json::Parse(m_journal.GetString(key, ""), "the store's journal")
                                     .value_or(nlohmann::json::value_t::discarded);
        // A damaged entry is set aside (left in the journal as it is, never delivered) and the rest goes on.
        const auto has = [&t](const char* field, bool (nlohmann::json::*is)() const noexcept)
        {
            // A missing field passes, because the reads below supply a default; a field that is
            // present must have the right type, or value() would throw.
            const auto it = t.find(field);
            return it == t.end() || ((*it).*is)();
        };
        // The order of tests matters: t must be an object containing "product" before t["product"]
        // may be read on a const value.
        if (!t.is_object() || !t.contains("product") || !t["product"].is_string() ||
            !has("time", &nlohmann::json::is_number_integer) || !has("receipt", &nlohmann::json::is_string) ||
            !has("finished", &nlohmann::json::is_boolean))
        {
            engine::Log::Error("the store's journal has a damaged transaction " + id.get<std::string>() +
                               "; it is set aside");
            continue;
        }
        Transaction tx;
        tx.id = id.get<std::string>();
        tx.productId = t["product"].get<std::string>();
        tx.time = t.value("time", std::int64_t{0});
        tx.receipt = t.value("receipt", std::string());
        tx.finished = t.value("finished", false);
        // The id is copied into the order before the next line moves tx away.
        m_order.push_back(tx.id);
        m_transactions[tx.id] = std::move(tx);
    }
    // Numbering carries on from the loaded transactions: with three loaded, the next new id ends
    // in "-4".
    m_sequence = m_order.size();
}

// Stores the entry and the whole id list together, so a new transaction must already be in m_order
// when this is called; otherwise its entry would be written but not listed, and the next start
// would not find it.
void LocalStore::WriteTransaction(const Transaction& t)
{
    if (!m_journal.IsOpen()) return;
    nlohmann::json j{
        {"product", t.productId}, {"time", t.time}, {"receipt", t.receipt}, {"finished", t.finished}};
    m_journal.SetString(TransactionKey(t.id), j.dump());
    nlohmann::json order = nlohmann::json::array();
    for (const std::string& id : m_order)
        order.push_back(id);
    m_journal.SetString(kOrderKey, order.dump());
    // One transaction of the journal: a crash leaves the old state or the new one, never half of it.
    if (!m_journal.Save()) engine::Log::Error("the store's journal could not be written");
}

// Counts unfinished transactions, including those set aside because their product is not sold.
int LocalStore::PendingTransactions() const
{
    int n = 0;
    for (const auto& [id, t] : m_transactions)
        n += t.finished ? 0 : 1;
    return n;
}

int LocalStore::FinishedTransactions() const
{
    return static_cast<int>(m_transactions.size()) - PendingTransactions();
}

// Answers are used first in, first out, one for each purchase that reaches the confirmation step.
// A request refused earlier uses none.
void LocalStore::QueueConfirms(std::vector<ConfirmAction> actions)
{
    for (ConfirmAction a : actions)
        m_confirmScripts.push_back(a);
}

// Registers the requested products and starts the delay; the listener hears the result from
// Update. The listener is kept as a plain pointer, and clearing m_products invalidates pointers
// that WithID returned before.
void LocalStore::Initialize(IStoreListener& listener, std::vector<ProductDefinition> products)
{
    m_listener = &listener;
    m_products.clear();
    for (const ProductDefinition& def : products)
    {
        Product p;
        p.definition = def;
        p.storeSpecificId = def.id;
        // A product without a catalogue entry is still registered, but keeps availableToPurchase
        // false: WithID finds it and buying it fails with ProductUnavailable.
        const auto it = m_catalogue.find(def.id);
        if (it != m_catalogue.end())
        {
            p.availableToPurchase = it->second.available;
            p.hasMetadata = true;
            p.metadata.localizedPrice = it->second.price;
            p.metadata.isoCurrencyCode = m_options.currency;
            p.metadata.localizedPriceString = Price(it->second.price, m_options.currency);
            p.metadata.localizedTitle =
                it->second.localizedTitle ? it->second.localizedTitle() : it->second.title;
        }
        m_products[def.id] = std::move(p);
    }
    m_initializing = true;
    m_initRemaining = m_options.initSeconds;
}

// Ignores a listener that is not the current one. Calls still queued in m_due then find no
// listener and do nothing, so an undelivered payment stays unfinished in the journal for the next
// start.
void LocalStore::Detach(IStoreListener& listener)
{
    if (m_listener == &listener) m_listener = nullptr;
}

const Product* LocalStore::WithID(const std::string& id) const
{
    const auto it = m_products.find(id);
    return it == m_products.end() ? nullptr : &it->second;
}

// Queues the failure instead of reporting it at once. The id is captured by value and the listener
// and product are looked up when the call runs, so a Detach in between is respected.
void LocalStore::Fail(const std::string& productId, PurchaseFailureReason reason)
{
    m_due.push_back(
        [this, productId, reason]
        {
            if (!m_listener) return;
            Product p;
            if (const Product* known = WithID(productId))
                p = *known;
            else
                p.definition.id = p.storeSpecificId = productId;
            m_listener->OnPurchaseFailed(p, reason);
        });
}

// Checks run from the general to the specific: store not ready, product not for sale, another
// purchase open. Each refusal goes through Fail and leaves the open confirmation and the queued
// answers untouched.
void LocalStore::InitiatePurchase(const std::string& id)
{
    const Product* product = WithID(id);
    if (!m_initialized || !product || !product->availableToPurchase)
    {
        Fail(id, m_initialized ? PurchaseFailureReason::ProductUnavailable
                               : PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    if (m_confirming)
    {
        Fail(id, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    // A queued answer takes precedence over the default and is used up here.
    ConfirmAction action = m_options.defaultConfirm;
    if (!m_confirmScripts.empty())
    {
        action = m_confirmScripts.front();
        m_confirmScripts.pop_front();
    }
    m_confirming.emplace(Confirming{});
    m_confirming->productId = id;
    m_confirming->action = action;
    m_confirming->wait = m_options.confirmSeconds;
    // With Manual and no screens drawn, the purchase stays open until PressBuy or PressCancel is
    // called directly.
    if (action == ConfirmAction::Manual && m_options.drawScreens) BuildConfirmScreen(*m_confirming);
}

// Expects c.productId to be set. No backdrop handler is passed, so the purchase is answered only
// through the buttons, which call the same PressBuy and PressCancel as other callers.
void LocalStore::BuildConfirmScreen(Confirming& c)
{
    using engine::Color;
    c.screen = std::make_unique<StandInScreen>("SandboxStore", Color(0, 0, 0, 0.6f));
    StandInScreen& s = *c.screen;
    s.AddPanel("Sheet", {0.5f, 0}, {0, 330}, {1080, 660}, Color(0.97f, 0.97f, 0.99f, 1));
    s.AddText("Store", {0.5f, 0}, {0, 580}, {1000, 70}, 40, Color(0.35f, 0.35f, 0.45f, 1))
        .SetText(StandInText::Get(StandInTextId::SandboxStore));
    const Product* p = WithID(c.productId);
    // The title is asked for again here, since the language texts may have loaded after
    // Initialize. If that gives nothing, the title stored at Initialize is used, then the bare
    // product id.
    const auto entry = m_catalogue.find(c.productId);
    std::string title = entry != m_catalogue.end() && entry->second.localizedTitle
                            ? entry->second.localizedTitle()
                            : std::string();
    if (title.empty())
        title = p && !p->metadata.localizedTitle.empty() ? p->metadata.localizedTitle : c.productId;
    const std::string price = p ? p->metadata.localizedPriceString : std::string();
    // Filling happens in two passes: "Buy {0} for {1}?" becomes "Buy Gems for {1}?" and then "Buy
    // Gems for $4.99?".
    std::string question = FillFirst(StandInText::Get(StandInTextId::ConfirmBuy), title);
    question = FillFirst(question, price, "{1}");
    s.AddText("Question", {0.5f, 0}, {0, 430}, {980, 160}, 54, Color(0.1f, 0.1f, 0.15f, 1)).SetText(question);
    engine::ui::Text* buy = nullptr;
    engine::ui::Text* cancel = nullptr;
    s.AddButton("Buy", {0.5f, 0}, {210, 170}, {400, 140}, Color(0.1f, 0.6f, 0.3f, 1), &buy,
                [this] { PressBuy(); });
    s.AddButton("Cancel", {0.5f, 0}, {-210, 170}, {400, 140}, Color(0.55f, 0.55f, 0.6f, 1), &cancel,
                [this] { PressCancel(); });
    if (buy) buy->SetText(StandInText::Get(StandInTextId::Buy));
    if (cancel) cancel->SetText(StandInText::Get(StandInTextId::Cancel));
}

// Only changes the answer and removes the screen. Leaving Manual is what lets Update start
// counting the wait, after which Pay runs; a second press finds the action no longer Manual and
// does nothing.
void LocalStore::PressBuy()
{
    if (!m_confirming || m_confirming->action != ConfirmAction::Manual) return;
    m_confirming->action = ConfirmAction::Confirm;
    m_confirming->screen.reset();
}

void LocalStore::PressCancel()
{
    if (!m_confirming || m_confirming->action != ConfirmAction::Manual) return;
    m_confirming->action = ConfirmAction::Cancel;
    m_confirming->screen.reset();
}

// Builds ids such as "GPA.1234-5678-9012-3456-1": sixteen random digits in groups of four, then
// the running number.
std::string LocalStore::NewTransactionId()
{
    std::random_device rd;
    std::uniform_int_distribution<unsigned> digit(0, 9);
    std::string id = "GPA.";
    for (int i = 0; i < 16; ++i)
    {
        if (i == 4 || i == 8 || i == 12) id += '-';
        id += static_cast<char>('0' + digit(rd));
    }
    return id + "-" + std::to_string(++m_sequence);
}

// Records the payment first and announces it after. A process that stops once the write has
// succeeded finds the transaction unfinished at the next start and delivers it then.
void LocalStore::Pay(const std::string& productId)
{
    Transaction t;
    t.id = NewTransactionId();
    t.productId = productId;
    t.time = engine::Calendar::NowUnixSeconds();
    std::random_device rd;
    // Four words of eight hex digits make 32 characters, plus the terminating null.
    char token[33];
    std::snprintf(token, sizeof token, "%08x%08x%08x%08x", rd(), rd(), rd(), rd());
    // Payload is itself dumped to a string, so a reader of the receipt has to parse twice: the
    // outer object, then the text inside Payload.
    t.receipt = nlohmann::json{{"Store", "LocalSandbox"},
                               {"TransactionID", t.id},
                               {"Payload", nlohmann::json{{"orderId", t.id},
                                                          {"productId", productId},
                                                          {"purchaseTime", t.time},
                                                          {"purchaseToken", token}}
                                               .dump()}}
                    .dump();
    m_order.push_back(t.id);
    m_transactions[t.id] = t;
    WriteTransaction(t);
    if (m_hook) m_hook(Stage::Paid, t.id);
    const std::string id = t.id;
    // The flag is cleared before queuing, so it doubles one payment only. Both deliveries carry
    // the same transaction id, by which the listener can recognise the repeat.
    const bool twice = m_duplicateNext;
    m_duplicateNext = false;
    m_due.push_back([this, id] { Deliver(id); });
    if (twice) m_due.push_back([this, id] { Deliver(id); });
}

// Works on a copy, so the registered product does not pick up transaction fields. An unregistered
// product id yields a product with just its id and the transaction data.
Product LocalStore::PurchasedProduct(const Transaction& t) const
{
    Product p;
    if (const Product* known = WithID(t.productId))
        p = *known;
    else
        p.definition.id = p.storeSpecificId = t.productId;
    p.transactionId = t.id;
    p.receipt = t.receipt;
    p.purchaseTimeSeconds = t.time;
    return p;
}

// Does not test whether the transaction is finished, because restored and doubled deliveries pass
// through here on purpose. A Pending answer leaves it unfinished until the game calls
// ConfirmPendingPurchase or the next start delivers it again.
void LocalStore::Deliver(const std::string& transactionId)
{
    if (!m_listener) return;
    const auto it = m_transactions.find(transactionId);
    if (it == m_transactions.end()) return;
    ++m_deliveries;
    const Product product = PurchasedProduct(it->second);
    const PurchaseProcessingResult result = m_listener->ProcessPurchase(product);
    if (result != PurchaseProcessingResult::Complete) return;
    // Runs before the finished mark is written: stopping here means the transaction is delivered
    // again at the next start although the game has granted it.
    if (m_hook) m_hook(Stage::Granted, transactionId);
    ConfirmPendingPurchase(transactionId);
}

// Returns how many deliveries were queued, not how many were granted; they run in Update.
// Unfinished transactions are skipped, as they have their own delivery.
int LocalStore::RestoreTransactions()
{
    if (!m_initialized) return 0;
    int restored = 0;
    for (const std::string& id : m_order)
    {
        const Transaction& t = m_transactions[id];
        const Product* product = WithID(t.productId);
        if (!t.finished || !product || product->definition.type != ProductType::NonConsumable) continue;
        m_due.push_back([this, id] { Deliver(id); });
        ++restored;
    }
    return restored;
}

// Repeating the call is harmless: an unknown or already finished id returns without writing.
void LocalStore::ConfirmPendingPurchase(const std::string& transactionId)
{
    const auto it = m_transactions.find(transactionId);
    if (it == m_transactions.end() || it->second.finished) return;
    it->second.finished = true;
    WriteTransaction(it->second);
}

// Works in a fixed order: initialisation, then the open confirmation, then the queued calls.
// Whatever the first two steps queue therefore reaches the listener within this same call.
void LocalStore::Update(double realSeconds)
{
    if (m_initializing)
    {
        m_initRemaining -= realSeconds;
        if (m_initRemaining <= 0)
        {
            m_initializing = false;
            if (m_options.initFails || !m_journal.IsOpen())
            {
                if (m_listener)
                    m_listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
            }
            else
            {
                // Set before OnInitialized, so the listener may already start a purchase or a
                // restore from inside that callback.
                m_initialized = true;
                if (m_listener) m_listener->OnInitialized(*this);
                // Transactions paid in an earlier run and never finished come again, oldest first. One of a
                // product this game does not sell (a hand-edited journal, a product gone from the catalogue)
                // can be granted by nothing: it stays in the journal, set aside, and is not delivered.
                for (const std::string& id : m_order)
                {
                    const Transaction& t = m_transactions[id];
                    if (t.finished) continue;
                    if (!WithID(t.productId))
                    {
                        ++m_setAside;
                        engine::Log::Error(
                            "the store's journal holds transaction " + id + " of '" + Cut(t.productId) +
                            "', a product this game does not sell; it is set aside, not delivered");
                        continue;
                    }
                    m_due.push_back([this, id] { Deliver(id); });
                }
            }
        }
    }
    if (m_confirming && m_confirming->action != ConfirmAction::Manual)
    {
        // With a wait of 0.3 and steps of 0.25, the first update leaves 0.05 and the second goes
        // below zero and settles the purchase.
        m_confirming->wait -= realSeconds;
        if (m_confirming->wait <= 0)
        {
            // The answer is copied out and the confirmation closed before Pay, whose stage hook
            // runs at once and would otherwise still see a purchase in progress.
            const Confirming c = {m_confirming->productId, m_confirming->action, 0, nullptr};
            m_confirming.reset();
            if (c.action == ConfirmAction::Confirm)
                Pay(c.productId);
            else
                Fail(c.productId, c.action == ConfirmAction::Cancel ? PurchaseFailureReason::UserCancelled
                                                                    : PurchaseFailureReason::PaymentDeclined);
        }
    }
    // The queue is swapped out first, since callbacks may add to m_due while the loop runs; what
    // they add waits for the next Update.
    std::deque<std::function<void()>> due;
    due.swap(m_due);
    for (auto& call : due)
        call();
}

} // namespace sdk::purchases
