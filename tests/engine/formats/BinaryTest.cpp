// Little-endian values, .NET 7-bit integers and strings, and reads past the end.
#include "engine/formats/BinaryReader.h"
#include "engine/formats/BinaryWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

using Bytes = std::vector<std::uint8_t>;

// The whole buffer is compared at once, so padding, a type tag or a missing byte fails the test as
// surely as a wrong value.
TEST(Engine_Binary, LayoutMatchesDotNet)
{
    engine::BinaryWriter w;
    w.WriteInt32(0x01020304);
    // In two's complement -2 is 0xFFFE, so the low byte FE comes first.
    w.WriteInt16(-2);
    w.WriteSingle(1.0f);
    // The bits of 1.0 are 0x3FF0000000000000: six zero bytes, then F0 3F.
    w.WriteDouble(1.0);
    w.WriteBoolean(true);
    // The length in front counts bytes and not characters, so it is 3 for these two letters.
    w.WriteString("h\xC3\xA9"); // "hé": three UTF-8 bytes
    EXPECT_EQ(w.Data(), (Bytes{0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0x00, 0x00, 0x80, 0x3F, 0,   0,
                               0,    0,    0,    0,    0xF0, 0x3F, 0x01, 0x03, 'h',  0xC3, 0xA9}));
}

