// MD5 digest of bytes, texts and files (level packs are checked against it); the digest itself is
// Nettle's.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nettle/md5.h>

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
    md5_ctx m_context;
};

} // namespace engine
