// Opens a web address in the platform's browser.
#pragma once

#include <functional>
#include <string>

namespace engine
{

class Url
{
public:
    // Hands the address to the opener (the platform's browser unless one was set); false when it failed.
    // Only web addresses open: any other scheme (file:, a custom app's, javascript:...) is refused, as is
    // an address with spaces or control characters, which the system's opener could read as more.
    static bool Open(const std::string& url);
    static bool IsWebAddress(const std::string& url);
    // Tests and headless runs put their own opener here; an empty one goes back to the browser.
    static void SetOpener(std::function<bool(const std::string&)> opener);
};

} // namespace engine
