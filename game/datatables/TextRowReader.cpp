// Walks the "|"-separated cells of one line of the text form.
#include "game/datatables/TextRowReader.h"

#include <string>

#include "framework/datatable/DataRowBase.h"
#include "game/datatables/DataTableExtension.h"

namespace Quindle
{

// Cuts one line into cells on demand, where each Next moves past one separator and ExpectEnd,
// called after the last field, checks that no cell is left. Cells are views into the line, whose
// storage must outlive them.
TextRowReader::TextRowReader(std::string_view line) : m_line(line) {}

TextRowReader::Cell TextRowReader::Next(std::string_view fieldName)
{
    if (m_done)
    {
        throw framework::DataRowParseError(
            m_line.size() + 1, "missing column " + std::to_string(m_index) + " `" + std::string(fieldName) +
                                   "`: the row has only " + std::to_string(m_index) + " column(s)");
    }
    const std::size_t start = m_position;
    std::size_t end = m_line.find(DataTableExtension::DataSplitSeparators, start);
    if (end == std::string_view::npos)
    {
        // The last cell has no separator after it. An empty line is thus one empty cell, and a
        // trailing "|" adds one.
        end = m_line.size();
        m_done = true;
    }
    m_position = end + 1;
    std::string_view text = m_line.substr(start, end - start);
    // Quotes go only after the cut, so a "|" between quotes still ends the cell.
    while (!text.empty() && text.front() == DataTableExtension::DataTrimSeparators)
        text.remove_prefix(1);
    while (!text.empty() && text.back() == DataTableExtension::DataTrimSeparators)
        text.remove_suffix(1);
    return {text, start + 1, m_index++};
}

void TextRowReader::ExpectEnd(std::string_view lastFieldName) const
{
    if (m_done) return;
    throw framework::DataRowParseError(m_position + 1, "column " + std::to_string(m_index) +
                                                           " is one too many: the row ends with `" +
                                                           std::string(lastFieldName) + "`");
}

} // namespace Quindle
