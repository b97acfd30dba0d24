// Random subsets of lists and a two-variable swap.
#pragma once

#include "engine/core/Random.h"

#include <array>
#include <span>
#include <utility>
#include <vector>

namespace Quindle
{

class QDTool
{
public:
    // `count` elements drawn without repeats; the chosen ones leave `list`. When count reaches the
    // list's size, all of them in order, and the list stays as it was.
    template <typename T> static std::vector<T> GetRandomObjects(std::vector<T>& list, int count)
    {
        if (count >= static_cast<int>(list.size())) return list;
        std::vector<T> result;
        while (static_cast<int>(result.size()) < count)
        {
            const int i = engine::Random::Range(0, static_cast<int>(list.size()));
            result.push_back(std::move(list[static_cast<std::size_t>(i)]));
            list.erase(list.begin() + i);
        }
        return result;
    }

    // The same from a fixed array, which is never changed.
    template <typename T> static std::vector<T> GetRandomObjects(std::span<const T> array, int count)
    {
        std::vector<T> working(array.begin(), array.end());
        if (count >= static_cast<int>(working.size())) return working;
        return GetRandomObjects(working, count);
    }
    template <typename T, std::size_t N>
    static std::vector<T> GetRandomObjects(const std::array<T, N>& array, int count)
    {
        return GetRandomObjects(std::span<const T>(array), count);
    }

    template <typename T> static void Swap(T& obj1, T& obj2)
    {
        using std::swap;
        swap(obj1, obj2);
    }
};

} // namespace Quindle
