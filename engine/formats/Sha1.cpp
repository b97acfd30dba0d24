// SHA-1 digest of bytes, texts and files, through Nettle.
#include "engine/formats/Sha1.h"

namespace engine
{

Sha1::Sha1()
{
    sha1_init(&m_context);
}

void Sha1::Update(std::span<const std::uint8_t> bytes)
{
    if (!bytes.empty()) sha1_update(&m_context, bytes.size(), bytes.data());
}

void Sha1::Update(std::string_view text)
{
    Update({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

Sha1::Digest Sha1::Finish()
{
    Digest out{};
    // Nettle's digest call also starts the context over.
    sha1_digest(&m_context, out.size(), out.data());
    return out;
}

} // namespace engine
