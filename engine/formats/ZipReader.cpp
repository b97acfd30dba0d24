// Reads zip archives over libzip: lists entries, reads one into memory, unpacks into a folder.
#include "engine/formats/ZipReader.h"

#include "engine/core/Report.h"
#include "engine/formats/FileUtil.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>
#include <unordered_set>

namespace engine
{

namespace fs = std::filesystem;

namespace
{
// Serves zip_open, which leaves only a number behind. The message belongs to `err`, so it is
// copied into a string before zip_error_fini frees it.
std::string ZipErrorText(int code)
{
    zip_error_t err;
    zip_error_init_with_code(&err, code);
    std::string text = zip_error_strerror(&err);
    zip_error_fini(&err);
    return text;
}

// Reads `size` bytes at `offset` of the archive; false when they are not all there.
using ReadAt = std::function<bool(std::uint64_t offset, std::size_t size, std::vector<std::uint8_t>& out)>;

// Builds a number from bytes stored lowest first, whatever the host's own byte order: 50 4B 05 06
// gives 0x06054b50. The caller makes sure that `bytes` bytes can be read at `p`; more than 8 would
// not fit the result.
std::uint64_t Little(const std::uint8_t* p, int bytes)
{
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

// Whether a name in the central directory holds a NUL byte. libzip hands names out as C strings, so such a
// name would read shorter than it is ("evil.sh\0.json" as "evil.sh"); the stored lengths tell the truth.
// Nothing (with `problem` set) when the directory cannot be walked.
std::optional<bool> AnyNameHoldsNul(std::uint64_t archiveSize, const ReadAt& read, std::string& problem)
{
    constexpr std::size_t EndRecord = 22, MaxComment = 0xFFFF;
    // The end record has 22 fixed bytes and then a comment of at most 65535, so it must begin
    // within the last 65557 bytes. A shorter archive is read whole.
    const std::size_t tailSize =
        static_cast<std::size_t>(std::min<std::uint64_t>(archiveSize, EndRecord + MaxComment));
    std::vector<std::uint8_t> tail;
    if (tailSize < EndRecord || !read(archiveSize - tailSize, tailSize, tail))
    {
        problem = "too short for an archive";
        return std::nullopt;
    }
    std::size_t end = std::string::npos;
    // Searches from the back, because only the record's own comment can follow it. The signature
    // may also turn up by chance, so a match counts only when its comment length fits in what is
    // left. In a 1000 byte archive without a comment the first try is i = 978, and 978 + 22 + 0 <=
    // 1000 accepts it. Starting at tailSize - 22 also keeps the reads at i and i + 20 within the
    // tail.
    for (std::size_t i = tailSize - EndRecord + 1; i-- > 0;)
        if (Little(&tail[i], 4) == 0x06054b50 && i + EndRecord + Little(&tail[i + 20], 2) <= tailSize)
        {
            end = i;
            break;
        }
    if (end == std::string::npos)
    {
        problem = "no end of central directory";
        return std::nullopt;
    }
    std::uint64_t count = Little(&tail[end + 10], 2);
    std::uint64_t size = Little(&tail[end + 12], 4);
    std::uint64_t offset = Little(&tail[end + 16], 4);
    // A field filled with ones means that its value did not fit; one such field is enough to take
    // all three from the zip64 record.
    if (count == 0xFFFF || size == 0xFFFFFFFF || offset == 0xFFFFFFFF)
    {
        // A zip64 archive: its own end record, found through the locator just before the classic one.
        const std::uint64_t endAt = archiveSize - tailSize + end;
        std::vector<std::uint8_t> locator, record;
        // Each test rests on the one before: there must be room for the 20 byte locator, it must
        // be read and carry its signature, and only then is its field at 8 used as the offset of
        // the zip64 record.
        if (endAt < 20 || !read(endAt - 20, 20, locator) || Little(locator.data(), 4) != 0x07064b50 ||
            !read(Little(&locator[8], 8), 56, record) || Little(record.data(), 4) != 0x06064b50)
        {
            problem = "a zip64 archive without its zip64 end record";
            return std::nullopt;
        }
        count = Little(&record[32], 8);
        size = Little(&record[40], 8);
        offset = Little(&record[48], 8);
    }
    std::vector<std::uint8_t> directory;
    // A reader may allocate `size` bytes before it finds them missing, so a size larger than the
    // archive is turned down before the call.
    if (size > archiveSize || !read(offset, static_cast<std::size_t>(size), directory))
    {
        problem = "the central directory lies outside the archive";
        return std::nullopt;
    }
    std::size_t at = 0;
    // Each record has 46 fixed bytes, then name, extra field and comment, whose lengths stand at
    // 28, 30 and 32. With an 8 byte name and nothing else, `rest` is 8 and the next record starts
    // 54 bytes on. The fixed part and then the variable part are checked against the directory's
    // end before they are used.
    for (std::uint64_t i = 0; i < count; ++i)
    {
        if (at + 46 > directory.size() || Little(&directory[at], 4) != 0x02014b50)
        {
            problem = "entry " + std::to_string(i) + " of the central directory is damaged";
            return std::nullopt;
        }
        const std::size_t nameLength = Little(&directory[at + 28], 2);
        const std::size_t rest = nameLength + Little(&directory[at + 30], 2) + Little(&directory[at + 32], 2);
        if (at + 46 + rest > directory.size())
        {
            problem = "entry " + std::to_string(i) + " of the central directory is cut short";
            return std::nullopt;
        }
        if (std::memchr(&directory[at + 46], 0, nameLength)) return true;
        at += 46 + rest;
    }
    return false;
}

// Compares whole path components, not characters, so /data/out2 does not count as inside
// /data/out, while /data/out itself does. Nothing is resolved here: both paths have to be
// canonical already, or a link would be taken at face value.
bool IsInside(const fs::path& child, const fs::path& root)
{
    auto c = child.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++c)
    {
        if (r->empty()) continue; // a trailing separator
        if (c == child.end() || *c != *r) return false;
    }
    return true;
}
} // namespace

void ZipReader::Closer::operator()(zip* archive) const
{
    zip_discard(archive);
}

// Goes through the file twice: libzip opens it and Load lists the entries, then a plain stream
// over the same path gives CheckNames the raw directory bytes. A reader is handed out only when
// both steps succeed.
std::unique_ptr<ZipReader> ZipReader::Open(const fs::path& path, std::string* error)
{
    int code = 0;
    zip* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive)
    {
        ReportError(error, path.string() + ": cannot open the archive: " + ZipErrorText(code));
        return nullptr;
    }
    auto reader = std::make_unique<ZipReader>(Token{});
    reader->m_archive.reset(archive);
    reader->m_source = path.string();
    if (!reader->Load(error)) return nullptr;
    std::ifstream file(path, std::ios::binary);
    std::error_code ec;
    const std::uint64_t size = fs::file_size(path, ec);
    const ReadAt read = [&file](std::uint64_t offset, std::size_t count, std::vector<std::uint8_t>& out)
    {
        out.resize(count);
        // A read past the end leaves the stream in a failed state, in which seekg would do
        // nothing; clearing it lets each call start afresh.
        file.clear();
        file.seekg(static_cast<std::streamoff>(offset));
        file.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count));
        return file.gcount() == static_cast<std::streamsize>(count);
    };
    if (ec || !file || !reader->CheckNames(size, read, error)) return nullptr;
    return reader;
}

