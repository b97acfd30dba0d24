// Decoding and PNG writing of in-memory pictures: PNG through libpng (already in the process with the
// fonts), every other format through SDL_image, which is opened only when one comes.
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/render/RawPixels.h"

namespace engine::render
{

namespace
{
struct SurfaceDeleter
{
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

void SetError(std::string* error, std::string message)
{
    if (error) *error = std::move(message);
}

bool FromSurface(SDL_Surface* loaded, const std::string& name, Image& out, std::string* error)
{
    if (!loaded)
    {
        SetError(error, "cannot decode image '" + name + "': " + IMG_GetError());
        return false;
    }
    SurfacePtr owned(loaded);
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

// Eight-bit PNG as RGBA. False with `handled` unset for what is better left to SDL_image (sixteen-bit
// files, whose conversion libpng would do in linear light).
bool DecodePng(std::span<const std::uint8_t> bytes, const std::string& name, Image& out, std::string* error,
               bool& handled)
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
    if (png.format & PNG_FORMAT_FLAG_LINEAR)
    {
        png_image_free(&png);
        return false;
    }
    handled = true;
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr))
    {
        SetError(error, "cannot decode image '" + name + "': " + png.message);
        png_image_free(&png);
        return false;
    }
    return out.Assign(static_cast<int>(png.width), static_cast<int>(png.height), std::move(pixels), error);
}
} // namespace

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

bool Image::LoadFile(const std::string& path, Image& out, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (in)
    {
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        if (RawPixels::IsRaw(bytes))
        {
            RawPixels raw;
            return raw.Assign(bytes, path, error) && raw.ToImage(out, error);
        }
        bool handled = false;
        if (IsPng(bytes))
        {
            const bool ok = DecodePng(bytes, path, out, error, handled);
            if (handled) return ok;
        }
    }
    return FromSurface(IMG_Load(path.c_str()), path, out, error);
}

bool Image::Decode(std::span<const std::uint8_t> bytes, const std::string& name, Image& out,
                   std::string* error)
{
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX))
    {
        SetError(error, "cannot decode image '" + name + "': " + (bytes.empty() ? "no bytes" : "too large"));
        return false;
    }
    if (RawPixels::IsRaw(bytes))
    {
        RawPixels raw;
        return raw.Assign(bytes, name, error) && raw.ToImage(out, error);
    }
    if (IsPng(bytes))
    {
        bool handled = false;
        const bool ok = DecodePng(bytes, name, out, error, handled);
        if (handled) return ok;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return FromSurface(IMG_Load_RW(rw, 1), name, out, error);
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
    if (!png_image_write_to_file(&png, path.c_str(), 0, m_pixels.data(), 0, nullptr))
    {
        SetError(error, "cannot write '" + path + "': " + png.message);
        return false;
    }
    return true;
}

} // namespace engine::render
