// The overlay's pending points in slot order.
#include "game/guides/newuser/GuidePointTable.h"

#include <algorithm>

namespace Quindle
{

// Holds the pending points in slots that are emptied rather than erased, so the other points keep
// their places when one goes. Remove notes the emptied slot in m_free and Add fills the latest of
// these first, while the lookups scan from the front.
bool GuidePointTable::Add(int key, engine::Vector3 position, bool autoClose)
{
    if (Has(key)) return false;
    const Point point{key, position, autoClose};
    if (!m_free.empty())
    {
        // With keys 5, 6 and 7 in slots 0 to 2, removing 5 and then 6 makes the next key take slot
        // 1, so First gives it before 7.
        m_slots[m_free.back()] = point;
        m_free.pop_back();
    }
    else
        m_slots.emplace_back(point);
    return true;
}

bool GuidePointTable::Remove(int key)
{
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i] && m_slots[i]->key == key)
        {
            m_slots[i].reset();
            m_free.push_back(i);
            return true;
        }
    return false;
}

void GuidePointTable::Clear()
{
    m_slots.clear();
    // Goes together with the slots: an index kept here would point outside the emptied list.
    m_free.clear();
}

const GuidePointTable::Point* GuidePointTable::Find(int key) const
{
    for (const auto& slot : m_slots)
        if (slot && slot->key == key) return &*slot;
    return nullptr;
}

std::optional<GuidePointTable::Point> GuidePointTable::First() const
{
    for (const auto& slot : m_slots)
        if (slot) return slot;
    return std::nullopt;
}

bool GuidePointTable::Empty() const
{
    return Count() == 0;
}

std::size_t GuidePointTable::Count() const
{
    return static_cast<std::size_t>(
        std::count_if(m_slots.begin(), m_slots.end(), [](const auto& s) { return s.has_value(); }));
}

std::vector<int> GuidePointTable::Keys() const
{
    std::vector<int> keys;
    for (const auto& slot : m_slots)
        if (slot) keys.push_back(slot->key);
    return keys;
}

} // namespace Quindle
