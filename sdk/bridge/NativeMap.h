// Values as the maker's native side takes them: texts, boxed numbers and booleans, and nested maps.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sdk::bridge
{

struct NativeValue;
// A hash map of the native side, in the order its entries were put.
using NativeMap = std::vector<std::pair<std::string, NativeValue>>;

struct NativeValue
{
    // Integer, Float, Double, Long and Boolean are the boxed types of the native side.
    std::variant<std::string, std::int32_t, float, double, std::int64_t, bool, std::shared_ptr<NativeMap>>
        value;

    NativeValue() = default;
    template <typename T> NativeValue(T v) : value(std::move(v)) {}
    const NativeMap* Map() const
    {
        const auto* p = std::get_if<std::shared_ptr<NativeMap>>(&value);
        return p ? p->get() : nullptr;
    }
    // The text form the native side would print.
    std::string ToString() const;
};

// What a native method raises; the wrapper lets it through except where it has a fallback.
struct NativeError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

} // namespace sdk::bridge
