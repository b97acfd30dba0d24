// Whatever a caller hands to an asynchronous operation and gets back with its outcome.
#pragma once

#include <any>

namespace framework
{

// Either a value the caller wants back (an entity's show data) or just an identity (the procedure that
// asked, compared by pointer). Read it back with UserDataAs<T>.
using UserData = std::any;

// The value of type T held in `userData`, or null when it holds nothing or something else.
template <typename T> const T* UserDataAs(const UserData& userData)
{
    return std::any_cast<T>(&userData);
}

// True when `userData` holds exactly the pointer `owner` (of any pointer type).
template <typename T> bool UserDataIs(const UserData& userData, const T* owner)
{
    if (const auto* p = std::any_cast<const T*>(&userData)) return *p == owner;
    if (const auto* p = std::any_cast<T*>(&userData)) return *p == owner;
    return false;
}

} // namespace framework
