// The purchase manager over the sandbox store: grants by product, a confirmation delivered twice, a process
// killed between payment and grant (a child process), and failures.
#include "ServicesFixture.h"

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "game/economy/RecruitmentProxy.h"
#include "game/economy/UserProxy.h"

using namespace Quindle;
using namespace services_test;
using sdk::purchases::ConfirmAction;
using sdk::purchases::LocalStore;

namespace
{

class Game_Purchases : public ServicesTest
{
protected:
    void Ready(const std::string& script = {})
    {
        StartServices(script);
        IAPManager::Instance()->Initilize();
        Frames(1);
        ASSERT_TRUE(IAPManager::Instance()->IsInitialized());
    }
    void Buy(const std::string& id, ConfirmAction action = ConfirmAction::Confirm)
    {
        services->Store().QueueConfirms({action});
        IAPManager::Instance()->BuyProductID(id);
        Frames(1);
    }
};

} // namespace

TEST_F(Game_Purchases, EachProductGrantsWhatItSells)
{
    Ready();
    const int diamonds = User().Diamond();
    Buy(IAPManager::kProductIDDiamond500);
    EXPECT_EQ(User().Diamond(), diamonds + 500);
    Buy(IAPManager::kProductIDVideoTicket10);
    EXPECT_EQ(User().VideoTicket(), 10);
    EXPECT_TRUE(ABTestManager::IsPurchaseAnyItem());
    Buy(IAPManager::kProductIDVip);
    EXPECT_EQ(User().Diamond(), diamonds + 1000);
    EXPECT_TRUE(CPAdManager::isFullVip());
    EXPECT_TRUE(CPAdManager::isNoAdVip());
    EXPECT_EQ(ProxyManager::Get<RecruitmentProxy>()->IAPMegaOverseerNum(), 1);
    const auto payments = Events("iap_payment");
    ASSERT_EQ(payments.size(), 3u);
    EXPECT_EQ(payments[0]["params"]["num"], "3.99");
    EXPECT_EQ(payments[0]["params"]["payment_status"], "2");
    EXPECT_EQ(payments[2]["params"]["source_type"], "10");
    // The VIP's own payment event names the price the payment event does.
    const auto vip = Events("vip_popup_payment");
    ASSERT_EQ(vip.size(), 1u);
    EXPECT_EQ(vip[0]["params"]["num"], payments[2]["params"]["num"]);
    EXPECT_EQ(services->Store().PendingTransactions(), 0);
    // The paid welcome gift holds its diamonds.
    const int beforeGift = User().Diamond();
    Buy(IAPManager::kProductNewUserGift);
    EXPECT_EQ(User().Diamond(), beforeGift + 1000);
}

TEST_F(Game_Purchases, AConfirmationDeliveredTwiceIsGrantedOnce)
{
    Ready();
    const int diamonds = User().Diamond();
    services->Store().DuplicateNextConfirmation();
    Buy(IAPManager::kProductIDDiamond100);
    EXPECT_EQ(services->Store().Deliveries(), 2);
    EXPECT_EQ(User().Diamond(), diamonds + 100);
    EXPECT_EQ(IAPManager::Instance()->DuplicatesRefused(), 1);
    EXPECT_EQ(Events("iap_payment").size(), 1u);
}

TEST_F(Game_Purchases, CancelledDeclinedAndUnknownPurchasesGrantNothing)
{
    Ready();
    const int diamonds = User().Diamond();
    Buy(IAPManager::kProductIDDiamond100, ConfirmAction::Cancel);
    Buy(IAPManager::kProductIDDiamond100, ConfirmAction::Decline);
    IAPManager::Instance()->BuyProductID("factory.not.sold");
    Frames(1);
    EXPECT_EQ(User().Diamond(), diamonds);
    const auto payments = Events("iap_payment");
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(payments[0]["params"]["payment_status"], "1");
    EXPECT_EQ(payments[0]["params"]["purchase_fail"], "UserCancelled");
    EXPECT_EQ(payments[1]["params"]["purchase_fail"], "PaymentDeclined");
}

