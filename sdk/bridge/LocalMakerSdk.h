// The maker's SDK of a desktop build: A/B parameters and the token come from a local file in the data
// folder; every record it is sent goes to the analytics file.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sdk/analytics/EventLog.h"
#include "sdk/bridge/MakerSdk.h"

namespace sdk::bridge
{

class LocalMakerSdk final : public IMakerSdk, IUsageManager, IArmadaManager, IABTestManager
{
public:
    // {"token": "...", "ab": {"param_name": "1", ...}}; a missing file answers the defaults and no token.
    // The defaults are the groups the service gives every player today: the match-3 game is rolled out
    // to all ("param_candy_game" = "1"); other parameters answer the caller's default.
    static constexpr const char* kFileName = "maker_sdk.json";

    LocalMakerSdk(analytics::EventLog* log, const std::filesystem::path& dataDir);

    // A problem with the answers file (it is then ignored), empty when there is none.
    const std::string& FileError() const { return m_fileError; }
    void SetParam(const std::string& name, const std::string& value) { m_params[name] = value; }
    void SetToken(std::string token) { m_token = std::move(token); }
    // Makes a native method raise, as a missing method would (tests of the wrapper's fallbacks).
    void FailFiveArgumentSsp(bool fail) { m_failFiveArgSsp = fail; }

    struct Call
    {
        std::string method;
        std::vector<std::string> args;
    };
    // The newest calls (at most MaxCalls), oldest first.
    static constexpr std::size_t MaxCalls = 4096;
    const std::deque<Call>& Calls() const { return m_calls; }
    int Diversions(const std::string& diversion) const;
    void ClearCalls()
    {
        m_calls.clear();
        m_diversions.clear();
    }

    IUsageManager& dp() override { return *this; }
    IArmadaManager& getArmadaManager() override { return *this; }
    IABTestManager& abtest() override { return *this; }
    std::string getToken() override;

private:
    // IUsageManager
    void record(const std::string& path, NativeMap values) override;
    void recordADShouldShow(std::int32_t adSpace, const std::string& eventId) override;
    void recordADShouldShow(std::int32_t adSpace, const NativeMap& values,
                            const std::string& eventId) override;
    void recordADShown(std::int32_t adSpace, const std::string& eventId,
                       const std::string& placementId) override;
    void recordADClick(std::int32_t adSpace, const std::string& eventId,
                       const std::string& placementId) override;
    void sendPayEventForAfByService(const std::string& orderId, const std::string& purchaseToken,
                                    const std::string& productId, const std::string& productType,
                                    const std::string& eventCurrency, const std::string& price,
                                    const std::string& eventName, std::int32_t eventTime,
                                    const NativeMap& values) override;
    // IArmadaManager
    void send(Kind kind, std::int32_t sspId, std::int32_t adSpace, const std::string& searchId,
              const std::string& placementId) override;
    void send(Kind kind, std::int32_t sspId, std::int32_t adSpace, const std::string& searchId,
              const std::string& placementId, const NativeMap& extraValues) override;
    // IABTestManager
    void triggerDiversion(const std::string& diversion) override;
    std::string getParamStringValue(const std::string& paramName, const std::string& defaultValue) override;

    void Log(const std::string& service, const std::string& event, analytics::Params params);
    void Note(std::string method, std::vector<std::string> args)
    {
        if (m_calls.size() == MaxCalls) m_calls.pop_front();
        m_calls.push_back({std::move(method), std::move(args)});
    }

    analytics::EventLog* m_log;
    std::map<std::string, std::string> m_params;
    std::string m_token;
    std::string m_fileError;
    bool m_failFiveArgSsp = false;
    std::deque<Call> m_calls;
    std::map<std::string, int> m_diversions;
};

} // namespace sdk::bridge
