// Reusable empty lists of one element type: mesh effects and raycasts borrow one per call instead of
// allocating a list each time.
#pragma once

#include <memory>
#include <vector>

namespace engine::ui
{

template <typename T> class SharedListPool
{
public:
    // The list given back last (emptied), or a new one when none waits.
    static std::unique_ptr<std::vector<T>> Get()
    {
        auto& free = Free();
        if (free.empty()) return std::make_unique<std::vector<T>>();
        std::unique_ptr<std::vector<T>> list = std::move(free.back());
        free.pop_back();
        return list;
    }
    // Takes the list back, emptied; its capacity is kept for the next Get.
    static void Release(std::unique_ptr<std::vector<T>> list)
    {
        if (!list) return;
        list->clear();
        Free().push_back(std::move(list));
    }
    static std::size_t FreeCount() { return Free().size(); }

private:
    static std::vector<std::unique_ptr<std::vector<T>>>& Free()
    {
        static std::vector<std::unique_ptr<std::vector<T>>> free;
        return free;
    }
};

} // namespace engine::ui
