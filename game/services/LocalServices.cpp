// The desktop build's services.
#include "game/services/LocalServices.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/core/TimeTool.h"
#include "game/services/ServiceHub.h"
#include "game/services/purchases/IAPManager.h"
#include "sdk/ads/LocalAds.h"
#include "sdk/analytics/EventLog.h"
#include "sdk/attribution/AttributionSdk.h"
#include "sdk/bridge/LocalHostActivity.h"
#include "sdk/bridge/LocalMakerSdk.h"
#include "sdk/gameserver/LocalGameServer.h"
#include "sdk/purchases/LocalStore.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"

namespace Quindle
{

namespace
{
LocalServices*& CurrentRef()
{
    static LocalServices* current = nullptr;
    return current;
}

std::map<std::string, sdk::purchases::LocalStore::CatalogueEntry> SandboxCatalogue()
{
    std::map<std::string, sdk::purchases::LocalStore::CatalogueEntry> out;
    for (const IAPManager::CatalogueEntry& e : IAPManager::Catalogue())
    {
        const std::string id = e.id;
        out[id] = {static_cast<double>(e.successPrice), id, true,
                   [id] { return IAPManager::ProductTitle(id); }};
    }
    return out;
}
} // namespace

LocalServices::LocalServices(Options options)
{
    m_log = std::make_unique<sdk::analytics::EventLog>(options.dataDir / sdk::analytics::EventLog::kFileName);
    sdk::ads::LocalAds::Options adOptions;
    adOptions.drawScreens = options.drawScreens;
    m_ads = std::make_unique<sdk::ads::LocalAds>(adOptions);
    sdk::purchases::LocalStore::Options storeOptions;
    storeOptions.drawScreens = options.drawScreens;
    m_store = std::make_unique<sdk::purchases::LocalStore>(options.dataDir, SandboxCatalogue(), storeOptions);
    m_remoteConfig = std::make_unique<sdk::remoteconfig::LocalRemoteConfig>(options.dataDir);
    m_maker = std::make_unique<sdk::bridge::LocalMakerSdk>(m_log.get(), options.dataDir);
    m_host = std::make_unique<sdk::bridge::LocalHostActivity>(m_log.get());
    m_attribution = std::make_unique<sdk::attribution::LocalAttribution>(*m_log);
    m_gameServer = std::make_unique<sdk::gameserver::LocalGameServer>();
    if (!options.scriptFile.empty()) ApplyScript(options.scriptFile);
    TimeTool::SetLocalServer(m_gameServer.get());

    ServiceHub::Services s;
    s.ads = m_ads.get();
    s.purchases = m_store.get();
    s.remoteConfig = m_remoteConfig.get();
    s.maker = m_maker.get();
    s.host = m_host.get();
    s.attribution = m_attribution.get();
    s.pump = [this](double seconds) { Update(seconds); };
    ServiceHub::Install(std::move(s));
    CurrentRef() = this;
}

LocalServices::~LocalServices()
{
    if (CurrentRef() == this)
    {
        ServiceHub::Clear();
        TimeTool::SetLocalServer(nullptr);
        TimeTool::SetServerAddress({});
        CurrentRef() = nullptr;
    }
    m_log->Flush();
}

LocalServices* LocalServices::Current()
{
    return CurrentRef();
}

void LocalServices::Update(double realSeconds)
{
    m_ads->Update(realSeconds);
    m_store->Update(realSeconds);
    m_remoteConfig->Update(realSeconds);
    m_host->Update();
    if (m_gameServer) m_gameServer->Update();
}

void LocalServices::ApplyScript(const std::string& file)
{
    std::ifstream in(file);
    if (!in)
    {
        m_scriptError = file + ": cannot be read";
        engine::Log::Error(m_scriptError);
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (!j.is_object())
    {
        m_scriptError = file + ": not a JSON object";
        engine::Log::Error(m_scriptError);
        return;
    }
    using sdk::ads::AdFormat;
    auto problem = [&](const std::string& what)
    { m_scriptError += (m_scriptError.empty() ? "" : "; ") + file + ": " + what; };
    // "ads": {"loadSeconds": 1, "rewarded": {"loads": ["fill", "fail", 2.5], "shows": ["watch", "close",
    // "fail"]}}
    if (const auto ads = j.find("ads"); ads != j.end() && ads->is_object())
    {
        if (ads->contains("loadSeconds") && (*ads)["loadSeconds"].is_number())
            m_ads->GetOptions().loadSeconds = (*ads)["loadSeconds"].get<double>();
        for (const auto& [name, format] :
             {std::pair{"rewarded", AdFormat::Rewarded}, std::pair{"interstitial", AdFormat::Interstitial},
              std::pair{"banner", AdFormat::Banner}})
        {
            const auto f = ads->find(name);
            if (f == ads->end() || !f->is_object()) continue;
            std::vector<sdk::ads::LoadScript> loads;
            for (const auto& l : f->value("loads", nlohmann::json::array()))
            {
                sdk::ads::LoadScript s;
                if (l.is_number())
                    s.delaySeconds = l.get<double>();
                else if (l == "fail")
                    s.fill = false;
                else if (l != "fill")
                    problem(std::string("ads.") + name + ".loads: unknown entry " + l.dump());
                loads.push_back(s);
            }
            m_ads->QueueLoads(format, std::move(loads));
            std::vector<sdk::ads::ShowScript> shows;
            for (const auto& sh : f->value("shows", nlohmann::json::array()))
            {
                sdk::ads::ShowScript s;
                if (sh == "watch")
                    s.action = sdk::ads::ShowAction::Watch;
                else if (sh == "close")
                    s.action = sdk::ads::ShowAction::CloseEarly;
                else if (sh == "fail")
                    s.action = sdk::ads::ShowAction::Fail;
                else if (sh != "manual")
                    problem(std::string("ads.") + name + ".shows: unknown entry " + sh.dump());
                shows.push_back(s);
            }
            m_ads->QueueShows(format, std::move(shows));
        }
        if (const auto d = ads->find("default"); d != ads->end() && d->is_string())
        {
            sdk::ads::ShowScript s;
            if (*d == "watch") s.action = sdk::ads::ShowAction::Watch;
            m_ads->SetDefaultShow(s);
        }
    }
    // "store": {"confirm": ["confirm", "cancel", "decline"], "default": "confirm"}
    if (const auto store = j.find("store"); store != j.end() && store->is_object())
    {
        using sdk::purchases::ConfirmAction;
        auto action = [&](const nlohmann::json& v) -> ConfirmAction
        {
            if (v == "confirm") return ConfirmAction::Confirm;
            if (v == "cancel") return ConfirmAction::Cancel;
            if (v == "decline") return ConfirmAction::Decline;
            if (v != "manual") problem("store: unknown confirmation " + v.dump());
            return ConfirmAction::Manual;
        };
        std::vector<ConfirmAction> confirms;
        for (const auto& c : store->value("confirm", nlohmann::json::array()))
            confirms.push_back(action(c));
        m_store->QueueConfirms(std::move(confirms));
        if (const auto d = store->find("default"); d != store->end())
            m_store->GetOptions().defaultConfirm = action(*d);
    }
    // "gameServer": "https://host" talks to that server instead of the local one.
    if (const auto server = j.find("gameServer"); server != j.end())
    {
        if (server->is_string() && !server->get<std::string>().empty())
        {
            TimeTool::SetServerAddress(server->get<std::string>());
            m_gameServer.reset();
        }
        else
            problem("gameServer: not an address " + server->dump());
    }
    if (!m_scriptError.empty()) engine::Log::Error(m_scriptError);
}

} // namespace Quindle
