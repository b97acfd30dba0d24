// Holds the data tables: row classes registered by name, tables created per row class, reads and their
// outcome.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/datatable/DataTable.h"

namespace framework
{

struct LoadDataTableSuccessEventArgs
{
    std::string dataTableName;      // full name of the table (row type name, "." and table name when named)
    std::string dataTableAssetName; // the asset the rows were read from
    float duration = 0;             // seconds the read and parse took
    UserData userData;
};

struct LoadDataTableFailureEventArgs
{
    std::string dataTableName;
    std::string dataTableAssetName;
    std::string errorMessage; // names the table and the place of the fault
    UserData userData;
};

class DataTableManager
{
public:
    // Reads the bytes of an asset by its name; on failure returns nothing and says why in `error`.
    using ReadBytesFunction = std::function<std::optional<std::vector<std::uint8_t>>(
        const std::string& assetName, std::string& error)>;
    using SuccessCallback = std::function<void(const LoadDataTableSuccessEventArgs&)>;
    using FailureCallback = std::function<void(const LoadDataTableFailureEventArgs&)>;

    DataTableManager() = default;
    DataTableManager(const DataTableManager&) = delete;
    DataTableManager& operator=(const DataTableManager&) = delete;

    // Registers row class T under its full name (for the game "Quindle.DR" + the table's row name).
    template <typename T> void RegisterDataRowType(const std::string& typeName)
    {
        RowType type;
        type.type = std::type_index(typeid(T));
        type.create = [typeName](const std::string& name) -> std::unique_ptr<DataTableBase>
        { return std::make_unique<DataTable<T>>(typeName, name, [] { return std::make_unique<T>(); }); };
        m_rowTypes[typeName] = std::move(type);
        m_typeNames[std::type_index(typeid(T))] = typeName;
    }
    bool HasDataRowType(const std::string& typeName) const { return m_rowTypes.count(typeName) != 0; }
    std::vector<std::string> GetDataRowTypeNames() const;

    // Creates the table of a row class, optionally named. Null when the row class is unknown or the table
    // exists.
    DataTableBase* CreateDataTable(const std::string& typeName, const std::string& name = {});
    template <typename T> DataTable<T>* CreateDataTable(const std::string& name = {})
    {
        const auto it = m_typeNames.find(std::type_index(typeid(T)));
        return it == m_typeNames.end() ? nullptr
                                       : static_cast<DataTable<T>*>(CreateDataTable(it->second, name));
    }

    DataTableBase* GetDataTable(const std::string& typeName, const std::string& name = {}) const;
    template <typename T> DataTable<T>* GetDataTable(const std::string& name = {}) const
    {
        const auto it = m_typeNames.find(std::type_index(typeid(T)));
        return it == m_typeNames.end() ? nullptr : static_cast<DataTable<T>*>(GetDataTable(it->second, name));
    }
    bool HasDataTable(const std::string& typeName, const std::string& name = {}) const
    {
        return GetDataTable(typeName, name) != nullptr;
    }
    int Count() const { return static_cast<int>(m_tables.size()); }

    void SetReadBytesFunction(ReadBytesFunction read) { m_readBytes = std::move(read); }
    void SetLoadSuccessCallback(SuccessCallback callback) { m_onSuccess = std::move(callback); }
    void SetLoadFailureCallback(FailureCallback callback) { m_onFailure = std::move(callback); }

    // Reads `assetName` into the table: a name ending in ".bytes" is the binary form, any other the text
    // form. The bytes are read and parsed within the call; the outcome is reported by the success or failure
    // callback on the next Update, so a caller may subscribe after issuing its reads. `priority` is the load
    // priority handed on to the resource loader.
    void ReadData(DataTableBase& table, const std::string& assetName, int priority, UserData userData = {});

    // Delivers the outcomes of the reads finished so far, in the order the reads were issued.
    void Update();
    std::size_t PendingOutcomeCount() const { return m_outcomes.size(); }

private:
    struct RowType
    {
        std::type_index type = std::type_index(typeid(void));
        std::function<std::unique_ptr<DataTableBase>(const std::string& name)> create;
    };
    struct Outcome
    {
        bool success = false;
        LoadDataTableSuccessEventArgs successArgs;
        LoadDataTableFailureEventArgs failureArgs;
    };

    static std::string Key(const std::string& typeName, const std::string& name)
    {
        return name.empty() ? typeName : typeName + "." + name;
    }

    std::unordered_map<std::string, RowType> m_rowTypes;
    std::unordered_map<std::type_index, std::string> m_typeNames;
    std::map<std::string, std::unique_ptr<DataTableBase>> m_tables;
    ReadBytesFunction m_readBytes;
    SuccessCallback m_onSuccess;
    FailureCallback m_onFailure;
    std::deque<Outcome> m_outcomes;
};

} // namespace framework
