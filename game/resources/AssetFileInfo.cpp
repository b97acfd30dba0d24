// Derivation of asset table values from an asset file's path.
#include "game/resources/AssetFileInfo.h"

#include <algorithm>
#include <charconv>

#include "game/core/AssetRoot.h"
#include "game/resources/AssetExtension.h"
#include "game/resources/AssetUtility.h"

namespace Quindle
{

namespace
{
// Brings a file's path into one form, with forward slashes and "Assets" in place of the data path,
// and cuts the other values out of it on request. The data path is shared by all objects and is
// read only in the constructor, so it must be set before the files are described; a later change
// does not reach existing objects. The id in the file name and the resources folder together
// decide whether a bundle name is given.
std::string Slashes(std::string s)
{
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

std::string& DataPathStorage()
{
    // A local static is made on first use, so other static objects may call this during their own
    // set-up.
    static std::string path;
    return path;
}

void ReplaceAll(std::string& s, std::string_view what, std::string_view with)
{
    if (what.empty()) return;
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text cannot loop forever.
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}
} // namespace

void AssetFileInfo::SetDataPath(const std::string& dataPath)
{
    std::string p = Slashes(dataPath);
    // Trailing slashes go because the constructor expects the slash right after the data path; a
    // lone "/" is kept as the root.
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    DataPathStorage() = p;
}

const std::string& AssetFileInfo::DataPath()
{
    std::string& stored = DataPathStorage();
    // Empty means not set. The reference points at the storage itself, so it shows the value just
    // written.
    if (stored.empty()) SetDataPath(AssetRoot::Get().generic_string());
    return stored;
}

AssetFileInfo::AssetFileInfo(const std::string& iPath) : m_ProjectPath(Slashes(iPath))
{
    const std::string& data = DataPath();
    // The slash test stops a match in mid-name: with "/game/Data", "/game/Data/UI/a.png" becomes
    // "Assets/UI/a.png", but "/game/Data2/a.png" stays as it is.
    if (!data.empty() && m_ProjectPath.size() > data.size() &&
        m_ProjectPath.compare(0, data.size(), data) == 0 && m_ProjectPath[data.size()] == '/')
        m_ProjectPath = "Assets" + m_ProjectPath.substr(data.size());
}

std::string AssetFileInfo::FileName() const
{
    const std::size_t slash = m_ProjectPath.find_last_of('/');
    return slash == std::string::npos ? m_ProjectPath : m_ProjectPath.substr(slash + 1);
}

std::string AssetFileInfo::ProjectDirectory() const
{
    const std::size_t slash = m_ProjectPath.find_last_of('/');
    return slash == std::string::npos ? std::string() : m_ProjectPath.substr(0, slash);
}

std::string AssetFileInfo::NameWithoutExtension() const
{
    const std::string name = FileName();
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string AssetFileInfo::ExtensionText() const
{
    const std::string name = FileName();
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string AssetFileInfo::ExtensionKindText() const
{
    return std::string(AssetExtensions::Text(AssetExtensions::Parse(ExtensionText())));
}

bool AssetFileInfo::IsInResources() const
{
    // The added slash lets a file lying directly in the resources folder match a prefix that ends
    // in one.
    const std::string dir = ProjectDirectory() + "/";
    return dir.compare(0, AssetUtility::ResourcesPrefix.size(), AssetUtility::ResourcesPrefix) == 0;
}

int AssetFileInfo::AssetIdFromName() const
{
    const std::string name = NameWithoutExtension();
    const std::size_t hash = name.find('#');
    if (hash == std::string::npos) return -1;
    const char* first = name.data() + hash + 1;
    const char* last = name.data() + name.size();
    if (first == last) return -1;
    // from_chars takes a minus but no plus, so the plus is skipped by hand.
    if (*first == '+') ++first; // an integer may carry its sign
    int value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    // The number must fill the rest of the name and fit an int: "Page#12b" and "Page#1#2" both
    // give -1.
    if (ec != std::errc() || end != last) return -1;
    return value;
}

std::string AssetFileInfo::BundleName() const
{
    if (!IsValidAsset()) return {};
    std::string dir = ProjectDirectory() + "/";
    // "Assets/GameMain/Resources/UI/Icons/" becomes "UI_Icons"; a file directly in the resources
    // folder gets an empty name.
    ReplaceAll(dir, AssetUtility::ResourcesPrefix, "");
    while (!dir.empty() && dir.back() == '/')
        dir.pop_back();
    std::replace(dir.begin(), dir.end(), '/', '_');
    return dir;
}

std::string AssetFileInfo::ResourceDirectory() const
{
    if (!IsInResources()) return {};
    std::string dir = ProjectDirectory();
    ReplaceAll(dir, "Assets/Resources/", "");
    return dir;
}

} // namespace Quindle
