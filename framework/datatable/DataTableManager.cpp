// Holds the data tables, reads their files and reports each read's outcome.
#include "framework/datatable/DataTableManager.h"

#include <algorithm>
#include <chrono>

namespace framework
{

// Keeps the tables under their full names, fills them from assets and queues the outcome of each
// read. A row class has to be registered before a table of it can be created, and a read function
// set before ReadData can succeed. ReadData does its work at once but only appends to m_outcomes;
// Update later takes outcomes from the front and calls the callbacks.
std::vector<std::string> DataTableManager::GetDataRowTypeNames() const
{
    std::vector<std::string> names;
    names.reserve(m_rowTypes.size());
    for (const auto& [name, type] : m_rowTypes)
        names.push_back(name);
    // The map is unordered, so sorting is what gives callers the same order each time.
    std::sort(names.begin(), names.end());
    return names;
}

DataTableBase* DataTableManager::CreateDataTable(const std::string& typeName, const std::string& name)
{
    const auto type = m_rowTypes.find(typeName);
    if (type == m_rowTypes.end()) return nullptr;
    const std::string key = Key(typeName, name);
    if (m_tables.count(key) != 0) return nullptr;
    auto table = type->second.create(name);
    // Taken before the move empties `table`. The manager keeps ownership and the caller gets a
    // plain pointer.
    DataTableBase* result = table.get();
    m_tables.emplace(key, std::move(table));
    return result;
}

DataTableBase* DataTableManager::GetDataTable(const std::string& typeName, const std::string& name) const
{
    const auto it = m_tables.find(Key(typeName, name));
    return it == m_tables.end() ? nullptr : it->second.get();
}

void DataTableManager::ReadData(DataTableBase& table, const std::string& assetName, int priority,
                                UserData userData)
{
    (void)priority;
    const auto started = std::chrono::steady_clock::now();
    const std::string tableName = table.FullName();
    // Queues a failure instead of calling back. It moves userData away, so each path that uses it
    // returns straight after.
    auto fail = [&](const std::string& message)
    {
        Outcome outcome;
        outcome.failureArgs = {tableName, assetName,
                               "Data table '" + tableName + "' (" + assetName + "): " + message,
                               std::move(userData)};
        m_outcomes.push_back(std::move(outcome));
    };

    if (!m_readBytes)
    {
        fail("no resource reader is set");
        return;
    }
    std::string readError;
    const std::optional<std::vector<std::uint8_t>> bytes = m_readBytes(assetName, readError);
    if (!bytes)
    {
        fail(readError.empty() ? "the asset could not be read" : readError);
        return;
    }

    DataTableError error;
    // The size test keeps the subtraction from wrapping on names shorter than the suffix. For
    // "a.bytes", 7 characters, the comparison starts at index 1; it is case-sensitive.
    const bool binary = assetName.size() >= 6 && assetName.compare(assetName.size() - 6, 6, ".bytes") == 0;
    const bool ok =
        binary
            ? table.ParseData(std::span<const std::uint8_t>(*bytes), userData, &error)
            : table.ParseData(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                              userData, &error);
    if (!ok)
    {
        fail(error.Describe());
        return;
    }
    Outcome outcome;
    outcome.success = true;
    outcome.successArgs = {tableName, assetName,
                           std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count(),
                           std::move(userData)};
    m_outcomes.push_back(std::move(outcome));
}

void DataTableManager::Update()
{
    // Callbacks may issue further reads; only the outcomes present now are delivered this time.
    std::size_t count = m_outcomes.size();
    // The empty test covers a callback that calls Update itself and drains the queue, leaving this
    // count too high.
    while (count-- > 0 && !m_outcomes.empty())
    {
        Outcome outcome = std::move(m_outcomes.front());
        // Removed before the callback runs, so a nested Update cannot deliver it twice. An outcome
        // with no callback set is dropped.
        m_outcomes.pop_front();
        if (outcome.success)
        {
            if (m_onSuccess) m_onSuccess(outcome.successArgs);
        }
        else if (m_onFailure)
        {
            m_onFailure(outcome.failureArgs);
        }
    }
}

} // namespace framework
