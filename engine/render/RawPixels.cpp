// Raw pictures: checked header, memory-mapped rows.
#include "engine/render/RawPixels.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace engine::render
{

namespace
{
// Reads and writes uncompressed pictures of four bytes a pixel in two layouts: a header followed
// by all rows, or a header, a list of named rectangles and then each rectangle's own rows.
// RawPixels holds a whole picture: Open and Assign bring the bytes into a map or a heap copy, and
// Check validates them and sets the view of the pixels. RawPixelsFile validates the header and
// list when opened and fetches rectangles later, from a map, a kept descriptor or a file opened
// again. Both share the same list checks, so what is refused by one is refused by the other.
constexpr char kMagic[8] = {'Q', 'P', 'I', 'X', 'R', 'G', 'B', 'A'};
constexpr char kPartsMagic[8] = {'Q', 'P', 'I', 'X', 'S', 'P', 'R', 'T'};
// Bounds the arithmetic further down: 16384 x 16384 x 4 is 2^30 bytes, and every checked
// coordinate fits the 16 bits AreaKey gives it. A limit above 65535 would make those keys
// ambiguous.
constexpr std::uint32_t kMaxSide = 16384;
// A part in the list: x, y, width, height, the place of its pixels (64 bits), its name's length, its name.
constexpr std::size_t kPartFixedBytes = 4 * 4 + 8 + 4;
// Held to on both sides: WriteParts refuses a longer name and ReadPartsList refuses a list that
// claims one.
constexpr std::uint32_t kMaxPartName = 1024;
// Used by the writer alone. The reader accepts pixels at any offset behind the list, and
// MappedRows tests the alignment it needs for itself.
constexpr std::size_t kPartsDataAlignment = 64;

void SetError(std::string* error, std::string message)
{
    if (error) *error = std::move(message);
}

// Built byte by byte, so neither the machine's byte order nor the address matters: names of any
// length leave list entries unaligned. The bytes 0, 1, 0, 0 give 256.
std::uint32_t ReadLe32(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

std::uint64_t ReadLe64(const std::uint8_t* p)
{
    return std::uint64_t{ReadLe32(p)} | (std::uint64_t{ReadLe32(p + 4)} << 32);
}

void WriteLe32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Low half first, which is the order ReadLe64 joins them in.
void WriteLe64(std::uint8_t* p, std::uint64_t v)
{
    WriteLe32(p, static_cast<std::uint32_t>(v));
    WriteLe32(p + 4, static_cast<std::uint32_t>(v >> 32));
}

// The size test comes first so that memcmp stays inside a short span. A match covers the magic
// alone; callers still have to check that the rest of the header is there.
bool IsParts(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= sizeof(kPartsMagic) &&
           std::memcmp(bytes.data(), kPartsMagic, sizeof(kPartsMagic)) == 0;
}

// Packs the four numbers into 16 bits each, so {1, 2, 3, 4} becomes 0x0001000200030004. For areas
// inside a picture this is exact, not a hash: no two share a key. Larger or negative numbers would
// be cut to 16 bits, which is why the lookups here test Contains first.
std::uint64_t AreaKey(const RectInt& a)
{
    return (std::uint64_t(std::uint16_t(a.x)) << 48) | (std::uint64_t(std::uint16_t(a.y)) << 32) |
           (std::uint64_t(std::uint16_t(a.width)) << 16) | std::uint16_t(a.height);
}

std::string AreaText(const RectInt& a)
{
    return std::to_string(a.width) + "x" + std::to_string(a.height) + " at " + std::to_string(a.x) + "," +
           std::to_string(a.y);
}

// What is kept of a list entry. The name is dropped after ReadPartsList has used it in its
// messages; offset counts from the start of the file, not from the end of the list.
struct PartRecord
{
    RectInt area;
    std::uint64_t offset = 0;
};

// The size and list of a picture stored by parts, from its first PartsHeaderSize bytes, checked against the
// file's length before any of it is trusted.
struct PartsHeader
{
    // listBytes covers the entries with their names, but no padding behind them.
    std::uint32_t width = 0, height = 0, count = 0, listBytes = 0;
};

// The caller must have made sure that head holds PartsHeaderSize bytes and that fileSize is at
// least as much, or the subtraction below would wrap round. Nothing of the list itself is looked
// at here.
bool ReadPartsHeader(const std::uint8_t* head, std::uint64_t fileSize, const std::string& path,
                     PartsHeader& out, std::string* error)
{
    out = {ReadLe32(head + 8), ReadLe32(head + 12), ReadLe32(head + 16), ReadLe32(head + 20)};
    if (out.width == 0 || out.height == 0 || out.width > kMaxSide || out.height > kMaxSide)
    {
        SetError(error, "raw picture '" + path + "': size " + std::to_string(out.width) + "x" +
                            std::to_string(out.height) + " is out of range");
        return false;
    }
    // Every entry takes at least 28 bytes, so a list of 100 bytes can hold 3 at most and a count
    // of 4 is refused. This also bounds the memory ReadPartsList reserves by the size of the file.
    if (out.listBytes > fileSize - RawPixels::PartsHeaderSize || out.count > out.listBytes / kPartFixedBytes)
    {
        SetError(error, "raw picture '" + path + "': its list of " + std::to_string(out.count) +
                            " parts in " + std::to_string(out.listBytes) +
                            " bytes does not fit the file of " + std::to_string(fileSize) + " bytes");
        return false;
    }
    return true;
}

// Each part's name, place and size, checked against the picture and the file: a part that lies outside the
// picture, begins inside the list or runs past the file's end is refused by its name.
bool ReadPartsList(std::span<const std::uint8_t> list, const PartsHeader& header, std::uint64_t fileSize,
                   const std::string& path, std::vector<PartRecord>& out, std::string* error)
{
    out.clear();
    out.reserve(header.count);
    const std::uint64_t dataStart = RawPixels::PartsHeaderSize + list.size();
    // The furthest byte a part reaches. Offsets may come in any order, leave gaps or share bytes;
    // what lies beyond this point is refused after the loop.
    std::uint64_t end = dataStart;
    std::size_t at = 0;
    for (std::uint32_t i = 0; i < header.count; ++i)
    {
        const std::uint8_t* p = list.data() + at;
        // The length is the last field of the fixed bytes, so it is read only when all of them are
        // left. The 0 otherwise is a placeholder: the first test below fails in that case.
        const std::uint32_t nameLength =
            list.size() - at >= kPartFixedBytes ? ReadLe32(p + kPartFixedBytes - 4) : 0;
        // The order matters: once at least 28 bytes are known to be left, the last subtraction
        // cannot wrap. With 40 bytes left, a name may have up to 12.
        if (list.size() - at < kPartFixedBytes || nameLength > kMaxPartName ||
            nameLength > list.size() - at - kPartFixedBytes)
        {
            SetError(error, "raw picture '" + path + "': its list of parts is cut short at part " +
                                std::to_string(i + 1) + " of " + std::to_string(header.count));
            return false;
        }
        const std::uint32_t x = ReadLe32(p), y = ReadLe32(p + 4), w = ReadLe32(p + 8), h = ReadLe32(p + 12);
        const std::uint64_t offset = ReadLe64(p + 16);
        const std::string name(reinterpret_cast<const char*>(p + kPartFixedBytes), nameLength);
        at += kPartFixedBytes + nameLength;
        const std::string which = "raw picture '" + path + "': sprite '" + name + "'";
        // Subtracting instead of adding keeps huge values from wrapping past the test. In a
        // picture 100 wide, x = 90 with w = 20 fails because 20 > 10, and x = 4294967295 fails at
        // once on x > width.
        if (w == 0 || h == 0 || x > header.width || w > header.width - x || y > header.height ||
            h > header.height - y)
        {
            SetError(error, which + " (" + std::to_string(w) + "x" + std::to_string(h) + " at " +
                                std::to_string(x) + "," + std::to_string(y) +
                                ") lies outside the picture's " + std::to_string(header.width) + "x" +
                                std::to_string(header.height));
            return false;
        }
        // Both sides have passed the bounds of the picture, so this is at most 2^30.
        const std::uint64_t bytes = std::uint64_t{w} * h * 4;
        if (offset < dataStart)
        {
            SetError(error, which + ": its pixels at byte " + std::to_string(offset) +
                                " begin inside the list of parts, which ends at byte " +
                                std::to_string(dataStart));
            return false;
        }
        // Again a subtraction: offset is any 64-bit number from the file, and offset + bytes could
        // wrap to a small one.
        if (offset > fileSize || bytes > fileSize - offset)
        {
            SetError(error, which + ": its " + std::to_string(bytes) + " bytes of pixels at byte " +
                                std::to_string(offset) + " run past the file's end at byte " +
                                std::to_string(fileSize) + " (cut short?)");
            return false;
        }
        end = std::max(end, offset + bytes);
        // The casts lose nothing, since all four numbers are at most 16384 by now.
        out.push_back(
            {{static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)}, offset});
    }
    // Reached when count is smaller than what the list really holds; the bytes left over belong to
    // no entry.
    if (at != list.size())
    {
        SetError(error, "raw picture '" + path + "': its list of parts has " +
                            std::to_string(list.size() - at) + " bytes more than its " +
                            std::to_string(header.count) + " parts");
        return false;
    }
    // Each part was held to the file's length, so end cannot exceed fileSize and the difference in
    // the message does not wrap.
    if (end != fileSize)
    {
        SetError(error, "raw picture '" + path + "': the file has " + std::to_string(fileSize - end) +
                            " bytes after its parts' pixels");
        return false;
    }
    return true;
}

// A read may return fewer bytes than asked for, so it goes on from where it stopped, and an
// interrupted call is repeated. End of file gives false without setting errno, which ReadFromPart
// relies on to tell it from an error. Reading by position leaves the descriptor's own offset
// alone.
bool ReadAll(int fd, std::uint8_t* into, std::size_t size, std::uint64_t from)
{
    std::size_t done = 0;
    while (done < size)
    {
        const ssize_t got = ::pread(fd, into + done, size - done, static_cast<off_t>(from + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// `rows` rows of rowBytes lying one after the other in the file from `from`, into rows `pitch` apart: one
// call for a few hundred rows.
bool ReadRows(int fd, std::uint64_t from, std::uint8_t* into, std::size_t rowBytes, std::size_t pitch,
              int rows)
{
    // Without gaps between the rows the target is a single run, and no list of pieces is needed.
    if (pitch == rowBytes) return ReadAll(fd, into, rowBytes * static_cast<std::size_t>(rows), from);
    // The system refuses more than IOV_MAX pieces in a call; 512 also keeps the array on the stack
    // small.
    constexpr int kRowsPerCall = IOV_MAX < 512 ? IOV_MAX : 512;
    iovec pieces[kRowsPerCall];
    int row = 0;
    while (row < rows)
    {
        const int n = std::min(kRowsPerCall, rows - row);
        for (int i = 0; i < n; ++i)
            pieces[i] = {into + static_cast<std::size_t>(row + i) * pitch, rowBytes};
        // Each round starts on a row boundary, because a row left half read is finished below
        // before the loop goes on.
        const std::uint64_t at = from + static_cast<std::uint64_t>(row) * rowBytes;
        const ssize_t got = ::preadv(fd, pieces, n, static_cast<off_t>(at));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        // A short read: the rest of the row it stopped in, then on from the next.
        const auto whole = static_cast<std::size_t>(got) / rowBytes,
                   part = static_cast<std::size_t>(got) % rowBytes;
        // With rows of 400 bytes and 1000 bytes read, two rows are whole and 200 bytes of the
        // third are in. ReadAll fetches its other 200 from byte 1000 on, and the next round starts
        // at the fourth row.
        row += static_cast<int>(whole);
        if (part != 0)
        {
            std::uint8_t* rest = into + static_cast<std::size_t>(row) * pitch + part;
            if (!ReadAll(fd, rest, rowBytes - part, from + static_cast<std::uint64_t>(row) * rowBytes + part))
                return false;
            ++row;
        }
    }
    return true;
}

// Writes the file beside path and renames it into place, so that a failed write never leaves half a picture
// behind; `write` puts the bytes into the stream.
template <typename Write>
bool WriteBesideAndRename(const std::string& path, std::string* error, Write&& write)
{
    // In the same directory as the target, so the rename stays within one file system and replaces
    // an existing picture in one step.
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        write(out);
        if (!out)
        {
            SetError(error, "cannot write '" + temp + "'");
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0)
    {
        // The message is made before the temporary file is removed, since remove may set errno
        // itself.
        SetError(error, "cannot rename '" + temp + "' to '" + path + "': " + std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    return true;
}
} // namespace

RawPixels::~RawPixels()
{
    Close();
}

// Returns the object to its empty state, whichever of map or copy it held. The view in m_pixels
// has to go with the memory it points into. Calling it again does nothing more, so Open, Assign
// and the destructor need not ask first.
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

// Looks at the magic of either layout and at nothing behind it: true does not mean that the sizes
// are right or the pixels complete. Check decides that.
bool RawPixels::IsRaw(std::span<const std::uint8_t> bytes)
{
    return (bytes.size() >= sizeof(kMagic) && std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) == 0) ||
           IsParts(bytes);
}

// Both magics are eight bytes long, so one short read serves for either layout. A missing file or
// one with fewer than eight bytes fails the read and gives false.
bool RawPixels::IsRawFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::uint8_t head[sizeof(kMagic)] = {};
    return in.read(reinterpret_cast<char*>(head), sizeof(head)) && IsRaw(head);
}

// Validates either layout and sets size and view. For the plain layout m_pixels points into bytes,
// which must therefore live as long as this object uses them; for parts a new picture is built and
// bytes is no longer needed. On failure the members stay as they were, so the callers close the
// object themselves.
bool RawPixels::Check(std::span<const std::uint8_t> bytes, const std::string& name, std::string* error)
{
    if (IsParts(bytes))
    {
        // Put together whole: clear, then each part where it lies.
        PartsHeader header;
        std::vector<PartRecord> parts;
        if (bytes.size() < PartsHeaderSize)
        {
            SetError(error, "raw picture '" + name + "': its header is cut short");
            return false;
        }
        if (!ReadPartsHeader(bytes.data(), bytes.size(), name, header, error) ||
            !ReadPartsList(bytes.subspan(PartsHeaderSize, header.listBytes), header, bytes.size(), name,
                           parts, error))
            return false;
        const std::size_t stride = std::size_t{header.width} * 4;
        const std::size_t size = stride * header.height;
        // This form of make_unique clears the memory, so pixels covered by no part are zero in all
        // four bytes. The overwrite variant used elsewhere would leave them undefined.
        auto whole = std::make_unique<std::uint8_t[]>(size);
        // Parts are copied in list order, so where two overlap the later one stays. In a picture
        // 10 wide, a part at 3,2 starts at byte 2 * 40 + 3 * 4 = 92.
        for (const PartRecord& part : parts)
        {
            const std::size_t rowBytes = static_cast<std::size_t>(part.area.width) * 4;
            for (int row = 0; row < part.area.height; ++row)
                std::memcpy(whole.get() + static_cast<std::size_t>(part.area.y + row) * stride +
                                static_cast<std::size_t>(part.area.x) * 4,
                            bytes.data() + part.offset + static_cast<std::size_t>(row) * rowBytes, rowBytes);
        }
        // The map or old copy is given up only now: bytes may lie in it, and it was read up to the
        // last part.
        if (m_map) ::munmap(m_map, m_mapSize);
        m_map = nullptr;
        m_mapSize = 0;
        m_copy = std::move(whole);
        m_copySize = size;
        m_width = static_cast<int>(header.width);
        m_height = static_cast<int>(header.height);
        m_pixels = {m_copy.get(), size};
        return true;
    }
    // Parts were dealt with above, so IsRaw can only match the plain magic here. The length is
    // tested as well, because eight matching bytes do not yet mean that width and height follow.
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
    // A picture of 100 x 50 needs exactly 20000 bytes; more is refused just as fewer are.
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

// The picture held before is dropped first, so the object is empty after a failure, whatever the
// reason. On success the pixels lie in a map or in a copy, which readers of the view need not tell
// apart.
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
    // Directories and pipes can be opened too, but have no size to rely on as the length of the
    // pixels.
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
    // MAP_FAILED doubles as the answer for small files, so these and files that refuse to be
    // mapped share the branch below. The limit is 1048576 bytes: a 500 x 500 picture has 1000000
    // bytes of pixels and is read, a 512 x 512 one passes the limit with its header and is mapped.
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
            // An error or an early end leaves done short of size, which is reported after the
            // descriptor is closed.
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
        // For a picture by parts Check replaces m_copy, the very buffer it is given here, with the
        // assembled picture.
        if (!Check({m_copy.get(), m_copySize}, path, error))
        {
            Close();
            return false;
        }
        return true;
    }
    ::close(fd);
    // A map outlives its descriptor. It is stored before Check runs because Check unmaps it after
    // assembling parts, and Close needs it on failure.
    m_map = map;
    m_mapSize = size;
    if (!Check({static_cast<const std::uint8_t*>(map), size}, path, error))
    {
        Close();
        return false;
    }
    return true;
}

// Takes its own copy, since for the plain layout Check keeps a view and the caller's bytes may not
// last. They must not be this object's own pixels: Close frees those before the copy is made.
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

// The vector is a full copy of the pixels, so the image does not depend on the map or buffer held
// here.
bool RawPixels::ToImage(Image& out, std::string* error) const
{
    return out.Assign(m_width, m_height, std::vector<std::uint8_t>(m_pixels.begin(), m_pixels.end()), error);
}

// Writes the plain layout: magic, width, height, then the image's bytes as they stand. Check
// demands width * height * 4 bytes behind the header, so nothing may be added between or after.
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
    return WriteBesideAndRename(path, error,
                                [&](std::ofstream& out)
                                {
                                    out.write(reinterpret_cast<const char*>(header), sizeof(header));
                                    out.write(reinterpret_cast<const char*>(image.Pixels().data()),
                                              static_cast<std::streamsize>(image.Pixels().size()));
                                });
}

// Works in two passes over the parts: the first checks them and adds up the size of the list, the
// second fills it in with the offsets. Nothing is written to disk before all parts have passed.
bool RawPixels::WriteParts(const Image& image, std::span<const Part> parts, const std::string& path,
                           std::string* error)
{
    if (image.Empty())
    {
        SetError(error, "cannot write '" + path + "': the image is empty");
        return false;
    }
    std::vector<std::uint8_t> head(PartsHeaderSize);
    for (const Part& part : parts)
    {
        const RectInt& a = part.area;
        if (a.width <= 0 || a.height <= 0 || a.x < 0 || a.y < 0 || a.x > image.Width() - a.width ||
            a.y > image.Height() - a.height || part.name.size() > kMaxPartName)
        {
            SetError(error, "cannot write '" + path + "': part '" + part.name + "' (" + AreaText(a) +
                                ") is not inside the " + std::to_string(image.Width()) + "x" +
                                std::to_string(image.Height()) + " picture or its name is too long");
            return false;
        }
        head.resize(head.size() + kPartFixedBytes + part.name.size());
    }
    std::memcpy(head.data(), kPartsMagic, sizeof(kPartsMagic));
    WriteLe32(head.data() + 8, static_cast<std::uint32_t>(image.Width()));
    WriteLe32(head.data() + 12, static_cast<std::uint32_t>(image.Height()));
    WriteLe32(head.data() + 16, static_cast<std::uint32_t>(parts.size()));
    // The padding is left out here. The reader takes it as a gap between the list and the first
    // pixels, which it allows.
    WriteLe32(head.data() + 20, static_cast<std::uint32_t>(head.size() - PartsHeaderSize));
    // The pixels start on a line of 64 bytes, and every part's rows are whole pixels: each row lies on a
    // pixel's alignment wherever the file is mapped.
    const std::size_t pad = (kPartsDataAlignment - head.size() % kPartsDataAlignment) % kPartsDataAlignment;
    // With 130 bytes of header and list, 130 % 64 is 2, the padding is 62 and the pixels start at
    // byte 192. The outer remainder turns a padding of 64 into 0 when the list already ends on the
    // line.
    std::uint64_t offset = head.size() + pad;
    // Taken after the last resize, which could have moved the buffer.
    std::uint8_t* p = head.data() + PartsHeaderSize;
    for (const Part& part : parts)
    {
        const RectInt& a = part.area;
        WriteLe32(p, static_cast<std::uint32_t>(a.x));
        WriteLe32(p + 4, static_cast<std::uint32_t>(a.y));
        WriteLe32(p + 8, static_cast<std::uint32_t>(a.width));
        WriteLe32(p + 12, static_cast<std::uint32_t>(a.height));
        WriteLe64(p + 16, offset);
        WriteLe32(p + 24, static_cast<std::uint32_t>(part.name.size()));
        std::memcpy(p + kPartFixedBytes, part.name.data(), part.name.size());
        p += kPartFixedBytes + part.name.size();
        // Parts lie one behind the other without gaps. Pixels shared by two overlapping areas are
        // stored once for each.
        offset += std::uint64_t(a.width) * a.height * 4;
    }
    const std::size_t stride = static_cast<std::size_t>(image.Width()) * 4;
    return WriteBesideAndRename(
        path, error,
        [&](std::ofstream& out)
        {
            out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
            // The padding is at most 63 bytes, so this array always covers it.
            const char zeros[kPartsDataAlignment] = {};
            out.write(zeros, static_cast<std::streamsize>(pad));
            // Has to follow the order in which the offsets were given out, with the same number of
            // bytes per part. Only the part's columns of each image row are written.
            for (const Part& part : parts)
                for (int row = 0; row < part.area.height; ++row)
                    out.write(
                        reinterpret_cast<const char*>(image.Pixels().data() +
                                                      static_cast<std::size_t>(part.area.y + row) * stride +
                                                      static_cast<std::size_t>(part.area.x) * 4),
                        static_cast<std::streamsize>(part.area.width) * 4);
        });
}

// Rounds outwards to whole pixels, adds the margin on each side and cuts the result to the
// picture. From x = 10.4 and width = 20.2 come the columns 10 up to, but not including, 31, before
// the margin. A sprite wholly outside the picture can give a width or height of zero or less,
// which Contains refuses.
RectInt RawPixels::SpriteArea(float x, float y, float width, float height, int pictureWidth,
                              int pictureHeight)
{
    const int x0 = std::max(0, static_cast<int>(std::floor(x)) - kSpriteMargin);
    const int y0 = std::max(0, static_cast<int>(std::floor(y)) - kSpriteMargin);
    const int x1 = std::min(pictureWidth, static_cast<int>(std::ceil(x + width)) + kSpriteMargin);
    const int y1 = std::min(pictureHeight, static_cast<int>(std::ceil(y + height)) + kSpriteMargin);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Runs for half-opened files too, when Open returns null, so each resource is tested on its own.
// Both kinds of map span the whole file, hence the one size.
RawPixelsFile::~RawPixelsFile()
{
    if (m_fd >= 0) ::close(m_fd);
    if (m_map) ::munmap(m_map, m_size);
    if (m_partsMap) ::munmap(m_partsMap, m_size);
}

// Leaves the file in one of three states: by parts with the descriptor kept and usually a map,
// large and plain with a map alone, or small and plain with neither. Failures simply return null:
// dropping the pointer lets the destructor release what was acquired so far.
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
    std::uint8_t header[RawPixels::PartsHeaderSize] = {};
    if (::fstat(file->m_fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        SetError(error, "'" + path + "' is not a readable file");
        return nullptr;
    }
    // Enough is asked for the longer test below, but only HeaderSize bytes are demanded yet. A
    // file by parts must fill the whole buffer, which is checked once the layout is known.
    const ssize_t headerBytes = ::pread(file->m_fd, header, sizeof(header), 0);
    if (headerBytes < static_cast<ssize_t>(RawPixels::HeaderSize) || !RawPixels::IsRaw(header))
    {
        SetError(error, "'" + path + "' is not a raw picture (no QPIXRGBA header)");
        return nullptr;
    }
    if (IsParts(header))
    {
        // Stored by parts: its list is read and checked now, each part's pixels when they are read, from the
        // file kept open.
        PartsHeader parts;
        const auto fileSize = static_cast<std::uint64_t>(st.st_size);
        if (headerBytes != static_cast<ssize_t>(sizeof(header)))
        {
            SetError(error, "raw picture '" + path + "': its header is cut short");
            return nullptr;
        }
        if (!ReadPartsHeader(header, fileSize, path, parts, error)) return nullptr;
        // Already checked to fit the file, so a false length cannot ask for more memory than the
        // file has bytes.
        std::vector<std::uint8_t> list(parts.listBytes);
        std::vector<PartRecord> records;
        if (!ReadAll(file->m_fd, list.data(), list.size(), RawPixels::PartsHeaderSize))
        {
            SetError(error, "cannot read '" + path + "'");
            return nullptr;
        }
        if (!ReadPartsList(list, parts, fileSize, path, records, error)) return nullptr;
        file->m_byParts = true;
        file->m_width = static_cast<int>(parts.width);
        file->m_height = static_cast<int>(parts.height);
        file->m_size = static_cast<std::size_t>(fileSize);
        file->m_parts.reserve(records.size());
        file->m_partByArea.reserve(records.size());
        for (const PartRecord& r : records)
        {
            // The index is taken before the part is added, so it is the place the part is about to
            // get. If two parts have the same area, the first keeps the key.
            file->m_partByArea.try_emplace(AreaKey(r.area), static_cast<std::uint32_t>(file->m_parts.size()));
            file->m_parts.push_back({r.area, r.offset});
        }
        // Mapped too, for the rows a sprite is drawn from in place: address space only, until rows are read.
        if (void* map = ::mmap(nullptr, file->m_size, PROT_READ, MAP_PRIVATE, file->m_fd, 0);
            map != MAP_FAILED)
            file->m_partsMap = map;
        // A failed map is no error here: m_partsMap stays null, MappedRows then answers null, and
        // Read goes through the descriptor in any case.
        return file;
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
        // Keeps the destructor from closing the descriptor a second time. With no map set, Read
        // takes the way through ReadUnmapped.
        file->m_fd = -1;
        return file;
    }
    // Not read ahead, unlike in RawPixels::Open: pages come in as areas of the picture are asked
    // for.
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

// The bounds are compared by subtraction after the sizes are known to be positive, so large
// coordinates cannot overflow. In a picture 100 wide, a width of 10 fits at x = 90 and not at 91.
bool RawPixelsFile::Contains(const RectInt& area) const
{
    return area.x >= 0 && area.y >= 0 && area.width > 0 && area.height > 0 &&
           area.x <= m_width - area.width && area.y <= m_height - area.height;
}

// In the plain layout any area inside the picture will do; by parts, a single part has to cover
// it.
bool RawPixelsFile::HoldsWhole(const RectInt& area) const
{
    return Contains(area) && (!m_byParts || PartHolding(area));
}

// Tries the exact area first, which costs one lookup, then searches for the first part that
// encloses it: 10x10 at 5,5 is found in a part of 32x32 at 0,0. The area must lie inside the
// picture, or its key could match a part by chance. Null means that no one part covers it, though
// several together may.
const RawPixelsFile::StoredPart* RawPixelsFile::PartHolding(const RectInt& area) const
{
    if (const auto it = m_partByArea.find(AreaKey(area)); it != m_partByArea.end())
        return &m_parts[it->second];
    for (const StoredPart& part : m_parts)
        if (area.x >= part.area.x && area.y >= part.area.y &&
            area.x + area.width <= part.area.x + part.area.width &&
            area.y + area.height <= part.area.y + part.area.height)
            return &part;
    return nullptr;
}

// Gives the address of the area's first pixel and, in pitch, the distance to the row below; pitch
// is left alone on null. The rows belong to the map and are valid while this object lives. Null
// does not mean a bad area only: the caller can still try Read.
const std::uint8_t* RawPixelsFile::MappedRows(const RectInt& area, std::size_t& pitch) const
{
    if (!Contains(area)) return nullptr;
    if (m_byParts)
    {
        const StoredPart* part = m_partsMap ? PartHolding(area) : nullptr;
        // Rows are read a pixel at a time: a part that does not start on a pixel's alignment is read out.
        if (!part || part->offset % alignof(std::uint32_t) != 0) return nullptr;
        // The list was checked against the file's length when it was opened: the part lies inside the map.
        pitch = static_cast<std::size_t>(part->area.width) * 4;
        return static_cast<const std::uint8_t*>(m_partsMap) + part->offset +
               static_cast<std::size_t>(area.y - part->area.y) * pitch +
               static_cast<std::size_t>(area.x - part->area.x) * 4;
    }
    if (!m_map) return nullptr;
    pitch = static_cast<std::size_t>(m_width) * 4;
    return static_cast<const std::uint8_t*>(m_map) + RawPixels::HeaderSize +
           static_cast<std::size_t>(area.y) * pitch + static_cast<std::size_t>(area.x) * 4;
}

// Asks MappedRows again to find the same place, so it does nothing for areas that were never
// mapped. Pointers given out earlier stay valid; touching them reads the pages from the file
// again.
void RawPixelsFile::LetGoOfMappedRows(const RectInt& area) const
{
    std::size_t pitch = 0;
    const std::uint8_t* rows = MappedRows(area, pitch);
    if (!rows) return;
    const auto* base = static_cast<const std::uint8_t*>(m_byParts ? m_partsMap : m_map);
    LetGoOfPages(base, static_cast<std::size_t>(rows - base), static_cast<std::size_t>(area.height) * pitch);
}

void RawPixelsFile::LetGoOfPages(const std::uint8_t* base, std::size_t first, std::size_t bytes) const
{
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // The address given to madvise must start on a page. With pages of 4096 bytes, byte 10000 is
    // rounded down to 8192. Neighbouring rows on the same pages are let go of as well, which costs
    // no more than reading them again, as the map is never written to.
    const std::size_t from = first / page * page;
    const std::size_t to = std::min(m_size, first + bytes);
    ::madvise(const_cast<std::uint8_t*>(base) + from, to - from, MADV_DONTNEED);
}

bool RawPixelsFile::Read(const RectInt& area, std::span<std::uint8_t> out, std::string* error) const
{
    // A negative width is raised to 0 before the cast, which would make it a huge number. Such an
    // area skips the size test below and gets its message from the other Read.
    const std::size_t rowBytes = static_cast<std::size_t>(std::max(area.width, 0)) * 4;
    if (Contains(area) && out.size() != rowBytes * static_cast<std::size_t>(area.height))
    {
        SetError(error, "raw picture '" + m_path + "': " + std::to_string(out.size()) +
                            " bytes do not hold the area read");
        return false;
    }
    return Read(area, out, rowBytes, error);
}

// Checks the area and the buffer once for all the ways of reading, then picks one: by parts, by
// opening the file again, or from the map. The private readers rely on these checks and do not
// repeat them.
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
    // The last row needs no gap behind it: an area 10 wide and 3 high with a pitch of 64 fits in 2
    // * 64 + 40 = 168 bytes. The height is at least 1 after Contains.
    if (pitch < rowBytes || out.size() < pitch * static_cast<std::size_t>(area.height - 1) + rowBytes)
    {
        SetError(error, "raw picture '" + m_path + "': " + std::to_string(out.size()) +
                            " bytes do not hold the area read");
        return false;
    }
    if (m_byParts) return ReadParts(area, out, pitch, error);
    const std::size_t stride = static_cast<std::size_t>(m_width) * 4;
    // The start of the whole picture row, without the area's x, because the pages are let go of by
    // full rows below.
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
    LetGoOfPages(base, first, static_cast<std::size_t>(area.height) * stride);
    return true;
}

bool RawPixelsFile::ReadParts(const RectInt& area, std::span<std::uint8_t> out, std::size_t pitch,
                              std::string* error) const
{
    if (const StoredPart* part = PartHolding(area))
        return ReadFromPart(*part, area, out.data(), pitch, error);
    // An area across parts (the whole picture, say): clear, then whatever of each part lies in it.
    const std::size_t rowBytes = static_cast<std::size_t>(area.width) * 4;
    // Clears the area's own columns only; bytes the caller keeps between the rows are left alone.
    for (int row = 0; row < area.height; ++row)
        std::memset(out.data() + static_cast<std::size_t>(row) * pitch, 0, rowBytes);
    for (const StoredPart& part : m_parts)
    {
        // The overlap of area and part. For an area over columns 0 to 10 and a part over 6 to 20,
        // x0 is 6 and x1 is 10, so 4 columns go in from byte 24 of each row. Parts that merely
        // touch the area give x0 == x1 and are skipped.
        const int x0 = std::max(area.x, part.area.x), y0 = std::max(area.y, part.area.y);
        const int x1 = std::min(area.x + area.width, part.area.x + part.area.width);
        const int y1 = std::min(area.y + area.height, part.area.y + part.area.height);
        if (x0 >= x1 || y0 >= y1) continue;
        std::uint8_t* into = out.data() + static_cast<std::size_t>(y0 - area.y) * pitch +
                             static_cast<std::size_t>(x0 - area.x) * 4;
        // On failure the parts copied before stay in out, so its contents are not to be used then.
        if (!ReadFromPart(part, {x0, y0, x1 - x0, y1 - y0}, into, pitch, error)) return false;
    }
    return true;
}

// Expects an area that lies wholly inside the part and an out that has room for it; ReadParts sees
// to both.
bool RawPixelsFile::ReadFromPart(const StoredPart& part, const RectInt& area, std::uint8_t* out,
                                 std::size_t pitch, std::string* error) const
{
    const std::size_t partStride = static_cast<std::size_t>(part.area.width) * 4;
    const std::size_t rowBytes = static_cast<std::size_t>(area.width) * 4;
    const std::uint64_t from = part.offset + static_cast<std::uint64_t>(area.y - part.area.y) * partStride +
                               static_cast<std::uint64_t>(area.x - part.area.x) * 4;
    bool read = false;
    // Cleared so that a 0 after a failed read means the file ended early, not an error left over
    // from some earlier call.
    errno = 0;
    if (rowBytes == partStride)
        // The part's own width: its rows lie one after the other, read in one call.
        read = ReadRows(m_fd, from, out, rowBytes, pitch, area.height);
    else
    {
        // One read from the first pixel to the last, with the part's pixels in between, instead of
        // one per row. For 10x3 out of a part 100 wide that is 2 * 400 + 40 = 840 bytes, of which
        // 120 are copied.
        const std::size_t span = static_cast<std::size_t>(area.height - 1) * partStride + rowBytes;
        const auto rows = std::make_unique_for_overwrite<std::uint8_t[]>(span);
        read = ReadAll(m_fd, rows.get(), span, from);
        if (read)
            for (int row = 0; row < area.height; ++row)
                std::memcpy(out + static_cast<std::size_t>(row) * pitch,
                            rows.get() + static_cast<std::size_t>(row) * partStride, rowBytes);
    }
    if (!read)
        SetError(error, "raw picture '" + m_path + "': the pixels " + AreaText(area) +
                            " cannot be read: " + (errno ? std::strerror(errno) : "the file ends early"));
    return read;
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
    // The header is not read again: the offsets below come from the width found by Open, and an
    // unchanged length keeps them inside the file.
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
    // Ends with the area's last pixel, not with its row, so an area at the bottom right does not
    // ask for bytes past the end of the file.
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
    // The pitch has to match as well, because the read fills a single run and would overwrite the
    // gaps between wider rows.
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
