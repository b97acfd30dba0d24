// The name a picture's address is cached under: the SHA-1 of the address in 40 lowercase hex digits.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Quindle
{

class Sha1Helper
{
public:
    // Of the text's UTF-8 bytes.
    static std::string Sha1Hex(std::string_view text);
    static std::string Sha1Hex(std::span<const std::uint8_t> bytes);
};

} // namespace Quindle
