// Loading of a table by its name, and the readers of the text form's cells.
#include "game/datatables/DataTableExtension.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/datatable/DataTableManager.h"

namespace Quindle
{

namespace
{

// Starts the read of a table from its name and turns the text of single cells into typed values.
// Scalar readers trim white space and must use up the whole rest of the cell; composite readers
// split at commas and pass each component to a scalar reader. Text that does not parse raises
// std::invalid_argument quoting it, while a table name that cannot be used makes LoadDataTable
// return false. Nothing is kept between calls, but row classes must be registered with the manager
// before LoadDataTable can find them.
bool IsWhite(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view TrimWhite(std::string_view s)
{
    while (!s.empty() && IsWhite(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back()))
        s.remove_suffix(1);
    return s;
}

// Gives at least one part, since an empty text yields one empty part, and keeps empty parts in
// between: "1,,2" gives "1", "" and "2". The parts are views into `value`, so they must not
// outlive its storage.
std::vector<std::string_view> Split(std::string_view value, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t end = value.find(separator, start);
        if (end == std::string_view::npos)
        {
            parts.push_back(value.substr(start));
            return parts;
        }
        parts.push_back(value.substr(start, end - start));
        start = end + 1;
    }
}

template <typename F> F ParseFloating(std::string_view value, const char* kind)
{
    std::string_view s = TrimWhite(value);
    // std::from_chars takes a leading minus but no plus, so the plus is dropped first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    F result{};
    // std::from_chars also reads words such as "inf" and "nan"; asking for a digit refuses them.
    const bool hasDigit = s.find_first_of("0123456789") != std::string_view::npos;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), result);
    // The end check refuses leftovers such as the "x" in "1.5x", and an overflowing number arrives
    // here as an error in `ec`.
    if (!hasDigit || s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(result))
    {
        throw std::invalid_argument("'" + std::string(value) + "' is not " + kind);
    }
    return result;
}

std::vector<float> ParseFloats(std::string_view value, std::size_t count, const char* what)
{
    const auto parts = Split(value, DataTableExtension::ComponentSeparator);
    // Too few components are an error, but those past `count` are not even parsed: "1,2,abc" reads
    // as the 2D vector (1, 2).
    if (parts.size() < count)
    {
        throw std::invalid_argument("'" + std::string(value) + "' is not " + what + ": it needs " +
                                    std::to_string(count) + " comma-separated components");
    }
    std::vector<float> result;
    for (std::size_t i = 0; i < count; ++i)
        result.push_back(DataTableExtension::ParseSingle(parts[i]));
    return result;
}

} // namespace

bool DataTableExtension::LoadDataTable(framework::DataTableManager& dataTableManager,
                                       std::string_view dataTableName, const std::string& dataTableAssetName,
                                       framework::UserData userData)
{
    // Needed before the split, which would turn an empty name into one empty part and pass the
    // size check.
    if (dataTableName.empty()) return false;
    // "Item" gives the row class Quindle.DRItem and an empty table name; "Item_Extra" gives the
    // same class and the name "Extra"; "A_B_C" is refused.
    const auto parts = Split(dataTableName, '_');
    if (parts.size() > 2) return false;
    const std::string rowType = std::string(DataRowClassPrefixName) + std::string(parts[0]);
    // Tested before the table is created, so an unknown row class leaves no empty table behind.
    if (!dataTableManager.HasDataRowType(rowType)) return false;
    const std::string name = parts.size() == 2 ? std::string(parts[1]) : std::string();
    framework::DataTableBase* table = dataTableManager.CreateDataTable(rowType, name);
    if (!table) return false; // the table exists already: tables are read once

    dataTableManager.ReadData(*table, dataTableAssetName, LoadPriority, std::move(userData));
    return true;
}

namespace
{
// A decimal integer within [min, max]; `what` names the width in the message.
std::int64_t ParseInteger(std::string_view value, std::string_view s, std::int64_t min, std::uint64_t max,
                          const char* what)
{
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-'))
    {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) throw std::invalid_argument("'" + std::string(value) + "' is not an integer");
    // The magnitude may reach max + 1 for a negative value (the lowest integer of the width).
    const std::uint64_t limit = negative ? static_cast<std::uint64_t>(-(min + 1)) + 1 : max;
    std::uint64_t result = 0;
    for (const char c : s)
    {
        if (c < '0' || c > '9') throw std::invalid_argument("'" + std::string(value) + "' is not an integer");
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests for overflow before multiplying. For a positive 32-bit value the limit is
        // 2147483647: after 214748364 a final 7 passes, as (2147483647 - 7) / 10 is 214748364,
        // while an 8 gives 214748363 and is refused.
        if (result > (limit - digit) / 10)
            throw std::invalid_argument("'" + std::string(value) + "' does not fit a " + what + " integer");
        result = result * 10 + digit;
    }
    if (!negative) return static_cast<std::int64_t>(result);
    // The lowest integer is returned directly because its magnitude has no positive counterpart in
    // the signed type, so negating it would overflow.
    return result == limit ? min : -static_cast<std::int64_t>(result);
}
} // namespace

