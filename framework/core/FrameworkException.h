// The error the framework raises when it is asked for something it cannot give (a missing config value).
#pragma once

#include <stdexcept>
#include <string>

namespace framework
{

class FrameworkException : public std::runtime_error
{
public:
    explicit FrameworkException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace framework
