// Writes little-endian values and .NET-style 7-bit lengths and strings into a growing buffer.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine
{

class BinaryWriter
{
public:
    void WriteByte(std::uint8_t value) { m_data.push_back(value); }
    void WriteSByte(std::int8_t value) { m_data.push_back(static_cast<std::uint8_t>(value)); }
    void WriteBoolean(bool value) { m_data.push_back(value ? 1 : 0); }
    void WriteInt16(std::int16_t value) { WriteLittle(static_cast<std::uint16_t>(value)); }
    void WriteUInt16(std::uint16_t value) { WriteLittle(value); }
    void WriteInt32(std::int32_t value) { WriteLittle(static_cast<std::uint32_t>(value)); }
    void WriteUInt32(std::uint32_t value) { WriteLittle(value); }
    void WriteInt64(std::int64_t value) { WriteLittle(static_cast<std::uint64_t>(value)); }
    void WriteUInt64(std::uint64_t value) { WriteLittle(value); }
    void WriteSingle(float value);
    void WriteDouble(double value);
    // Negative values go out as their 32-bit pattern, so -1 takes five bytes.
    void Write7BitEncodedInt(std::int32_t value);
    // The UTF-8 byte count, 7-bit encoded, then the bytes.
    void WriteString(std::string_view text);
    void WriteBytes(std::span<const std::uint8_t> bytes);

    const std::vector<std::uint8_t>& Data() const { return m_data; }
    std::vector<std::uint8_t> TakeData() { return std::move(m_data); }
    std::size_t Size() const { return m_data.size(); }

private:
    template <typename T> void WriteLittle(T value)
    {
        for (std::size_t i = 0; i < sizeof(T); ++i)
            m_data.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    std::vector<std::uint8_t> m_data;
};

} // namespace engine
