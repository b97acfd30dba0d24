// Decoding and PNG writing of in-memory pictures: PNG through libpng (already in the process with the
// fonts), every other format through SDL_image, which is opened only when one comes.
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/render/RawPixels.h"

namespace engine::render
{

namespace
{
// Lets a unique_ptr own an SDL surface, so every return in FromSurface frees it.
struct SurfaceDeleter
{
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Callers may pass a null `error` when they only want the true or false result.
void SetError(std::string* error, std::string message)
{
    if (error) *error = std::move(message);
}

// Takes ownership of `loaded` and turns it into tightly packed RGBA in `out`. A null surface means
// the codec failed, and the reason is taken from SDL's error text, which is also where the IMG_
// wrappers leave theirs when the library cannot be opened.
bool FromSurface(SDL_Surface* loaded, const std::string& name, Image& out, std::string* error)
{
    if (!loaded)
    {
        SetError(error, "cannot decode image '" + name + "': " + IMG_GetError());
        return false;
    }
    SurfacePtr owned(loaded);
    // RGBA32 names the byte order in memory, R, G, B, A on either endianness, which is the layout
    // Image keeps.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
    {
        SetError(error, "cannot convert image '" + name + "' to RGBA: " + SDL_GetError());
        return false;
    }
    const int w = rgba->w;
    const int h = rgba->h;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // SDL may pad its rows, so `pitch` can be more than w * 4 while Image has no padding. Copying
    // row by row drops the padding; one copy of the whole block would shear the picture.
    for (int y = 0; y < h; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * w * 4,
                    src + static_cast<std::size_t>(y) * rgba->pitch, static_cast<std::size_t>(w) * 4);
    return out.Assign(w, h, std::move(pixels), error);
}
bool IsPng(std::span<const std::uint8_t> bytes)
{
    static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

bool IsJpeg(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

// Each byte is widened to 32 unsigned bits before its shift, since a byte of 0x80 or more shifted
// by 24 would not fit a signed int. The bytes 00 00 01 00 give 256.
std::uint32_t ReadBe32(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// The same with the lowest byte first, as a raw picture's header stores its sizes: 00 01 00 00
// gives 256.
std::uint32_t ReadLe32(const std::uint8_t* p)
{
    return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
}

// Clamps instead of casting, so a claimed side of 0xffffffff becomes INT32_MAX and CheckLimits
// refuses it as too large, rather than seeing -1.
int Side(std::uint32_t v)
{
    return v > static_cast<std::uint32_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(v);
}

// The first chunk of a PNG is its IHDR: width and height as big-endian numbers.
bool PngHeader(std::span<const std::uint8_t> bytes, ImageHeader& out)
{
    // The 24 bytes are the signature (8), the chunk's length (4), its type (4), the width (4) and
    // the height (4). The chunk itself must claim at least the 8 bytes that hold both sizes.
    if (bytes.size() < 24 || ReadBe32(bytes.data() + 8) < 8 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return false;
    out.width = Side(ReadBe32(bytes.data() + 16));
    out.height = Side(ReadBe32(bytes.data() + 20));
    return true;
}

// Walks the JPEG's segments by their lengths to its frame header (SOF), which holds the size, and on over
// the entropy-coded data to count the scans. Stricter than the decoder: bytes between segments that are not
// a marker end the walk, so whatever passes here is read the same way by the decoder.
bool JpegHeader(std::span<const std::uint8_t> bytes, ImageHeader& out, std::string& why)
{
    const std::size_t n = bytes.size();
    std::size_t i = 2; // past SOI
    bool sized = false;
    while (i < n)
    {
        if (bytes[i] != 0xff)
        {
            why = "bytes that are not a marker at offset " + std::to_string(i);
            return false;
        }
        while (i < n && bytes[i] == 0xff)
            ++i;
        // Running out of bytes ends the walk without failing it: the result then depends on
        // whether a frame header was already met.
        if (i >= n) break;
        const std::uint8_t marker = bytes[i++];
        if (marker == 0xd9) break; // EOI
        // SOI, TEM and the restart markers stand alone with no length after them, so reading one
        // here would take the following marker for a length.
        if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;
        if (i + 2 > n) break;
        // The length counts its own two bytes, so it is at least 2, and adding it to `i` lands
        // just past the segment. The lower bound also keeps the walk moving forward.
        const std::size_t length = std::size_t{bytes[i]} << 8 | bytes[i + 1];
        if (length < 2 || i + length > n)
        {
            why = "a segment longer than the file at offset " + std::to_string(i);
            return false;
        }
        // SOF markers fill 0xc0 to 0xcf except for three: 0xc4 (Huffman tables), 0xc8 (reserved)
        // and 0xcc (arithmetic coding conditions).
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame)
        {
            // With two frame headers the size checked here might not be the one the decoder uses,
            // so the file is refused.
            if (sized)
            {
                why = "a second frame header at offset " + std::to_string(i);
                return false;
            }
            // Eight bytes cover the length (2), sample precision (1), height (2), width (2) and
            // component count (1), so the reads below stay inside the segment.
            if (length < 8)
            {
                why = "a frame header too short at offset " + std::to_string(i);
                return false;
            }
            // Height comes before width, both big-endian: 04 38 07 80 is a height of 1080 and a
            // width of 1920.
            out.height = bytes[i + 3] << 8 | bytes[i + 4];
            out.width = bytes[i + 5] << 8 | bytes[i + 6];
            sized = true;
        }
        i += length;
        // Only SOS (0xda) is followed by entropy-coded data; after any other segment the next
        // marker comes at once.
        if (marker != 0xda) continue;
        if (!sized)
        {
            why = "a scan before the frame header";
            return false;
        }
        // Stops at MaxJpegScans + 1, which is enough for CheckLimits to refuse the file without
        // walking the rest of it.
        if (++out.scans > Image::MaxJpegScans) return true; // the caller refuses it
        // Entropy-coded data runs to the next marker that is neither a stuffed 0xff00 nor a restart.
        while (i + 1 < n &&
               !(bytes[i] == 0xff && bytes[i + 1] != 0x00 && (bytes[i + 1] < 0xd0 || bytes[i + 1] > 0xd7)))
            ++i;
        if (i + 1 >= n) break;
    }
    if (!sized) why = "the file ends before its frame header";
    return sized;
}

// Eight-bit PNG as RGBA. False with `handled` unset for what is better left to SDL_image (sixteen-bit
// files, whose conversion libpng would do in linear light).
bool DecodePng(std::span<const std::uint8_t> bytes, const std::string& name, const ImageHeader& header,
               Image& out, std::string* error, bool& handled)
{
    handled = false;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
    {
        handled = true;
        SetError(error, "cannot decode image '" + name + "': " + png.message);
        return false;
    }
    // libpng has parsed the header for itself. The buffer below is sized from its numbers, so they
    // must agree with those that passed CheckLimits.
    if (png.width != static_cast<png_uint_32>(header.width) ||
        png.height != static_cast<png_uint_32>(header.height))
    {
        handled = true;
        SetError(error, "cannot decode image '" + name + "': its size is not the one its header gave");
        png_image_free(&png);
        return false;
    }
    // libpng marks sixteen-bit files as linear. Returning with `handled` still false sends Decode
    // on to SDL_image, and `out` is untouched.
    if (png.format & PNG_FORMAT_FLAG_LINEAR)
    {
        png_image_free(&png);
        return false;
    }
    handled = true;
    // Has to be set before PNG_IMAGE_SIZE, which works out the bytes from the format: four a pixel
    // for RGBA.
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    // A row stride of 0 means rows without padding, as Assign expects. No background colour is
    // needed because alpha is kept.
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr))
    {
        SetError(error, "cannot decode image '" + name + "': " + png.message);
        png_image_free(&png);
        return false;
    }
    return out.Assign(static_cast<int>(png.width), static_cast<int>(png.height), std::move(pixels), error);
}
} // namespace

// Negative sides become 0 and give an empty picture. The pixel buffer is sized from the clamped
// members, which works because Image.h declares both sizes before m_pixels.
Image::Image(int width, int height, Color32 fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height * 4)
{
    for (std::size_t i = 0; i < m_pixels.size(); i += 4)
    {
        m_pixels[i] = fill.r;
        m_pixels[i + 1] = fill.g;
        m_pixels[i + 2] = fill.b;
        m_pixels[i + 3] = fill.a;
    }
}

Color32 Image::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    // The row is widened to size_t before multiplying, so large pictures do not overflow int. In a
    // picture 10 wide, (2, 1) is pixel 12 and starts at byte 48.
    const std::size_t i = (static_cast<std::size_t>(y) * m_width + x) * 4;
    return {m_pixels[i], m_pixels[i + 1], m_pixels[i + 2], m_pixels[i + 3]};
}

void Image::Set(int x, int y, Color32 c)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    const std::size_t i = (static_cast<std::size_t>(y) * m_width + x) * 4;
    m_pixels[i] = c.r;
    m_pixels[i + 1] = c.g;
    m_pixels[i + 2] = c.b;
    m_pixels[i + 3] = c.a;
}

// All checks come before any member changes, so a failed call leaves the old picture whole.
// Negative sides are tested first, as the cast to size_t would turn them into huge numbers.
bool Image::Assign(int width, int height, std::vector<std::uint8_t> rgba, std::string* error)
{
    if (width < 0 || height < 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
    {
        SetError(error, "image of " + std::to_string(width) + "x" + std::to_string(height) + " needs " +
                            std::to_string(static_cast<long long>(width) * height * 4) +
                            " bytes of RGBA, got " + std::to_string(rgba.size()));
        return false;
    }
    m_width = width;
    m_height = height;
    m_pixels = std::move(rgba);
    return true;
}

bool Image::ReadHeader(std::span<const std::uint8_t> bytes, const std::string& name, ImageHeader& out,
                       std::string* error)
{
    // Clears what an earlier use left, above all `scans`, which JpegHeader only counts up.
    out = {};
    std::string why;
    bool ok = false;
    if (RawPixels::IsRaw(bytes))
    {
        out.format = ImageFormat::Raw;
        ok = bytes.size() >= RawPixels::HeaderSize;
        if (ok)
        {
            out.width = Side(ReadLe32(bytes.data() + 8));
            out.height = Side(ReadLe32(bytes.data() + 12));
        }
    }
    else if (IsPng(bytes))
    {
        out.format = ImageFormat::Png;
        ok = PngHeader(bytes, out);
    }
    else if (IsJpeg(bytes))
    {
        out.format = ImageFormat::Jpeg;
        ok = JpegHeader(bytes, out, why);
    }
    else
    {
        SetError(error, "cannot decode image '" + name + "': not a PNG, a JPEG or a raw picture");
        return false;
    }
    // Only JpegHeader fills in `why`; a PNG or raw picture fails here for want of a usable header,
    // hence the default text.
    if (!ok)
        SetError(error,
                 "cannot decode image '" + name + "': " + (why.empty() ? "its header is cut short" : why));
    return ok;
}

bool Image::CheckLimits(const ImageHeader& header, const ImageLimits& limits, const std::string& name,
                        std::string* error)
{
    const std::string size = std::to_string(header.width) + "x" + std::to_string(header.height);
    if (header.width <= 0 || header.height <= 0)
    {
        SetError(error, "cannot decode image '" + name + "': it claims no size (" + size + ")");
        return false;
    }
    // The product is taken in 64 bits. Both tests are needed: under the default limits 16384x2048
    // is exactly the 33554432 pixels allowed, while 16384x2049 has sides within bounds but is
    // refused.
    if (header.width > limits.maxSide || header.height > limits.maxSide ||
        static_cast<std::int64_t>(header.width) * header.height > limits.maxPixels)
    {
        SetError(error, "refused image '" + name + "': it claims " + size + " pixels, more than the " +
                            std::to_string(limits.maxSide) + " a side and " +
                            std::to_string(limits.maxPixels) + " in all that are allowed");
        return false;
    }
    if (header.scans > MaxJpegScans)
    {
        SetError(error, "refused image '" + name + "': more than " + std::to_string(MaxJpegScans) + " scans");
        return false;
    }
    return true;
}

bool Image::LoadFile(const std::string& path, Image& out, std::string* error, const ImageLimits& limits)
{
    // A picture's file is never much larger than its pixels; a larger one is not read into memory at all.
    const std::uintmax_t most =
        static_cast<std::uintmax_t>(limits.maxPixels) * 4 + RawPixels::HeaderSize + (1u << 20);
    std::error_code ec;
    // The error_code overload reports a missing file through `ec` instead of throwing.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec)
    {
        SetError(error, "cannot read image '" + path + "': " + ec.message());
        return false;
    }
    if (size > most)
    {
        SetError(error, "refused image '" + path + "': a file of " + std::to_string(size) + " bytes");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        SetError(error, "cannot read image '" + path + "'");
        return false;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    return Decode(bytes, path, out, error, limits);
}

bool Image::Decode(std::span<const std::uint8_t> bytes, const std::string& name, Image& out,
                   std::string* error, const ImageLimits& limits)
{
    // The upper bound is there because SDL_RWFromConstMem takes the length as an int.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX))
    {
        SetError(error, "cannot decode image '" + name + "': " + (bytes.empty() ? "no bytes" : "too large"));
        return false;
    }
    ImageHeader header;
    // Must stay ahead of the switch: the decoders allocate for the claimed size, so it is checked
    // first.
    if (!ReadHeader(bytes, name, header, error) || !CheckLimits(header, limits, name, error)) return false;
    SDL_Surface* surface = nullptr;
    switch (header.format)
    {
    case ImageFormat::Raw:
    {
        RawPixels raw;
        return raw.Assign(bytes, name, error) && raw.ToImage(out, error);
    }
    case ImageFormat::Png:
    {
        bool handled = false;
        const bool ok = DecodePng(bytes, name, header, out, error, handled);
        // True for a finished picture and for a real failure alike; only a sixteen-bit PNG goes on
        // to SDL_image.
        if (handled) return ok;
        // The stream reads straight from `bytes` without a copy. The loader does not close it, so
        // it is closed here whether or not a surface came back.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        surface = IMG_LoadPNG_RW(rw);
        SDL_RWclose(rw);
        break;
    }
    case ImageFormat::Jpeg:
    {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        surface = IMG_LoadJPG_RW(rw);
        SDL_RWclose(rw);
        break;
    }
    }
    // The codec read its own header: a picture that came out larger than the one checked is not kept.
    if (surface && (surface->w != header.width || surface->h != header.height))
    {
        SDL_FreeSurface(surface);
        SetError(error, "cannot decode image '" + name + "': its size is not the one its header gave");
        return false;
    }
    // A null surface is passed on too, and FromSurface turns it into the error.
    return FromSurface(surface, name, out, error);
}

bool Image::SavePNG(const std::string& path, std::string* error) const
{
    if (Empty())
    {
        SetError(error, "cannot write '" + path + "': the image is empty");
        return false;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(m_width);
    png.height = static_cast<png_uint_32>(m_height);
    png.format = PNG_FORMAT_RGBA;
    // The zeros ask for no conversion to eight bits and for unpadded rows, which is how m_pixels
    // is laid out.
    if (!png_image_write_to_file(&png, path.c_str(), 0, m_pixels.data(), 0, nullptr))
    {
        SetError(error, "cannot write '" + path + "': " + png.message);
        return false;
    }
    return true;
}

} // namespace engine::render
