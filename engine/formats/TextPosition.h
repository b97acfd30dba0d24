// Turns a byte offset in a text into the 1-based line and column that error messages show.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace engine
{

struct TextPosition
{
    std::size_t line = 1;
    std::size_t column = 1;

    static TextPosition Of(std::string_view text, std::size_t offset)
    {
        offset = std::min(offset, text.size());
        TextPosition pos;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i < offset; ++i)
            if (text[i] == '\n')
            {
                ++pos.line;
                lineStart = i + 1;
            }
        pos.column = offset - lineStart + 1;
        return pos;
    }
};

} // namespace engine
