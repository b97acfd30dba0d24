// Pictures are refused on the size their header claims, before a pixel is decoded: forged PNG and JPEG
// headers, a JPEG of too many scans, headers cut short, formats the engine does not read.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/formats/ScratchDir.h"
#include "engine/render/Image.h"

using namespace engine::render;

namespace
{

// Yields an empty vector when the file can't be opened, since the iterator over a failed stream is
// at its end straight away.
std::vector<std::uint8_t> Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes come from the engine's own PNG writer by way of a scratch file, so the forged variants
// start out as a real picture.
std::vector<std::uint8_t> SmallPng(int w, int h)
{
    test::ScratchDir dir;
    const auto path = dir.Path() / "small.png";
    EXPECT_TRUE(Image(w, h, {1, 2, 3, 255}).SavePNG(path.string()));
    return Read(path);
}

std::vector<std::uint8_t> SmallJpeg(int w, int h)
{
    test::ScratchDir dir;
    const auto path = dir.Path() / "small.jpg";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
    // IMG_SaveJPG returns 0 on success. The check doesn't stop the helper, so the surface is still
    // freed after a failure.
    EXPECT_EQ(IMG_SaveJPG(s, path.string().c_str(), 90), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    return Read(path);
}

// Overwrites two bytes in place, high byte first, and never grows the vector, so at + 1 must lie
// inside it. 16763 is 0x417B and is stored as 41 7B.
void PutBe16(std::vector<std::uint8_t>& b, std::size_t at, int v)
{
    b[at] = static_cast<std::uint8_t>(v >> 8);
    b[at + 1] = static_cast<std::uint8_t>(v);
}

void PutBe32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    // The shift runs 24, 16, 8, 0, so 20000 (0x4E20) becomes 00 00 4E 20.
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// The PNG with its IHDR saying another size (its CRC no longer matches: the size is read before it is).
std::vector<std::uint8_t> PngClaiming(std::uint32_t w, std::uint32_t h)
{
    std::vector<std::uint8_t> b = SmallPng(4, 4);
    // The 8-byte signature, the chunk's length and its type take 16 bytes; the width follows at 16
    // and the height at 20.
    PutBe32(b, 16, w);
    PutBe32(b, 20, h);
    return b;
}

// Returns the offset of the FF of the baseline frame marker, starting past the two-byte
// start-of-image marker. If there is none the test is marked as failed, but the caller carries on
// with 0.
std::size_t FindSof(const std::vector<std::uint8_t>& b)
{
    for (std::size_t i = 2; i + 1 < b.size(); ++i)
        if (b[i] == 0xff && b[i + 1] == 0xc0) return i;
    ADD_FAILURE() << "no baseline frame header";
    return 0;
}

// A real JPEG whose frame header claims another size: the decoder would make the whole claimed picture.
std::vector<std::uint8_t> JpegClaiming(int w, int h)
{
    std::vector<std::uint8_t> b = SmallJpeg(16, 16);
    const std::size_t sof = FindSof(b);
    // Marker (2), segment length (2) and sample precision (1) come first, and JPEG stores the
    // height before the width.
    PutBe16(b, sof + 5, h);
    PutBe16(b, sof + 7, w);
    return b;
}

// A JPEG whose one scan is repeated: every repeat is a further pass over the picture.
std::vector<std::uint8_t> JpegOfScans(int scans)
{
    std::vector<std::uint8_t> b = SmallJpeg(16, 16);
    std::size_t sos = 0;
    for (std::size_t i = 2; i + 1 < b.size(); ++i)
        if (b[i] == 0xff && b[i + 1] == 0xda)
        {
            sos = i;
            break;
        }
    // Runs from the scan marker to just before the two-byte end-of-image marker. Left in, that
    // marker would end the picture after the first copy.
    const std::vector<std::uint8_t> scan(b.begin() + static_cast<std::ptrdiff_t>(sos), b.end() - 2);
    // The tables and the frame header are kept once and serve all the copies of the scan.
    std::vector<std::uint8_t> out(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(sos));
    for (int i = 0; i < scans; ++i)
        out.insert(out.end(), scan.begin(), scan.end());
    out.push_back(0xff);
    out.push_back(0xd9);
    return out;
}

} // namespace

TEST(Engine_ImageLimits, PicturesAreRefusedOnTheSizeTheirHeaderClaims)
{
    std::vector<std::uint8_t> cutJpeg = SmallJpeg(8, 8);
    // Keeps the marker and one byte of the segment length, so the size is cut off.
    cutJpeg.resize(FindSof(cutJpeg) + 3);
    std::vector<std::uint8_t> cutPng = SmallPng(4, 4);
    // Bytes 16 to 19 hold the width, so the picture ends just before its height.
    cutPng.resize(20);
    const std::vector<std::uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
    const struct
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        ImageLimits limits;
        // A piece of the expected error. The claim of 0x80000000 is one more than an int can hold,
        // and is expected to be reported as 2147483647.
        const char* says;
    } cases[] = {
        {"png_20000.png", PngClaiming(20000, 20000), {}, "claims 20000x20000"},
        {"png_wide.png", PngClaiming(0x80000000u, 1), {}, "claims 2147483647x1"},
        {"jpeg_bomb.jpg", JpegClaiming(16763, 25855), {}, "claims 16763x25855"},
        {"remote_5000.png", PngClaiming(5000, 5000), ImageLimits::Remote(), "claims 5000x5000"},
        {"remote_jpeg.jpg", JpegClaiming(4097, 16), ImageLimits::Remote(), "claims 4097x16"},
        {"no_size.jpg", JpegClaiming(0, 16), {}, "no size"},
        {"scans.jpg", JpegOfScans(Image::MaxJpegScans + 1), {}, "scans"},
        {"cut.jpg", cutJpeg, {}, "frame header"},
        {"cut.png", cutPng, {}, "cut short"},
        {"a.gif", gif, {}, "not a PNG, a JPEG or a raw picture"},
    };
    for (const auto& c : cases)
    {
        // Fresh for each case, so the last check shows that the refused picture left nothing in
        // it.
        Image image;
        std::string error;
        EXPECT_FALSE(Image::Decode(c.bytes, c.name, image, &error, c.limits)) << c.name;
        EXPECT_NE(error.find(c.name), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(image.Empty()) << c.name;
    }
}

TEST(Engine_ImageLimits, TheLimitsHoldToTheLastPixel)
{
    const ImageLimits remote = ImageLimits::Remote();
    const struct
    {
        // 4097x1 has few pixels and is still refused, so the remote limit holds for each side by
        // itself. Zero and negative sides are refused too.
        int w, h;
        bool ok;
    } cases[] = {
        {4096, 4096, true},  {4097, 1, false}, {1, 4097, false},
        {4096, 4097, false}, {0, 5, false},    {5, -1, false},
    };
    for (const auto& c : cases)
    {
        ImageHeader header;
        header.width = c.w;
        header.height = c.h;
        EXPECT_EQ(Image::CheckLimits(header, remote, "x"), c.ok) << c.w << "x" << c.h;
    }
    // The game's own atlases are tall: the default allows a long side within its count of pixels.
    ImageHeader atlas;
    atlas.width = 1024;
    atlas.height = 10224;
    EXPECT_TRUE(Image::CheckLimits(atlas, {}, "atlas"));
    // The atlas has 10,469,376 pixels, fewer than the 4096x4096 accepted above, so it is its
    // height of 10224 that the remote limits refuse.
    EXPECT_FALSE(Image::CheckLimits(atlas, remote, "atlas"));
}

TEST(Engine_ImageLimits, PicturesWithinTheLimitsDecodeAndFilesAreCheckedTheSameWay)
{
    const struct
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        ImageFormat format;
    } cases[] = {
        {"ok.png", SmallPng(6, 3), ImageFormat::Png},
        {"ok.jpg", SmallJpeg(16, 8), ImageFormat::Jpeg},
    };
    for (const auto& c : cases)
    {
        ImageHeader header;
        std::string error;
        // The later checks compare against this header, so a failure here ends the test.
        ASSERT_TRUE(Image::ReadHeader(c.bytes, c.name, header, &error)) << error;
        EXPECT_EQ(header.format, c.format) << c.name;
        Image image;
        ASSERT_TRUE(Image::Decode(c.bytes, c.name, image, &error, ImageLimits::Remote())) << error;
        EXPECT_EQ(image.Width(), header.width) << c.name;
        EXPECT_EQ(image.Height(), header.height) << c.name;
    }
    // Scans are counted over the entropy-coded data, whatever bytes it holds.
    ImageHeader scans;
    ASSERT_TRUE(Image::ReadHeader(JpegOfScans(3), "scans.jpg", scans));
    EXPECT_EQ(scans.scans, 3);
    test::ScratchDir dir;
    const auto path = dir.Path() / "bomb.png";
    const std::vector<std::uint8_t> bomb = PngClaiming(20000, 20000);
    // The temporary stream is closed at the end of this statement, so the bytes are on file before
    // LoadFile opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bomb.data()), bomb.size());
    Image image;
    std::string error;
    EXPECT_FALSE(Image::LoadFile(path.string(), image, &error));
    EXPECT_NE(error.find("claims 20000x20000"), std::string::npos) << error;
}
