// Default parsers of the data-row base: they refuse the row.
#include "framework/datatable/DataRowBase.h"

namespace framework
{

bool DataRowBase::ParseDataRow(std::string_view, const UserData&)
{
    return false;
}

bool DataRowBase::ParseDataRow(std::span<const std::uint8_t>, std::size_t, std::size_t, const UserData&)
{
    return false;
}

bool DataRowBase::WriteDataRow(BinaryWriter&) const
{
    return false;
}

bool DataRowBase::Equals(const DataRowBase& other) const
{
    return this == &other;
}

} // namespace framework
