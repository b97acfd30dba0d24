// A map of the N entries used last, and of at most a given cost in all (bytes, say): reading an entry makes
// it the newest; adding to a full map forgets the oldest until the new one fits (they are not destroyed,
// only no longer held here).
#pragma once

#include <cstdint>
#include <limits>
#include <list>
#include <unordered_map>
#include <utility>

namespace Quindle
{

template <typename K, typename V> class LruCache
{
public:
    explicit LruCache(std::int32_t maxCount,
                      std::uint64_t maxCost = std::numeric_limits<std::uint64_t>::max())
        : m_maxCount(maxCount), m_maxCost(maxCost)
    {
    }

    bool Contains(const K& key) const { return m_map.contains(key); }
    std::size_t Count() const { return m_map.size(); }
    std::int32_t MaxCount() const { return m_maxCount; }
    std::uint64_t Cost() const { return m_cost; }
    std::uint64_t MaxCost() const { return m_maxCost; }

    // The caller checks Contains first.
    const V& Get(const K& key)
    {
        auto it = m_map.find(key);
        m_order.splice(m_order.begin(), m_order, it->second.position);
        return it->second.value;
    }

    // A key already present takes the new value and becomes the newest. An entry that costs more than the
    // whole bound is still held, alone.
    void Add(const K& key, V value, std::uint64_t cost = 0)
    {
        if (auto it = m_map.find(key); it != m_map.end())
        {
            m_cost -= it->second.cost;
            m_order.erase(it->second.position);
            m_map.erase(it);
        }
        while (!m_order.empty() &&
               (static_cast<std::int64_t>(m_map.size()) >= m_maxCount || m_cost + cost > m_maxCost))
        {
            auto oldest = m_map.find(m_order.back());
            m_cost -= oldest->second.cost;
            m_map.erase(oldest);
            m_order.pop_back();
        }
        m_order.push_front(key);
        m_map.emplace(key, Entry{std::move(value), m_order.begin(), cost});
        m_cost += cost;
    }

    void Clear()
    {
        m_map.clear();
        m_order.clear();
        m_cost = 0;
    }

    // Keys from the newest to the oldest.
    const std::list<K>& Order() const { return m_order; }

private:
    struct Entry
    {
        V value;
        typename std::list<K>::iterator position;
        std::uint64_t cost;
    };
    std::list<K> m_order;
    std::unordered_map<K, Entry> m_map;
    std::int32_t m_maxCount;
    std::uint64_t m_maxCost;
    std::uint64_t m_cost = 0;
};

} // namespace Quindle
