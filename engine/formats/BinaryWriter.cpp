// Writes little-endian values and .NET-style 7-bit lengths and strings into a growing buffer.
#include "engine/formats/BinaryWriter.h"

#include <bit>

namespace engine
{

void BinaryWriter::WriteSingle(float value)
{
    WriteLittle(std::bit_cast<std::uint32_t>(value));
}
void BinaryWriter::WriteDouble(double value)
{
    WriteLittle(std::bit_cast<std::uint64_t>(value));
}

void BinaryWriter::Write7BitEncodedInt(std::int32_t value)
{
    auto rest = static_cast<std::uint32_t>(value);
    while (rest >= 0x80)
    {
        m_data.push_back(static_cast<std::uint8_t>(rest | 0x80));
        rest >>= 7;
    }
    m_data.push_back(static_cast<std::uint8_t>(rest));
}

void BinaryWriter::WriteString(std::string_view text)
{
    // Longer strings than an Int32 can count have no .NET encoding; no table comes near that.
    Write7BitEncodedInt(static_cast<std::int32_t>(text.size()));
    m_data.insert(m_data.end(), text.begin(), text.end());
}

void BinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes)
{
    m_data.insert(m_data.end(), bytes.begin(), bytes.end());
}

} // namespace engine
