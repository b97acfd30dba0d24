// Ordered lists of form ids with the data they were asked for with: the shown forms and the waiting queue.
#pragma once

#include <deque>
#include <optional>

#include "framework/core/UserData.h"

namespace framework
{

struct SingleUIInfo
{
    int uiType = 0; // a form id
    UserData userData;
};

class UIFormInfoList
{
public:
    // Appends an entry unless one with that id is already present.
    void AddUIInfo(int uiType, UserData userData)
    {
        if (!IsExist(uiType)) m_entries.push_back({uiType, std::move(userData)});
    }
    // Appends whatever is there (the queue of waiting forms).
    void Enqueue(int uiType, UserData userData) { m_entries.push_back({uiType, std::move(userData)}); }
    // Removes the first entry with that id, if any.
    void RemoveUIInfo(int uiType)
    {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->uiType == uiType)
            {
                m_entries.erase(it);
                return;
            }
    }
    const SingleUIInfo* GetUIInfo(int uiType) const
    {
        for (const auto& e : m_entries)
            if (e.uiType == uiType) return &e;
        return nullptr;
    }
    bool IsExist(int uiType) const { return GetUIInfo(uiType) != nullptr; }
    // Takes the oldest entry out.
    std::optional<SingleUIInfo> TakeFront()
    {
        if (m_entries.empty()) return std::nullopt;
        SingleUIInfo front = std::move(m_entries.front());
        m_entries.pop_front();
        return front;
    }
    const std::deque<SingleUIInfo>& Entries() const { return m_entries; }
    int Count() const { return static_cast<int>(m_entries.size()); }
    bool Empty() const { return m_entries.empty(); }
    void Clear() { m_entries.clear(); }

private:
    std::deque<SingleUIInfo> m_entries;
};

} // namespace framework
