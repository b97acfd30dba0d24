// Forwards the game's calls to the maker's native SDK.
#include "game/services/sdk/Ivrel.h"

#include "engine/core/Log.h"
#include "game/services/ServiceHub.h"
#include "sdk/bridge/MakerSdk.h"

namespace Quindle
{

using sdk::bridge::IArmadaManager;
using sdk::bridge::NativeMap;
using sdk::bridge::NativeValue;

namespace
{
// Without a native SDK (a build that has none) every record is dropped and every read answers its default.
sdk::bridge::IMakerSdk* Native()
{
    return ServiceHub::Maker();
}

// Shared by the four sendSSP methods, which differ only in the kind they pass. The ad space comes
// before the SSP id here but after it in the native send; both are ints, so the compiler won't
// notice a swap.
void SendSsp(IArmadaManager::Kind kind, int adSpace, int sspId, const std::string& searchId,
             const std::string& placementId, const Ivrel::StringMap* extraValues)
{
    sdk::bridge::IMakerSdk* native = Native();
    if (!native) return;
    IArmadaManager& armada = native->getArmadaManager();
    // A null pointer means no extras and goes straight to the plain form below. An empty map still
    // counts as extras and tries the longer form first.
    if (extraValues)
    {
        try
        {
            armada.send(kind, sspId, adSpace, searchId, placementId,
                        Ivrel::Utility::Dictionary2Map(*extraValues));
            // Returning here keeps a record that went out with its extras from being sent a second
            // time without them.
            return;
        }
        catch (const sdk::bridge::NativeError& e)
        {
            // An older native side has only the form without extras.
            engine::Log::Warning(std::string("supply-side record with extras failed, sent without: ") +
                                 e.what());
        }
    }
    // Reached when there are no extras or when the native side refused them. An error thrown by
    // this call is not caught here and goes to the caller.
    armada.send(kind, sspId, adSpace, searchId, placementId);
}
} // namespace

// Builds a native copy of the dictionary, calling itself for nested ones: {"a": {"b": 1}} becomes
// a map whose "a" holds another map with "b" as an integer. A dictionary must not contain itself,
// or the recursion would not end.
NativeMap Ivrel::Utility::Dictionary2Map(const Dictionary& dict)
{
    NativeMap map;
    map.reserve(dict.size());
    for (const auto& [key, v] : dict)
    {
        // One overload per value type, chosen by std::visit from what the variant holds, so a bool
        // stays a bool and a 32-bit integer isn't widened. A type added to the variant needs its
        // own overload here, or it fails to compile or goes through an implicit conversion.
        struct Convert
        {
            NativeValue operator()(const std::shared_ptr<Dictionary>& inner) const
            {
                // A null inner dictionary becomes an empty map, so the key is still present on the
                // native side.
                return NativeValue(std::make_shared<NativeMap>(inner ? Dictionary2Map(*inner) : NativeMap{}));
            }
            NativeValue operator()(const std::string& s) const { return NativeValue(s); }
            NativeValue operator()(std::int32_t i) const { return NativeValue(i); }
            NativeValue operator()(float f) const { return NativeValue(f); }
            NativeValue operator()(double d) const { return NativeValue(d); }
            NativeValue operator()(std::int64_t l) const { return NativeValue(l); }
            NativeValue operator()(bool b) const { return NativeValue(b); }
        };
        map.emplace_back(key, std::visit(Convert{}, v.value));
    }
    return map;
}

// Every value stays text: "12" is passed as a string and not as a number. Callers that need typed
// values use the other overload.
NativeMap Ivrel::Utility::Dictionary2Map(const StringMap& dict)
{
    NativeMap map;
    map.reserve(dict.size());
    for (const auto& [key, value] : dict)
        map.emplace_back(key, NativeValue(value));
    return map;
}

Ivrel& Ivrel::Instance()
{
    // Built on the first call and shared afterwards; the language makes that first construction
    // safe between threads.
    static Ivrel instance;
    return instance;
}

void Ivrel::Usage::record(const std::string& path, const StringMap& value)
{
    if (auto* native = Native()) native->dp().record(path, Utility::Dictionary2Map(value));
}

void Ivrel::Usage::recordAdRequest(int adSpace)
{
    // The map is built by hand to send the ad space as an integer, which a StringMap could not do.
    if (auto* native = Native())
        native->dp().record("/RAINBOW/AD_REQUEST", NativeMap{{"adspace", NativeValue(adSpace)}});
}

void Ivrel::Usage::recordADShouldShow(int adSpace, const std::string& eventId)
{
    if (auto* native = Native()) native->dp().recordADShouldShow(adSpace, eventId);
}

// Same record as the overload above with extra values added; the event id moves to the last place.
void Ivrel::Usage::recordADShouldShow(int adSpace, const StringMap& values, const std::string& eventId)
{
    if (auto* native = Native())
        native->dp().recordADShouldShow(adSpace, Utility::Dictionary2Map(values), eventId);
}

void Ivrel::Usage::recordADShown(int adSpace, const std::string& eventId, const std::string& placementId)
{
    if (auto* native = Native()) native->dp().recordADShown(adSpace, eventId, placementId);
}

void Ivrel::Usage::recordADClick(int adSpace, const std::string& eventId, const std::string& placementId)
{
    if (auto* native = Native()) native->dp().recordADClick(adSpace, eventId, placementId);
}

// This and the three methods below pass extraValues as a pointer, which may be null for a record
// without extras. It is read during the call and not kept.
void Ivrel::Usage::sendSSPRequest(int adSpace, int sspId, const std::string& searchId,
                                  const std::string& placementId, const StringMap* extraValues)
{
    SendSsp(IArmadaManager::Kind::Request, adSpace, sspId, searchId, placementId, extraValues);
}

void Ivrel::Usage::sendSSPFill(int adSpace, int sspId, const std::string& searchId,
                               const std::string& placementId, const StringMap* extraValues)
{
    SendSsp(IArmadaManager::Kind::Fill, adSpace, sspId, searchId, placementId, extraValues);
}

void Ivrel::Usage::sendSSPEd(int adSpace, int sspId, const std::string& searchId,
                             const std::string& placementId, const StringMap* extraValues)
{
    SendSsp(IArmadaManager::Kind::Ed, adSpace, sspId, searchId, placementId, extraValues);
}

void Ivrel::Usage::sendSSPClick(int adSpace, int sspId, const std::string& searchId,
                                const std::string& placementId, const StringMap* extraValues)
{
    SendSsp(IArmadaManager::Kind::Click, adSpace, sspId, searchId, placementId, extraValues);
}

void Ivrel::Usage::sendPayEventForAfByService(const std::string& orderId, const std::string& purchaseToken,
                                              const std::string& productId, const std::string& productType,
                                              const std::string& eventCurrency, const std::string& price,
                                              const std::string& eventName, int eventTime,
                                              const StringMap& values)
{
    // The order details pass through unchanged, with the price as text, and only the extra values
    // are converted. Without a native SDK the event is dropped and the caller isn't told.
    if (auto* native = Native())
        native->dp().sendPayEventForAfByService(orderId, purchaseToken, productId, productType, eventCurrency,
                                                price, eventName, eventTime, Utility::Dictionary2Map(values));
}

std::string Ivrel::Usage::getToken()
{
    auto* native = Native();
    // An empty token can mean that there is no native SDK, so callers should not take it for a
    // real one.
    return native ? native->getToken() : std::string();
}

void Ivrel::ABTest::triggerDiversion(const std::string& diversion)
{
    // The default diversion is not a test to enter, so it stops here. The match is exact and
    // case-sensitive; any other name goes to the native side.
    if (diversion == "DIV_DEFAULT") return;
    if (auto* native = Native()) native->abtest().triggerDiversion(diversion);
}

std::string Ivrel::ABTest::GetParamStringValue(const std::string& paramName, const std::string& defaultValue)
{
    auto* native = Native();
    // The default serves twice: it is handed to the native side along with the name, and returned
    // directly when there is no native SDK.
    return native ? native->abtest().getParamStringValue(paramName, defaultValue) : defaultValue;
}

} // namespace Quindle
