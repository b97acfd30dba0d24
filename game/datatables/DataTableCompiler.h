// Turns the text form of a table into its binary form, checking that every row reads back unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quindle
{

class DataTableCompiler
{
public:
    struct Result
    {
        bool ok = false;
        std::vector<std::uint8_t> bytes; // the binary form: a 7-bit length and the record, for every row
        int rowCount = 0;
        std::string error; // "file:line:column: message" when not ok
    };

    // Compiles the rows of table `rowName` ("Item" for the row class DRItem). `fileName` only names the
    // source in error messages.
    static Result Compile(std::string_view rowName, std::string_view text, std::string_view fileName);

    // The row name of a source file: its file name without folder and extension.
    static std::string RowNameOfFile(std::string_view path);
};

} // namespace Quindle
