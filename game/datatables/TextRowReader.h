// Walks the "|"-separated cells of one line of the text form, with their columns for error messages.
#pragma once

#include <cstddef>
#include <string_view>

namespace Quindle
{

// Walks the cells of one text line: column 0 is skipped by the caller, then one cell per field in order.
class TextRowReader
{
public:
    explicit TextRowReader(std::string_view line);

    // The next cell with its double quotes trimmed, and its 1-based column in the line.
    struct Cell
    {
        std::string_view text;
        std::size_t column = 0;
        std::size_t index = 0;
    };
    Cell Next(std::string_view fieldName);
    // Refuses cells after the last field: a column too many is a table written for another layout, and
    // reading it as this one would shift nothing but hide the mistake.
    void ExpectEnd(std::string_view lastFieldName) const;

private:
    std::string_view m_line;
    std::size_t m_position = 0;
    std::size_t m_index = 0;
    bool m_done = false;
};

} // namespace Quindle
