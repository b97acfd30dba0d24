// A catalogue of match-3 collections. It has no parsers of its own: the base ones refuse every row, so a
// table of it with any row fails to read.
#pragma once

#include <string>

#include "framework/datatable/DataRowBase.h"

namespace Quindle
{

// Kinds of match-3 collection, read from a collection row's id.
enum class ThreeMatchItemCollectType
{
    None = -1,
    SingleItem = 1,
    FS_Normal = 2,
    FS_Green = 3,
    FS_Blue = 4,
    FS_Purple = 5,
    FS_Red = 6,
    FS_VipGift = 7,
};

class DRItemCollection final : public framework::DataRowBase
{
public:
    static constexpr const char* TableName = "ItemCollection";

    int Id() const override { return m_Id; }
    int Type() const { return m_Type; }
    const std::string& Icon() const { return m_Icon; }

private:
    int m_Id = 0;
    int m_Type = 0;
    std::string m_Icon;
};

} // namespace Quindle
