// Zip archives: listing, reading, unpacking, damaged archives and entries that try to escape.
#include "engine/formats/ZipReader.h"
#include "engine/formats/FileUtil.h"
#include "engine/formats/ScratchDir.h"

#include <gtest/gtest.h>
#include <zip.h>

namespace
{

namespace fs = std::filesystem;

struct Entry
{
    std::string name;
    std::string content; // folders: name ends in '/'
};

// Writes an archive with libzip itself; `store` keeps the bytes uncompressed so tests can damage them.
void MakeZip(const fs::path& path, const std::vector<Entry>& entries, bool store = false)
{
    // The assertions below leave just this helper when they fail, and the calling test runs on
    // with whatever archive exists. They also require the function to return void.
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(archive, nullptr);
    for (const auto& e : entries)
    {
        if (!e.name.empty() && e.name.back() == '/')
        {
            // The slash is cut off because libzip adds it itself, and the entry is still found as
            // "levels/".
            ASSERT_GE(zip_dir_add(archive, e.name.substr(0, e.name.size() - 1).c_str(), ZIP_FL_ENC_UTF_8), 0);
            continue;
        }
        // The last argument, 0, leaves the buffer with the caller. libzip reads it only in
        // zip_close, so the entries must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, e.content.data(), e.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, e.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << e.name;
        if (store) zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    // The archive is written here and not by the calls before, so a failure to store an entry can
    // first appear at this point.
    ASSERT_EQ(zip_close(archive), 0);
}

// A folder, a small text, a large entry that compresses well, and binary data starting with a NUL.
// The explicit length 4 is needed because a plain literal would end at that NUL.
const std::vector<Entry> kPack = {
    {"levels/", ""},
    {"levels/level_1.json", R"({"moves": 20})"},
    {"levels/level_2.json", std::string(100000, 'x')},
    {"bin/data.bytes", std::string("\0\1\2\3", 4)},
};

TEST(Engine_ZipReader, ListsAndReadsFromFileAndMemory)
{
    test::ScratchDir dir;
    MakeZip(dir / "CandyLevels.zip", kPack);
    auto bytes = engine::FileUtil::ReadAllBytes(dir / "CandyLevels.zip");
    ASSERT_TRUE(bytes);

    std::string error;
    auto fromFile = engine::ZipReader::Open(dir / "CandyLevels.zip", &error);
    auto fromMemory = engine::ZipReader::OpenMemory(*bytes, "download", &error);
    // Both ways of opening must behave alike, so one set of checks runs over the two.
    for (auto* zip : {fromFile.get(), fromMemory.get()})
    {
        ASSERT_NE(zip, nullptr) << error;
        ASSERT_EQ(zip->Entries().size(), kPack.size());
        EXPECT_TRUE(zip->Entries()[0].IsDirectory());
        for (const auto& e : kPack)
        {
            const engine::ZipEntry* entry = zip->Find(e.name);
            ASSERT_NE(entry, nullptr) << e.name;
            // The size is the unpacked one: 100000 for the second level, although it takes far
            // less room in the archive.
            EXPECT_EQ(entry->size, e.content.size());
            if (entry->IsDirectory()) continue;
            const auto content = zip->Read(e.name, &error);
            ASSERT_TRUE(content) << error;
            EXPECT_EQ(std::string(content->begin(), content->end()), e.content);
        }
        EXPECT_FALSE(zip->Read("levels/level_3.json", &error));
        EXPECT_NE(error.find("levels/level_3.json"), std::string::npos);
        // The error names the archive as well as the entry; for the one opened from memory that is
        // the name given at opening.
        EXPECT_NE(error.find(zip->Source()), std::string::npos);
    }
}

TEST(Engine_ZipReader, ExtractsWithAFilter)
{
    test::ScratchDir dir;
    // A copy, so the extra entry does not reach other tests that use kPack.
    auto entries = kPack;
    entries.push_back({"__MACOSX/levels/._level_1.json", "junk"});
    MakeZip(dir / "pack.zip", entries);
    auto zip = engine::ZipReader::Open(dir / "pack.zip");
    ASSERT_NE(zip, nullptr);
    std::string error;
    const auto out = dir.Path() / "0123abcd";
    // The filter returns true for entries to unpack, so names containing MACOSX are left out.
    ASSERT_TRUE(zip->ExtractTo(
        out, [](const engine::ZipEntry& e) { return e.name.find("MACOSX") == std::string::npos; }, &error))
        << error;
    // The skipped entry leaves no folder behind, and "bin" appears although the archive has no
    // folder entry for it: parents of files are made as needed.
    EXPECT_EQ(test::ScratchDir::ListOf(out), (std::vector<std::string>{"bin", "levels"}));
    EXPECT_EQ(test::ScratchDir::ListOf(out / "levels"),
              (std::vector<std::string>{"level_1.json", "level_2.json"}));
    EXPECT_EQ(engine::FileUtil::ReadAllText(out / "levels" / "level_2.json"), std::string(100000, 'x'));
    EXPECT_EQ(engine::FileUtil::ReadAllText(out / "bin" / "data.bytes"), std::string("\0\1\2\3", 4));
}

TEST(Engine_ZipReader, EntryNamesThatLeaveTheFolder)
{
    // Backslashes count as separators and a drive letter as an absolute path, whatever the
    // platform, and an empty name is refused as well.
    for (const char* name : {"../evil.txt", "levels/../../evil.txt", "/tmp/evil.txt", "..\\evil.txt",
                             "levels\\..\\..\\evil.txt", "C:\\evil.txt", "..", ""})
        EXPECT_FALSE(engine::ZipReader::IsSafeEntryName(name)) << name;
    // Dots matter only when ".." is a whole part of the path: "a..b" and "..c" are ordinary names.
    for (const char* name : {"a.txt", "levels/a.txt", "./a.txt", "a..b/..c", "levels/"})
        EXPECT_TRUE(engine::ZipReader::IsSafeEntryName(name)) << name;

    for (const char* evil : {"../evil.txt", "levels/../../evil.txt", "/evil.txt"})
    {
        SCOPED_TRACE(evil);
        test::ScratchDir dir;
        // The harmless entry comes first, so unpacking in order without a check beforehand would
        // leave it on disk.
        MakeZip(dir / "slip.zip", {{"levels/ok.json", "{}"}, {evil, "owned"}});
        auto zip = engine::ZipReader::Open(dir / "slip.zip");
        ASSERT_NE(zip, nullptr);
        std::string error;
        EXPECT_FALSE(zip->ExtractTo(dir / "out", {}, &error));
        EXPECT_NE(error.find(evil), std::string::npos) << error;
        // Refused as a whole: not even the harmless entry was written.
        EXPECT_TRUE(test::ScratchDir::ListOf(dir / "out").empty());
        // Both names with ".." would land in this folder, next to the archive, so the list would
        // show the escaped file. It also shows that "out" was not created.
        EXPECT_EQ(dir.List(), std::vector<std::string>{"slip.zip"});
    }
}

TEST(Engine_ZipReader, FolderLinkedOutsideIsRefused)
{
    test::ScratchDir dir;
    fs::create_directories(dir / "out");
    fs::create_directories(dir / "elsewhere");
    // The entry name is harmless by itself; the link already in the target folder leads out of it.
    // Checking names alone cannot notice that, so the real location of the target has to be looked
    // at.
    fs::create_directory_symlink(dir / "elsewhere", dir / "out" / "levels");
    MakeZip(dir / "pack.zip", {{"levels/level_1.json", "{}"}});
    auto zip = engine::ZipReader::Open(dir / "pack.zip");
    ASSERT_NE(zip, nullptr);
    std::string error;
    EXPECT_FALSE(zip->ExtractTo(dir / "out", {}, &error));
    EXPECT_NE(error.find("outside"), std::string::npos) << error;
    EXPECT_TRUE(test::ScratchDir::ListOf(dir / "elsewhere").empty());
}

TEST(Engine_ZipReader, DamagedArchivesAreErrors)
{
    test::ScratchDir dir;
    std::string error;
    ASSERT_TRUE(engine::FileUtil::WriteAllText(dir / "text.zip", "this is no archive"));
    EXPECT_EQ(engine::ZipReader::Open(dir / "text.zip", &error), nullptr);
    EXPECT_NE(error.find("text.zip"), std::string::npos) << error;
    EXPECT_EQ(engine::ZipReader::Open(dir / "missing.zip", &error), nullptr);
    EXPECT_NE(error.find("missing.zip"), std::string::npos) << error;
    EXPECT_EQ(engine::ZipReader::OpenMemory({1, 2, 3}, "answer", &error), nullptr);
    EXPECT_NE(error.find("answer"), std::string::npos) << error;

    // One flipped byte inside a stored entry: the checksum no longer matches.
    const std::string payload = "PAYLOAD-" + std::string(1000, 'p');
    // Stored without compression, so the payload can be found in the raw bytes and a flipped bit
    // changes one byte of content instead of upsetting the decompressor.
    MakeZip(dir / "flipped.zip", {{"a.json", "{}"}, {"b.bin", payload}}, true);
    auto bytes = *engine::FileUtil::ReadAllBytes(dir / "flipped.zip");
    const std::string raw(bytes.begin(), bytes.end());
    const std::size_t at = raw.find("PAYLOAD-");
    ASSERT_NE(at, std::string::npos);
    // Byte 500 lies well inside the 1008-byte payload, so names, sizes and headers stay intact and
    // just the CRC-32 can reveal the change.
    bytes[at + 500] ^= 0x01;
    auto zip = engine::ZipReader::OpenMemory(bytes, "flipped.zip", &error);
    // Opening succeeds because the directory is undamaged. The mismatch appears when the entry
    // itself is read, and the other entry stays readable.
    ASSERT_NE(zip, nullptr) << error;
    EXPECT_TRUE(zip->Read("a.json"));
    EXPECT_FALSE(zip->Read("b.bin", &error));
    EXPECT_NE(error.find("flipped.zip: b.bin"), std::string::npos) << error;
    // Refused before anything is written: no early entry is left beside the old files.
    EXPECT_FALSE(zip->ExtractTo(dir / "out", {}, &error));
    EXPECT_NE(error.find("nothing was unpacked"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir / "out"));
}

// Names are patched in the bytes libzip wrote, in the local headers and the central directory alike.
std::vector<std::uint8_t> Renamed(const fs::path& zip, const std::string& from, const std::string& to)
{
    auto bytes = *engine::FileUtil::ReadAllBytes(zip);
    std::string raw(bytes.begin(), bytes.end());
    // Headers store name lengths and offsets, so a name of another length would shift what follows
    // and break the archive in a different way. The check is an EXPECT because an ASSERT cannot be
    // used in a function that returns a value.
    EXPECT_EQ(from.size(), to.size());
    for (std::size_t at = raw.find(from); at != std::string::npos; at = raw.find(from, at + 1))
        raw.replace(at, from.size(), to);
    return {raw.begin(), raw.end()};
}

TEST(Engine_ZipReader, NamesThatCannotBeTrustedRefuseTheArchive)
{
    test::ScratchDir dir;
    // These names are patched in afterwards because libzip refuses to add a second entry of the
    // same name and takes names as C strings, which end at a NUL.
    const struct
    {
        std::string written;
        std::string patched;
        std::string says;
    } cases[] = {
        {"levels/b.json", "levels/a.json", "'levels/a.json' appears twice"},
        {"run.shX.json", std::string("run.sh\0.json", 12), "holds a NUL byte"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.says);
        MakeZip(dir / "pack.zip", {{"levels/a.json", "{\"a\":1}"}, {c.written, "{\"b\":2}"}});
        const auto bytes = Renamed(dir / "pack.zip", c.written, c.patched);
        ASSERT_TRUE(engine::FileUtil::WriteAllBytes(dir / "patched.zip", bytes));
        std::string error;
        // The refusal comes at opening, before a caller can look up an ambiguous name, and it has
        // to be the same from memory and from a file.
        EXPECT_EQ(engine::ZipReader::OpenMemory(bytes, "download", &error), nullptr);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(engine::ZipReader::Open(dir / "patched.zip", &error), nullptr);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }

    // Two spellings of one file are one file on disk.
    MakeZip(dir / "spellings.zip", {{"levels/a.json", "1"}, {"levels//a.json", "2"}});
    auto zip = engine::ZipReader::Open(dir / "spellings.zip");
    // As text the two names differ, so the archive opens. They meet only once they are turned into
    // paths on disk, which is why the refusal comes from ExtractTo.
    ASSERT_NE(zip, nullptr);
    std::string error;
    EXPECT_FALSE(zip->ExtractTo(dir / "out", {}, &error));
    EXPECT_NE(error.find("another entry"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir / "out"));
}

} // namespace

// A small archive of many zeros, or of many entries, is refused before anything is written; an entry whose
// stated size is smaller than what it holds is damaged, and reading it stops at the stated size.
TEST(Engine_ZipReader, UnpackingIsBoundedBySizeCountAndEachEntrysStatedSize)
{
    test::ScratchDir dir;
    // Together the entries unpack to 1048576 + 1 + 1 bytes, though the zeros take little room in
    // the archive.
    MakeZip(dir / "zeros.zip", {{"a.bin", std::string(1 << 20, '\0')}, {"b.bin", "b"}, {"c.bin", "c"}});
    auto zip = engine::ZipReader::Open(dir / "zeros.zip");
    ASSERT_NE(zip, nullptr);
    std::string error;
    // The limits are total unpacked bytes, then number of entries. Here 524288 bytes are too few
    // for the zeros, while 100 entries would be plenty.
    EXPECT_FALSE(zip->ExtractTo(dir / "big", {}, &error, {1 << 19, 100}));
    EXPECT_NE(error.find("nothing was unpacked"), std::string::npos) << error;
    // Now 2097152 bytes would be enough, but three entries exceed the limit of 2.
    EXPECT_FALSE(zip->ExtractTo(dir / "many", {}, &error, {1 << 21, 2}));
    EXPECT_FALSE(fs::exists(dir / "big") || fs::exists(dir / "many"));
    // The last argument caps the bytes of a single read. A larger entry is an error and not a
    // shortened result.
    EXPECT_FALSE(zip->Read("a.bin", &error, 1000));
    // The count limit is inclusive: three entries pass with a limit of 3.
    EXPECT_TRUE(zip->ExtractTo(dir / "fits", {}, &error, {1 << 21, 3})) << error;

    // The central directory says 16 bytes where the entry holds 4096.
    MakeZip(dir / "lies.zip", {{"x.bin", std::string(4096, 'x')}});
    auto bytes = *engine::FileUtil::ReadAllBytes(dir / "lies.zip");
    const std::string raw(bytes.begin(), bytes.end());
    // The signature of a central directory header. The archive has one entry, so the first header
    // found belongs to x.bin.
    const std::size_t central = raw.find("PK\x01\x02");
    ASSERT_NE(central, std::string::npos);
    // The unpacked size is a four-byte little-endian field at offset 24 of that header, so 16, 0,
    // 0, 0 reads as 16.
    bytes[central + 24] = 16, bytes[central + 25] = 0, bytes[central + 26] = 0, bytes[central + 27] = 0;
    auto liar = engine::ZipReader::OpenMemory(bytes, "lies.zip", &error);
    ASSERT_NE(liar, nullptr) << error;
    const auto read = liar->Read("x.bin", &error);
    // Either outcome is accepted, an error or a short result, as long as no more than the stated
    // 16 bytes come back.
    EXPECT_FALSE(read && read->size() > 16);
    // Unpacking is stricter than the read above: the entry does not match its stated size, so it
    // has to fail.
    EXPECT_FALSE(liar->ExtractTo(dir / "lies", {}, &error));
}
