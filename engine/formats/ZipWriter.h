// Writes zip archives over libzip: folder entries and files, deflated, optionally encrypted.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct zip;

namespace engine
{

// Entries are gathered and written when the archive is closed; an archive never closed leaves no file
// (and an older file at the path stays as it was).
class ZipWriter
{
    struct Token
    {
    };

public:
    explicit ZipWriter(Token) {}
    // Creates (or replaces, on a successful Close) the archive at `path`. Deflate `level` 1-9.
    static std::unique_ptr<ZipWriter> Create(const std::filesystem::path& path, int level = 6,
                                             std::string* error = nullptr);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Entries added after this are encrypted with it (AES-256); empty adds them in the clear.
    void SetPassword(std::string password) { m_password = std::move(password); }
    // "levels/" (a trailing '/' is added when missing).
    bool AddDirectory(std::string_view name, std::string* error = nullptr);
    bool AddFile(std::string_view name, std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    bool AddFile(std::string_view name, std::string_view text, std::string* error = nullptr);
    // Writes the archive; false when it could not be written.
    bool Close(std::string* error = nullptr);

private:
    bool Finish(std::int64_t index, std::string* error);

    struct Closer
    {
        void operator()(zip* archive) const;
    };
    std::unique_ptr<zip, Closer> m_archive;
    std::filesystem::path m_path;
    std::string m_password;
    int m_level = 6;
};

} // namespace engine
