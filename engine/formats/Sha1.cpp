// SHA-1 digest of bytes, texts and files (FIPS 180-4).
#include "engine/formats/Sha1.h"

#include <bit>
#include <cstring>

namespace engine
{

Sha1::Sha1()
{
    Reset();
}

void Sha1::Reset()
{
    m_state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    m_length = 0;
}

void Sha1::Block(const std::uint8_t* block)
{
    std::uint32_t w[80];
    for (int i = 0; i < 16; ++i)
        w[i] = std::uint32_t(block[4 * i]) << 24 | std::uint32_t(block[4 * i + 1]) << 16 |
               std::uint32_t(block[4 * i + 2]) << 8 | std::uint32_t(block[4 * i + 3]);
    for (int i = 16; i < 80; ++i)
        w[i] = std::rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    std::uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3], e = m_state[4];
    for (int i = 0; i < 80; ++i)
    {
        std::uint32_t f, k;
        if (i < 20)
        {
            f = (b & c) | (~b & d);
            k = 0x5A827999;
        }
        else if (i < 40)
        {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1;
        }
        else if (i < 60)
        {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDC;
        }
        else
        {
            f = b ^ c ^ d;
            k = 0xCA62C1D6;
        }
        const std::uint32_t t = std::rotl(a, 5) + f + e + k + w[i];
        e = d;
        d = c;
        c = std::rotl(b, 30);
        b = a;
        a = t;
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
    m_state[4] += e;
}

void Sha1::Update(std::span<const std::uint8_t> bytes)
{
    const std::size_t used = static_cast<std::size_t>(m_length % 64);
    m_length += bytes.size();
    std::size_t i = 0;
    if (used > 0)
    {
        const std::size_t take = std::min<std::size_t>(64 - used, bytes.size());
        std::memcpy(m_buffer.data() + used, bytes.data(), take);
        i = take;
        if (used + take < 64) return;
        Block(m_buffer.data());
    }
    for (; i + 64 <= bytes.size(); i += 64)
        Block(bytes.data() + i);
    if (i < bytes.size()) std::memcpy(m_buffer.data(), bytes.data() + i, bytes.size() - i);
}

void Sha1::Update(std::string_view text)
{
    Update({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

Sha1::Digest Sha1::Finish()
{
    const std::uint64_t bits = m_length * 8;
    std::uint8_t pad[72] = {0x80};
    const std::size_t used = static_cast<std::size_t>(m_length % 64);
    const std::size_t padLength = used < 56 ? 56 - used : 120 - used;
    Update({pad, padLength});
    std::uint8_t lengthBytes[8];
    for (int i = 0; i < 8; ++i)
        lengthBytes[i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
    Update({lengthBytes, 8});
    Digest out;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j)
            out[4 * i + j] = static_cast<std::uint8_t>(m_state[i] >> (24 - 8 * j));
    Reset();
    return out;
}

} // namespace engine
