// Raw pictures: checked header, memory-mapped rows.
#include "engine/render/RawPixels.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace engine::render
{

namespace
{
constexpr char kMagic[8] = {'Q', 'P', 'I', 'X', 'R', 'G', 'B', 'A'};
constexpr std::uint32_t kMaxSide = 16384;

void SetError(std::string* error, std::string message)
{
    if (error) *error = std::move(message);
}

std::uint32_t ReadLe32(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

void WriteLe32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
} // namespace

RawPixels::~RawPixels()
{
    Close();
}

void RawPixels::Close()
{
    if (m_map) ::munmap(m_map, m_mapSize);
    m_map = nullptr;
    m_mapSize = 0;
    m_copy.reset();
    m_copySize = 0;
    m_pixels = {};
    m_width = m_height = 0;
}

bool RawPixels::IsRaw(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= sizeof(kMagic) && std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) == 0;
}

bool RawPixels::IsRawFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char head[sizeof(kMagic)] = {};
    return in.read(head, sizeof(head)) && std::memcmp(head, kMagic, sizeof(kMagic)) == 0;
}

bool RawPixels::Check(std::span<const std::uint8_t> bytes, const std::string& name, std::string* error)
{
    if (!IsRaw(bytes) || bytes.size() < HeaderSize)
    {
        SetError(error, "'" + name + "' is not a raw picture (no QPIXRGBA header)");
        return false;
    }
    const std::uint32_t w = ReadLe32(bytes.data() + 8), h = ReadLe32(bytes.data() + 12);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide)
    {
        SetError(error, "raw picture '" + name + "': size " + std::to_string(w) + "x" + std::to_string(h) +
                            " is out of range");
        return false;
    }
    const std::size_t needed = static_cast<std::size_t>(w) * h * 4;
    if (bytes.size() - HeaderSize != needed)
    {
        SetError(error, "raw picture '" + name + "': " + std::to_string(w) + "x" + std::to_string(h) +
                            " needs " + std::to_string(needed) + " bytes after its header, the file has " +
                            std::to_string(bytes.size() - HeaderSize));
        return false;
    }
    m_width = static_cast<int>(w);
    m_height = static_cast<int>(h);
    m_pixels = bytes.subspan(HeaderSize);
    return true;
}

bool RawPixels::Open(const std::string& path, std::string* error)
{
    Close();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        SetError(error, "cannot open '" + path + "': " + std::strerror(errno));
        return false;
    }
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        SetError(error, "'" + path + "' is not a readable file");
        ::close(fd);
        return false;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    if (size < HeaderSize)
    {
        ::close(fd);
        SetError(error, "'" + path + "' is not a raw picture (" + std::to_string(size) + " bytes)");
        return false;
    }
    // The pages are read ahead at once: every byte is about to be copied into a texture. A small picture
    // is read instead: a map's setting up and taking down costs more than the copy.
    constexpr std::size_t kSmallestMapped = std::size_t{1} << 20;
    void* map = size < kSmallestMapped ? MAP_FAILED
                                       : ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (map == MAP_FAILED)
    {
        // Some file systems cannot be mapped; read the file instead.
        m_copy = std::make_unique_for_overwrite<std::uint8_t[]>(size);
        m_copySize = size;
        std::size_t done = 0;
        while (done < size)
        {
            const ssize_t got = ::pread(fd, m_copy.get() + done, size - done, static_cast<off_t>(done));
            if (got <= 0) break;
            done += static_cast<std::size_t>(got);
        }
        ::close(fd);
        if (done != size)
        {
            SetError(error, "cannot read '" + path + "'");
            Close();
            return false;
        }
        if (!Check({m_copy.get(), m_copySize}, path, error))
        {
            Close();
            return false;
        }
        return true;
    }
    ::close(fd);
    m_map = map;
    m_mapSize = size;
    if (!Check({static_cast<const std::uint8_t*>(map), size}, path, error))
    {
        Close();
        return false;
    }
    return true;
}

