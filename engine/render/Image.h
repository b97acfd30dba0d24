// An RGBA picture in memory: decoded from PNG/JPEG, read back from a frame, written to PNG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine::render
{

// The largest picture a decode may produce, checked on the size the file's header claims before a single
// pixel is decoded: a few hundred bytes of JPEG or PNG can claim gigabytes.
struct ImageLimits
{
    int maxSide = 16384;                             // the renderer's largest texture
    std::int64_t maxPixels = std::int64_t{32} << 20; // 128 MB of RGBA: room for the game's own atlases

    // Pictures from outside the game (downloads and their disk copies) are shown on a phone's screen at
    // most: 4096 on a side, as videos, and 64 MB of RGBA.
    static constexpr ImageLimits Remote() { return {4096, std::int64_t{4096} * 4096}; }
};

enum class ImageFormat
{
    Png,
    Jpeg,
    Raw,
};

// What a picture says of itself before it is decoded.
struct ImageHeader
{
    ImageFormat format = ImageFormat::Png;
    int width = 0;
    int height = 0;
    // Scans of a JPEG file: each one is a pass over the whole picture.
    int scans = 0;
};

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

    // A JPEG of more scans than this is refused: it costs a pass over the picture for each.
    static constexpr int MaxJpegScans = 64;

    // The format and size the bytes claim, read without decoding. False (and the error names `name`) for
    // bytes that are not a PNG, a JPEG or a raw picture, or that end before saying their size.
    static bool ReadHeader(std::span<const std::uint8_t> bytes, const std::string& name, ImageHeader& out,
                           std::string* error = nullptr);
    // False (error set) when the header claims more than the limits allow.
    static bool CheckLimits(const ImageHeader& header, const ImageLimits& limits, const std::string& name,
                            std::string* error = nullptr);

    // PNG, JPEG or a raw picture, its header checked against `limits` before anything is decoded. The error
    // names the file or the name given.
    static bool LoadFile(const std::string& path, Image& out, std::string* error = nullptr,
                         const ImageLimits& limits = {});
    static bool Decode(std::span<const std::uint8_t> bytes, const std::string& name, Image& out,
                       std::string* error = nullptr, const ImageLimits& limits = {});
    bool SavePNG(const std::string& path, std::string* error = nullptr) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_pixels;
};

} // namespace engine::render
