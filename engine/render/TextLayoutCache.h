// Least-recently-used store of laid-out text, so a label drawn every frame is broken into lines once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/TextLayout.h"

namespace engine::render
{

class TextLayoutCache
{
public:
    explicit TextLayoutCache(std::size_t maxEntries = 512);

    // The layout of text in font at this wrap width and spacing, built on a miss. The reference holds
    // until the next call.
    const TextLayout& Get(const Font& font, std::string_view text, float wrapWidth, float lineSpacing);
    std::size_t Count() const { return m_entries.size(); }
    void Clear();

private:
    struct Entry
    {
        std::string key;
        TextLayout layout;
    };
    std::list<Entry> m_entries; // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> m_index;
    std::size_t m_maxEntries;
    std::string m_key; // reused: a hit allocates nothing once warmed up
};

} // namespace engine::render
