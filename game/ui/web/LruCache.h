// A map of the N entries used last: reading an entry makes it the newest; adding to a full map forgets
// the oldest (it is not destroyed, only no longer held here).
#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>

namespace Quindle
{

template <typename K, typename V> class LruCache
{
public:
    explicit LruCache(std::int32_t maxCount) : m_maxCount(maxCount) {}

    bool Contains(const K& key) const { return m_map.contains(key); }
    std::size_t Count() const { return m_map.size(); }
    std::int32_t MaxCount() const { return m_maxCount; }

    // The caller checks Contains first.
    const V& Get(const K& key)
    {
        auto it = m_map.find(key);
        m_order.splice(m_order.begin(), m_order, it->second.second);
        return it->second.first;
    }

    // A key already present takes the new value and becomes the newest.
    void Add(const K& key, V value)
    {
        if (auto it = m_map.find(key); it != m_map.end())
        {
            it->second.first = std::move(value);
            m_order.splice(m_order.begin(), m_order, it->second.second);
            return;
        }
        while (!m_order.empty() && static_cast<std::int64_t>(m_map.size()) >= m_maxCount)
        {
            m_map.erase(m_order.back());
            m_order.pop_back();
        }
        m_order.push_front(key);
        m_map.emplace(key, std::make_pair(std::move(value), m_order.begin()));
    }

    void Clear()
    {
        m_map.clear();
        m_order.clear();
    }

    // Keys from the newest to the oldest.
    const std::list<K>& Order() const { return m_order; }

private:
    std::list<K> m_order;
    std::unordered_map<K, std::pair<V, typename std::list<K>::iterator>> m_map;
    std::int32_t m_maxCount;
};

} // namespace Quindle
