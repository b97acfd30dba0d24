// Reads little-endian values and .NET-style 7-bit lengths and strings from a byte buffer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine
{

// Why the first failed read failed, for callers that word their own errors (the data-table reader does).
struct BinaryReadFailure
{
    enum class Kind : std::uint8_t
    {
        None,
        PastTheEnd,        // a value or byte run needed more bytes than were left
        Truncated7BitInt,  // the bytes ran out inside a 7-bit integer
        Unfinished7BitInt, // the fifth byte of a 7-bit integer still asked for more
        Oversized7BitInt,  // the fifth byte carried bits above the 32nd
        NegativeLength,    // a string's length came out below zero
        InvalidBoolean,    // a boolean byte other than 0 and 1
        InvalidUtf8,       // a string's bytes are not UTF-8; `offset` is the first bad byte
    };

    Kind kind = Kind::None;
    std::size_t offset = 0;  // the byte Error() names
    std::size_t start = 0;   // where the value being read began
    std::size_t needed = 0;  // past the end: the bytes the read asked for
    std::size_t left = 0;    // past the end: the bytes there were
    std::int32_t length = 0; // negative length: the length read; invalid boolean: the byte
};

// Does not own the bytes: they must outlive the reader. A read past the end (or a malformed
// length) puts the reader into a failed state that names the byte offset; from then on every
// read gives zero or empty, so a parser can read a whole record and check Ok() once.
class BinaryReader
{
public:
    explicit BinaryReader(std::span<const std::uint8_t> data, std::string source = {});
    // Reads only the window [start, start + length) of `data`, clipped to it. Positions and the offsets
    // in errors stay those of the whole buffer, so they point at the byte of the file, not of the record.
    BinaryReader(std::span<const std::uint8_t> data, std::size_t start, std::size_t length,
                 std::string source = {});

    std::uint8_t ReadByte();
    std::int8_t ReadSByte();
    // One byte, 0 or 1; any other byte fails the reader.
    bool ReadBoolean();
    std::int16_t ReadInt16();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    std::int64_t ReadInt64();
    std::uint64_t ReadUInt64();
    float ReadSingle();
    double ReadDouble();
    // Seven bits per byte, low groups first, high bit set while more follow; at most five bytes.
    std::int32_t Read7BitEncodedInt();
    // A 7-bit encoded byte count followed by that many bytes of UTF-8; bytes that are not UTF-8 fail the
    // reader.
    std::string ReadString();
    std::vector<std::uint8_t> ReadBytes(std::size_t count);
    bool Skip(std::size_t count);

    std::size_t Position() const { return m_position; }
    // The offset just past the last byte this reader may read.
    std::size_t End() const { return m_end; }
    std::size_t Remaining() const { return m_end - m_position; }
    bool AtEnd() const { return m_position >= m_end; }

    bool Ok() const { return m_error.empty(); }
    // "<source>: byte N: ..." of the first failure, empty while all is well.
    const std::string& Error() const { return m_error; }
    const BinaryReadFailure& Failure() const { return m_failure; }

private:
    bool Take(std::size_t count, const char* what, const std::uint8_t*& out);
    bool TakeFailed(std::size_t count, const char* what);
    // `fifthByte` is -1 when the bytes ran out.
    std::int32_t Bad7BitInt(std::size_t start, int fifthByte);
    void Fail(const BinaryReadFailure& failure, const std::string& message);
    template <typename T> T ReadLittle(const char* what);

    std::span<const std::uint8_t> m_data;
    std::string m_source;
    std::size_t m_position = 0;
    std::size_t m_end = 0;
    std::string m_error;
    BinaryReadFailure m_failure;
};

} // namespace engine
