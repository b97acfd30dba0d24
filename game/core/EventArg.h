// The positional arguments of an event of the integer event bus: small tagged values and a view of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Quindle
{

// One argument: nothing, a number, a flag, a text, a cell position or an engine object. Listeners read
// it with the As* accessors, which give the fallback when the announcer sent something else, so a
// mismatched layout never brings a listener down.
class EventArg
{
public:
    using Value = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string,
                               engine::Vector2Int, engine::Ref<engine::Object>>;

    EventArg() = default;
    EventArg(bool v) : m_value(v) {}
    EventArg(int v) : m_value(v) {}
    EventArg(std::int64_t v) : m_value(v) {}
    EventArg(float v) : m_value(v) {}
    EventArg(double v) : m_value(v) {}
    EventArg(std::string v) : m_value(std::move(v)) {}
    EventArg(std::string_view v) : m_value(std::string(v)) {}
    EventArg(const char* v) : m_value(std::string(v ? v : "")) {}
    EventArg(engine::Vector2Int v) : m_value(v) {}
    EventArg(std::nullptr_t) : m_value(engine::Ref<engine::Object>()) {}
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<engine::Object, T>>>
    EventArg(T* object) : m_value(engine::Ref<engine::Object>(static_cast<engine::Object*>(object)))
    {
    }
    template <typename T> EventArg(const engine::Ref<T>& object) : EventArg(object.Get()) {}

    const Value& GetValue() const { return m_value; }
    bool IsEmpty() const { return std::holds_alternative<std::monostate>(m_value); }
    template <typename T> bool Is() const { return std::holds_alternative<T>(m_value); }

    bool AsBool(bool fallback = false) const
    {
        const bool* v = std::get_if<bool>(&m_value);
        return v ? *v : fallback;
    }
    // Any whole number; floats are not truncated silently.
    int AsInt(int fallback = 0) const
    {
        if (const int* v = std::get_if<int>(&m_value)) return *v;
        if (const std::int64_t* v = std::get_if<std::int64_t>(&m_value)) return static_cast<int>(*v);
        return fallback;
    }
    std::int64_t AsLong(std::int64_t fallback = 0) const
    {
        if (const std::int64_t* v = std::get_if<std::int64_t>(&m_value)) return *v;
        if (const int* v = std::get_if<int>(&m_value)) return *v;
        return fallback;
    }
    // Any number.
    double AsDouble(double fallback = 0) const
    {
        if (const float* v = std::get_if<float>(&m_value)) return *v;
        if (const double* v = std::get_if<double>(&m_value)) return *v;
        if (const int* v = std::get_if<int>(&m_value)) return *v;
        if (const std::int64_t* v = std::get_if<std::int64_t>(&m_value)) return static_cast<double>(*v);
        return fallback;
    }
    float AsFloat(float fallback = 0) const { return static_cast<float>(AsDouble(fallback)); }
    std::string_view AsString(std::string_view fallback = {}) const
    {
        const std::string* v = std::get_if<std::string>(&m_value);
        return v ? std::string_view(*v) : fallback;
    }
    engine::Vector2Int AsVector2Int(engine::Vector2Int fallback = {}) const
    {
        const engine::Vector2Int* v = std::get_if<engine::Vector2Int>(&m_value);
        return v ? *v : fallback;
    }
    // The object, if it is one of type T and still alive.
    template <typename T> T* AsObject() const
    {
        const auto* v = std::get_if<engine::Ref<engine::Object>>(&m_value);
        return v ? dynamic_cast<T*>(v->Get()) : nullptr;
    }

private:
    Value m_value;
};

// A view of the arguments of one notification. It may also say "no array at all", which one event
// uses; indexing past the end gives an empty argument.
class EventArgList
{
public:
    // An empty array.
    EventArgList() = default;
    EventArgList(std::span<const EventArg> args) : m_data(args.data()), m_size(args.size()) {}
    EventArgList(const std::vector<EventArg>& args) : m_data(args.data()), m_size(args.size()) {}
    // No array at all.
    static EventArgList None()
    {
        EventArgList list;
        list.m_present = false;
        return list;
    }

    bool IsNull() const { return !m_present; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const EventArg& operator[](std::size_t index) const { return index < m_size ? m_data[index] : Empty(); }
    const EventArg* begin() const { return m_data; }
    const EventArg* end() const { return m_data + m_size; }

private:
    static const EventArg& Empty()
    {
        static const EventArg empty;
        return empty;
    }

    const EventArg* m_data = nullptr;
    std::size_t m_size = 0;
    bool m_present = true;
};

} // namespace Quindle
