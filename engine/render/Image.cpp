// Decoding and PNG writing of in-memory pictures through SDL_image.
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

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
    // SDL only reads through the pointer here; the cast is what its C signature asks for.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(m_pixels.data()), m_width,
                                                          m_height, 32, m_width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface)
    {
        SetError(error, "cannot write '" + path + "': " + SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0)
    {
        SetError(error, "cannot write '" + path + "': " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace engine::render
