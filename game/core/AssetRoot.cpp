// The asset root and the checks that keep built-in reads inside it.
#include "game/core/AssetRoot.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#if defined(__linux__)
#include <climits>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace Quindle
{

namespace
{
std::optional<std::filesystem::path>& Stored()
{
    static std::optional<std::filesystem::path> root;
    return root;
}

// The real location of an existing file or folder, every symbolic link on the way followed. Every built-in
// read asks it: where the system can tell it at once (the name the kernel keeps for an open handle, three
// calls), it is not rebuilt a name at a time as the library's canonical path is (two calls a name).
std::optional<std::filesystem::path> RealPath(const std::filesystem::path& path)
{
#if defined(__linux__)
    const int fd = ::open(path.c_str(), O_PATH | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    char link[40];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char real[PATH_MAX];
    const ssize_t length = ::readlink(link, real, sizeof real);
    ::close(fd);
    // A full absolute name; anything else (no /proc, a name too long) is found the slow way.
    if (length > 0 && static_cast<std::size_t>(length) < sizeof real && real[0] == '/')
        return std::filesystem::path(std::string(real, static_cast<std::size_t>(length)));
#endif
    std::error_code ec;
    auto canonical = std::filesystem::canonical(path, ec);
    if (ec) return std::nullopt;
    return canonical;
}
} // namespace

void AssetRoot::Set(const std::filesystem::path& root)
{
    Stored() = root;
}

std::filesystem::path AssetRoot::Get()
{
    if (Stored()) return *Stored();
    if (const char* env = std::getenv("QUINDLE_ASSET_ROOT"); env && *env) return env;
    return {};
}

bool AssetRoot::IsSafeRelativePath(std::string_view path, std::string* reason)
{
    auto fail = [&](const char* why)
    {
        if (reason)
        {
            std::string text;
            text.append("'").append(path).append("' ").append(why);
            *reason = std::move(text);
        }
        return false;
    };
    if (path.empty()) return fail("is empty");
    if (path.front() == '/') return fail("is an absolute path");
    for (char c : path)
    {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return fail("holds a control character");
        if (c == '\\') return fail("holds a backslash");
        if (c == ':') return fail("names a drive or stream");
    }
    std::size_t start = 0;
    while (start <= path.size())
    {
        const std::size_t slash = path.find('/', start);
        const std::string_view segment =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (segment.empty()) return fail("has an empty path segment");
        if (segment == "." || segment == "..") return fail("leaves its folder with '.' or '..'");
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

bool AssetRoot::IsInside(const std::filesystem::path& folder, const std::filesystem::path& file)
{
    // The folder is nearly always the asset root, asked about for every asset read: its real path is kept.
    // Were the folder swapped for a link elsewhere meanwhile, its files would lie outside the kept path and
    // be refused, never let through.
    thread_local std::filesystem::path keptFolder, keptBase;
    if (folder != keptFolder || keptBase.empty())
    {
        auto real = RealPath(folder);
        if (!real) return false;
        keptFolder = folder;
        keptBase = std::move(*real);
    }
    const std::filesystem::path& base = keptBase;
    const auto real = RealPath(file);
    if (!real) return false;
    auto b = base.begin();
    auto r = real->begin();
    for (; b != base.end(); ++b, ++r)
        if (r == real->end() || *b != *r) return false;
    return true;
}

std::optional<std::filesystem::path> AssetRoot::Resolve(std::string_view relative, std::string* reason)
{
    if (reason) reason->clear();
    if (!IsSafeRelativePath(relative, reason)) return std::nullopt;
    const std::filesystem::path root = Get();
    if (root.empty())
    {
        if (reason) *reason = "no asset root is set";
        return std::nullopt;
    }
    const std::filesystem::path file = root / std::filesystem::path(std::string(relative));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    if (!IsInside(root, file))
    {
        if (reason)
        {
            std::string text;
            text.append("'").append(relative).append("' leads outside the asset root");
            *reason = std::move(text);
        }
        return std::nullopt;
    }
    return file;
}

} // namespace Quindle
