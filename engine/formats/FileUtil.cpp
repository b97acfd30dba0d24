// Whole-file reads and crash-safe whole-file writes (temporary file, then rename).
#include "engine/formats/FileUtil.h"

#include "engine/core/Report.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine
{

namespace fs = std::filesystem;

namespace
{
// Only for the calls here that report through errno. The code has to be taken before another
// system call, such as close, can overwrite it, which is why several failure paths copy errno into
// `err` first.
std::string ErrnoText(int err)
{
    return std::strerror(err);
}

// Reads the whole file straight into `out` (a string or a byte vector), sized by the file's length, so that
// a large file is neither copied through a buffer nor grown step by step.
template <typename Bytes> bool ReadFd(const fs::path& path, Bytes& out, std::string* error)
{
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        ReportError(error, path.string() + ": cannot open: " + ErrnoText(errno));
        return false;
    }
    struct stat st
    {
    };
    // Opening a folder read-only succeeds, so it is caught here by its type. A failed fstat does
    // not stop the read: `st` stays zeroed and the length counts as unknown.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
    {
        ::close(fd);
        ReportError(error, path.string() + ": is a folder, not a file");
        return false;
    }
    // A signal may interrupt a read before any byte arrives; that is repeated rather than taken
    // for a failure.
    const auto readSome = [fd](char* into, std::size_t room)
    {
        ssize_t n;
        do
            n = ::read(fd, into, room);
        while (n < 0 && errno == EINTR);
        return n;
    };
    // The length is only a first guess, as the file may grow or shrink meanwhile, and some special
    // files report 0 although they have content.
    out.resize(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0);
    std::size_t size = 0;
    // For a 10-byte file the first read fills all 10 bytes, the probe then returns 0 and the loop
    // ends without growing `out`. If the file shrank, the direct read returns 0 early instead.
    for (;;)
    {
        ssize_t n;
        if (size < out.size())
            n = readSome(reinterpret_cast<char*>(out.data()) + size, out.size() - size);
        else
        {
            // Full (or of no told length): whether the file goes on is asked with a small read first.
            char probe[65536];
            n = readSome(probe, sizeof probe);
            if (n > 0)
            {
                // At least doubling keeps the number of reallocations low. With 100000 bytes held
                // and 5 more probed, `out` grows to 200000; the next read goes straight into the
                // free part.
                out.resize(std::max(out.size() * 2, size + static_cast<std::size_t>(n)));
                std::memcpy(reinterpret_cast<char*>(out.data()) + size, probe, static_cast<std::size_t>(n));
            }
        }
        if (n < 0)
        {
            const int err = errno;
            ::close(fd);
            // What was read so far is dropped, so a failure never hands over part of a file.
            out.clear();
            ReportError(error, path.string() + ": read failed at byte " + std::to_string(size) + ": " +
                                   ErrnoText(err));
            return false;
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
    }
    // Cuts off the unused room left by doubling or by a file shorter than its reported length.
    out.resize(size);
    ::close(fd);
    return true;
}
} // namespace

MappedFile::~MappedFile()
{
    Close();
}

MappedFile::MappedFile(MappedFile&& other) noexcept : m_map(other.m_map), m_size(other.m_size)
{
    // The source has to forget the mapping, else both destructors would unmap the same pages.
    other.m_map = nullptr;
    other.m_size = 0;
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    // Moving onto itself would otherwise unmap the pages and then lose them.
    if (this != &other)
    {
        Close();
        m_map = other.m_map;
        m_size = other.m_size;
        other.m_map = nullptr;
        other.m_size = 0;
    }
    return *this;
}

void MappedFile::Close()
{
    // Null stands for both "never opened" and "empty file", and neither has pages to unmap.
    // Resetting the fields makes a second call harmless.
    if (m_map) ::munmap(m_map, m_size);
    m_map = nullptr;
    m_size = 0;
}

bool MappedFile::Open(const fs::path& path, std::string* error)
{
    // The earlier mapping goes first, so after a failed Open the object is empty, and spans taken
    // from Bytes() before this call no longer point at mapped memory.
    Close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        ReportError(error, path.string() + ": cannot open: " + ErrnoText(errno));
        return false;
    }
    struct stat st
    {
    };
    // Only regular files are accepted, so pipes and devices are refused too. When fstat itself
    // fails, the zeroed mode yields "is not a file".
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        ReportError(error, path.string() + (folder ? ": is a folder, not a file" : ": is not a file"));
        return false;
    }
    // mmap refuses a length of 0, so an empty file succeeds with a null pointer and size 0.
    if (st.st_size > 0)
    {
        void* map = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (map == MAP_FAILED)
        {
            const int err = errno;
            ::close(fd);
            ReportError(error, path.string() + ": cannot be mapped: " + ErrnoText(err));
            return false;
        }
        // The mapping stays valid once the descriptor is closed; only the pointer and the length
        // are needed to unmap it.
        m_map = map;
        m_size = static_cast<std::size_t>(st.st_size);
    }
    ::close(fd);
    return true;
}

