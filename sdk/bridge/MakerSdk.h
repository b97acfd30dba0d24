// The maker's own SDK on the native side: usage records, advert and supply-side records, a pay event, A/B
// diversions with their parameters, and an authorisation token. Methods may raise NativeError.
#pragma once

#include <cstdint>
#include <string>

#include "sdk/bridge/NativeMap.h"

namespace sdk::bridge
{

class IUsageManager
{
public:
    virtual ~IUsageManager() = default;
    // The values are the record's own (moved in by callers that are done with them).
    virtual void record(const std::string& path, NativeMap values) = 0;
    virtual void recordADShouldShow(std::int32_t adSpace, const std::string& eventId) = 0;
    virtual void recordADShouldShow(std::int32_t adSpace, const NativeMap& values,
                                    const std::string& eventId) = 0;
    virtual void recordADShown(std::int32_t adSpace, const std::string& eventId,
                               const std::string& placementId) = 0;
    virtual void recordADClick(std::int32_t adSpace, const std::string& eventId,
                               const std::string& placementId) = 0;
    virtual void sendPayEventForAfByService(const std::string& orderId, const std::string& purchaseToken,
                                            const std::string& productId, const std::string& productType,
                                            const std::string& eventCurrency, const std::string& price,
                                            const std::string& eventName, std::int32_t eventTime,
                                            const NativeMap& values) = 0;
};

// Supply-side records; the native side takes the supply-side id first.
class IArmadaManager
{
public:
    virtual ~IArmadaManager() = default;
    enum class Kind
    {
        Request,
        Fill,
        Ed,
        Click,
    };
    virtual void send(Kind kind, std::int32_t sspId, std::int32_t adSpace, const std::string& searchId,
                      const std::string& placementId) = 0;
    virtual void send(Kind kind, std::int32_t sspId, std::int32_t adSpace, const std::string& searchId,
                      const std::string& placementId, const NativeMap& extraValues) = 0;
};

class IABTestManager
{
public:
    virtual ~IABTestManager() = default;
    virtual void triggerDiversion(const std::string& diversion) = 0;
    virtual std::string getParamStringValue(const std::string& paramName,
                                            const std::string& defaultValue) = 0;
};

class IMakerSdk
{
public:
    virtual ~IMakerSdk() = default;
    virtual IUsageManager& dp() = 0;
    virtual IArmadaManager& getArmadaManager() = 0;
    virtual IABTestManager& abtest() = 0;
    virtual std::string getToken() = 0;
};

} // namespace sdk::bridge
