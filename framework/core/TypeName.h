// Readable names of C++ types, for messages and full names of machines and pools.
#pragma once

#include <string>
#include <typeindex>

namespace framework
{

// "Quindle::ProcedureLaunch" rather than the compiler's mangled name.
std::string TypeName(std::type_index type);

} // namespace framework