// libzip reads straight from m_bytes, so the vector is moved into the reader before the source is
// made over it, and it must not be changed or resized while the archive is open.
std::unique_ptr<ZipReader> ZipReader::OpenMemory(std::vector<std::uint8_t> bytes, std::string source,
                                                 std::string* error)
{
    auto reader = std::make_unique<ZipReader>(Token{});
    reader->m_bytes = std::move(bytes);
    reader->m_source = std::move(source);
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(reader->m_bytes.data(), reader->m_bytes.size(), 0, &err);
    if (!src)
    {
        ReportError(error, reader->m_source + ": cannot read the archive: " + zip_error_strerror(&err));
        zip_error_fini(&err);
        return nullptr;
    }
    zip* archive = zip_open_from_source(src, ZIP_RDONLY, &err);
    if (!archive)
    {
        // A failed open leaves the source with the caller; after a successful one the archive owns
        // and frees it.
        zip_source_free(src);
        ReportError(error, reader->m_source + ": cannot open the archive: " + zip_error_strerror(&err));
        zip_error_fini(&err);
        return nullptr;
    }
    zip_error_fini(&err);
    reader->m_archive.reset(archive);
    if (!reader->Load(error)) return nullptr;
    const std::vector<std::uint8_t>& all = reader->m_bytes;
    const ReadAt read = [&all](std::uint64_t offset, std::size_t count, std::vector<std::uint8_t>& out)
    {
        // Written as a subtraction because offset + count could wrap: offset 2^64 - 1 with a count
        // of 46 would add up to 45 and seem to fit.
        if (offset > all.size() || count > all.size() - offset) return false;
        out.assign(all.begin() + static_cast<std::ptrdiff_t>(offset),
                   all.begin() + static_cast<std::ptrdiff_t>(offset + count));
        return true;
    };
    if (!reader->CheckNames(all.size(), read, error)) return nullptr;
    return reader;
}