TEST(Engine_Binary, SevenBitIntegers)
{
    // Each byte carries seven bits, lowest group first, and its high bit says that another
    // follows. 300 is 2 * 128 + 44, so it becomes 44 | 0x80 = 0xAC, then 0x02. Negative values are
    // taken as unsigned 32-bit: four full groups use 28 bits, and the last four bits of -1 make
    // the 0x0F.
    const std::vector<std::pair<std::int32_t, Bytes>> cases = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {16384, {0x80, 0x80, 0x01}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {std::numeric_limits<std::int32_t>::max(), {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
        {std::numeric_limits<std::int32_t>::min(), {0x80, 0x80, 0x80, 0x80, 0x08}},
    };
    for (const auto& [value, bytes] : cases)
    {
        engine::BinaryWriter w;
        w.Write7BitEncodedInt(value);
        EXPECT_EQ(w.Data(), bytes) << value;
        engine::BinaryReader r(bytes);
        EXPECT_EQ(r.Read7BitEncodedInt(), value);
        EXPECT_TRUE(r.Ok()) << r.Error();
        // Reading has to consume exactly the bytes written, or the value after it in a real file
        // would start at the wrong place.
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(Engine_Binary, RoundTripOfEveryType)
{
    // The unsigned values lie above the signed maximum of their width, such as 200 over 127, so
    // reading them with the wrong signedness changes them.
    engine::BinaryWriter w;
    w.WriteByte(200);
    w.WriteSByte(-100);
    w.WriteBoolean(false);
    w.WriteUInt16(65535);
    w.WriteInt32(std::numeric_limits<std::int32_t>::min());
    w.WriteUInt32(4000000000u);
    w.WriteInt64(-1234567890123456789LL);
    w.WriteUInt64(18000000000000000000ULL);
    w.WriteSingle(-0.1f);
    w.WriteDouble(std::numeric_limits<double>::infinity());
    w.WriteString("");
    w.WriteString(std::string(200, 'x')); // needs a two-byte length
    // Raw bytes go out without a length, so the reading side has to know the count, here 3.
    w.WriteBytes(Bytes{1, 2, 3});

    // Nothing in the data marks the types, so the reads below must follow the order of the writes
    // exactly.
    engine::BinaryReader r(w.Data(), "table.bytes");
    EXPECT_EQ(r.ReadByte(), 200);
    EXPECT_EQ(r.ReadSByte(), -100);
    EXPECT_FALSE(r.ReadBoolean());
    EXPECT_EQ(r.ReadUInt16(), 65535);
    EXPECT_EQ(r.ReadInt32(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(r.ReadUInt32(), 4000000000u);
    EXPECT_EQ(r.ReadInt64(), -1234567890123456789LL);
    EXPECT_EQ(r.ReadUInt64(), 18000000000000000000ULL);
    // An exact comparison is right here, because the stored bits come back unchanged and no
    // arithmetic is done on them.
    EXPECT_EQ(r.ReadSingle(), -0.1f);
    EXPECT_TRUE(std::isinf(r.ReadDouble()));
    EXPECT_EQ(r.ReadString(), "");
    EXPECT_EQ(r.ReadString(), std::string(200, 'x'));
    EXPECT_EQ(r.ReadBytes(3), (Bytes{1, 2, 3}));
    EXPECT_TRUE(r.Ok()) << r.Error();
    EXPECT_TRUE(r.AtEnd());
}

TEST(Engine_Binary, ReadingPastTheEndNamesTheOffset)
{
    const Bytes data = {1, 0, 0, 0, 9, 9};
    engine::BinaryReader r(data, "DRScene.bytes");
    EXPECT_EQ(r.ReadInt32(), 1);
    EXPECT_EQ(r.ReadInt32(), 0); // only two bytes left
    EXPECT_FALSE(r.Ok());
    // The offset is where the failed value starts. Its full size is checked first, so the two
    // bytes that were there are not consumed.
    EXPECT_EQ(r.Error(), "DRScene.bytes: byte 4: read past the end: Int32 needs 4 bytes, 2 left");
    // The first failure sticks; later reads give zero and do not move on.
    EXPECT_EQ(r.ReadByte(), 0);
    EXPECT_EQ(r.ReadString(), "");
    // Bytes 4 and 5 are still unread, so ReadByte could have returned 9. Its 0 comes from the
    // earlier failure and not from a lack of data.
    EXPECT_EQ(r.Position(), 4u);
    EXPECT_NE(r.Error().find("byte 4"), std::string::npos);
}

TEST(Engine_Binary, MalformedLengthsAndIntegers)
{
    struct Case
    {
        Bytes data;
        // Selects the call under test: ReadString when true, Read7BitEncodedInt otherwise.
        bool readString;
        const char* expected;
    };
    // A fifth byte has room for just four bits of an Int32, so 0x7F is too much. In the second
    // case the last byte still promises another, and offset 2 is where that one should be. The
    // third string claims 0x0A = 10 bytes but has 3 after its length byte.
    const std::vector<Case> cases = {
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, false, "byte 0: bad 7-bit encoded Int32"},
        {{0xFF, 0xFF}, false, "byte 2: read past the end: 7-bit encoded Int32"},
        {{0x0A, 'a', 'b', 'c'}, true, "byte 1: read past the end: String needs 10 bytes, 3 left"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, true, "byte 0: negative string length -1"},
    };
    for (const auto& c : cases)
    {
        engine::BinaryReader r(c.data, "x");
        if (c.readString)
            EXPECT_EQ(r.ReadString(), "");
        else
            EXPECT_EQ(r.Read7BitEncodedInt(), 0);
        EXPECT_NE(r.Error().find(c.expected), std::string::npos) << r.Error();
    }
}

TEST(Engine_Binary, AWindowReadsOnlyItsBytesAndKeepsFileOffsets)
{
    const Bytes file = {0xAA, 0x02, 'h', 'i', 0x05, 0x06};
    // The window starts at byte 1 and is 4 long, so it covers bytes 1 to 4 and ends at 5.
    // Positions count from the start of the buffer and not of the window, which keeps offsets in
    // errors usable for the whole file.
    engine::BinaryReader r(file, 1, 4, "t.bytes");
    EXPECT_EQ(r.Position(), 1u);
    EXPECT_EQ(r.End(), 5u);
    // The length byte and "hi" take bytes 1 to 3, which leaves the reader at byte 4.
    EXPECT_EQ(r.ReadString(), "hi");
    EXPECT_EQ(r.ReadUInt16(), 0); // one byte of the window left; the next one belongs to someone else
    EXPECT_EQ(r.Error(), "t.bytes: byte 4: read past the end: UInt16 needs 2 bytes, 1 left");

    // A window reaching past the buffer is cut to it.
    engine::BinaryReader clipped(file, 4, 100);
    EXPECT_EQ(clipped.End(), file.size());
    // A start beyond the 6-byte buffer gives an empty window. Taking 9 from 6 in unsigned
    // arithmetic would instead wrap to a huge count.
    EXPECT_EQ(engine::BinaryReader(file, 9, 1).Remaining(), 0u);
}

TEST(Engine_Binary, TheFailureSaysWhyAndWhere)
{
    using Kind = engine::BinaryReadFailure::Kind;
    struct Case
    {
        Bytes data;
        bool readString;
        Kind kind;
        // The offset is where reading failed, and start is where the piece being read began. They
        // differ for a cut-off integer: it starts at 0 and runs out at 2. For the cut string both
        // are 1, the start of its content after the length byte.
        std::size_t offset, start;
    };
    // The three integer failures are told apart by the fifth byte: absent in the first case, still
    // announcing another in the second (0x8F has its high bit set), and holding a bit beyond the
    // 32nd in the third (0x10).
    const std::vector<Case> cases = {
        {{0x80, 0x80}, false, Kind::Truncated7BitInt, 2, 0},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x8F, 0x01}, false, Kind::Unfinished7BitInt, 0, 0},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x10}, false, Kind::Oversized7BitInt, 0, 0},
        {{0xFE, 0xFF, 0xFF, 0xFF, 0x0F}, true, Kind::NegativeLength, 0, 0},
        {{0x03, 'a'}, true, Kind::PastTheEnd, 1, 1},
    };
    for (const auto& c : cases)
    {
        engine::BinaryReader r(c.data);
        if (c.readString)
            r.ReadString();
        else
            r.Read7BitEncodedInt();
        const engine::BinaryReadFailure& f = r.Failure();
        EXPECT_EQ(f.kind, c.kind) << r.Error();
        EXPECT_EQ(f.offset, c.offset) << r.Error();
        EXPECT_EQ(f.start, c.start) << r.Error();
    }
    const Bytes cut = {0x03, 'a'};
    engine::BinaryReader r(cut);
    r.ReadString();
    // Needed counts the content of the string alone, without its length byte.
    EXPECT_EQ(r.Failure().needed, 3u);
    EXPECT_EQ(r.Failure().left, 1u);
    // These groups join to 0xFFFFFFFE, which is -2 as an Int32.
    const Bytes negativeLength = {0xFE, 0xFF, 0xFF, 0xFF, 0x0F};
    engine::BinaryReader negative(negativeLength);
    negative.ReadString();
    EXPECT_EQ(negative.Failure().length, -2);
}

} // namespace
