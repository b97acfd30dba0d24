// An RGBA picture in memory: decoded from PNG/JPEG, read back from a frame, written to PNG.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine::render
{

class Image
{
public:
    Image() = default;
    // A width x height picture filled with one colour.
    Image(int width, int height, Color32 fill = {0, 0, 0, 0});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Empty() const { return m_width == 0 || m_height == 0; }
    // Rows top to bottom, four bytes (R, G, B, A) a pixel, no padding.
    std::span<const std::uint8_t> Pixels() const { return m_pixels; }
    std::span<std::uint8_t> Pixels() { return m_pixels; }

    // Out-of-range reads give transparent black; out-of-range writes are ignored.
    Color32 At(int x, int y) const;
    void Set(int x, int y, Color32 c);

    // Takes over rows of RGBA bytes; false (and error set) when the size does not match.
    bool Assign(int width, int height, std::vector<std::uint8_t> rgba, std::string* error = nullptr);

    // PNG or JPEG (anything SDL_image reads). The error names the file or the name given.
    static bool LoadFile(const std::string& path, Image& out, std::string* error = nullptr);
    static bool Decode(std::span<const std::uint8_t> bytes, const std::string& name, Image& out,
                       std::string* error = nullptr);
    bool SavePNG(const std::string& path, std::string* error = nullptr) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

} // namespace engine::render
