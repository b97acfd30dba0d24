// Reads zip archives over libzip: lists entries, reads one into memory, unpacks into a folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace engine
{

struct ZipEntry
{
    std::string name; // as stored, '/' between folders; folders end in '/'
    std::uint64_t size = 0;
    std::uint64_t compressedSize = 0;
    std::uint64_t index = 0;
    bool IsDirectory() const { return !name.empty() && name.back() == '/'; }
};

// What one unpacking may write: a small archive can claim, or really hold, gigabytes of zeros.
struct ZipLimits
{
    std::uint64_t maxBytes = std::uint64_t{1} << 30; // all unpacked entries together
    std::size_t maxEntries = 65536;
};

class ZipReader
{
    struct Token
    {
    };

public:
    // Made only by Open and OpenMemory.
    explicit ZipReader(Token) {}
    static std::unique_ptr<ZipReader> Open(const std::filesystem::path& path, std::string* error = nullptr);
    // Keeps its own copy of the bytes for as long as the reader lives.
    static std::unique_ptr<ZipReader> OpenMemory(std::vector<std::uint8_t> bytes, std::string source = "zip",
                                                 std::string* error = nullptr);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // The password of encrypted entries; an empty one reads only entries in the clear.
    bool SetPassword(const std::string& password, std::string* error = nullptr);

    const std::vector<ZipEntry>& Entries() const { return m_entries; }
    const ZipEntry* Find(std::string_view name) const;

    // The whole uncompressed entry; a damaged entry (bad checksum, truncated data, more bytes than its stated
    // size) is an error, and so is one of more than `maxBytes`.
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name, std::string* error = nullptr,
                                                  std::uint64_t maxBytes = ZipLimits{}.maxBytes);
    std::optional<std::vector<std::uint8_t>> Read(const ZipEntry& entry, std::string* error = nullptr,
                                                  std::uint64_t maxBytes = ZipLimits{}.maxBytes);

    // Unpacks every entry the filter accepts (all of them without a filter) under `folder`.
    // The archive is refused before anything is written when an entry would land outside the
    // folder (absolute names, "..", drive letters), so a crafted archive cannot overwrite files
    // elsewhere, when two entries would land on one file, or when any entry is damaged. Each file
    // is written to a temporary name and renamed once complete.
    // Over `limits` (the entries' sizes added, or their count) the archive is refused before anything is
    // written, and an entry that holds more than its stated size is damaged.
    bool ExtractTo(const std::filesystem::path& folder,
                   const std::function<bool(const ZipEntry&)>& filter = {}, std::string* error = nullptr,
                   const ZipLimits& limits = {});

    // True when `name` stays inside the folder it is unpacked into.
    static bool IsSafeEntryName(std::string_view name);

    const std::string& Source() const { return m_source; }

private:
    bool Load(std::string* error);
    // Refuses an archive whose names cannot be trusted: one name twice, or a NUL inside a name.
    bool CheckNames(std::uint64_t archiveSize,
                    const std::function<bool(std::uint64_t, std::size_t, std::vector<std::uint8_t>&)>& read,
                    std::string* error) const;
    bool CopyEntry(const ZipEntry& entry, const std::function<bool(const std::uint8_t*, std::size_t)>& sink,
                   std::string* error);

    struct Closer
    {
        void operator()(zip* archive) const;
    };

    std::vector<std::uint8_t> m_bytes;
    std::unique_ptr<zip, Closer> m_archive;
    std::vector<ZipEntry> m_entries;
    std::string m_source;
};

} // namespace engine
