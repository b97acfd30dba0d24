// Whole-file reads and crash-safe whole-file writes (temporary file, then rename).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// A file mapped read-only: only the pages that are looked at are read, from the system's cache, and none
// of it is copied into the process (a sound whose length is all that is wanted reads its header and end).
class MappedFile
{
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // False with error naming the file when it cannot be opened or is a folder; an empty file maps to no
    // bytes.
    bool Open(const std::filesystem::path& path, std::string* error = nullptr);
    std::span<const std::uint8_t> Bytes() const { return {static_cast<const std::uint8_t*>(m_map), m_size}; }

private:
    void Close();
    void* m_map = nullptr;
    std::size_t m_size = 0;
};

class FileUtil
{
public:
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path,
                                                                 std::string* error = nullptr);
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path,
                                                  std::string* error = nullptr);

    // Writes into a temporary file beside the target, flushes it to disk and renames it over the
    // target, so readers see the old content or the new one, never a mix. Creates missing folders.
    static bool WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                              std::string* error = nullptr);
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text,
                             std::string* error = nullptr);

    // Creates the folder and its parents; true when it exists afterwards.
    static bool EnsureDirectory(const std::filesystem::path& path, std::string* error = nullptr);

    // A fresh name beside `target` for a temporary file ("<dir>/.<name>.tmp-<pid>-<n>").
    static std::filesystem::path TempPathFor(const std::filesystem::path& target);

    // Moves a finished temporary file over the target and makes the rename durable.
    static bool CommitTemp(const std::filesystem::path& temp, const std::filesystem::path& target,
                           std::string* error = nullptr);

    // Flushes the folder entry itself, so that a rename inside it survives a power cut.
    static void SyncDirectory(const std::filesystem::path& dir);
};

} // namespace engine