bool RawPixels::Assign(std::span<const std::uint8_t> bytes, const std::string& name, std::string* error)
{
    Close();
    m_copy = std::make_unique_for_overwrite<std::uint8_t[]>(bytes.size());
    m_copySize = bytes.size();
    std::copy(bytes.begin(), bytes.end(), m_copy.get());
    if (Check({m_copy.get(), m_copySize}, name, error)) return true;
    Close();
    return false;
}

bool RawPixels::ToImage(Image& out, std::string* error) const
{
    return out.Assign(m_width, m_height, std::vector<std::uint8_t>(m_pixels.begin(), m_pixels.end()), error);
}

bool RawPixels::Write(const Image& image, const std::string& path, std::string* error)
{
    if (image.Empty())
    {
        SetError(error, "cannot write '" + path + "': the image is empty");
        return false;
    }
    std::uint8_t header[HeaderSize];
    std::memcpy(header, kMagic, sizeof(kMagic));
    WriteLe32(header + 8, static_cast<std::uint32_t>(image.Width()));
    WriteLe32(header + 12, static_cast<std::uint32_t>(image.Height()));
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(header), sizeof(header));
        out.write(reinterpret_cast<const char*>(image.Pixels().data()),
                  static_cast<std::streamsize>(image.Pixels().size()));
        if (!out)
        {
            SetError(error, "cannot write '" + temp + "'");
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0)
    {
        SetError(error, "cannot rename '" + temp + "' to '" + path + "': " + std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

RawPixelsFile::~RawPixelsFile()
{
    if (m_fd >= 0) ::close(m_fd);
    if (m_map) ::munmap(m_map, m_size);
}

std::shared_ptr<const RawPixelsFile> RawPixelsFile::Open(const std::string& path, std::string* error)
{
    std::shared_ptr<RawPixelsFile> file(new RawPixelsFile());
    file->m_path = path;
    file->m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file->m_fd < 0)
    {
        SetError(error, "cannot open '" + path + "': " + std::strerror(errno));
        return nullptr;
    }
    struct stat st
    {
    };
    std::uint8_t header[RawPixels::HeaderSize];
    if (::fstat(file->m_fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        SetError(error, "'" + path + "' is not a readable file");
        return nullptr;
    }
    if (::pread(file->m_fd, header, sizeof(header), 0) != static_cast<ssize_t>(sizeof(header)) ||
        !RawPixels::IsRaw(header))
    {
        SetError(error, "'" + path + "' is not a raw picture (no QPIXRGBA header)");
        return nullptr;
    }
    const std::uint32_t w = ReadLe32(header + 8), h = ReadLe32(header + 12);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide)
    {
        SetError(error, "raw picture '" + path + "': size " + std::to_string(w) + "x" + std::to_string(h) +
                            " is out of range");
        return nullptr;
    }
    const std::size_t needed = static_cast<std::size_t>(w) * h * 4;
    const auto size = static_cast<std::size_t>(st.st_size);
    if (size - RawPixels::HeaderSize != needed)
    {
        SetError(error, "raw picture '" + path + "': " + std::to_string(w) + "x" + std::to_string(h) +
                            " needs " + std::to_string(needed) + " bytes after its header, the file has " +
                            std::to_string(size - RawPixels::HeaderSize));
        return nullptr;
    }
    file->m_width = static_cast<int>(w);
    file->m_height = static_cast<int>(h);
    file->m_size = size;
    // A small picture (a candy, a board piece) is read with pread when it is drawn: a map's setting up,
    // its page faults and its taking down cost more than the copy, and a level names many such pictures
    // it never draws.
    if (size < kSmallestMappedFile)
    {
        ::close(file->m_fd);
        file->m_fd = -1;
        return file;
    }
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file->m_fd, 0);
    if (map == MAP_FAILED)
    {
        SetError(error, "cannot map '" + path + "': " + std::strerror(errno));
        return nullptr;
    }
    ::close(file->m_fd);
    file->m_fd = -1;
    file->m_map = map;
    return file;
}

bool RawPixelsFile::Contains(const RectInt& area) const
{
    return area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 &&
           area.x <= m_width - area.width && area.y <= m_height - area.height;
}

