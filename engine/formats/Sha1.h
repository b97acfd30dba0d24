// SHA-1 digest of bytes, texts and files (image cache names are the SHA-1 of their URL); the digest itself is
// Nettle's.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nettle/sha1.h>

#include "engine/formats/DigestHelpers.h"

namespace engine
{

class Sha1 : public DigestHelpers<Sha1>
{
public:
    using Digest = std::array<std::uint8_t, 20>;

    Sha1();
    void Update(std::span<const std::uint8_t> bytes);
    void Update(std::string_view text);
    // Ends the digest; the object starts over afterwards.
    Digest Finish();

private:
    sha1_ctx m_context;
};

} // namespace engine
