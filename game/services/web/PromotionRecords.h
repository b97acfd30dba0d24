// The replies and request bodies of the promotion service: plain records whose field names are their JSON
// keys, written as pretty-printed JSON in the order the fields are declared, and read back by the same keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/formats/Json.h"

namespace Quindle
{

namespace RecordFields
{
// Converts records to JSON and back from one table per record: the static Fields() pairs each key
// with a member pointer, and ToJson and FromJson walk that tuple. The type of a member picks its
// conversion at compile time: 32-bit integers and strings directly, vectors item by item, anything
// else as a nested record. JsonRecord puts the text form on top. A new member is neither written
// nor read until it is listed in Fields(), and its place there sets its place in the output.
template <typename R, typename V> struct Field
{
    const char* name;
    V R::*member;
};
// Deduces the record and value types from the member pointer, so a table entry needs only the key
// and the member.
template <typename R, typename V> constexpr Field<R, V> F(const char* name, V R::*member)
{
    return {name, member};
}

template <typename T> struct IsList : std::false_type
{
};
template <typename T> struct IsList<std::vector<T>> : std::true_type
{
};

// Declared ahead because the value converters below call these two, which call the converters in
// turn. The records live in the enclosing namespace, so argument-dependent lookup would not find
// the later definitions.
template <typename R> nlohmann::ordered_json ToJson(const R& record);
template <typename R> std::optional<R> FromJson(const nlohmann::json& j, std::string& error);

template <typename V> nlohmann::ordered_json ValueToJson(const V& v)
{
    if constexpr (std::is_same_v<V, std::int32_t> || std::is_same_v<V, std::string>)
        return nlohmann::ordered_json(v);
    else if constexpr (IsList<V>::value)
    {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        // Items go straight to ToJson, so a list can hold records only; a vector of strings would
        // not compile, having no Fields().
        for (const auto& item : v)
            out.push_back(ToJson(item));
        return out;
    }
    else
        return ToJson(v);
}

// Returns false on a mismatch. For a plain value `error` stays empty, as the caller knows the
// field's name; lists and nested records put the inner path there.
template <typename V> bool ValueFromJson(const nlohmann::json& j, V& out, std::string& error)
{
    if constexpr (std::is_same_v<V, std::int32_t>)
    {
        // A number written with a fraction, such as 3.0, is refused even though it is whole, and
        // so is a number in quotes.
        if (!j.is_number_integer()) return false;
        // Read as 64 bits first, so that 3000000000 is seen to be out of range and refused instead
        // of being cut down to a wrong 32-bit value.
        const std::int64_t value = j.get<std::int64_t>();
        if (value < INT32_MIN || value > INT32_MAX) return false;
        out = static_cast<std::int32_t>(value);
        return true;
    }
    else if constexpr (std::is_same_v<V, std::string>)
    {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
    else if constexpr (IsList<V>::value)
    {
        if (!j.is_array()) return false;
        // Items are appended below, so earlier content has to go first. After a bad item the list
        // is left partly filled, but FromJson then drops the whole record.
        out.clear();
        for (std::size_t i = 0; i < j.size(); ++i)
        {
            auto item = FromJson<typename V::value_type>(j[i], error);
            if (!item)
            {
                // Puts the index before the inner path: a wrong "id" in the second item turns "id"
                // into "[1].id". An item that is no object gives "[1].not an object".
                error = "[" + std::to_string(i) + "]" + (error.empty() ? "" : "." + error);
                return false;
            }
            out.push_back(std::move(*item));
        }
        return true;
    }
    else
    {
        auto item = FromJson<V>(j, error);
        if (!item) return false;
        // The target is written only once the nested record has been read in full.
        out = std::move(*item);
        return true;
    }
}

template <typename R> nlohmann::ordered_json ToJson(const R& record)
{
    // The ordered type keeps keys as inserted; plain nlohmann::json would sort them by name.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // The comma fold runs left to right, so the keys go in by the order of Fields().
    std::apply([&](const auto&... field) { ((out[field.name] = ValueToJson(record.*(field.member))), ...); },
               R::Fields());
    return out;
}

// Keys the record does not declare are ignored, and a missing key keeps the field empty; a value of the
// wrong type is an error naming the field (its path in `error`).
template <typename R> std::optional<R> FromJson(const nlohmann::json& j, std::string& error)
{
    if (!j.is_object())
    {
        error = "not an object";
        return std::nullopt;
    }
    // Starts from the member initialisers, which is what an absent key leaves behind: 0 for
    // numbers, empty for texts and lists.
    R record;
    bool ok = true;
    std::apply(
        [&](const auto&... field)
        {
            (
                [&]
                {
                    // The return leaves only this field's lambda, not FromJson. Once one field has
                    // failed the rest are skipped, so the error names the first bad field in the
                    // order of Fields().
                    if (!ok) return;
                    const auto it = j.find(field.name);
                    // An explicit null counts as a missing key, not as a wrong type.
                    if (it == j.end() || it->is_null()) return;
                    std::string inner;
                    if (!ValueFromJson(*it, record.*(field.member), inner))
                    {
                        ok = false;
                        // An index joins the name directly and a key joins with a dot:
                        // "promotion_list" and "[1].id" make "promotion_list[1].id". A plain value
                        // of the wrong type gives just the field's name.
                        error = std::string(field.name) +
                                (inner.empty() ? "" : (inner[0] == '[' ? "" : ".") + inner);
                    }
                }(),
                ...);
        },
        R::Fields());
    if (!ok) return std::nullopt;
    return record;
}
} // namespace RecordFields

// The to-text and from-text operations every record has.
template <typename R> struct JsonRecord
{
    // The cast holds because R derives from JsonRecord<R>; a record must name itself as the
    // argument. The texts must be valid UTF-8, since dump throws on other bytes.
    std::string ToString() const { return RecordFields::ToJson(static_cast<const R&>(*this)).dump(4); }
    // The record, or nothing with what was wrong in `error`.
    static std::optional<R> FromString(const std::string& text, std::string& error)
    {
        std::string parseError;
        const std::optional<nlohmann::json> j = engine::Json::Parse(text, "the record", &parseError);
        if (!j)
        {
            // The prefix tells broken text from well-formed JSON that does not fit the record,
            // whose error is a field path or "not an object".
            error = "not JSON (" + parseError + ")";
            return std::nullopt;
        }
        return RecordFields::FromJson<R>(*j, error);
    }
};

struct PromotionList : JsonRecord<PromotionList>
{
    std::string name;
    std::int32_t id = 0;
    static constexpr auto Fields()
    {
        using RecordFields::F;
        return std::make_tuple(F("name", &PromotionList::name), F("id", &PromotionList::id));
    }
};

struct Promotion : JsonRecord<Promotion>
{
    std::int32_t error_code = 0;
    std::string message;
    // Read item by item through PromotionList; one bad item fails the whole Promotion. A reply
    // without this key gives an empty list.
    std::vector<PromotionList> promotion_list;
    static constexpr auto Fields()
    {
        using RecordFields::F;
        return std::make_tuple(F("error_code", &Promotion::error_code), F("message", &Promotion::message),
                               F("promotion_list", &Promotion::promotion_list));
    }
};

struct PromotionAwardResult : JsonRecord<PromotionAwardResult>
{
    std::int32_t error_code = 0;
    std::int32_t cool_time = 0;
    std::int32_t cool_time_second = 0;
    // A reply without this key also reads as 0, so the record cannot tell "none left" from "not
    // sent".
    std::int32_t remain_chance = 0;
    std::int32_t sign_in_days = 0;
    std::int32_t reset_times = 0;
    std::string message;
    static constexpr auto Fields()
    {
        using RecordFields::F;
        using R = PromotionAwardResult;
        return std::make_tuple(F("error_code", &R::error_code), F("cool_time", &R::cool_time),
                               F("cool_time_second", &R::cool_time_second),
                               F("remain_chance", &R::remain_chance), F("sign_in_days", &R::sign_in_days),
                               F("reset_times", &R::reset_times), F("message", &R::message));
    }
};

struct RewardsList : JsonRecord<RewardsList>
{
    std::string reward;
    // Kept as text: a reply with the number 5 here is refused, with the path
    // "rewards_list[0].value" for the first item.
    std::string value;
    std::string reward_zh;
    static constexpr auto Fields()
    {
        using RecordFields::F;
        return std::make_tuple(F("reward", &RewardsList::reward), F("value", &RewardsList::value),
                               F("reward_zh", &RewardsList::reward_zh));
    }
};

struct PromotionGetReward : JsonRecord<PromotionGetReward>
{
    std::int32_t remain_chance = 0;
    std::string message;
    std::vector<RewardsList> rewards_list;
    std::int32_t error_code = 0;
    static constexpr auto Fields()
    {
        using RecordFields::F;
        using R = PromotionGetReward;
        // error_code comes last here, unlike in Promotion; reading goes by key and does not depend
        // on the order, but the written text does.
        return std::make_tuple(F("remain_chance", &R::remain_chance), F("message", &R::message),
                               F("rewards_list", &R::rewards_list), F("error_code", &R::error_code));
    }
};

struct AwardsControl : JsonRecord<AwardsControl>
{
    std::string name;
    std::string name_zh;
    static constexpr auto Fields()
    {
        using RecordFields::F;
        return std::make_tuple(F("name", &AwardsControl::name), F("name_zh", &AwardsControl::name_zh));
    }
};

struct PromotionInfo : JsonRecord<PromotionInfo>
{
    // Each entry is an AwardsControl record, so a bare string in the array fails the read.
    std::vector<AwardsControl> awards_control;
    std::string message;
    std::int32_t error_code = 0;
    static constexpr auto Fields()
    {
        using RecordFields::F;
        return std::make_tuple(F("awards_control", &PromotionInfo::awards_control),
                               F("message", &PromotionInfo::message),
                               F("error_code", &PromotionInfo::error_code));
    }
};

// A player's contact details: personal data, never logged.
struct PromotionInfoUpload : JsonRecord<PromotionInfoUpload>
{
    // All five keys are written every time, a blank field as "".
    std::string address;
    std::string email;
    std::string name;
    std::string phone;
    std::string uid;
    static constexpr auto Fields()
    {
        using RecordFields::F;
        using R = PromotionInfoUpload;
        return std::make_tuple(F("address", &R::address), F("email", &R::email), F("name", &R::name),
                               F("phone", &R::phone), F("uid", &R::uid));
    }
};

struct PromotionPutBody : JsonRecord<PromotionPutBody>
{
    // Blank texts are written as "" here too; no key is left out of the body.
    std::string action;
    std::string reason;
    std::string city;
    std::string ez_tag;
    static constexpr auto Fields()
    {
        using RecordFields::F;
        using R = PromotionPutBody;
        return std::make_tuple(F("action", &R::action), F("reason", &R::reason), F("city", &R::city),
                               F("ez_tag", &R::ez_tag));
    }
};

struct ParticipantsList : JsonRecord<ParticipantsList>
{
    // A 32-bit number, so an id sent in quotes fails the whole Participants read.
    std::int32_t user = 0;
    std::string reward;
    static constexpr auto Fields()
    {
        using RecordFields::F;
        return std::make_tuple(F("user", &ParticipantsList::user), F("reward", &ParticipantsList::reward));
    }
};

struct Participants : JsonRecord<Participants>
{
    std::int32_t error_code = 0;
    std::vector<ParticipantsList> participants_list;
    std::string message;
    static constexpr auto Fields()
    {
        using RecordFields::F;
        return std::make_tuple(F("error_code", &Participants::error_code),
                               F("participants_list", &Participants::participants_list),
                               F("message", &Participants::message));
    }
};

} // namespace Quindle
