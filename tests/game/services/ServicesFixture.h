// The services over the economy's small world: the local stand-ins in a scratch data folder (without their
// screens), the ads and purchase managers, and a clock the tests move.
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../economy/EconomyFixture.h"
#include "engine/time/Calendar.h"
#include "engine/time/Time.h"
#include "game/core/LocalDateTime.h"
#include "game/economy/Grants.h"
#include "game/economy/Rewards.h"
#include "game/services/ABTestManager.h"
#include "game/services/LocalServices.h"
#include "game/services/ServiceHub.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/TLogHelper.h"
#include "game/services/purchases/IAPManager.h"
#include "sdk/ads/LocalAds.h"
#include "sdk/analytics/EventLog.h"
#include "sdk/bridge/LocalMakerSdk.h"
#include "sdk/purchases/LocalStore.h"

namespace services_test
{

struct EconomyGrants : Quindle::ProductGrants
{
    bool Grant(const std::string& productId) override { return Quindle::Rewards::Give(productId); }
};

class ServicesTest : public economy_test::EconomyTest
{
protected:
    EconomyGrants grants;
    void SetUp() override
    {
        EconomyTest::SetUp();
        Quindle::ABTestManager::ResetForTests();
        Quindle::IAPManager::vip_source_type = 0;
        Quindle::IAPManager::IAPStoreSourceType = Quindle::StoreSourceType::None;
        Quindle::IAPManager::source_cb_sequence_id = 0;
        engine::Calendar::SetClockOffset(0);
    }
    void TearDown() override
    {
        Quindle::CPAdManager::DestoryInstance();
        Quindle::IAPManager::DestoryInstance();
        Quindle::TLogHelper::DestoryInstance();
        engine.RunFrames(1, 0.01);
        services.reset();
        engine::Time::SetTimeScale(1);
        engine::Calendar::SetClockOffset(0);
        Quindle::ABTestManager::ResetForTests();
        EconomyTest::TearDown();
    }

    // The services, the proxies and the A/B registry, as start-up makes them.
    void StartServices(const std::string& script = {})
    {
        Quindle::LocalServices::Options options;
        options.dataDir = dir.Path();
        options.drawScreens = false;
        if (!script.empty())
        {
            options.scriptFile = (dir.Path() / "script.json").string();
            std::ofstream(options.scriptFile) << script;
        }
        services = std::make_unique<Quindle::LocalServices>(options);
        Start();
        Quindle::ABTestManager::InitAB();
        // What a purchase gives, as start-up wires it.
        Quindle::IAPManager::Instance()->SetGrants(&grants);
    }
    // The services with the ads manager started and its units loaded.
    void StartAds()
    {
        StartServices();
        AdManager().Init();
        Frames(3);
        ASSERT_TRUE(AdManager().IsRewardedAdReady());
        ASSERT_TRUE(AdManager().hasCachedAds(Quindle::ADType::FullScreen));
    }
    // Frames of real time that also pump the services, as the service pump does.
    void Frames(double seconds, double frame = 0.1)
    {
        for (double t = 0; t < seconds - 1e-9; t += frame)
        {
            services->Update(frame);
            engine.RunFrames(1, frame);
        }
    }
    // Moves the device clock on (the local date-times the managers store).
    static void ClockForward(double seconds)
    {
        engine::Calendar::SetClockOffset(engine::Calendar::GetClockOffset() +
                                         static_cast<std::int64_t>(seconds * 1000));
    }
    // Moves the clock to the start of a whole second and stores that as the last interstitial's time, as the
    // manager's text of it (whole seconds) reads back.
    static void StampInterstitialClock()
    {
        const std::int64_t ms = engine::Calendar::NowUnixMilliseconds();
        ClockForward(static_cast<double>(1000 - ms % 1000) / 1000.0);
        engine::Preferences::SetString(
            Quindle::CPAdManager::LastInterstitialKey(Quindle::InterstitialValType::ValTypeDefault),
            Quindle::LocalDateTime::Now().ToString());
    }
    sdk::ads::LocalAds& Ads() { return services->Ads(); }
    Quindle::CPAdManager& AdManager() { return *Quindle::CPAdManager::Instance(); }
    Quindle::UserProxy& User() { return *Quindle::ProxyManager::Get<Quindle::UserProxy>(); }

    // The analytics file's lines (after the queue and the writer have caught up).
    std::vector<nlohmann::ordered_json> AnalyticsLines()
    {
        Quindle::TLogHelper::Instance()->FlushNow();
        services->Log().Flush();
        std::vector<nlohmann::ordered_json> out;
        std::ifstream in(dir.Path() / sdk::analytics::EventLog::kFileName);
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::ordered_json::parse(line));
        return out;
    }
    std::vector<nlohmann::ordered_json> Events(const std::string& name)
    {
        std::vector<nlohmann::ordered_json> out;
        for (auto& j : AnalyticsLines())
            if (j["event"] == name) out.push_back(j);
        return out;
    }

    std::unique_ptr<Quindle::LocalServices> services;
};

} // namespace services_test
