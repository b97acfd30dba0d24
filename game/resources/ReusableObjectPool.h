// A pool of plain working objects for code that needs many short-lived ones per frame without allocating.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quindle
{

template <typename T> struct IsSharedPtr : std::false_type
{
};
template <typename U> struct IsSharedPtr<std::shared_ptr<U>> : std::true_type
{
};

// Get pops the object released last (or makes a new one); Release pushes it back. The pool keeps no list
// of what it handed out and never trims: release each object once. T is a value that keeps its storage
// when moved (a std::vector) or a std::shared_ptr, whose new objects are made with make_shared.
template <typename T> class ReusableObjectPool
{
public:
    explicit ReusableObjectPool(std::function<void(T&)> actionOnGet = {},
                                std::function<void(T&)> actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease))
    {
    }

    T Get()
    {
        T element{};
        if (m_Stack.empty())
        {
            if constexpr (IsSharedPtr<T>::value) element = std::make_shared<typename T::element_type>();
            ++m_CountAll;
        }
        else
        {
            element = std::move(m_Stack.back());
            m_Stack.pop_back();
        }
        if (m_ActionOnGet) m_ActionOnGet(element);
        return element;
    }

    void Release(T element)
    {
        if (m_ActionOnRelease) m_ActionOnRelease(element);
        m_Stack.push_back(std::move(element));
    }

    int CountAll() const { return m_CountAll; }
    int CountInactive() const { return static_cast<int>(m_Stack.size()); }
    int CountActive() const { return m_CountAll - CountInactive(); }

private:
    std::vector<T> m_Stack;
    std::function<void(T&)> m_ActionOnGet;
    std::function<void(T&)> m_ActionOnRelease;
    int m_CountAll = 0;
};

} // namespace Quindle
