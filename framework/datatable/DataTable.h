// The typed view of a data table: lookups by id and by predicate, in file order.
#pragma once

#include <concepts>
#include <vector>

#include "framework/datatable/DataTableBase.h"

namespace framework
{

template <typename T> class DataTable final : public DataTableBase
{
public:
    using DataTableBase::DataTableBase;

    // The row with this id, or null.
    const T* GetDataRow(int id) const { return static_cast<const T*>(GetDataRowBase(id)); }

    // The first row in file order that satisfies the predicate, or null.
    template <std::predicate<const T&> Pred> const T* GetDataRow(Pred&& pred) const
    {
        for (int i = 0; i < Count(); ++i)
        {
            const T& row = At(i);
            if (pred(row)) return &row;
        }
        return nullptr;
    }

    // Every row that satisfies the predicate, in file order.
    template <std::predicate<const T&> Pred> std::vector<const T*> GetDataRows(Pred&& pred) const
    {
        std::vector<const T*> result;
        for (int i = 0; i < Count(); ++i)
        {
            const T& row = At(i);
            if (pred(row)) result.push_back(&row);
        }
        return result;
    }

    // Every row, in file order.
    std::vector<const T*> GetAllDataRows() const
    {
        std::vector<const T*> result;
        result.reserve(static_cast<std::size_t>(Count()));
        for (int i = 0; i < Count(); ++i)
            result.push_back(&At(i));
        return result;
    }

    const T& At(int index) const { return static_cast<const T&>(GetDataRowAt(index)); }
};

} // namespace framework
