// Readers and writers of the binary form's composite fields.
#include "game/datatables/BinaryReaderExtension.h"

namespace Quindle
{

// Reads and writes composite table fields as plain runs of integers, singles or bytes, without
// tags or padding between them. Each reader has a writer that handles the same parts in the same
// order, and the two must change together, or data already written will be read wrongly. The
// reader's position moves on with each part, so fields must be read in the order they were
// written.
std::vector<std::int32_t> BinaryReaderExtension::ReadInt32Array(framework::BinaryReader& reader)
{
    // Taken before the count is read, so that the error names the byte where the array begins.
    const std::size_t start = reader.Position();
    const std::int32_t count = reader.ReadInt32();
    // A count that cannot fit the rest of the record is a fault of the data, not a reason to allocate.
    if (count < 0 || static_cast<std::size_t>(count) > reader.Remaining() / 4)
    {
        // With 12 bytes left at most 3 integers fit, so a count of 5 throws. Dividing the
        // remaining bytes avoids a product of count and size that could overflow. The count itself
        // has been consumed by then.
        throw framework::BinaryReadError(
            start, "integer array at byte " + std::to_string(start) + " has a count of " +
                       std::to_string(count) + " that does not fit the " +
                       std::to_string(reader.Remaining()) + " byte(s) left in the record");
    }
    // Allocated only after the check; a count of 0 gives an empty vector.
    std::vector<std::int32_t> result(static_cast<std::size_t>(count));
    for (auto& v : result)
        v = reader.ReadInt32();
    return result;
}

engine::Vector2 BinaryReaderExtension::ReadVector2(framework::BinaryReader& reader)
{
    // Each part is read in its own statement, which fixes the order x, then y.
    const float x = reader.ReadSingle();
    const float y = reader.ReadSingle();
    return {x, y};
}

engine::Vector3 BinaryReaderExtension::ReadVector3(framework::BinaryReader& reader)
{
    const float x = reader.ReadSingle();
    const float y = reader.ReadSingle();
    const float z = reader.ReadSingle();
    return {x, y, z};
}

engine::Vector4 BinaryReaderExtension::ReadVector4(framework::BinaryReader& reader)
{
    engine::Vector4 v;
    v.x = reader.ReadSingle();
    v.y = reader.ReadSingle();
    v.z = reader.ReadSingle();
    v.w = reader.ReadSingle();
    return v;
}

// The order is x, y, z, w, with the scalar part last; the values are taken as stored, without
// normalising.
engine::Quaternion BinaryReaderExtension::ReadQuaternion(framework::BinaryReader& reader)
{
    engine::Quaternion q;
    q.x = reader.ReadSingle();
    q.y = reader.ReadSingle();
    q.z = reader.ReadSingle();
    q.w = reader.ReadSingle();
    return q;
}

// The last two values are a width and a height, not an opposite corner.
engine::Rect BinaryReaderExtension::ReadRect(framework::BinaryReader& reader)
{
    engine::Rect r;
    r.x = reader.ReadSingle();
    r.y = reader.ReadSingle();
    r.width = reader.ReadSingle();
    r.height = reader.ReadSingle();
    return r;
}

// Four singles in the order r, g, b, a. This encoding is not interchangeable with that of
// ReadColor32, which takes one byte per channel.
engine::Color BinaryReaderExtension::ReadColor(framework::BinaryReader& reader)
{
    engine::Color c;
    c.r = reader.ReadSingle();
    c.g = reader.ReadSingle();
    c.b = reader.ReadSingle();
    c.a = reader.ReadSingle();
    return c;
}

Color32 BinaryReaderExtension::ReadColor32(framework::BinaryReader& reader)
{
    Color32 c;
    c.r = reader.ReadByte();
    c.g = reader.ReadByte();
    c.b = reader.ReadByte();
    c.a = reader.ReadByte();
    return c;
}

// The tick count is passed on unchanged; no time zone or Unix conversion happens here.
std::int64_t BinaryReaderExtension::ReadDateTime(framework::BinaryReader& reader)
{
    return reader.ReadInt64();
}

// The count goes first because ReadInt32Array needs it to size its result: {7, 9} is written as 2,
// 7, 9, and an empty vector as a lone 0.
void BinaryWriterExtension::WriteInt32Array(framework::BinaryWriter& writer,
                                            const std::vector<std::int32_t>& value)
{
    writer.WriteInt32(static_cast<std::int32_t>(value.size()));
    for (const std::int32_t v : value)
        writer.WriteInt32(v);
}

void BinaryWriterExtension::WriteVector2(framework::BinaryWriter& writer, engine::Vector2 value)
{
    writer.WriteSingle(value.x);
    writer.WriteSingle(value.y);
}

void BinaryWriterExtension::WriteVector3(framework::BinaryWriter& writer, engine::Vector3 value)
{
    writer.WriteSingle(value.x);
    writer.WriteSingle(value.y);
    writer.WriteSingle(value.z);
}

void BinaryWriterExtension::WriteVector4(framework::BinaryWriter& writer, engine::Vector4 value)
{
    writer.WriteSingle(value.x);
    writer.WriteSingle(value.y);
    writer.WriteSingle(value.z);
    writer.WriteSingle(value.w);
}

// Keeps the x, y, z, w order that ReadQuaternion expects; a different order would still read
// without error but give another rotation.
void BinaryWriterExtension::WriteQuaternion(framework::BinaryWriter& writer, engine::Quaternion value)
{
    writer.WriteSingle(value.x);
    writer.WriteSingle(value.y);
    writer.WriteSingle(value.z);
    writer.WriteSingle(value.w);
}

void BinaryWriterExtension::WriteRect(framework::BinaryWriter& writer, engine::Rect value)
{
    writer.WriteSingle(value.x);
    writer.WriteSingle(value.y);
    writer.WriteSingle(value.width);
    writer.WriteSingle(value.height);
}

void BinaryWriterExtension::WriteColor(framework::BinaryWriter& writer, engine::Color value)
{
    writer.WriteSingle(value.r);
    writer.WriteSingle(value.g);
    writer.WriteSingle(value.b);
    writer.WriteSingle(value.a);
}

// One byte per channel, alpha last, as ReadColor32 takes them.
void BinaryWriterExtension::WriteColor32(framework::BinaryWriter& writer, Color32 value)
{
    writer.WriteByte(value.r);
    writer.WriteByte(value.g);
    writer.WriteByte(value.b);
    writer.WriteByte(value.a);
}

// Expects the ticks ReadDateTime returns, not a Unix time stamp; nothing here converts or checks
// the value.
void BinaryWriterExtension::WriteDateTime(framework::BinaryWriter& writer, std::int64_t ticks)
{
    writer.WriteInt64(ticks);
}

} // namespace Quindle
