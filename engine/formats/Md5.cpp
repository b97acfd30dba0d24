// MD5 digest of bytes, texts and files, through Nettle.
#include "engine/formats/Md5.h"

namespace engine
{

Md5::Md5()
{
    md5_init(&m_context);
}

void Md5::Update(std::span<const std::uint8_t> bytes)
{
    if (!bytes.empty()) md5_update(&m_context, bytes.size(), bytes.data());
}

void Md5::Update(std::string_view text)
{
    Update({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

Md5::Digest Md5::Finish()
{
    Digest out{};
    // Nettle's digest call also starts the context over.
    md5_digest(&m_context, out.size(), out.data());
    return out;
}

} // namespace engine
