// Readers of the binary form's composite fields: integer arrays, vectors, rectangles, colours and dates.
#pragma once

#include <cstdint>
#include <vector>

#include "game/datatables/DataTableExtension.h"

namespace Quindle
{

class BinaryReaderExtension
{
public:
    // A 4-byte count, then that many 4-byte integers (not 7-bit encoded).
    static std::vector<std::int32_t> ReadInt32Array(framework::BinaryReader& reader);
    static engine::Vector2 ReadVector2(framework::BinaryReader& reader);
    static engine::Vector3 ReadVector3(framework::BinaryReader& reader);
    static engine::Vector4 ReadVector4(framework::BinaryReader& reader);
    static engine::Quaternion ReadQuaternion(framework::BinaryReader& reader);
    static engine::Rect ReadRect(framework::BinaryReader& reader);
    static engine::Color ReadColor(framework::BinaryReader& reader);
    static Color32 ReadColor32(framework::BinaryReader& reader);
    // Ticks of 100 ns since 0001-01-01 00:00, as an 8-byte integer.
    static std::int64_t ReadDateTime(framework::BinaryReader& reader);
};

// The writing side of the same encodings, for the table compiler.
class BinaryWriterExtension
{
public:
    static void WriteInt32Array(framework::BinaryWriter& writer, const std::vector<std::int32_t>& value);
    static void WriteVector2(framework::BinaryWriter& writer, engine::Vector2 value);
    static void WriteVector3(framework::BinaryWriter& writer, engine::Vector3 value);
    static void WriteVector4(framework::BinaryWriter& writer, engine::Vector4 value);
    static void WriteQuaternion(framework::BinaryWriter& writer, engine::Quaternion value);
    static void WriteRect(framework::BinaryWriter& writer, engine::Rect value);
    static void WriteColor(framework::BinaryWriter& writer, engine::Color value);
    static void WriteColor32(framework::BinaryWriter& writer, Color32 value);
    static void WriteDateTime(framework::BinaryWriter& writer, std::int64_t ticks);
};

} // namespace Quindle
