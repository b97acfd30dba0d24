// Reads little-endian values and .NET-style 7-bit lengths and strings from a byte buffer.
#include "engine/formats/BinaryReader.h"

#include <algorithm>
#include <bit>

#include "engine/text/Utf8.h"

namespace engine
{

// Decodes a byte buffer front to back, keeping a position and an end that stay offsets into the
// whole buffer. Reads get their bytes through Take, which checks the bounds, moves the position
// and refuses once an error is set. The error text doubles as the failed state: Ok tests whether
// it is empty, and Fail keeps the first message. Fixed-size values are put together in ReadLittle,
// while strings combine a 7-bit length, a byte run and a UTF-8 check.
BinaryReader::BinaryReader(std::span<const std::uint8_t> data, std::string source)
    : BinaryReader(data, 0, data.size(), std::move(source))
{
}

// The length is clipped against what is left after the start, so no sum of start and length can
// overflow. For 10 bytes, start 8 and length 5 give the window 8 to 10, and start 12 gives an
// empty one at 10. m_end is worked out from m_position, which must stay declared before it.
BinaryReader::BinaryReader(std::span<const std::uint8_t> data, std::size_t start, std::size_t length,
                           std::string source)
    : m_data(data), m_source(std::move(source)), m_position(std::min(start, data.size())),
      m_end(m_position + std::min(length, data.size() - m_position))
{
}

void BinaryReader::Fail(const BinaryReadFailure& failure, const std::string& message)
{
    if (!m_error.empty()) return;
    m_failure = failure;
    m_error = (m_source.empty() ? std::string("binary data") : m_source) + ": byte " +
              std::to_string(failure.offset) + ": " + message;
}

// Kept small so that every read inlines it; the failure is worded out of line.
bool BinaryReader::Take(std::size_t count, const char* what, const std::uint8_t*& out)
{
    // Compares with the bytes left instead of adding to the position, so a huge count cannot wrap
    // round. A failed read leaves the position where it was.
    if (count > Remaining() || !m_error.empty()) return TakeFailed(count, what);
    out = m_data.data() + m_position;
    m_position += count;
    return true;
}

bool BinaryReader::TakeFailed(std::size_t count, const char* what)
{
    if (!m_error.empty()) return false; // the first failure stands
    Fail({BinaryReadFailure::Kind::PastTheEnd, m_position, m_position, count, Remaining()},
         std::string("read past the end: ") + what + " needs " + std::to_string(count) + " bytes, " +
             std::to_string(Remaining()) + " left");
    return false;
}

template <typename T> T BinaryReader::ReadLittle(const char* what)
{
    const std::uint8_t* p = nullptr;
    if (!Take(sizeof(T), what, p)) return T{};
    // Built up unsigned so that the shifts never touch a sign bit. The bytes 34 12 give 0x34 |
    // 0x12 << 8 = 0x1234, whatever the byte order of the machine.
    std::make_unsigned_t<T> value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<std::make_unsigned_t<T>>(p[i]) << (8 * i);
    return static_cast<T>(value);
}

std::uint8_t BinaryReader::ReadByte()
{
    return ReadLittle<std::uint8_t>("Byte");
}
std::int8_t BinaryReader::ReadSByte()
{
    return ReadLittle<std::int8_t>("SByte");
}
bool BinaryReader::ReadBoolean()
{
    // Taken before the read, so that the error names the boolean's own byte and not the one after
    // it.
    const std::size_t at = m_position;
    // A read past the end gives 0 here, which passes the check below and returns false with the
    // first failure kept.
    const std::uint8_t b = ReadLittle<std::uint8_t>("Boolean");
    if (b > 1)
    {
        Fail({BinaryReadFailure::Kind::InvalidBoolean, at, at, 0, 0, b},
             "a boolean must be the byte 0 or 1, not " + std::to_string(b));
        return false;
    }
    return b == 1;
}
std::int16_t BinaryReader::ReadInt16()
{
    return ReadLittle<std::int16_t>("Int16");
}
std::uint16_t BinaryReader::ReadUInt16()
{
    return ReadLittle<std::uint16_t>("UInt16");
}
std::int32_t BinaryReader::ReadInt32()
{
    return ReadLittle<std::int32_t>("Int32");
}
std::uint32_t BinaryReader::ReadUInt32()
{
    return ReadLittle<std::uint32_t>("UInt32");
}
std::int64_t BinaryReader::ReadInt64()
{
    return ReadLittle<std::int64_t>("Int64");
}
std::uint64_t BinaryReader::ReadUInt64()
{
    return ReadLittle<std::uint64_t>("UInt64");
}
float BinaryReader::ReadSingle()
{
    return std::bit_cast<float>(ReadLittle<std::uint32_t>("Single"));
}
double BinaryReader::ReadDouble()
{
    return std::bit_cast<double>(ReadLittle<std::uint64_t>("Double"));
}

std::int32_t BinaryReader::Read7BitEncodedInt()
{
    // Needed because Bad7BitInt writes into m_failure directly: without this check, a call on a
    // failed reader would change the kind and start of the earlier failure.
    if (!Ok()) return 0;
    const std::size_t start = m_position;
    std::uint32_t value = 0;
    // Shifts run 0, 7, 14, 21, 28. The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
    for (int shift = 0; shift < 35; shift += 7)
    {
        const std::uint8_t* p = nullptr;
        if (!Take(1, "7-bit encoded Int32", p)) return Bad7BitInt(start, -1);
        const std::uint8_t b = *p;
        // The fifth byte may only carry the top four bits of a 32-bit value.
        if (shift == 28 && b > 0x0F) return Bad7BitInt(start, b);
        value |= static_cast<std::uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return static_cast<std::int32_t>(value);
    }
    return 0; // not reached: the fifth byte always ends the loop
}

// Out of line, so that the loop above stays a few instructions a byte.
std::int32_t BinaryReader::Bad7BitInt(std::size_t start, int fifthByte)
{
    if (fifthByte < 0)
    {
        // Take named the missing byte; callers also want to know where the integer began.
        m_failure.kind = BinaryReadFailure::Kind::Truncated7BitInt;
        // Set directly, as Fail would ignore a second failure. The offset still names the missing
        // byte.
        m_failure.start = start;
        return 0;
    }
    // A fifth byte of 0x80 asks for a sixth and is unfinished; 0x1F ends the integer but carries a
    // bit too many.
    const auto kind = (fifthByte & 0x80) != 0 ? BinaryReadFailure::Kind::Unfinished7BitInt
                                              : BinaryReadFailure::Kind::Oversized7BitInt;
    Fail({kind, start, start}, "bad 7-bit encoded Int32 (more than 32 bits)");
    return 0;
}

std::string BinaryReader::ReadString()
{
    const std::size_t start = m_position;
    const std::int32_t length = Read7BitEncodedInt();
    if (!Ok()) return {};
    if (length < 0)
    {
        Fail({BinaryReadFailure::Kind::NegativeLength, start, start, 0, 0, length},
             "negative string length " + std::to_string(length));
        return {};
    }
    const std::uint8_t* p = nullptr;
    // Where the text begins, after its length. With the length byte at 10 and the fourth text byte
    // bad, the failure has offset 11 + 3 = 14 and start 10.
    const std::size_t bytesAt = m_position;
    // Checks the length against the buffer before anything is allocated, so a corrupt length costs
    // no memory.
    if (!Take(static_cast<std::size_t>(length), "String", p)) return {};
    const std::string_view bytes(reinterpret_cast<const char*>(p), static_cast<std::size_t>(length));
    if (const std::optional<std::size_t> bad = engine::text::FirstInvalidUtf8(bytes))
    {
        Fail({BinaryReadFailure::Kind::InvalidUtf8, bytesAt + *bad, start},
             "the string's bytes are not UTF-8");
        return {};
    }
    return std::string(bytes);
}

std::vector<std::uint8_t> BinaryReader::ReadBytes(std::size_t count)
{
    const std::uint8_t* p = nullptr;
    // The vector is made only after the bounds check, so its size never exceeds the bytes left.
    if (!Take(count, "Bytes", p)) return {};
    return std::vector<std::uint8_t>(p, p + count);
}

bool BinaryReader::Skip(std::size_t count)
{
    const std::uint8_t* p = nullptr;
    return Take(count, "Skip", p);
}

} // namespace engine