std::optional<std::vector<std::uint8_t>> FileUtil::ReadAllBytes(const fs::path& path, std::string* error)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadFd(path, bytes, error)) return std::nullopt;
    return bytes;
}

std::optional<std::string> FileUtil::ReadAllText(const fs::path& path, std::string* error)
{
    std::string text;
    if (!ReadFd(path, text, error)) return std::nullopt;
    return text;
}

// The name stays in the target's own folder because rename cannot cross file systems. For
// "saves/a.json" in process 812 the first call gives "saves/.a.json.tmp-812-0", the next one ends
// in "-1".
fs::path FileUtil::TempPathFor(const fs::path& target)
{
    // Shared by all threads, so two writers of the same target get different names; the process id
    // separates processes.
    static std::atomic<unsigned> counter{0};
    // Built by appending: g++ 12 misreports the chained-operator+ form under -Wrestrict.
    std::string name(1, '.');
    name.append(target.filename().string());
    name.append(".tmp-");
    name.append(std::to_string(::getpid()));
    name.push_back('-');
    name.append(std::to_string(counter.fetch_add(1)));
    return target.parent_path() / name;
}

void FileUtil::SyncDirectory(const fs::path& dir)
{
    // A bare file name has an empty parent path, which means the current folder.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Flushing is best effort: the caller is not told of a failure, and CommitTemp still returns
    // true.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool FileUtil::CommitTemp(const fs::path& temp, const fs::path& target, std::string* error)
{
    // rename replaces an existing target in one step. On failure the temporary file is removed and
    // the target is left as it was.
    if (::rename(temp.c_str(), target.c_str()) != 0)
    {
        const int err = errno;
        ::unlink(temp.c_str());
        ReportError(error, target.string() + ": cannot replace the file: " + ErrnoText(err));
        return false;
    }
    SyncDirectory(target.parent_path());
    return true;
}

bool FileUtil::WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> bytes, std::string* error)
{
    // A path ending in a slash, such as "saves/", names no file and is refused before anything is
    // created.
    if (path.empty() || !path.has_filename())
    {
        ReportError(error, path.string() + ": not a file path");
        return false;
    }
    if (path.has_parent_path() && !EnsureDirectory(path.parent_path(), error)) return false;

    const fs::path temp = TempPathFor(path);
    // O_EXCL makes the call fail if the name is already taken, instead of writing into a file that
    // belongs to someone else.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        ReportError(error, path.string() + ": cannot create a temporary file: " + ErrnoText(errno));
        return false;
    }
    // For failures while `fd` is still open: closes it, removes the temporary file and returns
    // false, so callers can return its result directly.
    auto fail = [&](const std::string& what, int err)
    {
        ::close(fd);
        ::unlink(temp.c_str());
        ReportError(error, path.string() + ": " + what + ": " + ErrnoText(err));
        return false;
    };
    std::size_t done = 0;
    // One write may take fewer bytes than asked: if 4096 of 10000 are taken, the next round starts
    // at byte 4096 with 5904 left. Empty input skips the loop and produces an empty file.
    while (done < bytes.size())
    {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0)
        {
            if (errno == EINTR) continue;
            return fail("write failed at byte " + std::to_string(done), errno);
        }
        done += static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename makes it visible, else a power cut can leave an
    // empty file under the real name.
    if (::fsync(fd) != 0) return fail("flush failed", errno);
    // `fail` is not used here because it would close the descriptor a second time.
    if (::close(fd) != 0)
    {
        const int err = errno;
        ::unlink(temp.c_str());
        ReportError(error, path.string() + ": close failed: " + ErrnoText(err));
        return false;
    }
    return CommitTemp(temp, path, error);
}

bool FileUtil::WriteAllText(const fs::path& path, std::string_view text, std::string* error)
{
    return WriteAllBytes(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error);
}

bool FileUtil::EnsureDirectory(const fs::path& path, std::string* error)
{
    // An empty path is the parent of a bare file name, so there is nothing to create.
    if (path.empty()) return true;
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    fs::create_directories(path, ec);
    // The outcome is judged by whether the folder is there now, so one that another process
    // created in the meantime counts as success.
    if (fs::is_directory(path)) return true;
    ReportError(error,
                path.string() + ": cannot create the folder" + (ec ? ": " + ec.message() : std::string()));
    return false;
}

} // namespace engine