// Members are destroyed in reverse order of declaration, so m_archive goes before m_bytes, the
// buffer it may still refer to. Swapping the two in the header would break that.
ZipReader::~ZipReader() = default;

// The password is only stored here, so a wrong one shows when an entry is read. An empty string is
// passed as null, which clears an earlier password.
bool ZipReader::SetPassword(const std::string& password, std::string* error)
{
    if (zip_set_default_password(m_archive.get(), password.empty() ? nullptr : password.c_str()) < 0)
    {
        ReportError(error, m_source + ": " + zip_strerror(m_archive.get()));
        return false;
    }
    return true;
}

bool ZipReader::Load(std::string* error)
{
    const zip_int64_t count = zip_get_num_entries(m_archive.get(), 0);
    if (count < 0)
    {
        ReportError(error, m_source + ": cannot list the archive: " + zip_strerror(m_archive.get()));
        return false;
    }
    m_entries.reserve(static_cast<std::size_t>(count));
    for (zip_int64_t i = 0; i < count; ++i)
    {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_archive.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
            !(st.valid & ZIP_STAT_NAME))
        {
            ReportError(error,
                        m_source + ": entry " + std::to_string(i) + ": " + zip_strerror(m_archive.get()));
            return false;
        }
        ZipEntry entry;
        entry.name = st.name;
        // An unstated size becomes 0. CopyEntry holds the entry to this number, so such an entry
        // can be read only if it is really empty.
        entry.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        entry.compressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
        entry.index = static_cast<std::uint64_t>(i);
        m_entries.push_back(std::move(entry));
    }
    return true;
}

bool ZipReader::CheckNames(
    std::uint64_t archiveSize,
    const std::function<bool(std::uint64_t, std::size_t, std::vector<std::uint8_t>&)>& read,
    std::string* error) const
{
    // Two entries of one name would unpack over each other, and a reader could not tell which one it got.
    std::unordered_set<std::string_view> names;
    for (const ZipEntry& entry : m_entries)
        if (!names.insert(entry.name).second)
        {
            ReportError(error, m_source + ": the entry name '" + entry.name +
                                   "' appears twice; the archive is refused");
            return false;
        }
    std::string problem;
    const std::optional<bool> nul = AnyNameHoldsNul(archiveSize, read, problem);
    // No value means that the directory could not be walked. That refuses the archive just as a
    // NUL does, so an unreadable directory is not taken for one without NULs.
    if (!nul)
    {
        ReportError(error, m_source + ": cannot read the archive's names: " + problem);
        return false;
    }
    if (*nul)
    {
        ReportError(error, m_source + ": an entry name holds a NUL byte; the archive is refused");
        return false;
    }
    return true;
}

