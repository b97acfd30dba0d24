// Which addresses the game's pictures, videos and pages may come from. An address that arrives from
// outside (a server answer, remote values, a page) must never reach a built-in resource or a file of the
// player's: only http and https, and file addresses of pages and pictures under the game's own content.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quindle
{

enum class WebAddressKind
{
    Remote,       // http or https
    LocalContent, // a file address under the content folder (the asset root)
    Refused,
};

class WebAddress
{
public:
    static WebAddressKind Classify(std::string_view url, std::string* reason = nullptr);
    static bool IsAllowed(std::string_view url) { return Classify(url) != WebAddressKind::Refused; }

    // The file a local content address names (percent escapes decoded), when it lies under the content
    // folder and exists.
    static std::optional<std::filesystem::path> LocalFile(std::string_view url,
                                                          std::string* reason = nullptr);
    // A configured page address: "content:<path under the resources folder>" becomes the file address of
    // that built-in page; any other value is taken as it is.
    static std::string FromSetting(const std::string& value);
    // The host of an http(s) address, lowercase, without port; empty for any other address.
    static std::string HostOf(std::string_view url);
    // The scheme, lowercase ("https", "file"); empty when the address has none.
    static std::string SchemeOf(std::string_view url);
};

} // namespace Quindle
