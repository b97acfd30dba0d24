// Whole-file reads and writes: replace in one step, leave no temporary files, report failures.
#include "engine/formats/FileUtil.h"
#include "engine/formats/ScratchDir.h"

#include <gtest/gtest.h>

namespace
{

TEST(Engine_FileUtil, WritesReplaceWholeFilesAndCreateFolders)
{
    test::ScratchDir dir;
    const auto file = dir.Path() / "a" / "b" / "save.json";
    ASSERT_TRUE(engine::FileUtil::WriteAllText(file, "first, and longer"));
    ASSERT_TRUE(engine::FileUtil::WriteAllText(file, "second"));
    EXPECT_EQ(engine::FileUtil::ReadAllText(file), "second");
    EXPECT_EQ(test::ScratchDir::ListOf(file.parent_path()), std::vector<std::string>{"save.json"});

    const std::vector<std::uint8_t> bytes = {0, 1, 2, 255};
    ASSERT_TRUE(engine::FileUtil::WriteAllBytes(dir / "raw.bin", bytes));
    EXPECT_EQ(engine::FileUtil::ReadAllBytes(dir / "raw.bin"), bytes);
    ASSERT_TRUE(engine::FileUtil::WriteAllText(dir / "empty", ""));
    EXPECT_EQ(engine::FileUtil::ReadAllText(dir / "empty"), "");
}

TEST(Engine_FileUtil, FailuresNameThePathAndLeaveNothingBehind)
{
    test::ScratchDir dir;
    std::string error;
    EXPECT_FALSE(engine::FileUtil::ReadAllText(dir / "missing.txt", &error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;

    // The target is a folder: the rename fails, the folder stays, no temporary file is left.
    std::filesystem::create_directory(dir / "taken");
    EXPECT_FALSE(engine::FileUtil::WriteAllText(dir / "taken", "x", &error));
    EXPECT_NE(error.find("taken"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "taken"));
    EXPECT_EQ(dir.List(), std::vector<std::string>{"taken"});

    // A parent that is a file cannot become a folder.
    ASSERT_TRUE(engine::FileUtil::WriteAllText(dir / "plain", "x"));
    EXPECT_FALSE(engine::FileUtil::WriteAllText(dir / "plain" / "child.txt", "y", &error));
    EXPECT_FALSE(engine::FileUtil::EnsureDirectory(dir / "plain", &error));
    EXPECT_NE(error.find("plain"), std::string::npos) << error;
}

// Files are read straight into their buffer by the length the file tells: every length around the read
// sizes comes back whole, and so does a file whose told length is 0 though it has content (as /proc's do).
TEST(Engine_FileUtil, ReadsGiveEveryByteWhateverTheLengthTheFileTells)
{
    test::ScratchDir dir;
    for (const std::size_t size :
         {std::size_t{1}, std::size_t{65535}, std::size_t{65536}, std::size_t{65537}, std::size_t{200003}})
    {
        std::vector<std::uint8_t> bytes(size);
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
        ASSERT_TRUE(engine::FileUtil::WriteAllBytes(dir / "f.bin", bytes));
        EXPECT_EQ(engine::FileUtil::ReadAllBytes(dir / "f.bin"), bytes) << size;
        EXPECT_EQ(engine::FileUtil::ReadAllText(dir / "f.bin"), std::string(bytes.begin(), bytes.end()))
            << size;
    }
    const auto status = engine::FileUtil::ReadAllText("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_NE(status->find("Name:"), std::string::npos);
    EXPECT_NE(status->find("VmRSS:"), std::string::npos);
}

} // namespace
