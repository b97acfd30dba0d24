// Pictures stored as their RGBA rows, ready to hand to a texture: the built-in atlases ship this way so
// that a start maps the file and copies it once, where a PNG would be inflated row by row first.
// The file is a 16-byte header ("QPIXRGBA", then width and height as little-endian 32-bit numbers)
// followed by width * height * 4 bytes, rows top to bottom.
// An atlas is stored by its sprites instead ("QPIXSPRT", width, height, then the number of parts and the
// bytes of their list, all little-endian 32-bit): each part's name, rectangle (x, y, width, height as
// 32-bit numbers) and the 64-bit place of its pixels, then each part's rows one after the other, so that a
// sprite's texture is one read of the file. Pixels in no part read clear.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"

namespace engine::render
{

class RawPixels
{
public:
    static constexpr std::size_t HeaderSize = 16;
    // Before the list of an atlas stored by its sprites: the number of parts and the list's bytes.
    static constexpr std::size_t PartsHeaderSize = 24;
    // A named rectangle of a picture stored in one piece.
    struct Part
    {
        std::string name;
        RectInt area;
    };

    RawPixels() = default;
    ~RawPixels();
    RawPixels(const RawPixels&) = delete;
    RawPixels& operator=(const RawPixels&) = delete;

    // True when the bytes start like a raw picture, whole or by parts (whether or not the rest is whole).
    static bool IsRaw(std::span<const std::uint8_t> bytes);
    // The same for the first bytes of a file; false when it cannot be read.
    static bool IsRawFile(const std::string& path);
    // Maps the file read-only (a picture stored by parts is read and put together, clear between its parts).
    // False with error naming the file when it cannot be read, is not a raw picture, or its size disagrees
    // with its header (or a part's with the file).
    bool Open(const std::string& path, std::string* error = nullptr);
    // The same checks over bytes already in memory; they are copied.
    bool Assign(std::span<const std::uint8_t> bytes, const std::string& name, std::string* error = nullptr);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // width * height * 4 bytes, valid while this lives.
    std::span<const std::uint8_t> Pixels() const { return m_pixels; }
    bool ToImage(Image& out, std::string* error = nullptr) const;

    // Writes beside path and renames, so that a failed write never leaves half a picture behind.
    static bool Write(const Image& image, const std::string& path, std::string* error = nullptr);
    // The same, storing only the parts' pixels, each part's rows together, in the order given; false when a
    // part is empty or not inside the image.
    static bool WriteParts(const Image& image, std::span<const Part> parts, const std::string& path,
                           std::string* error = nullptr);

    // The area of an atlas whose pixels make a sprite's texture: its rect (pixels from the top left) and
    // kSpriteMargin of the atlas's own pixels on every side, inside the picture, so that filtering at the
    // sprite's edges reads what it reads in the whole atlas. The atlas tool stores each sprite as this part.
    static constexpr int kSpriteMargin = 2;
    static RectInt SpriteArea(float x, float y, float width, float height, int pictureWidth,
                              int pictureHeight);

private:
    bool Check(std::span<const std::uint8_t> bytes, const std::string& name, std::string* error);
    void Close();

    void* m_map = nullptr;
    std::size_t m_mapSize = 0;
    // The bytes read or assigned, when not mapped: left unset until they are written.
    std::unique_ptr<std::uint8_t[]> m_copy;
    std::size_t m_copySize = 0;
    std::span<const std::uint8_t> m_pixels;
    int m_width = 0;
    int m_height = 0;
};

// A raw picture left in its file and read a rectangle at a time: the textures of a big atlas's sprites each
// copy their own rows when first drawn. A whole picture is mapped and its pages are let go of after each
// read; one stored by parts is read with one call per part read, straight from the system's cache.
class RawPixelsFile
{
public:
    ~RawPixelsFile();
    RawPixelsFile(const RawPixelsFile&) = delete;
    RawPixelsFile& operator=(const RawPixelsFile&) = delete;

    // nullptr with error naming the file when it cannot be read, is not a raw picture, or its size
    // disagrees with its header; for one stored by parts, naming the part whose place or size does not fit
    // the picture or the file.
    static std::shared_ptr<const RawPixelsFile> Open(const std::string& path, std::string* error = nullptr);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::string& Path() const { return m_path; }
    // True when area lies inside the picture and is not empty.
    bool Contains(const RectInt& area) const;
    // True when area's pixels are stored in one piece: inside a whole picture, or inside one part of one
    // stored by parts (anything else of it reads clear where no part lies).
    bool HoldsWhole(const RectInt& area) const;
    // area's rows into out (area.width * area.height * 4 bytes); false with error when area is outside the
    // picture, out's size is wrong, or the file cannot be read any more.
    bool Read(const RectInt& area, std::span<std::uint8_t> out, std::string* error = nullptr) const;
    // The same into rows `pitch` bytes apart (a texture's own pixels): out holds area.height rows of at
    // least area.width * 4 bytes.
    bool Read(const RectInt& area, std::span<std::uint8_t> out, std::size_t pitch,
              std::string* error = nullptr) const;

    // Where area's rows lie in the file as mapped, `pitch` bytes apart, when area lies inside one part of a
    // picture stored by parts or inside a mapped whole picture; null otherwise. The rows stay readable for as
    // long as the file is held, and read what the file holds.
    const std::uint8_t* MappedRows(const RectInt& area, std::size_t& pitch) const;
    // The pages of area's mapped rows are let go of: the file stays in the system's cache, and a read of the
    // rows brings them back.
    void LetGoOfMappedRows(const RectInt& area) const;

    // Pictures smaller than this are not mapped: each read opens the file and reads its rows.
    static constexpr std::size_t kSmallestMappedFile = std::size_t{1} << 20;

private:
    RawPixelsFile() = default;
    // The pages of the map at base holding the bytes [first, first + bytes) go back to the system; the file
    // stays in its cache.
    void LetGoOfPages(const std::uint8_t* base, std::size_t first, std::size_t bytes) const;
    bool ReadUnmapped(const RectInt& area, std::span<std::uint8_t> out, std::size_t pitch,
                      std::string* error) const;
    struct StoredPart
    {
        RectInt area;
        std::uint64_t offset = 0;
    };
    bool ReadParts(const RectInt& area, std::span<std::uint8_t> out, std::size_t pitch,
                   std::string* error) const;
    bool ReadFromPart(const StoredPart& part, const RectInt& area, std::uint8_t* out, std::size_t pitch,
                      std::string* error) const;
    const StoredPart* PartHolding(const RectInt& area) const;

    // Open for a picture stored by parts (read at each read), else only while opening.
    int m_fd = -1;
    bool m_byParts = false;
    std::vector<StoredPart> m_parts;
    // Part by its exact area: a sprite's texture asks for its own part.
    std::unordered_map<std::uint64_t, std::uint32_t> m_partByArea;
    // Null for a small picture, read from its file at each read.
    void* m_map = nullptr;
    // A picture stored by parts mapped whole, for rows read in place; null when it could not be mapped.
    void* m_partsMap = nullptr;
    std::size_t m_size = 0;
    int m_width = 0;
    int m_height = 0;
    std::string m_path;
};

} // namespace engine::render
