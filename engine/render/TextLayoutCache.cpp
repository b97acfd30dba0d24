// The layout cache: keyed by font, wrap width, spacing and the text itself.
#include "engine/render/TextLayoutCache.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Font.h"

namespace engine::render
{

// A lookup packs its arguments into one byte string and finds it in a map of list iterators; a hit
// moves to the front, a miss is built there and the back is dropped. List and map must change
// together. The limit is at least one, so the entry being returned survives the trimming.
TextLayoutCache::TextLayoutCache(std::size_t maxEntries) : m_maxEntries(std::max<std::size_t>(maxEntries, 1))
{
}

const TextLayout& TextLayoutCache::Get(const Font& font, std::string_view text, float wrapWidth,
                                       float lineSpacing)
{
    const std::uint32_t id = font.Id();
    m_key.resize(sizeof id + sizeof wrapWidth + sizeof lineSpacing);
    std::memcpy(m_key.data(), &id, sizeof id);
    std::memcpy(m_key.data() + sizeof id, &wrapWidth, sizeof wrapWidth);
    std::memcpy(m_key.data() + sizeof id + sizeof wrapWidth, &lineSpacing, sizeof lineSpacing);
    m_key.append(text);
    if (const auto it = m_index.find(m_key); it != m_index.end())
    {
        // Splicing relinks the node without moving it, so the iterator in the index stays valid.
        m_entries.splice(m_entries.begin(), m_entries, it->second);
        return it->second->layout;
    }
    m_entries.push_front({m_key, {}});
    m_entries.front().layout.Build(font, text, wrapWidth, lineSpacing);
    m_index.emplace(m_key, m_entries.begin());
    while (m_entries.size() > m_maxEntries)
    {
        // The index goes first, because its key is read from the node that pop_back destroys.
        m_index.erase(m_entries.back().key);
        m_entries.pop_back();
    }
    return m_entries.front().layout;
}

void TextLayoutCache::Clear()
{
    m_entries.clear();
    m_index.clear();
}

} // namespace engine::render
