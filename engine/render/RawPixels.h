// Pictures stored as their RGBA rows, ready to hand to a texture: the built-in atlases ship this way so
// that a start maps the file and copies it once, where a PNG would be inflated row by row first.
// The file is a 16-byte header ("QPIXRGBA", then width and height as little-endian 32-bit numbers)
// followed by width * height * 4 bytes, rows top to bottom.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"

namespace engine::render
{

class RawPixels
{
public:
    static constexpr std::size_t HeaderSize = 16;

    RawPixels() = default;
    ~RawPixels();
    RawPixels(const RawPixels&) = delete;
    RawPixels& operator=(const RawPixels&) = delete;

    // True when the bytes start like a raw picture (whether or not the rest is whole).
    static bool IsRaw(std::span<const std::uint8_t> bytes);
    // The same for the first bytes of a file; false when it cannot be read.
    static bool IsRawFile(const std::string& path);
    // Maps the file read-only. False with error naming the file when it cannot be read, is not a raw
    // picture, or its size disagrees with its header.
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

// A raw picture left in its (mapped) file and read a rectangle at a time: the textures of a big atlas's
// sprites each copy their own rows when first drawn, and the file's pages are let go of after each read.
class RawPixelsFile
{
public:
    ~RawPixelsFile();
    RawPixelsFile(const RawPixelsFile&) = delete;
    RawPixelsFile& operator=(const RawPixelsFile&) = delete;

    // nullptr with error naming the file when it cannot be read, is not a raw picture, or its size
    // disagrees with its header.
    static std::shared_ptr<const RawPixelsFile> Open(const std::string& path, std::string* error = nullptr);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::string& Path() const { return m_path; }
    // True when area lies inside the picture and is not empty.
    bool Contains(const RectInt& area) const;
    // area's rows into out (area.width * area.height * 4 bytes); false with error when area is outside the
    // picture, out's size is wrong, or the file cannot be read any more.
    bool Read(const RectInt& area, std::span<std::uint8_t> out, std::string* error = nullptr) const;
    // The same into rows `pitch` bytes apart (a texture's own pixels): out holds area.height rows of at
    // least area.width * 4 bytes.
    bool Read(const RectInt& area, std::span<std::uint8_t> out, std::size_t pitch,
              std::string* error = nullptr) const;

    // Pictures smaller than this are not mapped: each read opens the file and reads its rows.
    static constexpr std::size_t kSmallestMappedFile = std::size_t{1} << 20;

private:
    RawPixelsFile() = default;
    bool ReadUnmapped(const RectInt& area, std::span<std::uint8_t> out, std::size_t pitch,
                      std::string* error) const;

    int m_fd = -1;
    // Null for a small picture, read from its file at each read.
    void* m_map = nullptr;
    std::size_t m_size = 0;
    int m_width = 0;
    int m_height = 0;
    std::string m_path;
};

} // namespace engine::render
