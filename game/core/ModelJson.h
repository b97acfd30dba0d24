// The stored JSON form of the proxies' models: members by name, in their stored order, read back leniently
// where members are missing and strictly where they are present.
#pragma once

#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/formats/Json.h"
#include "engine/text/Decimal.h"

namespace Quindle
{

// A stored text that is not the model it should be: the message names the key, the member and the fault.
class ModelJsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace ModelJsonDetail
{
struct FieldProbe
{
    template <typename F> void operator()(const char*, F&) {}
};
template <typename T> struct IsSequence : std::false_type
{
};
template <typename T> struct IsSequence<std::vector<T>> : std::true_type
{
};
template <typename T> struct IsSequence<std::deque<T>> : std::true_type
{
};
template <typename T> struct IsOptional : std::false_type
{
};
template <typename T> struct IsTextMap : std::false_type
{
};
template <typename V> struct IsTextMap<std::map<std::string, V>> : std::true_type
{
};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type
{
};
} // namespace ModelJsonDetail

// A model is a plain struct that lists its stored members, in stored order:
//   template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
//   { visit("Level", self.Level); visit("MaxLevel", self.MaxLevel); }
template <typename T>
concept JsonModel = requires(T& t, ModelJsonDetail::FieldProbe& probe)
{
    T::VisitFields(t, probe);
};

// Values: int, bool, double, text, Decimal, lists (vector, deque) and optionals of them, maps from text
// to any of these, and nested models. An absent optional is written as null. A member missing from a stored
// text keeps the value the model's constructor gave it, and so does a null where the member cannot be absent;
// a member of the wrong kind, a whole number out of range or a text that is no JSON object is an error.
class ModelJson
{
public:
    using Ordered = nlohmann::ordered_json;

    template <typename T> static Ordered Write(const T& value)
    {
        using namespace ModelJsonDetail;
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> ||
                      std::is_same_v<T, std::string>)
        {
            return Ordered(value);
        }
        else if constexpr (std::is_same_v<T, double>)
        {
            // Not a number or infinite has no JSON form: written as null, read back as the default.
            return std::isfinite(value) ? Ordered(value) : Ordered(nullptr);
        }
        else if constexpr (std::is_same_v<T, engine::Decimal>)
        {
            return WriteDecimal(value);
        }
        else if constexpr (IsOptional<T>::value)
        {
            return value ? Write(*value) : Ordered(nullptr);
        }
        else if constexpr (IsTextMap<T>::value)
        {
            Ordered object = Ordered::object();
            for (const auto& [k, v] : value)
                object[k] = Write(v);
            return object;
        }
        else if constexpr (IsSequence<T>::value)
        {
            Ordered array = Ordered::array();
            for (const auto& item : value)
                array.push_back(Write(item));
            return array;
        }
        else
        {
            static_assert(JsonModel<T>, "not a stored value type");
            Ordered object = Ordered::object();
            auto visit = [&object](const char* name, const auto& field) { object[name] = Write(field); };
            T::VisitFields(value, visit);
            return object;
        }
    }