bool RawPixelsFile::Read(const RectInt& area, std::span<std::uint8_t> out, std::string* error) const
{
    const std::size_t rowBytes = static_cast<std::size_t>(std::max(area.width, 0)) * 4;
    if (Contains(area) && out.size() != rowBytes * static_cast<std::size_t>(area.height))
    {
        SetError(error, "raw picture '" + m_path + "': " + std::to_string(out.size()) +
                            " bytes do not hold the area read");
        return false;
    }
    return Read(area, out, rowBytes, error);
}

bool RawPixelsFile::Read(const RectInt& area, std::span<std::uint8_t> out, std::size_t pitch,
                         std::string* error) const
{
    if (!Contains(area))
    {
        SetError(error, "raw picture '" + m_path + "': the area " + std::to_string(area.width) + "x" +
                            std::to_string(area.height) + " at " + std::to_string(area.x) + "," +
                            std::to_string(area.y) + " lies outside its " + std::to_string(m_width) + "x" +
                            std::to_string(m_height));
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(area.width) * 4;
    if (pitch < rowBytes || out.size() < pitch * static_cast<std::size_t>(area.height - 1) + rowBytes)
    {
        SetError(error, "raw picture '" + m_path + "': " + std::to_string(out.size()) +
                            " bytes do not hold the area read");
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(m_width) * 4;
    const std::size_t first = RawPixels::HeaderSize + static_cast<std::size_t>(area.y) * stride;
    if (!m_map) return ReadUnmapped(area, out, pitch, error);
    // The rows are copied out of the mapped file, and their pages let go of again straight after: the
    // file stays in the system's cache, not in this process's memory.
    const std::uint8_t* base = static_cast<const std::uint8_t*>(m_map);
    for (int row = 0; row < area.height; ++row)
        std::memcpy(out.data() + static_cast<std::size_t>(row) * pitch,
                    base + first + static_cast<std::size_t>(row) * stride +
                        static_cast<std::size_t>(area.x) * 4,
                    rowBytes);
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t from = first / page * page;
    const std::size_t to = std::min(m_size, first + static_cast<std::size_t>(area.height) * stride);
    ::madvise(const_cast<std::uint8_t*>(base) + from, to - from, MADV_DONTNEED);
    return true;
}

bool RawPixelsFile::ReadUnmapped(const RectInt& area, std::span<std::uint8_t> out, std::size_t pitch,
                                 std::string* error) const
{
    // Opened again by its path: a file held open for every picture named would run out of descriptors. A
    // file changed in size since it was opened is not read as the picture it was.
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        SetError(error, "raw picture '" + m_path + "' cannot be read any more: " + std::strerror(errno));
        return false;
    }
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) != m_size)
    {
        ::close(fd);
        SetError(error, "raw picture '" + m_path + "' changed since it was opened");
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(m_width) * 4;
    const std::size_t rowBytes = static_cast<std::size_t>(area.width) * 4;
    const std::size_t from = RawPixels::HeaderSize + static_cast<std::size_t>(area.y) * stride +
                             static_cast<std::size_t>(area.x) * 4;
    const std::size_t span = static_cast<std::size_t>(area.height - 1) * stride + rowBytes;
    const auto readAll = [&](std::uint8_t* into)
    {
        std::size_t done = 0;
        while (done < span)
        {
            const ssize_t got = ::pread(fd, into + done, span - done, static_cast<off_t>(from + done));
            if (got <= 0) return false;
            done += static_cast<std::size_t>(got);
        }
        return true;
    };
    bool read = false;
    if (rowBytes == stride && pitch == stride)
        // A whole-width area into packed rows lies in out as in the file: straight into out.
        read = readAll(out.data());
    else
    {
        const auto rows = std::make_unique_for_overwrite<std::uint8_t[]>(span);
        read = readAll(rows.get());
        if (read)
            for (int row = 0; row < area.height; ++row)
                std::memcpy(out.data() + static_cast<std::size_t>(row) * pitch,
                            rows.get() + static_cast<std::size_t>(row) * stride, rowBytes);
    }
    ::close(fd);
    if (!read) SetError(error, "cannot read '" + m_path + "'");
    return read;
}

} // namespace engine::render
