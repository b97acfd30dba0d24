// Reading a data table from its binary or text file, all or nothing, with the place of the first fault.
#include "framework/datatable/DataTableBase.h"

#include <exception>

#include "engine/text/Utf8.h"
#include "framework/core/TextParse.h"
#include "framework/datatable/DataTableBinary.h"

namespace framework
{

// Turns a whole table file into rows and adds them to the table only when every row has parsed and
// no id repeats. Both ParseData overloads build rows from the factory in local vectors, next to
// the place each came from, and hand them to Commit, which alone changes m_rows and m_index.
// Lookups by id go through m_index, which maps an id to a position in m_rows. Failures on the way
// become a DataTableError, which Describe puts into words.
std::string DataTableError::Describe() const
{
    if (binary)
    {
        return "row index " + std::to_string(rowIndex) + " at byte " + std::to_string(offset) + ": " +
               message;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

DataTableBase::DataTableBase(std::string rowTypeName, std::string name, RowFactory factory)
    : m_rowTypeName(std::move(rowTypeName)), m_name(std::move(name)), m_factory(std::move(factory))
{
}

std::string DataTableBase::FullName() const
{
    return m_name.empty() ? m_rowTypeName : m_rowTypeName + "." + m_name;
}

const DataRowBase* DataTableBase::GetDataRowBase(int id) const
{
    const auto it = m_index.find(id);
    // Each row is its own allocation, so this pointer stays valid when a later file makes m_rows
    // grow.
    return it == m_index.end() ? nullptr : m_rows[it->second].get();
}

namespace
{

// A caller may pass no error record; the false result is then the only sign of the failure.
void Fail(DataTableError* error, DataTableError value)
{
    if (error) *error = std::move(value);
}

} // namespace

bool DataTableBase::ParseData(std::span<const std::uint8_t> bytes, const UserData& userData,
                              DataTableError* error)
{
    // No table ships without rows: an empty file is a file that was cut or never written.
    if (bytes.empty())
    {
        Fail(error, {"the file is empty", true, 0, 0});
        return false;
    }
    std::vector<std::unique_ptr<DataRowBase>> rows;
    std::vector<std::size_t> positions;
    BinaryReader file(bytes);
    std::size_t rowIndex = 0;
    while (file.Remaining() > 0)
    {
        // Taken before the length prefix, so a bad length or a duplicate id is reported at the
        // first byte of the record.
        const std::size_t recordStart = file.Position();
        try
        {
            const std::int32_t length = file.Read7BitEncodedInt32();
            // The sign is tested before the cast, since a negative length would become a huge
            // size_t. A length of 0 passes and leaves the verdict to the row parser.
            if (length < 0 || static_cast<std::size_t>(length) > file.Remaining())
            {
                Fail(error, {"the row length " + std::to_string(length) + " does not fit the " +
                                 std::to_string(file.Remaining()) + " byte(s) left in the file",
                             true, rowIndex, recordStart});
                return false;
            }
            const std::size_t dataStart = file.Position();
            auto row = m_factory();
            if (!row->ParseDataRow(bytes, dataStart, static_cast<std::size_t>(length), userData))
            {
                Fail(error,
                     {"the row class " + m_rowTypeName + " cannot read rows", true, rowIndex, dataStart});
                return false;
            }
            // The row was given the bytes and not this reader, which still stands at dataStart.
            // Stepping by the stated length reaches the next record however many bytes the row
            // used.
            file.Skip(static_cast<std::size_t>(length));
            rows.push_back(std::move(row));
            positions.push_back(recordStart);
        }
        catch (const BinaryReadError& e)
        {
            // This handler must come before the one for std::exception, its base class, or the
            // exact offset of the bad field would be lost and recordStart reported instead.
            Fail(error, {e.what(), true, rowIndex, e.Offset()});
            return false;
        }
        catch (const std::exception& e)
        {
            Fail(error, {e.what(), true, rowIndex, recordStart});
            return false;
        }
        ++rowIndex;
    }
    return Commit(rows, positions, {}, true, error);
}

bool DataTableBase::ParseData(std::string_view text, const UserData& userData, DataTableError* error)
{
    // A UTF-8 byte-order mark is not part of the first line.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    std::vector<std::unique_ptr<DataRowBase>> rows;
    std::vector<std::size_t> lines;
    std::vector<std::size_t> columns;
    std::size_t position = 0;
    std::size_t lineNumber = 0;
    std::size_t rowIndex = 0;
    while (position < text.size())
    {
        // Lines end at CR LF, LF or CR; a final line break does not start another line.
        std::string_view line;
        const std::size_t end = text.find_first_of("\r\n", position);
        if (end == std::string_view::npos)
        {
            line = text.substr(position);
            position = text.size();
        }
        else
        {
            line = text.substr(position, end - position);
            position = end + 1;
            // CR LF counts as one break. Without this step the LF would yield an extra empty line,
            // which would go to the row parser and shift every later line number.
            if (text[end] == '\r' && position < text.size() && text[position] == '\n') ++position;
        }
        ++lineNumber;

        // Runs before the comment test, so a comment line must be valid UTF-8 too. The result is a
        // 0-based byte offset, hence the 1 added for the column.
        if (const auto bad = engine::text::FirstInvalidUtf8(line))
        {
            Fail(error, {"not UTF-8", false, rowIndex, 0, lineNumber, *bad + 1});
            return false;
        }
        // A comment has already raised lineNumber but leaves rowIndex alone. An empty line is not
        // skipped; it reaches the row parser like any other.
        if (!line.empty() && line[0] == '#') continue;
        try
        {
            auto row = m_factory();
            if (!row->ParseDataRow(line, userData))
            {
                Fail(error, {"the row class " + m_rowTypeName + " cannot read rows", false, rowIndex, 0,
                             lineNumber, 1});
                return false;
            }
            rows.push_back(std::move(row));
            // The id is the second column: point a duplicate at it.
            const std::size_t bar = line.find('|');
            lines.push_back(lineNumber);
            // The bar's index is 0-based and the column 1-based: in "x|7" the bar is at index 1,
            // so the id starts at column 3. A line without a bar points at column 1.
            columns.push_back(bar == std::string_view::npos ? 1 : bar + 2);
        }
        catch (const DataRowParseError& e)
        {
            Fail(error, {e.what(), false, rowIndex, 0, lineNumber, e.Column()});
            return false;
        }
        catch (const std::exception& e)
        {
            Fail(error, {e.what(), false, rowIndex, 0, lineNumber, 1});
            return false;
        }
        ++rowIndex;
    }
    // No table ships without rows: one of comments alone was cut or never written.
    if (rows.empty())
    {
        Fail(error, {text.empty() ? "the file is empty" : "the table holds no rows, only comments", false, 0,
                     0, lineNumber, 1});
        return false;
    }
    return Commit(rows, lines, columns, false, error);
}

bool DataTableBase::Commit(std::vector<std::unique_ptr<DataRowBase>>& rows,
                           const std::vector<std::size_t>& positions, const std::vector<std::size_t>& columns,
                           bool binary, DataTableError* error)
{
    // Works on a copy, so a duplicate found halfway leaves the table's own index as it was.
    std::unordered_map<int, std::size_t> index = m_index;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const int id = rows[i]->Id();
        // New rows follow those already held: with 10 rows in the table, the third row of this
        // file gets position 12. Since the copy starts with the old ids, a clash with an earlier
        // file is caught as well as one within this file.
        if (!index.emplace(id, m_rows.size() + i).second)
        {
            DataTableError e{"duplicate id " + std::to_string(id) + " in data table " + FullName(), binary,
                             i};
            if (binary)
                e.offset = positions[i];
            else
            {
                e.line = positions[i];
                e.column = columns[i];
            }
            Fail(error, std::move(e));
            return false;
        }
    }
    for (auto& row : rows)
        m_rows.push_back(std::move(row));
    m_index = std::move(index);
    return true;
}

} // namespace framework
