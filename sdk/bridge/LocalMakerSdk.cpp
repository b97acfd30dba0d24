// The maker's SDK of a desktop build.
#include "sdk/bridge/LocalMakerSdk.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/formats/Json.h"

namespace sdk::bridge
{

namespace
{
// A record's own values: texts are moved over rather than copied.
analytics::Params Flatten(NativeMap&& map)
{
    analytics::Params out;
    out.reserve(map.size());
    for (auto& [k, v] : map)
    {
        // Only texts can be moved out as they are; numbers, booleans and nested maps go through
        // ToString. The caller's map is left with moved-from keys and texts, so it must not be
        // read afterwards.
        if (auto* text = std::get_if<std::string>(&v.value))
            out.emplace_back(std::move(k), std::move(*text));
        else
            out.emplace_back(std::move(k), v.ToString());
    }
    return out;
}

// Leaves the map intact for callers that still need it. A nested map becomes one text, such as
// {a=1, b=x}, not separate parameters.
analytics::Params Flatten(const NativeMap& map)
{
    analytics::Params out;
    out.reserve(map.size());
    for (const auto& [k, v] : map)
        out.emplace_back(k, v.ToString());
    return out;
}

// The name is used both as the method in the recorded call and as the event in the log, so
// changing one here changes both. The return after the switch answers for a value outside the
// enum.
const char* KindName(IArmadaManager::Kind kind)
{
    switch (kind)
    {
    case IArmadaManager::Kind::Request:
        return "sendSSPRequest";
    case IArmadaManager::Kind::Fill:
        return "sendSSPFill";
    case IArmadaManager::Kind::Ed:
        return "sendSSPEd";
    case IArmadaManager::Kind::Click:
        return "sendSSPClick";
    }
    return "sendSSP";
}
} // namespace

// The defaults are in m_params before the file is read, so the file can override them: "ab":
// {"param_candy_game": "0"} makes that parameter answer "0". A file that cannot be opened is no
// error and leaves the defaults and an empty token.
LocalMakerSdk::LocalMakerSdk(analytics::EventLog* log, const std::filesystem::path& dataDir)
    : m_log(log), m_params{{"param_candy_game", "1"}}
{
    const std::filesystem::path file = dataDir / kFileName;
    std::ifstream in(file);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    std::string parseError;
    // A failed parse becomes a discarded value, which is not an object, so broken text and a valid
    // root of another type, such as [], both end in the branch below.
    const nlohmann::json j = engine::Json::Parse(text.str(), file.string(), &parseError)
                                 .value_or(nlohmann::json::value_t::discarded);
    if (!j.is_object())
    {
        m_fileError = (parseError.empty() ? file.string() + ": not a JSON object" : parseError) +
                      "; the maker SDK answers its defaults";
        engine::Log::Error(m_fileError);
        return;
    }
    // A token that is not text is passed over, and m_token stays empty.
    if (const auto t = j.find("token"); t != j.end() && t->is_string()) m_token = t->get<std::string>();
    if (const auto ab = j.find("ab"); ab != j.end() && ab->is_object())
    {
        // Each entry stands alone: a fraction, boolean, null or nested value is left out while the
        // others are still taken. The unsigned test must come before the integer one, since
        // is_number_integer is true for unsigned numbers too.
        for (const auto& [name, value] : ab->items())
        {
            if (value.is_string()) m_params[name] = value.get<std::string>();
            // As written: a number past the signed range read as a signed one would wrap
            // (18446744073709551615 to -1) and answer a group nobody asked for.
            else if (value.is_number_unsigned())
                m_params[name] = std::to_string(value.get<std::uint64_t>());
            else if (value.is_number_integer())
                m_params[name] = std::to_string(value.get<std::int64_t>());
            else
                m_fileError = file.string() + ": \"ab\"." + name + " is neither text nor a whole number";
        }
    }
    if (!m_fileError.empty()) engine::Log::Error(m_fileError);
}

// The log is optional. Without one the record is dropped here, while calls made through Note are
// still kept in memory.
void LocalMakerSdk::Log(const std::string& service, const std::string& event, analytics::Params params)
{
    if (m_log) m_log->AppendOwned(service, event, std::move(params));
}

// Looks up with find, so asking about a diversion that was not triggered answers 0 and adds no
// entry.
int LocalMakerSdk::Diversions(const std::string& diversion) const
{
    const auto it = m_diversions.find(diversion);
    return it == m_diversions.end() ? 0 : it->second;
}

std::string LocalMakerSdk::getToken()
{
    Note("getToken", {});
    return m_token;
}

// Goes to the log only and adds nothing to Calls(). The path serves as the event name, and the
// texts are moved all the way into the queue.
void LocalMakerSdk::record(const std::string& path, NativeMap values)
{
    Log("usage", path, Flatten(std::move(values)));
}

// The event id is kept in the recorded call but is not part of the log line.
void LocalMakerSdk::recordADShouldShow(std::int32_t adSpace, const std::string& eventId)
{
    Note("recordADShouldShow", {std::to_string(adSpace), eventId});
    Log("ad", "should_show", {{"adspace", std::to_string(adSpace)}});
}

void LocalMakerSdk::recordADShouldShow(std::int32_t adSpace, const NativeMap& values,
                                       const std::string& eventId)
{
    // The map is copied into a shared pointer just to reuse NativeValue's text form, so the
    // recorded argument reads like {a=1, b=2}.
    Note("recordADShouldShow",
         {std::to_string(adSpace), NativeValue(std::make_shared<NativeMap>(values)).ToString(), eventId});
    analytics::Params p = Flatten(values);
    // Put first so that the ad space leads the parameters on the written line, ahead of the
    // caller's own values.
    p.insert(p.begin(), {"adspace", std::to_string(adSpace)});
    Log("ad", "should_show", std::move(p));
}

void LocalMakerSdk::recordADShown(std::int32_t adSpace, const std::string& eventId,
                                  const std::string& placementId)
{
    Note("recordADShown", {std::to_string(adSpace), eventId, placementId});
    Log("ad", "shown", {{"adspace", std::to_string(adSpace)}});
}

void LocalMakerSdk::recordADClick(std::int32_t adSpace, const std::string& eventId,
                                  const std::string& placementId)
{
    Note("recordADClick", {std::to_string(adSpace), eventId, placementId});
    Log("ad", "click", {{"adspace", std::to_string(adSpace)}});
}

void LocalMakerSdk::sendPayEventForAfByService(const std::string& orderId, const std::string& purchaseToken,
                                               const std::string& productId, const std::string& productType,
                                               const std::string& eventCurrency, const std::string& price,
                                               const std::string& eventName, std::int32_t eventTime,
                                               const NativeMap&)
{
    // The purchase token is the receipt's secret: it is handed on, never written down.
    Note("sendPayEventForAfByService",
         {orderId, purchaseToken.empty() ? "" : "<token>", productId, productType, eventCurrency, price,
          eventName, std::to_string(eventTime)});
    // The event name becomes the log line's event, so it is not repeated among the parameters. The
    // trailing map argument is unnamed and goes into neither the call nor the line.
    Log("pay", eventName,
        {{"orderId", orderId},
         {"productId", productId},
         {"productType", productType},
         {"currency", eventCurrency},
         {"price", price},
         {"eventTime", std::to_string(eventTime)}});
}

// Kind::Fill, for example, is logged under service "ssp" as event "sendSSPFill", with the four ids
// as parameters.
void LocalMakerSdk::send(Kind kind, std::int32_t sspId, std::int32_t adSpace, const std::string& searchId,
                         const std::string& placementId)
{
    Note(KindName(kind), {std::to_string(sspId), std::to_string(adSpace), searchId, placementId});
    Log("ssp", KindName(kind),
        {{"ssp_id", std::to_string(sspId)},
         {"ad_space", std::to_string(adSpace)},
         {"search_id", searchId},
         {"placement_id", placementId}});
}

void LocalMakerSdk::send(Kind kind, std::int32_t sspId, std::int32_t adSpace, const std::string& searchId,
                         const std::string& placementId, const NativeMap& extraValues)
{
    // Raised before anything is noted or logged, so a caller that falls back to the overload
    // without extra values leaves one record and not two.
    if (m_failFiveArgSsp)
        throw NativeError(std::string(KindName(kind)) + ": no such method with five arguments");
    Note(KindName(kind), {std::to_string(sspId), std::to_string(adSpace), searchId, placementId,
                          NativeValue(std::make_shared<NativeMap>(extraValues)).ToString()});
    analytics::Params p{{"ssp_id", std::to_string(sspId)},
                        {"ad_space", std::to_string(adSpace)},
                        {"search_id", searchId},
                        {"placement_id", placementId}};
    // The extra values follow the four fixed ones. Flatten copies here because the map is const;
    // the copies are then moved on.
    for (auto& kv : Flatten(extraValues))
        p.push_back(std::move(kv));
    Log("ssp", KindName(kind), std::move(p));
}

// The first trigger of a name creates its count at 0 and raises it to 1. ClearCalls resets these
// counts along with the calls.
void LocalMakerSdk::triggerDiversion(const std::string& diversion)
{
    Note("triggerDiversion", {diversion});
    ++m_diversions[diversion];
    Log("abtest", "trigger", {{"diversion", diversion}});
}

// Reading a parameter does not count as a diversion. With no file, "param_candy_game" answers "1"
// even if the caller's default is "0"; a name not in m_params answers the default. A stored empty
// text counts as found.
std::string LocalMakerSdk::getParamStringValue(const std::string& paramName, const std::string& defaultValue)
{
    Note("getParamStringValue", {paramName, defaultValue});
    const auto it = m_params.find(paramName);
    return it == m_params.end() ? defaultValue : it->second;
}

} // namespace sdk::bridge