std::int32_t DataTableExtension::ParseInt32(std::string_view value)
{
    // The cast loses nothing, as ParseInteger has already held the value to the 32-bit range.
    return static_cast<std::int32_t>(ParseInteger(value, TrimWhite(value),
                                                  std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max(), "32-bit"));
}

std::int64_t DataTableExtension::ParseInt64(std::string_view value)
{
    return ParseInteger(value, TrimWhite(value), std::numeric_limits<std::int64_t>::min(),
                        std::numeric_limits<std::int64_t>::max(), "64-bit");
}

float DataTableExtension::ParseSingle(std::string_view value)
{
    return ParseFloating<float>(value, "a number");
}

double DataTableExtension::ParseDouble(std::string_view value)
{
    return ParseFloating<double>(value, "a number");
}

bool DataTableExtension::ParseBoolean(std::string_view value)
{
    const std::string_view s = TrimWhite(value);
    // Only the cell's letters are lowered, so `word` must be given in lower case.
    auto equalsNoCase = [s](std::string_view word)
    {
        if (s.size() != word.size()) return false;
        for (std::size_t i = 0; i < s.size(); ++i)
        {
            const char c = (s[i] >= 'A' && s[i] <= 'Z') ? static_cast<char>(s[i] - 'A' + 'a') : s[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsNoCase("true")) return true;
    if (equalsNoCase("false")) return false;
    // Numbers are no booleans here: "1", "0" and an empty cell all end up in this error.
    throw std::invalid_argument("'" + std::string(value) + "' is not true or false");
}

std::vector<std::int32_t> DataTableExtension::ParseInt32Array(std::string_view value)
{
    // An empty cell is not an empty array: its one component fails to parse.
    std::vector<std::int32_t> result;
    // Each part may have its own white space, but a trailing comma leaves an empty last part and
    // fails the whole cell.
    for (const std::string_view part : Split(value, ComponentSeparator))
        result.push_back(ParseInt32(part));
    return result;
}

engine::Vector2 DataTableExtension::ParseVector2(std::string_view value)
{
    const auto f = ParseFloats(value, 2, "a 2D vector");
    return {f[0], f[1]};
}

engine::Vector3 DataTableExtension::ParseVector3(std::string_view value)
{
    const auto f = ParseFloats(value, 3, "a 3D vector");
    return {f[0], f[1], f[2]};
}

engine::Vector4 DataTableExtension::ParseVector4(std::string_view value)
{
    const auto f = ParseFloats(value, 4, "a 4D vector");
    return {f[0], f[1], f[2], f[3]};
}

engine::Quaternion DataTableExtension::ParseQuaternion(std::string_view value)
{
    const auto f = ParseFloats(value, 4, "a quaternion");
    return {f[0], f[1], f[2], f[3]};
}

engine::Rect DataTableExtension::ParseRect(std::string_view value)
{
    const auto f = ParseFloats(value, 4, "a rectangle");
    return {f[0], f[1], f[2], f[3]};
}

engine::Color DataTableExtension::ParseColor(std::string_view value)
{
    // Components are taken as written without a range check, unlike those of ParseColor32.
    const auto f = ParseFloats(value, 4, "a colour");
    return {f[0], f[1], f[2], f[3]};
}

Color32 DataTableExtension::ParseColor32(std::string_view value)
{
    const auto parts = Split(value, ComponentSeparator);
    if (parts.size() < 4)
    {
        throw std::invalid_argument("'" + std::string(value) +
                                    "' is not an 8-bit colour: it needs 4 components");
    }
    std::uint8_t c[4];
    for (int i = 0; i < 4; ++i)
    {
        // Read at full width first, so that 256 is refused below instead of wrapping to 0 in the
        // 8-bit cast.
        const std::int32_t v = ParseInt32(parts[static_cast<std::size_t>(i)]);
        if (v < 0 || v > 255)
        {
            // Quotes the one bad component, not the whole cell as the count error above does.
            throw std::invalid_argument("'" + std::string(parts[static_cast<std::size_t>(i)]) +
                                        "' is not a colour component 0 to 255");
        }
        c[i] = static_cast<std::uint8_t>(v);
    }
    return {c[0], c[1], c[2], c[3]};
}

} // namespace Quindle