// Names are unique after CheckNames, so the first exact match is the only one. The pointer leads
// into m_entries and lasts as long as the reader.
const ZipEntry* ZipReader::Find(std::string_view name) const
{
    for (const auto& entry : m_entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

// Streams one entry through `sink` in pieces of up to 64 KiB. The sink may already have received
// pieces when a fault turns up, so its output counts only if this returns true. A sink that
// returns false stops the loop without a message from here and has to report its own.
bool ZipReader::CopyEntry(const ZipEntry& entry,
                          const std::function<bool(const std::uint8_t*, std::size_t)>& sink,
                          std::string* error)
{
    zip_file_t* file = zip_fopen_index(m_archive.get(), entry.index, 0);
    if (!file)
    {
        ReportError(error, m_source + ": " + entry.name +
                               ": cannot open the entry: " + zip_strerror(m_archive.get()));
        return false;
    }
    std::vector<std::uint8_t> buffer(1 << 16);
    std::uint64_t done = 0;
    bool ok = true;
    for (;;)
    {
        // Reads on until it gets 0, not just until entry.size bytes are there: libzip compares the
        // checksum when it meets the end of the data, and a mismatch comes back as a negative
        // count.
        const zip_int64_t n = zip_fread(file, buffer.data(), buffer.size());
        if (n < 0)
        {
            ReportError(error, m_source + ": " + entry.name + ": damaged at byte " + std::to_string(done) +
                                   ": " + zip_file_strerror(file));
            ok = false;
            break;
        }
        if (n == 0) break;
        // The stated size bounds what is read: the data of a crafted entry may go on far past it.
        if (static_cast<std::uint64_t>(n) > entry.size - done)
        {
            ReportError(error, m_source + ": " + entry.name + ": holds more than its stated " +
                                   std::to_string(entry.size) + " bytes");
            ok = false;
            break;
        }
        if (!sink(buffer.data(), static_cast<std::size_t>(n)))
        {
            ok = false;
            break;
        }
        done += static_cast<std::uint64_t>(n);
    }
    zip_fclose(file);
    if (ok && done != entry.size)
    {
        ReportError(error, m_source + ": " + entry.name + ": " + std::to_string(done) + " bytes instead of " +
                               std::to_string(entry.size));
        ok = false;
    }
    return ok;
}

std::optional<std::vector<std::uint8_t>> ZipReader::Read(std::string_view name, std::string* error,
                                                         std::uint64_t maxBytes)
{
    const ZipEntry* entry = Find(name);
    if (!entry)
    {
        ReportError(error, m_source + ": no entry named '" + std::string(name) + "'");
        return std::nullopt;
    }
    return Read(*entry, error, maxBytes);
}

std::optional<std::vector<std::uint8_t>> ZipReader::Read(const ZipEntry& entry, std::string* error,
                                                         std::uint64_t maxBytes)
{
    // This also bounds `out`, because CopyEntry does not deliver more than the stated size.
    if (entry.size > maxBytes)
    {
        ReportError(error, m_source + ": " + entry.name + ": " + std::to_string(entry.size) +
                               " bytes unpacked, more than the " + std::to_string(maxBytes) + " allowed");
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    // The stored size is only a hint: a crafted archive may claim gigabytes.
    out.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(entry.size, 64u << 20)));
    const bool ok = CopyEntry(
        entry,
        [&](const std::uint8_t* data, std::size_t size)
        {
            out.insert(out.end(), data, data + size);
            return true;
        },
        error);
    if (!ok) return std::nullopt;
    return out;
}

// Refuses a part that is exactly "..", wherever it stands: "a/../b" fails although it would end up
// inside, while "a..b" passes. Only the text is looked at; links on disk are a matter for
// ExtractTo.
bool ZipReader::IsSafeEntryName(std::string_view name)
{
    if (name.empty()) return false;
    if (name.front() == '/' || name.front() == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false; // "C:..." from archives made on Windows
    // Archives made on Windows may separate with backslashes; treat both as separators.
    std::size_t start = 0;
    while (start <= name.size())
    {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

// Works in stages: choose entries and check their names, add up the sizes, decompress everything
// once as a trial, then unpack. The last stage has no way back: if it fails, entries already
// renamed into place stay there.
bool ZipReader::ExtractTo(const fs::path& folder, const std::function<bool(const ZipEntry&)>& filter,
                          std::string* error, const ZipLimits& limits)
{
    std::vector<const ZipEntry*> chosen;
    std::unordered_set<std::string> targets;
    for (const auto& entry : m_entries)
    {
        if (filter && !filter(entry)) continue;
        if (!IsSafeEntryName(entry.name))
        {
            ReportError(error, m_source + ": entry '" + entry.name + "' would land outside " +
                                   folder.string() + "; nothing was unpacked");
            return false;
        }
        // "a/b", "a//b" and "a/./b" are one file on disk: named the way the writer below names it.
        std::string target = fs::path(entry.name).relative_path().lexically_normal().generic_string();
        // The trailing slash is cut so that a folder "a/" and a file "a" count as the same target.
        while (target.size() > 1 && target.back() == '/')
            target.pop_back();
        if (!targets.insert(target).second)
        {
            ReportError(error, m_source + ": entry '" + entry.name +
                                   "' lands on a file another entry writes; nothing was unpacked");
            return false;
        }
        chosen.push_back(&entry);
    }
    // Each size is capped at one byte over the limit, which is enough to exceed it. With the
    // default limit, two entries that both claim 2^63 bytes would otherwise wrap to 0; capped they
    // give 2147483650, well over 1073741824. Stated sizes will do here because CopyEntry enforces
    // them.
    std::uint64_t total = 0;
    for (const ZipEntry* entry : chosen)
        total += std::min(entry->size, limits.maxBytes + 1);
    if (chosen.size() > limits.maxEntries || total > limits.maxBytes)
    {
        ReportError(error, m_source + ": " + std::to_string(chosen.size()) + " entries of " +
                               std::to_string(total) + " bytes unpacked, more than the " +
                               std::to_string(limits.maxEntries) + " entries or " +
                               std::to_string(limits.maxBytes) + " bytes allowed; nothing was unpacked");
        return false;
    }
    // Every entry is read through (checksums, lengths) before the first file is written: a damaged entry
    // late in the archive must not leave the early ones unpacked beside the old files.
    for (const ZipEntry* entry : chosen)
        if (!entry->IsDirectory() &&
            !CopyEntry(
                *entry, [](const std::uint8_t*, std::size_t) { return true; }, error))
        {
            if (error) *error += "; nothing was unpacked";
            return false;
        }
    if (!FileUtil::EnsureDirectory(folder, error)) return false;
    std::error_code ec;
    // The folder has to exist before canonical can resolve it. The result has no links left in it,
    // as IsInside needs.
    const fs::path root = fs::canonical(folder, ec);
    if (ec)
    {
        ReportError(error, folder.string() + ": " + ec.message());
        return false;
    }

    for (const ZipEntry* entry : chosen)
    {
        const fs::path target = (root / fs::path(entry->name).relative_path()).lexically_normal();
        const fs::path dir = entry->IsDirectory() ? target : target.parent_path();
        if (!FileUtil::EnsureDirectory(dir, error)) return false;
        // A folder inside the target that is a link to elsewhere must not carry files out of it.
        const fs::path realDir = fs::canonical(dir, ec);
        if (ec || !IsInside(realDir, root))
        {
            ReportError(error, m_source + ": entry '" + entry->name + "' leads outside " + folder.string());
            return false;
        }
        if (entry->IsDirectory()) continue;

        const fs::path temp = FileUtil::TempPathFor(target);
        // O_EXCL makes the open fail if something, even a link, already has the temporary name,
        // instead of writing through it.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
        {
            ReportError(error, temp.string() + ": cannot create: " + std::strerror(errno));
            return false;
        }
        bool ok = CopyEntry(
            *entry,
            [&](const std::uint8_t* data, std::size_t size)
            {
                // One call may take only part of the data: if it accepts 4096 of 65536 bytes, the
                // loop goes on with the other 61440. An interrupted call wrote nothing and is
                // repeated.
                while (size > 0)
                {
                    const ssize_t n = ::write(fd, data, size);
                    if (n < 0)
                    {
                        if (errno == EINTR) continue;
                        ReportError(error, target.string() + ": write failed: " + std::strerror(errno));
                        return false;
                    }
                    data += n;
                    size -= static_cast<std::size_t>(n);
                }
                return true;
            },
            error);
        // Flushed before the rename, so that after a crash the final name does not stand for data
        // that never reached the disk.
        if (ok && ::fsync(fd) != 0)
        {
            ReportError(error, target.string() + ": flush failed: " + std::strerror(errno));
            ok = false;
        }
        ::close(fd);
        if (!ok)
        {
            ::unlink(temp.c_str());
            return false;
        }
        if (!FileUtil::CommitTemp(temp, target, error)) return false;
    }
    return true;
}

} // namespace engine