    // One line of JSON; text that is not valid UTF-8 is written with replacement characters.
    template <typename T> static std::string ToText(const T& model)
    {
        return Write(model).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    // Reads into `value`, which holds its defaults; `path` names the place for errors ("ItemProxy.items[2]").
    template <typename T> static void Read(const nlohmann::json& j, T& value, const std::string& path)
    {
        using namespace ModelJsonDetail;
        if constexpr (std::is_same_v<T, bool>)
        {
            if (!j.is_boolean()) Fail(path, "true or false", j);
            value = j.get<bool>();
        }
        else if constexpr (std::is_same_v<T, int>)
        {
            value = ReadInt(j, path);
        }
        else if constexpr (std::is_same_v<T, std::int64_t>)
        {
            value = ReadInt64(j, path);
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            if (!j.is_string()) Fail(path, "a text", j);
            value = j.get<std::string>();
        }
        else if constexpr (std::is_same_v<T, double>)
        {
            if (j.is_null()) return;
            if (!j.is_number()) Fail(path, "a number", j);
            value = j.get<double>();
        }
        else if constexpr (std::is_same_v<T, engine::Decimal>)
        {
            value = ReadDecimal(j, path);
        }
        else if constexpr (IsOptional<T>::value)
        {
            if (j.is_null())
            {
                value.reset();
                return;
            }
            typename T::value_type inner{};
            Read(j, inner, path);
            value = std::move(inner);
        }
        else if constexpr (IsTextMap<T>::value)
        {
            if (j.is_null()) return;
            if (!j.is_object()) Fail(path, "an object", j);
            value.clear();
            for (auto it = j.begin(); it != j.end(); ++it)
            {
                typename T::mapped_type item{};
                Read(*it, item, path + "." + it.key());
                value[it.key()] = std::move(item);
            }
        }
        else if constexpr (IsSequence<T>::value)
        {
            if (j.is_null()) return;
            if (!j.is_array()) Fail(path, "an array", j);
            value.clear();
            for (std::size_t i = 0; i < j.size(); ++i)
            {
                typename T::value_type item{};
                Read(j[i], item, path + "[" + std::to_string(i) + "]");
                value.push_back(std::move(item));
            }
        }
        else
        {
            static_assert(JsonModel<T>, "not a stored value type");
            if (j.is_null()) return;
            if (!j.is_object()) Fail(path, "an object", j);
            // A member visited under two names (a model stored under old and new names) is read from
            // the first name present.
            std::vector<const void*> read;
            auto visit = [&j, &path, &read](const char* name, auto& field)
            {
                const auto it = j.find(name);
                if (it == j.end()) return;
                const void* address = &field;
                for (const void* done : read)
                    if (done == address) return;
                read.push_back(address);
                Read(*it, field, path + "." + name);
            };
            T::VisitFields(value, visit);
        }
    }

    // A model from its stored text, starting from its defaults. Throws ModelJsonError.
    template <JsonModel T> static T FromText(std::string_view text, const std::string& source)
    {
        std::string problem;
        const auto json = engine::Json::Parse(text, source, &problem);
        if (!json) throw ModelJsonError(problem);
        if (!json->is_object()) Fail(source, "an object", *json);
        T model{};
        Read(*json, model, source);
        return model;
    }

    // Reads member `name` of `object` (when present) into `value`; for models with a hand-written form.
    template <typename T>
    static void ReadMember(const nlohmann::json& object, const char* name, T& value, const std::string& path)
    {
        const auto it = object.find(name);
        if (it != object.end()) Read(*it, value, path + "." + name);
    }

    [[noreturn]] static void Fail(const std::string& path, const char* expected, const nlohmann::json& found)
    {
        throw ModelJsonError(path + ": expected " + expected + ", found " + found.type_name());
    }

private:
    static Ordered WriteDecimal(const engine::Decimal& value)
    {
        // Whole amounts (every stored amount is rounded) are written as exact integers.
        if (engine::Decimal::Truncate(value) == value && value >= engine::Decimal(INT64_MIN) &&
            value <= engine::Decimal(INT64_MAX))
        {
            return Ordered(value.ToInt64());
        }
        return Ordered(value.ToDouble());
    }

    static int ReadInt(const nlohmann::json& j, const std::string& path)
    {
        constexpr auto lo = std::numeric_limits<int>::min();
        constexpr auto hi = std::numeric_limits<int>::max();
        if (j.is_number_unsigned())
        {
            const auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(hi)) Fail(path, "a whole number that fits 32 bits", j);
            return static_cast<int>(v);
        }
        if (j.is_number_integer())
        {
            const auto v = j.get<std::int64_t>();
            if (v < lo || v > hi) Fail(path, "a whole number that fits 32 bits", j);
            return static_cast<int>(v);
        }
        if (j.is_number_float())
        {
            const double d = j.get<double>();
            if (!std::isfinite(d) || d != std::trunc(d) || d < lo || d > hi) Fail(path, "a whole number", j);
            return static_cast<int>(d);
        }
        Fail(path, "a whole number", j);
    }

    static std::int64_t ReadInt64(const nlohmann::json& j, const std::string& path)
    {
        if (j.is_number_unsigned())
        {
            const auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(INT64_MAX)) Fail(path, "a whole number that fits 64 bits", j);
            return static_cast<std::int64_t>(v);
        }
        if (j.is_number_integer()) return j.get<std::int64_t>();
        if (j.is_number_float())
        {
            // Doubles hold whole numbers exactly up to 2^53; a stored figure never goes beyond that.
            const double d = j.get<double>();
            if (!std::isfinite(d) || d != std::trunc(d) || d < -9007199254740992.0 || d > 9007199254740992.0)
                Fail(path, "a whole number", j);
            return static_cast<std::int64_t>(d);
        }
        Fail(path, "a whole number", j);
    }

    static engine::Decimal ReadDecimal(const nlohmann::json& j, const std::string& path)
    {
        if (j.is_number_unsigned()) return engine::Decimal(j.get<std::uint64_t>());
        if (j.is_number_integer()) return engine::Decimal(j.get<std::int64_t>());
        if (j.is_number_float())
        {
            try
            {
                return engine::Decimal(j.get<double>());
            }
            catch (const std::exception&)
            {
                Fail(path, "a number within the decimal range", j);
            }
        }
        Fail(path, "a number", j);
    }
};

} // namespace Quindle
