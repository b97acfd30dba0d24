// The game's face of the maker's SDK: usage and advert records, supply-side records, the pay event, A/B
// diversions and parameters, and the token, each forwarded at once to the native side.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "sdk/bridge/NativeMap.h"

namespace Quindle
{

// The advert kind of the ads manager's loaded event and cache query.
enum class ADType
{
    None = 0,
    Reward = 1,
    FullScreen = 2,
};

class Ivrel
{
public:
    // A dictionary of the game side, converted entry by entry for the native side.
    struct DictValue;
    using Dictionary = std::vector<std::pair<std::string, DictValue>>;
    struct DictValue
    {
        std::variant<std::string, std::int32_t, float, double, std::int64_t, bool,
                     std::shared_ptr<Dictionary>>
            value;
        template <typename T> DictValue(T v) : value(std::move(v)) {}
        DictValue(const char* text) : value(std::string(text)) {}
    };
    // Named texts in the order they were put (the order the backend receives).
    using StringMap = std::vector<std::pair<std::string, std::string>>;

    class Utility
    {
    public:
        static sdk::bridge::NativeMap Dictionary2Map(const Dictionary& dict);
        static sdk::bridge::NativeMap Dictionary2Map(const StringMap& dict);
    };

    // Supply-side id of the mediation platform in every supply-side record.
    static constexpr int SspId = 20;

    class Usage
    {
    public:
        void record(const std::string& path, const StringMap& value);
        void recordAdRequest(int adSpace);
        void recordADShouldShow(int adSpace, const std::string& eventId);
        void recordADShouldShow(int adSpace, const StringMap& values, const std::string& eventId);
        void recordADShown(int adSpace, const std::string& eventId, const std::string& placementId);
        void recordADClick(int adSpace, const std::string& eventId, const std::string& placementId);
        // `extraValues` may be null: the four-argument native form is used then.
        void sendSSPRequest(int adSpace, int sspId, const std::string& searchId,
                            const std::string& placementId, const StringMap* extraValues);
        void sendSSPFill(int adSpace, int sspId, const std::string& searchId, const std::string& placementId,
                         const StringMap* extraValues);
        void sendSSPEd(int adSpace, int sspId, const std::string& searchId, const std::string& placementId,
                       const StringMap* extraValues);
        void sendSSPClick(int adSpace, int sspId, const std::string& searchId, const std::string& placementId,
                          const StringMap* extraValues);
        void sendPayEventForAfByService(const std::string& orderId, const std::string& purchaseToken,
                                        const std::string& productId, const std::string& productType,
                                        const std::string& eventCurrency, const std::string& price,
                                        const std::string& eventName, int eventTime, const StringMap& values);
        std::string getToken();
    };

    class ABTest
    {
    public:
        // "DIV_DEFAULT" is no diversion and is not passed on.
        void triggerDiversion(const std::string& diversion);
        std::string GetParamStringValue(const std::string& paramName, const std::string& defaultValue);
    };

    // The game shows adverts through the ads manager; this advert object of the SDK has nothing to do.
    class Ads
    {
    public:
        bool HasCache(ADType) const { return false; }
    };

    static Ivrel& Instance();
    Usage& GetUsage() { return m_usage; }
    ABTest& GetABTest() { return m_abTest; }
    Ads& GetAds() { return m_ads; }

private:
    Usage m_usage;
    ABTest m_abTest;
    Ads m_ads;
};

} // namespace Quindle
