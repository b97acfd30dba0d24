// The byte-level reader and writer of data-table files: 7-bit integers, length-prefixed strings and scalars.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace framework
{

// A read that ran past the end of its record or met a malformed value; `Offset` is the byte offset in the file.
class BinaryReadError : public std::runtime_error
{
public:
    BinaryReadError(std::size_t offset, const std::string& message) : std::runtime_error(message), m_offset(offset) {}
    std::size_t Offset() const { return m_offset; }

private:
    std::size_t m_offset;
};

// Reads little-endian values from one window [start, start + length) of a byte buffer. Positions are absolute
// offsets into the whole buffer, so errors point at the byte of the file, not of the record.
class BinaryReader
{
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes);
    BinaryReader(std::span<const std::uint8_t> bytes, std::size_t startIndex, std::size_t length);

    std::size_t Position() const { return m_position; }
    std::size_t End() const { return m_end; }
    std::size_t Remaining() const { return m_end - m_position; }

    // Unsigned LEB128 of a 32-bit two's-complement value: 1 to 5 bytes; -1 takes 5, 300 takes 2.
    std::int32_t Read7BitEncodedInt32();
    // Byte count as a 7-bit integer, then UTF-8 bytes.
    std::string ReadString();
    std::uint8_t ReadByte();
    void Skip(std::size_t count);
    bool ReadBoolean();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    float ReadSingle();
    double ReadDouble();

private:
    void Need(std::size_t count, const char* what) const;

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position;
    std::size_t m_end;
};

// The mirror of BinaryReader, used by the table compiler and by tests.
class BinaryWriter
{
public:
    void Write7BitEncodedInt32(std::int32_t value);
    void WriteString(std::string_view value);
    void WriteByte(std::uint8_t value);
    void WriteBoolean(bool value);
    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    void WriteSingle(float value);
    void WriteDouble(double value);
    void WriteBytes(std::span<const std::uint8_t> bytes);

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(m_bytes); }
    std::size_t Size() const { return m_bytes.size(); }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace framework
