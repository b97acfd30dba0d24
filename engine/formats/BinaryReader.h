// Reads little-endian values and .NET-style 7-bit lengths and strings from a byte buffer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine
{

// Does not own the bytes: they must outlive the reader. A read past the end (or a malformed
// length) puts the reader into a failed state that names the byte offset; from then on every
// read gives zero or empty, so a parser can read a whole record and check Ok() once.
class BinaryReader
{
public:
    explicit BinaryReader(std::span<const std::uint8_t> data, std::string source = {});

    std::uint8_t ReadByte();
    std::int8_t ReadSByte();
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
    // A 7-bit encoded byte count followed by that many bytes of UTF-8.
    std::string ReadString();
    std::vector<std::uint8_t> ReadBytes(std::size_t count);
    bool Skip(std::size_t count);

    std::size_t Position() const { return m_position; }
    std::size_t Length() const { return m_data.size(); }
    std::size_t Remaining() const { return m_data.size() - m_position; }
    bool AtEnd() const { return m_position >= m_data.size(); }

    bool Ok() const { return m_error.empty(); }
    // "<source>: byte N: ..." of the first failure, empty while all is well.
    const std::string& Error() const { return m_error; }

private:
    bool Take(std::size_t count, const char* what, const std::uint8_t*& out);
    void Fail(std::size_t offset, const std::string& message);
    template <typename T> T ReadLittle(const char* what);

    std::span<const std::uint8_t> m_data;
    std::string m_source;
    std::size_t m_position = 0;
    std::string m_error;
};

} // namespace engine
