// The byte-level reader and writer of data-table files: 7-bit integers, length-prefixed strings and scalars.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/formats/BinaryReader.h"
#include "engine/formats/BinaryWriter.h"

namespace framework
{

// A read that ran past the end of its record or met a malformed value; `Offset` is the byte offset in the
// file.
class BinaryReadError : public std::runtime_error
{
public:
    BinaryReadError(std::size_t offset, const std::string& message)
        : std::runtime_error(message), m_offset(offset)
    {
    }
    std::size_t Offset() const { return m_offset; }

private:
    std::size_t m_offset;
};

// Reads little-endian values from one window [start, start + length) of a byte buffer. Positions are absolute
// offsets into the whole buffer, so errors point at the byte of the file, not of the record. The decoding is
// the engine reader's; this one turns its first failure into a BinaryReadError, so a row parser need not
// check after every field. Once a read has thrown, later reads throw the same error.
class BinaryReader
{
public:
    explicit BinaryReader(std::span<const std::uint8_t> bytes) : m_reader(bytes) {}
    BinaryReader(std::span<const std::uint8_t> bytes, std::size_t startIndex, std::size_t length)
        : m_reader(bytes, startIndex, length)
    {
    }

    std::size_t Position() const { return m_reader.Position(); }
    std::size_t End() const { return m_reader.End(); }
    std::size_t Remaining() const { return m_reader.Remaining(); }

    // Unsigned LEB128 of a 32-bit two's-complement value: 1 to 5 bytes; -1 takes 5, 300 takes 2.
    std::int32_t Read7BitEncodedInt32() { return Checked(m_reader.Read7BitEncodedInt(), "a 7-bit integer"); }
    // Byte count as a 7-bit integer, then UTF-8 bytes.
    std::string ReadString() { return Checked(m_reader.ReadString(), "the bytes of a string"); }
    std::uint8_t ReadByte() { return Checked(m_reader.ReadByte(), "a byte"); }
    void Skip(std::size_t count) { Checked(m_reader.Skip(count), "skipped bytes"); }
    bool ReadBoolean() { return Checked(m_reader.ReadBoolean(), "a boolean"); }
    std::int32_t ReadInt32() { return Checked(m_reader.ReadInt32(), "a 4-byte integer"); }
    std::int64_t ReadInt64() { return Checked(m_reader.ReadInt64(), "an 8-byte integer"); }
    // NaN and the infinities are refused, as the text form refuses them.
    float ReadSingle() { return Finite(Checked(m_reader.ReadSingle(), "a 32-bit float"), 4, "32-bit float"); }
    double ReadDouble()
    {
        return Finite(Checked(m_reader.ReadDouble(), "a 64-bit float"), 8, "64-bit float");
    }

private:
    // `what` names the read in the message when it ran past the end of the record.
    template <typename T> T Checked(T value, const char* what) const
    {
        if (!m_reader.Ok()) Throw(what);
        return value;
    }
    [[noreturn]] void Throw(const char* what) const;
    template <typename T> T Finite(T value, std::size_t size, const char* what) const
    {
        if (!std::isfinite(value)) ThrowNotFinite(Position() - size, what);
        return value;
    }
    [[noreturn]] static void ThrowNotFinite(std::size_t offset, const char* what);

    engine::BinaryReader m_reader;
};

// The mirror of BinaryReader, used by the table compiler and by tests: the engine writer under the names the
// data-table code has always used.
class BinaryWriter : public engine::BinaryWriter
{
public:
    void Write7BitEncodedInt32(std::int32_t value) { Write7BitEncodedInt(value); }
    const std::vector<std::uint8_t>& Bytes() const { return Data(); }
    std::vector<std::uint8_t> TakeBytes() { return TakeData(); }
};

} // namespace framework
