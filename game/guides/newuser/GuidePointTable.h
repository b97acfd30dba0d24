// The guide overlay's pending points: a key, its world point and whether its arrow closes by itself. The
// table keeps slot order: a new point takes the slot most recently freed, else a new one at the end; the
// first pending point is the first in that order.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector.h"

namespace Quindle
{

class GuidePointTable
{
public:
    struct Point
    {
        int key = 0;
        engine::Vector3 position;
        bool autoClose = true;
    };

    // False when the key is already pending (the point is then left where it is).
    bool Add(int key, engine::Vector3 position, bool autoClose);
    bool Remove(int key);
    void Clear();
    bool Has(int key) const { return Find(key) != nullptr; }
    const Point* Find(int key) const;
    std::optional<Point> First() const;
    bool Empty() const;
    std::size_t Count() const;
    // The pending keys in slot order.
    std::vector<int> Keys() const;

private:
    std::vector<std::optional<Point>> m_slots;
    // Freed slots, the most recent last.
    std::vector<std::size_t> m_free;
};

} // namespace Quindle
