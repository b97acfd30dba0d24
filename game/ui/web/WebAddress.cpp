// Address checks: the scheme first, then for file addresses where the file really lies.
#include "game/ui/web/WebAddress.h"

#include <algorithm>
#include <cctype>

#include "game/core/AssetRoot.h"

namespace Quindle
{

namespace
{
// The lambda takes unsigned char because std::tolower is undefined for a negative value other than
// EOF, which a plain char above 0x7f can be.
std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool HasControl(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

// Turns each "%xx" into one byte and gives nullopt for an escape that is cut short or not
// hexadecimal. "a%20b" becomes "a b": at i = 1 the digits "20" give 0x20, i moves to 3, and the
// loop's own step goes on to 'b'. The result may hold control bytes, so LocalFile checks it again.
std::optional<std::string> PercentDecode(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
        {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
            return std::nullopt;
        out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
        i += 2;
    }
    return out;
}
} // namespace

std::string WebAddress::SchemeOf(std::string_view url)
{
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    const std::string_view scheme = url.substr(0, colon);
    // A path such as "/a:b" has a colon too, but its slash fails this test, so it counts as having
    // no scheme.
    if (!std::all_of(scheme.begin(), scheme.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; }))
        return {};
    return Lower(scheme);
}

std::string WebAddress::HostOf(std::string_view url)
{
    const std::string scheme = SchemeOf(url);
    if (scheme != "http" && scheme != "https") return {};
    std::string_view rest = url.substr(scheme.size() + 1);
    if (!rest.starts_with("//")) return {};
    rest.remove_prefix(2);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // User information ends at the last '@'; without this cut, a name placed before it would be
    // taken for the host.
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
    // A bracketed IPv6 host has colons of its own, so it is cut after ']' and keeps its brackets.
    // With no ']', find gives npos, npos + 1 wraps to 0 and the host comes out empty, which
    // Classify refuses.
    if (rest.starts_with("["))
        rest = rest.substr(0, rest.find(']') + 1);
    else
        rest = rest.substr(0, rest.find(':'));
    return Lower(rest);
}

std::optional<std::filesystem::path> WebAddress::LocalFile(std::string_view url, std::string* reason)
{
    auto fail = [&](const char* why) -> std::optional<std::filesystem::path>
    {
        if (reason) *reason = why;
        return std::nullopt;
    };
    if (SchemeOf(url) != "file") return fail("not a file address");
    std::string_view rest = url.substr(5);
    if (!rest.starts_with("//")) return fail("a file address needs \"file://\"");
    rest.remove_prefix(2);
    // The host part must be empty (or "localhost"): another machine's files are not ours to show.
    if (rest.starts_with("localhost/")) rest.remove_prefix(9);
    if (!rest.starts_with("/")) return fail("a file address names a host or a relative path");
    // The query and fragment go before decoding, so that an escaped "%3F" stays part of the file
    // name instead of starting a query.
    rest = rest.substr(0, rest.find_first_of("?#"));
    const std::optional<std::string> path = PercentDecode(rest);
    // Classify sees only the escaped text; a control byte written as "%0A" shows up here, after
    // decoding.
    if (!path || HasControl(*path)) return fail("a malformed file address");
    const std::filesystem::path file(*path);
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return fail("no such content file");
    if (!AssetRoot::IsInside(AssetRoot::Get(), file)) return fail("the file is outside the game's content");
    return file;
}

// Writes to reason only on a refusal; on success the caller's string is left as it was.
WebAddressKind WebAddress::Classify(std::string_view url, std::string* reason)
{
    if (url.empty() || HasControl(url))
    {
        if (reason) *reason = url.empty() ? "an empty address" : "an address with control characters";
        return WebAddressKind::Refused;
    }
    const std::string scheme = SchemeOf(url);
    if (scheme == "http" || scheme == "https")
    {
        if (HostOf(url).empty())
        {
            if (reason) *reason = "an address without a host";
            return WebAddressKind::Refused;
        }
        return WebAddressKind::Remote;
    }
    if (scheme == "file")
        return LocalFile(url, reason) ? WebAddressKind::LocalContent : WebAddressKind::Refused;
    if (reason)
        *reason =
            scheme.empty() ? "an address without a scheme" : "the scheme \"" + scheme + "\" is not served";
    return WebAddressKind::Refused;
}

// A "content:" page that cannot be resolved gives an empty string, which Classify refuses as an
// empty address.
std::string WebAddress::FromSetting(const std::string& value)
{
    constexpr std::string_view prefix = "content:";
    if (!std::string_view(value).starts_with(prefix)) return value;
    const std::string relative = value.substr(prefix.size());
    std::string why;
    const std::optional<std::filesystem::path> file =
        AssetRoot::Resolve("GameMain/Resources/" + relative, &why);
    if (!file) return {};
    std::string out = "file://";
    // Works byte by byte, the reverse of PercentDecode: a space (0x20) becomes "%20", from hex[2]
    // and hex[0]. The unsigned type keeps c >> 4 within 0 to 15 for bytes above 0x7f.
    for (unsigned char c : std::filesystem::absolute(*file).string())
    {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            out += static_cast<char>(c);
        else
        {
            static constexpr char hex[] = "0123456789ABCDEF";
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace Quindle
