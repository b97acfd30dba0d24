// The plain class name of a type, without namespaces, for objects named after their class.
#pragma once

#include <string>
#include <typeinfo>

namespace Quindle
{

// `Quindle::CoroutineHelper` gives "CoroutineHelper"; template arguments are kept.
std::string SimpleTypeName(const std::type_info& type);
// `Quindle::CoroutineHelper` gives "Quindle.CoroutineHelper": the namespaces joined by dots.
std::string FullTypeName(const std::type_info& type);

} // namespace Quindle