TEST_F(Game_Purchases, APurchaseDeliveredBeforeAnythingCanGrantItStaysWithTheStore)
{
    Ready();
    IAPManager::Instance()->SetGrants(nullptr);
    const int diamonds = User().Diamond();
    Buy(IAPManager::kProductIDDiamond100);
    EXPECT_EQ(User().Diamond(), diamonds);
    EXPECT_EQ(services->Store().PendingTransactions(), 1) << "not finished: the store delivers it again";
    EXPECT_EQ(IAPManager::Instance()->Granted(), 0);
}

TEST_F(Game_Purchases, NoReceiptOrTokenReachesTheAnalyticsFile)
{
    Ready();
    Buy(IAPManager::kProductIDDiamond100);
    services->Log().Flush();
    std::ifstream in(dir.Path() / sdk::analytics::EventLog::kFileName);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("af_purchase"), std::string::npos);
    EXPECT_EQ(text.find("purchaseToken"), std::string::npos);
    EXPECT_EQ(text.find("Payload"), std::string::npos);
}

// A purchase paid at the store while the game is killed is granted at the next start, once; one killed after
// its grant but before the store finished it is not granted again.
TEST_F(Game_Purchases, AKillBetweenPaymentAndGrantGrantsOnceAtTheNextStart)
{
    for (const LocalStore::Stage stage : {LocalStore::Stage::Paid, LocalStore::Stage::Granted})
    {
        SCOPED_TRACE(stage == LocalStore::Stage::Paid ? "killed after payment" : "killed after grant");
        // The child is this test's process until the kill: its own engine, stores and managers.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            StartServices();
            IAPManager::Instance()->Initilize();
            Frames(1);
            services->Store().SetStageHook(
                [stage](LocalStore::Stage reached, const std::string&)
                {
                    if (reached == stage) ::raise(SIGKILL);
                });
            services->Store().QueueConfirms({ConfirmAction::Confirm});
            IAPManager::Instance()->BuyProductID(IAPManager::kProductIDDiamond2000);
            Frames(2);
            ::_exit(3); // the hook never fired
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exit " << WEXITSTATUS(status);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);

        // The next start, on the same data folder.
        engine::Preferences::Close();
        ASSERT_TRUE(engine::Preferences::Open(dir.Path()));
        StartServices();
        const int before = User().Diamond();
        IAPManager::Instance()->Initilize();
        Frames(2);
        const int expected = stage == LocalStore::Stage::Paid ? 2000 : 0;
        EXPECT_EQ(User().Diamond() - before, expected);
        EXPECT_EQ(services->Store().PendingTransactions(), 0);
        Frames(2);
        EXPECT_EQ(User().Diamond() - before, expected);
        // As after a restart: nothing more to deliver.
        Restart();
        EXPECT_EQ(services->Store().PendingTransactions(), 0);
        IAPManager::DestoryInstance();
        engine.RunFrames(1, 0.01);
        services.reset();
    }
}

// A journal damaged by hand or by a broken disk: entries whose fields have the wrong types are set aside and
// the good ones still deliver, once each even when the order lists one twice.
TEST_F(Game_Purchases, ADamagedJournalSetsItsBadEntriesAsideAndDeliversTheRestOnce)
{
    {
        engine::PreferenceStore journal;
        ASSERT_TRUE(journal.Open(dir.Path() / LocalStore::kJournalFile));
        const std::string good = std::string("{\"product\":\"") + IAPManager::kProductIDDiamond100 +
                                 "\",\"time\":5,\"receipt\":\"r\",\"finished\":false}";
        journal.SetString("order", "[\"a\",\"b\",\"a\",\"c\",\"d\",7]");
        journal.SetString("txn.a", good);
        journal.SetString("txn.b", "{\"product\":\"x\",\"time\":\"soon\"}");
        journal.SetString("txn.c", "{\"product\":\"x\",\"receipt\":[1],\"finished\":1}");
        journal.SetString("txn.d", "{\"product\":\"x\",\"time\":1e400}");
        ASSERT_TRUE(journal.Save());
    }
    StartServices();
    const int diamonds = User().Diamond();
    IAPManager::Instance()->Initilize();
    Frames(2);
    EXPECT_EQ(User().Diamond(), diamonds + 100);
    EXPECT_EQ(services->Store().PendingTransactions(), 0);
    EXPECT_EQ(services->Store().Deliveries(), 1);
}

