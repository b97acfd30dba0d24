// All combinations and orderings of the elements of an array.
#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace Quindle
{

// "No result" (a size larger than the array, a range outside it) is std::nullopt.
template <typename T> class PermutationAndCombination
{
public:
    using Arrays = std::vector<std::vector<T>>;

    // Every n-element combination, elements in index order, the highest last index first:
    // for [a, b, c] and 2: [b, c], [a, c], [a, b]. Needs 1 <= n <= size.
    static std::optional<Arrays> GetCombination(const std::vector<T>& t, int n)
    {
        // n < 1 has no index to fill: the worker would write before its index array.
        if (n < 1 || static_cast<int>(t.size()) < n) return std::nullopt;
        Arrays list;
        std::vector<int> b(static_cast<std::size_t>(n));
        GetCombination(list, t, static_cast<int>(t.size()), n, b, n);
        return list;
    }

    // Every ordering of the whole array.
    static std::optional<Arrays> GetPermutation(std::vector<T> t)
    {
        const int last = static_cast<int>(t.size()) - 1;
        return GetPermutation(std::move(t), 0, last);
    }

    // Every ordering of the index range [startIndex, endIndex], the rest of the array in place.
    static std::optional<Arrays> GetPermutation(std::vector<T> t, int startIndex, int endIndex)
    {
        if (startIndex < 0 || endIndex > static_cast<int>(t.size()) - 1) return std::nullopt;
        Arrays list;
        GetPermutation(list, t, startIndex, endIndex);
        return list;
    }

    // Every n-element arrangement: all orderings of each combination, combinations in their order.
    static std::optional<Arrays> GetPermutation(const std::vector<T>& t, int n)
    {
        if (n < 1 || static_cast<int>(t.size()) < n) return std::nullopt;
        Arrays combinations = *GetCombination(t, n);
        Arrays list;
        for (std::vector<T>& combination : combinations)
            GetPermutation(list, combination, 0, n - 1);
        return list;
    }

    // Worker: picks indexes into b from the top down; M is the combination size.
    static void GetCombination(Arrays& list, const std::vector<T>& t, int n, int m, std::vector<int>& b,
                               int M)
    {
        for (int i = n; i >= m; --i)
        {
            b[static_cast<std::size_t>(m - 1)] = i - 1;
            if (m > 1)
            {
                GetCombination(list, t, i - 1, m - 1, b, M);
            }
            else
            {
                std::vector<T> item;
                item.reserve(static_cast<std::size_t>(M));
                for (int k = 0; k < M; ++k)
                    item.push_back(t[static_cast<std::size_t>(b[static_cast<std::size_t>(k)])]);
                list.push_back(std::move(item));
            }
        }
    }

    // Worker: swaps each element of the range into the front, recurses, swaps back (so t is restored).
    static void GetPermutation(Arrays& list, std::vector<T>& t, int startIndex, int endIndex)
    {
        if (startIndex == endIndex)
        {
            list.push_back(t);
            return;
        }
        for (int i = startIndex; i <= endIndex; ++i)
        {
            Swap(t[static_cast<std::size_t>(startIndex)], t[static_cast<std::size_t>(i)]);
            GetPermutation(list, t, startIndex + 1, endIndex);
            Swap(t[static_cast<std::size_t>(startIndex)], t[static_cast<std::size_t>(i)]);
        }
    }

    static void Swap(T& a, T& b)
    {
        using std::swap;
        swap(a, b);
    }
};

} // namespace Quindle
