// The text line cache: a list in use order and a map into it.
#include "engine/render/TextTextureCache.h"

#include <algorithm>
#include <cstring>

namespace engine::render
{

// Each entry sits in a list ordered by use, with a map from font id and text to its list node and
// a running byte total beside them. A hit moves its node to the front; an insert adds there and
// trims from the back. List, map and total must change together, or the byte bound drifts from
// what is held.
TextTextureCache::TextTextureCache(std::size_t maxEntries, std::size_t maxBytes)
    : m_maxEntries(std::max<std::size_t>(maxEntries, 1)), m_maxBytes(maxBytes)
{
}

std::string TextTextureCache::MakeKey(std::uint32_t fontId, std::string_view text)
{
    std::string key(sizeof fontId, '\0');
    std::memcpy(key.data(), &fontId, sizeof fontId);
    key.append(text);
    return key;
}

TexturePtr TextTextureCache::Find(std::uint32_t fontId, std::string_view text, int* rowsAbove,
                                  int* columnsLeft)
{
    // Must lay out the bytes exactly as MakeKey does, or inserted lines are never found.
    m_lookupKey.resize(sizeof fontId);
    std::memcpy(m_lookupKey.data(), &fontId, sizeof fontId);
    m_lookupKey.append(text);
    const auto it = m_index.find(m_lookupKey);
    // On a miss the two out values are left untouched.
    if (it == m_index.end()) return nullptr;
    m_entries.splice(m_entries.begin(), m_entries, it->second);
    if (rowsAbove) *rowsAbove = it->second->rowsAbove;
    if (columnsLeft) *columnsLeft = it->second->columnsLeft;
    return it->second->texture;
}

void TextTextureCache::Insert(std::uint32_t fontId, std::string_view text, TexturePtr texture, int rowsAbove,
                              int columnsLeft)
{
    if (!texture) return;
    std::string key = MakeKey(fontId, text);
    if (const auto it = m_index.find(key); it != m_index.end())
    {
        // The replaced entry's bytes leave the total before its node is erased, so one line is
        // never counted twice.
        m_bytes -= it->second->bytes;
        m_entries.erase(it->second);
        m_index.erase(it);
    }
    // Counted at four bytes a pixel: a 200 by 32 line adds 25,600. Read before the texture is
    // moved into the entry below.
    const std::size_t bytes = static_cast<std::size_t>(texture->Width()) * texture->Height() * 4;
    m_entries.push_front({key, std::move(texture), bytes, rowsAbove, columnsLeft});
    m_index.emplace(std::move(key), m_entries.begin());
    m_bytes += bytes;
    Trim();
}

void TextTextureCache::Trim()
{
    // The newest entry always stays, even alone over the byte bound: it is about to be drawn.
    while (m_entries.size() > 1 && (m_entries.size() > m_maxEntries || m_bytes > m_maxBytes))
    {
        // Both reads of the last node must come before pop_back destroys it.
        m_bytes -= m_entries.back().bytes;
        m_index.erase(m_entries.back().key);
        m_entries.pop_back();
    }
}

void TextTextureCache::Clear()
{
    m_entries.clear();
    m_index.clear();
    m_bytes = 0;
}

void TextTextureCache::SetLimits(std::size_t maxEntries, std::size_t maxBytes)
{
    m_maxEntries = std::max<std::size_t>(maxEntries, 1);
    m_maxBytes = maxBytes;
    // Lowered limits take effect at once, not at the next insert.
    Trim();
}

} // namespace engine::render
