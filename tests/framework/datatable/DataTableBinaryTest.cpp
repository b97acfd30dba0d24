// Byte-level cases of the data-table binary form: 7-bit integers, strings, scalars and record windows.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <vector>

#include "framework/datatable/DataTableBinary.h"

using framework::BinaryReader;
using framework::BinaryReadError;
using framework::BinaryWriter;
using Bytes = std::vector<std::uint8_t>;

// Checks every pair both ways. The number goes out in groups of seven bits, lowest group first,
// and a set high bit says another byte follows. 300 has 0x2C in its low seven bits, so the first
// byte is 0xAC, and 300 >> 7 gives the 0x02 after it. Negative numbers are encoded as their
// unsigned 32-bit pattern: -1 fills four bytes with 28 bits and leaves four bits, 0x0F, for the
// fifth.
TEST(Framework_DataTableBinary, SevenBitIntegersEncodeAndReadBack)
{
    const struct
    {
        std::int32_t value;
        Bytes bytes;
    } cases[] = {
        {0, {0x00}},
        {1, {0x01}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {16384, {0x80, 0x80, 0x01}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {INT_MAX, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
        {INT_MIN, {0x80, 0x80, 0x80, 0x80, 0x08}},
    };
    for (const auto& c : cases)
    {
        BinaryWriter writer;
        writer.Write7BitEncodedInt32(c.value);
        EXPECT_EQ(writer.Bytes(), c.bytes) << c.value;
        BinaryReader reader(c.bytes);
        EXPECT_EQ(reader.Read7BitEncodedInt32(), c.value);
        // A reader that stopped early or ran on could still return the right value, so the bytes
        // left over are checked too.
        EXPECT_EQ(reader.Remaining(), 0u);
    }
}

TEST(Framework_DataTableBinary, MalformedOrTruncatedSevenBitIntegerIsAnErrorWithItsOffset)
{
    // The leading 0x01 is a complete integer, which moves the bad one to offset 1. Its five 0xFF
    // bytes all have the continuation bit set.
    const Bytes unfinished = {0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    BinaryReader reader(unfinished);
    EXPECT_EQ(reader.Read7BitEncodedInt32(), 1);
    try
    {
        reader.Read7BitEncodedInt32();
        FAIL() << "an integer unfinished after five bytes must not read";
    }
    catch (const BinaryReadError& e)
    {
        // The error names the integer's first byte, not byte 5, where the fifth unfinished byte
        // sits.
        EXPECT_EQ(e.Offset(), 1u);
    }

    // Both bytes announce another one, so here the buffer ends before the five-byte limit matters.
    const Bytes truncated = {0x80, 0x80};
    BinaryReader short_(truncated);
    EXPECT_THROW(short_.Read7BitEncodedInt32(), BinaryReadError);
}

TEST(Framework_DataTableBinary, StringsAreByteCountedUtf8)
{
    BinaryWriter writer;
    writer.WriteString("");
    writer.WriteString("\xC3\xA4\xC3\xB6\xC3\xBC"); // three 2-byte characters
    // The empty string is only its length byte, 0x00. The second length is 6 because it counts
    // bytes, not the three characters.
    const Bytes expected = {0x00, 0x06, 0xC3, 0xA4, 0xC3, 0xB6, 0xC3, 0xBC};
    EXPECT_EQ(writer.Bytes(), expected);

    BinaryReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadString(), "");
    EXPECT_EQ(reader.ReadString(), "\xC3\xA4\xC3\xB6\xC3\xBC");

    // The length promises five bytes and only two follow.
    const Bytes cut = {0x05, 'a', 'b'};
    BinaryReader cutReader(cut);
    try
    {
        cutReader.ReadString();
        FAIL();
    }
    catch (const BinaryReadError& e)
    {
        EXPECT_EQ(e.Offset(), 1u); // where the missing bytes would start
        EXPECT_NE(std::string(e.what()).find("string"), std::string::npos);
    }
}

TEST(Framework_DataTableBinary, ScalarsAreLittleEndian)
{
    BinaryWriter writer;
    writer.WriteInt32(0x01020304);
    writer.WriteInt64(-2);
    writer.WriteSingle(1.0f);
    writer.WriteDouble(-0.5);
    writer.WriteBoolean(true);
    writer.WriteByte(7);
    const Bytes& b = writer.Bytes();
    // This must be an ASSERT: the iterator ranges below would run past the end of a shorter
    // buffer.
    ASSERT_EQ(b.size(), 4u + 8 + 4 + 8 + 1 + 1);
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ((Bytes{b.begin(), b.begin() + 4}), (Bytes{0x04, 0x03, 0x02, 0x01}));
    // The single starts at 4 + 8 = 12. 1.0f has the bit pattern 0x3F800000, which is 00 00 80 3F
    // with the lowest byte first.
    EXPECT_EQ((Bytes{b.begin() + 12, b.begin() + 16}), (Bytes{0x00, 0x00, 0x80, 0x3F}));

    BinaryReader reader(b);
    EXPECT_EQ(reader.ReadInt32(), 0x01020304);
    EXPECT_EQ(reader.ReadInt64(), -2);
    EXPECT_EQ(reader.ReadSingle(), 1.0f);
    EXPECT_EQ(reader.ReadDouble(), -0.5);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_EQ(reader.ReadByte(), 7);

    // A boolean is 0 or 1; any other byte is a damaged file, named by its offset.
    const Bytes flags = {0x00, 0x01, 0x02};
    BinaryReader flagReader(flags);
    EXPECT_FALSE(flagReader.ReadBoolean());
    EXPECT_TRUE(flagReader.ReadBoolean());
    try
    {
        flagReader.ReadBoolean();
        ADD_FAILURE() << "the byte 2 was read as a boolean";
    }
    catch (const framework::BinaryReadError& e)
    {
        EXPECT_EQ(e.Offset(), 2u);
        EXPECT_NE(std::string(e.what()).find("0 or 1, not 2"), std::string::npos) << e.what();
    }
}

// What the text form refuses, the binary form refuses too: NaN and the infinities; and a string must be
// UTF-8.
TEST(Framework_DataTableBinary, NonFiniteNumbersAndBrokenTextAreRefused)
{
    // Runs one read over fresh bytes and demands a BinaryReadError with the given offset and a
    // message containing the given words. Any other exception type leaves the lambda and fails the
    // test.
    const auto failsAt = [](const Bytes& bytes, auto read, std::size_t offset, const char* says)
    {
        BinaryReader reader(bytes);
        try
        {
            read(reader);
            ADD_FAILURE() << "read without an error: " << says;
        }
        catch (const framework::BinaryReadError& e)
        {
            EXPECT_EQ(e.Offset(), offset) << e.what();
            EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << e.what();
        }
    };
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
    {
        BinaryWriter w;
        // One byte in front puts the number at offset 1, so the test can tell its start from the
        // start of the buffer.
        w.WriteByte(9);
        w.WriteSingle(bad);
        failsAt(
            w.Bytes(),
            [](BinaryReader& r)
            {
                r.ReadByte();
                r.ReadSingle();
            },
            1, "not a finite number");
    }
    BinaryWriter w;
    w.WriteDouble(-std::numeric_limits<double>::infinity());
    failsAt(
        w.Bytes(), [](BinaryReader& r) { r.ReadDouble(); }, 0, "not a finite number");
    // "ab", a lone continuation byte, "c"; an overlong "/"; a surrogate half.
    failsAt(
        Bytes{0x04, 'a', 'b', 0x80, 'c'}, [](BinaryReader& r) { r.ReadString(); }, 3, "is not UTF-8");
    // C0 AF would decode to 0x2F, a character that needs only one byte. The reported offset is the
    // lead byte, right after the length.
    failsAt(
        Bytes{0x02, 0xC0, 0xAF}, [](BinaryReader& r) { r.ReadString(); }, 1, "is not UTF-8");
    // ED A0 80 would decode to U+D800, which is reserved for UTF-16 pairs and has no valid UTF-8
    // form.
    failsAt(
        Bytes{0x03, 0xED, 0xA0, 0x80}, [](BinaryReader& r) { r.ReadString(); }, 1, "is not UTF-8");
    // Valid characters of two, three and one bytes add up to the length 6 and must pass the same
    // check.
    const Bytes text{0x06, 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 'x'};
    BinaryReader fine(text);
    EXPECT_EQ(fine.ReadString(), "\xC3\xA9\xE2\x82\xACx");
}

TEST(Framework_DataTableBinary, AWindowEndsAtItsRecordNotAtTheBuffer)
{
    const Bytes file = {0xAA, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
    // The window starts at byte 1 and is three bytes long, so it covers bytes 1 to 3 and ends at
    // byte 4 of a seven-byte buffer.
    BinaryReader reader(file, 1, 3);
    // Positions count from the start of the buffer, not of the window, so error offsets can be
    // looked up in the file directly.
    EXPECT_EQ(reader.Position(), 1u);
    EXPECT_EQ(reader.ReadByte(), 0x01);
    try
    {
        // Two bytes are left in the window but five in the buffer. A check against the buffer's
        // size would let this four-byte read through.
        reader.ReadInt32();
        FAIL() << "a read may not run into the next record";
    }
    catch (const BinaryReadError& e)
    {
        EXPECT_EQ(e.Offset(), 2u);
        EXPECT_NE(std::string(e.what()).find("byte 4"), std::string::npos) << e.what();
    }
}

TEST(Framework_DataTableBinary, AFifthSevenBitByteAbove32BitsIsMalformed)
{
    // No writer makes this: the top bits would be thrown away and the row would read a wrong number.
    const Bytes oversized = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
    BinaryReader reader(oversized, 1, 5);
    try
    {
        reader.Read7BitEncodedInt32();
        FAIL() << "a value wider than 32 bits must not read";
    }
    catch (const BinaryReadError& e)
    {
        EXPECT_EQ(e.Offset(), 1u);
        // Four bytes hold 28 bits, so the fifth may add only four more and can be at most 0x0F.
        // Here it is 0x7F, which sets bits above the 32nd.
        EXPECT_STREQ(e.what(), "malformed 7-bit integer at byte 1: its fifth byte carries more than 32 bits");
    }
}
