// Pictures from outside: the header is read and checked against the limits for downloads, then the bytes
// are decoded; a decoded picture must have the size its header claimed.
#include <cstdlib>

#include "engine/render/Image.h"
#include "fuzz/FuzzText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Quiet();
    const std::span<const std::uint8_t> bytes(data, size);
    const engine::render::ImageLimits limits = engine::render::ImageLimits::Remote();
    engine::render::ImageHeader header;
    const bool accepted = engine::render::Image::ReadHeader(bytes, "fuzz", header) &&
                          engine::render::Image::CheckLimits(header, limits, "fuzz");
    engine::render::Image image;
    std::string error;
    const bool decoded = engine::render::Image::Decode(bytes, "fuzz", image, &error, limits);
    // Decoding never gets past a header the check refused, and never makes another size than it claimed.
    if (decoded && (!accepted || image.Width() != header.width || image.Height() != header.height))
        std::abort();
    if (decoded && image.Pixels().size() != static_cast<std::size_t>(image.Width()) * image.Height() * 4)
        std::abort();
    return 0;
}
