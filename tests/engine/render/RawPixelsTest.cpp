// Raw pictures: what the content build writes comes back pixel for pixel, through a texture too, and a
// damaged file is refused with its name, never read past its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/RawPixels.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/render/sdl/SdlRenderBackend.h"

using namespace engine::render;

namespace
{

// Joins a bare name to the build's test directory. The tests write there under names that differ
// from test to test, so a new test needs a name of its own or it would overwrite a file another
// one is reading.
std::string PathOf(const std::string& name)
{
    return std::string(QUINDLE_TEST_BINARY_DIR) + "/" + name;
}

// Gives each channel its own dependence on x and y, so swapped channels, shifted columns or a
// wrong row stride show up as wrong colours. The casts wrap modulo 256: at x = 7 red is 280 - 256
// = 24. Alpha varies too, so comparing draws needs a blend mode that copies it.
Image Gradient(int w, int h)
{
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.Set(x, y,
                      {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 60),
                       static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>(255 - x * y)});
    return image;
}

// Returns the file's bytes unchanged; binary mode keeps line-end translation from altering pixel
// data. A file that can't be opened gives an empty vector rather than a failure.
std::vector<std::uint8_t> Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file, since without truncation a shorter damaged copy could keep the tail of
// an earlier run. The stream closes on return, so the bytes are flushed before a reader opens the
// path.
void Store(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

TEST(Engine_RawPixels, ComeBackAsWrittenThroughEveryReader)
{
    const Image image = Gradient(5, 3);
    const std::string path = PathOf("raw_gradient.rgba");
    std::string error;
    ASSERT_TRUE(RawPixels::Write(image, path, &error)) << error;
    // The size is exact: the header, then 5 * 3 pixels of 4 bytes, 60 in all, with no row padding
    // or trailer.
    EXPECT_EQ(std::filesystem::file_size(path), RawPixels::HeaderSize + 5 * 3 * 4);

    RawPixels mapped;
    ASSERT_TRUE(mapped.Open(path, &error)) << error;
    EXPECT_EQ(mapped.Width(), 5);
    EXPECT_EQ(mapped.Height(), 3);
    EXPECT_TRUE(std::equal(mapped.Pixels().begin(), mapped.Pixels().end(), image.Pixels().begin(),
                           image.Pixels().end()));

    Image fromFile, fromBytes;
    ASSERT_TRUE(Image::LoadFile(path, fromFile, &error)) << error;
    ASSERT_TRUE(Image::Decode(Bytes(path), "gradient", fromBytes, &error)) << error;
    for (const Image* read : {&fromFile, &fromBytes})
        EXPECT_TRUE(std::equal(read->Pixels().begin(), read->Pixels().end(), image.Pixels().begin(),
                               image.Pixels().end()));

    // The texture made from the mapped file draws the same pixels as one made from the picture.
    auto r = SdlRenderBackend::CreateOffscreen(20, 10, &error);
    ASSERT_TRUE(r) << error;
    const TexturePtr loaded = r->LoadTexture(path, {TextureFilter::Nearest});
    const TexturePtr made = r->CreateTexture(image, {TextureFilter::Nearest});
    ASSERT_TRUE(loaded && made);
    EXPECT_EQ(loaded->Width(), 5);
    r->BeginFrame(engine::Color::black());
    // BlendMode::None copies the source instead of mixing it with the black frame, so differences
    // in alpha count as well. With nearest filtering and a destination of the texture's own size,
    // each texel lands on one pixel.
    r->DrawTexture(*loaded, {0, 0, 5, 3}, engine::Color::white(), BlendMode::None);
    r->DrawTexture(*made, {10, 0, 5, 3}, engine::Color::white(), BlendMode::None);
    r->EndFrame();
    // The second copy was drawn 10 pixels to the right, so column x is compared with column 10 + x
    // of the same row.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(r->ReadPixel(x, y), r->ReadPixel(10 + x, y)) << x << "," << y;
}

TEST(Engine_RawPixels, DamagedFilesAreRefusedWithTheirName)
{
    const std::string good = PathOf("raw_good.rgba");
    ASSERT_TRUE(RawPixels::Write(Gradient(4, 4), good));
    const std::vector<std::uint8_t> bytes = Bytes(good);

    // A 4x4 picture holds 4 * 4 * 4 = 64 bytes of pixels. One byte fewer and one byte more must
    // both be refused, so the length has to match exactly rather than merely suffice.
    std::vector<std::uint8_t> cut = bytes;
    cut.resize(cut.size() - 1);
    std::vector<std::uint8_t> longer = bytes;
    longer.push_back(0);
    std::vector<std::uint8_t> huge = bytes;
    // The width is stored little-endian in bytes 8 to 11, so byte 11 is its highest: the 4 becomes
    // 0x7F000004. Multiplying that by height and pixel size would overflow 32 bits, hence a range
    // check has to answer before any size is worked out from it.
    huge[11] = 0x7f; // a width of two thousand million
    std::vector<std::uint8_t> empty = bytes;
    // Bytes 12 to 15 are the height, so this makes a picture of width 4 and no rows. It must be
    // refused as out of range, not accepted as an empty picture.
    empty[12] = empty[13] = empty[14] = empty[15] = 0;
    // Ten bytes end in the middle of the width field, so the reader has to check that a full
    // header is there before taking sizes from it.
    std::vector<std::uint8_t> header(bytes.begin(), bytes.begin() + 10);

    const struct
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* says;
    } cases[] = {
        {"raw_cut.rgba", cut, "needs 64 bytes"},          {"raw_longer.rgba", longer, "needs 64 bytes"},
        {"raw_huge.rgba", huge, "out of range"},          {"raw_empty.rgba", empty, "out of range"},
        {"raw_header.rgba", header, "not a raw picture"},
    };
    for (const auto& c : cases)
    {
        const std::string path = PathOf(c.name);
        // The damaged copy goes to disk for the two file readers, while Decode below gets the same
        // bytes from memory along with the name to report.
        Store(path, c.bytes);
        RawPixels raw;
        std::string error;
        EXPECT_FALSE(raw.Open(path, &error)) << c.name;
        EXPECT_NE(error.find(c.name), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_TRUE(raw.Pixels().empty());
        // Cleared so that the next checks can't pass on the message left by RawPixels::Open.
        error.clear();
        EXPECT_FALSE(RawPixelsFile::Open(path, &error)) << c.name;
        EXPECT_NE(error.find(c.name), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        Image image;
        EXPECT_FALSE(Image::Decode(c.bytes, c.name, image, &error)) << c.name;
    }
    RawPixels missing;
    std::string error;
    EXPECT_FALSE(missing.Open(PathOf("raw_missing.rgba"), &error));
    EXPECT_NE(error.find("raw_missing.rgba"), std::string::npos) << error;
    error.clear();
    EXPECT_FALSE(RawPixelsFile::Open(PathOf("raw_missing.rgba"), &error));
    EXPECT_NE(error.find("raw_missing.rgba"), std::string::npos) << error;
    auto r = SdlRenderBackend::CreateOffscreen(4, 4, &error);
    ASSERT_TRUE(r);
    // Uses the cut file that the loop above has stored. The backend reports the failure as a null
    // texture, so the test needs no error string here.
    EXPECT_FALSE(r->LoadTexture(PathOf("raw_cut.rgba")));
}

TEST(Engine_RawPixels, APartOfTheFileBecomesATextureOfThatPart)
{
    const Image image = Gradient(6, 5);
    const std::string path = PathOf("raw_parts.rgba");
    std::string error;
    ASSERT_TRUE(RawPixels::Write(image, path, &error)) << error;
    const auto file = RawPixelsFile::Open(path, &error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->Width(), 6);
    EXPECT_EQ(file->Height(), 5);

    // Read straight, a part and the whole width (one run of the file).
    for (const RectInt area : {RectInt{2, 1, 3, 3}, RectInt{0, 3, 6, 2}, RectInt{5, 4, 1, 1}})
    {
        std::vector<std::uint8_t> out(static_cast<std::size_t>(area.width) * area.height * 4);
        ASSERT_TRUE(file->Read(area, out, &error)) << error;
        for (int y = 0; y < area.height; ++y)
            for (int x = 0; x < area.width; ++x)
            {
                const Color32 want = image.At(area.x + x, area.y + y);
                const std::uint8_t* got = out.data() + (static_cast<std::size_t>(y) * area.width + x) * 4;
                EXPECT_EQ((Color32{got[0], got[1], got[2], got[3]}), want) << x << "," << y;
            }
    }
    // Room for exactly one pixel. The area {0, 4, 1, 2} would need 8 bytes, yet its refusal must
    // say "outside", so the area is judged before the buffer's size.
    std::vector<std::uint8_t> four(4);
    // One case for each way out: starting just past the last column, starting at a negative
    // column, running past the last row (4 + 2 = 6 of 5), and having no width at all.
    for (const RectInt outside :
         {RectInt{6, 0, 1, 1}, RectInt{-1, 0, 1, 1}, RectInt{0, 4, 1, 2}, RectInt{0, 0, 0, 1}})
    {
        EXPECT_FALSE(file->Read(outside, four, &error));
        EXPECT_NE(error.find("outside"), std::string::npos) << error;
    }
    // The area itself is valid, but two pixels need 8 bytes and the buffer has 4.
    EXPECT_FALSE(file->Read({0, 0, 2, 1}, four, &error)) << "too small a buffer";

    // Into rows further apart, as a texture's own pixels lie: each row at its place, the bytes between
    // left alone; rows that overlap, or a buffer short of the last row, are refused.
    {
        const RectInt area{1, 1, 3, 2};
        // Each row has 3 * 4 = 12 bytes of pixels and then 8 bytes of gap, which makes a pitch of
        // 20.
        const std::size_t pitch = 3 * 4 + 8;
        // The last row needs no gap after it, so two rows take 20 + 12 = 32 bytes. The 0xAB fill
        // makes a write into the gap visible.
        std::vector<std::uint8_t> out(pitch + 3 * 4, 0xAB);
        ASSERT_TRUE(file->Read(area, out, pitch, &error)) << error;
        for (int y = 0; y < area.height; ++y)
            for (int x = 0; x < area.width; ++x)
            {
                const std::uint8_t* got = out.data() + y * pitch + static_cast<std::size_t>(x) * 4;
                EXPECT_EQ((Color32{got[0], got[1], got[2], got[3]}), image.At(area.x + x, area.y + y));
            }
        for (std::size_t i = 3 * 4; i < pitch; ++i)
            EXPECT_EQ(out[i], 0xAB) << i;
        // 31 bytes, one less than the 32 that the last row's end requires.
        std::vector<std::uint8_t> shortOfARow(pitch + 3 * 4 - 1);
        EXPECT_FALSE(file->Read(area, shortOfARow, pitch, &error));
        // A pitch of 8 is less than the row's 12 bytes, so the second row would overwrite the end
        // of the first.
        EXPECT_FALSE(file->Read(area, out, 3 * 4 - 4, &error)) << "rows that overlap";
    }

    // Through each backend: the SDL one reads the pixels when the texture is first drawn.
    auto r = SdlRenderBackend::CreateOffscreen(10, 10, &error);
    ASSERT_TRUE(r) << error;
    // The area spans columns 1 to 4 and rows 2 to 4, so it touches the picture's bottom edge and
    // is still accepted.
    const TexturePtr part = r->CreateTexture(file, {1, 2, 4, 3}, {TextureFilter::Nearest});
    ASSERT_TRUE(part);
    EXPECT_EQ(part->Width(), 4);
    EXPECT_EQ(part->Height(), 3);
    // Here 3 + 4 = 7 exceeds the width of 6 and 3 + 3 = 6 exceeds the height of 5. A bad area or a
    // null file must give a null texture when it is created, not later at the draw.
    EXPECT_FALSE(r->CreateTexture(file, {3, 3, 4, 3}));
    EXPECT_FALSE(r->CreateTexture(nullptr, {0, 0, 1, 1}));
    const TexturePtr whole = r->CreateTexture(image, {TextureFilter::Nearest});
    r->BeginFrame(engine::Color::black());
    r->DrawTexture(*part, {0, 0, 4, 3}, engine::Color::white(), BlendMode::None);
    r->DrawTexture(*whole, {0, 5, 6, 5}, engine::Color::white(), BlendMode::None);
    r->EndFrame();
    // The whole picture is drawn with its top at row 5 and the part starts at column 1, row 2 of
    // it. The part's pixel (x, y) therefore appears again at (1 + x, 7 + y).
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(r->ReadPixel(x, y), r->ReadPixel(1 + x, 5 + 2 + y)) << x << "," << y;
    NullRenderBackend null;
    const TexturePtr unread = null.CreateTexture(file, {1, 2, 4, 3});
    ASSERT_TRUE(unread);
    EXPECT_EQ(unread->Width(), 4);
}

// A small picture is read from its file at each read, a large one from its map: both give the same rows,
// and a small file that changed or went after it was opened is refused with its name, not read as it was.
TEST(Engine_RawPixels, SmallAndMappedPicturesReadAlike)
{
    struct Case
    {
        int side;
        bool mapped;
    };
    for (const Case c : {Case{6, false}, Case{520, true}})
    {
        // Ties each side to the way of reading it is meant to exercise. Side 520 gives 520 * 520 *
        // 4 = 1,081,600 bytes of pixels; if the threshold were moved past that, this fails instead
        // of letting both cases quietly take the same path.
        ASSERT_EQ(RawPixels::HeaderSize + std::size_t(c.side) * c.side * 4 >=
                      RawPixelsFile::kSmallestMappedFile,
                  c.mapped);
        const Image image = Gradient(c.side, c.side);
        const std::string path = PathOf("raw_read_" + std::to_string(c.side) + ".rgba");
        std::string error;
        ASSERT_TRUE(RawPixels::Write(image, path, &error)) << error;
        const auto file = RawPixelsFile::Open(path, &error);
        ASSERT_TRUE(file) << error;
        const int s = c.side;
        struct Read
        {
            RectInt area;
            std::size_t pitch;
        };
        // In order: the whole picture, full rows from the middle, rows narrower than the picture,
        // full rows with 8 bytes between them, and a narrow area at the full picture's pitch. With
        // s = 6 the last has 12 bytes of pixels in each 24-byte row.
        for (const Read read :
             {Read{{0, 0, s, s}, std::size_t(s) * 4}, Read{{0, 2, s, s - 3}, std::size_t(s) * 4},
              Read{{1, 1, s - 2, 3}, std::size_t(s - 2) * 4}, Read{{0, 1, s, 2}, std::size_t(s) * 4 + 8},
              Read{{2, 0, 3, 4}, std::size_t(s) * 4}})
        {
            const std::size_t rowBytes = std::size_t(read.area.width) * 4;
            // Sized to end with the last row's pixels, so a reader that treats the last row as a
            // full pitch would run past the buffer.
            std::vector<std::uint8_t> out(read.pitch * (read.area.height - 1) + rowBytes, 0xAB);
            ASSERT_TRUE(file->Read(read.area, out, read.pitch, &error)) << error;
            for (int y = 0; y < read.area.height; ++y)
            {
                for (int x = 0; x < read.area.width; ++x)
                {
                    const std::uint8_t* got = out.data() + y * read.pitch + std::size_t(x) * 4;
                    ASSERT_EQ((Color32{got[0], got[1], got[2], got[3]}),
                              image.At(read.area.x + x, read.area.y + y))
                        << s << ": " << x << "," << y;
                }
                // The bytes between rows stay as they were.
                for (std::size_t i = rowBytes; y + 1 < read.area.height && i < read.pitch; ++i)
                {
                    ASSERT_EQ(out[y * read.pitch + i], 0xAB) << s << ": row " << y;
                }
            }
        }
        // The steps below alter the file while it is still open. That is kept to the small
        // picture, because touching pages of a mapped file that has been shortened can end the
        // process instead of returning an error.
        if (c.mapped) continue;
        std::vector<std::uint8_t> whole(std::size_t(s) * s * 4);
        // Ten bytes can't hold the picture that was opened, so the size learnt at opening no
        // longer fits the file and the read must fail.
        Store(path, std::vector<std::uint8_t>(10, 1));
        EXPECT_FALSE(file->Read({0, 0, s, s}, whole, &error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
        std::filesystem::remove(path);
        // The previous message already contains the path, so it must go before the removed file's
        // own message is checked.
        error.clear();
        EXPECT_FALSE(file->Read({0, 0, s, s}, whole, &error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

namespace
{

// A picture stored by its parts, and the whole one it stands for: clear where no part lies.
struct PartsFixture
{
    // 700 rows leave room for a part far taller than the others, and the 40 columns leave clear
    // space between parts, so areas that cross from one to another can be tried.
    Image image = Gradient(40, 700);
    // The order matters: the tests pick parts by index, and the damaged files rely on "top_left"
    // being first in the list and "bottom_right" being last in the pixel data. The areas do not
    // overlap.
    std::vector<RawPixels::Part> parts = {
        {"top_left", {0, 0, 7, 5}},
        {"middle", {9, 3, 12, 6}},
        {"tall", {22, 10, 4, 600}},         // more rows than one call reads
        {"bottom_right", {31, 690, 9, 10}}, // the picture's corner, and the file's last pixels
    };
    // Builds the expected result independently of the file code, by copying just the parts' areas
    // into a new image. Pixels of the source that no part covers are lost, as they are in the
    // stored file.
    Image Whole() const
    {
        Image whole(image.Width(), image.Height());
        for (const RawPixels::Part& part : parts)
            for (int y = 0; y < part.area.height; ++y)
                for (int x = 0; x < part.area.width; ++x)
                    whole.Set(part.area.x + x, part.area.y + y, image.At(part.area.x + x, part.area.y + y));
        return whole;
    }
};

} // namespace

// Each part comes back as one read of its rows, at any pitch; a piece of a part, an area across parts and the
// whole picture read as the whole picture has them, through every reader.
TEST(Engine_RawPixels, APictureStoredByPartsReadsAsTheWholeOne)
{
    const PartsFixture f;
    const Image whole = f.Whole();
    const std::string path = PathOf("raw_by_parts.rgba");
    std::string error;
    ASSERT_TRUE(RawPixels::WriteParts(f.image, f.parts, path, &error)) << error;
    // The parts add up to 140 + 288 + 9600 + 360 = 10,388 bytes, against 112,000 for all 40 * 700
    // pixels. The 200 bytes allowed on top cover the header, the list with its names, and any
    // alignment.
    std::size_t pixels = 0;
    for (const RawPixels::Part& part : f.parts)
        pixels += std::size_t(part.area.width) * part.area.height * 4;
    EXPECT_LT(std::filesystem::file_size(path), pixels + 200) << "only the parts' pixels are stored";
    const auto file = RawPixelsFile::Open(path, &error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->Width(), 40);
    EXPECT_EQ(file->Height(), 700);

    struct Read
    {
        RectInt area;
        std::size_t extra; // bytes between rows beyond the area's own
        // True when a single part contains the entire area. {23, 500, 2, 110} ends on row 609, the
        // last of "tall", and counts; {5, 2, 10, 4} crosses from "top_left" over a clear gap into
        // "middle" and does not, though it must still read correctly.
        bool holdsWhole;
    };
    const Read reads[] = {
        {f.parts[0].area, 0, true},    {f.parts[1].area, 8, true}, {f.parts[2].area, 0, true},
        {f.parts[2].area, 12, true},   {f.parts[3].area, 4, true}, {{10, 4, 5, 3}, 0, true},
        {{23, 500, 2, 110}, 8, true},  {{5, 2, 10, 4}, 0, false},  {{0, 0, 40, 700}, 0, false},
        {{30, 680, 10, 20}, 4, false},
    };
    for (const Read& read : reads)
    {
        SCOPED_TRACE(std::to_string(read.area.x) + "," + std::to_string(read.area.y) + " " +
                     std::to_string(read.area.width) + "x" + std::to_string(read.area.height));
        EXPECT_EQ(file->HoldsWhole(read.area), read.holdsWhole);
        const std::size_t rowBytes = std::size_t(read.area.width) * 4, pitch = rowBytes + read.extra;
        std::vector<std::uint8_t> out(pitch * (read.area.height - 1) + rowBytes, 0xAB);
        ASSERT_TRUE(file->Read(read.area, out, pitch, &error)) << error;
        for (int y = 0; y < read.area.height; ++y)
        {
            for (int x = 0; x < read.area.width; ++x)
            {
                const std::uint8_t* got = out.data() + y * pitch + std::size_t(x) * 4;
                ASSERT_EQ((Color32{got[0], got[1], got[2], got[3]}),
                          whole.At(read.area.x + x, read.area.y + y))
                    << x << "," << y;
            }
            for (std::size_t i = rowBytes; y + 1 < read.area.height && i < pitch; ++i)
                ASSERT_EQ(out[y * pitch + i], 0xAB) << "between rows " << y;
        }
    }
    // Columns 39 and 40 are asked for and the last one is 39. The answer is a plain false, with no
    // error to collect.
    EXPECT_FALSE(file->HoldsWhole({39, 699, 2, 1})) << "outside the picture";

    // These readers give no access by part, so each has to lay the parts out into the full 40x700
    // picture and clear the rest.
    RawPixels raw;
    Image fromFile, fromBytes;
    ASSERT_TRUE(raw.Open(path, &error)) << error;
    ASSERT_TRUE(Image::LoadFile(path, fromFile, &error)) << error;
    ASSERT_TRUE(Image::Decode(Bytes(path), "parts", fromBytes, &error)) << error;
    EXPECT_EQ(raw.Width(), 40);
    EXPECT_TRUE(std::ranges::equal(raw.Pixels(), whole.Pixels()));
    EXPECT_TRUE(std::ranges::equal(fromFile.Pixels(), whole.Pixels()));
    EXPECT_TRUE(std::ranges::equal(fromBytes.Pixels(), whole.Pixels()));

    // A part's texture draws what the whole picture's texture draws there.
    auto r = SdlRenderBackend::CreateOffscreen(30, 20, &error);
    ASSERT_TRUE(r) << error;
    const TexturePtr part = r->CreateTexture(file, f.parts[1].area, {TextureFilter::Nearest});
    const TexturePtr loaded = r->LoadTexture(path, {TextureFilter::Nearest});
    ASSERT_TRUE(part && loaded);
    r->BeginFrame(engine::Color::black());
    r->DrawTexture(*part, {0, 0, 12, 6}, engine::Color::white(), BlendMode::None);
    // Cuts the area of "middle" out of the full texture and draws it 10 rows lower at the same
    // size, so row y of the part's own texture matches row 10 + y.
    r->DrawTexturedQuad(*loaded, {9, 3, 12, 6}, Quad::FromRect({0, 10, 12, 6}), engine::Color::white(),
                        BlendMode::None);
    r->EndFrame();
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(r->ReadPixel(x, y), r->ReadPixel(x, 10 + y)) << x << "," << y;

    // The writer keeps to the picture.
    const RawPixels::Part outside[] = {{"past_the_edge", {35, 0, 6, 1}}};
    EXPECT_FALSE(RawPixels::WriteParts(f.image, outside, PathOf("raw_parts_outside.rgba"), &error));
    EXPECT_NE(error.find("past_the_edge"), std::string::npos) << error;
}

// Each part's rows are mapped where they lie in the file, on a pixel's alignment: read in place, they read as
// the part; a part whose pixels start off that alignment (a file written otherwise) is still read, only not
// in place.
TEST(Engine_RawPixels, APartsRowsAreMappedInPlaceOnlyOnAPixelsAlignment)
{
    const PartsFixture f;
    const std::string path = PathOf("raw_parts_mapped.rgba");
    ASSERT_TRUE(RawPixels::WriteParts(f.image, f.parts, path));
    std::string error;
    const auto file = RawPixelsFile::Open(path, &error);
    ASSERT_TRUE(file) << error;
    for (const RawPixels::Part& part : f.parts)
    {
        SCOPED_TRACE(part.name);
        std::size_t pitch = 0;
        const std::uint8_t* rows = file->MappedRows(part.area, pitch);
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(rows) % 4, 0u);
        // The pitch comes back through the reference and equals the part's own row size: a part's
        // rows lie back to back in the file. The comparison below relies on this, using the pitch
        // both as the step and as the number of bytes to compare.
        EXPECT_EQ(pitch, static_cast<std::size_t>(part.area.width) * 4);
        for (int y = 0; y < part.area.height; ++y)
            ASSERT_EQ(std::memcmp(
                          rows + static_cast<std::size_t>(y) * pitch,
                          f.image.Pixels().data() +
                              (static_cast<std::size_t>(part.area.y + y) * f.image.Width() + part.area.x) * 4,
                          pitch),
                      0)
                << "row " << y;
    }
    std::size_t pitch = 0;
    EXPECT_EQ(file->MappedRows({0, 0, 40, 700}, pitch), nullptr) << "across parts: no one part's rows";

    // The first part's pixels moved on by a byte (into the next part's, still inside the file).
    std::vector<std::uint8_t> bytes = Bytes(path);
    // Within a part's entry the pixel offset begins 16 bytes in, after four 32-bit fields, with
    // its low byte first. Aligned offsets are multiples of 4, so that byte is at most 252 and
    // adding one to it causes no carry.
    constexpr std::size_t offsetAt = RawPixels::PartsHeaderSize + 16;
    ++bytes[offsetAt];
    const std::string shifted = PathOf("raw_parts_unaligned.rgba");
    Store(shifted, bytes);
    const auto off = RawPixelsFile::Open(shifted, &error);
    ASSERT_TRUE(off) << error;
    EXPECT_EQ(off->MappedRows(f.parts[0].area, pitch), nullptr);
    // Alignment is decided part by part: the second part's offset was not touched, so its rows can
    // still be used in place.
    EXPECT_NE(off->MappedRows(f.parts[1].area, pitch), nullptr);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(f.parts[0].area.width) * f.parts[0].area.height *
                                  4);
    // Only success is checked. The offset now points one byte further on, so what is read is no
    // longer the part's original pixels.
    EXPECT_TRUE(off->Read(f.parts[0].area, out, &error)) << error;
}

// A file stored by parts is checked before any of it is trusted: each fault is told with the file's name and,
// where one part is at fault, that sprite's name; no reader takes it.
TEST(Engine_RawPixels, DamagedPartsAreRefusedNamingFileAndSprite)
{
    const PartsFixture f;
    const std::string good = PathOf("raw_parts_good.rgba");
    ASSERT_TRUE(RawPixels::WriteParts(f.image, f.parts, good));
    const std::vector<std::uint8_t> bytes = Bytes(good);
    // The list starts after the header; the first part's fields, then its name "top_left".
    constexpr std::size_t first = RawPixels::PartsHeaderSize;
    // Writes v in little-endian order at the given position. The vector is taken by value, so each
    // case damages a fresh copy and the good bytes stay intact for the next one.
    const auto set32 = [](std::vector<std::uint8_t> b, std::size_t at, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
        return b;
    };
    const auto cut = [&](std::size_t size)
    { return std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + size); };
    std::vector<std::uint8_t> longer = bytes;
    longer.push_back(0);

    // Entry fields lie at first + 0 for x, + 8 width, + 12 height, + 16 and + 20 for the low and
    // high halves of the offset, and + 24 for the name's length; the file's width is at 8 and the
    // part count at 16. A 1 in the high half moves the pixels 4 GiB on. Halving the file lands
    // within the 9600 bytes of "tall", so that part is named first although "bottom_right" is
    // missing too.
    const struct
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* sprite; // nullptr: no one part is at fault
        // A fragment of the expected message, which shows that the intended check refused the file
        // and not some other one. A count of 5 fails at the fifth entry, while a count of 1 << 30
        // must be turned down as a whole.
        const char* says;
    } cases[] = {
        {"raw_parts_cut.rgba", cut(bytes.size() - 1), "bottom_right", "past the file's end"},
        {"raw_parts_halved.rgba", cut(bytes.size() / 2), "tall", "past the file's end"},
        {"raw_parts_longer.rgba", longer, nullptr, "1 bytes after"},
        {"raw_parts_header.rgba", cut(20), nullptr, "cut short"},
        {"raw_parts_list.rgba", cut(first + 30), nullptr, "does not fit"},
        {"raw_parts_offset_low.rgba", set32(bytes, first + 16, 30), "top_left", "inside the list"},
        {"raw_parts_offset_high.rgba", set32(bytes, first + 20, 1), "top_left", "past the file's end"},
        {"raw_parts_wide.rgba", set32(bytes, first + 8, 41), "top_left", "outside the picture"},
        {"raw_parts_far.rgba", set32(bytes, first, 0xFFFFFFF0u), "top_left", "outside the picture"},
        {"raw_parts_flat.rgba", set32(bytes, first + 12, 0), "top_left", "outside the picture"},
        {"raw_parts_tall.rgba", set32(bytes, first + 12, 4000), "top_left", "outside the picture"},
        {"raw_parts_name.rgba", set32(bytes, first + 24, 1u << 30), nullptr, "cut short at part 1"},
        {"raw_parts_count.rgba", set32(bytes, 16, 5), nullptr, "cut short at part 5"},
        {"raw_parts_many.rgba", set32(bytes, 16, 1u << 30), nullptr, "does not fit"},
        {"raw_parts_size.rgba", set32(bytes, 8, 0), nullptr, "out of range"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf(c.name);
        Store(path, c.bytes);
        std::string error;
        EXPECT_FALSE(RawPixelsFile::Open(path, &error));
        for (const std::string& told : {std::string(c.name), std::string(c.says)})
            EXPECT_NE(error.find(told), std::string::npos) << error;
        if (c.sprite)
        {
            EXPECT_NE(error.find("sprite '" + std::string(c.sprite) + "'"), std::string::npos) << error;
        }
        RawPixels raw;
        // A separate string, so the message checked is the one from RawPixels::Open and not what
        // RawPixelsFile::Open left behind.
        std::string whole;
        EXPECT_FALSE(raw.Open(path, &whole));
        EXPECT_NE(whole.find(c.says), std::string::npos) << whole;
        EXPECT_TRUE(raw.Pixels().empty());
        Image image;
        EXPECT_FALSE(Image::Decode(c.bytes, c.name, image, &error));
    }
}
