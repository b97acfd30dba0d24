// One data table: the rows of one row class read from one file, kept in file order with an index by id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/datatable/DataRowBase.h"

namespace framework
{

// Where and why a table's read failed. Text form: `line` and `column` are 1-based; binary form: `offset` is
// the byte offset in the file. `rowIndex` counts rows (records or non-comment lines) from 0.
struct DataTableError
{
    std::string message;
    bool binary = true;
    std::size_t rowIndex = 0;
    std::size_t offset = 0;
    std::size_t line = 0;
    std::size_t column = 0;

    // "row index 3 at byte 40: ..." or "line 7, column 12: ...".
    std::string Describe() const;
};

class DataTableBase
{
public:
    using RowFactory = std::function<std::unique_ptr<DataRowBase>()>;

    DataTableBase(std::string rowTypeName, std::string name, RowFactory factory);
    virtual ~DataTableBase() = default;
    DataTableBase(const DataTableBase&) = delete;
    DataTableBase& operator=(const DataTableBase&) = delete;

    const std::string& RowTypeName() const { return m_rowTypeName; }
    // The optional second part of a table name ("" for the one unnamed table of a row class).
    const std::string& Name() const { return m_name; }
    // Row type name, with "." and the table name when there is one.
    std::string FullName() const;

    int Count() const { return static_cast<int>(m_rows.size()); }
    bool HasDataRow(int id) const { return m_index.count(id) != 0; }
    const DataRowBase* GetDataRowBase(int id) const;
    const DataRowBase& GetDataRowAt(int index) const { return *m_rows[static_cast<std::size_t>(index)]; }

    // Reads a whole file of the binary form: records of a 7-bit length and that many bytes. All or nothing:
    // on failure no row of the file is added and `error` says where it went wrong.
    bool ParseData(std::span<const std::uint8_t> bytes, const UserData& userData,
                   DataTableError* error = nullptr);
    // Reads a whole file of the text form: one row a line, lines starting with "#" skipped. All or nothing.
    bool ParseData(std::string_view text, const UserData& userData, DataTableError* error = nullptr);

    // Creates a row of this table's class, unparsed (the table compiler parses and writes rows one by one).
    std::unique_ptr<DataRowBase> CreateRow() const { return m_factory(); }

private:
    // Adds the parsed rows unless one repeats an id; `positions` are record offsets (binary) or line numbers.
    bool Commit(std::vector<std::unique_ptr<DataRowBase>>& rows, const std::vector<std::size_t>& positions,
                const std::vector<std::size_t>& columns, bool binary, DataTableError* error);

    std::string m_rowTypeName;
    std::string m_name;
    RowFactory m_factory;
    std::vector<std::unique_ptr<DataRowBase>> m_rows;
    std::unordered_map<int, std::size_t> m_index;
};

} // namespace framework
