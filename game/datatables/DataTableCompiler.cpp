// Turns the text form of a table into its binary form, checking that every row reads back unchanged.
#include "game/datatables/DataTableCompiler.h"

#include "framework/datatable/DataTableBinary.h"
#include "framework/datatable/DataTableManager.h"
#include "game/datatables/DataTableExtension.h"
#include "game/datatables/DataTableRegistry.h"

namespace Quindle
{

namespace
{

// The 1-based line of the row with index `rowIndex` (comment lines do not count as rows).
std::size_t LineOfRow(std::string_view text, std::size_t rowIndex)
{
    std::size_t line = 0;
    std::size_t position = 0;
    std::size_t row = 0;
    while (position < text.size())
    {
        const std::size_t end = text.find_first_of("\r\n", position);
        const std::string_view content =
            text.substr(position, (end == std::string_view::npos ? text.size() : end) - position);
        ++line;
        if (content.empty() || content[0] != '#')
        {
            if (row == rowIndex) return line;
            ++row;
        }
        if (end == std::string_view::npos) break;
        position = end + 1;
        // A "\r\n" pair is stepped over as one break; otherwise the '\n' would count as an empty
        // row of its own.
        if (text[end] == '\r' && position < text.size() && text[position] == '\n') ++position;
    }
    // Reached when the text has fewer rows than asked for: the result is the last line, or 0 for
    // an empty text.
    return line;
}

std::string Location(std::string_view fileName, std::size_t line, std::size_t column)
{
    return std::string(fileName) + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
}

} // namespace

// Accepts both kinds of slash and cuts only the last extension: "data/Scene.v2.txt" gives
// "Scene.v2".
std::string DataTableCompiler::RowNameOfFile(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

DataTableCompiler::Result DataTableCompiler::Compile(std::string_view rowName, std::string_view text,
                                                     std::string_view fileName)
{
    Result result;
    framework::DataTableManager manager;
    // Registration comes first because CreateDataTable looks the row class up by its name; the
    // null case below reports a name that has none.
    DataTableRegistry::RegisterAll(manager);
    const std::string rowType =
        std::string(DataTableExtension::DataRowClassPrefixName) + std::string(rowName);
    framework::DataTableBase* table = manager.CreateDataTable(rowType);
    if (!table)
    {
        result.error = Location(fileName, 1, 1) + "no row class " + rowType + " for a table named '" +
                       std::string(rowName) + "'";
        return result;
    }

    framework::DataTableError error;
    if (!table->ParseData(text, {}, &error))
    {
        result.error = Location(fileName, error.line, error.column) + error.message;
        return result;
    }

    framework::BinaryWriter file;
    for (int i = 0; i < table->Count(); ++i)
    {
        // Each record goes into a writer of its own because its length has to be known before its
        // bytes are added. Records of 5 and 130 bytes take 1 + 5 and 2 + 130 bytes in the file, as
        // 130 needs two 7-bit groups.
        framework::BinaryWriter record;
        if (!table->GetDataRowAt(i).WriteDataRow(record))
        {
            result.error = Location(fileName, LineOfRow(text, static_cast<std::size_t>(i)), 1) +
                           "the row class " + rowType + " has no binary form";
            return result;
        }
        file.Write7BitEncodedInt32(static_cast<std::int32_t>(record.Size()));
        file.WriteBytes(record.Bytes());
    }

    // Read the bytes back as the game will and compare row by row.
    framework::DataTableBase* check = manager.CreateDataTable(rowType, "RoundTrip");
    const std::vector<std::uint8_t>& bytes = file.Bytes();
    if (!check->ParseData(std::span<const std::uint8_t>(bytes), {}, &error))
    {
        // Binary row n was written from text row n, so its index leads back to the source line; a
        // position in the bytes has no text column, hence the 1.
        result.error = Location(fileName, LineOfRow(text, error.rowIndex), 1) +
                       "the binary form does not read back: " + error.Describe();
        return result;
    }
    for (int i = 0; i < table->Count(); ++i)
    {
        // The count is tested first, so a row missing from the reread table is reported without
        // being fetched.
        if (i >= check->Count() || !check->GetDataRowAt(i).Equals(table->GetDataRowAt(i)))
        {
            result.error = Location(fileName, LineOfRow(text, static_cast<std::size_t>(i)), 1) +
                           "row with id " + std::to_string(table->GetDataRowAt(i).Id()) +
                           " reads back different from its binary form";
            return result;
        }
    }

    result.ok = true;
    result.rowCount = table->Count();
    // The bytes are taken out of the writer only now, since the read-back above still used them.
    result.bytes = file.TakeBytes();
    return result;
}

} // namespace Quindle
