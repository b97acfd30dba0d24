// Base of every data-table row: an integer id and the two parsers, of the text form and of the binary form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/core/UserData.h"

namespace framework
{

class BinaryWriter;

// A text cell that does not parse, or a row with too few cells. `Column` is 1-based within the line (0:
// unknown).
class DataRowParseError : public std::runtime_error
{
public:
    DataRowParseError(std::size_t column, const std::string& message)
        : std::runtime_error(message), m_column(column)
    {
    }
    std::size_t Column() const { return m_column; }

private:
    std::size_t m_column;
};

class DataRowBase
{
public:
    virtual ~DataRowBase() = default;

    virtual int Id() const = 0;

    // Fills the row from one line of the text form. Failures are raised as DataRowParseError; the default
    // refuses every row, so a row class without parsers makes any non-empty table of it fail.
    virtual bool ParseDataRow(std::string_view dataRowString, const UserData& userData);
    // Fills the row from the record [startIndex, startIndex + length) of `dataRowBytes`. Failures are raised
    // as BinaryReadError with the byte offset in the file.
    virtual bool ParseDataRow(std::span<const std::uint8_t> dataRowBytes, std::size_t startIndex,
                              std::size_t length, const UserData& userData);

    // Writes the row's binary record (without its length prefix). Used by the table compiler; false when the
    // row class has no binary form.
    virtual bool WriteDataRow(BinaryWriter& writer) const;
    // Field-by-field equality with a row of the same class, for the compiler's round-trip check.
    virtual bool Equals(const DataRowBase& other) const;
};

} // namespace framework