// A paid transaction of a product the game does not sell (a hand-edited journal, a product gone from the
// catalogue) credits nothing, so it is not counted as granted: the store keeps it aside in its journal, and a
// store that delivers one anyway gets it back unfinished.
TEST_F(Game_Purchases, APurchaseOfAnUnknownProductIsSetAsideNotCounted)
{
    {
        engine::PreferenceStore journal;
        ASSERT_TRUE(journal.Open(dir.Path() / LocalStore::kJournalFile));
        journal.SetString("order", "[\"a\",\"b\"]");
        journal.SetString(
            "txn.a", "{\"product\":\"factory.not.sold\",\"time\":5,\"receipt\":\"r\",\"finished\":false}");
        journal.SetString("txn.b", std::string("{\"product\":\"") + IAPManager::kProductIDDiamond100 +
                                       "\",\"time\":6,\"receipt\":\"r\",\"finished\":false}");
        ASSERT_TRUE(journal.Save());
    }
    StartServices();
    const int diamonds = User().Diamond();
    IAPManager::Instance()->Initilize();
    Frames(2);
    EXPECT_EQ(User().Diamond(), diamonds + 100);
    EXPECT_EQ(IAPManager::Instance()->Granted(), 1);
    EXPECT_EQ(services->Store().Deliveries(), 1);
    EXPECT_EQ(services->Store().SetAsideTransactions(), 1);
    EXPECT_EQ(services->Store().PendingTransactions(), 1) << "kept in the journal";

    sdk::purchases::Product unknown;
    unknown.definition.id = unknown.storeSpecificId = "factory.not.sold";
    unknown.transactionId = "GPA.1";
    EXPECT_EQ(IAPManager::Instance()->ProcessPurchase(unknown),
              sdk::purchases::PurchaseProcessingResult::Pending);
    EXPECT_EQ(IAPManager::Instance()->Granted(), 1);
    EXPECT_EQ(IAPManager::Instance()->SetAside(), 1);
    EXPECT_EQ(Events("iap_payment").size(), 1u) << "only the diamonds were paid for in the game's eyes";
}

// A reinstall wipes the game's data but the store still knows the player's non-consumables: restore grants
// them again, once, and consumables stay spent.
TEST_F(Game_Purchases, RestoreAfterAReinstallGrantsTheNonConsumablesOnce)
{
    Ready();
    Buy(IAPManager::kProductIDVip);
    Buy(IAPManager::kProductIDDiamond100);
    ASSERT_TRUE(CPAdManager::isFullVip());
    IAPManager::DestoryInstance();
    engine.RunFrames(1, 0.01);
    services.reset();
    // The reinstall: the game's store goes, the store's journal stays.
    engine::Preferences::Close();
    std::filesystem::remove(dir.Path() / engine::Preferences::kFileName);
    ASSERT_TRUE(engine::Preferences::Open(dir.Path()));
    Restart();
    Ready();
    ASSERT_FALSE(CPAdManager::isFullVip());
    const int diamonds = User().Diamond();
    IAPManager::Instance()->RestorePurchases();
    Frames(1);
    EXPECT_TRUE(CPAdManager::isFullVip());
    EXPECT_EQ(User().Diamond(), diamonds + 500) << "the VIP's diamonds, not the spent 100";
    IAPManager::Instance()->RestorePurchases();
    Frames(1);
    EXPECT_EQ(User().Diamond(), diamonds + 500) << "granted once";
}
