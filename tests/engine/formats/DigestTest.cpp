// MD5 and SHA-1 against published vectors, pieces fed in any split, and files.
#include "engine/formats/FileUtil.h"
#include "engine/formats/Md5.h"
#include "engine/formats/ScratchDir.h"
#include "engine/formats/Sha1.h"

#include <gtest/gtest.h>

namespace
{

// One input with both of its digests in lower-case hex, the form that the Hex functions must
// return.
struct Vector
{
    std::string input;
    const char* md5;
    const char* sha1;
};

const std::vector<Vector>& Vectors()
{
    // Static, so the million-character input is built once and the returned reference stays valid.
    // The inputs range from less than one 64-byte block to many blocks.
    static const std::vector<Vector> vectors = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0", "c12252ceda8be8994d5fa0290a47231c1d16aae3"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "8215ef0796a20bcaaae116d3876c664a",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a", "50abf5706a150990a08b2c5ea40fa0e585554732"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6",
         "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
        {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21",
         "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    return vectors;
}

TEST(Engine_Digest, KnownVectors)
{
    for (const auto& v : Vectors())
    {
        // The trace is cut to 40 characters so that a failure on the longest input does not print
        // a million letters.
        SCOPED_TRACE(v.input.substr(0, 40));
        EXPECT_EQ(engine::Md5::Hex(v.input), v.md5);
        EXPECT_EQ(engine::Sha1::Hex(v.input), v.sha1);
        // The same input goes through the byte-vector overload, which has to agree with the text
        // one.
        const std::vector<std::uint8_t> bytes(v.input.begin(), v.input.end());
        EXPECT_EQ(engine::Md5::Hex(bytes), v.md5);
        EXPECT_EQ(engine::Sha1::Hex(bytes), v.sha1);
    }
}

// Lengths around the 55/56/64-byte padding edges, fed in every split, match the one-shot digest.
TEST(Engine_Digest, PiecesGiveTheSameDigestAsOneShot)
{
    // Changing letters make a skipped, repeated or swapped piece alter the digest, which a run of
    // one letter could hide.
    std::string text;
    for (int i = 0; i < 130; ++i)
        text.push_back(static_cast<char>('A' + i % 26));
    // Padding adds at least one marker byte and an 8-byte length. 55 + 9 = 64 still fits one
    // block, while 56 spills into a second; 119 and 120 are the same edge one block later.
    for (std::size_t length : {55u, 56u, 63u, 64u, 65u, 119u, 120u, 128u, 130u})
    {
        const std::string_view whole(text.data(), length);
        const auto md5 = engine::Md5::Of(whole);
        const auto sha1 = engine::Sha1::Of(whole);
        // Splits go in steps of 7 from 0, so the first piece is empty once per length, and the
        // second is empty for lengths that 7 divides, such as 56 and 63.
        for (std::size_t split = 0; split <= length; split += 7)
        {
            engine::Md5 m;
            engine::Sha1 s;
            m.Update(whole.substr(0, split));
            m.Update(whole.substr(split));
            s.Update(whole.substr(0, split));
            s.Update(whole.substr(split));
            EXPECT_EQ(m.Finish(), md5) << length << "/" << split;
            EXPECT_EQ(s.Finish(), sha1) << length << "/" << split;
        }
    }
    // Finish starts the object over.
    engine::Md5 again;
    // State left over from the first round would make the second digest differ from that of a lone
    // "abc".
    again.Update("abc");
    again.Finish();
    again.Update("abc");
    EXPECT_EQ(again.Finish(), engine::Md5::Of("abc"));
}

TEST(Engine_Digest, FilesAndMissingFiles)
{
    test::ScratchDir dir;
    // 200000 bytes are exactly 3125 blocks of 64, so the padding needs a block of its own.
    const std::string content(200000, '\x5a');
    ASSERT_TRUE(engine::FileUtil::WriteAllText(dir / "pack.zip", content));
    EXPECT_EQ(engine::Md5::FileHex(dir / "pack.zip"), engine::Md5::Hex(content));
    EXPECT_EQ(engine::Sha1::FileHex(dir / "pack.zip"), engine::Sha1::Hex(content));

    std::string error;
    EXPECT_FALSE(engine::Md5::FileHex(dir / "missing.zip", &error));
    EXPECT_NE(error.find("missing.zip"), std::string::npos) << error;
    // Cleared so that the next check cannot pass on text left from the failure before.
    error.clear();
    // On POSIX systems a folder can be opened for reading and fails only when read, so it needs an
    // error of its own and not the digest of no data.
    EXPECT_FALSE(engine::Sha1::FileHex(dir.Path(), &error));
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
}

} // namespace
