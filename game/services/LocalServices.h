// The desktop build's services: the local stand-ins of every vendor service over one data folder, installed
// in the hub.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace sdk::ads
{
class LocalAds;
}
namespace sdk::purchases
{
class LocalStore;
}
namespace sdk::remoteconfig
{
class LocalRemoteConfig;
}
namespace sdk::bridge
{
class LocalMakerSdk;
class LocalHostActivity;
} // namespace sdk::bridge
namespace sdk::analytics
{
class EventLog;
}
namespace sdk::attribution
{
class LocalAttribution;
}
namespace sdk::gameserver
{
class LocalGameServer;
}

namespace Quindle
{

class LocalServices
{
public:
    struct Options
    {
        std::filesystem::path dataDir;
        bool drawScreens = true;
        // A JSON script of the stand-ins (fills, failures, delays, confirmations); empty for none.
        std::string scriptFile;
    };

    // Makes the stand-ins and installs them in the hub. Problems with the script are listed in `error`.
    explicit LocalServices(Options options);
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    static LocalServices* Current();

    sdk::ads::LocalAds& Ads() { return *m_ads; }
    sdk::purchases::LocalStore& Store() { return *m_store; }
    sdk::remoteconfig::LocalRemoteConfig& RemoteConfig() { return *m_remoteConfig; }
    sdk::bridge::LocalMakerSdk& Maker() { return *m_maker; }
    sdk::bridge::LocalHostActivity& Host() { return *m_host; }
    sdk::analytics::EventLog& Log() { return *m_log; }
    sdk::attribution::LocalAttribution& Attribution() { return *m_attribution; }
    // Null when the services script points the game at a real server ("gameServer").
    sdk::gameserver::LocalGameServer* GameServer() { return m_gameServer.get(); }
    const std::string& ScriptError() const { return m_scriptError; }
    // Every problem of a script file (what and where), empty for a good one; the run refuses a bad one at
    // start as it refuses a bad flag.
    static std::string CheckScript(const std::string& file);

    void Update(double realSeconds);

private:
    void ApplyScript(const std::string& file);

    std::unique_ptr<sdk::analytics::EventLog> m_log;
    std::unique_ptr<sdk::ads::LocalAds> m_ads;
    std::unique_ptr<sdk::purchases::LocalStore> m_store;
    std::unique_ptr<sdk::remoteconfig::LocalRemoteConfig> m_remoteConfig;
    std::unique_ptr<sdk::bridge::LocalMakerSdk> m_maker;
    std::unique_ptr<sdk::bridge::LocalHostActivity> m_host;
    std::unique_ptr<sdk::attribution::LocalAttribution> m_attribution;
    std::unique_ptr<sdk::gameserver::LocalGameServer> m_gameServer;
    std::string m_scriptError;
};

} // namespace Quindle
