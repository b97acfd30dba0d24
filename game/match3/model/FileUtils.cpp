// Text assets under the resources root, looked up the way the built-in resource loader does.
#include "game/match3/model/FileUtils.h"

#include "game/core/AssetRoot.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace Pombrel::Core
{

namespace fs = std::filesystem;

namespace
{
// Turns resources paths into files below one root, reads them as text and lists folders in numeric
// order. Loading and existence checks go through Resolve, which tries the known extensions and
// hands out only files inside the root. The neighbour lookups all work on the list that
// SortDirFile builds afresh from the disk on each call. The root is the one piece of shared state:
// an override kept here, or else a path worked out on each request.
std::optional<fs::path>& RootOverride()
{
    static std::optional<fs::path> root;
    return root;
}

// Tried in this order, so a path that already names its file in full wins over one with an
// extension added.
constexpr const char* TextExtensions[] = {"", ".json", ".txt", ".bytes"};

// The file of a text asset, tried with each extension; a link inside the resources that points elsewhere is
// no resource, and nothing outside the root is handed out. `reason` tells a refusal from a missing file.
std::optional<fs::path> Resolve(const std::string& path, std::string* reason)
{
    if (!Quindle::AssetRoot::IsSafeRelativePath(path, reason)) return std::nullopt;
    const fs::path root = FileUtils::ResourcesRoot();
    const fs::path base = root / path;
    for (const char* ext : TextExtensions)
    {
        fs::path candidate = base;
        // Appends to the file name itself, where `/` would open a new path part. A dot in the name
        // survives: "a.b" becomes "a.b.json".
        candidate += ext;
        std::error_code ec;
        // With an error code a missing file does not throw; the search just moves on to the next
        // extension.
        if (!fs::is_regular_file(candidate, ec)) continue;
        if (Quindle::AssetRoot::IsInside(root, candidate)) return candidate;
        // The first regular file found decides: if it leads outside, the later extensions are not
        // tried.
        if (reason) *reason = "'" + path + "' leads outside " + root.string();
        return std::nullopt;
    }
    // `reason` is left as it was here, which lets LoadTextAsset report a missing file and not a
    // refusal.
    return std::nullopt;
}

// The whole name has to be a number that fits: "12" gives 12, while "12a", an empty name and an
// overflowing one give 0. The plus sign is skipped by hand because from_chars does not accept it.
long long NameAsInteger(const std::string& name)
{
    long long value = 0;
    const char* begin = name.data();
    const char* end = name.data() + name.size();
    if (begin != end && *begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end) return 0;
    return value;
}
} // namespace

void FileUtils::SetResourcesRoot(fs::path root)
{
    if (root.empty())
        RootOverride().reset();
    else
        RootOverride() = std::move(root);
}

fs::path FileUtils::ResourcesRoot()
{
    if (RootOverride()) return *RootOverride();
    // The game's one asset root (set at start, or QUINDLE_ASSET_ROOT), else "assets" beside the program.
    const fs::path root = Quindle::AssetRoot::Get();
    return (root.empty() ? fs::path("assets") : root) / "GameMain" / "Resources";
}

bool FileUtils::IsSafeResourcePath(const std::string& path)
{
    return Quindle::AssetRoot::IsSafeRelativePath(path);
}

std::optional<fs::path> FileUtils::ResolveTextAsset(const std::string& path)
{
    return Resolve(path, nullptr);
}

bool FileUtils::LoadTextAsset(const std::string& path, std::string& text, std::string& error)
{
    if (!IsSafeResourcePath(path))
    {
        error = "refused resources path '" + path + "'";
        return false;
    }
    std::string refused;
    const auto file = Resolve(path, &refused);
    if (!file)
    {
        error = !refused.empty() ? "refused resources path " + refused
                                 : "no text asset at '" + path + "' under " + ResourcesRoot().string();
        return false;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in)
    {
        error = "cannot open " + file->string();
        return false;
    }
    std::ostringstream buffer;
    // An empty file sets the fail bit on `buffer`, not on `in`, so it still loads, as an empty
    // text.
    buffer << in.rdbuf();
    if (in.bad())
    {
        error = "cannot read " + file->string();
        return false;
    }
    text = std::move(buffer).str();
    return true;
}

bool FileUtils::FileExists(const std::string& path)
{
    return ResolveTextAsset(path).has_value();
}

std::vector<std::string> FileUtils::SortDirFile(const std::string& dirPath)
{
    std::vector<std::string> names;
    // An empty path means the root itself and skips the check; a refused path gives an empty list,
    // the same as a folder without assets.
    if (!dirPath.empty() && !IsSafeResourcePath(dirPath)) return names;
    std::error_code ec;
    const fs::path dir = dirPath.empty() ? ResourcesRoot() : ResourcesRoot() / dirPath;
    // A folder that cannot be opened sets `ec`, so the loop body never runs and the list stays
    // empty.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    {
        if (!it->is_regular_file(ec)) continue;
        const fs::path& p = it->path();
        const std::string ext = p.extension().string();
        // The same set as TextExtensions; a name listed here without its extension can be found
        // again by Resolve only while the two agree.
        const bool text = ext.empty() || ext == ".json" || ext == ".txt" || ext == ".bytes";
        if (text) names.push_back(p.stem().string());
    }
    // Numbers first, so "2" comes before "10". The name breaks ties, which keeps the order fixed
    // for "07" and "7" and puts equal names side by side for `unique`.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b)
              {
                  const long long va = NameAsInteger(a), vb = NameAsInteger(b);
                  return va != vb ? va < vb : a < b;
              });
    // "5.json" and "5.txt" both list as "5"; one entry is kept.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::string FileUtils::GetLastFileInDir(const std::string& dirPath, const std::string&)
{
    const auto names = SortDirFile(dirPath);
    return names.empty() ? std::string() : names.back();
}

std::string FileUtils::GetNextFileInDir(const std::string& dirPath, const std::string& fileName)
{
    const auto names = SortDirFile(dirPath);
    if (names.empty()) return {};
    const auto it = std::find(names.begin(), names.end(), fileName);
    // With "1", "2" and "10" in the folder, an unknown "7" gives "1", "2" gives "10", and "10"
    // gives itself.
    if (it == names.end()) return names.front();
    return it + 1 == names.end() ? *it : *(it + 1);
}

std::string FileUtils::GetLastFileNameInDir(const std::string& dirPath, const std::string& fileName)
{
    const auto names = SortDirFile(dirPath);
    const auto it = std::find(names.begin(), names.end(), fileName);
    if (it == names.end()) return {};
    return it == names.begin() ? *it : *(it - 1);
}

} // namespace Pombrel::Core
