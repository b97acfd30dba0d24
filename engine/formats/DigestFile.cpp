// Feeds a file to a digest in pieces (shared by the MD5 and SHA-1 file digests).
#include "engine/formats/DigestFile.h"

#include "engine/core/Report.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace engine
{

// Reads a file from start to end through one reused buffer and hands each piece to the callback in
// order. The callback must use or copy a piece before it returns, since the next read overwrites
// it. When a read fails midway, earlier pieces have already been fed, so the digest is of use only
// if this returns true.
bool DigestFile(const std::filesystem::path& path,
                const std::function<void(std::span<const std::uint8_t>)>& feed, std::string* error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        ReportError(error, path.string() + ": cannot open: " + std::strerror(errno));
        return false;
    }
    struct stat st
    {
    };
    // On POSIX systems a folder can be opened read-only, so it is caught here with a clearer
    // message than a failed read.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
    {
        ::close(fd);
        ReportError(error, path.string() + ": is a folder, not a file");
        return false;
    }
    std::vector<std::uint8_t> buffer(1 << 16);
    std::uint64_t offset = 0;
    for (;;)
    {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0)
        {
            if (errno == EINTR) continue;
            // Saved first, because close may change errno.
            const int err = errno;
            ::close(fd);
            ReportError(error, path.string() + ": read failed at byte " + std::to_string(offset) + ": " +
                                   std::strerror(err));
            return false;
        }
        // Zero means the end of the file; an empty file succeeds without a single feed.
        if (n == 0) break;
        feed({buffer.data(), static_cast<std::size_t>(n)});
        offset += static_cast<std::uint64_t>(n);
    }
    ::close(fd);
    return true;
}

} // namespace engine
