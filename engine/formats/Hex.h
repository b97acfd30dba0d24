// Lowercase hexadecimal text of bytes, as digests and cache names are written.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine
{

inline std::string ToHex(std::span<const std::uint8_t> bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.resize(bytes.size() * 2);
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        out[2 * i] = digits[bytes[i] >> 4];
        out[2 * i + 1] = digits[bytes[i] & 0xF];
    }
    return out;
}

} // namespace engine
