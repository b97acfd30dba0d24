// Errors of the asset table: refused operations and misuse of the provider registry.
#pragma once

#include <stdexcept>
#include <string>

namespace Quindle
{

// An operation a provider does not offer; nothing was changed.
class NotSupportedError : public std::logic_error
{
public:
    explicit NotSupportedError(const std::string& message) : std::logic_error(message) {}
};

} // namespace Quindle
