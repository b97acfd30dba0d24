// MD5 digest of bytes, texts and files (level packs are checked against it).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/formats/DigestHelpers.h"

namespace engine
{

class Md5 : public DigestHelpers<Md5>
{
public:
    using Digest = std::array<std::uint8_t, 16>;

    Md5();
    void Update(std::span<const std::uint8_t> bytes);
    void Update(std::string_view text);
    // Ends the digest; the object starts over afterwards.
    Digest Finish();

private:
    void Reset();
    void Block(const std::uint8_t* block);

    std::array<std::uint32_t, 4> m_state;
    std::array<std::uint8_t, 64> m_buffer;
    std::uint64_t m_length = 0;
};

} // namespace engine
