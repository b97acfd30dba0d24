// Least-recently-used store of rendered text lines, bounded by count and by pixel bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine::render
{

class TextTextureCache
{
public:
    TextTextureCache(std::size_t maxEntries = 1024, std::size_t maxBytes = 64u << 20);

    // The texture of this line in this font, or nullptr; a hit makes the entry the most recent.
    // `rowsAbove` gets the rows the picture reaches above the line's top, `columnsLeft` the columns left of
    // the pen's start (marks and letters that overhang).
    TexturePtr Find(std::uint32_t fontId, std::string_view text, int* rowsAbove = nullptr,
                    int* columnsLeft = nullptr);
    // Adds (or replaces) the entry, then drops the least recently used ones past either bound.
    void Insert(std::uint32_t fontId, std::string_view text, TexturePtr texture, int rowsAbove = 0,
                int columnsLeft = 0);
    void Clear();
    void SetLimits(std::size_t maxEntries, std::size_t maxBytes);

    std::size_t Count() const { return m_entries.size(); }
    std::size_t Bytes() const { return m_bytes; }

private:
    struct Entry
    {
        std::string key;
        TexturePtr texture;
        std::size_t bytes;
        int rowsAbove;
        int columnsLeft;
    };
    static std::string MakeKey(std::uint32_t fontId, std::string_view text);
    void Trim();

    std::list<Entry> m_entries; // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> m_index;
    std::size_t m_maxEntries;
    std::size_t m_maxBytes;
    std::size_t m_bytes = 0;
    std::string m_lookupKey; // reused so a hit allocates nothing once warmed up
};

} // namespace engine::render
