// The services for one run of the game.
#include "game/services/ServicesComponent.h"

#include <nlohmann/json.hpp>

#include "engine/app/RunReport.h"
#include "engine/time/Time.h"
#include "game/services/ABTestManager.h"
#include "game/services/LocalServices.h"
#include "game/services/ServiceHub.h"
#include "game/services/ServiceText.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/TLogHelper.h"
#include "game/services/purchases/IAPManager.h"
#include "game/services/sdk/RemoteConfigManager.h"
#include "game/ui/BannerClearance.h"
#include "sdk/ads/AdsSdk.h"
#include "sdk/analytics/EventLog.h"
#include "sdk/bridge/LocalMakerSdk.h"
#include "sdk/core/StandInText.h"
#include "sdk/purchases/LocalStore.h"

namespace Quindle
{

ServicesComponent::ServicesComponent(std::string dataFolder, std::string scriptFile)
    : m_dataFolder(std::move(dataFolder)), m_scriptFile(std::move(scriptFile))
{
}

// Defined here, where LocalServices is a complete type, as deleting m_services requires.
ServicesComponent::~ServicesComponent() = default;

void ServicesComponent::Awake()
{
    // The text is looked up at each request, so it follows the language in use at that time. It is
    // set even when no data folder is given.
    sdk::StandInText::SetSource([](int id) { return ServiceText::Get(id); });
    // With an empty folder m_services stays null and the hub is not filled from here, so each
    // later use of m_services tests it.
    if (!m_dataFolder.empty())
    {
        LocalServices::Options options;
        options.dataDir = m_dataFolder;
        options.scriptFile = m_scriptFile;
        // Constructing it also installs its services in the hub, which Update() then pumps.
        m_services = std::make_unique<LocalServices>(options);
        // The grouped upgrade steps won their test; the maker's SDK answers its winning group.
        m_services->Maker().SetParam("param_AiPorterAndOverseer_Level_Num_v509_2", "1");
        // Client orders are on unless a test group says otherwise.
        m_services->Maker().SetParam("param_client_order_v310", "1");
    }
    ABTestManager::InitAB();
    // The remote configuration fetches once a run, from its first frame: its values are what the run's
    // report shows the game answering.
    if (m_services) RemoteConfigManager::Instance()->Init();
    BannerClearance::SetSource(
        []
        {
            // The hub is asked on every call instead of keeping the pointer, so the height falls
            // back to 0 once the services are cleared.
            const sdk::ads::IAdsSdk* ads = ServiceHub::Ads();
            return ads ? ads->BannerHeightPixels() : 0.0f;
        });
    // The callback holds this, so OnDestroy has to remove the section.
    m_reportSection = engine::RunReport::AddSection(
        "services",
        [this]
        {
            nlohmann::json j;
            // Each manager is tested with HasInstance first, so the report reads only those that
            // exist and gives zeros for the others.
            const CPAdManager* ads = CPAdManager::HasInstance() ? CPAdManager::Instance() : nullptr;
            j["advertsShown"] = {{"rewarded", ads ? ads->RewardedShown() : 0},
                                 {"interstitial", ads ? ads->InterstitialsShown() : 0}};
            j["rewardsGranted"] = ads ? ads->RewardsGranted() : 0;
            const IAPManager* iap = IAPManager::HasInstance() ? IAPManager::Instance() : nullptr;
            j["purchasesGranted"] = iap ? iap->Granted() : 0;
            j["purchasesPending"] = m_services ? m_services->Store().PendingTransactions() : 0;
            // Adds two separate counts: one set aside by the manager and two by the store give 3.
            j["purchasesSetAside"] =
                (iap ? iap->SetAside() : 0) + (m_services ? m_services->Store().SetAsideTransactions() : 0);
            const TLogHelper* log = TLogHelper::HasInstance() ? TLogHelper::Instance() : nullptr;
            // Events still waiting count as recorded: 40 delivered and 3 queued give 43.
            j["eventsRecorded"] = log ? log->Delivered() + log->Queued() : 0;
            if (RemoteConfigManager::HasInstance())
            {
                const RemoteConfigManager* config = RemoteConfigManager::Instance();
                nlohmann::json remote = {{"fetch", config->FetchOutcome()},
                                         {"defaultPower", config->DefaultPower()},
                                         {"interstitialAdsInterval", config->InterstitialAdsInterval()},
                                         {"evaluationShouldShow", config->EvaluationShouldShow()}};
                // The problem keys appear only when there is something to tell, so their absence
                // means none.
                if (!config->FetchProblem().empty()) remote["problem"] = config->FetchProblem();
                j["remoteConfig"] = std::move(remote);
            }
            if (m_services)
            {
                j["analyticsFile"] = m_services->Log().Path().string();
                if (!m_services->ScriptError().empty()) j["scriptError"] = m_services->ScriptError();
            }
            return j;
        });
}

void ServicesComponent::Update()
{
    // The services count real seconds, so the unscaled frame time is used and a slowed game does
    // not slow them.
    ServiceHub::Pump(engine::Time::UnscaledDeltaTime());
}

void ServicesComponent::OnApplicationQuit()
{
    // The helper goes first, so that whatever its flush adds to the log is written out by the
    // second one.
    if (TLogHelper::HasInstance()) TLogHelper::Instance()->FlushNow();
    if (m_services) m_services->Log().Flush();
}

void ServicesComponent::OnDestroy()
{
    // Done while the services are still installed, since the reset below clears the hub.
    if (TLogHelper::HasInstance()) TLogHelper::Instance()->FlushNow();
    engine::RunReport::RemoveSection(m_reportSection);
    m_reportSection = 0;
    BannerClearance::SetSource({});
    // Comes last: the destructor of LocalServices empties the hub, unhooks the local server and
    // flushes the log.
    m_services.reset();
}

} // namespace Quindle
