// The byte-level reader and writer of data-table files.
#include "framework/datatable/DataTableBinary.h"

#include <bit>
#include <cstring>

namespace framework
{

BinaryReader::BinaryReader(std::span<const std::uint8_t> bytes) : BinaryReader(bytes, 0, bytes.size())
{
}

BinaryReader::BinaryReader(std::span<const std::uint8_t> bytes, std::size_t startIndex, std::size_t length)
    : m_bytes(bytes), m_position(std::min(startIndex, bytes.size())),
      m_end(std::min(bytes.size(), m_position + std::min(length, bytes.size() - m_position)))
{
}

void BinaryReader::Need(std::size_t count, const char* what) const
{
    if (Remaining() < count)
    {
        throw BinaryReadError(m_position, std::string("reading ") + what + " needs " + std::to_string(count) +
                                              " byte(s) but only " + std::to_string(Remaining()) +
                                              " remain before the record ends at byte " + std::to_string(m_end));
    }
}

std::int32_t BinaryReader::Read7BitEncodedInt32()
{
    const std::size_t start = m_position;
    std::uint32_t value = 0;
    for (int i = 0; i < 5; ++i)
    {
        if (m_position >= m_end)
        {
            throw BinaryReadError(m_position, "reading a 7-bit integer that starts at byte " + std::to_string(start) +
                                                  " ran past the end of the record at byte " + std::to_string(m_end));
        }
        const std::uint8_t b = m_bytes[m_position++];
        value |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) return static_cast<std::int32_t>(value);
    }
    throw BinaryReadError(start, "malformed 7-bit integer at byte " + std::to_string(start) +
                                     ": still unfinished after five bytes");
}

std::string BinaryReader::ReadString()
{
    const std::size_t start = m_position;
    const std::int32_t length = Read7BitEncodedInt32();
    if (length < 0)
    {
        throw BinaryReadError(start, "string at byte " + std::to_string(start) + " has a negative length " +
                                         std::to_string(length));
    }
    Need(static_cast<std::size_t>(length), "the bytes of a string");
    std::string result(reinterpret_cast<const char*>(m_bytes.data() + m_position), static_cast<std::size_t>(length));
    m_position += static_cast<std::size_t>(length);
    return result;
}

std::uint8_t BinaryReader::ReadByte()
{
    Need(1, "a byte");
    return m_bytes[m_position++];
}

void BinaryReader::Skip(std::size_t count)
{
    Need(count, "skipped bytes");
    m_position += count;
}

bool BinaryReader::ReadBoolean()
{
    Need(1, "a boolean");
    return m_bytes[m_position++] != 0;
}

std::int32_t BinaryReader::ReadInt32()
{
    Need(4, "a 4-byte integer");
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(m_bytes[m_position++]) << (8 * i);
    return static_cast<std::int32_t>(v);
}

std::int64_t BinaryReader::ReadInt64()
{
    Need(8, "an 8-byte integer");
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(m_bytes[m_position++]) << (8 * i);
    return static_cast<std::int64_t>(v);
}

float BinaryReader::ReadSingle()
{
    Need(4, "a 32-bit float");
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(m_bytes[m_position++]) << (8 * i);
    return std::bit_cast<float>(v);
}

double BinaryReader::ReadDouble()
{
    Need(8, "a 64-bit float");
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(m_bytes[m_position++]) << (8 * i);
    return std::bit_cast<double>(v);
}

void BinaryWriter::Write7BitEncodedInt32(std::int32_t value)
{
    auto v = static_cast<std::uint32_t>(value);
    while (v >= 0x80)
    {
        m_bytes.push_back(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    m_bytes.push_back(static_cast<std::uint8_t>(v));
}

void BinaryWriter::WriteString(std::string_view value)
{
    Write7BitEncodedInt32(static_cast<std::int32_t>(value.size()));
    m_bytes.insert(m_bytes.end(), value.begin(), value.end());
}

void BinaryWriter::WriteByte(std::uint8_t value)
{
    m_bytes.push_back(value);
}

void BinaryWriter::WriteBoolean(bool value)
{
    m_bytes.push_back(value ? 1 : 0);
}

void BinaryWriter::WriteInt32(std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void BinaryWriter::WriteInt64(std::int64_t value)
{
    const auto v = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) m_bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void BinaryWriter::WriteSingle(float value)
{
    WriteInt32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value)));
}

void BinaryWriter::WriteDouble(double value)
{
    WriteInt64(static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(value)));
}

void BinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

} // namespace framework
