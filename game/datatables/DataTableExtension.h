// Loading of a table by its name, and the readers of the text form's cells.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "framework/datatable/DataRowBase.h"
#include "framework/datatable/DataTableBinary.h"

namespace framework
{
class DataTableManager;
}

namespace Quindle
{

// Four 8-bit colour components, as the 8-bit colour cells and fields hold them.
struct Color32
{
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

class DataTableExtension
{
public:
    // Table names are RowName or RowName_TableName; the row class is this prefix followed by RowName.
    static constexpr std::string_view DataRowClassPrefixName = "Quindle.DR";
    // Column separator of the text form, and the character trimmed from both ends of every cell.
    static constexpr char DataSplitSeparators = '|';
    static constexpr char DataTrimSeparators = '"';
    // Separator of the components of a composite cell.
    static constexpr char ComponentSeparator = ',';
    static constexpr int LoadPriority = 100;

    // Creates the table of the row class that `dataTableName` names and asks the manager to read
    // `dataTableAssetName` into it. An empty name, a name of more than two parts or an unknown row class does
    // nothing at all (no table, no callback). Returns whether a read was issued.
    static bool LoadDataTable(framework::DataTableManager& dataTableManager, std::string_view dataTableName,
                              const std::string& dataTableAssetName, framework::UserData userData = {});

    // Scalar cells. Integers and numbers may have white space around them; booleans are "true" or "false" in
    // any letter case. Each raises std::invalid_argument with a message naming the text.
    static std::int32_t ParseInt32(std::string_view value);
    static std::int64_t ParseInt64(std::string_view value);
    static float ParseSingle(std::string_view value);
    static double ParseDouble(std::string_view value);
    static bool ParseBoolean(std::string_view value);

    // Composite cells: components separated by commas; components beyond those needed are ignored.
    static std::vector<std::int32_t> ParseInt32Array(std::string_view value);
    static engine::Vector2 ParseVector2(std::string_view value);
    static engine::Vector3 ParseVector3(std::string_view value);
    static engine::Vector4 ParseVector4(std::string_view value);
    static engine::Quaternion ParseQuaternion(std::string_view value);
    static engine::Rect ParseRect(std::string_view value);
    static engine::Color ParseColor(std::string_view value);
    static Color32 ParseColor32(std::string_view value);
};

} // namespace Quindle
