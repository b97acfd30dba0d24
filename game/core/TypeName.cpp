// Demangling a type name and dropping its namespaces.
#include "game/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Quindle
{

namespace
{
// Turns compiler type names into readable ones through the C++ ABI's demangler, then either joins
// the namespaces with dots or cuts them off.
std::string Demangled(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its buffer with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // When demangling fails, the raw name from type_info is used instead.
    return status == 0 && demangled ? demangled.get() : type.name();
}
} // namespace

std::string FullTypeName(const std::type_info& type)
{
    const std::string full = Demangled(type);
    std::string out;
    out.reserve(full.size());
    for (std::size_t i = 0; i < full.size(); ++i)
    {
        // Each "::" is replaced, also inside template arguments: `A::B<C::D>` gives "A.B<C.D>".
        if (full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':')
        {
            out += '.';
            ++i;
        }
        else
            out += full[i];
    }
    return out;
}

std::string SimpleTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // The last "::" outside template arguments and parentheses ("(anonymous namespace)::Foo").
    std::size_t start = 0;
    // Separators count only at depth 0, so for `A::B<C::D>` the cut falls after "A::" and the
    // result is "B<C::D>".
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i)
    {
        const char c = full[i];
        if (c == '<' || c == '(')
            ++depth;
        else if (c == '>' || c == ')')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':')
        {
            start = i + 2;
            ++i;
        }
    }
    // Without an outer "::" start is still 0 and the whole name is returned.
    return full.substr(start);
}

} // namespace Quindle
